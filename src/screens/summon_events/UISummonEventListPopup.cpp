/*
 * Fetches the running summon events, keeps the last answer in a static list and decides from it
 * what to open and whether the main screen's icon shows. CheckSummonEvent starts AsyncInit, which
 * asks the server when needed, drops events the tables do not know, opens a panel if asked and
 * then sees to the icon. While the panel is open, the scroll view calls OnGetSlotCount and
 * OnUpdateSlot, and a routine refreshes the rows each second. Event times and the current time go
 * through SummonEventTimes with the same local-time flag, so that they can be compared.
 */
#include "screens/summon_events/UISummonEventListPopup.h"

#include <algorithm>

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/async/Wait.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/character/CharacterRules.h"
#include "screens/summon_events/SummonEventLocks.h"
#include "screens/summon_events/SummonEventTimes.h"
#include "screens/summon_events/UISummonEventIcon.h"
#include "screens/summon_events/UISummonEventListSlot.h"
#include "screens/summon_events/UISummonEventPanel.h"
#include "sdk/web/Unanswered.h"
#include "session/QXVantelManager.h"
#include "session/summon_events/SummonEventCalls.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/wording/DurationTexts.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIHelpPopupManager.h"

namespace ember {
namespace {

using vantel::ActiveSummonEventDto;
using vantel::SummonEventContentType;
using vantel::SummonEventData;

constexpr TextId LOCAL_TIME_TEXT{21925};
constexpr TextId KOREAN_TIME_TEXT{21926};
constexpr TextId RUNNING_PERIOD_TEXT{12066};
constexpr TextId SHOP_PERIOD_TEXT{9163};
constexpr TextId REFUSED_TEXT{11375};
constexpr double COUNTDOWN_SECONDS = 1;

const SummonEventData* EventRowOf(int eventId) {
    return SharedData().summonEventData.Find(&SummonEventData::id, eventId);
}

int PlayerLevel() {
    return UserInfoManager::Instance().Character().GetUserLevel();
}

/// The kept list itself, which the tests' reset empties.
std::optional<vantel::ResponseGetSummonEvent>& CachedList() {
    return *UISummonEventListPopup::CachedResponseGetSummonEvent;
}

}  // namespace

Resettable<std::optional<vantel::ResponseGetSummonEvent>>
    UISummonEventListPopup::CachedResponseGetSummonEvent;

REGISTER_COMPONENT(UISummonEventListPopup);

void UISummonEventListPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_buttonClose", _buttonClose);
    b("_eventReuseScrollView", _eventReuseScrollView);
    b("_buttonChangeTime", _buttonChangeTime);
    b("_textTimeType", _textTimeType);
}

void UISummonEventListPopup::CheckSummonEvent(bool openOnActiveEvent, bool forceRefresh) {
    if (SummonEventLocks::IsLocked()) {
        return;
    }
    Task<> refresh = AsyncInit(openOnActiveEvent, forceRefresh);
}

// The pointer leads into the cached list, so it must not be kept across a refresh, which can
// replace or erase the elements.
const ActiveSummonEventDto* UISummonEventListPopup::ActiveEventOf(int eventId) {
    if (!CachedList()) {
        return nullptr;
    }
    const auto& events = CachedList()->activeEvents;
    const auto found = std::ranges::find(events, eventId, &ActiveSummonEventDto::eventId);
    return found == events.end() ? nullptr : &*found;
}

// One running event is enough. Both ends are exclusive: a run from 10:00 to 12:00 counts at 11:00
// but not at 10:00 or 12:00 sharp.
bool UISummonEventListPopup::CachedListRuns(DateTime now, bool isLocalTime) {
    if (!CachedList()) {
        return false;
    }
    return std::ranges::any_of(CachedList()->activeEvents, [&](const ActiveSummonEventDto& event) {
        return SummonEventTimes::Shown(event.startedTime, isLocalTime) < now &&
               now < SummonEventTimes::Shown(event.finishedTime, isLocalTime);
    });
}

