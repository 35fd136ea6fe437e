/*
 * Multiplies a price given as display text and writes the result in the same style. The text is
 * split into currency and number, the separators are sorted into decimal and thousands, and the
 * bare digits become a decimal amount; formatting then runs the other way. `$9.99` times 200 is
 * read as 9.99 with two decimals, becomes 1998, and comes out as `$1,998.00`. Text that cannot be
 * read comes back unchanged. No state is kept between calls.
 */
#include "services/store/PriceString.h"

#include <algorithm>
#include <regex>

#include "engine/base/Strings.h"

namespace ember {
namespace {

// The pieces of a price: a currency text, a number of digits and separators, and a currency text.
const std::regex PRICE_PATTERN(R"(^\s*([^0-9\.,-]*?)\s*([0-9][0-9\.,]*)\s*([^0-9\.,-]*?)\s*$)");
// The price pattern leaves spaces out of its captures, so these two find out separately whether
// one stood between currency and number.
const std::regex SPACE_AFTER_PREFIX(R"(^\s*[^0-9\.,-]*\s+[0-9])");
const std::regex SPACE_BEFORE_SUFFIX(R"([0-9]\s+[^0-9\.,-]*\s*$)");

// One or two digits after a lone separator make it a decimal separator; three make it a thousands one.
constexpr int MOST_DECIMALS_OF_LONE_SEPARATOR = 2;
// "1,23,456" groups its digits in threes and then twos.
constexpr int INDIAN_GROUP = 2;
constexpr int INDIAN_GROUPING_PIECES = 3;

bool IsDigit(char c) {
    // A plain range test also takes the negative `char` values that UTF-8 currency signs can have,
    // which `std::isdigit` must not be given.
    return c >= '0' && c <= '9';
}

std::string DigitsOf(std::string_view text) {
    std::string digits;
    std::copy_if(text.begin(), text.end(), std::back_inserter(digits), IsDigit);
    return digits;
}

int TailDigits(const std::string& num, std::ptrdiff_t idx) {
    if (idx < 0) {
        return 0;
    }
    int count = 0;
    for (size_t i = static_cast<size_t>(idx) + 1; i < num.size() && IsDigit(num[i]); ++i) {
        ++count;
    }
    return count;
}

std::ptrdiff_t LastOf(const std::string& num, char c) {
    // An absent separator gives -1, which is below any real position and which `TailDigits` counts
    // as no digits.
    const size_t position = num.rfind(c);
    return position == std::string::npos ? -1 : static_cast<std::ptrdiff_t>(position);
}

/// A lone separator: decimal with one or two digits after it, else a thousands separator.
void ReadLoneSeparator(PriceString::Template& result, const std::string& num, std::ptrdiff_t position,
                       char sep, char other) {
    // `12.5` has one digit after the dot, so the dot is decimal; `1,234` has three after the
    // comma, so the comma groups.
    const int tail = TailDigits(num, position);
    if (tail >= 1 && tail <= MOST_DECIMALS_OF_LONE_SEPARATOR) {
        result.DecimalSep = sep;
        // No thousands separator was seen, but multiplying may make the number long enough to need
        // one.
        result.ThousandSep = other;
        result.DecimalDigits = tail;
    } else {
        result.ThousandSep = sep;
        result.DecimalDigits = 0;
    }
}

void ReadSeparators(PriceString::Template& result, const std::string& num) {
    const std::ptrdiff_t comma = LastOf(num, ',');
    const std::ptrdiff_t dot = LastOf(num, '.');
    if (comma >= 0 && dot >= 0) {
        // The separator further right is the decimal one: in `1.234,56` the comma at 5 beats the
        // dot at 1, leaving two decimals.
        const bool commaIsDecimal = comma > dot;
        result.DecimalSep = commaIsDecimal ? ',' : '.';
        result.ThousandSep = commaIsDecimal ? '.' : ',';
        result.DecimalDigits =
            std::clamp(TailDigits(num, std::max(comma, dot)), 0, PriceString::MAX_DECIMAL_DIGITS);
    } else if (comma >= 0) {
        ReadLoneSeparator(result, num, comma, ',', '.');
    } else if (dot >= 0) {
        ReadLoneSeparator(result, num, dot, '.', ',');
    }
}

void ReadGrouping(PriceString::Template& result, const std::string& integerPart) {
    if (!result.ThousandSep) {
        return;
    }
    const std::vector<std::string> pieces = Split(integerPart, *result.ThousandSep);
    // `1,23,456` gives 1, 23 and 456, and the two-digit piece before the last shows the Indian
    // style. With two pieces, as in `12,345`, the first may be short in either style, so the
    // default stays.
    if (pieces.size() >= INDIAN_GROUPING_PIECES && pieces[pieces.size() - 2].size() == INDIAN_GROUP) {
        result.GroupPattern = {PriceString::DEFAULT_GROUP, INDIAN_GROUP};
    }
}

}  // namespace

std::string PriceString::MultiplyFromPriceString(const std::string& priceStr, Decimal multiplier) {
    if (Trim(priceStr).empty()) {
        return priceStr;
    }
    const Template style = ParseTemplate(priceStr);
    if (!style.Success) {
        return priceStr;
    }

    const std::string number = FormatWithPattern(style.BaseAmount * multiplier, style.DecimalDigits,
                                                 style.DecimalSep, style.ThousandSep, style.GroupPattern);
    if (!style.Suffix.empty()) {
        return number + (style.SpaceBeforeSuffix ? " " : "") + style.Suffix;
    }
    if (!style.Prefix.empty()) {
        return style.Prefix + (style.SpaceAfterPrefix ? " " : "") + number;
    }
    return number;
}

PriceString::Template PriceString::ParseTemplate(const std::string& priceStr) {
    Template result;
    const std::string trimmed = Trim(priceStr);
    std::smatch match;
    // Neither currency text may hold a minus, so a negative price such as `-5` does not match and
    // counts as unread.
    if (!std::regex_match(trimmed, match, PRICE_PATTERN)) {
        return result;
    }

    result.Prefix = match[1].str();
    const std::string num = match[2].str();
    result.Suffix = match[3].str();
    result.SpaceAfterPrefix = std::regex_search(priceStr, SPACE_AFTER_PREFIX);
    result.SpaceBeforeSuffix = std::regex_search(priceStr, SPACE_BEFORE_SUFFIX);
    ReadSeparators(result, num);

    const size_t decimalAt = result.DecimalSep ? num.rfind(*result.DecimalSep) : std::string::npos;
    const std::string integerPart = num.substr(0, decimalAt);
    ReadGrouping(result, integerPart);

    // In `1,234.56` the integer part `1,234` becomes 1234 and the fraction 56; without a decimal
    // separator the whole number is the integer part.
    const std::string fraction = decimalAt == std::string::npos ? "" : DigitsOf(num.substr(decimalAt + 1));
    result.Success = TryParseDecimal(DigitsOf(integerPart), fraction, result.BaseAmount);
    return result;
}

std::string PriceString::FormatWithPattern(Decimal value, int decimalDigits, std::optional<char> decimalSep,
                                           std::optional<char> thousandSep,
                                           const std::vector<int>& groupPattern) {
    const bool negative = value < 0;
    // Every digit of the amount, without trailing zeros, which is what trimming down to the decimals gives.
    const std::string digits = Abs(value).ToString();
    const size_t point = digits.find('.');
    const std::string integerText = digits.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : digits.substr(point + 1);
    // `decimalDigits` is a minimum: 4.5 with two becomes 4.50, while a longer fraction keeps its
    // digits.
    if (static_cast<int>(fraction.size()) < decimalDigits) {
        fraction.append(static_cast<size_t>(decimalDigits) - fraction.size(), '0');
    }

    std::string result = negative ? "-" : "";
    result += ApplyGrouping(integerText, thousandSep, groupPattern);
    if (!fraction.empty()) {
        result += decimalSep.value_or('.');
        result += fraction;
    }
    return result;
}

bool PriceString::TryParseDecimal(const std::string& intDigits, const std::string& fracDigits,
                                  Decimal& value) {
    value = 0;
    if (intDigits.empty() || !std::all_of(intDigits.begin(), intDigits.end(), IsDigit) ||
        !std::all_of(fracDigits.begin(), fracDigits.end(), IsDigit)) {
        return false;
    }
    // The point is a dot whatever the price used, since the digits come here stripped of their own
    // separators.
    const std::optional<Decimal> parsed =
        Decimal::TryParse(fracDigits.empty() ? intDigits : intDigits + "." + fracDigits);
    if (!parsed) {
        return false;
    }
    value = *parsed;
    return true;
}

std::string PriceString::ApplyGrouping(const std::string& digits, std::optional<char> sep,
                                       const std::vector<int>& pattern) {
    if (!sep || digits.size() <= DEFAULT_GROUP || pattern.empty()) {
        return digits;
    }

    std::vector<std::string> groups;
    size_t end = digits.size();
    for (size_t i = 0; end > 0; ++i) {
        // The last size repeats for further groups. With sizes 3 and 2, 1234567 is cut from the
        // right into 567, 34 and 12, giving `12,34,567`. Sizes must be above zero, or `end` would
        // stop moving and the loop would not finish.
        const auto size = static_cast<size_t>(pattern[std::min(i, pattern.size() - 1)]);
        const size_t begin = end > size ? end - size : 0;
        groups.push_back(digits.substr(begin, end - begin));
        end = begin;
    }
    std::reverse(groups.begin(), groups.end());
    return Join(std::string(1, *sep), groups);
}

}  // namespace ember
