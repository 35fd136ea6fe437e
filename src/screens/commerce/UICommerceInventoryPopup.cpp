/*
 * Fills a popup with what the player can list on the market and hands a picked entry to the sale
 * popup. A tab click stores the tab and calls Draw, which rebuilds that tab's vector from the
 * player's data and refreshes its list; the list then pulls its rows through the count and update
 * callbacks bound in Open. The vectors are the rows' source, so they must be filled before a
 * refresh. A click on a row passes through CanRegister before the sale popup opens.
 */
#include "screens/commerce/UICommerceInventoryPopup.h"

#include <algorithm>

#include "core/texts/Localization.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/commerce/Commerce.h"
#include "player/models/orbs/Orb.h"
#include "player/rules/items/ItemRules.h"
#include "screens/commerce/UICommerceSalePopup.h"
#include "screens/items/UIItemSlot.h"
#include "screens/orbs/ViewOrbSlot.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "ui/controls/UITabButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr TextId REGISTER_LIMIT_TEXT{15598};

using Player::Commerce;

}  // namespace

REGISTER_COMPONENT(UICommerceInventoryPopup);

void UICommerceInventoryPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_textEmpty", _textEmpty);
    b("_orbListView", _orbListView);
    b("_currencyListView", _currencyListView);
    b("_tabBtns", _tabBtns);
    b("_goOrbWrap", _goOrbWrap);
    b("_goCurrencyWrap", _goCurrencyWrap);
    b.Handler("OnTabBtnClick", &UICommerceInventoryPopup::OnTabBtnClick);
}

void UICommerceInventoryPopup::Open() {
    // The lists take their callbacks once; later openings reuse them and go straight to drawing
    // the orb tab.
    if (!_isInitialized) {
        _isInitialized = true;
        _orbListView->Init<ViewOrbSlot>(this, &UICommerceInventoryPopup::OnUpdateOrb,
                                        &UICommerceInventoryPopup::OrbCount);
        _currencyListView->Init<UIItemSlot>(this, &UICommerceInventoryPopup::OnUpdateCurrency,
                                            &UICommerceInventoryPopup::CurrencyCount);
    }
    SetUI();
    PushPanel(*this);
}

void UICommerceInventoryPopup::SetUI() {
    OnTabBtnClick(static_cast<int>(TabType::Orb));
}

// The index is both the enum value and the button's place, so the buttons in _tabBtns must keep
// the order of TabType.
void UICommerceInventoryPopup::OnTabBtnClick(int index) {
    _curTabType = static_cast<TabType>(index);
    UITabButton::Choose(_tabBtns, index);
    Draw(/*reset=*/true);
}

void UICommerceInventoryPopup::Redraw() {
    // Before the first Open the lists have no callbacks to draw with, so a redraw is dropped until
    // then.
    if (_isInitialized) {
        Draw(/*reset=*/false);
    }
}

void UICommerceInventoryPopup::Draw(bool reset) {
    const bool isOrb = _curTabType == TabType::Orb;
    _goOrbWrap->SetActive(isOrb);
    _goCurrencyWrap->SetActive(!isOrb);
    if (isOrb) {
        ListOrbs();
    } else {
        ListCurrencies();
    }
    _textEmpty->SetActive(isOrb ? _orbCaches.empty() : _sortedItemList.empty());
    (isOrb ? _orbListView : _currencyListView)->Refresh(reset);
}

/// Free orbs that can still be traded, the best grade first and the higher id within a grade.
void UICommerceInventoryPopup::ListOrbs() {
    _orbCaches.clear();
    for (const std::shared_ptr<Player::OrbCache>& orb : *Player::Orb::ObtainOrbs) {
        if (!orb->IsEquipped() && !orb->IsLocked() && orb->ExchangeableCount() > 0) {
            _orbCaches.push_back(orb);
        }
    }
    // The lesser key is sorted first, and the stable sort by grade keeps that order among equals.
    // Ids 5, 9 and 7 with grades 2, 1 and 2 become 9, 7, 5 and then 7, 5, 9.
    std::ranges::stable_sort(_orbCaches, [](const auto& a, const auto& b) { return a->Id() > b->Id(); });
    std::ranges::stable_sort(_orbCaches,
                             [](const auto& a, const auto& b) { return a->Grade() > b->Grade(); });
}

/// The held items of the currencies that the market trades, in the table's order.
void UICommerceInventoryPopup::ListCurrencies() {
    std::vector<int> keys;
    for (const vantel::CommerceData& entry : SharedData().commerceData) {
        if (entry.enable && entry.objectType == vantel::ObjectType::Currency) {
            keys.push_back(entry.objectId);
        }
    }
    _sortedItemList.clear();
    for (const UserItemInfo* item : UserInfoManager::Instance().Items().GetUserItemList(keys)) {
        _sortedItemList.push_back(*item);
    }
}

bool UICommerceInventoryPopup::CanRegister() {
    // The test is strict: with a maximum of 5, a player with 4 listings may add one and a player
    // with 5 gets the notice.
    if (Commerce::MaxRegisterCount() > static_cast<float>(Commerce::MyCommerceCaches->size())) {
        return true;
    }
    UINoticeManager::ShowDefaultNotice(Localization::Dev(REGISTER_LIMIT_TEXT));
    return false;
}

void UICommerceInventoryPopup::OnUpdateOrb(int index, ViewOrbSlot& slot) {
    const std::shared_ptr<Player::OrbCache> orb = _orbCaches[static_cast<size_t>(index)];
    // The click holds its own reference to the orb, so it still opens the right one after
    // _orbCaches has been rebuilt.
    slot.SetOrb(*orb, [orb] {
        if (CanRegister()) {
            UIManagedPanel::Get<UICommerceSalePopup>()->Open(orb);
        }
    });
}

void UICommerceInventoryPopup::OnUpdateCurrency(int index, UIItemSlot& slot) {
    const UserItemInfo item = _sortedItemList[static_cast<size_t>(index)];
    slot.SetUI(item.ItemId, item.Count, [item](UIItemSlot&) {
        if (CanRegister()) {
            UIManagedPanel::Get<UICommerceSalePopup>()->Open(item);
        }
    });
}

void UICommerceInventoryPopup::OnClose() {
    _orbListView->Refresh(true);
}

}  // namespace ember
