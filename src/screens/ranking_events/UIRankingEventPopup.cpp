/*
 * Asks the server for the playable ranking events at each opening, under an input lock, then binds
 * the scroll view, which calls back for the row count and for each row. Later redraws start from
 * the answer that `RankingEventCalls` has stored, bind the rows with the present time, and ask the
 * server again only when a listed event has ended. The guide, the count and the rows share
 * `_lastActiveEvent`, which is empty before the first answer and after an opening's call has
 * failed.
 */
#include "screens/ranking_events/UIRankingEventPopup.h"

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Errors.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "player/models/shop/Shop.h"
#include "screens/ranking_events/UIRankingEventContentPopup.h"
#include "screens/summon_events/SummonEventTimes.h"
#include "session/QXVantelManager.h"
#include "session/ranking_events/RankingEventCalls.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/RankingEventRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/ShopRows.h"
#include "tables/types/LogSourceType.h"
#include "tables/wording/DurationTexts.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/PanelOpening.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIHelpPopupManager.h"

namespace ember {
namespace {

using vantel::RankingEventDto;

constexpr TextId LOCAL_TIME_TEXT{21925};
constexpr TextId KOREAN_TIME_TEXT{21926};
constexpr TextId RUNNING_PERIOD_TEXT{12066};
constexpr TextId SHOP_TITLE_TEXT{12024};
constexpr TextId LIST_REFUSED_TEXT{11375};

}  // namespace

REGISTER_COMPONENT(UIRankingEventSlot);
REGISTER_COMPONENT(UIRankingEventPopup);

void UIRankingEventPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_goNoneGuide", _goNoneGuide);
    b("_buttonStore", _buttonStore);
    b("_buttonClose", _buttonClose);
    b("_buttonChangeTime", _buttonChangeTime);
    b("_textTimeType", _textTimeType);
    b("_rankingEventReuseScrollView", _rankingEventReuseScrollView);
    b("_goLoading", _goLoading);
}

// Each opening begins in Korean time and forgets which end was already asked after. This state is
// reset before `Init`, because the rows that its answer binds read it.
void UIRankingEventPopup::OnOpen() {
    _isLocalTime = false;
    _endAskedFor.reset();
    SetTimeTypeText();
    loadUrlImg.clear();
    Init();
}

// Back on top after an event's popup, which may have closed because its event ended: the rows are bound
// again with the time of now, since time passing notes no change of the state.
void UIRankingEventPopup::OnMaximize() {
    Redraw();
}

void UIRankingEventPopup::Init() {
    // The click actions are set at the first opening only, while the list below is asked for at
    // every one.
    if (!_hasInitOnce) {
        _hasInitOnce = true;
        _buttonClose->SetOnClick(this, [] { PopPanel(); });
        _buttonStore->SetOnClick(this, [] {
            Player::Shop::OpenShopPanel(SHOP_TITLE_TEXT, vantel::ShopType::RankingEvent,
                                        static_cast<int>(LogSourceType::ranking_event), {});
        });
        _buttonChangeTime->SetOnClick(this, &UIRankingEventPopup::OnClickChangeTime);
    }
    // Not awaited, so `OnOpen` returns while the call still runs.
    Task<> init = AsyncInit();
}

Task<> UIRankingEventPopup::AsyncInit() {
    {
        // Held across the wait until this inner block ends. The loading mark goes after that, and
        // until then it also keeps `Redraw` away from rows that are not bound yet.
        const InputLock lock(true);
        _goLoading->SetActive(true);
        try {
            _lastActiveEvent =
                co_await QXVantelManager::Instance().Of<RankingEventCalls>().AsyncGetPlayAbleRankingEvent(
                    0, ListLength());
        } catch (const Error&) {
            // A failed call leaves no list, yet the steps below still run: the notice shows, the
            // guide stays hidden and the row count is 0.
            _lastActiveEvent.reset();
        }
        if (!IsListAccepted()) {
            UINoticeManager::ShowDefaultNotice(LIST_REFUSED_TEXT);
        }
        ShowNoneGuide();
        _rankingEventReuseScrollView->Init<UIRankingEventSlot>(this, &UIRankingEventPopup::OnUpdateSlot,
                                                               &UIRankingEventPopup::OnGetSlotCount);
        _isListBound = true;
        _rankingEventReuseScrollView->Refresh(true);
    }
    _goLoading->SetActive(false);
}

