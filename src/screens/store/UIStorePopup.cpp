/*
 * Lists the rows of one store type that are on offer and sends a tapped one to the purchase
 * confirm. OpenStorePopup first closes a confirm left on the panel stack, then pushes the popup
 * and gives it the type. Refill chooses the rows and the currencies of the top bar together, and
 * RefreshUI shows both. The rows are held as pointers into the store table, and the slots find
 * theirs by position in that list.
 */
#include "screens/store/UIStorePopup.h"

#include <algorithm>

#include "engine/scene/Bindings.h"
#include "player/UserInfoManager.h"
#include "player/models/shop/Shop.h"
#include "player/ports/StoreScreens.h"
#include "player/rules/store/StoreRules.h"
#include "screens/hud/PopupStatusBar.h"
#include "screens/store/StoreNeighbours.h"
#include "screens/store/UIStoreConfirmPopup.h"
#include "screens/store/UIStoreView.h"
#include "screens/store/UIStoreViewSlot.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/StoreRows.h"
#include "tables/types/LogSourceType.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

REGISTER_COMPONENT(UIStorePopup);

bool HasStorePopup() {
    return true;
}

namespace {

/// Its products are bought through the one purchase confirm. One left open beneath, whose lack of gems
/// offered this store, would reopen on top at the first tap and close this popup with it: it closes first,
/// alone, and what its opener does at its close waits until the store has sold what it sells.
std::function<void()> CloseThePurchaseBeneath() {
    UIPanelStackManager& stack = UIPanelStackManager::Instance();
    const Ref<UIStoreConfirmPopup> confirm = UIManagedPanel::Get<UIStoreConfirmPopup>();
    // A null handler stands for "no confirm is on the stack", and OpenStorePopup skips it.
    if (!confirm || !stack.Contains(*confirm)) {
        return nullptr;
    }
    // Taken before ClosePanel, so that closing the confirm does not run it; OpenStorePopup runs it
    // when the store closes.
    std::function<void()> onClose = confirm->TakeCloseHandler();
    stack.ClosePanel(*confirm);
    return onClose;
}

}  // namespace

void OpenStorePopup(StoreItemType type, std::function<void()> onClose) {
    // The capture itself calls CloseThePurchaseBeneath, so the confirm is gone before the push
    // below.
    auto onCloses = [own = std::move(onClose), beneath = CloseThePurchaseBeneath()] {
        // The store's own handler runs before the one taken from the confirm. Either may be empty,
        // as with OpenGemStore, and calling an empty std::function throws.
        for (const std::function<void()>& handler : {own, beneath}) {
            if (handler) {
                handler();
            }
        }
    };
    if (Ref<UIStorePopup> popup = PushPanel<UIStorePopup>({}, {.onClose = std::move(onCloses)})) {
        popup->SetUI(type);
    }
}

void OpenGemStore() {
    OpenStorePopup(StoreItemType::GEM, nullptr);
}

void OpenDemonGemShop(TextId title) {
    Player::Shop::OpenShopPanel(title, vantel::ShopType::DemonGem,
                                static_cast<int>(LogSourceType::demon_deal), nullptr);
}

void UIStorePopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("SlotListView", SlotListView);
    b("MailBtn", MailBtn);
    b.Handler("OnMailBtnClick", &UIStorePopup::OnMailBtnClick);
}

void UIStorePopup::OnCreate() {
    UIManagedPanel::OnCreate();
    SlotListView->Init<UIStoreViewSlot>(this, &UIStorePopup::OnUpdateItem, &UIStorePopup::OnGetItemCount);
}

void UIStorePopup::SetUI(StoreItemType type) {
    storeType = type;
    Refill(true);
}

void UIStorePopup::Refill(bool reset) {
    sortedDataList.clear();
    topBarCostIdList.clear();
    // Until SetUI has given a type, a redraw or maximize shows an empty list and an empty bar.
    if (!storeType) {
        RefreshUI(reset);
        return;
    }
    const StoreItemType type = *storeType;
    const StoreRules& store = UserInfoManager::Instance().Store();
    for (const auto& [storeId, row] : TableManager::StoreInfoTable()) {
        if (!row.IsShow || !store.IsValidStoreItem(row.Id, type, false) ||
            UIStoreView::IsTutorialRewardOver(row.Id)) {
            continue;
        }
        sortedDataList.push_back(&row);

        // Zero means that the row adds nothing to the bar. Rows paid with items 5, 5 and 8 give
        // the list 5, 8; a row without a paid item adds the gem only if it sells gems.
        int64_t costId = 0;
        if (row.PaidItemId >= 1) {
            costId = row.PaidItemId;
        } else if (row.SellItemId == GameVariables::GemItemId) {
            costId = GameVariables::GemItemId;
        }
        if (costId != 0 && std::ranges::find(topBarCostIdList, costId) == topBarCostIdList.end()) {
            topBarCostIdList.push_back(costId);
        }
    }
    // The first three currencies in table order stay. Without the size test, resize would pad a
    // list of one with two zero ids.
    if (topBarCostIdList.size() > MAX_TOP_BAR_COSTS) {
        topBarCostIdList.resize(MAX_TOP_BAR_COSTS);
    }
    RefreshUI(reset);
}

void UIStorePopup::RefreshUI(bool reset) {
    SlotListView->Refresh(reset);
    PopupStatusBar::Show(*this, topBarCostIdList);
    MailBtn->SetActive(HasMailPopup());
}

void UIStorePopup::OnUpdateItem(int index, UIStoreViewSlot& slot) {
    slot.SetUI(sortedDataList[index]->Id, Callback(this, &UIStorePopup::OnStoreSlotClick));
}

void UIStorePopup::OnStoreSlotClick(UIStoreViewSlot& slot) {
    const StoreInfoData* row = TableManager::StoreInfoTable().GetValue(slot.StoreId);
    if (!row || !row->IsShow) {
        return;
    }
    // No close handler is needed for the list: OnMaximize and Redraw choose the rows again.
    if (Ref<UIStoreConfirmPopup> popup = PushPanel<UIStoreConfirmPopup>()) {
        popup->SetUI(slot.StoreId);
    }
}

void UIStorePopup::OnMailBtnClick() {
    OpenMailPopup();
}

// The bar comes back through OnMaximize, whose refill ends in RefreshUI.
void UIStorePopup::OnMinimize() {
    PopupStatusBar::Hide(*this);
}

void UIStorePopup::OnClose() {
    PopupStatusBar::Hide(*this);
}

}  // namespace ember
