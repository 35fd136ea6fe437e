#pragma once

#include <functional>

// Where other screens send a player to buy the pass that removes the ads.

namespace ember {

/// False while the game has no screen that sells it, so its buttons stay hidden.
bool CanOfferAdPass();

/// Opens the `UISeasonPassDetailPopup` of the ad pass; `onBought` runs once the pass is bought there.
void OfferAdPass(std::function<void()> onBought);

}  // namespace ember
