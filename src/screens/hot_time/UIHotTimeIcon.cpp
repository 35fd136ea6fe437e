/*
 * Shows, hides and redraws the shortcut from the cached hot time status. Init is the shared redraw
 * path: SetActiveIcon and the new day's callback both run it, and it may run many times. It picks
 * the ordinary or the event pair of icon and fill, starts the countdown while a buff is active,
 * and works out the red dot. A tap hands over to the popup.
 */
#include "screens/hot_time/UIHotTimeIcon.h"

#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "player/UserInfoManager.h"
#include "player/models/contents_open/ContentsOpen.h"
#include "player/models/hot_time/HotTime.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "screens/hot_time/UIHotTimePopup.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/ContentsOpenType.h"
#include "tables/shared/HotTimeRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/wording/DurationTexts.h"

namespace ember {
namespace {

using Player::HotTime;

constexpr TextId IDLE_TEXT{21399};
constexpr double TICK_SECONDS = 1;

Player::HotTimeStatusCache& Status() {
    return HotTime::Cache();
}

bool IsOpenToThePlayer() {
    // Both conditions must hold, and the level test includes its limit: a minLevel of 30 admits
    // level 30 but not 29.
    UserInfoManager& user = UserInfoManager::Instance();
    return user.TrainingMissions().IsLastTrainingMission() &&
           user.Character().GetUserLevel() >= SharedData().hotTimeConstData->minLevel;
}

bool IsEvent() {
    return Status().CanOpenUi() && Status().HotTimeType() == vantel::HottimeType::Event;
}

}  // namespace

REGISTER_COMPONENT(UIHotTimeIcon);

void UIHotTimeIcon::Bind(Bindings& b) {
    UIShortCutBtnBase::Bind(b);
    b("_imageFill", _imageFill);
    b("_imageBlessingFill", _imageBlessingFill);
    b("_goFillBack", _goFillBack);
    b("_goIcon", _goIcon);
    b("_goBlessingIcon", _goBlessingIcon);
}

void UIHotTimeIcon::SetActiveIcon(bool active, bool needRedDot) {
    if (!active) {
        SetActive(false);
        return;
    }
    Init();
    // Set after Init, so the caller's choice replaces the dot that Init worked out.
    SetActiveRedDot(needRedDot);
}

void UIHotTimeIcon::Init() {
    const bool visible = IsOpenToThePlayer() && Status().CanOpenUi();
    SetActive(visible);
    if (!visible) {
        return;
    }
    // Waits for the first visible Init and then registers once, as later redraws come through here
    // too.
    if (!_hasInit) {
        _hasInit = true;
        TimeManager::Instance().AddActionForNextDay(DayOffsetType::DAY, this, &UIHotTimeIcon::OnNewDay);
        SetOnClick(this, &UIHotTimeIcon::OnClick);
    }
    SetFill(0);
    _goFillBack->SetActive(false);
    const bool isEvent = IsEvent();
    _goBlessingIcon->SetActive(isEvent);
    _imageBlessingFill->GetNode().SetActive(isEvent);
    _goIcon->SetActive(!isEvent);
    _imageFill->GetNode().SetActive(!isEvent);

    if (Status().ActiveHotTime()) {
        _goFillBack->SetActive(true);
        // Restarted, as the fills were just emptied; a hidden main screen runs no routine, and the next
        // second's call starts it once it shows again.
        if (GetNode().ActiveInHierarchy()) {
            RestartRoutine(_leftTimeCor, LeftTimeCountdown());
        }
    } else {
        SetLeftTimeText(Localization::Dev(IDLE_TEXT));
    }
    // An unvisited day needs a start left, or _dayInit, which covers a day change when the cached
    // count may still be the old day's: 0 left with _dayInit set shows the dot. The contents' own
    // flag lights it regardless.
    const bool unvisited = !HotTime::GetVisitHotTimeToday(Status().HotTimeType());
    const bool dot = (unvisited && (Status().LeftUsedCount() >= 1 || _dayInit)) ||
                     ContentsOpen::GetContentsRedDotState(static_cast<int>(ContentsOpenType::HOT_TIME));
    SetActiveRedDot(dot);
}

void UIHotTimeIcon::OnNewDay() {
    // Raised before Init, which reads it for the dot.
    _dayInit = true;
    Init();
}

void UIHotTimeIcon::OnClick() {
    if (const Ref<UIHotTimePopup> popup = UIManagedPanel::Get<UIHotTimePopup>()) {
        _dayInit = false;
        popup->Open();
    }
}

void UIHotTimeIcon::SetFill(float amount) {
    _imageFill->SetFillAmount(amount);
    _imageBlessingFill->SetFillAmount(amount);
}

Routine UIHotTimeIcon::LeftTimeCountdown() {
    // The end time is read once, so a changed end counts only after Init restarts the routine.
    const DateTime end = Status().ActiveEndTime();
    while (end > TimeManager::ServerTimeKstNow()) {
        const TimeSpan left = end - TimeManager::ServerTimeKstNow();
        const int duration = Status().DurationSecond();
        // The share of time left: 450 seconds of 1800 fill 0.25. A duration of 0 gives an empty
        // fill instead of a division by zero.
        SetFill(duration > 0 ? static_cast<float>(left.TotalSeconds() / duration) : 0);
        SetLeftTimeText(CommonUI::TimeToStringHHMMSS(left));
        co_await WaitSeconds(TICK_SECONDS);
    }
    _goFillBack->SetActive(false);
    SetLeftTimeText(Localization::Dev(IDLE_TEXT));
    _leftTimeCor.Clear();
}

}  // namespace ember
