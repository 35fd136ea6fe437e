/*
 * Checks how typed text is cleaned for display, as a single line and as text that keeps its line
 * breaks. Each case runs one input through both functions, which should differ only in what
 * becomes of a line break.
 */
#include <gtest/gtest.h>

#include <string>

#include "backend/common/ReadableTexts.h"

namespace ember::backend {
namespace {

// An input with the result expected from OneLine and then from Lines.
struct Case {
    std::string typed;
    std::string oneLine;
    std::string lines;
};

const std::string ZALGO_E = "e\u0301\u0302\u0303\u0304\u0305\u0306\u0307\u0308";
const std::string E_WITH_FOUR = "e\u0301\u0302\u0303\u0304";

TEST(ReadableTextsTest, ControlsAndDirectionMarksGoAndAPileOfAccentsIsCutWhileTheWordsStay) {
    // The explicit length keeps the text after the zero byte, where a plain literal would end.
    // Only the escape character of a colour code goes, so its printable "[31m" stays. A carriage
    // return with its line feed is one break, not two.
    const std::vector<Case> cases{
        {"Hi, Bob! (1.5) <b>", "Hi, Bob! (1.5) <b>", "Hi, Bob! (1.5) <b>"},
        {std::string("a\0b", 3), "ab", "ab"},
        {"a\x1b[31mb\x7f\u0085c", "a[31mbc", "a[31mbc"},
        {"one\r\ntwo\rthree\nfour", "one two three four", "one\ntwo\nthree\nfour"},
        {"tab\there\u2028end", "tab here end", "tab here\nend"},
        {"\u202Egnp.exe\u202C \u2066x\u2069 \u200Fy\u061C", "gnp.exe x y", "gnp.exe x y"},
        {ZALGO_E + "!", E_WITH_FOUR + "!", E_WITH_FOUR + "!"},
        {"Vi\u1EC7t \u0924\u094D\u0930\u093F \uD55C\uAE00 \u65E5\u672C",
         "Vi\u1EC7t \u0924\u094D\u0930\u093F \uD55C\uAE00 \u65E5\u672C",
         "Vi\u1EC7t \u0924\u094D\u0930\u093F \uD55C\uAE00 \u65E5\u672C"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(ReadableTexts::OneLine(each.typed), each.oneLine) << each.typed;
        EXPECT_EQ(ReadableTexts::Lines(each.typed), each.lines) << each.typed;
    }
}

const std::string FOUR_MARKS = "\u0301\u0302\u0303\u0304";

/// What goes between two runs of accents leaves them on one letter, so they count as one pile; and what the
/// screen would not draw at all goes too, but for the joiners that scripts and emoji need.
TEST(ReadableTextsTest, InvisibleCharactersGoAndNothingDroppedLetsAccentsPileAgain) {
    // Of the sixteen accents in the first case four stay, as the dropped characters between them
    // do not restart the count. Likewise, a dropped character inside a carriage return and line
    // feed pair still leaves one break.
    const std::vector<Case> cases{
        {"e" + FOUR_MARKS + "\u200B" + FOUR_MARKS + "\x01" + FOUR_MARKS + "\u202E" + FOUR_MARKS + "!",
         E_WITH_FOUR + "!", E_WITH_FOUR + "!"},
        {FOUR_MARKS + "\uFEFF" + FOUR_MARKS, FOUR_MARKS, FOUR_MARKS},
        {"a\u200Bb\uFEFFc\u2060d\u00ADe\U000E0041\U000E007Ff\u180Eg", "abcdefg", "abcdefg"},
        {"one\r\u200B\ntwo", "one two", "one\ntwo"},
        {"\u0915\u094D\u200D\u0937 \u0645\u200C\u06CC \U0001F469\u200D\U0001F467",
         "\u0915\u094D\u200D\u0937 \u0645\u200C\u06CC \U0001F469\u200D\U0001F467",
         "\u0915\u094D\u200D\u0937 \u0645\u200C\u06CC \U0001F469\u200D\U0001F467"},
    };
    for (const Case& each : cases) {
        const std::string oneLine = ReadableTexts::OneLine(each.typed);
        EXPECT_EQ(oneLine, each.oneLine) << each.typed;
        EXPECT_EQ(ReadableTexts::Lines(each.typed), each.lines) << each.typed;
        EXPECT_EQ(ReadableTexts::OneLine(oneLine), oneLine) << "cleaning again changes nothing";
    }
}

}  // namespace
}  // namespace ember::backend
