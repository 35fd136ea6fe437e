#pragma once

#include <string>

#include "engine/base/Decimal.h"

namespace ember::CommonUI {

/// Every digit up to 10,000, and in the player's units above that.
std::string GetCostText(Decimal value);

}  // namespace ember::CommonUI
