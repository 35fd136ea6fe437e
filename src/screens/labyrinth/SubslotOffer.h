#pragma once

#include <functional>

#include "engine/async/Task.h"

namespace ember {

namespace vantel {
struct DemonTownLabyrinthExpeditionSubslotData;
}

/// The price row of the next sub-slot to open, whichever locked slot was tapped; absent without rows and once
/// every sub-slot is open.
const vantel::DemonTownLabyrinthExpeditionSubslotData* NextSubslotRow();

/// Asks to buy a sub-slot at the row's price. The purchase runs only when the player holds the price; short
/// of it, the notice of that currency shows. A price in an item the tables lack offers nothing.
void OfferSubslot(const vantel::DemonTownLabyrinthExpeditionSubslotData& row,
                  std::function<void(const vantel::DemonTownLabyrinthExpeditionSubslotData&)> buy);

/// Buys the next sub-slot and, once the server has opened it, spends the row's price. True when it opened.
Task<bool> BuySubslot(vantel::DemonTownLabyrinthExpeditionSubslotData row);

}  // namespace ember
