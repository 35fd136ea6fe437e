#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/Geometry.h"
#include "screens/hud/IViewBase.h"
#include "tables/types/GachaType.h"
#include "tables/types/StoreItemType.h"

namespace ember {

class RectTransform;
class Text;
class UIResValue;
class UIReuseScrollView;
class UIStoreViewGachaSlot;
class UIStoreViewSlot;
class UITabButton;
class UIConfirmPopup;
struct DropItemEventData;
struct StoreInfoData;

/// The store tab of the main screen. Its summon tab draws dolls, runes and skills; its other tabs list the
/// products that the player may buy now, those that can be bought first. It also answers, for every store
/// screen, what state a product is in.
class UIStoreView : public IViewBase {
public:
    /// How far the character and the bottom bar move up while the store is shown.
    static constexpr float ExpandedSize = 70;

    // The state of one product. None of them changes anything.
    /// Writes the product's limit, or the time until it refills; `showRemainTimeText` tells which.
    static void SetLimitCountText(int64_t storeId, Ref<Text> text, bool& showRemainTimeText);
    /// Bought out for good: the sale ends where the limit would refill.
    static bool IsExpiredItem(int64_t storeId);
    static bool IsSoldoutItem(int64_t storeId);
    /// The player can pay one, and it is not sold out.
    static bool CanBuyItem(int64_t storeId);
    /// The two rewards of the tutorial, which are offered for an hour after it ends.
    static bool IsTutorialRewardRow(int64_t storeId);
    /// A reward of the tutorial whose hour has passed, which no store offers any more.
    static bool IsTutorialRewardOver(int64_t storeId);
    /// The ad-free and monthly passes, which the shortcut buttons offer.
    static bool IsPassRow(int64_t storeId);

    void Show() override;
    void Hide() override;
    /// Other screens call this to bring up a tab, by the value of its store type.
    void OnTabBtnClick(int index);
    void OnCashItemTabBtnClick(int index);
    void RefreshUI(bool reset);

    std::vector<const StoreInfoData*> sortedDataList;

    void Bind(Bindings& b) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void AfterTabBtnClick(StoreItemType type);
    /// A cash tab whose own sub-tab is hidden opens on the first one shown; any other tab is itself.
    StoreItemType ShownCashTab(StoreItemType type) const;
    void ShowGachaPage();
    void ShowListPage(bool isCashTab, bool reset);
    void RefreshResValues();
    /// The rows priced in what the fight behind the view drops are drawn again, as they would open now.
    /// The page of the tab shown and its prices, and the summon question open over it; the tab and the
    /// list's place stay.
    void Redraw() override;
    void MakeSortedDataList();
    bool IsListed(const StoreInfoData& row) const;

    void OnUpdateItem(int index, UIStoreViewSlot& slot);
    int OnGetItemCount() const { return static_cast<int>(sortedDataList.size()); }
    void OnStoreSlotClick(UIStoreViewSlot& slot);

    // The summon tab.
    void OnGachaDollBtnClick(int count);
    void OnGachaRuneBtnClick(int count);
    void OnGachaAttackSkillBtnClick(int count);
    void OnGachaDollChanceBtnClick();
    void OnGachaRuneChanceBtnClick();
    void OnGachaAttackSkillChanceBtnClick();
    void OnGachaRewardBtnClick(UIStoreViewGachaSlot& slot);
    void AskToGacha(GachaType type, int count);
    /// The summon question open over the view asks what a tap would ask now.
    void FollowGachaQuestion();
    void Gacha(GachaType type, int count, int costId, int costAmount);
    void OpenChance(GachaType type);
    void AfterGachaClosed(bool updatesPower);

    Ref<Node> GachaPage;
    Ref<Node> StorePage;
    Ref<Node> CashTabObj;
    std::vector<Ref<UITabButton>> TabBtnList;
    std::vector<Ref<UITabButton>> CashTabBtnList;
    std::vector<Ref<UIResValue>> ResValueList;
    Ref<UIReuseScrollView> StoreSlotListView;
    Ref<UIReuseScrollView> CashTabSlotListView;
    Ref<Text> EmptyListText;
    std::vector<Ref<UIStoreViewGachaSlot>> GachaSlotList;

    StoreItemType curTabType = StoreItemType::SUMMON;

    /// A summon question and the price that it names, or the store's offer in its place.
    struct GachaQuestion {
        GachaType type;
        int count = 0;
        bool canPay = false;
        int costId = 0;
        int costAmount = 0;
        Ref<UIConfirmPopup> popup;
    };
    std::optional<GachaQuestion> gachaQuestion;
};

}  // namespace ember
