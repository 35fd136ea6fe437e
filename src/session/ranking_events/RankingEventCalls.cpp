/*
 * Keeps the list of running ranking events and sends the calls that report progress, read ranks,
 * collect rewards and buy from the event shops. AsyncGetPlayAbleRankingEvent is the hub: it reuses
 * or fetches the list, then rebuilds the map by mission type and sets the panel's icon. Lookups by
 * mission type read that map, so they find nothing until the hub has run. Server times are UTC and
 * are turned into Korean time before they are compared with the clock.
 */
#include "session/ranking_events/RankingEventCalls.h"

#include <algorithm>
#include <utility>

#include "core/time/KoreanTime.h"
#include "core/time/TimeManager.h"
#include "sdk/cloud/ranking_events/RankingEventRequests.h"
#include "sdk/static_data/VantelStaticData.h"
#include "session/QXVantelManager.h"
#include "session/ports/RankingEventPlayer.h"
#include "tables/shared/RankingEventRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember {

using namespace vantel;
using GameExtensions::ConvertUtcToKST;
using GameExtensions::ToDateTime;

namespace {

DateTime ToKst(const std::string& isoString) {
    return ConvertUtcToKST(ToDateTime(isoString));
}

// Both times are later handed to ToDateTime without a further check, so FetchList lets only events
// that pass this test into the kept list.
bool HasReadableTimes(const RankingEventDto& event) {
    return DateTime::TryParse(event.startedTime) && DateTime::TryParse(event.finishedTime);
}

/// The success code of a clear that was not sent, since no event of its kind runs.
constexpr int NOT_RUNNING_CODE = 1;

}  // namespace

// The range matters only when a fetch takes place, as a reused list is returned whole. The map and
// the icon are redone either way, so a panel that appeared since the last fetch still gets its
// state. If the fetch throws, neither is touched, and the dereference at the end is reached only
// with a list in place.
Task<ResponseGetPlayAbleRankingEvent> RankingEventCalls::AsyncGetPlayAbleRankingEvent(int start, int length) {
    if (!CanReuseList()) {
        co_await FetchList(start, length);
    }
    RebuildMap();
    UpdateIcon();
    co_return *lastPlayAbleRankingEvent;
}

// A list holds for one Korean day and until its earliest event ends. One stored at 23:50 is
// fetched again at 00:05, and one whose first event ends at 18:00 is fetched again from 18:00 on.
// Without a finish time, as after an empty list, only the date limits it.
bool RankingEventCalls::CanReuseList() const {
    const DateTime now = TimeManager::ServerTimeKstNow();
    // A refusal carries no events: kept, it would hide the day's events until Korean midnight.
    return lastRankingEventCheckTime && lastRankingEventCheckTime->Date() == now.Date() &&
           lastPlayAbleRankingEvent && lastPlayAbleRankingEvent->successCode == 0 &&
           (!nextFinishEventTime || *nextFinishEventTime > now);
}

Task<> RankingEventCalls::FetchList(int start, int length) {
    // Cleared while the fetch is on its way, so that other callers reuse the list meanwhile.
    const std::optional<DateTime> clearedFinish = std::exchange(nextFinishEventTime, std::nullopt);
    ResponseGetPlayAbleRankingEvent response;
    try {
        response =
            co_await Cloud<RankingEventRequests>().RequestGetPlayAbleRankingEvent(start, length, Token());
    } catch (...) {
        // Put back, or the stale list would be reused until Korean midnight: the next call tries again.
        nextFinishEventTime = clearedFinish;
        throw;
    }
    // The server writes the times and may name events newer than the tables: such an event is left
    // out, so that it never breaks the rest of the list.
    const auto& rows = session.Static().Shared().rankingEventData;
    // Dropping events without a row here is what lets RebuildMap index the table by event id
    // without a check.
    std::erase_if(response.eventList, [&rows](const RankingEventDto& event) {
        return !HasReadableTimes(event) || !rows.Has(event.eventId);
    });
    lastPlayAbleRankingEvent = std::move(response);
    // Taken after the answer has arrived, so a fetch that starts at 23:59 and ends at 00:01 counts
    // for the new day.
    lastRankingEventCheckTime = TimeManager::ServerTimeKstNow();

    const std::vector<RankingEventDto>& events = lastPlayAbleRankingEvent->eventList;
    if (events.empty()) {
        // The finish time stays cleared, so an accepted empty list is reused until the Korean date
        // changes.
        co_return;
    }
    std::vector<DateTime> finishes;
    finishes.reserve(events.size());
    for (const RankingEventDto& event : events) {
        finishes.push_back(ToDateTime(event.finishedTime));
    }
    // The first of equal times is the earliest, as a stable sort would have it.
    const auto earliest = std::ranges::min_element(finishes);
    // Converted to compare with the Korean clock in CanReuseList: of finishes at 12:00 and 09:00
    // UTC the second is picked and kept as 18:00.
    nextFinishEventTime = ConvertUtcToKST(*earliest);
}

