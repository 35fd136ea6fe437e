/*
 * Shows one running offer at a time, with its price, contents and time left, and carries out its
 * purchase. SetUI takes the list and picks a start; toggles then lead to ShowPackage, which sets
 * the Target fields that the price, the contents list, the countdown and the buy button all read.
 * Buying goes through UIStoreConfirmPopup in one step, or in two when red gems must be bought
 * first. A success ends in OnPurchased, which hands over the goods, marks the offer and updates
 * the icon.
 */
#include "screens/instant_package/UIInstantPackagePopup.h"

#include <algorithm>

#include "core/texts/Localization.h"
#include "core/time/TimeLeft.h"
#include "core/time/TimeManager.h"
#include "engine/async/Callback.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/cloud_save/CloudSaveRules.h"
#include "player/rules/instant_packages/InstantPackageRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/store/StoreRules.h"
#include "screens/instant_package/InstantPackageManager.h"
#include "screens/items/UIItemSlot.h"
#include "screens/rewards/RewardSlots.h"
#include "screens/store/UIStoreConfirmPopup.h"
#include "services/store/QXIAPManager.h"
#include "session/save/LocalSaveDataType.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/StoreRows.h"
#include "tables/rows/SummonRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/ShopRows.h"
#include "tables/types/LogSourceType.h"
#include "tables/types/MailType.h"
#include "tables/wording/DurationTexts.h"
#include "tables/wording/Icons.h"
#include "ui/controls/UISliderToggle.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using vantel::InstantPackageData;

constexpr TextId LIMIT_COUNT_TEXT{7979};
constexpr TextId DISCOUNT_TEXT{11843};
constexpr TextId LIMIT_TIME_TEXT{11844};
constexpr TextId BOUGHT_TEXT{10235};
// Every offer sells once, at the same shown discount.
constexpr int LIMIT_BOUGHT = 0;
constexpr int LIMIT_MOST = 1;
constexpr int DISCOUNT_PERCENT = 10;
constexpr int ONE_UNIT = 1;
constexpr double TICK_SECONDS = 1;
constexpr const char* COST_FORMAT = "{0:N0}";

// The price step is read from the player's saved record, not from the list given to SetUI; a
// package with no record starts at step 0.
int PriceStepOf(int packageId) {
    const UserInstantPackageData* saved =
        UserInfoManager::Instance().InstantPackages().UserInstantPackageDataDic().Find(packageId);
    return saved ? saved->PackageIndex : 0;
}

/// A step past the store items sells the last of them.
int64_t StoreItemAt(const InstantPackageData& definition, int step) {
    // Without this check the clamp below would get an upper bound of -1, under its lower bound.
    // The result 0 then stands for no store item.
    if (definition.storeItemIds.empty()) {
        return 0;
    }
    const int last = static_cast<int>(definition.storeItemIds.size()) - 1;
    // With three store items, step 1 gives the second, step 5 the third, and a negative step the
    // first.
    return definition.storeItemIds[static_cast<size_t>(std::clamp(step, 0, last))];
}

bool Holds(int64_t itemId, double amount) {
    return UserInfoManager::Instance().Items().CheckItemEnough(itemId, Decimal(amount));
}

void RefreshIcon() {
    InstantPackageManager::Instance().CheckInstantPackageIcon();
}

}  // namespace

REGISTER_COMPONENT(UIInstantPackagePopup);

void UIInstantPackagePopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_textTitle", _textTitle);
    b("_textLimitTime", _textLimitTime);
    b("_textLimitCount", _textLimitCount);
    b("_textDiscount", _textDiscount);
    b("_goCost", _goCost);
    b("_imageCost", _imageCost);
    b("_textCost", _textCost);
    b("_textCash", _textCash);
    b("_contentsListView", _contentsListView);
    b("_buttonBuy", _buttonBuy);
    b("_buttonClose", _buttonClose);
    b("_goToggleBar", _goToggleBar);
    b("_scrollToggle", _scrollToggle);
    b("_toggleTemplate", _toggleTemplate);
}

void UIInstantPackagePopup::OnClose() {
    UIManagedPanel::OnClose();
    // The end belongs to the package that was shown. ShowPackage sets a new one before it starts
    // the countdown again.
    TargetEndTime.reset();
}

