/*
 * Checks which open level missions are offered to the player: one goal for each kind, the nearest
 * one, with some kinds giving way to others. Missions are built as plain records and passed on as
 * pointers, in the order in which the picks are expected back. No tables, scene or user are
 * needed.
 */
#include <gtest/gtest.h>

#include "player/records/MissionRecords.h"
#include "screens/quest_bar/LevelMissionPick.h"
#include "tables/types/LevelMissionType.h"

namespace ember {
namespace {

using enum LevelMissionType;

struct PickCase {
    // Printed when a case fails, as the loop runs them all in one test.
    const char* name;
    std::vector<LevelMissionType> open;
    std::vector<LevelMissionType> picked;
};

// Turns the records into the list of pointers that the pick works on and reduces the result to its
// kinds. The picks point into the caller's vector, so it must not grow or be destroyed while they
// are in use.
std::vector<LevelMissionType> PickedTypes(std::vector<UserLevelMissionInfo>& missions) {
    std::vector<UserLevelMissionInfo*> sorted;
    for (UserLevelMissionInfo& mission : missions) {
        sorted.push_back(&mission);
    }
    std::vector<LevelMissionType> types;
    for (const UserLevelMissionInfo* pick : LevelMissionPick::Candidates(sorted)) {
        types.push_back(pick->MissionType);
    }
    return types;
}

TEST(LevelMissionPickTest, ReachingALevelAndMythAbilitiesGiveWayToOtherKinds) {
    // A level goal is dropped when another kind is open and kept when it is the only one, so the
    // list does not end up empty. Myth abilities only fill up: after two other picks they come
    // third, after three they are left out.
    const PickCase cases[] = {
        {"a level goal among others is left out",
         {ARRIVE_STAGE, ACHIEVE_LEVEL, KILL_MONSTER_COUNT},
         {ARRIVE_STAGE, KILL_MONSTER_COUNT}},
        {"a level goal alone is picked", {ACHIEVE_LEVEL}, {ACHIEVE_LEVEL}},
        {"myth abilities after three picks are left out",
         {ARRIVE_STAGE, CLEAR_STAGE, KILL_MONSTER_COUNT, MAX_MYTH_ABILITY_COUNT},
         {ARRIVE_STAGE, CLEAR_STAGE, KILL_MONSTER_COUNT}},
        {"myth abilities after two picks stay",
         {ARRIVE_STAGE, KILL_MONSTER_COUNT, MAX_MYTH_ABILITY_COUNT},
         {ARRIVE_STAGE, KILL_MONSTER_COUNT, MAX_MYTH_ABILITY_COUNT}},
    };
    for (const PickCase& pickCase : cases) {
        std::vector<UserLevelMissionInfo> missions;
        int64_t key = 0;
        for (const LevelMissionType type : pickCase.open) {
            // Every mission is open, with a target of 10 and no progress or completion given, so
            // only its kind and its place in the list can decide.
            missions.push_back({.DBKey = ++key, .MissionType = type, .TargetMissionValue = 10});
        }
        EXPECT_EQ(PickedTypes(missions), pickCase.picked) << pickCase.name;
    }
}

TEST(LevelMissionPickTest, EachKindOffersItsNearestOpenGoal) {
    // With equal targets the lower sub value is nearer, so stage 20 is picked over stage 30;
    // without sub values the lower target wins, 100 over 500. In both pairs the nearer goal stands
    // second, so simply taking the first of each kind would fail.
    std::vector<UserLevelMissionInfo> missions = {
        {.DBKey = 1, .MissionType = ARRIVE_STAGE, .SubMissionValue = 30, .TargetMissionValue = 1},
        {.DBKey = 2, .MissionType = ARRIVE_STAGE, .SubMissionValue = 20, .TargetMissionValue = 1},
        {.DBKey = 3, .MissionType = KILL_MONSTER_COUNT, .TargetMissionValue = 500},
        {.DBKey = 4, .MissionType = KILL_MONSTER_COUNT, .TargetMissionValue = 100},
        // Reached, and taken: neither can be picked.
        {.DBKey = 5, .MissionType = UPGRADE_STAT_COUNT, .CurMissionValue = 5, .TargetMissionValue = 5},
        {.DBKey = 6, .MissionType = CLEAR_STAGE, .TargetMissionValue = 5, .CompleteTime = 1},
    };
    // The pointers are taken only after the vector is complete, since adding a record could move
    // the others.
    std::vector<UserLevelMissionInfo*> sorted;
    for (UserLevelMissionInfo& mission : missions) {
        sorted.push_back(&mission);
    }
    const std::vector<UserLevelMissionInfo*> picks = LevelMissionPick::Candidates(sorted);
    // Of four kinds two remain: one mission has reached 5 of 5 and one has a completion time.
    // Asserted because the next lines read both picks.
    ASSERT_EQ(picks.size(), 2u);
    // The picks keep the order of the kinds in the input, the stage goal before the monster goal.
    EXPECT_EQ(picks[0]->DBKey, 2);
    EXPECT_EQ(picks[1]->DBKey, 4);
}

}  // namespace
}  // namespace ember
