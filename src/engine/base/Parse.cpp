/*
 * Reads integers, reals and booleans from text, trying a quick std::from_chars pass on plain
 * numbers before the slower route through Digits. The Try functions do the work and return nothing
 * on failure; the throwing ones wrap them in Require. The 32-bit integer reader narrows the 64-bit
 * result, and both real types share one template.
 */
#include "engine/base/Parse.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <utility>

#include "engine/base/Digits.h"
#include "engine/base/Errors.h"
#include "engine/base/Strings.h"

namespace ember {
namespace {

// The error carries the caller's whole text, not the trimmed form.
template <class T>
T Require(std::optional<T> value, std::string_view text, std::string_view expected) {
    if (!value) {
        throw ParseError(text, expected);
    }
    return *value;
}

// Expects text that is already trimmed, and the spelling must be exact: "nan" and "+Infinity" give
// nothing.
template <class Real>
std::optional<Real> TryParseNonFinite(std::string_view text) {
    using Limits = std::numeric_limits<Real>;
    if (text == "NaN") {
        return Limits::quiet_NaN();
    }
    if (text == "Infinity" || text == "-Infinity") {
        return text.starts_with('-') ? -Limits::infinity() : Limits::infinity();
    }
    return std::nullopt;
}

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

/// Digits, with a sign in front and a fraction after them if any: a form that both readers below take alike.
bool IsPlainDecimal(std::string_view text) {
    if (text.starts_with('-')) {
        text.remove_prefix(1);
    }
    const size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    // A missing point counts as a fraction of "0", so "5" is plain. "5." and ".5" have an empty
    // side and take the slower route.
    const std::string_view fraction = point == text.npos ? "0" : text.substr(point + 1);
    return !whole.empty() && !fraction.empty() && std::ranges::all_of(whole, IsDigit) &&
           std::ranges::all_of(fraction, IsDigit);
}

template <class Real>
std::optional<Real> TryParseReal(std::string_view text) {
    // Tables hold tens of thousands of plain decimals, which need none of the work below.
    Real plain = 0;
    // The form was checked to its last character, so from_chars reads all of it and its end
    // pointer needs no test. A value out of range falls through to the code below.
    if (IsPlainDecimal(text) &&
        std::from_chars(text.data(), text.data() + text.size(), plain).ec == std::errc()) {
        return plain;
    }

    const std::string bare = BareNumber(text);
    const auto number = Digits::TryParse(bare);
    if (!number) {
        return TryParseNonFinite<Real>(bare);
    }

    Real value = 0;
    // from_chars accepts a minus sign but no plus.
    const char* first = bare.data() + (bare.starts_with('+') ? 1 : 0);
    // When a value is out of range, too large or too small, from_chars leaves `value` at 0. The
    // sign of `point` tells the cases apart: a tiny number becomes 0, and a huge one gives
    // nothing.
    const bool fits = std::from_chars(first, bare.data() + bare.size(), value).ec == std::errc();
    const bool isTiny = number->point < 0;
    return fits || isTiny ? std::optional(value) : std::nullopt;
}

}  // namespace

int ParseInt(std::string_view text, NumberStyle style) {
    return Require(TryParseInt(text, style), text, "a 32-bit integer");
}

std::optional<int> TryParseInt(std::string_view text, NumberStyle style) {
    const auto value = TryParseInt64(text, style);
    // 2147483648 is read as a 64-bit value but is one too large for an int, so it gives nothing.
    return value && std::in_range<int>(*value) ? std::optional(static_cast<int>(*value)) : std::nullopt;
}

int64_t ParseInt64(std::string_view text, NumberStyle style) {
    return Require(TryParseInt64(text, style), text, "a 64-bit integer");
}

std::optional<int64_t> TryParseInt64(std::string_view text, NumberStyle style) {
    // Tables hold hundreds of thousands of plain integers, which need none of the work below.
    int64_t plain = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), plain);
    // from_chars stops quietly at the first character it can't use, as at the point in "12.5", so
    // the end must be checked too. Leading white space and a plus sign also lead past this return.
    if (error == std::errc() && end == text.data() + text.size()) {
        return plain;
    }

    // In the Integer style even "1.0" is refused, though its value is whole. The test comes before
    // Digits, which is not told the style.
    if (style == NumberStyle::Integer && text.find_first_of(".eE") != text.npos) {
        return std::nullopt;
    }
    // Unlike the real readers, this removes white space but leaves commas in for Digits to judge.
    const auto number = Digits::TryParse(TrimView(text));
    return number ? number->ToInt64() : std::nullopt;
}

float ParseFloat(std::string_view text) {
    return Require(TryParseFloat(text), text, "a number");
}

std::optional<float> TryParseFloat(std::string_view text) {
    return TryParseReal<float>(text);
}

double ParseDouble(std::string_view text) {
    return Require(TryParseDouble(text), text, "a number");
}

std::optional<double> TryParseDouble(std::string_view text) {
    return TryParseReal<double>(text);
}

bool ParseBool(std::string_view text) {
    return Require(TryParseBool(text), text, "True or False");
}

std::optional<bool> TryParseBool(std::string_view text) {
    text = TrimView(text);
    // Just the two words count; "1", "0" and empty text give nothing.
    const bool isTrue = EqualsIgnoreCase(text, "true");
    return isTrue || EqualsIgnoreCase(text, "false") ? std::optional(isTrue) : std::nullopt;
}

std::string BareNumber(std::string_view text) {
    std::string bare;
    bool isWholePart = true;
    for (const char character : TrimView(text)) {
        // Once a point or exponent is seen this stays false, so later commas are kept and the
        // number parser meets them.
        isWholePart = isWholePart && character != '.' && character != 'e' && character != 'E';
        const bool followsDigit = !bare.empty() && bare.back() >= '0' && bare.back() <= '9';
        // A comma goes only when the last character kept is a digit: "1,234.5" becomes "1234.5",
        // and ",5" stays. Group sizes are not checked, so "1,,2" becomes "12".
        if (character != ',' || !isWholePart || !followsDigit) {
            bare += character;
        }
    }
    return bare;
}

}  // namespace ember
