/*
 * Answers false for both the bulk enchant popup and the collection panel, and ignores requests to
 * open either, so the enchant callback is never run.
 */
#include "screens/equipment/EquipmentNeighbours.h"

namespace ember::EquipmentNeighbours {

void OpenBulkEnchantPopup(int64_t, std::function<void()>) {}

bool HasBulkEnchantPopup() {
    return false;
}

void OpenCollectionPanel(ItemType) {}

bool HasCollectionPanel() {
    return false;
}

}  // namespace ember::EquipmentNeighbours
