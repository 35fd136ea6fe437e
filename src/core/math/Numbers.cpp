#include "core/math/Numbers.h"

#include <array>
#include <charconv>
#include <limits>

#include "engine/base/MathUtil.h"

namespace ember::Common {

namespace {

/// How far below a whole number a scaled value may fall and still count as that number: 1.15 is
/// 1.1499999999999999 in binary, and scaled by 100 it must still give 115.
constexpr double SCALING_TOLERANCE = 1e-12;

/// Room for the shortest decimal of any float, sign and exponent included.
constexpr size_t FLOAT_TEXT_LENGTH = 32;

}  // namespace

double GetTruncateValue(double value, int numberOfDecimalPlaces) {
    const double power = std::pow(10.0, numberOfDecimalPlaces);
    const double scaled = value * power;
    return std::floor(scaled + std::abs(scaled) * SCALING_TOLERANCE) / power;
}

Decimal GetTruncateValue(Decimal value, int numberOfDecimalPlaces) {
    const Decimal power = ToInt64(std::pow(10.0, numberOfDecimalPlaces));

    // Only the fraction is scaled, so that the largest amounts cannot overflow.
    const Decimal whole = Floor(value);
    return whole + Floor((value - whole) * power) / power;
}

double ToWrittenValue(double value) {
    if (!(std::abs(value) <= std::numeric_limits<float>::max())) {
        return value;
    }
    const auto narrow = static_cast<float>(value);
    if (static_cast<double>(narrow) != value) {
        return value;
    }
    std::array<char, FLOAT_TEXT_LENGTH> text{};
    const std::to_chars_result written = std::to_chars(text.data(), text.data() + text.size(), narrow);
    double read = value;
    std::from_chars(text.data(), written.ptr, read);
    return read;
}

double GetSumOfArithmeticSequence(double a, double d, int n) {
    return (a + a + (n - 1) * d) * n * 0.5;
}

int64_t Comb(int n, int r) {
    __int128 result = 1;
    for (int step = 1; step <= r; ++step) {
        result = result * (n - step + 1) / step;
    }
    return static_cast<int64_t>(result);
}

std::vector<int> GetCombination(int n, int r, int64_t index) {
    std::vector<int> chosen;
    int start = 0;
    for (int position = 0; position < r; ++position) {
        for (int candidate = start; candidate < n; ++candidate) {
            const int64_t subsets = Comb(n - candidate - 1, r - position - 1);
            if (index < subsets) {
                chosen.push_back(candidate);
                start = candidate + 1;
                break;
            }
            index -= subsets;
        }
    }
    return chosen;
}

}  // namespace ember::Common

namespace ember::GameExtensions {
namespace {

using Limits = std::numeric_limits<int64_t>;

}  // namespace

float ToShortFloat(float target) {
    return std::trunc(target * 100) / 100;
}

int64_t ToLong(double value) {
    return std::isnan(value) ? Limits::min() : ToInt64(std::floor(value));
}

int64_t ToLong(Decimal value) {
    return Clamp(Floor(value), Limits::min(), Limits::max()).ToInt64();
}

}  // namespace ember::GameExtensions
