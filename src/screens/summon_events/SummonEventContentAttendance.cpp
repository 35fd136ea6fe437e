/*
 * Shows a summon event's attendance days and claims the day that the server allows. Show takes a
 * short path while the event, the Korean day and a successful answer are unchanged; otherwise it
 * gathers the day rows and asks the server again. The cached answer drives the button, the
 * countdown, the glow and the check marks, and SetUI draws them from it. A claim marks its row
 * ahead of the answer, then either updates the cached answer or redraws from the unchanged one.
 */
#include "screens/summon_events/SummonEventContentAttendance.h"

#include <algorithm>

#include "core/input/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/async/Wait.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "screens/rewards/RewardPopups.h"
#include "screens/rewards/RewardSlots.h"
#include "screens/summon_events/SummonEventAttendanceSlot.h"
#include "screens/summon_events/SummonEventRewardLooks.h"
#include "screens/summon_events/SummonEventTimes.h"
#include "screens/summon_events/UISummonEventListPopup.h"
#include "screens/summon_events/UISummonEventPanel.h"
#include "sdk/web/Unanswered.h"
#include "services/analytics/FirebaseLogger.h"
#include "session/QXVantelManager.h"
#include "session/summon_events/SummonEventCalls.h"
#include "tables/mail/MailBundles.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/DurationTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/ports/Wording.h"

