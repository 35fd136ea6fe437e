/*
 * Lays out the decimal digits of a number by a format. FormatDigits reads the format, standard or
 * picture, into a Layout, then scales, rounds, pads and groups the digits by it. GeneralText needs
 * no format and chooses between plain and exponent notation by the size of the number.
 */
#include "engine/base/NumberFormat.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "engine/base/Errors.h"
#include "engine/base/Parse.h"
#include "engine/base/Strings.h"

namespace ember::detail {
namespace {

constexpr int DEFAULT_DECIMALS = 2;
constexpr int MOST_PRECISION_DIGITS = 2;
constexpr int GROUP_SIZE = 3;
constexpr int PERCENT_EXPONENT = 2;
constexpr int LOWEST_PLAIN_EXPONENT = -4;

/// How a number is to look. Standard formats and pictures both come down to this.
struct Layout {
    int fewestWholeDigits = 1;
    int fewestDecimals = 0;
    int mostDecimals = 0;
    bool isGrouped = false;
    bool isPercent = false;
    std::string prefix;
    std::string suffix;
};

bool IsStandard(std::string_view format) {
    // Reads the first character, so the format must not be empty; ValueText sends empty ones
    // elsewhere. A letter with more than two digits, such as N100, counts as a picture.
    return std::isalpha(static_cast<unsigned char>(format.front())) &&
           format.size() <= 1 + MOST_PRECISION_DIGITS &&
           format.find_first_not_of("0123456789", 1) == format.npos;
}

Layout StandardLayout(std::string_view format, const Digits& number) {
    const std::optional<int> precision = TryParseInt(format.substr(1));
    const int decimals = precision.value_or(DEFAULT_DECIMALS);
    const int letter = std::toupper(format.front());

    // D suits whole numbers only; one with decimals falls through to the error below.
    if (letter == 'D' && number.DecimalCount() == 0) {
        return {.fewestWholeDigits = std::max(precision.value_or(1), 1)};
    }
    if (letter != 'N' && letter != 'F' && letter != 'P') {
        throw FormatError(
            fmt::format("The format {} does not suit the number {}", format, number.ToString()));
    }
    return {
        .fewestDecimals = decimals,
        .mostDecimals = decimals,
        .isGrouped = letter != 'F',
        .isPercent = letter == 'P',
        .suffix = letter == 'P' ? "%" : "",
    };
}

std::string Unquoted(std::string_view literal) {
    std::string text(literal);
    // Drops the quoting marks but keeps what they protect, so `\%` leaves a plain percent sign.
    std::erase_if(text, [](char character) { return character == '\\' || character == '\''; });
    return text;
}

Layout PictureLayout(std::string_view picture) {
    // The placeholders run from `start` to `end`, and what lies around them is literal. Without
    // any, the whole picture becomes the prefix. `#,0.##` gives at least one whole digit, up to
    // two decimals and grouping.
    const size_t start = std::min(picture.find_first_of("0#."), picture.size());
    const size_t end = std::min(picture.find_first_not_of("0#.,", start), picture.size());
    const std::string_view body = picture.substr(start, end - start);
    const std::string_view whole = body.substr(0, body.find('.'));
    const std::string_view fraction = body.substr(std::min(whole.size() + 1, body.size()));

    // A zero demands a digit, while `#` only allows one. A percent sign that is escaped or quoted
    // is shown without multiplying the number.
    return {
        .fewestWholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
        .fewestDecimals = static_cast<int>(std::ranges::count(fraction, '0')),
        .mostDecimals = static_cast<int>(fraction.size()),
        .isGrouped = Contains(whole, ","),
        .isPercent = Contains(picture, "%") && !Contains(picture, "\\%") && !Contains(picture, "'%'"),
        .prefix = Unquoted(picture.substr(0, start)),
        .suffix = Unquoted(picture.substr(end)),
    };
}

std::string Grouped(std::string whole) {
    // Works from the right, so an insertion never shifts the positions still to come: 1234567 gets
    // commas at 4 and then 1. Three digits start at position 0 and get none.
    for (auto position = std::ssize(whole) - GROUP_SIZE; position > 0; position -= GROUP_SIZE) {
        whole.insert(position, ",");
    }
    return whole;
}

}  // namespace

std::string FormatDigits(Digits number, std::string_view format) {
    const Layout layout = IsStandard(format) ? StandardLayout(format, number) : PictureLayout(format);
    if (layout.isPercent) {
        // Must come before rounding: 0.125 with P1 becomes 12.5%, where rounding first would leave
        // one decimal of the bare fraction.
        number.MultiplyByPowerOfTen(PERCENT_EXPONENT);
    }
    number.RoundTo(layout.mostDecimals);

    const std::string whole = PadLeft(number.WholePart(), layout.fewestWholeDigits, '0');
    const int decimals = std::max(number.DecimalCount(), layout.fewestDecimals);

    // The sign goes before the prefix, so -5 in the picture `$0` reads -$5.
    std::string text = number.isNegative ? "-" : "";
    text += layout.prefix;
    text += layout.isGrouped ? Grouped(whole) : whole;
    if (decimals > 0) {
        text += '.' + number.FractionPart(decimals);
    }
    return text + layout.suffix;
}

std::string GeneralText(const Digits& number) {
    const int exponent = number.point - 1;
    if (exponent >= LOWEST_PLAIN_EXPONENT && exponent < Digits::DOUBLE_PRECISION) {
        return number.ToString();
    }

    Digits mantissa = number;
    mantissa.MultiplyByPowerOfTen(-exponent);
    // The exponent has a sign and at least two digits, as in 1E-05.
    return fmt::format("{}E{:+03}", mantissa.ToString(), exponent);
}

}  // namespace ember::detail
