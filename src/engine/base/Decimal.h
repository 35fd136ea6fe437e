#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace ember {

struct Digits;

/// An exact decimal number for counts and prices: up to 28 places, and at most
/// 79228162514264337593543950335 either way. A result with too many places is rounded half to even, and one
/// that is too large throws `OverflowError`. Write a constant as `5` or `0.1_m`.
class Decimal {
public:
    constexpr Decimal() = default;

    template <std::integral Integer>
    constexpr Decimal(Integer value)
        : Decimal(value < 0, value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value), 0) {
    }

    /// These keep 7 and 15 digits, so that 0.1f becomes 0.1.
    explicit Decimal(float value);
    explicit Decimal(double value);

    static constexpr Decimal MaxValue() { return {false, LARGEST_COEFFICIENT, 0}; }
    static constexpr Decimal MinValue() { return {true, LARGEST_COEFFICIENT, 0}; }

    /// Allows white space around, thousands separators and an exponent.
    static Decimal Parse(std::string_view text);
    static std::optional<Decimal> TryParse(std::string_view text);

    /// These drop the fraction, and throw `OverflowError` when the rest does not fit.
    int ToInt() const;
    int64_t ToInt64() const;
    float ToFloat() const;
    double ToDouble() const;
    Digits ToDigits() const;
    /// Every digit, with no trailing zeros.
    std::string ToString() const;

    explicit operator int() const { return ToInt(); }
    explicit operator int64_t() const { return ToInt64(); }
    explicit operator float() const { return ToFloat(); }
    explicit operator double() const { return ToDouble(); }

    constexpr Decimal operator-() const { return {!IsNegative(), Coefficient(), Scale()}; }
    friend Decimal operator+(Decimal a, Decimal b);
    friend Decimal operator-(Decimal a, Decimal b);
    friend Decimal operator*(Decimal a, Decimal b);
    /// These throw `DivideByZeroError`. The remainder has the sign of `a`.
    friend Decimal operator/(Decimal a, Decimal b);
    friend Decimal operator%(Decimal a, Decimal b);

    Decimal& operator+=(Decimal other) { return *this = *this + other; }
    Decimal& operator-=(Decimal other) { return *this = *this - other; }
    Decimal& operator*=(Decimal other) { return *this = *this * other; }
    Decimal& operator/=(Decimal other) { return *this = *this / other; }
    Decimal& operator%=(Decimal other) { return *this = *this % other; }
    Decimal& operator++() { return *this += 1; }
    Decimal& operator--() { return *this -= 1; }

    bool operator==(const Decimal&) const = default;
    std::strong_ordering operator<=>(const Decimal& other) const;

private:
    friend struct DecimalArithmetic;
    friend struct std::hash<Decimal>;
    friend consteval Decimal operator""_m(const char* text);

    using Wide = unsigned __int128;

    static constexpr Wide LARGEST_COEFFICIENT = (Wide{1} << 96) - 1;
    static constexpr int MOST_PLACES = 28;

    // The bits are those of an IEEE 754 decimal128: sign, biased exponent, coefficient.
    static constexpr int SIGN_SHIFT = 127;
    static constexpr int EXPONENT_SHIFT = 113;
    static constexpr int EXPONENT_BIAS = 6176;

    // Each value has one form, with no trailing zeros and no negative zero, so equal values have equal bits.
    constexpr Decimal(bool isNegative, Wide coefficient, int scale) {
        for (; scale > 0 && coefficient % 10 == 0; --scale) {
            coefficient /= 10;
        }
        const Wide sign = isNegative && coefficient != 0;
        bits = sign << SIGN_SHIFT | Wide(EXPONENT_BIAS - scale) << EXPONENT_SHIFT | coefficient;
    }

    constexpr bool IsNegative() const { return bits >> SIGN_SHIFT; }
    constexpr Wide Coefficient() const { return bits & ((Wide{1} << EXPONENT_SHIFT) - 1); }
    constexpr int Scale() const {
        return EXPONENT_BIAS - static_cast<int>(bits << 1 >> (EXPONENT_SHIFT + 1));
    }

    Wide bits = Wide{EXPONENT_BIAS} << EXPONENT_SHIFT;
};

consteval Decimal operator""_m(const char* text) {
    Decimal::Wide coefficient = 0;
    int scale = 0;
    bool isFraction = false;
    for (const char character : std::string_view(text)) {
        if (character == '.') {
            isFraction = true;
        } else if (character != '\'') {
            coefficient = coefficient * 10 + (character - '0');
            scale += isFraction;
            if (character > '9' || coefficient > Decimal::LARGEST_COEFFICIENT ||
                scale > Decimal::MOST_PLACES) {
                throw "A decimal constant is plain digits within range";
            }
        }
    }
    return {false, coefficient, scale};
}

Decimal Abs(Decimal value);
Decimal Truncate(Decimal value);
Decimal Floor(Decimal value);
Decimal Ceiling(Decimal value);
/// Rounds half to even.
Decimal Round(Decimal value, int decimals = 0);

std::ostream& operator<<(std::ostream& stream, Decimal value);

}  // namespace ember

template <>
struct std::hash<ember::Decimal> {
    size_t operator()(ember::Decimal value) const {
        return static_cast<size_t>(value.bits ^ value.bits >> 64);
    }
};
