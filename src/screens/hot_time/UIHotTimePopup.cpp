/*
 * Shows the hot time's status, starts a buff on request and runs two one-second countdowns, one to
 * the buff's end and one to the next Korean midnight. TryOpen fetches the status, then SetUI draws
 * from the shared cache and not from the reply. SetUI restarts the countdowns while Redraw starts
 * only those that have stopped, so each routine clears its slot when it ends. The end of a buff
 * and the day's turn both lead to a new fetch. An accepted start also updates the main screen's
 * icon.
 */
#include "screens/hot_time/UIHotTimePopup.h"

#include "core/input/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "core/time/KoreanTime.h"
#include "core/time/TimeManager.h"
#include "engine/async/RaisedFlag.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/contents_open/ContentsOpen.h"
#include "player/models/hot_time/HotTime.h"
#include "player/rules/events/EventLogRules.h"
#include "screens/hot_time/UIHotTimeIcon.h"
#include "screens/profiles/ViewProfileSlot.h"
#include "screens/vip/UIBuffSlot.h"
#include "screens/widgets/CountGauge.h"
#include "tables/shared/ContentsOpenType.h"
#include "tables/types/PromotionType.h"
#include "tables/wording/DurationTexts.h"
#include "tables/wording/Icons.h"
#include "ui/controls/UIButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIHelpPopupManager.h"

namespace ember {
namespace {

using Player::HotTime;
using vantel::HottimeType;

constexpr Color BUFF_VALUE_COLOR = Color::FromRgb(0x5BFF4F);

constexpr TextId TITLE_TEXT{21399};
constexpr TextId EVENT_TITLE_TEXT{21400};
constexpr TextId DESC_TEXT{21395};
constexpr TextId EVENT_DESC_TEXT{21396};
constexpr TextId GIVER_TEXT{21398};
constexpr TextId GUIDE_SERVER_TEXT{21401};
constexpr TextId GUIDE_LOCAL_TEXT{21927};
constexpr TextId SERVER_TIME_TEXT{21926};
constexpr TextId LOCAL_TIME_TEXT{21925};
constexpr TextId RUNNING_TEXT{21402};
constexpr TextId NO_START_LEFT_TEXT{20991};
constexpr TextId REFUSED_TEXT{11375};
constexpr TextId RESET_TEXT{22112};
constexpr TextId HELP_TITLE_TEXT{12168};
constexpr TextId HELP_TEXT{21407};
constexpr TextId GOLD_TEXT{14023};
constexpr TextId EXP_TEXT{14024};
constexpr const char* GOLD_SPRITE = "ui_icon_misc_potion_1";
constexpr const char* EXP_SPRITE = "ui_icon_misc_potion_2";
constexpr const char* HOUR_FORMAT = "{0:D2}";
constexpr const char* ZERO_TIME = "00:00:00";
constexpr double TICK_SECONDS = 1;
constexpr int VISITED = 1;
constexpr TimeSpan KST_OFFSET = TimeSpan::FromHours(9);

Player::HotTimeStatusCache& Status() {
    return HotTime::Cache();
}

/// The hour of the device's clock at which the Korean day begins.
int LocalHourOfKoreanMidnight() {
    // Korean midnight is 15:00 UTC of the day before, so a device at UTC+2 gets 17. WithKind marks
    // the result as UTC, which ToLocalTime needs in order to shift it from there.
    const DateTime midnightUtc =
        (TimeManager::ServerTimeKstNow().Date() - KST_OFFSET).WithKind(DateTimeKind::Utc);
    return midnightUtc.ToLocalTime().Hour();
}

}  // namespace

REGISTER_COMPONENT(UIHotTimePopup);

void UIHotTimePopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_rewardScrollView", _rewardScrollView);
    b("_textTitle", _textTitle);
    b("_textName", _textName);
    b("_textDesc", _textDesc);
    b("_textTime", _textTime);
    b("_textCount", _textCount);
    b("_viewProfileSlot", _viewProfileSlot);
    b("_buttonReceive", _buttonReceive);
    b("_buttonClose", _buttonClose);
    b("_goBlessingHotTime", _goBlessingHotTime);
    b("_buttonHelp", _buttonHelp);
    b("_goIcon", _goIcon);
    b("_goBlessingIcon", _goBlessingIcon);
    b("_goRewardBack", _goRewardBack);
    b("_goBlessingRewardBack", _goBlessingRewardBack);
    b("_textGuide", _textGuide);
    b("_buttonChangeTime", _buttonChangeTime);
    b("_textTimeType", _textTimeType);
    b("_textInitTime", _textInitTime);
}

void UIHotTimePopup::Open() {
    InitOnce();
    // Each opening goes back to server time, and the flag has to be set before ShowGuide reads it.
    _isLocalTime = false;
    _textTimeType->SetText(Localization::Dev(SERVER_TIME_TEXT));
    ShowGuide();
    TryOpen(true);
}

