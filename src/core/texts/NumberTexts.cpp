#include "core/texts/NumberTexts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/math/Numbers.h"
#include "core/options/OptionManager.h"
#include "core/texts/LocalizationReader.h"
#include "engine/base/Strings.h"

namespace ember::KvUtill {
namespace {

constexpr int MAX_LENGTH = 20;
constexpr std::string_view ZERO = "0";

struct UnitScale {
    /// Each unit is ten to the power of this many digits more than the one before.
    int stepDigits;
    std::array<std::string_view, MAX_LENGTH> postfixes;
    /// How a group after the first is written. The letters are no words to read aloud, so theirs keep all
    /// three digits, as grouped figures do; the Korean units are read as words, with no leading zeros.
    std::string_view laterGroupFormat;
};

constexpr UnitScale KOREAN_UNITS{4,
                                 {"",   "만", "억", "조", "경", "해", "자", "양", "구", "간",
                                  "정", "재", "극", "항", "아", "나", "불", "무", "초", "한"},
                                 "{0:0}{1}"};
constexpr UnitScale LETTER_UNITS{
    3,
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

/// The decimal digits of a finite positive figure, rounded to the precision that a double holds. A table's
/// 1e23 is stored a hair under it, and split as it lies it would read 99G 999F.
class RoundedDigits {
public:
    explicit RoundedDigits(double value) {
        // Written as "d.dddddddddddddde+ddd".
        std::array<char, 32> text{};
        const char* end = std::to_chars(text.data(), text.data() + text.size(), value,
                                        std::chars_format::scientific, PRECISION - 1)
                              .ptr;
        digits[0] = text[0];
        std::copy_n(text.data() + 2, PRECISION - 1, digits.begin() + 1);
        // from_chars takes a minus sign but no plus sign.
        const char* exponentText = text.data() + PRECISION + 2;
        std::from_chars(*exponentText == '+' ? exponentText + 1 : exponentText, end, exponent);
    }

    /// The power of ten of the first digit.
    int Exponent() const { return exponent; }

    /// The whole number that the digits from ten to the power of `low` up to, not including, `high` write.
    double Between(int low, int high) const {
        double count = 0;
        for (int power = std::min(high - 1, exponent); power >= low; --power) {
            count = count * 10 + DigitAt(power);
        }
        return count;
    }

private:
    static constexpr int PRECISION = std::numeric_limits<double>::digits10;

    int DigitAt(int power) const {
        const int index = exponent - power;
        return index >= 0 && index < PRECISION ? digits[index] - '0' : 0;
    }

    std::array<char, PRECISION> digits{};
    int exponent = 0;
};

}  // namespace

std::string FormatNumber(double value, int decimalPlaces, NumberUnits numberFormat) {
    if (!(value >= 1) || decimalPlaces < 1) {
        return std::string(ZERO);
    }
    const UnitScale& scale = ScaleOf(numberFormat);
    if (std::isinf(value)) {
        return Format(FIRST_GROUP_FORMAT, value, scale.postfixes[MAX_LENGTH - 1]);
    }

    const RoundedDigits digits(value);
    const int topUnit = std::min(digits.Exponent() / scale.stepDigits, MAX_LENGTH - 1);
    std::vector<std::string> groups;
    for (int unit = topUnit; unit >= 0 && std::ssize(groups) < decimalPlaces; --unit) {
        // The top group takes every digit above it, as a figure beyond the last unit has no unit for them.
        const int lowestDigit = unit * scale.stepDigits;
        const int highestDigit = unit == topUnit ? digits.Exponent() + 1 : lowestDigit + scale.stepDigits;
        const double count = digits.Between(lowestDigit, highestDigit);
        if (count > 0) {
            const std::string_view format = groups.empty() ? FIRST_GROUP_FORMAT : scale.laterGroupFormat;
            groups.push_back(Format(format, count, scale.postfixes[unit]));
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
