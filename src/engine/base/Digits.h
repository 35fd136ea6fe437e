#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ember {

/// A number as its decimal digits: 0.`digits` times ten to the power `point`. Numbers pass through this on
/// their way to and from text, so that none is rounded in binary.
struct Digits {
    static constexpr int FLOAT_PRECISION = 7;
    static constexpr int DOUBLE_PRECISION = 15;

    bool isNegative = false;
    /// Without leading or trailing zeros, and so empty for zero.
    std::string digits;
    int point = 0;

    /// Reads a sign, digits, a fraction and an exponent, and nothing else.
    static std::optional<Digits> TryParse(std::string_view text);
    /// The value must be finite.
    static Digits FromReal(double value, int precision);

    bool IsZero() const { return digits.empty(); }
    int DecimalCount() const;

    void MultiplyByPowerOfTen(int exponent);
    /// Rounds half away from zero.
    void RoundTo(int decimals);

    /// The digits before the point, empty when the number is below one.
    std::string WholePart() const;
    /// The first `count` digits after the point.
    std::string FractionPart(int count) const;
    /// Every digit, without an exponent.
    std::string ToString() const;

    /// Absent unless the number is whole and fits.
    std::optional<int64_t> ToInt64() const;
    std::optional<uint64_t> ToUInt64() const;
};

}  // namespace ember
