/*
 * Reads, rounds and writes decimal numbers as strings of digits, without binary arithmetic. The
 * `Take` helpers consume a view from the front, so `TryParse` must call them in the order of the
 * grammar, and text left at the end means failure. `DropOuterZeros` restores the form without
 * outer zeros after parsing and rounding, and `IsZero` and `DecimalCount` depend on it. `Slice`
 * supplies the zeros again when a number is written out.
 */
#include "engine/base/Digits.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace ember {
namespace {

// Far outside every type's range, and small enough to add to without overflow.
constexpr int LARGEST_EXPONENT = 100'000'000;
// The largest `uint64_t`, 18446744073709551615, has 20 digits.
constexpr int MOST_INTEGER_DIGITS = 20;

bool TakeOneOf(std::string_view& text, std::string_view characters) {
    const bool found = !text.empty() && characters.find(text.front()) != characters.npos;
    text.remove_prefix(found ? 1 : 0);
    return found;
}

bool TakeIsNegative(std::string_view& text) {
    const bool isNegative = text.starts_with('-');
    TakeOneOf(text, "+-");
    return isNegative;
}

std::string_view TakeDigits(std::string_view& text) {
    const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
    text.remove_prefix(digits.size());
    return digits;
}

// A missing exponent counts as 0, but an "e" with no digits after it is an error.
std::optional<int> TakeExponent(std::string_view& text) {
    if (!TakeOneOf(text, "eE")) {
        return 0;
    }
    const bool isNegative = TakeIsNegative(text);
    const std::string_view digits = TakeDigits(text);
    if (digits.empty()) {
        return std::nullopt;
    }

    // Capping at each step keeps the sum within an `int`: the most it reaches is 1,000,000,009.
    int exponent = 0;
    for (const char digit : digits) {
        exponent = std::min(exponent * 10 + (digit - '0'), LARGEST_EXPONENT);
    }
    return isNegative ? -exponent : exponent;
}

// "0012.50" arrives as 001250 with point 4 and leaves as 125 with point 2. Only zeros in front
// move the point. Zero is reset whole, which also clears the sign of "-0".
void DropOuterZeros(Digits& number) {
    const size_t first = number.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        number = {};
        return;
    }
    number.digits.erase(number.digits.find_last_not_of('0') + 1).erase(0, first);
    number.point -= static_cast<int>(first);
}

// Positions outside the digits read as zeros. Digit 5 with point 3 has the whole part 500, and
// with point -2 the fraction 005. A count of zero or less gives an empty string.
std::string Slice(const Digits& number, int start, int count) {
    std::string slice;
    for (int index = start; index < start + count; ++index) {
        slice += index >= 0 && index < std::ssize(number.digits) ? number.digits[index] : '0';
    }
    return slice;
}

template <class Integer>
std::optional<Integer> ToInteger(const Digits& number) {
    // The limit on `point` comes before `ToString`, which would otherwise write out all the zeros
    // of a number such as 1e100000000.
    if (number.DecimalCount() > 0 || number.point > MOST_INTEGER_DIGITS) {
        return std::nullopt;
    }
    const std::string text = number.ToString();
    Integer value = 0;
    // `from_chars` also refuses a minus sign for an unsigned type, so a negative number is absent
    // there.
    const bool fits = std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc();
    return fits ? std::optional(value) : std::nullopt;
}

}  // namespace

std::optional<Digits> Digits::TryParse(std::string_view text) {
    Digits number;
    number.isNegative = TakeIsNegative(text);
    number.digits = TakeDigits(text);
    // The point is set before the fraction is appended, so it counts whole digits only. ".5" and
    // "5." are accepted, while "." has no digits and fails below.
    number.point = static_cast<int>(number.digits.size());
    if (TakeOneOf(text, ".")) {
        number.digits += TakeDigits(text);
    }

    const std::optional<int> exponent = TakeExponent(text);
    if (number.digits.empty() || !exponent || !text.empty()) {
        return std::nullopt;
    }
    number.point += *exponent;
    DropOuterZeros(number);
    return number;
}

Digits Digits::FromReal(double value, int precision) {
    // One digit stands before the point in this format, hence one less after it.
    return TryParse(fmt::format("{:.{}e}", value, precision - 1)).value();
}

int Digits::DecimalCount() const {
    return std::max(static_cast<int>(digits.size()) - point, 0);
}

void Digits::MultiplyByPowerOfTen(int exponent) {
    point += IsZero() ? 0 : exponent;
}

void Digits::RoundTo(int decimals) {
    if (DecimalCount() <= decimals) {
        return;
    }
    // The number of leading digits that survive. It is negative when the number starts beyond the
    // place after the one rounded to: 0.004 to one place gives -1, and the result is zero.
    const int kept = point + decimals;
    const bool roundsUp = kept >= 0 && digits[kept] >= '5';
    digits.resize(std::max(kept, 0));

    if (roundsUp) {
        // The zero in front takes the carry of 99.5.
        digits.insert(0, "0");
        ++point;
        // Nines that take a carry become trailing zeros, which are not stored. 99.5 goes from 099
        // to 0 and then 1, with point 3, which is 100.
        digits.resize(digits.find_last_not_of('9') + 1);
        ++digits.back();
    }
    DropOuterZeros(*this);
}

std::string Digits::WholePart() const {
    return Slice(*this, 0, point);
}

std::string Digits::FractionPart(int count) const {
    return Slice(*this, point, count);
}

std::string Digits::ToString() const {
    std::string text = isNegative ? "-" : "";
    text += point > 0 ? WholePart() : "0";
    if (DecimalCount() > 0) {
        text += '.' + FractionPart(DecimalCount());
    }
    return text;
}

std::optional<int64_t> Digits::ToInt64() const {
    return ToInteger<int64_t>(*this);
}

std::optional<uint64_t> Digits::ToUInt64() const {
    return ToInteger<uint64_t>(*this);
}

}  // namespace ember
