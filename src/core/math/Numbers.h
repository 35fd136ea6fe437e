#pragma once

#include "engine/base/Decimal.h"

namespace ember::Common {

/// Rounds down, toward negative infinity.
double GetTruncateValue(double value, int numberOfDecimalPlaces);
Decimal GetTruncateValue(Decimal value, int numberOfDecimalPlaces);

/// A value that a float holds exactly is read as the float's shortest decimal: the tables keep their
/// figures as floats, and 3.6 held as a float is 3.5999999046... at double precision.
double ToWrittenValue(double value);

/// The sum of `n` terms that start at `a` and grow by `d`.
double GetSumOfArithmeticSequence(double a, double d, int n);

/// The number of ways to choose `r` of `n`.
int64_t Comb(int n, int r);

/// The subset of `r` numbers below `n` that has this place in lexicographic order. An index past the last
/// subset gives fewer numbers.
std::vector<int> GetCombination(int n, int r, int64_t index);

}  // namespace ember::Common

namespace ember::GameExtensions {

constexpr int ToInt(bool me) {
    return me ? 1 : 0;
}

/// Drops the digits after the second decimal.
float ToShortFloat(float target);

/// Rounds down and stops at the ends of the range. Not-a-number gives the smallest value.
int64_t ToLong(double value);
int64_t ToLong(Decimal value);

}  // namespace ember::GameExtensions
