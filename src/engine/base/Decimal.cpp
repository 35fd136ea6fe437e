/*
 * Does the arithmetic of `Decimal` by passing its bits to a decimal128 library and bringing the
 * answer back into the narrower range. Operators and whole-number rounding go through `FromBid`,
 * while text and binary reals arrive as `Digits` through `FromDigits`. Both paths meet in `Fit`,
 * which rounds or reports a value too large, and the private constructor then reduces the result
 * to its one form. Comparison and hashing rely on that form, so new code should build results the
 * same way.
 */
#include "engine/base/Decimal.h"

#include <fmt/format.h>

#include <bit>
#include <cmath>
#include <ostream>

#include "engine/base/Digits.h"
#include "engine/base/Errors.h"
#include "engine/base/Parse.h"

// The library's headers need this order, and these are the options that libbidgcc000 was built with.
// clang-format off
#define DECIMAL_CALL_BY_REFERENCE 0
// With this and the next option at 0, the rounding mode and the flags are arguments of the calls,
// as the signature of `Operation` shows.
#define DECIMAL_GLOBAL_ROUNDING 0
#define DECIMAL_GLOBAL_EXCEPTION_FLAGS 0
#include <bid_conf.h>
#include <bid_functions.h>
// clang-format on

namespace ember {

/// Computes in decimal128, whose 34 digits are more than a `Decimal` has, and brings results into range.
struct DecimalArithmetic {
    using Wide = Decimal::Wide;
    using Operation = BID_UINT128 (*)(BID_UINT128, BID_UINT128, _IDEC_round, _IDEC_flags*);

    // The largest coefficient, 79228162514264337593543950335, has 29 digits.
    static constexpr int MOST_WHOLE_DIGITS = 29;

    static BID_UINT128 ToBid(Decimal value) { return std::bit_cast<BID_UINT128>(value); }

    static Decimal Checked(std::optional<Decimal> value) {
        if (!value) {
            throw OverflowError("The value is too large for a Decimal");
        }
        return *value;
    }

    // Here `raw` only gives access to the fields. The library may return up to 34 digits, trailing
    // zeros or a negative scale, none of which a finished `Decimal` may have.
    static Decimal FromBid(BID_UINT128 result) {
        const auto raw = std::bit_cast<Decimal>(result);
        return Checked(Fit(raw.IsNegative(), raw.Coefficient(), raw.Scale(), Decimal::MOST_PLACES));
    }

    static Decimal Apply(Operation operation, Decimal a, Decimal b) {
        _IDEC_flags flags = 0;
        return FromBid(operation(ToBid(a), ToBid(b), BID_ROUNDING_TO_NEAREST, &flags));
    }

    static Decimal Round(Decimal value, int places) {
        return Checked(Fit(value.IsNegative(), value.Coefficient(), value.Scale(), places));
    }

    // Infinity and NaN have no digits to read, so they must be caught before `Digits::FromReal`.
    // They end as an `OverflowError`.
    static Decimal FromReal(double value, int precision) {
        return Checked(std::isfinite(value) ? FromDigits(Digits::FromReal(value, precision)) : std::nullopt);
    }

    static std::optional<Decimal> FromDigits(const Digits& number) {
        // This also keeps a huge exponent out of the scaling loop in `Fit`. 1e29 has its point at
        // 30 and stops here; 9e28 has it at 29 and is refused by `Fit`.
        if (number.point > MOST_WHOLE_DIGITS) {
            return std::nullopt;
        }
        // Such a number is below 1e-29, less than half of the last place, so it is zero. With the
        // point at exactly -28 it may still round up: 0.6e-28 becomes 1e-28.
        if (number.point < -Decimal::MOST_PLACES) {
            return Decimal();
        }

        // A result has at most 29 digits, so when 34 are kept, the last five or more serve only to
        // decide the rounding.
        const std::string_view kept = std::string_view(number.digits).substr(0, BID128_MAXDIGITS);
        Wide coefficient = 0;
        for (const char digit : kept) {
            coefficient = coefficient * 10 + (digit - '0');
        }
        // What was cut off is not zero, so it must tip an exact half upward.
        coefficient |= kept.size() < number.digits.size();
        // 12.5 has digits 125 and point 2, giving scale 1. 5000 has digit 5 and point 4, giving
        // scale -3, which `Fit` multiplies out.
        const int scale = static_cast<int>(kept.size()) - number.point;
        return Fit(number.isNegative, coefficient, scale, Decimal::MOST_PLACES);
    }

    /// Drops as few places as it must, rounding half to even. Absent when the whole part is too large.
    static std::optional<Decimal> Fit(bool isNegative, Wide coefficient, int scale, int mostPlaces) {
        // Stopping once the limit is passed keeps the product far below 128 bits. The coefficient
        // is then too large whatever scale remains, and the check below refuses it.
        for (; scale < 0 && coefficient <= Decimal::LARGEST_COEFFICIENT; ++scale) {
            coefficient *= 10;
        }

        Wide rounded = coefficient;
        Wide divisor = 1;
        // Dividing the original coefficient afresh rounds once. 1.46 to no places is 146 / 100,
        // which gives 1; going digit by digit would make it 15 and then 2.
        for (; scale > 0 && (scale > mostPlaces || rounded > Decimal::LARGEST_COEFFICIENT); --scale) {
            // Once the quotient is zero, a larger divisor cannot change it, and leaving the
            // divisor alone keeps it from overflowing at a large scale.
            if (rounded != 0) {
                divisor *= 10;
                rounded = DivideToEven(coefficient, divisor);
            }
        }

        if (rounded > Decimal::LARGEST_COEFFICIENT) {
            return std::nullopt;
        }
        // The constructor strips trailing zeros and the sign of a zero, so -0.4 rounded to no
        // places is plain 0.
        return Decimal(isNegative, rounded, scale);
    }