void UIInstantPackagePopup::SetUI(PackageList list, int startIndex) {
    packages = std::move(list);
    if (!packages || packages->empty()) {
        return;
    }
    _buttonClose->SetOnClick(this, [] { PopPanel(); });
    const int count = static_cast<int>(packages->size());
    // With four offers, -1 starts at index 3, while 1 is taken as it is.
    TargetIndex = startIndex >= 0 ? startIndex : std::max(count - 1, 0);
    // A single offer needs no toggles, so the bar is hidden and ShowPackage below does all the
    // work.
    if (count < 2) {
        _goToggleBar->SetActive(false);
    } else {
        SetToggles();
        _goToggleBar->SetActive(true);
        _scrollToggle->StopMovement();
        // Scrolls in proportion to the chosen toggle: with four offers, index 1 gives 0.5 and
        // index 3 gives 1, the far end.
        _scrollToggle->SetNormalizedPosition(
            {static_cast<float>(TargetIndex + 1) / static_cast<float>(count), 1});
    }
    ShowPackage(TargetIndex);
}

void UIInstantPackagePopup::SetToggles() {
    const int count = static_cast<int>(packages->size());
    // Toggles are kept between calls. If five exist and three offers come, the last two are only
    // hidden, ready for a longer list.
    for (size_t kept = static_cast<size_t>(count); kept < toggles.size(); ++kept) {
        toggles[kept]->GetNode().SetActive(false);
    }
    Node& bar = _scrollToggle->Content().GetNode();
    for (int i = 0; i < count; ++i) {
        if (std::cmp_less(i, toggles.size())) {
            toggles[static_cast<size_t>(i)]->GetNode().SetActive(true);
        } else {
            // Toggles are appended in index order, so a toggle's place in the vector is also the
            // index of its offer.
            toggles.emplace_back(_toggleTemplate.Instantiate<UISliderToggle>(&bar));
        }
        toggles[static_cast<size_t>(i)]
            ->SetIndex(i)
            .SetOnChange(Callback(this, [this](int index) { ShowWithToggle(index); }))
            .SetOnClickToggle();
        ShowPackage(TargetIndex);
    }
    ShowWithToggle(TargetIndex);
}

void UIInstantPackagePopup::ShowWithToggle(int index) {
    ShowPackage(index);
    // All toggles go off, hidden ones too, before one goes on. The change is made without
    // notifying, since a notification would lead back into this method.
    for (const Ref<UISliderToggle>& toggle : toggles) {
        toggle->ChangeWithoutNotify(false);
    }
    if (!toggles.empty()) {
        const int last = static_cast<int>(toggles.size()) - 1;
        toggles[static_cast<size_t>(std::clamp(index, 0, last))]->ChangeWithoutNotify(true);
    }
}

void UIInstantPackagePopup::ShowPackage(int index) {
    // An index outside the list leaves the package now shown, and all its Target fields,
    // untouched.
    if (!packages || index < 0 || std::cmp_greater_equal(index, packages->size())) {
        return;
    }
    TargetIndex = index;
    TargetInstantPackage = (*packages)[static_cast<size_t>(index)];
    const InstantPackageData* definition = InstantPackageDefinition(TargetInstantPackage->ID);
    if (!definition) {
        return;
    }
    // Set before ShowPrice, which looks up the matching red-gem product through this field.
    TargetStoreItemId = StoreItemAt(*definition, PriceStepOf(TargetInstantPackage->ID));
    _buttonBuy->SetOnClick(this, &UIInstantPackagePopup::OnClickBuy);
    _buttonClose->SetOnClick(this, [] { PopPanel(); });

    if (const StoreInfoData* row = TableManager::StoreInfoTable().GetValue(TargetStoreItemId)) {
        if (const ItemInfoData* item = TableManager::ItemInfoTable().GetValue(row->SellItemId)) {
            // The item sold links to a summon group, and the entries of that group are the
            // contents listed. An unknown group empties the list, so the contents of the package
            // shown before do not linger.
            const auto* group =
                TableManager::CachedSummonItemInfoTable().GetValue(static_cast<int>(item->LinkId));
            TargetSummonItemInfoData = group ? *group : std::vector<const SummonItemInfoData*>{};
        }
        ShowPrice(*row);
    }
    _textLimitCount->SetText(Localization::Dev(LIMIT_COUNT_TEXT, LIMIT_BOUGHT, LIMIT_MOST));
    _textDiscount->SetText(Localization::Dev(DISCOUNT_TEXT, DISCOUNT_PERCENT));
    _textTitle->SetText(Localization::Dev(definition->titleLmk));
    _contentsListView->Init<UIItemSlot>(this, &UIInstantPackagePopup::OnUpdateItem,
                                        &UIInstantPackagePopup::OnGetItemCount);
    _contentsListView->Refresh(true);
    // Must come before the countdown starts, because the routine reads its end from this field on
    // entry.
    TargetEndTime = TargetInstantPackage->GetEndTime();
    // The routine runs only on an active popup; restarting through the one slot replaces the
    // countdown of the package shown before.
    if (ActiveInHierarchy()) {
        RestartRoutine(limitTimeRoutine, LimitTimeRoutine());
    }
}

