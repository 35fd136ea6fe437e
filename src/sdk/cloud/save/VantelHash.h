#pragma once

#include <string_view>

namespace ember::vantel::VantelHash {

// Codes that are the same on every device and in every run.

/// Only the low byte of each UTF-16 unit counts.
int GetStableHashCode(std::string_view text);
int GetStableHashCode(int number);

}  // namespace ember::vantel::VantelHash
