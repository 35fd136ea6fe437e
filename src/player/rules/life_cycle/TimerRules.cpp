/*
 * Runs two coroutines over the player's state: one counts play time and steps the buffs, the other
 * scans the showcase groups and publishes one flag for each full round. The first never ends by
 * itself, while the second ends at once if there are no groups.
 */
#include "player/rules/life_cycle/TimerRules.h"

#include "player/PlayerState.h"
#include "player/rules/activity_log/ActivityLogRules.h"
#include "player/rules/buffs/BuffRules.h"
#include "player/rules/hot_time/HotTimeRules.h"
#include "player/rules/manufacture/ManufactureRules.h"
#include "player/rules/missions/AchievementRules.h"
#include "player/rules/missions/DayMissionRules.h"
#include "player/rules/missions/QuestRules.h"
#include "player/rules/showcase/ShowcaseRules.h"
#include "tables/TableManager.h"

namespace ember {

Routine TimerRules::TimerPerSecond() {
    while (true) {
        CountPlayTime();
        UpdateBuffs();
        co_await WaitSecondsRealtime(1);
    }
}

void TimerRules::CountPlayTime() {
    state.DayMissions().AddMissionValue(MissionType::PLAY_TIME, 1);
    state.Quests().AddQuest(QuestType::PLAY_TIME, 1);
    // This achievement is kept in ticks, while the mission and the quest above count seconds.
    state.Achievements().AddAchievementValue(AchievementType::ACC_USER_PLAY_TIME, TimeSpan::TICKS_PER_SECOND);
}

void TimerRules::UpdateBuffs() {
    BuffRules& buffs = state.Buffs();
    buffs.UpdateBuffEffectTime();
    buffs.UpdateAdBuffEffectByAdPass();
    buffs.AutoUseGoldPotionBuffEffect();
    buffs.AutoUseExpPotionBuffEffect();

    // The state is brought up to date before it is read, so that this second is counted by the
    // current state.
    state.HotTime().UpdateHottimeState();
    if (state.HotTime().IsHottimeState()) {
        state.ActivityLog().AddUserActivityLog(ActivityType::TOTAL_HOT_TIME_SEC, 1);
    }
}

Routine TimerRules::UpdateShowcaseReddotRoutine() {
    state.Manufacture().MakeUpgradeMap();

    // The count serves as the highest group number too, so the groups must run from 1 without
    // gaps.
    const int groupCount = TableManager::CachedShowcaseInfoTable().Count();
    while (groupCount > 0) {
        bool canImprove = false;
        for (int groupNo = 1; groupNo <= groupCount; ++groupNo) {
            canImprove = canImprove || CanImproveShowcase(groupNo);
            // The flag changes only at the end of a round. With 3 groups and a hit in the first,
            // the other two are not looked at but still take their frames.
            if (groupNo == groupCount) {
                showShowcaseReddot = canImprove;
            }
            co_await NextFrame();
        }
    }
}

bool TimerRules::CanImproveShowcase(int groupNo) const {
    OrderedSet<int64_t> dbKeys;
    state.Showcase().CanUpdateShowcaseEquipment(groupNo, &dbKeys);
    return dbKeys.size() >= PiecesForShowcaseReddot();
}

}  // namespace ember
