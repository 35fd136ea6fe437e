#pragma once

#include <cstdint>
#include <vector>

#include "tables/values/SummonData.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;
class UIButton;
class UIItemSlot;
class UIReuseScrollView;
struct StoreInfoData;

/// One item of the completion offer: its icon and its name with the count.
class UITrainingMissionInfoPanelCompleteSlot : public Component {
public:
    void SetUI(int64_t itemId, Decimal count, int upgrade);
    int64_t ItemId() const { return itemId; }

    void Bind(Bindings& b) override;

private:
    Ref<UIItemSlot> ItemSlot;
    Ref<Text> ItemNameText;
    int64_t itemId = 0;
};

/// The one-day offer after the training: a pack of items sold for gems, or, when the player lacks them,
/// through a gem pack of exactly the price. The second offer also starts two newcomer buffs.
class UITrainingMissionInfoPanel : public UIManagedPanel {
public:
    /// The price of an offer without a store row.
    static constexpr int DEFAULT_PRICE = 1000;

    void SetRewardType(bool isSecondOffer) { isReward2 = isSecondOffer; }
    bool IsReward2() const { return isReward2; }
    int64_t OfferId() const;

    void Refresh();
    void OnAddRewardBtnClick();

    /// The gem pack that sells exactly the offer's price, or null.
    static const StoreInfoData* FindMatchingPack(int64_t offerId);

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnEnable() override;
    void OnClose() override;
    void OnMinimize() override;
    void OnMaximize() override;
    /// The price against the gems held, or the pack that pays it, and whether the offer can still be had;
    /// the highlights of the rewards run on.
    void Redraw() override;

private:
    Decimal Price() const;
    void OnUpdateSlot(int index, UITrainingMissionInfoPanelCompleteSlot& slot);
    UIReuseScrollView& ShownList() const;
    Routine RemainTimer();
    Routine ShowSlots();
    void OnPackPurchased(bool bought);
    void Grant();
    void AfterSpend();
    void CloseAfterSale();
    bool IsOnTop() const;
    Routine CloseWhenUncovered();
    static void RefreshShortcuts();
    void ShowPrice();

    Ref<Node> CompletePage;
    Ref<UIReuseScrollView> RewardItemListView;
    Ref<UIReuseScrollView> Reward2ItemListView;
    Ref<Text> RemainRewardTimeText;
    Ref<UIButton> AddRewardBtn;
    Ref<Image> RewardCostImage;
    Ref<Text> CostText;
    Ref<Text> CacheText;
    Ref<Node> _goPercentSticker;
    Ref<Text> _textPercent;
    Ref<Node> buffView;

    std::vector<SummonData> RewardItemList;
    RoutineSlot remainTimerRoutine;
    RoutineSlot showRoutine;
    RoutineSlot closeRoutine;
    bool isReward2 = false;
    bool paysThroughPack = false;
};

}  // namespace ember
