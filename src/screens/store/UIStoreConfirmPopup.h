#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Decimal.h"
#include "engine/base/Geometry.h"
#include "tables/types/StoreItemType.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class RectTransform;
class Slider;
class Text;
class UIButton;
struct StoreInfoData;

/// Where a product of the store is bought. It shows the product, lets the player choose how many, checks
/// every condition, takes the price, grants the goods (itself, through the app store or through a backend
/// shop), counts the purchase, closes if it is open, and tells whoever asked, once, how it went. Other
/// screens buy through it without showing it, with `OnPurchaseOnOtherPage`. What the fight drops of the
/// price's currency changes how many it can buy at once.
class UIStoreConfirmPopup : public UIManagedPanel {
public:
    using BuyCallback = std::function<void(bool success)>;

    static constexpr int NO_INSTANT_PACKAGE = -1;

    void SetUI(int64_t storeId);
    /// Every handler added waits for the next outcome, which clears them all.
    void SetCallback(BuyCallback callback);
    void SetCallbackInstantPackage(BuyCallback callback);
    void SetCallbackRankingEventPurchase(int storeId, BuyCallback callback);
    void OnPurchaseOnOtherPage(int64_t storeItemId, int instantPackageId, int count, bool redgemImmediate,
                               bool instantConsume);

    void OnConfirmBtnClick();
    void OnCountBtnClick(int step);
    void OnSliderGaugeChange();

    // What the count and price come to.
    int GetMaxBuyCount() const;
    Decimal GetTotalPrice() const;
    static bool IsSkillStoneStoreIds(int64_t storeId);

    int64_t StoreId = 0;
    int InstantPackageId = NO_INSTANT_PACKAGE;
    int CurCount() const { return curCount; }

    void Bind(Bindings& b) override;

protected:
    void OnClose() override;
    void OnMinimize() override;
    void OnMaximize() override;
    /// The count, the slider and Buy's look, from what the player holds now: the fight behind the popup drops
    /// what it costs. The count that the buyer chose stays while it can be paid.
    void Redraw() override;

private:
    const StoreInfoData* Row() const;
    void RefreshUI();
    void UpdatePopupSize();
    /// The count, the slider and the buy button's look, for what is held now.
    void ShowAffordableCount();
    void ShowLimitText();
    void UpdateCountUI();
    void UpdateCountSliderUI();
    bool IsSingleStoreItem() const;
    void ClampCount();
    Routine TimerRoutine();

    void OnPurchaseLogic(bool instantConsume);
    bool PassesChecks(const StoreInfoData& row);
    bool PassesLevelBounds(const StoreInfoData& row);
    void GrantFree(const StoreInfoData& row);
    void BuyWithCash(const StoreInfoData& row);
    void AfterCashPurchase(int64_t storeId, bool success);
    void BuyWithCurrency(const StoreInfoData& row, bool instantConsume);
    void AfterPaid(int64_t storeId, int count);
    void GrantLocally(const StoreInfoData& row, int count);
    void RunCommonTail(const StoreInfoData& row, int count);
    Task<> BuyFromBackendShop(int64_t storeId, StoreItemType type, int count);
    void CloseIfOpen();
    void ActivateCallback(bool success);

    Ref<Image> IconImage;
    Ref<Text> TitleText;
    Ref<Text> DescText;
    Ref<Image> CostImage;
    Ref<Text> CostText;
    Ref<Text> CashText;
    Ref<Text> LimitCountText;
    Ref<Text> CashItemDescText;
    Ref<Node> CountObj;
    Ref<Slider> CountSlider;
    Ref<Text> CountText;
    Ref<UIButton> ConfirmBtn;
    Ref<RectTransform> ContentsRt;
    Ref<Node> _goPercentSticker;
    Ref<Text> _textPercent;

    int curCount = 1;
    bool RedgemImmediate = false;
    std::vector<BuyCallback> buyCallback;
    BuyCallback buyCallbackForInstantPackage;
    BuyCallback buyCallbackForRankingEvent;
    int rankingEventProductStoreId = -1;
    RoutineSlot timerRoutine;
};

}  // namespace ember
