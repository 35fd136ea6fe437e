/*
 * Shows one item and its count through ShowHeldItem, and remembers the item's id.
 */
#include "screens/hud/UIDropSlot.h"

#include "engine/scene/Bindings.h"
#include "screens/items/HeldItemSlot.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"

namespace ember {

REGISTER_COMPONENT(UIDropSlot);

void UIDropSlot::Bind(Bindings& b) {
    b("ItemSlot", ItemSlot);
}

void UIDropSlot::SetUI(int64_t id, Decimal count) {
    const ItemInfoData* item = TableManager::ItemInfoTable().TryGetValue(id);
    if (!item) {
        return;
    }
    // Set after the lookup, so the id and the picture change together.
    itemId = id;
    ShowHeldItem(*ItemSlot, *item, count);
}

}  // namespace ember