// Needs a stored list, since it goes through the optional unchecked.
void UISummonEventListPopup::DropEventsWithoutRows() {
    std::erase_if(CachedList()->activeEvents,
                  [](const ActiveSummonEventDto& event) { return EventRowOf(event.eventId) == nullptr; });
}

Task<> UISummonEventListPopup::AsyncInit(bool openOnActiveEvent, bool forceRefresh) {
    const DateTime now = SummonEventTimes::Now(_isLocalTime);
    if (forceRefresh || !CachedListRuns(now, _isLocalTime)) {
        vantel::ResponseGetSummonEvent answer;
        {
            // The lock lives in this inner block, so it is released once the answer is in and not
            // after the later wait for the player's level.
            const InputLock lock(true);
            answer = co_await vantel::RefusedWhenUnanswered(
                QXVantelManager::Instance().Of<SummonEventCalls>().AsyncGetSummonEvent());
        }
        // A refused list tells nothing of the events: those known stay, with the icon into them.
        const bool refused = answer.successCode != 0;
        // A refused answer is still stored when nothing was kept before, which gives the steps
        // below a list to read.
        if (!refused || !CachedList()) {
            CachedList() = std::move(answer);
        }
        // Without a request to open, a refusal stays silent and the kept list still decides on the
        // icon.
        if (refused && openOnActiveEvent) {
            UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
            co_return;
        }
    }
    if (!CachedList()) {
        CachedList().emplace();
    }
    // Must come before the emptiness test: with a single listed event that has no row, hasEvents
    // is false, nothing opens and the icon is hidden.
    DropEventsWithoutRows();
    const bool hasEvents = !CachedList()->activeEvents.empty();
    FindSummonEventIcon();
    // Opening comes before ShowIcon, which may wait a long time for the level.
    if (hasEvents && openOnActiveEvent) {
        OpenActiveEvents();
    }
    co_await ShowIcon(hasEvents);
}

Task<> UISummonEventListPopup::ShowIcon(bool hasEvents) {
    if (!SummonEventIcon) {
        co_return;
    }
    if (!hasEvents) {
        SummonEventIcon->SetActiveIcon(false);
        co_return;
    }
    // An icon in view is left alone, since another Init would raise a red dot that a tap has
    // cleared.
    if (SummonEventIcon->IsActive()) {
        co_return;
    }
    co_await WaitUntil([] { return PlayerLevel() >= SummonEventLocks::MinLevel(); });
    // The icon can go away during the wait, so the ref is tested again.
    if (SummonEventIcon) {
        SummonEventIcon->Init();
    }
}

void UISummonEventListPopup::FindSummonEventIcon() {
    if (SummonEventIcon) {
        return;
    }
    // Hidden icons are included, because an icon switched off by SetActiveIcon(false) must still
    // be found to be shown later.
    const std::vector<UISummonEventIcon*> icons = Node::FindComponents<UISummonEventIcon>(Inactive::INCLUDE);
    if (!icons.empty()) {
        SummonEventIcon = Ref(icons.front());
    }
}

void UISummonEventListPopup::OpenActiveEvents() {
    const auto& events = CachedList()->activeEvents;
    // Expects at least one event, as front() on an empty list is undefined; AsyncInit checks
    // hasEvents first.
    if (events.size() > 1) {
        PushPanel(*this);
        return;
    }
    if (const Ref<UISummonEventPanel> panel = UIManagedPanel::Get<UISummonEventPanel>()) {
        panel->OpenSummonEventPanel(events.front().eventId, _isLocalTime, SummonEventContentType::Attendance);
    }
}

void UISummonEventListPopup::OnOpen() {
    _isLocalTime = false;
    SetTimeTypeText();
    loadUrlImg.clear();
    Init();
}

void UISummonEventListPopup::Init() {
    if (!_hasInitOnce) {
        _hasInitOnce = true;
        _buttonClose->SetOnClick(this, [] { PopPanel(); });
        _buttonChangeTime->SetOnClick(this, &UISummonEventListPopup::OnClickChangeTime);
    }
    _eventReuseScrollView->Init<UISummonEventListSlot>(this, &UISummonEventListPopup::OnUpdateSlot,
                                                       &UISummonEventListPopup::OnGetSlotCount);
    _eventReuseScrollView->Refresh(true);
    // A countdown left from an earlier opening is stopped first, so that one loop at a time
    // refreshes the rows.
    countdownRoutine.StopAndClear();
    StartRoutine(countdownRoutine, CountDown());
}

