#pragma once

#include <functional>

namespace ember {

namespace vantel {
struct DemonTownLabyrinthExpeditionSubslotData;
}

/// The price row of the next sub-slot to open, whichever locked slot was tapped; absent without rows.
const vantel::DemonTownLabyrinthExpeditionSubslotData* NextSubslotRow();

/// Asks to buy a sub-slot at the row's price. The purchase runs only when the player holds the price; short
/// of it, the notice of that currency shows. A price in an item the tables lack offers nothing.
void OfferSubslot(const vantel::DemonTownLabyrinthExpeditionSubslotData& row,
                  std::function<void(const vantel::DemonTownLabyrinthExpeditionSubslotData&)> buy);

}  // namespace ember
