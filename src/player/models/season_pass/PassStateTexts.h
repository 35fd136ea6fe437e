#pragma once

#include <string>

#include "engine/base/DateTime.h"

// The coloured state lines that the pass lists show, shared by both kinds of pass.

namespace ember::Player::PassStateTexts {

/// "Active" in green, or "Inactive" in red.
std::string ActiveOrInactive(bool held);
/// The time left until the end in green, or "Inactive" in red once it has come.
std::string TimeLeftOrInactive(DateTime end);

}  // namespace ember::Player::PassStateTexts
