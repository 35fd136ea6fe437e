#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "tables/types/UseItemEventType.h"

namespace ember {

class Image;
class Text;
class UIButton;
class UIItemSlot;
class UIReuseScrollView;

/// One level of the festival's spending missions: its reward, its target and how far the spending is.
class UIThanksGivingEventPanelUseItemSlot : public Component {
public:
    using RewardHandler = std::function<void(UIThanksGivingEventPanelUseItemSlot&)>;

    void SetUI(int64_t eventId, RewardHandler onRewardClick);
    void ShowFx();
    int64_t EventId() const { return eventId; }

    void Bind(Bindings& b) override;

private:
    void OnRewardBtnClick();
    void OnClickItemSlot();

    Ref<UIItemSlot> ItemSlot;
    Ref<Text> MissionDescText;
    Ref<Image> FrontGaugeImage;
    Ref<Text> GaugeText;
    Ref<UIButton> RewardBtn;
    Ref<Node> RewardCompleteText;

    int64_t eventId = 0;
    RewardHandler onReward;
};

/// The festival's spending missions: a ladder of targets for the draw currency spent, each paying once and
/// in order. A climbed ladder can be bought again from the bottom, dearer each time.
class UIThanksGivingEventPanel_UseItem : public Component {
public:
    void SetUI(UseItemEventType type);
    void RefreshUI(bool reset);
    /// The missions and the claim or reset buttons as the state stands, leaving the countdown running.
    void ShowMissions(bool reset);
    UseItemEventType CurType() const { return curType; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;

private:
    bool IsListOpen();
    /// Tells why a lock closed the list, once as it closes rather than at every redraw.
    void TellLockOnClosing(bool wasOpen);
    void SortMissions();
    void RefreshButtons();
    void OnUpdateItem(int index, UIThanksGivingEventPanelUseItemSlot& slot);
    int OnGetItemCount() const;
    void OnSlotClick(UIThanksGivingEventPanelUseItemSlot& slot);
    /// Flashes the row of the mission just claimed, wherever the sort has put it.
    void FlashClaimedMission();
    void OnResetBtnClick();
    void OnReceiveAllBtnClick();
    void BuyReset();
    Routine TimerRoutine();

    Ref<Text> TitleText;
    Ref<Text> ExpireTimeText;
    Ref<UIReuseScrollView> SlotListView;
    Ref<UIButton> ResetBtn;
    Ref<UIButton> ResetBtnFree;
    Ref<Image> ResetCostImage;
    Ref<Text> ResetCostText;
    Ref<Node> IsNotEventTimeObj;
    Ref<UIButton> ReceiveAllBtn;

    UseItemEventType curType = UseItemEventType::NONE;
    std::vector<int64_t> sortedIdList;
    bool shownEventTime = false;
    bool shownOpen = false;
    RoutineSlot timerRoutine;
};

}  // namespace ember
