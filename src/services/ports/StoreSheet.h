#pragma once

#include <functional>

// What the local store needs of the screens.

namespace ember {

struct StoreProduct;

/// Shows the local store's purchase sheet, and answers true when the player confirms it.
void OpenPurchaseSheet(const StoreProduct& product, std::function<void(bool)> onAnswer);

}  // namespace ember
