#pragma once

#include <functional>

// Where other screens send a player to buy the torch pass.

namespace ember {

/// False while the game has no screen that sells it, so its buttons stay hidden.
bool CanOfferTorchPass();

/// Opens the torch pass's purchase popup; `onBought` runs once the pass is bought there.
void OfferTorchPass(std::function<void()> onBought);

}  // namespace ember