void UIHotTimePopup::InitOnce() {
    // Open comes through here each time; the guard keeps the click handlers and the day's callback
    // from being registered again.
    if (_hasOnceInit) {
        return;
    }
    _hasOnceInit = true;
    _buttonClose->SetOnClick(this, &UIHotTimePopup::OnBackBtnClick);
    _buttonReceive->TargetButton()->SetOnClick(this, &UIHotTimePopup::OnClickHotTimeStart);
    _buttonHelp->SetOnClick(this, &UIHotTimePopup::OnClickHelp);
    _buttonChangeTime->SetOnClick(this, &UIHotTimePopup::OnClickChangeTime);
    // The list is tied to the _hottimeBuffDatas member itself, so DrawStatus can refill the vector
    // and call Refresh without another Init.
    _rewardScrollView->Init<UIBuffSlot>(this, &UIHotTimePopup::OnUpdateBuffSlot,
                                        &UIHotTimePopup::_hottimeBuffDatas);
    _rewardScrollView->Refresh(true);
    TimeManager::Instance().AddActionForNextDay(DayOffsetType::DAY, this, &UIHotTimePopup::OnNewDay);
}

// The new day gives the starts back: the server says how many, and the countdown starts over.
void UIHotTimePopup::OnNewDay() {
    // A closed popup skips the fetch, since Open makes its own.
    if (ActiveInHierarchy()) {
        TryOpen(false);
    }
}

Task<> UIHotTimePopup::TryOpen(bool isOpen) {
    // The lock is a local of the coroutine, so it is held across the wait for the server and until
    // the panel is drawn.
    const InputLock lock(true);
    const vantel::HotTimeDto res = co_await HotTime::GetHotTimeStatusAsync();
    // The status last heard stays and is shown; the player hears that it may be old.
    if (!res.IsSuccess() && (isOpen || GetNode().ActiveInHierarchy())) {
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
    }
    // The panel is pushed before SetUI, so the countdowns start with it already on the stack.
    // Clearing the contents' flag removes one of the two reasons for the icon's red dot.
    if (isOpen) {
        PushPanel(*this);
        ContentsOpen::SetContentsRedDotState(static_cast<int>(ContentsOpenType::HOT_TIME), false);
    }
    SetUI();
    // The visit is marked under the current type, the same key the icon asks with through
    // GetVisitHotTimeToday.
    if (Status().CanOpenUi()) {
        HotTime::SetVisitHotTimeToday(Status().HotTimeType(), VISITED);
    }
}

void UIHotTimePopup::SetUI() {
    if (!Status().CanOpenUi()) {
        return;
    }
    DrawStatus();
    _rewardScrollView->ResetPosition();
    if (Status().ActiveHotTime()) {
        // Restarted and not left running, because BuffCountdown reads the end time once, at its
        // start.
        RestartRoutine(IeTimerCor, BuffCountdown());
    }
    RestartRoutine(initTimerCor, ResetCountdown());
}

void UIHotTimePopup::Redraw() {
    if (!Status().CanOpenUi()) {
        return;
    }
    DrawStatus();
    if (Status().ActiveHotTime() && !IeTimerCor.IsRunning()) {
        StartRoutine(IeTimerCor, BuffCountdown());
    }
    // After the day's turn, the countdown to the next one.
    if (!initTimerCor.IsRunning()) {
        StartRoutine(initTimerCor, ResetCountdown());
    }
}

void UIHotTimePopup::DrawStatus() {
    const bool isEvent = Status().HotTimeType() == HottimeType::Event;
    _textTitle->SetText(Localization::Dev(isEvent ? EVENT_TITLE_TEXT : TITLE_TEXT));
    _textDesc->SetText(Localization::Dev(isEvent ? EVENT_DESC_TEXT : DESC_TEXT));
    _goBlessingHotTime->SetActive(isEvent);
    _goBlessingIcon->SetActive(isEvent);
    _goBlessingRewardBack->SetActive(isEvent);
    _goIcon->SetActive(!isEvent);
    _goRewardBack->SetActive(!isEvent);

    ResourceManager::SetSprite(
        Ref(&_viewProfileSlot->ImageProfile()), ResourceType::ATLAS_PUBLIC,
        CommonUI::GetPromotionIcon(static_cast<PromotionType>(Status().AppearanceType())));
    _textName->SetText(Localization::Dev(GIVER_TEXT, Status().BuffTitle()));
    _textCount->SetText(CountGauge::Pair(Status().LeftUsedCount(), Status().LimitCount()));

    // With a limit of 2, 1 used gives true and 2 used gives false. OnClickHotTimeStart reads the
    // flag later to choose between a start and the notice that none is left; a running buff is a
    // separate condition.
    _isReceive = Status().UsedCount() < Status().LimitCount();
    _buttonReceive->DoClick(_isReceive && !Status().ActiveHotTime());

    _hottimeBuffDatas = {
        {.name = Localization::Dev(GOLD_TEXT), .value = Status().GoldBuffValue(), .resName = GOLD_SPRITE},
        {.name = Localization::Dev(EXP_TEXT), .value = Status().ExpBuffValue(), .resName = EXP_SPRITE},
    };
    _rewardScrollView->Refresh(false);
    // A running buff counts down in its place.
    if (!IeTimerCor.IsRunning()) {
        _textTime->SetText(CommonUI::TimeToStringHHMMSS(TimeSpan::FromSeconds(Status().DurationSecond())));
    }
}