void UIInstantPackagePopup::Redraw() {
    // Only the price depends on the gems held, so the contents and countdown are left alone.
    if (const StoreInfoData* row = TableManager::StoreInfoTable().TryGetValue(TargetStoreItemId)) {
        ShowPrice(*row);
    }
}

void UIInstantPackagePopup::ShowPrice(const StoreInfoData& row) {
    const StoreInfoData* gems = ItemToRedGemItem(TargetStoreItemId);
    // Three cases: enough gems held shows the gem price; too few, with a matching gem product,
    // shows that product's local money price; too few and no such product still shows the gem
    // price.
    const bool redGems = !gems || Holds(row.PaidItemId, row.PaidItemCount);
    _goCost->SetActive(redGems);
    _textCash->GetNode().SetActive(!redGems);
    if (redGems) {
        CommonUI::SetCostImage(_imageCost, row.PaidItemId);
        _textCost->SetText(Format(COST_FORMAT, row.PaidItemCount));
    } else {
        _textCash->SetText(QXIAPManager::Instance().GetLocalPriceString(gems->CashItemType));
    }
}

const StoreInfoData* UIInstantPackagePopup::ItemToRedGemItem(int64_t storeItemId) {
    // A stored null is an answer too: it means that no product matches, and the search is not
    // repeated.
    if (const auto known = ItemToRedGemMap.find(storeItemId); known != ItemToRedGemMap.end()) {
        return known->second;
    }
    const StoreInfoData* found = nullptr;
    if (const StoreInfoData* row = TableManager::StoreInfoTable().GetValue(TargetStoreItemId)) {
        for (const StoreInfoData* gems : UserInfoManager::Instance().Store().GetRedGemStoreItems()) {
            // Both item and count must match. For a price of 500, a product of 500 of the same
            // item fits, but one of 1000 does not.
            if (gems->SellItemId == row->PaidItemId && gems->SellItemCount == row->PaidItemCount) {
                found = gems;
                break;
            }
        }
    }
    ItemToRedGemMap.emplace(storeItemId, found);
    return found;
}

// The same test as in ShowPrice, made again at the tap, because the gems held may have changed
// since the price was drawn.
bool UIInstantPackagePopup::PaysWithRedGems(const StoreInfoData& row) {
    return !ItemToRedGemItem(TargetStoreItemId) || Holds(row.PaidItemId, row.PaidItemCount);
}

int UIInstantPackagePopup::OnGetItemCount() const {
    return static_cast<int>(TargetSummonItemInfoData.size());
}

void UIInstantPackagePopup::OnUpdateItem(int index, UIItemSlot& slot) {
    const SummonItemInfoData& entry = *TargetSummonItemInfoData[static_cast<size_t>(index)];
    const int64_t itemId = entry.ItemId;
    const Decimal count(entry.ItemCount);
    const int upgrade = entry.Upgrade;
    // The closure holds copies of the values, so a tap does not depend on the contents list, which
    // is replaced when another package is shown.
    slot.SetUI(itemId, count, upgrade, [itemId, count, upgrade](UIItemSlot&) {
        GameExtensions::SetOnClickItemSlot(itemId, MailType::Normal, count, upgrade);
    });
}