void UIRankingEventPopup::Redraw() {
    // `_isListBound` stays true after the first opening, so at a later one it is the loading mark
    // that holds a redraw back until the new answer is in.
    if (!_isListBound || _goLoading->ActiveSelf()) {
        return;
    }
    // Another caller may have brought the stored list up to date since this one was read; a refusal it met
    // carries no events and does not replace the list in view.
    const auto& stored = QXVantelManager::Instance().Of<RankingEventCalls>().LastPlayAbleRankingEvent();
    // After a failed opening `_lastActiveEvent` is empty, and a stored list does not fill it here;
    // only the next opening's answer does.
    if (_lastActiveEvent && stored && stored->successCode == 0) {
        _lastActiveEvent = stored;
    }
    ShowNoneGuide();
    _rankingEventReuseScrollView->Refresh(false);
    // Comes after the stored list is taken, so a newer list that no longer holds the ended event
    // asks for nothing.
    AskAgainAfterAnEnd();
}

std::optional<DateTime> UIRankingEventPopup::LatestEndedFinish() const {
    if (!_lastActiveEvent) {
        return std::nullopt;
    }
    // Korean time whatever the popup shows, so that an end kept in `_endAskedFor` still compares
    // rightly after the player has switched the times.
    const DateTime now = SummonEventTimes::Now(false);
    std::optional<DateTime> latest;
    for (const RankingEventDto& event : _lastActiveEvent->eventList) {
        const DateTime finish = SummonEventTimes::Shown(event.finishedTime, false);
        // The moment of the finish itself still counts as running, as it does in `OnUpdateSlot`.
        // With finishes at 10:00 and 12:00, the result is 10:00 at 11:00 and 12:00 at 13:00.
        if (now > finish && (!latest || finish > *latest)) {
            latest = finish;
        }
    }
    return latest;
}

void UIRankingEventPopup::AskAgainAfterAnEnd() {
    const std::optional<DateTime> ended = LatestEndedFinish();
    // If the list was asked for after an end at 12:00, a list whose latest end is still 12:00
    // returns here, while one with an event that ended at 18:00 asks once more.
    if (!ended || (_endAskedFor && *_endAskedFor >= *ended)) {
        return;
    }
    // Noted before the call starts, because its answer runs `Redraw`, which comes back to this
    // method; a list still holding the ended event would otherwise be asked for over and over.
    _endAskedFor = ended;
    Task<> ask = AsyncAskAgain();
}

Task<> UIRankingEventPopup::AsyncAskAgain() {
    const PanelOpening asking(*this);
    try {
        co_await QXVantelManager::Instance().Of<RankingEventCalls>().AsyncGetPlayAbleRankingEvent(
            0, ListLength());
    } catch (const Error&) {
        // The rows in view stay; the next opening asks again.
        co_return;
    }
    // A late answer redraws only the opening that asked; Redraw takes the stored list as it now is.
    if (asking.Holds()) {
        Redraw();
    }
}

int UIRankingEventPopup::ListLength() {
    return static_cast<int>(SharedData().rankingEventRotationData.size());
}

// False both when no answer is held and when the server refused with a code other than 0, so
// callers that must tell the two apart cannot use it.
bool UIRankingEventPopup::IsListAccepted() const {
    return _lastActiveEvent && _lastActiveEvent->successCode == 0;
}

void UIRankingEventPopup::ShowNoneGuide() {
    // Only a list the server gave can tell that no event runs; a lost or refused one tells nothing.
    _goNoneGuide->SetActive(IsListAccepted() && _lastActiveEvent->eventList.empty());
}

