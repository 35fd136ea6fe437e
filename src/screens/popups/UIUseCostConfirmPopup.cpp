/*
 * Shows an offer to spend an item and carries it out in two steps: the use button checks the held
 * count and asks a question, and a yes spends the item and runs the opener's callback. The offer
 * stored by `SetUI` is what drawing, the tap and the spending all read, so it has to be set before
 * any of them. A redraw refreshes only the item part and leaves the opener's words alone.
 */
#include "screens/popups/UIUseCostConfirmPopup.h"

#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/items/ItemRules.h"
#include "screens/items/HeldItemSlot.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/wording/LackOfResource.h"
#include "ui/controls/UIButton.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {

namespace {

constexpr TextId USE_TEXT{10260};

ItemRules& Items() {
    return UserInfoManager::Instance().Items();
}

}  // namespace

REGISTER_COMPONENT(UIUseCostConfirmPopup);

void UIUseCostConfirmPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("textTitle", textTitle);
    b("textDesc", textDesc);
    b("textCostAmount", textCostAmount);
    b("textButtonName", textButtonName);
    b("imageCost", imageCost);
    b("buttonUse", buttonUse);
    b("itemSlot", itemSlot);
    b.Handler("OnClickUseItem", &UIUseCostConfirmPopup::OnClickUseItem);
}

void UIUseCostConfirmPopup::SetUI(UseCostOffer newOffer) {
    offer = std::move(newOffer);
    textTitle->SetText(offer.title);
    textDesc->SetText(offer.desc);
    textCostAmount->SetText(std::to_string(offer.useAmount));
    textButtonName->SetText(offer.buttonName);
    ShowItem();
}

void UIUseCostConfirmPopup::Redraw() {
    ShowItem();
}

// An item id that the table does not know leaves the icon, the slot and the button as they were.
void UIUseCostConfirmPopup::ShowItem() {
    const ItemInfoData* item = TableManager::ItemInfoTable().TryGetValue(offer.itemId);
    if (!item) {
        return;
    }

    const Decimal held = Items().GetItemCount(offer.itemId);
    ResourceManager::SetSprite(imageCost, ResourceType::ATLAS_PUBLIC, item->ResName);
    ShowHeldItem(*itemSlot, *item, held);
    // Holding exactly the price is enough: for a use of 5, a count of 5 passes true and 4 passes
    // false. The tap makes its own check in `OnClickUseItem`.
    buttonUse->DoClick(held >= offer.useAmount);
}

void UIUseCostConfirmPopup::OnClickUseItem() {
    if (!Items().CheckItemEnough(offer.itemId, offer.useAmount)) {
        CommonUI::ShowLackOfResourceNotice(offer.itemId, /*isAuto=*/false);
        return;
    }

    UIConfirmPopupManager::CreateConfirmPopup(offer.message, BtnType::TWO_BTN,
                                              {.onLeftClick = Callback(this, &UIUseCostConfirmPopup::UseItem),
                                               .buttonName = Localization::Dev(USE_TEXT)});
}

void UIUseCostConfirmPopup::UseItem() {
    // The item may have gone while the question was open.
    if (!Items().UseItem(offer.itemId, offer.useAmount, LogSourceType::item_use)) {
        CommonUI::ShowLackOfResourceNotice(offer.itemId, /*isAuto=*/false);
        return;
    }

    // Closed before the callback, so that what the callback opens is not closed with it.
    const std::function<void()> callback = offer.callback;
    OnBackBtnClick();
    // The callback runs from a local copy, because one that calls `SetUI` on this popup again
    // would replace `offer`, and with it the function being run.
    if (callback) {
        callback();
    }
}

}  // namespace ember
