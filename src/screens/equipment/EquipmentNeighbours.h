#pragma once

#include <cstdint>
#include <functional>

#include "tables/types/ItemType.h"

// The screens of other equipment features that the equipment popup opens.

namespace ember::EquipmentNeighbours {

/// Pushes the `UIBulkEnchantPopup` on the piece; `onClose` runs when it closes.
void OpenBulkEnchantPopup(int64_t dbKey, std::function<void()> onClose);
/// False while the game has no bulk enchant popup, so no button offers it.
bool HasBulkEnchantPopup();

/// Pushes the `UICollectionPanel` on the collection of that item type.
void OpenCollectionPanel(ItemType type);
/// False while the game has no collection panel, so no button offers it.
bool HasCollectionPanel();

}  // namespace ember::EquipmentNeighbours
