/*
 * Builds the text from the decimal digits of the amount, so no division is involved.
 */
#include "sdk/ui/AlphaNumber.h"

#include "engine/base/Format.h"

namespace ember::vantel::AlphaNumber {

namespace {

constexpr double FIRST_UNIT = 1000;
constexpr size_t GROUP_DIGITS = 3;
constexpr size_t LETTERS = 26;

// Group 0 is A and 25 is Z; 26 gives UnitOf(0) and then A, hence AA.
std::string UnitOf(size_t group) {
    const char last = static_cast<char>('A' + group % LETTERS);
    return (group < LETTERS ? "" : UnitOf(group / LETTERS - 1)) + last;
}

}  // namespace

std::string GetNumberString(double value) {
    if (value < FIRST_UNIT || !std::isfinite(value)) {
        return ToString(value, "F1");
    }

    const std::string digits = ToString(value, "F0");
    // For 1234567 there are 2 full groups and 1 whole digit, which gives "1.23B"; 123456 has 3
    // whole digits and becomes "123A".
    const size_t fullGroups = (digits.size() - 1) / GROUP_DIGITS;
    const size_t wholeDigits = digits.size() - fullGroups * GROUP_DIGITS;

    std::string text = digits.substr(0, GROUP_DIGITS);
    if (wholeDigits < GROUP_DIGITS) {
        text.insert(wholeDigits, ".");
    }
    return text + UnitOf(fullGroups - 1);
}

}  // namespace ember::vantel::AlphaNumber