void UIHotTimePopup::OnUpdateBuffSlot(int index, UIBuffSlot& slot) {
    // The index must be below the list's size, which is 2 once DrawStatus has filled it;
    // operator[] does not check.
    const HottimeBuffData& buff = _hottimeBuffDatas[static_cast<size_t>(index)];
    slot.SetBuff(buff.name, buff.value, buff.resName);
    slot.SetValueTextColor(BUFF_VALUE_COLOR);
}

void UIHotTimePopup::SetActiveIcon(bool active, bool needRedDot) {
    // The search runs once and its outcome is kept, even when no icon was found. Hidden nodes are
    // included because the icon deactivates itself while the hot time is not open to the player.
    if (!_iconLooked) {
        _iconLooked = true;
        if (UIHotTimeIcon* icon = Node::FindComponent<UIHotTimeIcon>(Inactive::INCLUDE)) {
            _hotTimeIcon = Ref(icon);
        }
    }
    if (!_hotTimeIcon) {
        return;
    }
    _hotTimeIcon->SetActiveIcon(active, needRedDot);
    if (active) {
        _hotTimeIcon->Init();
    }
}

void UIHotTimePopup::OnClickHotTimeStart() {
    // The running buff is tested first, so its notice wins even when no start is left. A tap while
    // a request is pending does nothing.
    if (Status().CanOpenUi() && Status().IsActive()) {
        UINoticeManager::ShowDefaultNotice(RUNNING_TEXT);
    } else if (_isReceive) {
        if (!_isStarting) {
            AsyncHotTimeStart();
        }
    } else {
        UINoticeManager::ShowDefaultNotice(NO_START_LEFT_TEXT);
    }
}

Task<> UIHotTimePopup::AsyncHotTimeStart() {
    vantel::HotTimeDto res;
    {
        // The block ends the flag's life as soon as the reply is in, so it is down again before
        // the failure return or the redraw.
        const RaisedFlag starting(_isStarting);
        res = co_await HotTime::HotTimeStartAsync();
    }
    // A refused start changes nothing here: no redraw, no icon update and no quest count.
    if (!res.IsSuccess()) {
        // Once the popup was left, the screen in front is no place to say so.
        if (GetNode().ActiveInHierarchy()) {
            UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        }
        co_return;
    }
    SetUI();
    SetActiveIcon(true, false);
    UserInfoManager::Instance().EventLogs().AddNewUserEventQuestData(
        vantel::MissionPassMissionType::UseHotTime, 1);
}

void UIHotTimePopup::OnClickHelp() {
    UIHelpPopupManager::CreateHelpPopup(HELP_TITLE_TEXT, HELP_TEXT);
}

void UIHotTimePopup::OnClickChangeTime() {
    _isLocalTime = !_isLocalTime;
    _textTimeType->SetText(Localization::Dev(_isLocalTime ? LOCAL_TIME_TEXT : SERVER_TIME_TEXT));
    ShowGuide();
}

void UIHotTimePopup::ShowGuide() {
    if (_isLocalTime) {
        _textGuide->SetText(
            Localization::Dev(GUIDE_LOCAL_TEXT, Format(HOUR_FORMAT, LocalHourOfKoreanMidnight())));
    } else {
        _textGuide->SetText(Localization::Dev(GUIDE_SERVER_TEXT));
    }
}

Routine UIHotTimePopup::BuffCountdown() {
    const DateTime end = Status().ActiveEndTime();
    // The time left is taken afresh from the server clock on each pass, so late ticks do not add
    // up to an error.
    while (end > TimeManager::ServerTimeKstNow()) {
        _textTime->SetText(CommonUI::TimeToStringHHMMSS(end - TimeManager::ServerTimeKstNow()));
        co_await WaitSeconds(TICK_SECONDS);
    }
    _textTime->SetText(CommonUI::TimeToStringHHMMSS(TimeSpan::FromSeconds(Status().DurationSecond())));
    // The slot is cleared before the fetch, as DrawStatus leaves _textTime alone while the slot
    // counts as running.
    IeTimerCor.Clear();
    TryOpen(false);
}

Routine UIHotTimePopup::ResetCountdown() {
    // Date() drops the time of day, so at 23:59:30 the target lies 30 seconds ahead. It is fixed
    // before the loop, which can therefore end; worked out anew on each pass, the next midnight
    // would stay in the future.
    const DateTime nextMidnight = TimeManager::ServerTimeKstNow().Date().AddDays(1);
    while (nextMidnight > TimeManager::ServerTimeKstNow()) {
        const TimeSpan left = nextMidnight - TimeManager::ServerTimeKstNow();
        _textInitTime->SetText(Localization::Dev(RESET_TEXT, CommonUI::TimeToStringHHMMSS(left)));
        co_await WaitSeconds(TICK_SECONDS);
    }
    _textInitTime->SetText(Localization::Dev(RESET_TEXT, ZERO_TIME));
    // The cleared slot is what lets Redraw start the countdown to the following midnight.
    initTimerCor.Clear();
}

}  // namespace ember
