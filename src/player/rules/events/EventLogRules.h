#pragma once

#include "engine/base/DateTime.h"
#include "player/records/OrdealDungeonResetType.h"
#include "player/rules/Rules.h"
#include "tables/shared/MissionPassMissionType.h"
#include "tables/shared/RankingEventRows.h"

namespace ember {

namespace vantel {
struct MailBundleDto;
}
struct RankingEventRun;

/// What the account keeps of the contests that the server holds: by day, the progress and spending on the
/// mission pass and the resets of the ordeal dungeon; by run, the progress on ranking events. And the new
/// users' guide event, whose quests count here and which the server can steer by mail.
class EventLogRules : public Rules {
public:
    using Rules::Rules;

    /// The day's total for the mission, or 0 when no mission pass has a mission of that kind.
    int AddMissionPassLog(vantel::MissionPassMissionType missionType, int processAmount, int currencyKey,
                          int currencyAmount);
    void AddOrdealDungeonLog(OrdealDungeonResetType resetType, int floor);

    /// The run's total, or 0 when no run of that kind is on. A stage clear sets the total, all else adds.
    int AddRankingEventLog(vantel::RankingEventMissionType missionType, int processAmount, int currencyKey,
                           int currencyAmount);
    /// Enters a run that the server counts and this account has lost, and gives the server's total for any
    /// other.
    int CheckRankingEventLog(vantel::RankingEventMissionType missionType, int processAmount, int currencyKey,
                             int currencyAmount, int totalProcessAmount);
    int GetTotalProcessAmount(const std::string& uuid) const;

    /// The time of the last reset of the ordeal dungeon.
    void SetOrdealDungeonResetTime();

    // The new users' guide event
    void AddNewUserEventQuestData(vantel::MissionPassMissionType type, int64_t value);
    int64_t GetNewUserEventQuestCount(vantel::MissionPassMissionType type) const;
    void addNewUserEventRewardData(int id);
    bool GetNewUserEventIsRewarded(int id) const;
    bool GetNewUserEventIsAllClear() const;
    /// Acts on a control mail of the server.
    void SetNewUserEventGuideData(const vantel::MailBundleDto& mailBundleDto);

    DateTime GetNewUserGuideEventStartTime() const;
    void SetNewUserGuideEventStartTime(DateTime time);
    DateTime GetNewUserGuideEventEndTime() const;
    void SetNewUserGuideEventEndTime(DateTime time);

private:
    std::string TodayKey() const;
    void AddRankingEventRun(const RankingEventRun& run);
    int CountRankingProgress(const RankingEventRun& run, vantel::RankingEventMissionType missionType,
                             int processAmount, int currencyKey, int currencyAmount);
    void CompleteNewUserQuest(int64_t position);
};

}  // namespace ember
