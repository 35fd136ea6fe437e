/*
 * Draws one currency and reports taps on it through a handler given along with the id, which lets
 * the popup use the same slot for its places and for the rows of its chooser.
 */
#include "screens/top_bar/UIChangeTopBarResPopupSlot.h"

#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/wording/GradeColors.h"
#include "tables/wording/Icons.h"
#include "tables/wording/NameTexts.h"

namespace ember {

REGISTER_COMPONENT(UIChangeTopBarResPopupSlot);

void UIChangeTopBarResPopupSlot::Bind(Bindings& b) {
    Component::Bind(b);
    b("GradeImage", GradeImage);
    b("ItemImage", ItemImage);
    b("ItemNameText", ItemNameText);
    b.Handler("OnSlotClick", &UIChangeTopBarResPopupSlot::OnSlotClick);
}

void UIChangeTopBarResPopupSlot::SetUI(int64_t newItemId,
                                       std::function<void(UIChangeTopBarResPopupSlot&)> newOnSlotClick) {
    itemId = newItemId;
    onSlotClick = std::move(newOnSlotClick);
    const ItemInfoData* item = TableManager::ItemInfoTable().TryGetValue(itemId);
    // An id that the table lacks leaves the former pictures and name in place, though the id and
    // handler are already the new ones.
    if (!item) {
        return;
    }

    CommonUI::SetGradeColor(GradeImage, item->Grade);
    CommonUI::SetCostImage(ItemImage, itemId);
    CommonUI::SetItemName(ItemNameText, itemId);
}

void UIChangeTopBarResPopupSlot::OnSlotClick() {
    // Calling a copy keeps the running function alive even if it leads to a SetUI on this slot,
    // which replaces onSlotClick. With an empty handler the tap does nothing.
    if (const std::function<void(UIChangeTopBarResPopupSlot&)> click = onSlotClick) {
        click(*this);
    }
}

}  // namespace ember
