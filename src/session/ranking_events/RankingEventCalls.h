#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "engine/base/DateTime.h"
#include "sdk/cloud/ranking_events/RankingEventRecords.h"
#include "session/SessionCalls.h"
#include "tables/shared/RankingEventMissionType.h"

namespace ember {

class UIGamePanel;

/// The ranking events on the server. The list of playable events is kept, and unless refused reused until the
/// Korean day changes or its earliest event finishes; the event of each mission type is looked up from it,
/// and a mission clear is sent only while that event runs. The other calls are forwarded as they are.
class RankingEventCalls : public SessionCalls {
public:
    using SessionCalls::SessionCalls;

    using EventsByMission = std::map<vantel::RankingEventMissionType, vantel::RankingEventDto>;

    /// The stored list; `start` and `length` count only when it is fetched anew. Any failure, of the request,
    /// of an event id outside the tables or of a time, fails the whole call.
    Task<vantel::ResponseGetPlayAbleRankingEvent> AsyncGetPlayAbleRankingEvent(int start, int length);
    /// Brings the list up to date for every event of the tables.
    Task<> AsyncRefreshRankingEventDto();
    /// Answers success code 1, and sends nothing, while no event of the mission type runs.
    Task<vantel::ResponsePostClearMission> AsyncPostClearMission(vantel::RankingEventMissionType missionType,
                                                                 int64_t processAmount, int currencyKey,
                                                                 int currencyAmount,
                                                                 int64_t totalProcessAmount);

    /// Neither lookup fetches: both answer from the last list.
    const vantel::RankingEventDto* GetRankingEventDtoByMissionType(
        vantel::RankingEventMissionType missionType) const;
    /// From its start to its finish in Korean time, both included.
    bool IsRankingEventOnDuration(vantel::RankingEventMissionType missionType) const;

    Task<vantel::ResponseGetMissionRank> AsyncGetMissionRank(int eventId, int start, int stop);
    Task<vantel::ResponseGetRankingEventMissionProcess> AsyncGetMissionProcess(int eventId);
    Task<vantel::ResponsePostReceiveMissionReward> AsyncPostReceiveMissionReward(int pkEventId,
                                                                                 int missionIndex);
    Task<vantel::ResponseGetRankingEventShopProduct> AsyncGetRankingEventShopProduct();
    Task<vantel::ResponseGetRankingEventShopProduct> AsyncGetRankingEventRedGemShopProduct();
    Task<vantel::ResponseSuccessCodeBase> AsyncPostPurchaseRankingEventItemShop(int productId, int count);
    Task<vantel::ResponseSuccessCodeBase> AsyncPostPurchaseRankingEventRedGemShop(int productId, int count);

    const std::optional<vantel::ResponseGetPlayAbleRankingEvent>& LastPlayAbleRankingEvent() const {
        return lastPlayAbleRankingEvent;
    }

    Ref<UIGamePanel> GamePanel() const { return uiGamePanel; }
    void SetGamePanel(Ref<UIGamePanel> panel) { uiGamePanel = panel; }

private:
    /// The length of the list that a mission clear asks for when it must fetch.
    static constexpr int CLEAR_MISSION_LIST_LENGTH = 4;

    bool CanReuseList() const;
    Task<> FetchList(int start, int length);
    void RebuildMap();
    void UpdateIcon();

    std::optional<vantel::ResponseGetPlayAbleRankingEvent> lastPlayAbleRankingEvent;
    std::optional<DateTime> lastRankingEventCheckTime;
    std::optional<DateTime> nextFinishEventTime;
    std::optional<EventsByMission> rankingEventDtoDic;
    Ref<UIGamePanel> uiGamePanel;
};

}  // namespace ember
