#pragma once

#include <cstdint>

namespace ember::CommonGame {

/// Tells the player that a currency is short, and offers the way to where it is sold.
void ShowShortCutToRedGemProductOnNotEnoughCurrency(int64_t currencyId);

}  // namespace ember::CommonGame
