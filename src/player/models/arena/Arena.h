#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/DateTime.h"
#include "engine/base/Resettable.h"
#include "sdk/cloud/arena/ArenaRecords.h"
#include "tables/values/DropItemData.h"

namespace ember::Player {

/// The client side of the two arenas. The arena's status comes from the server and is kept here to answer
/// what the screens ask; the server arena's daily and season times are chosen from its ranking answers, and
/// its last list of opponents is kept with the day's counters. The running fight is marked here, so that the
/// game's end of a fight posts it to the right arena.
class Arena {
public:
    /// The player's arena status as last received. Without one it answers as for a player who has none.
    class StatusCache {
    public:
        void UpdateStatus(vantel::ResponseGetArenaStatus status);

        bool CanOpenUi() const { return _lastStatus.has_value(); }
        /// The season's groups are still being made.
        bool IsSeasonMatching() const;
        int Tier() const;
        int Point() const;
        int GroupId() const;
        int LeftFreeTryCount() const;
        int LeftRedGemTryCount() const;
        bool IsJoinSeason() const;
        bool CanReceiveReward() const;
        bool IsExpelled() const;
        bool IsRequestJoin() const;

        // In Korean time; now, when there is no season.
        DateTime SeasonStartTime() const;
        DateTime SeasonEndTime() const;
        DateTime SettlementStartTime() const;
        DateTime NextSeasonStartTime() const;

        TimeSpan LeftTimeUntilSeasonEndTime() const;
        TimeSpan LeftTimeUntilNextSeasonStartTime() const;
        /// Until the settlement begins, which is at the season's end.
        TimeSpan LeftTimeUntilCalculate() const;
        bool IsSeason() const;
        /// Between the season's end, excluded, and the next start, included.
        bool IsCalculate() const;

    private:
        DateTime SeasonTime(std::string vantel::ArenaSeasonStatusDto::* field) const;
        const vantel::ArenaStatusDto* MyInfo() const;

        std::optional<vantel::ResponseGetArenaStatus> _lastStatus;
    };

    static inline Resettable<StatusCache> LastStatusCache;

    /// Set by a successful start of either arena's fight; a successful end of either clears it.
    static inline Resettable<bool> IsArena{false};
    static inline Resettable<int> TargetCharacterId{0};
    static inline Resettable<std::string> RecordUuid;
    static inline Resettable<bool> IsServerArena{false};

    static const std::optional<vantel::ResponseGetServerArenaRecommend>& RecommendData() {
        return *recommendData;
    }
    static DateTime DailyStartTime() { return *dailyStartTime; }
    static DateTime DailyEndTime() { return *dailyEndTime; }
    static DateTime DailySettlementStartTime() { return *dailySettlementStartTime; }
    static DateTime SeasonStartTime() { return *seasonStartTime; }
    static DateTime SeasonEndTime() { return *seasonEndTime; }
    static DateTime SeasonSettlementStartTime() { return *seasonSettlementStartTime; }
    static DateTime NextSeasonStartTime() { return *nextSeasonStartTime; }

    /// At login, from the integrated load. While the arena is locked the cache stays without a status.
    static void Init(const vantel::ResponseGetArenaStatus& res);
    static void Init(const vantel::ResponseGetServerArenaRanking& res);
    /// The first daily season that holds now, both ends included, sets the day's times.
    static void InitDailyTime(const std::optional<vantel::ServerArenaSeasonStatusDto>& seasonInfo);
    /// Reminds the player of the server arena's tries still left, when the app goes to the background.
    static void SetArenaLocalPush();

    /// The mark of a fight about to load: none is running.
    static void ClearFight();
    static void MarkArenaFight(int targetCharacterId);
    static void MarkServerArenaFight(int targetCharacterId, std::string recordUuid);

    static Task<vantel::ResponseGetArenaStatus> AsyncGetArenaStatus();
    static Task<vantel::ResponseBase> AsyncArenaBattleStart(int targetCharacterId, int currencyKey);
    static Task<vantel::ResponseArenaBattleEnd> AsyncArenaBattleEnd(int targetCharacterId,
                                                                    int winnerCharacterId);
    static Task<vantel::ResponseGetArenaBattleRecord> AsyncGetArenaBattleRecord(int count, int page);
    static Task<vantel::ResponseGetArenaRank> AsyncGetArenaRank(int start, int stop);
    static Task<vantel::ResponseBase> AsyncArenaSeasonJoin();
    static Task<vantel::ResponseBase> AsyncArenaRewardReceive();
    static Task<vantel::ResponseGetServerArenaRanking> AsyncGetServerArenaRanking(int start, int stop);
    static Task<vantel::ResponseGetServerArenaRecommend> AsyncGetServerArenaRecommend();
    static Task<vantel::ResponseGetServerArenaRecommend> AsyncGetServerArenaRecommendRefresh(int refreshType);
    static Task<vantel::ResponseServerArenaBattleStart> AsyncServerArenaBattleStart(int targetCharacterId,
                                                                                    int battleType);
    static Task<vantel::ResponseArenaBattleEnd> AsyncServerArenaBattleFinish(std::string recordUuid,
                                                                             int winnerCharacterId);
    static Task<vantel::ResponseBase> AsyncServerArenaRewardReceive();
    static Task<vantel::ResponseGetServerArenaStatus> AsyncServerArenaObtainTicket(int obtainType, int count);
    static Task<vantel::ResponseGetServerArenaBattleRecord> AsyncGetServerArenaBattleRecord(int count,
                                                                                            int page);

    /// What the reward popup lists for the bundles that a receipt granted.
    static std::vector<DropItemData> ReceivedRewards(const std::vector<int>& bundleIds);

private:
    static inline Resettable<std::optional<vantel::ResponseGetServerArenaRecommend>> recommendData;
    static inline Resettable<DateTime> dailyStartTime{DateTime::MaxValue()};
    static inline Resettable<DateTime> dailyEndTime{DateTime::MinValue()};
    static inline Resettable<DateTime> dailySettlementStartTime{DateTime::MinValue()};
    static inline Resettable<DateTime> seasonStartTime{DateTime::MaxValue()};
    static inline Resettable<DateTime> seasonEndTime{DateTime::MinValue()};
    static inline Resettable<DateTime> seasonSettlementStartTime{DateTime::MinValue()};
    static inline Resettable<DateTime> nextSeasonStartTime{DateTime::MaxValue()};
};

}  // namespace ember::Player
