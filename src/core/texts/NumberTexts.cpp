#include "core/texts/NumberTexts.h"

#include "core/math/Numbers.h"
#include "core/options/OptionManager.h"
#include "core/texts/LocalizationReader.h"
#include "engine/base/Strings.h"

namespace ember::KvUtill {
namespace {

constexpr int MAX_LENGTH = 20;
constexpr std::string_view ZERO = "0";

struct UnitScale {
    double step;
    std::array<std::string_view, MAX_LENGTH> postfixes;
    /// How a group after the first is written. The letters are no words to read aloud, so theirs keep all
    /// three digits, as grouped figures do; the Korean units are read as words, with no leading zeros.
    std::string_view laterGroupFormat;
};

constexpr UnitScale KOREAN_UNITS{10'000,
                                 {"",   "만", "억", "조", "경", "해", "자", "양", "구", "간",
                                  "정", "재", "극", "항", "아", "나", "불", "무", "초", "한"},
                                 "{0:0}{1}"};
constexpr UnitScale LETTER_UNITS{
    1'000,
    {"", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S"},
    "{0:000}{1}"};
constexpr std::string_view FIRST_GROUP_FORMAT = "{0:0}{1}";

const UnitScale& ScaleOf(NumberUnits units) {
    if (units == NumberUnits::KOREAN || units == NumberUnits::LETTERS) {
        return units == NumberUnits::KOREAN ? KOREAN_UNITS : LETTER_UNITS;
    }

    const bool isKorean = LocalizationReader::GetLanguage() == LocalizationLanguage::Korean;
    return isKorean && OptionManager::GetOption(OptionType::NUMBER_FORMAT) == 0 ? KOREAN_UNITS : LETTER_UNITS;
}

int TopUnitOf(double value, double step) {
    int unit = 0;
    for (; unit < MAX_LENGTH - 1 && value >= step; ++unit) {
        value /= step;
    }
    return unit;
}

}  // namespace

std::string FormatNumber(double value, int decimalPlaces, NumberUnits numberFormat) {
    const UnitScale& scale = ScaleOf(numberFormat);

    std::vector<std::string> groups;
    for (int unit = TopUnitOf(value, scale.step); unit >= 0 && std::ssize(groups) < decimalPlaces; --unit) {
        const double size = std::pow(scale.step, unit);
        const double count = std::floor(value / size);
        if (count > 0) {
            const std::string_view format = groups.empty() ? FIRST_GROUP_FORMAT : scale.laterGroupFormat;
            groups.push_back(Format(format, count, scale.postfixes[unit]));
            value -= size * count;
        }
    }
    return groups.empty() ? std::string(ZERO) : Join(" ", groups);
}

std::string GetNicknameWithServerId(std::string_view nickname, int64_t serverId) {
    return Format("[{0}] {1}", GameExtensions::ToServerFormString(serverId), nickname);
}

}  // namespace ember::KvUtill

namespace ember::GameExtensions {
namespace {

constexpr int THOUSAND = 1'000;
constexpr int MYRIAD = 10'000;
constexpr int MILLION = 1'000'000;
constexpr std::string_view TYPE_TAILS[] = {"", "A", "B", "C"};

}  // namespace

std::string ToServerFormString(int64_t serverId) {
    return Format("S{0:0000}", serverId);
}

std::string ToShortNumberString(int value) {
    if (value < MYRIAD) {
        return ToString(value);
    }

    int tail = 1;
    for (; value >= MYRIAD * MYRIAD; ++tail) {
        value /= MYRIAD;
    }
    const int hundredths = value / (MYRIAD / 100);
    return Format("{0:0.##}{1}", hundredths / 100.0, TYPE_TAILS[tail]);
}

std::string ConvertPowerToString(int64_t power) {
    if (power >= MILLION) {
        return Format("{0:0.##}M", Decimal(power) / MILLION);
    }
    if (power >= THOUSAND) {
        return Format("{0:0.##}K", Decimal(power) / THOUSAND);
    }
    return ToString(power);
}

std::string ToStringNumberForFirebaseLog(Decimal value) {
    return ConvertPowerToString(ToLong(value));
}

}  // namespace ember::GameExtensions