Task<> UIRankingEventPopup::GetPlayAbleRankingEvent() {
    co_await QXVantelManager::Instance().Of<RankingEventCalls>().AsyncGetPlayAbleRankingEvent(0,
                                                                                              FIRST_EVENTS);
}

void UIRankingEventPopup::OnClickChangeTime() {
    // Changed first, since the label and the rows both read it. The server is not asked, as the
    // rows convert the same stored times anew.
    _isLocalTime = !_isLocalTime;
    SetTimeTypeText();
    _rankingEventReuseScrollView->Refresh(false);
}

void UIRankingEventPopup::SetTimeTypeText() {
    _textTimeType->SetText(Localization::Dev(_isLocalTime ? LOCAL_TIME_TEXT : KOREAN_TIME_TEXT));
}

// Goes from the rotation to its event id and from there to the event's row, checking each table
// before reading it. The pointer leads into the shared tables, so the caller does not own it.
const vantel::RankingEventData* UIRankingEventPopup::EventRowOf(const RankingEventDto& event) {
    const auto& shared = SharedData();
    if (!shared.rankingEventRotationData.Has(event.rotationId)) {
        return nullptr;
    }
    const int eventId = shared.rankingEventRotationData[event.rotationId].rankingEventId;
    return shared.rankingEventData.Has(eventId) ? &shared.rankingEventData[eventId] : nullptr;
}

int UIRankingEventPopup::OnGetSlotCount() const {
    return _lastActiveEvent ? static_cast<int>(_lastActiveEvent->eventList.size()) : 0;
}

void UIRankingEventPopup::OnUpdateSlot(int index, UIRankingEventSlot& slot) {
    // Without a list the count is 0, so every index returns here before `_lastActiveEvent` is
    // read.
    if (index < 0 || index >= OnGetSlotCount()) {
        return;
    }
    const RankingEventDto& event = _lastActiveEvent->eventList[index];
    const vantel::RankingEventData* found = EventRowOf(event);
    // A rotation that these tables do not know yet is no event to offer: it keeps its place, hidden.
    if (!found) {
        slot.SetActive(false);
        return;
    }
    const vantel::RankingEventData& row = *found;
    // All three times are taken with the same flag, so the comparison and the remaining time
    // `finish - now` never mix Korean with local time.
    const DateTime now = SummonEventTimes::Now(_isLocalTime);
    const DateTime start = SummonEventTimes::Shown(event.startedTime, _isLocalTime);
    const DateTime finish = SummonEventTimes::Shown(event.finishedTime, _isLocalTime);
    // A listed event that has not begun or is over keeps its place, hidden.
    if (now < start || now > finish) {
        slot.SetActive(false);
        return;
    }
    const TextId title = row.titleLmk;
    const TextId help = row.descLmk;
    slot.SetTitleText(Localization::Dev(title))
        .SetDurationText(Localization::Dev(RUNNING_PERIOD_TEXT, CommonUI::GetDayText(start),
                                           CommonUI::GetDayText(finish),
                                           CommonUI::GetRemainTimeText(finish - now)))
        .SetActive(true)
        .SetOnClickHelp([title, help] { UIHelpPopupManager::CreateHelpPopup(title, help); })
        .SetOnClickEnter(Callback(this, [this, event] {
            // The action holds its own copy of the event, since a redraw may replace the list
            // before the click. `_isLocalTime` is read at the click instead, so the event opens in
            // the time that the list then shows.
            if (const Ref<UIRankingEventContentPopup> popup =
                    UIManagedPanel::Get<UIRankingEventContentPopup>()) {
                PushPanel(*popup);
                Task<> init = popup->Init(event, _isLocalTime);
            }
        }));
    slot.LoadTitlePicture(row.renewalThumbnailUrl, loadUrlImg);
}

}  // namespace ember
