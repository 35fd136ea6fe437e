/*
 * Turns values into text and fills the numbered placeholders of a pattern. FormatList walks the
 * pattern and hands what stands in each pair of braces to ItemText, which splits it into index,
 * width and format. WordText answers formats that ask for a word; the rest goes to ToString, which
 * picks a ValueText overload by the type that the argument holds. Numbers with a format other than
 * the general one or hex are laid out by FormatDigits.
 */
#include "engine/base/Format.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/base/Errors.h"
#include "engine/base/NumberFormat.h"
#include "engine/base/Parse.h"
#include "engine/base/Strings.h"
#include "engine/base/Unicode.h"
#include "engine/base/WordForms.h"

namespace ember {
namespace {

// Bounds both the width of a placeholder and the digits of a hex number, so a pattern cannot ask
// for endless padding.
constexpr int WIDEST_PADDING = 1000;

bool IsGeneral(std::string_view format) {
    return format.empty() || EqualsIgnoreCase(format, "G");
}

/// Absent unless the format is X, or X and a number of digits.
std::optional<int> HexWidth(std::string_view format) {
    if (!EqualsIgnoreCase(format.substr(0, 1), "X")) {
        return std::nullopt;
    }
    // A bare X asks for one digit at least. An absent width compares below 0, so a tail that is no
    // number fails the range test too.
    const std::optional<int> width = format.size() == 1 ? 1 : TryParseInt(format.substr(1));
    return width >= 0 && width <= WIDEST_PADDING ? width : std::nullopt;
}

std::string ValueText(const std::string& text, std::string_view) {
    return text;
}

template <std::integral Integer>
std::string ValueText(Integer number, std::string_view format) {
    if (IsGeneral(format)) {
        return std::to_string(number);
    }
    if (const std::optional<int> width = HexWidth(format)) {
        // The cast shows a negative number in two's complement over 64 bits: -1 becomes sixteen f
        // digits, even when it began as a narrower type. The case of the X sets that of the
        // digits: 15 is 0F with X2 and 0f with x2.
        const std::string hex = fmt::format("{:0{}x}", static_cast<uint64_t>(number), *width);
        return format.starts_with('X') ? ToUpper(hex) : hex;
    }
    return detail::FormatDigits(Digits::TryParse(std::to_string(number)).value(), format);
}

template <std::floating_point Real>
std::string ValueText(Real number, std::string_view format) {
    // NaN and the infinities have no digits to lay out, so they are answered before the format is
    // looked at.
    if (std::isnan(number)) {
        return "NaN";
    }
    if (std::isinf(number)) {
        return number > 0 ? "Infinity" : "-Infinity";
    }
    // Takes the shortest digits that read back as the same value of this very type, so the float
    // 0.1f gives 0.1 and not the longer digits of the double it would widen to. An integer or a
    // Decimal with R gets a FormatError from FormatDigits.
    if (EqualsIgnoreCase(format, "R")) {
        return detail::GeneralText(Digits::TryParse(fmt::format("{}", number)).value());
    }

    const int precision = std::same_as<Real, float> ? Digits::FLOAT_PRECISION : Digits::DOUBLE_PRECISION;
    const Digits digits = Digits::FromReal(number, precision);
    return IsGeneral(format) ? detail::GeneralText(digits) : detail::FormatDigits(digits, format);
}

std::string ValueText(Decimal number, std::string_view format) {
    return IsGeneral(format) ? number.ToString() : detail::FormatDigits(number.ToDigits(), format);
}

std::string ValueText(DateTime time, std::string_view format) {
    return time.ToString(format);
}

std::string ValueText(TimeSpan span, std::string_view format) {
    return span.ToString(format);
}

/// The count that a value stands for, to choose a word by; a text counts as the number it reads as.
double CountOf(const FormatArgument& value) {
    constexpr double NO_COUNT = 0;
    if (const std::string* text = std::get_if<std::string>(&value.Get())) {
        // Group commas go first, so 1,234 counts as 1234; a text that is no number counts as 0.
        return TryParseDouble(Replace(*text, ",", "")).value_or(NO_COUNT);
    }
    if (const Decimal* number = std::get_if<Decimal>(&value.Get())) {
        return number->ToDouble();
    }
    return std::visit(
        [](const auto& held) -> double {
            if constexpr (std::is_arithmetic_v<std::decay_t<decltype(held)>>) {
                return static_cast<double>(held);
            } else {
                return NO_COUNT;
            }
        },
        value.Get());
}

/// `one|other` picks a word by the count, and `a` puts an article before a text.
std::optional<std::string> WordText(const FormatArgument& value, std::string_view format) {
    // Tested before the value is formatted, as a number would take the words for the literal text
    // of a picture.
    if (format.find('|') != format.npos) {
        return std::string(WordForms::ByCount(CountOf(value), format));
    }
    if (format == "a" && std::holds_alternative<std::string>(value.Get())) {
        return WordForms::WithArticle(std::get<std::string>(value.Get()));
    }
    return std::nullopt;
}

[[noreturn]] void ThrowBadPattern(std::string_view pattern, std::string_view fault) {
    throw FormatError(fmt::format("\"{}\" {}", pattern, fault));
}

/// `item` is what stands between one pair of braces.
std::string ItemText(std::string_view item, std::string_view pattern,
                     std::span<const FormatArgument> arguments) {
    // The first colon ends the head, and the comma is sought only there, so a format may hold both
    // signs itself. In `0,-8:#,0.##` the index is 0, the width -8 and the format `#,0.##`.
    const size_t colon = item.find(':');
    const std::string_view format = colon == item.npos ? "" : item.substr(colon + 1);
    const std::string_view head = item.substr(0, colon);
    const size_t comma = head.find(',');
    const std::optional<int> index = TryParseInt(head.substr(0, comma));
    const std::optional<int> width = comma == head.npos ? 0 : TryParseInt(head.substr(comma + 1));

    if (!index || *index < 0 || !width || *width < -WIDEST_PADDING || *width > WIDEST_PADDING) {
        ThrowBadPattern(pattern, "has a malformed placeholder");
    }
    if (*index >= std::ssize(arguments)) {
        ThrowBadPattern(pattern, fmt::format("was not given argument {}", *index));
    }

    const std::optional<std::string> word = WordText(arguments[*index], format);
    const std::string text = word ? *word : ToString(arguments[*index], format);
    // A negative width pads on the right, which aligns the text left. The range test above keeps
    // the negation from overflowing.
    return *width < 0 ? PadRight(text, -*width) : PadLeft(text, *width);
}

}  // namespace

FormatArgument::FormatArgument(const char* text) : value(std::string(text ? text : "")) {}
FormatArgument::FormatArgument(std::string_view text) : value(std::string(text)) {}
FormatArgument::FormatArgument(const std::string& text) : value(text) {}
FormatArgument::FormatArgument(char character) : value(std::string(1, character)) {}
FormatArgument::FormatArgument(float number) : value(number) {}
FormatArgument::FormatArgument(double number) : value(number) {}
FormatArgument::FormatArgument(Decimal number) : value(number) {}
FormatArgument::FormatArgument(DateTime time) : value(time) {}
FormatArgument::FormatArgument(TimeSpan span) : value(span) {}
FormatArgument::FormatArgument(int64_t number) : value(number) {}
FormatArgument::FormatArgument(uint64_t number) : value(number) {}

// A null table marks an enum without names, which is held as its number.
FormatArgument::FormatArgument(int64_t number, const EnumTable* names)
    : value(names ? Value(names->NameOf(number)) : Value(number)) {}

FormatArgument::FormatArgument(const FormatArgument&) = default;
FormatArgument& FormatArgument::operator=(const FormatArgument&) = default;
FormatArgument::~FormatArgument() = default;

// A type added to FormatArgument::Value needs a ValueText overload that fits it, since the visit
// is compiled for every alternative.
std::string ToString(const FormatArgument& value, std::string_view format) {
    return std::visit([format](const auto& held) { return ValueText(held, format); }, value.Get());
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    std::string_view rest = pattern;
    for (size_t brace; (brace = rest.find_first_of("{}")) != rest.npos;) {
        text += rest.substr(0, brace);
        rest.remove_prefix(brace);

        // Doubled braces must be tested first, or `{{` would open an item. With 7 as the argument,
        // `{{{0}}}` gives {, then 7, then }.
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += rest.front();
            rest.remove_prefix(2);
            continue;
        }

        const size_t close = rest.find('}');
        // At 0 a lone closing brace stands first; at npos an opened item never ends.
        if (close == 0 || close == rest.npos) {
            ThrowBadPattern(pattern, "has an unmatched brace");
        }
        text += ItemText(rest.substr(1, close - 1), pattern, arguments);
        rest.remove_prefix(close + 1);
    }
    return text.append(rest);
}

}  // namespace ember
