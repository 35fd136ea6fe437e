#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Decimal.h"
#include "engine/scene/Component.h"
#include "tables/types/GameEventType.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;
class UIButton;
class UIItemSlot;
class UIReuseScrollView;
class UITabButton;
enum class ResetEventErrorType;

/// One goal of a user event: the base and the additional reward, the goal's title and the progress.
class UIEventInfoPanelSlot : public Component {
public:
    using ReceiveHandler = std::function<void(UIEventInfoPanelSlot&)>;
    using ItemInfoHandler = std::function<void(int64_t itemId, Decimal count)>;

    void SetUI(int64_t eventId, ReceiveHandler onReceiveReward, ItemInfoHandler onItemInfoClick);
    void RefreshUI();
    void ShowSlotFx();
    int64_t EventId() const { return eventId; }

    void Bind(Bindings& b) override;

private:
    void OnReceiveBtnClick();
    void OnReceiveAddRewardBtnClick();
    /// Takes the base or the additional reward when it can; else shows what it is.
    void Receive(bool additional);
    static void ShowRewardState(UIItemSlot& slot, bool& shownMarked, bool canTake, bool taken);
    Routine TimerRoutine();

    Ref<UIItemSlot> RewardItemSlot;
    Ref<UIItemSlot> AddRewardItemSlot;
    /// Whether the rewards' marks show, as the slots were last drawn.
    bool rewardMarked = false;
    bool addRewardMarked = false;
    Ref<Text> TitleText;
    Ref<Image> GaugeImage;
    Ref<Text> GaugeText;
    Ref<Node> GlowLeft;
    Ref<Node> GlowRight;

    GameEventType CurEventType = GameEventType::LEVEL;
    int64_t eventId = 0;
    ReceiveHandler onReceiveReward;
    ItemInfoHandler onItemInfoClick;
    RoutineSlot timerRoutine;
};

/// The player's own events: a tab for each kind of deed, each a list of goals whose rewards open as the
/// count grows, a second line of rewards bought with gems, and for some kinds a restart once every goal is
/// done and the interval has passed. The rules run on the device; the panel sends only the save it asks for.
class UIEventInfoPanel : public UIManagedPanel {
public:
    void SetTabBtn(GameEventType kind);
    void RefreshUI(bool reset);
    bool CanReceiveRewardAll();
    bool ShouldShowScolledTabBtnList() const;
    void ResetUserEvent(GameEventType kind);
    static void ShowErrorText(GameEventType kind, ResetEventErrorType error);
    GameEventType CurEventType() const { return curEventType; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnMinimize() override;
    void OnMaximize() override;
    /// The goals' progress and rewards, the time left and the buttons; the tab, the list's place and a
    /// receipt's mark in flight stay.
    void Redraw() override;

private:
    void OnTabBtnClick(int index);
    void ReceiveAllBtnClick();
    void OnAcquireAdditionalRewardBtnClick();
    void BuyAdditionalReward();
    void OnResetEventBtnClick();
    void OnUpdateItem(int index, UIEventInfoPanelSlot& row);
    int OnGetItemCount() const;
    void OnReceiveReward(UIEventInfoPanelSlot& row);
    void OnShowItemInfoPopup(int64_t itemId, Decimal count);

    void UpdateTitleText();
    void UpdateRemainTimeText();
    void UpdateReceiveAllBtnUI();
    void UpdatePassBtnUI();
    void CheckExpiredEvent();
    void ScrollToFirstOpenRow();
    Routine RemainTimeRoutine();

    Ref<Text> TitleText;
    Ref<Text> DescText;
    Ref<Node> FixedTabBtnObj;
    std::vector<Ref<UITabButton>> FixedTabBtnList;
    Ref<Node> TabBtnScrollRect;
    std::vector<Ref<UITabButton>> ScrolledTabBtnList;
    Ref<UIReuseScrollView> ScrollView;
    Ref<Text> RemainTimeText;
    Ref<Image> CostImage;
    Ref<Text> CostText;
    Ref<UIButton> AcquireAdditionalRewardBtn;
    Ref<UIButton> ReceiveAllBtn;
    Ref<UIButton> ResetEventBtn;
    Ref<UIButton> ReceiveAllCenterBtn;

    GameEventType curEventType = GameEventType::LEVEL;
    bool receiveReward = false;
    std::vector<int64_t> sortedDataList;
    /// The tabs of the bar that is shown.
    std::vector<Ref<UITabButton>> selectedTabBtnList;
    RoutineSlot remainTimeRoutine;
};

}  // namespace ember
