#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Resettable.h"
#include "engine/base/TimeSpan.h"
#include "tables/shared/MissionRows.h"

namespace ember::Player {

/// One quest of the new-user guide event: a row of the quest table, read against the player's progress.
class NewUserGuildeEventQuestCache {
public:
    NewUserGuildeEventQuestCache() = default;
    explicit NewUserGuildeEventQuestCache(vantel::NewUserGuideEventQuestData data) : _data(std::move(data)) {}

    int Id() const { return _data.id; }
    int Day() const { return _data.day; }
    int Index() const { return _data.index; }
    TextId QuestNameLmk() const { return _data.questNameLmk; }
    int RewardMailBundleId() const { return _data.rewardMailBundleId; }
    vantel::MissionPassMissionType QuestType() const { return _data.questType; }

    /// The target: a stage or a promotion is reached or not, so its target is 1.
    int64_t QuestValue() const;
    int64_t GetQuestMaxValue() const { return QuestValue(); }
    int64_t GetQuestCurrentValue() const;
    bool GetIsClear() const { return GetQuestCurrentValue() >= QuestValue(); }
    bool GetIsRewarded() const;
    std::string GetTitleText() const;

private:
    vantel::NewUserGuideEventQuestData _data;
};

/// The new-user guide event: a personal event that starts once, when the player has the level and has
/// finished the training missions, and runs for a fixed number of minutes. Its quests are grouped by day,
/// the days opening every 24 hours from the start. The server keeps nothing of it: the times, the on flag,
/// the counters and the claims live in the user state; this adds the catalogue, the window and the icon.
class NewUserGuideEvent {
public:
    using QuestList = std::vector<std::shared_ptr<NewUserGuildeEventQuestCache>>;

    static const QuestList& NewUserGuildeEventQuestCaches() { return *questCaches; }
    static const OrderedMap<int, QuestList>& NewUserGuildeEventQuestDayMap() { return *questDayMap; }
    /// The day's quests, in table order; none for a day that the table lacks.
    static QuestList QuestsOfDay(int day);
    static int DayCount() { return questDayMap->Count(); }

    static void Init();
    static void CreateEvent();
    static void OpenEvent();
    static void UpdateIcon();

    static bool IsActiveEvent();
    static TimeSpan GetRemainTime();
    static bool IsEventEnd() { return GetRemainTime() <= TimeSpan{}; }
    static int GetProgressDay();

    /// A quest of an open day is cleared and not yet claimed, or the all-clear reward waits.
    static bool HasReward();
    static bool CanReceiveAllClearReward();

    static Task<> AsyncQuestClear(vantel::MissionPassMissionType questType, int64_t processAmount);

private:
    static bool CanStart();

    static inline Resettable<QuestList> questCaches;
    static inline Resettable<OrderedMap<int, QuestList>> questDayMap;
};

}  // namespace ember::Player
