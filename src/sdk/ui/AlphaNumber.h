#pragma once

#include <string>

/// Large amounts as three digits and a letter for each factor of 1000: 1234 is "1.23A". The digits are cut,
/// not rounded. After Z come AA, AB and so on, and amounts below 1000 keep one decimal.
namespace ember::vantel::AlphaNumber {

std::string GetNumberString(double value);

inline std::string ToNumberString(double value) {
    return GetNumberString(value);
}

}  // namespace ember::vantel::AlphaNumber