Routine UIInstantPackagePopup::LimitTimeRoutine() {
    if (!TargetEndTime) {
        CloseWithAbove();
        co_return;
    }
    // A local copy, so resetting the field on close cannot pull the value away from the loop.
    const DateTime end = *TargetEndTime;
    while (end - TimeManager::ServerTimeKstNow() > TimeSpan{}) {
        _textLimitTime->SetText(Localization::Dev(
            LIMIT_TIME_TEXT, CommonUI::TimeToStringHHMMSS(GameExtensions::GetLeftTimeSpan(end))));
        co_await WaitSeconds(TICK_SECONDS);
    }
    // Reached when the time has run out: an expired offer is not left open for sale.
    CloseWithAbove();
}

// The store's purchase logic takes the price and grants the goods; this only marks the offer bought.
void UIInstantPackagePopup::OnClickBuy() {
    const StoreInfoData* row = TableManager::StoreInfoTable().GetValue(TargetStoreItemId);
    const Ref<UIStoreConfirmPopup> store = UIManagedPanel::Get<UIStoreConfirmPopup>();
    if (!row || !store || !TargetInstantPackage) {
        return;
    }
    // Copied now because the answer comes later, when a toggle may have moved the Target fields to
    // another package. The callbacks use these copies, so the goods and the mark go to the package
    // that was tapped.
    const int packageId = TargetInstantPackage->ID;
    const int64_t storeItemId = TargetStoreItemId;
    if (PaysWithRedGems(*row)) {
        store->SetCallback(Callback(this, [this, packageId, storeItemId](bool success) {
            if (success) {
                CloseWithAbove();
                OnPurchased(packageId, storeItemId);
            }
        }));
        store->OnPurchaseOnOtherPage(storeItemId, packageId, ONE_UNIT, false, false);
        return;
    }
    // Not null here: with no matching product PaysWithRedGems is true, and the method has already
    // returned.
    const StoreInfoData* gems = ItemToRedGemItem(storeItemId);
    store->SetCallback(Callback(this, [this, store, packageId, storeItemId](bool success) {
        if (!success) {
            return;
        }
        // The answers may come after another popup has opened over this one: it closes itself, not that one.
        CloseWithAbove();
        // The red gems have come; now the package itself, for them.
        store->SetCallbackInstantPackage(Callback(this, [this, packageId, storeItemId](bool bought) {
            if (bought) {
                CloseWithAbove();
                OnPurchased(packageId, storeItemId);
            }
        }));
        // Started only after the gem purchase succeeded, and after its own callback is in place.
        // If this second purchase fails, the gems stay with the player and the offer is not
        // marked.
        store->OnPurchaseOnOtherPage(storeItemId, packageId, ONE_UNIT, false, true);
    }));
    // This first purchase is for the gem product's id, not the package's store item; the package
    // follows from the callback.
    store->OnPurchaseOnOtherPage(gems->Id, packageId, ONE_UNIT, true, false);
}

// The store grants nothing for a package: its goods come here, once, with the offer marked bought.
void UIInstantPackagePopup::OnPurchased(int packageId, int64_t storeItemId) {
    UserInfoManager& user = UserInfoManager::Instance();
    if (const StoreInfoData* row = TableManager::StoreInfoTable().GetValue(storeItemId)) {
        // The amount is the row's SellItemCount, for the single unit that each purchase asks for.
        const Decimal goods(row->SellItemCount);
        user.Items().SetItemNew(user.Items().AddItemCount(row->SellItemId, goods, LogSourceType::store),
                                true);
        UINoticeManager::ShowItemNotice(row->SellItemId, goods, Localization::Dev(BOUGHT_TEXT));
    }
    user.InstantPackages().PurchaseInstantPackageData(packageId, true);
    (void)user.CloudSave().SaveDataToServer(LocalSaveDataType::ITEM);
    // Comes after the offer is marked, so the icon is worked out from the updated state.
    RefreshIcon();
}

}  // namespace ember
