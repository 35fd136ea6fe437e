#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What the texts of dates and of spans have in common.

namespace ember::detail {

/// A run of one pattern letter, such as the MM of yyyy-MM-dd, or a character that stands for itself.
struct PatternToken {
    char character = 0;
    /// The length of the run, and 0 for a plain character.
    int width = 0;
};

/// A backslash or single quotes make any of the `letters` plain.
std::vector<PatternToken> SplitPattern(std::string_view pattern, std::string_view letters);

std::string ZeroPadded(int64_t number, int width);
/// The first `width` digits of the part of a second.
std::string FractionText(int64_t ticks, int width);

/// Reads a text from left to right. A step that fails marks the whole text as bad, so that a parser can be
/// written as a straight list of steps.
class TimeScanner {
public:
    explicit TimeScanner(std::string_view text) : rest(text) {}

    bool AtEnd() const { return rest.empty(); }
    /// Every step succeeded and nothing is left.
    bool IsComplete() const { return isValid && AtEnd(); }
    void Require(bool condition) { isValid = isValid && condition; }

    /// Passes over `expected` if it comes next.
    bool Skip(std::string_view expected);
    void Expect(std::string_view expected) { Require(Skip(expected)); }

    /// How many digits come next.
    int DigitCount() const;
    int Number(int fewestDigits, int mostDigits);
    /// The digits after the point of a second, as ticks.
    int64_t Fraction();
    /// h:mm[:ss[.fffffff]] within one day, as ticks.
    int64_t TimeOfDay();

private:
    std::string_view rest;
    bool isValid = true;
};

}  // namespace ember::detail
