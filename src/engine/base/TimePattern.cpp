/*
 * Supplies the low-level steps for writing and reading times. For writing, a pattern is cut into
 * tokens and numbers are padded to a token's width. For reading, `TimeScanner` eats its text from
 * the front; a failed step lets the later ones run on, so what they return counts only once
 * `IsComplete` agrees.
 */
#include "engine/base/TimePattern.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/TimeSpan.h"

namespace ember::detail {
namespace {

constexpr int FRACTION_DIGITS = 7;

}  // namespace

// A quote only switches the mode and leaves no token. An escaped letter has width 0, so it never
// joins a run: `hh\:mm` gives h of 2, a plain colon and m of 2.
std::vector<PatternToken> SplitPattern(std::string_view pattern, std::string_view letters) {
    std::vector<PatternToken> tokens;
    bool isQuoted = false;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char character = pattern[i];
        if (character == '\'') {
            isQuoted = !isQuoted;
        } else if (character == '\\' && i + 1 < pattern.size()) {
            tokens.push_back({pattern[++i]});
        } else if (isQuoted || letters.find(character) == letters.npos) {
            tokens.push_back({character});
        } else if (!tokens.empty() && tokens.back().character == character && tokens.back().width > 0) {
            ++tokens.back().width;
        } else {
            tokens.push_back({character, 1});
        }
    }
    return tokens;
}

std::string ZeroPadded(int64_t number, int width) {
    return fmt::format("{:0{}}", number, width);
}

// Padding to seven digits comes before the cut, so leading zeros survive: 10,500,000 ticks leave
// 500,000, written 0500000, and a width of 2 gives 05.
std::string FractionText(int64_t ticks, int width) {
    return ZeroPadded(std::abs(ticks % TimeSpan::TICKS_PER_SECOND), FRACTION_DIGITS).substr(0, width);
}

bool TimeScanner::Skip(std::string_view expected) {
    const bool found = rest.starts_with(expected);
    rest.remove_prefix(found ? expected.size() : 0);
    return found;
}

int TimeScanner::DigitCount() const {
    return static_cast<int>(std::min(rest.find_first_not_of("0123456789"), rest.size()));
}

// Too few digits mark the text as bad, while digits past `mostDigits` stay for the next step.
int TimeScanner::Number(int fewestDigits, int mostDigits) {
    const int count = std::min(DigitCount(), mostDigits);
    Require(count >= fewestDigits);

    int number = 0;
    for (const char digit : rest.substr(0, count)) {
        number = number * 10 + (digit - '0');
    }
    rest.remove_prefix(count);
    return number;
}

int64_t TimeScanner::Fraction() {
    const int count = DigitCount();
    int64_t ticks = Number(1, FRACTION_DIGITS);
    // Scales to ticks: .5 reads as 5 from one digit, and six rounds make it 5,000,000.
    for (int place = count; place < FRACTION_DIGITS; ++place) {
        ticks *= 10;
    }

    // Digits finer than a tick are dropped.
    rest.remove_prefix(DigitCount());
    return ticks;
}

int64_t TimeScanner::TimeOfDay() {
    const int hours = Number(1, 2);
    Expect(":");
    const int minutes = Number(1, 2);
    const int seconds = Skip(":") ? Number(1, 2) : 0;
    const int64_t fraction = Skip(".") ? Fraction() : 0;

    Require(hours < 24 && minutes < 60 && seconds < 60);
    return TimeSpan(hours, minutes, seconds).Ticks() + fraction;
}

}  // namespace ember::detail