Routine UISummonEventListPopup::CountDown() {
    while (true) {
        co_await WaitSecondsRealtime(COUNTDOWN_SECONDS);
        _eventReuseScrollView->Refresh(false);
    }
}

void UISummonEventListPopup::Redraw() {
    _eventReuseScrollView->Refresh(false);
}

void UISummonEventListPopup::OnClickChangeTime() {
    _isLocalTime = !_isLocalTime;
    SetTimeTypeText();
    _eventReuseScrollView->Refresh(false);
}

void UISummonEventListPopup::SetTimeTypeText() {
    _textTimeType->SetText(Localization::Dev(_isLocalTime ? LOCAL_TIME_TEXT : KOREAN_TIME_TEXT));
}

int UISummonEventListPopup::OnGetSlotCount() const {
    return CachedList() ? static_cast<int>(CachedList()->activeEvents.size()) : 0;
}

void UISummonEventListPopup::OnUpdateSlot(int index, UISummonEventListSlot& slot) {
    // The cached list can be replaced by a shorter one, so an index past its end hides the row
    // before the element is read.
    if (index >= OnGetSlotCount()) {
        slot.SetActive(false);
        return;
    }
    const ActiveSummonEventDto& event = CachedList()->activeEvents[index];
    const SummonEventData* row = EventRowOf(event.eventId);
    const DateTime now = SummonEventTimes::Now(_isLocalTime);
    const DateTime start = SummonEventTimes::Shown(event.startedTime, _isLocalTime);
    const DateTime finish = SummonEventTimes::Shown(event.finishedTime, _isLocalTime);
    const DateTime contentFinish = SummonEventTimes::Shown(event.contentFinishedTime, _isLocalTime);
    // The row test comes before any use of row below. Unlike in CachedListRuns, both ends count as
    // running here.
    if (!row || now < start || now > finish) {
        slot.SetActive(false);
        return;
    }
    // With a start on 1 May, pages until 10 May and the shop until 14 May, 5 May shows the running
    // period with 5 days left, and 12 May shows the shop text with 2 days left.
    const bool contentRuns = start < now && contentFinish > now;
    const std::string duration =
        contentRuns ? Localization::Dev(RUNNING_PERIOD_TEXT, CommonUI::GetDayText(start),
                                        CommonUI::GetDayText(contentFinish),
                                        CommonUI::GetRemainTimeText(contentFinish - now))
                    : Localization::Dev(SHOP_PERIOD_TEXT, CommonUI::GetRemainTimeText(finish - now));
    const TextId name = row->eventNameLmk;
    const TextId help = row->eventSummonLmk;
    // The click action takes a copy, since event refers into a list that a refresh can replace
    // while the row stays on screen.
    const int eventId = event.eventId;
    // A row that reads that the shop is open enters the shop, rather than pages that have ended.
    const SummonEventContentType firstPage =
        contentRuns ? SummonEventContentType::Attendance : SummonEventContentType::Shop;
    // SetActive(true) must precede LoadTitlePicture, which returns at once for a row that is not
    // active in the hierarchy.
    slot.SetDurationText(duration)
        .SetTitleText(Localization::Dev(name))
        .SetActive(true)
        .SetOnClickHelp([name, help] { UIHelpPopupManager::CreateHelpPopup(name, help); })
        .SetOnClickEnter(Callback(this, [this, eventId, firstPage] {
            if (const Ref<UISummonEventPanel> panel = UIManagedPanel::Get<UISummonEventPanel>()) {
                panel->OpenSummonEventPanel(eventId, _isLocalTime, firstPage);
            }
        }));
    slot.LoadTitlePicture(row->renewalThumbnailUrl, loadUrlImg);
}

}  // namespace ember
