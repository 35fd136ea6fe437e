/*
 * Checks how numbers, power values, names, colours and language lists are turned into what the
 * player reads. FormatNumber splits a value into groups, of three digits for letters and four for
 * Korean units, and writes the largest ones that are not zero. The shorter helpers cut or round to
 * one unit instead. Most cases are tables of a value and its expected text.
 */
#include "core/options/OptionManager.h"
#include "core/texts/HexColor.h"
#include "core/texts/LanguageTexts.h"
#include "core/texts/NumberTexts.h"
#include "engine/base/Errors.h"
#include "engine/platform/VirtualDevice.h"
#include "tests/support/EngineTest.h"

namespace ember {
namespace {

using enum KvUtill::NumberUnits;
using NumberTextsTest = EngineTest;

TEST_F(NumberTextsTest, WritesTheLargestGroupsThatAreNotZero) {
    // The second column limits how many groups are written. 123'456'789 in letters splits into
    // 123, 456 and 789, and with two groups the 789 is dropped, not rounded. Empty groups don't
    // use up the limit: 100'000'123 skips its zero 만 and still shows 123. Letters end at S, 1e57,
    // so 2.5e69 keeps 2500000000000 in front of it. Negative values, NaN and a limit of zero give
    // "0".
    const std::tuple<double, int, KvUtill::NumberUnits, std::string> cases[] = {
        {123'456'789, 2, KOREAN, "1억 2345만"},
        {123'456'789, 2, LETTERS, "123B 456A"},
        {100'000'123, 2, KOREAN, "1억 123"},
        {1'500.7, 2, LETTERS, "1A 500"},
        // Below the first, a letter group has its three digits, so that "12A 064" never reads as 12.64A.
        {12'064, 2, LETTERS, "12A 064"},
        {1'050'000, 2, LETTERS, "1B 050A"},
        {1'000'020, 2, LETTERS, "1B 020"},
        {45'000'007, 2, KOREAN, "4500만 7"},
        {10'000, 1, LETTERS, "10A"},
        {999, 3, LETTERS, "999"},
        {2.50000000000001e69, 1, LETTERS, "2500000000000S"},
        {0.4, 1, LETTERS, "0"},
        {-5, 1, LETTERS, "0"},
        {500, 0, LETTERS, "0"},
        {std::nan(""), 1, LETTERS, "0"},
    };
    for (const auto& [value, groups, units, expected] : cases) {
        EXPECT_EQ(KvUtill::FormatNumber(value, groups, units), expected);
    }
}

TEST_F(NumberTextsTest, ARoundFigureOfTheTablesReadsAsItsOwnGroups) {
    // The boss raids' reward steps and hit points: doubles that lie a hair off the decimal figure.
    const std::tuple<double, KvUtill::NumberUnits, std::string> cases[] = {
        {1e23, LETTERS, "100G"},        {1e25, LETTERS, "10H"},         {3e27, LETTERS, "3I"},
        {5e39, LETTERS, "5M"},          {3.1e36, LETTERS, "3L 100K"},   {1e35, KOREAN, "1000구"},
        {1.6e24, KOREAN, "1자 6000해"}, {7.5e44, KOREAN, "7재 5000정"},
    };
    for (const auto& [value, units, expected] : cases) {
        EXPECT_EQ(KvUtill::FormatNumber(value, 2, units), expected) << value;
    }
}

TEST_F(NumberTextsTest, AKoreanPlayerGetsKoreanUnitsUnlessSwitchedOff) {
    Device::Install<VirtualDevice>().language = SystemLanguage::Korean;
    Make<OptionManager>();
    EXPECT_EQ(KvUtill::FormatNumber(10'000), "1만");

    OptionManager::SetOption(OptionType::NUMBER_FORMAT, 1);
    EXPECT_EQ(KvUtill::FormatNumber(10'000), "10A");
}

TEST_F(NumberTextsTest, ShortensCountsAndPower) {
    // Counts change unit at each factor of 10'000 and are truncated to two decimals: 12'399 is
    // 1.2399 and reads "1.23A".
    for (const auto& [value, expected] :
         {std::pair{9'999, "9999"}, {10'000, "1A"}, {12'399, "1.23A"}, {2'147'483'647, "21.47B"}}) {
        EXPECT_EQ(GameExtensions::ToShortNumberString(value), expected);
    }
    // Power changes unit at each factor of 1'000. 999'999 is 999.999K and rounds to "1000K"
    // without moving on to M.
    for (const auto& [power, expected] :
         {std::pair{999, "999"}, {1'000, "1K"}, {999'999, "1000K"}, {1'234'567, "1.23M"}}) {
        EXPECT_EQ(GameExtensions::ConvertPowerToString(power), expected);
    }
    EXPECT_EQ(KvUtill::GetNicknameWithServerId("Imp", 12), "[S0012] Imp");
    EXPECT_EQ(GameExtensions::ToFirebaseLog("gold", 3, 1.5), "gold,3,1.5");
}

TEST(TextHelpersTest, ReadsColoursAndPicksTextsByLanguage) {
    // The last pair of digits is the alpha: hexadecimal 80 is 128. Three-digit colours give black,
    // while wrong digits in a full-length one throw.
    EXPECT_EQ(GameExtensions::HexToColor("FF000080"), Color::FromBytes(255, 0, 0, 128));
    EXPECT_EQ(GameExtensions::HexToColor("#F00"), Color::Black());
    EXPECT_THROW(GameExtensions::HexToColor("#GG0000"), ParseError);

    const std::vector<std::string> texts{"", "하나", "one\\ntwo"};
    EXPECT_EQ(GameExtensions::GetLocalizedStringOnArray(texts, 2), "one\ntwo");
    // An index past the end gives an empty text instead of failing.
    EXPECT_EQ(GameExtensions::GetLocalizedStringOnArray(texts, 3), "");
}

}  // namespace
}  // namespace ember
