/*
 * Shows either a counted item or a fixed picture and text, with followsItem telling which.
 * Enabling, the inherited redraw and SetUI all go through SetCostText, which reads the count
 * afresh; the cost event reaches only the callback.
 */
#include "screens/hud/UIResValue.h"

#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/items/ItemRules.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/Icons.h"
#include "ui/events/UIEventManager.h"

namespace ember {

REGISTER_COMPONENT(UIResValue);

void UIResValue::Bind(Bindings& b) {
    b("CostImage", CostImage);
    b("CostText", CostText);
    b("ItemId", ItemId);
}

void UIResValue::OnEnable() {
    // The amount itself is redrawn with the state; the event only flashes.
    UIEventManager::Register(UIEventType::EVENT_UPDATE_COST_VALUE, this, &UIResValue::OnUpdateCostValue);
    SetCostText();
}

void UIResValue::OnDisable() {
    UIEventManager::UnregisterAll(this);
}

void UIResValue::SetUI(int64_t itemId, ValueChanged onChanged) {
    // Called without a callback, this clears the one set before.
    onValueChanged = std::move(onChanged);
    ItemId = itemId;
    // Must precede SetCostText, which after a SetLook would otherwise return without drawing.
    followsItem = true;
    if (TableManager::ItemInfoTable().TryGetValue(itemId)) {
        CommonUI::SetCostImage(CostImage, itemId);
        SetCostText();
    }
}

void UIResValue::SetLook(Sprite icon, const std::string& amount) {
    // Without this, the next redraw or enabling would write the item's count over the given
    // amount. The callback stays set.
    followsItem = false;
    CostImage->SetSprite(std::move(icon));
    CostText->SetText(amount);
}

void UIResValue::SetCostText() {
    if (!followsItem || !UserInfoManager::Find()) {
        return;
    }
    CostText->SetText(CommonUI::GetCostText(UserInfoManager::Instance().Items().GetItemCount(ItemId, false)));
}

void UIResValue::OnUpdateCostValue() {
    if (onValueChanged) {
        onValueChanged(*this);
    }
}

}  // namespace ember
