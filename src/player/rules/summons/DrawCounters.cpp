/*
 * Adds one draw to each of five goals: quest, day mission, training mission, achievement and level
 * mission. Each call counts a single draw, so a batch needs one call for each draw that it made.
 */
#include "player/rules/summons/DrawCounters.h"

#include "player/PlayerState.h"
#include "player/rules/missions/AchievementRules.h"
#include "player/rules/missions/DayMissionRules.h"
#include "player/rules/missions/LevelMissionRules.h"
#include "player/rules/missions/QuestRules.h"
#include "player/rules/missions/TrainingMissionRules.h"

namespace ember {

void DrawCounters::CountDraw(PlayerState& state) const {
    state.Quests().AddQuest(quest, 1);
    state.DayMissions().AddMissionValue(dayMission, 1);
    state.TrainingMissions().AddTrainingMissionValue(trainingMission, 0, 1);
    state.Achievements().AddAchievementValue(achievement, 1);
    state.LevelMissions().AddLevelMissionValue(levelMission, 0, 1);
}

}  // namespace ember
