#pragma once

#include <string>
#include <string_view>

#include "engine/base/Digits.h"

namespace ember::detail {

/// The number in a standard format such as N0, or in a picture such as #,0.##.
std::string FormatDigits(Digits number, std::string_view format);

/// The shortest text of a real: plain when it is of ordinary size, and otherwise as 1.5E+20.
std::string GeneralText(const Digits& number);

}  // namespace ember::detail