void RankingEventCalls::RebuildMap() {
    if (!lastPlayAbleRankingEvent) {
        return;
    }
    const auto& rows = session.Static().Shared().rankingEventData;
    // Replaces the old map with an empty one, so events that left the list vanish. Pointers from
    // GetRankingEventDtoByMissionType end here and must not be held across a refresh.
    rankingEventDtoDic.emplace();
    for (const RankingEventDto& event : lastPlayAbleRankingEvent->eventList) {
        // The first event of each mission type wins.
        rankingEventDtoDic->try_emplace(rows[event.eventId].missionType, event);
    }
}

// The panel is searched for only while none is held. Without one nothing happens, so the list can
// also be loaded where no panel is open.
void RankingEventCalls::UpdateIcon() {
    if (!uiGamePanel) {
        uiGamePanel = RankingEventPlayer::FindGamePanel();
    }
    if (uiGamePanel && lastPlayAbleRankingEvent) {
        RankingEventPlayer::UpdateRankingEventIcon(*uiGamePanel,
                                                   !lastPlayAbleRankingEvent->eventList.empty());
    }
}

// Asks for as many events as the table has rows, since an event without a row would be dropped
// anyway.
Task<> RankingEventCalls::AsyncRefreshRankingEventDto() {
    const int eventCount = static_cast<int>(session.Static().Shared().rankingEventData.size());
    co_await AsyncGetPlayAbleRankingEvent(0, eventCount);
}

Task<ResponsePostClearMission> RankingEventCalls::AsyncPostClearMission(RankingEventMissionType missionType,
                                                                        int64_t processAmount,
                                                                        int currencyKey, int currencyAmount,
                                                                        int64_t totalProcessAmount) {
    // Comes first so that the running check below sees a current list and map. If this fetch
    // throws, no clear is reported.
    co_await AsyncGetPlayAbleRankingEvent(0, CLEAR_MISSION_LIST_LENGTH);
    if (!IsRankingEventOnDuration(missionType)) {
        ResponsePostClearMission notRunning;
        notRunning.successCode = NOT_RUNNING_CODE;
        co_return notRunning;
    }
    // Asked for only once the event is known to run, so a clear outside an event leaves the log
    // alone. The request carries both this run's amount and the total.
    const int64_t total =
        RankingEventPlayer::CheckRankingEventLog(missionType, static_cast<int>(processAmount), currencyKey,
                                                 currencyAmount, static_cast<int>(totalProcessAmount));
    co_return co_await Cloud<RankingEventRequests>().RequestPostClearMission(missionType, processAmount,
                                                                             total, Token());
}

// Null both before the first list has been mapped and for a type without an event. The pointer
// leads into the map, which keeps ownership.
const RankingEventDto* RankingEventCalls::GetRankingEventDtoByMissionType(
    RankingEventMissionType missionType) const {
    if (!rankingEventDtoDic) {
        return nullptr;
    }
    const auto found = rankingEventDtoDic->find(missionType);
    return found == rankingEventDtoDic->end() ? nullptr : &found->second;
}

// Both ends count as running. The check is needed beside the list, since an event may be listed
// before it starts.
bool RankingEventCalls::IsRankingEventOnDuration(RankingEventMissionType missionType) const {
    const RankingEventDto* event = GetRankingEventDtoByMissionType(missionType);
    if (!event) {
        return false;
    }
    const DateTime now = TimeManager::ServerTimeKstNow();
    return ToKst(event->startedTime) <= now && now <= ToKst(event->finishedTime);
}

// From here on the calls go straight to the server: they neither read nor refresh the kept list,
// and the caller gets the client's task as it is.
Task<ResponseGetMissionRank> RankingEventCalls::AsyncGetMissionRank(int eventId, int start, int stop) {
    return Cloud<RankingEventRequests>().RequestGetMissionRank(eventId, start, stop, Token());
}

Task<ResponseGetRankingEventMissionProcess> RankingEventCalls::AsyncGetMissionProcess(int eventId) {
    return Cloud<RankingEventRequests>().RequestGetMissionProcess(eventId, Token());
}

Task<ResponsePostReceiveMissionReward> RankingEventCalls::AsyncPostReceiveMissionReward(int pkEventId,
                                                                                        int missionIndex) {
    return Cloud<RankingEventRequests>().RequestPostReceiveMissionReward(pkEventId, missionIndex, Token());
}

Task<ResponseGetRankingEventShopProduct> RankingEventCalls::AsyncGetRankingEventShopProduct() {
    return Cloud<RankingEventRequests>().RequestGetRankingEventShopProduct(Token());
}

// Returns the same record type as the item shop above, so the caller must remember which shop it
// asked: each has its own purchase call below.
Task<ResponseGetRankingEventShopProduct> RankingEventCalls::AsyncGetRankingEventRedGemShopProduct() {
    return Cloud<RankingEventRequests>().RequestGetRankingEventRedGemShopProduct(Token());
}

Task<ResponseSuccessCodeBase> RankingEventCalls::AsyncPostPurchaseRankingEventItemShop(int productId,
                                                                                       int count) {
    return Cloud<RankingEventRequests>().RequestPostPurchaseRankingEventItemShop(productId, count, Token());
}

Task<ResponseSuccessCodeBase> RankingEventCalls::AsyncPostPurchaseRankingEventRedGemShop(int productId,
                                                                                         int count) {
    return Cloud<RankingEventRequests>().RequestPostPurchaseRankingEventRedGemShop(productId, count, Token());
}

}  // namespace ember
