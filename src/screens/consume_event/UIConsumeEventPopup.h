#pragma once

#include <vector>

#include "engine/scene/Routine.h"
#include "player/ports/LoginModels.h"
#include "sdk/cloud/consume_event/ConsumeEventRecords.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember::Player {
class ConsumeEventInfo;
}

namespace ember {

class Image;
class Text;
class UIButton;
class UIItemSlot;
class UIReuseScrollView;

/// One mission of an accumulation event: its day or amount, its progress, its rewards and the button that
/// claims them once the mission is cleared and its day has come.
class UIConsumeEventProductSlot : public Component {
public:
    using EventType = LoginModels::ConsumeEventType;

    void SetUI(int nowDay, EventType kind, const vantel::ResponseConsumeQuestInfo& mission);
    /// In place of whatever the button did before.
    void SetRewardButtonEvent(std::function<void()> callback);

    void Bind(Bindings& b) override;

private:
    void ShowButton(int nowDay, const vantel::ResponseConsumeQuestInfo& mission);
    void ShowRewards(EventType kind, const vantel::ResponseConsumeQuestInfo& mission);

    std::vector<Ref<UIItemSlot>> _uiItemSlots;
    Ref<Text> titleText;
    Ref<Text> gaugeText;
    Ref<Image> gauge;
    Ref<UIButton> rewardBtn;
    Ref<Node> rewardBtnTextRect;
    Ref<Node> rewardBtnTextRect2;
    Ref<Text> rewardBtntext;
    Ref<Node> clearLock;
    Ref<Node> clearText;
    vantel::ResponseConsumeQuestInfo responseConsumeQuestInfo;
};

/// An accumulation event's missions: those ready to claim first, then those under way, then those claimed,
/// with the event's time left and what it is about. It asks the server for the event at every opening.
class UIConsumeEventPopup : public UIManagedPanelWith<LoginModels::ConsumeEventType> {
public:
    using EventType = LoginModels::ConsumeEventType;

    void RefreshUI();
    void OnUpdateItem(int index, UIConsumeEventProductSlot& row);
    int OnGetItemCount() const { return static_cast<int>(_responseConsumeQuestInfo.size()); }

    void Bind(Bindings& b) override;

protected:
    void OnOpen(EventType attachment) override;
    void OnClose() override;
    void OnMaximize() override;
    /// The missions as the record read at the opening, or read again since, has them; the list keeps its
    /// place and the countdowns run on. An unreadable record waits for the next opening.
    void Redraw() override;

private:
    void ShowMissions(const Player::ConsumeEventInfo& info, bool reset);
    void Init();
    void ShowInfoLines();
    void OnRewardClick(vantel::ResponseConsumeQuestInfo mission);
    void AfterReward();
    void OnReadRefused();
    /// The record exists and its event no longer runs; a refusal tells nothing of the end.
    bool HasEnded() const;
    Routine CloseOnTheNextFrame();
    Routine RemainTimeCountdown(TimeSpan timeLeft);
    Routine FollowEventDay(int shownDay);

    Ref<Text> _title;
    Ref<Node> _body;
    Ref<UIReuseScrollView> _scrollView;
    Ref<Text> _remainTime;
    Ref<Node> _infoGroup;
    std::vector<Ref<Node>> _infoRect;
    std::vector<Ref<Text>> _infoText;
    EventType eventType = EventType::SevenDayConsumeEvent;
    std::vector<vantel::ResponseConsumeQuestInfo> _responseConsumeQuestInfo;
    bool initFlag = false;
    RoutineSlot _timeCor;
    RoutineSlot _dayCor;
};

}  // namespace ember
