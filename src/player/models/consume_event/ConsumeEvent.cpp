/*
 * Feeds the server's records of both events to their HUD icons. Login puts records in through the
 * Init that takes a type; the Init without arguments starts the red-gem watch and the purchase
 * handler, and both lead to UpdateEvent, which requests each event, stores the answer and redraws
 * its icon. The records, the set of icons turned on and the set of popups opened are static, so
 * every caller shares them. CreateEvent does nothing until the Init without arguments has run.
 */
#include "player/models/consume_event/ConsumeEvent.h"

#include "core/singletons/CoroutineManager.h"
#include "engine/scene/Routine.h"
#include "player/UserInfoManager.h"
#include "player/ports/ConsumeEventScreens.h"
#include "player/rules/items/ItemRules.h"
#include "sdk/web/Unanswered.h"
#include "session/QXVantelManager.h"
#include "session/consume_event/ConsumeEventCalls.h"
#include "tables/GameVariables.h"
#include "ui/events/UIEventManager.h"

namespace ember::Player {
namespace {

using EventType = ConsumeEvent::EventType;

constexpr EventType EVENT_TYPES[] = {EventType::SevenDayConsumeEvent, EventType::AmountEvent};
/// Red gems spent between two looks that make both events worth reading again.
constexpr int REFRESH_SPEND = 100;
constexpr double WATCH_SECONDS = 1;

// Kept outside the routine so that Init can stop a watch still in the slot before it starts
// another.
Resettable<RoutineSlot> checkCor;

ConsumeEventCalls& Calls() {
    return QXVantelManager::Instance().Of<ConsumeEventCalls>();
}

bool IsEvent(EventType type) {
    return type == EventType::SevenDayConsumeEvent || type == EventType::AmountEvent;
}

// Zero while there is no user state, so the watch can look at any time.
Decimal HeldRedGems() {
    UserInfoManager* user = UserInfoManager::Find();
    return user ? user->Items().GetItemCount(GameVariables::GemItemId) : Decimal(0);
}

}  // namespace

void ConsumeEvent::Init(EventType pEventType, std::optional<vantel::ResponseConsumeDto> pResponseConsumeDto) {
    Store(pEventType, std::move(pResponseConsumeDto));
}

void ConsumeEvent::Init() {
    if (*initFlag) {
        return;
    }
    // Set before anything starts, so a second call neither starts another watch nor registers the
    // handler twice.
    initFlag = true;
    Component& host = CoroutineManager::Instance();
    checkCor->StopAndClear();
    host.StartRoutine(*checkCor, RedGemWatch());
    UIEventManager::Register(UIEventType::EVENT_PURCHASE_CASH_SUCCESS, &host, [] { UpdateEvent(); });
    // Records from login went through Store, which redraws nothing, so both icons are brought up
    // to date here.
    UpdateIcon(EventType::SevenDayConsumeEvent);
    UpdateIcon(EventType::AmountEvent);
}

void ConsumeEvent::UpdateEvent() {
    for (const EventType type : EVENT_TYPES) {
        AsynUpdateData(type,
                       [type](const vantel::ResponseConsumeDto& record) { StoreAndRedraw(type, record); });
    }
}

// Hands every answer on, refusals included; StoreAndRedraw leaves it to TakeRead to sort them out.
Task<> ConsumeEvent::AsynUpdateData(EventType pEventType, StoreRecord pResponseConsume) {
    const vantel::ResponseConsumeDto record = co_await RequestInfo(pEventType);
    if (pResponseConsume) {
        pResponseConsume(record);
    }
}

Task<> ConsumeEvent::AsynInitData(EventType pEventType) {
    const vantel::ResponseConsumeDto record = co_await RequestInfo(pEventType);
    Store(pEventType, record);
}

void ConsumeEvent::UpdateIcon(EventType eventType) {
    const ConsumeEventInfo* info = GetEventInfo(eventType);
    if (!info || !IsEvent(eventType)) {
        return;
    }
    // An event that is not running gets the call too, with false, so an icon does not outlast its
    // event.
    ConsumeEventScreens::SetActiveIcon(eventType, info->IsActiveEvent(), info->GetReddotState());
}

void ConsumeEvent::CreateEvent() {
    if (!*initFlag) {
        return;
    }
    for (const EventType type : EVENT_TYPES) {
        const ConsumeEventInfo* info = GetEventInfo(type);
        // Add comes last on purpose: an event enters the set only once it runs, and one that does
        // not run yet gets its turn at a later call.
        if (info && info->IsActiveEvent() && activeEvent->Add(type)) {
            ConsumeEventScreens::SetActiveIcon(type, true, true);
        }
    }
}

// Points into the map, whose entries stay in place when others are added; the pointer lasts until
// the map is reset.
ConsumeEventInfo* ConsumeEvent::GetEventInfo(EventType eventType) {
    const auto entry = eventMap->find(eventType);
    return entry == eventMap->end() ? nullptr : &entry->second;
}

void ConsumeEvent::CheckEventRedDot(EventType eventType) {
    showRedDot->Add(eventType);
}

bool ConsumeEvent::HasCheckedRedDot(EventType eventType) {
    return showRedDot->Contains(eventType);
}

Task<vantel::ResponseConsumeDto> ConsumeEvent::RequestInfo(EventType eventType) {
    return eventType == EventType::SevenDayConsumeEvent
               ? vantel::RefusedWhenUnanswered(Calls().AsyncConsumeEventInfo())
               : vantel::RefusedWhenUnanswered(Calls().AsyncAmountEventInfo());
}

Task<vantel::ResponseConsumeDto> ConsumeEvent::RequestReward(EventType eventType, int eventId,
                                                             int missionId) {
    return eventType == EventType::SevenDayConsumeEvent
               ? Calls().AsyncConsumeEventGetReward(eventId, missionId)
               : Calls().AsyncAmountEventGetReward(eventId, missionId);
}

// An entry already there is updated in place, as emplace would leave it unchanged.
void ConsumeEvent::Store(EventType eventType, std::optional<vantel::ResponseConsumeDto> record) {
    if (ConsumeEventInfo* info = GetEventInfo(eventType)) {
        info->UpdateInfo(std::move(record), eventType);
    } else {
        eventMap->emplace(eventType, ConsumeEventInfo(std::move(record), eventType));
    }
}

// The first record is stored whatever its code; later ones go through TakeRead. The icon is
// redrawn even when a refusal was dropped, as the event may have started or ended since.
void ConsumeEvent::StoreAndRedraw(EventType eventType, const vantel::ResponseConsumeDto& record) {
    if (ConsumeEventInfo* info = GetEventInfo(eventType)) {
        info->TakeRead(record);
    } else {
        Store(eventType, record);
    }
    UpdateIcon(eventType);
}

// The mark is the count at the last read, raised by every gain, so that small spends add up to the hundred.
// The first look only takes the count, as the mark starts at nothing.
Routine ConsumeEvent::RedGemWatch() {
    while (true) {
        const Decimal count = HeldRedGems();
        // With a mark of 1000, a count of 901 does nothing; at 900 both events are read and the
        // mark drops to 900. A rise to 1200 then moves the mark up without a read.
        if (*lastRedgemCnt - Decimal(REFRESH_SPEND) >= count) {
            UpdateEvent();
            lastRedgemCnt = count;
        } else if (count > *lastRedgemCnt) {
            lastRedgemCnt = count;
        }
        co_await WaitSecondsRealtime(WATCH_SECONDS);
    }
}

}  // namespace ember::Player