    static Wide DivideToEven(Wide dividend, Wide divisor) {
        const Wide quotient = dividend / divisor;
        const Wide twiceRest = dividend % divisor * 2;
        // The comparison adds 0 or 1. 25 / 10 is a tie with an even quotient and stays 2, while 35
        // / 10 goes from 3 to 4.
        return quotient + (twiceRest > divisor || (twiceRest == divisor && quotient % 2 == 1));
    }
};

namespace {

using Arithmetic = DecimalArithmetic;

// Must run before the library call, which would answer a zero divisor with an infinity or NaN that
// `Fit` cannot interpret.
void RequireDivisor(Decimal divisor) {
    if (divisor == 0) {
        throw DivideByZeroError("A Decimal was divided by zero");
    }
}

Decimal ToWhole(BID_UINT128 (*rounding)(BID_UINT128, _IDEC_flags*), Decimal value) {
    _IDEC_flags flags = 0;
    return Arithmetic::FromBid(rounding(Arithmetic::ToBid(value), &flags));
}

template <class Integer>
Integer ToInteger(Decimal value) {
    _IDEC_flags flags = 0;
    // Cuts toward zero, so 2.9 gives 2 and -2.9 gives -2. A value outside 64 bits is reported only
    // through the flag, so the result means nothing until that is checked; the range test then
    // covers narrower types.
    const int64_t whole = bid128_to_int64_int(Arithmetic::ToBid(value), &flags);
    if ((flags & BID_INVALID_EXCEPTION) || !std::in_range<Integer>(whole)) {
        throw OverflowError(value.ToString() + " is too large for an integer");
    }
    return static_cast<Integer>(whole);
}

}  // namespace

Decimal::Decimal(float value) : Decimal(Arithmetic::FromReal(value, Digits::FLOAT_PRECISION)) {}

Decimal::Decimal(double value) : Decimal(Arithmetic::FromReal(value, Digits::DOUBLE_PRECISION)) {}

Decimal Decimal::Parse(std::string_view text) {
    if (const auto value = TryParse(text)) {
        return *value;
    }
    throw ParseError(text, "a decimal number in range");
}

// Absent both for text that is no number and for one too large. A number too small becomes zero.
std::optional<Decimal> Decimal::TryParse(std::string_view text) {
    const auto number = Digits::TryParse(BareNumber(text));
    return number ? Arithmetic::FromDigits(*number) : std::nullopt;
}

int Decimal::ToInt() const {
    return ToInteger<int>(*this);
}

int64_t Decimal::ToInt64() const {
    return ToInteger<int64_t>(*this);
}

float Decimal::ToFloat() const {
    return static_cast<float>(ToDouble());
}

double Decimal::ToDouble() const {
    _IDEC_flags flags = 0;
    return bid128_to_binary64(Arithmetic::ToBid(*this), BID_ROUNDING_TO_NEAREST, &flags);
}

Digits Decimal::ToDigits() const {
    // Writes -12.5 as "-125e-1". The scale of a finished value is never negative, so the text is
    // well formed and `value` cannot fail.
    return Digits::TryParse(fmt::format("{}{}e-{}", IsNegative() ? "-" : "", Coefficient(), Scale())).value();
}

std::string Decimal::ToString() const {
    return ToDigits().ToString();
}

Decimal operator+(Decimal a, Decimal b) {
    return Arithmetic::Apply(bid128_add, a, b);
}

Decimal operator-(Decimal a, Decimal b) {
    return a + -b;
}

Decimal operator*(Decimal a, Decimal b) {
    return Arithmetic::Apply(bid128_mul, a, b);
}

Decimal operator/(Decimal a, Decimal b) {
    RequireDivisor(b);
    return Arithmetic::Apply(bid128_div, a, b);
}

Decimal operator%(Decimal a, Decimal b) {
    RequireDivisor(b);
    _IDEC_flags flags = 0;
    // The remainder is exact, so the call takes no rounding mode. -7 % 3 is -1.
    return Arithmetic::FromBid(bid128_fmod(Arithmetic::ToBid(a), Arithmetic::ToBid(b), &flags));
}

std::strong_ordering Decimal::operator<=>(const Decimal& other) const {
    // Equal values have equal bits, which settles this case cheaply. Order cannot be read from the
    // bits, because the exponent sits above the coefficient, so the library decides between the
    // other two.
    if (*this == other) {
        return std::strong_ordering::equal;
    }
    _IDEC_flags flags = 0;
    const bool isLess = bid128_quiet_less(Arithmetic::ToBid(*this), Arithmetic::ToBid(other), &flags);
    return isLess ? std::strong_ordering::less : std::strong_ordering::greater;
}

Decimal Abs(Decimal value) {
    return value < 0 ? -value : value;
}

Decimal Truncate(Decimal value) {
    return ToWhole(bid128_round_integral_zero, value);
}

Decimal Floor(Decimal value) {
    return ToWhole(bid128_round_integral_negative, value);
}

Decimal Ceiling(Decimal value) {
    return ToWhole(bid128_round_integral_positive, value);
}

// Unlike `Digits::RoundTo`, which turns 2.5 into 3, this gives 2.
Decimal Round(Decimal value, int decimals) {
    return Arithmetic::Round(value, decimals);
}

std::ostream& operator<<(std::ostream& stream, Decimal value) {
    return stream << value.ToString();
}

}  // namespace ember