namespace ember {
namespace {

using vantel::MailBundleDto;
using vantel::SummonEventAttendanceData;
using vantel::SummonEventData;

constexpr TextId EVENT_ENDED_TEXT{9167};
constexpr TextId NOTHING_TO_ATTEND_TEXT{9160};
constexpr TextId ATTENDED_TEXT{9159};
constexpr TextId CONFIRM_TEXT{7814};
constexpr TextId DAY_TEXT{9188};
constexpr TextId NEXT_DAY_TEXT{10232};
constexpr TextId ALL_ATTENDED_TEXT{10763};
constexpr TextId ITEM_COUNT_TEXT{10632};
constexpr TextId REFUSED_TEXT{11375};
constexpr const char* ATTENDANCE_ACTION = "attendance";
// The countdown also looks for the turn of the day at this pace, so it notices midnight up to
// about a second late.
constexpr double COUNTDOWN_SECONDS = 1;

/// The day's name of its reward: the bare name of one, and the count beside it of more.
std::string NameOf(const SummonEventRewardLooks::RewardLook& look) {
    return look.count > Decimal(1)
               ? Localization::Dev(ITEM_COUNT_TEXT, look.name, CommonUI::GetCostText(look.count))
               : look.name;
}

/// The day's rows name items, packages and companions; a reward of any other kind shows no name.
std::optional<SummonEventRewardLooks::RewardLook> DayLookOf(const MailBundleDto& reward) {
    // The default hands back an empty look, not nullopt: the caller leaves a row untouched on
    // nullopt, while an empty look still gets its day number, glow and check mark.
    switch (static_cast<MailType>(reward.mailType)) {
        case MailType::Normal:
        case MailType::PackageItem:
        case MailType::Soul:
        case MailType::Wing:
        case MailType::Orb:
        case MailType::Ego:
        case MailType::Carriage:
        case MailType::SpecialAppearance:
        case MailType::BeastDemon:
            return SummonEventRewardLooks::LookOf(reward);
        default:
            return SummonEventRewardLooks::RewardLook{};
    }
}

}  // namespace

REGISTER_COMPONENT(SummonEventContentAttendance);

void SummonEventContentAttendance::Bind(Bindings& b) {
    b("_goWrap", _goWrap);
    b("_scrollViewAttendance", _scrollViewAttendance);
    b("_textTitle", _textTitle);
    b("_textAttendanceRemainTime", _textAttendanceRemainTime);
    b("_textRemainTime", _textRemainTime);
    b("_buttonClose", _buttonClose);
    b("_buttonAttendance", _buttonAttendance);
    b("_textGuide", _textGuide);
    b("_imageSubThumbnail", _imageSubThumbnail);
}

// Does not wait for the showing: the request may still be under way when this returns, and onShown
// tells the panel when the page is through.
void SummonEventContentAttendance::Show(int eventId, std::function<void()> onShown) {
    Task<> showing = AsyncShow(eventId, std::move(onShown));
}

Task<> SummonEventContentAttendance::AsyncShow(int eventId, std::function<void()> onShown) {
    // Taken before the request, so an answer that arrives after midnight still counts for the day
    // on which it was asked, and the next showing reads again.
    const DateTime now = TimeManager::ServerTimeKstNow();
    // Has to be worked out before _lastCheckTime is overwritten below; afterwards the comparison
    // would be with this very moment.
    const bool dayChanged = SummonEventTimes::IsAnotherDay(_lastCheckTime);
    if (const Ref<UISummonEventPanel> panel = UIManagedPanel::Get<UISummonEventPanel>()) {
        _imageSubThumbnail->SetSprite(panel->GetSubThumbnailSprite());
    }
    // A read that failed shows nothing, so the next look reads again.
    const bool wasRead = CachedGetSummonEventAttendance && CachedGetSummonEventAttendance->successCode == 0;
    // All three must hold to skip the request. The same event on a new day needs a new attendable
    // index, and another event needs other rows.
    if (eventId == _targetSummonEventId && !dayChanged && wasRead) {
        _goWrap->SetActive(true);
        SetUI(false);
        if (onShown) {
            onShown();
        }
        co_return;
    }
    _targetSummonEventId = eventId;
    TargetSummonEventData = SharedData().summonEventData.Find(&SummonEventData::id, eventId);
    _lastCheckTime = now;
    if (!_hasOnceInit) {
        _hasOnceInit = true;
        _buttonClose->SetOnClick(this, &SummonEventContentAttendance::Close);
    }
    if (TargetSummonEventData) {
        _textTitle->SetText(Localization::Dev(TargetSummonEventData->eventNameLmk));
        _textGuide->SetText(Localization::Dev(TargetSummonEventData->attendanceGuideLmk));
    }
    // Holds pointers into the shared table, not copies, so the table's rows have to stay in place
    // for as long as the page uses them.
    _attendanceDatas.clear();
    for (const SummonEventAttendanceData& day : SharedData().summonEventAttendanceData) {
        if (day.summonEventId == eventId) {
            _attendanceDatas.push_back(&day);
        }
    }
    // The server's indexes are compared with positions in this list, not with dayIndex, so the
    // order decides which row glows. Rows with dayIndex 2, 0, 1 become 0, 1, 2, and attendable
    // index 1 then means the second day.
    std::ranges::stable_sort(_attendanceDatas, {}, &SummonEventAttendanceData::dayIndex);
    _buttonAttendance->GetNode().GetComponent<Button>()->SetOnClick(
        this, &SummonEventContentAttendance::OnClickAttendance);
    co_await AsyncLoad(std::move(onShown));
}

Task<> SummonEventContentAttendance::AsyncLoad(std::function<void()> onShown) {
    // Reports in its destructor too, so the panel takes tab taps again even if the coroutine ends
    // before the report below.
    ShownReport shown(std::move(onShown));
    // Shown already when the day turns over the page in view.
    const bool wasShown = _goWrap->ActiveSelf();
    {
        // The inner scope gives input back as soon as the answer is in, before the page is drawn
        // or a refusal is handled.
        const InputLock lock(true);
        CachedGetSummonEventAttendance = co_await vantel::RefusedWhenUnanswered(
            QXVantelManager::Instance().Of<SummonEventCalls>().AsyncGetSummonEventAttendance(
                _targetSummonEventId));
    }
    // Comes before the success check, so that a refused read frees the panel's tabs as well.
    shown.Report();
    if (CachedGetSummonEventAttendance->successCode != 0) {
        SetAttendanceRemainTimeText();
        if (const Ref<UISummonEventPanel> panel = UIManagedPanel::Get<UISummonEventPanel>()) {
            panel->OnPageRefused(wasShown);
        }
        co_return;
    }
    // The list asks OnGetCount and OnUpdateAttendanceView for its rows, so it is set up after
    // _attendanceDatas is filled and before SetUI refreshes it. It is also reached only with a
    // successful answer, which the row drawing reads without a test.
    _scrollViewAttendance->Init<SummonEventAttendanceSlot>(
        this, &SummonEventContentAttendance::OnUpdateAttendanceView,
        &SummonEventContentAttendance::OnGetCount);
    SetUI(true);
    _goWrap->SetActive(true);
    RestartRoutine(timerRoutine, TimerRoutine());
}

void SummonEventContentAttendance::SetAttendanceRemainTimeText() {
    if (CachedGetSummonEventAttendance->attendableIndex >= 0) {
        // Restarting replaces a countdown that still runs, so repeated calls from SetUI never
        // leave two of them writing the text.
        RestartRoutine(nextDayRoutine, NextDayRoutine());
    } else {
        // The countdown has to end first, or its next tick would write over the text set below.
        nextDayRoutine.StopAndClear();
        _textAttendanceRemainTime->SetText(Localization::Dev(ALL_ATTENDED_TEXT));
    }
}

Routine SummonEventContentAttendance::NextDayRoutine() {
    // The day's turn reads the new day's state, which writes the text afresh.
    const std::optional<DateTime> today = TimeManager::ServerTimeKstNow();
    while (!SummonEventTimes::IsAnotherDay(today)) {
        _textAttendanceRemainTime->SetText(Localization::Dev(
            NEXT_DAY_TEXT, CommonUI::GetRemainTimeText(TimeManager::RemainTimeUntilNextDay())));
        co_await WaitSecondsRealtime(COUNTDOWN_SECONDS);
    }
}

void SummonEventContentAttendance::Hide() {
    // The wrap carries the page's visibility: AsyncLoad reads its active state to learn whether
    // the page was in view already.
    _goWrap->SetActive(false);
}

void SummonEventContentAttendance::OnReset() {
    // The list has nothing to move before its first load or after Close has reset it.
    if (_scrollViewAttendance->IsInit()) {
        _scrollViewAttendance->MoveTo(0);
    }
}

void SummonEventContentAttendance::SetUI(bool resetPosition) {
    _buttonAttendance->DoClick(!HasNothingToClaim() && !HasReceivedAllReward());
    if (CachedGetSummonEventAttendance) {
        SetAttendanceRemainTimeText();
    }
    UpdateTopBar();
    // Refreshing comes before the scroll, which then has the last word on the list's position.
    _scrollViewAttendance->Refresh(resetPosition);
    ScrollToFirstUnclaimedDay();
}

// Scrolls by rows of the grid as a share from 0 to 1. With 28 days in 7 columns and index 9
// attended last, the first unclaimed index is 10, in row 1; the last row is 34 / 7 - 1 = 3, so the
// list moves to 1/3.
void SummonEventContentAttendance::ScrollToFirstUnclaimedDay() {
    const int days = OnGetCount();
    const int lastAttended =
        CachedGetSummonEventAttendance ? CachedGetSummonEventAttendance->lastAttendedIndex : -1;
    // Guards the divisions below against a column count of zero.
    const int columns = std::max(_scrollViewAttendance->ItemColumnCount, 1);
    // With nothing attended, lastAttended is -1 and the first day is the target; a lower value is
    // held at 0 too.
    const int firstUnclaimed = std::max(lastAttended + 1, 0);
    // Everything attended goes to the end: of 7 days with index 6 attended, the next would be 7.
    // An empty list takes this way as well, 0 being no less than 0.
    if (firstUnclaimed >= days) {
        _scrollViewAttendance->MoveTo(1);
        return;
    }
    // Every day in one row of the list leaves nothing to scroll.
    const int lastRow = (days + columns - 1) / columns - 1;
    if (lastRow <= 0) {
        _scrollViewAttendance->MoveTo(0);
        return;
    }
    // The inner division is a whole-number one on purpose, giving the row; the casts come after
    // it, so that the share itself keeps its fraction.
    _scrollViewAttendance->MoveTo(static_cast<float>(firstUnclaimed / columns) / static_cast<float>(lastRow));
}

int SummonEventContentAttendance::OnGetCount() const {
    return static_cast<int>(_attendanceDatas.size());
}

void SummonEventContentAttendance::OnUpdateAttendanceView(int index, SummonEventAttendanceSlot& slot) {
    if (index < 0 || index >= OnGetCount()) {
        return;
    }
    const SummonEventAttendanceData& day = *_attendanceDatas[index];
    const std::vector<MailBundleDto> rewards = GameExtensions::GetMailBundleDtoArrayById(day.mailBundleIds);
    // A day without a reward leaves the row as it was, including its active state.
    if (rewards.empty()) {
        return;
    }
    const MailBundleDto reward = rewards.front();
    const std::optional<SummonEventRewardLooks::RewardLook> look = DayLookOf(reward);
    if (!look) {
        return;
    }
    if (!look->sprite.empty()) {
        slot.SetSpriteItem(ResourceManager::GetSprite(look->atlas, look->sprite));
    }
    const int attendable = CachedGetSummonEventAttendance->attendableIndex;
    const int lastAttended = CachedGetSummonEventAttendance->lastAttendedIndex;
    // The table counts days from 0 and the player from 1, so dayIndex 0 reads as day 1. Stopping
    // the animation in this chain matters for a reused row, which might still be stamping another
    // day's mark.
    slot.SetTextDay(Localization::Dev(DAY_TEXT, day.dayIndex + 1))
        .SetTextName(NameOf(*look))
        .SetActiveGlow(index == attendable)
        .SetActiveReceivedCheck(lastAttended >= index)
        .StopReceiveCheckAnimation()
        .SetOnClickItem([reward] { GameExtensions::SetOnClickAttendanceSlot(reward); })
        .SetActive(true);
}

bool SummonEventContentAttendance::HasReceivedAllReward() const {
    // Compares an index with a count: of 7 days, the last attended index must reach 6. Without an
    // answer it is false.
    return CachedGetSummonEventAttendance &&
           CachedGetSummonEventAttendance->lastAttendedIndex >= OnGetCount() - 1;
}

bool SummonEventContentAttendance::HasReceivedRewardToday() const {
    // Matches -1 exactly, unlike HasNothingToClaim, which takes any negative index.
    return CachedGetSummonEventAttendance && CachedGetSummonEventAttendance->attendableIndex == -1;
}

bool SummonEventContentAttendance::HasNothingToClaim() const {
    return CachedGetSummonEventAttendance && CachedGetSummonEventAttendance->attendableIndex < 0;
}

bool SummonEventContentAttendance::IsAttendanceComplete() const {
    // An answer not yet loaded counts as complete here, while HasNothingToClaim treats the same
    // case as false; the two are not interchangeable.
    return !CachedGetSummonEventAttendance || CachedGetSummonEventAttendance->attendableIndex < 0;
}

void SummonEventContentAttendance::OnClickAttendance() {
    if (!UISummonEventPanel::IsOnEventDuration()) {
        UINoticeManager::ShowDefaultNotice(EVENT_ENDED_TEXT);
        return;
    }
    // The button stays tappable with nothing to claim, so the tap is answered with a notice and no
    // request goes out.
    if (HasNothingToClaim() || HasReceivedAllReward()) {
        UINoticeManager::ShowDefaultNotice(NOTHING_TO_ATTEND_TEXT);
        return;
    }
    Task<> claim = AsyncClaim();
}

Task<> SummonEventContentAttendance::AsyncClaim() {
    if (CachedGetSummonEventAttendance) {
        // The list may have no row for the day, as when it is scrolled out of view; the claim then
        // goes on without the stamp.
        if (SummonEventAttendanceSlot* slot = _scrollViewAttendance->GetItem<SummonEventAttendanceSlot>(
                CachedGetSummonEventAttendance->attendableIndex)) {
            slot->SetActiveReceivedCheck(true).PlayReceiveCheckAnimation();
        }
    }
    vantel::ResponsePostSummonEventAttendance answer;
    {
        const InputLock lock(true);
        answer = co_await QXVantelManager::Instance().Of<SummonEventCalls>().AsyncPostSummonEventAttendance(
            _targetSummonEventId);
    }
    if (answer.successCode != 0) {
        // The day was checked ahead of the answer; a refusal takes the check away again.
        SetUI(false);
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        co_return;
    }
    // Brings the cached answer up to date in place, so the page needs no second read before SetUI
    // draws the claimed day.
    if (CachedGetSummonEventAttendance) {
        CachedGetSummonEventAttendance->MarkAttended();
    }
    const std::string eventName =
        TargetSummonEventData ? Localization::Dev(TargetSummonEventData->eventNameLmk) : std::string{};
    CommonUI::AddRewardByMailBundles(answer.receivedBundles, eventName, Localization::Dev(ATTENDED_TEXT),
                                     Localization::Dev(CONFIRM_TEXT), LogSourceType::draw_event, true, true);
    // The log entry carries the id of the active run, so without an active run nothing is logged;
    // the reward has been handed over by then either way.
    if (const vantel::ActiveSummonEventDto* run =
            UISummonEventListPopup::ActiveEventOf(_targetSummonEventId)) {
        FirebaseLogger::Instance().LogEventAction(eventName, ATTENDANCE_ACTION, answer.receivedBundles,
                                                  run->id);
    }
    // Follows MarkAttended, so the button, countdown and check marks show the day as claimed.
    SetUI(false);
}

void SummonEventContentAttendance::UpdateTopBar() const {
    if (const Ref<UISummonEventPanel> panel = UIManagedPanel::Get<UISummonEventPanel>()) {
        panel->SetTopBar();
    }
}

void SummonEventContentAttendance::Close() {
    // The shared bar and the other pages belong to the panel; without one, the page still resets
    // its list and hides itself.
    if (const Ref<UISummonEventPanel> panel = UIManagedPanel::Get<UISummonEventPanel>()) {
        panel->HideTopBar();
        panel->ResetAllPanel();
        panel->CloseWithAbove();
    }
    _scrollViewAttendance->ResetInit();
    Hide();
}

Routine SummonEventContentAttendance::TimerRoutine() {
    return UISummonEventPanel::CountDownToFinish(_textRemainTime);
}

}  // namespace ember
