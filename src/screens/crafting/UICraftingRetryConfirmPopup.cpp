/*
 * Fills a popup with the sockets and the exchange price of one piece and offers two ways to go on,
 * both handed in by the opener. SetUI stores the two actions and draws the piece. Either button
 * then goes through CloseAndRun, which closes the popup first and runs the chosen action
 * afterwards. The popup does no crafting by itself.
 */
#include "screens/crafting/UICraftingRetryConfirmPopup.h"

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/exchange/ExchangeRules.h"
#include "screens/crafting/UICraftingEquipmentPopupSlot.h"
#include "tables/GameVariables.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/Icons.h"

namespace ember {
namespace {

constexpr TextId RESULT_REACHED_TEXT{10161};

}  // namespace

REGISTER_COMPONENT(UICraftingRetryConfirmPopup);

void UICraftingRetryConfirmPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("CraftingSlotList", CraftingSlotList);
    b("DescText", DescText);
    b("SellPriceIconImage", SellPriceIconImage);
    b("SellPriceText", SellPriceText);
    b.Handler("OnCraftingClick", &UICraftingRetryConfirmPopup::OnCraftingClick);
    b.Handler("OnAutoCraftingClick", &UICraftingRetryConfirmPopup::OnAutoCraftingClick);
}

void UICraftingRetryConfirmPopup::SetUI(int64_t dbKey, std::function<void()> crafting,
                                        std::function<void()> autoCrafting) {
    // Both actions are stored before the piece is looked up, so the buttons belong to the latest
    // opener even when dbKey finds no piece; in that case the texts and sockets stay as they were.
    onCrafting = std::move(crafting);
    onAutoCrafting = std::move(autoCrafting);
    UserInfoManager& user = UserInfoManager::Instance();
    const UserEquipmentInfo* piece = user.Equipment().GetUserEquipmentInfo(dbKey);
    if (!piece) {
        return;
    }
    DescText->SetText(Localization::Dev(RESULT_REACHED_TEXT));
    sortedCraftingIdList = piece->CraftingStatIdList;
    UICraftingEquipmentPopupSlot::ShowSockets(CraftingSlotList, *piece);
    CommonUI::SetCostImage(SellPriceIconImage, GameVariables::BlueGemItemId);
    CommonUI::SetCostText(SellPriceText, user.Exchange().GetUserEquipmentExchangePrice(dbKey));
}

void UICraftingRetryConfirmPopup::OnCraftingClick() {
    CloseAndRun(onCrafting);
}

void UICraftingRetryConfirmPopup::OnAutoCraftingClick() {
    CloseAndRun(onAutoCrafting);
}

void UICraftingRetryConfirmPopup::CloseAndRun(std::function<void()> action) {
    // A copy: the closing may hand this popup to another opener, which replaces the actions.
    OnBackBtnClick();
    // An empty action leaves it at the closing; calling an empty std::function would throw.
    if (action) {
        action();
    }
}

}  // namespace ember
