#pragma once

#include <cstdint>
#include <string>

#include "engine/async/Task.h"
#include "engine/base/Decimal.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Routine.h"
#include "player/models/fishing_event/FishingEvent.h"
#include "screens/fishing_event/UIFishingEventPage.h"

namespace ember {

class Animator;
class Image;
class RectTransform;
class Text;
class UIButton;
class UIResValue;

/// The fishing page: the event day and time left, the gauge towards a mythic catch, the lures and their
/// recharge, the points and coins, and the cast button, which with auto fishing casts until told to stop.
class UIFishingEventFishPage : public UIFishingEventPage {
public:
    void Show() override;
    void Hide() override;

    /// Redraws the page and restarts its timers.
    void RefreshUI();
    /// The lures and their countdown, coins, points and gauge; the timers run on, so a backlog of lures
    /// still comes back.
    void DrawState() override;
    void SetAutoFish(bool state);
    void ShowAutoFishingResult();
    /// The servers grouped into this event, as "S0001, S0002".
    static std::string GetServerListString();

    bool nowFishing() const { return _nowFishing; }
    bool runAutoFish() const { return autoFish && _nowFishing; }
    /// A cast's routine runs: from its request, through its catch, to the end of an auto run.
    bool Casting() const { return challengeBtnFlag; }
    bool AutoFish() const { return autoFish; }

    void Bind(Bindings& b) override;

private:
    using EventState = Player::FishingEvent::EventState;

    void OnClickChallenge();
    void OnClickMatchedServer();
    void OnClickAutoFishToggle();
    void OnClickAutoFishStop();
    void ConfirmAutoFish();
    void SetGauge();
    void SetLures();
    void SetPlayState(EventState state);

    Task<> Cast();
    Task<> FishingRoutine();
    Task<> ShowCatch(vantel::ResponesFishingEventFishingResult result);
    void GrantCatch(const vantel::ResponesFishingEventFishingResult& result);
    Routine WaitForCatchAnimation();
    Routine UpdateTimeText();
    Routine UpdateChargeTimeText(bool mayCharge);
    Routine ShowIsWinUser();
    void WriteTimeText(EventState state, int warningHours);
    void ChargeTick(bool mayCharge);

    Ref<Animator> fishingAni;
    Ref<Text> titleText;
    Ref<Text> remainTimeText;
    Ref<Node> gaugeUI;
    Ref<Image> gaugeBar;
    Ref<Image> gaugeBarMax;
    Ref<Text> gaugePercentText;
    Ref<Text> chargeTimeText;
    Ref<Image> lureIcon;
    Ref<Text> lureCntText;
    Ref<Image> challengeBtn;
    Ref<Node> mythicGlow;
    Ref<UIResValue> fishPoint;
    Ref<UIResValue> fishCoin;
    float moveTextSpeed = 100;
    Ref<Node> moveTextRect;
    Ref<RectTransform> moveTextContent;
    Ref<Text> moveText;
    Ref<Image> lureCostIcon;
    Ref<Text> lureCostCntText;
    Ref<Node> autoFishCheck;
    Ref<Node> autoFishRect;
    Ref<Node> autoFishgWindow;
    Ref<Node> autoFishStopBtn;
    Ref<Node> dontClickObj;

    RoutineSlot _chargeTimeCor;
    RoutineSlot _timeCor;
    RoutineSlot _moveTextCor;
    bool _nowFishing = false;
    bool autoFish = false;
    bool stopFlag = false;
    EventState prevState = EventState::None;
    int autoFishCount = 0;
    OrderedMap<int64_t, Decimal> autoFishItemList;
    bool challengeBtnFlag = false;
};

}  // namespace ember
