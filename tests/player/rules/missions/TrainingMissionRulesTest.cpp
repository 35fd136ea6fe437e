/*
 * Walks the chain of training missions, one current mission at a time, from the first goal to the
 * completion reward and the quests that follow. The order list names missions by number, the table
 * turns a number into a row, and a successful claim pays that row and moves on. Paid or unpaid is
 * kept in the saved mission state, which is what prevents a second payment when the chain is
 * broken or the game restarts. The fixture also installs a recording item service, so that tests
 * can compare what is reported to the server with what the player receives.
 */
#include "core/time/TimeManager.h"
#include "player/records/MissionRecords.h"
#include "player/rules/life_cycle/LifeCycleRules.h"
#include "player/rules/missions/QuestRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "tables/GameVariables.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/MissionRows.h"
#include "tables/rows/StageRows.h"
#include "tables/rows/StoreRows.h"
#include "tables/shared/ContentsRows.h"
#include "tests/support/GrantReports.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

using enum TrainingMissionType;

constexpr int64_t GEM = GameVariables::GemItemId;
constexpr int64_t SWORD = 5901;
constexpr int64_t LEVEL_MISSION = 801;
constexpr int64_t SWORD_MISSION = 802;
constexpr int64_t LAST_MISSION = 803;
const DateTime NOON(2030, 1, 25, 12, 0, 0);

class TrainingMissionRulesTest : public PlayerTest {
protected:
    TrainingMissionRulesTest() {
        TimeManager::SetServerTickByDateTime(NOON);
        PutRows(TableManager::ItemInfoTable(), {{.Id = SWORD, .Type = ItemType::WEAPON}});
        ReplaceRows(TableManager::TrainingMissionInfoTable(), {});
        // The second reward of the first mission grants three swords, each at upgrade 4. The row
        // of type COMPLETE has no goal or reward and only marks the end of the chain.
        PutRows(TableManager::TrainingMissionInfoTable(),
                {{.Id = LEVEL_MISSION,
                  .MissionNo = 1,
                  .MissionType = LEVEL_UP,
                  .MissionValue = 5,
                  .RewardId1 = GEM,
                  .RewardValue1 = 30,
                  .RewardId2 = SWORD,
                  .RewardSubValue2 = 4,
                  .RewardValue2 = 3},
                 {.Id = SWORD_MISSION,
                  .MissionNo = 2,
                  .MissionType = EQUIP_ITEM,
                  .MissionSubValue = SWORD,
                  .MissionValue = 1,
                  .RewardId1 = GEM,
                  .RewardValue1 = 10},
                 {.Id = LAST_MISSION, .MissionNo = 3, .MissionType = COMPLETE}});
        // These are values of MissionNo, not row ids: number 2 leads to row 802.
        Order({1, 2, 3});
    }

    void Order(std::vector<int> missionNumbers) {
        Edit(shared.tutorialOrder, [&](auto& order) { order.tutorialOrders = missionNumbers; });
    }

    void SetLevel(int level) { records.userStatInfo.Level = level; }

    bool Claim() {
        TrainingMissionRules::Rewards rewards;
        int missionId = 0;
        return training.ReceiveTrainingMissionReward(rewards, missionId);
    }

    // Reads through the pointer without a check, so a mission must have been set before this is
    // called.
    int64_t CurrentId() const { return training.GetTrainingMission()->MissionId; }

    TrainingMissionRules& training = state.TrainingMissions();
    // Takes the place of the item service and records each grant report. As a member initialiser
    // it is in place before the constructor body and the tests run.
    GrantReports& backend = services.Install<ItemServices, GrantReports>();
};

// For a level goal the starting value is the player's present level. It is kept as 7 and not cut
// to the target of 5, and the mission can be claimed at once.
TEST_F(TrainingMissionRulesTest, AGoalAlreadyMetStartsComplete) {
    SetLevel(7);
    training.MoveToNextTrainingMission();

    EXPECT_EQ(CurrentId(), LEVEL_MISSION);
    EXPECT_EQ(training.GetTrainingMissionValue(), 7);
    EXPECT_TRUE(training.CanReceiveTrainingMissionReward());
}

TEST_F(TrainingMissionRulesTest, AClaimPaysEachRewardAndMovesOn) {
    SetLevel(5);
    training.MoveToNextTrainingMission();

    TrainingMissionRules::Rewards rewards;
    int missionId = 0;
    ExpectChangesMarked([&] { EXPECT_TRUE(training.ReceiveTrainingMissionReward(rewards, missionId)); });

    EXPECT_EQ(missionId, LEVEL_MISSION);
    // Rewards are indexed from 0, so this is the row's second reward.
    EXPECT_EQ(rewards[1].id, SWORD);
    EXPECT_EQ(CountOf(GEM), 30);
    // Equipment does not stack: three swords become three pieces, and each must carry the upgrade
    // from the row.
    ASSERT_EQ(records.equipmentMap.size(), 3u);
    for (const auto& [key, piece] : records.equipmentMap) {
        EXPECT_EQ(piece.Upgrade, 4);
    }
    EXPECT_EQ(CurrentId(), SWORD_MISSION);
    // The player now owns swords, but the next goal asks for one to be equipped, so owning them
    // does not complete it.
    EXPECT_FALSE(training.CanReceiveTrainingMissionReward());
    EXPECT_THAT(backend.reports,
                testing::ElementsAre(std::pair{vantel::CurrencyGrantSource::TrainingMission, LEVEL_MISSION}))
        << "the server counts the gems from the same row";
}

// The order still names missions 2 and 3, but only the first has a row. With nowhere to go the
// paid mission stays current, and its saved state alone must refuse another claim, after a reload
// as well.
TEST_F(TrainingMissionRulesTest, ABrokenChainNeverPaysTwice) {
    ReplaceRows(TableManager::TrainingMissionInfoTable(), {});
    PutRows(TableManager::TrainingMissionInfoTable(), {{.Id = LEVEL_MISSION,
                                                        .MissionNo = 1,
                                                        .MissionType = LEVEL_UP,
                                                        .MissionValue = 5,
                                                        .RewardId1 = GEM,
                                                        .RewardValue1 = 30}});
    SetLevel(5);
    training.MoveToNextTrainingMission();

    ASSERT_TRUE(Claim());
    EXPECT_EQ(CurrentId(), LEVEL_MISSION);
    ExpectNoChange([&] { EXPECT_FALSE(Claim()); });
    EXPECT_FALSE(Reloaded()->TrainingMissions().CanReceiveTrainingMissionReward());

    // An order that ends on this mission gives it again, and it stays paid.
    Order({1});
    training.MoveToNextTrainingMission();
    EXPECT_FALSE(Claim());
    // Still the 30 gems of the one successful claim.
    EXPECT_EQ(CountOf(GEM), 30);
}

// Covers a save made between the payment and the move to the next mission. The progress of 5 meets
// the goal in both cases, so the saved state decides, not the value.
TEST_F(TrainingMissionRulesTest, AtTheStartAPaidMissionGivesWayToTheNextAndAnUnpaidOneStays) {
    const struct {
        MissionStateType saved;
        int64_t current;
    } cases[] = {{MissionStateType::DONE, SWORD_MISSION}, {MissionStateType::ACTIVE, LEVEL_MISSION}};
    for (const auto& c : cases) {
        training.SetTrainingMission(LEVEL_MISSION, 5);
        records.curTrainingMission.MissionState = c.saved;
        const std::unique_ptr<PlayerState> loaded = Reloaded();
        // The start-up step does the moving on; reloading the records alone is not enough for it.
        // The loaded state must also outlive the mission reference taken from it below.
        loaded->LifeCycle().InitUserData();
        const UserMissionInfo& mission = *loaded->TrainingMissions().GetTrainingMission();
        EXPECT_EQ(mission.MissionId, c.current) << EnumName(c.saved);
        EXPECT_EQ(mission.MissionState, MissionStateType::ACTIVE) << EnumName(c.saved);
    }
}

TEST_F(TrainingMissionRulesTest, OnlyTheCurrentTypeCounts) {
    // The level goal starts at the player's level, here 1, so adding 2 later gives 3.
    training.MoveToNextTrainingMission();
    services.Forget();
    // This is the goal of the next mission. Progress for it is not stored ahead of time, and no
    // event is raised either.
    ExpectNoChange([&] { training.AddTrainingMissionValue(EQUIP_ITEM, SWORD, 1); });
    EXPECT_THAT(services.events, testing::IsEmpty());

    training.AddTrainingMissionValue(LEVEL_UP, 0, 2);
    EXPECT_EQ(training.GetTrainingMissionValue(), 3);
}

TEST_F(TrainingMissionRulesTest, AStageGoalIsMetByALaterAdventureStageOnly) {
    constexpr int64_t ADVENTURE_THEME = 91;
    constexpr int64_t GOLD_THEME = 92;
    constexpr int64_t EARLIER = 9101;
    constexpr int64_t GOAL = 9102;
    constexpr int64_t LATER = 9103;
    constexpr int64_t GOLD_STAGE = 9201;
    constexpr int64_t STAGE_MISSION = 804;
    PutRows(TableManager::ThemeInfoTable(),
            {{.Id = ADVENTURE_THEME, .ThemeContentsType = ThemeContentsType::ADVENTURE},
             {.Id = GOLD_THEME, .ThemeContentsType = ThemeContentsType::GOLD_DUNGEON}});
    PutRows(TableManager::StageInfoTable(), {{.Id = EARLIER, .ThemeId = ADVENTURE_THEME},
                                             {.Id = GOAL, .ThemeId = ADVENTURE_THEME},
                                             {.Id = LATER, .ThemeId = ADVENTURE_THEME},
                                             {.Id = GOLD_STAGE, .ThemeId = GOLD_THEME}});
    PutRows(TableManager::TrainingMissionInfoTable(), {{.Id = STAGE_MISSION,
                                                        .MissionNo = 4,
                                                        .MissionType = ARRIVE_STAGE,
                                                        .MissionSubValue = GOAL,
                                                        .MissionValue = 3}});

    // Each pair is a stage reached and the value expected from adding 1. Reaching the goal itself
    // adds the 1, while a later adventure stage fills the whole target of 3. The gold stage has a
    // higher id than the goal but lies in another theme, so it adds nothing.
    const std::pair<int64_t, int64_t> cases[] = {{EARLIER, 0}, {GOLD_STAGE, 0}, {GOAL, 1}, {LATER, 3}};
    for (const auto& [stage, expected] : cases) {
        // Sets the mission up anew for each case, so that progress from the case before does not
        // carry over.
        records.hasTrainingMission = true;
        records.curTrainingMission = {.MissionId = STAGE_MISSION};
        training.AddTrainingMissionValue(ARRIVE_STAGE, stage, 1);
        EXPECT_EQ(training.GetTrainingMissionValue(), expected) << stage;
    }
}

// The second claim lands on the COMPLETE row, which stamps the completion time and opens a window
// of one day. That last mission pays nothing itself, so claiming it fails.
TEST_F(TrainingMissionRulesTest, TheEndOfTheChainOpensTheCompletionReward) {
    SetLevel(5);
    training.MoveToNextTrainingMission();
    ASSERT_TRUE(Claim());
    training.AddTrainingMissionValue(EQUIP_ITEM, SWORD, 1);
    ASSERT_TRUE(Claim());

    EXPECT_TRUE(training.IsLastTrainingMission());
    EXPECT_EQ(training.GetTutorialCompleteTime(), services.ServerTimeTick());
    EXPECT_EQ(training.GetRemainTutorialAddRewardTime(), TimeSpan::TICKS_PER_DAY);
    EXPECT_FALSE(Claim());

    PutRows(TableManager::StoreInfoTable(), {{.Id = 1600, .PaidItemCount = 300}});
    // The two claims left 30 + 10 = 40 gems, fewer than the 300 that the store row asks for.
    // Another 300 are enough, with the clock still inside the day.
    EXPECT_FALSE(training.CanReceiveTrainingMissionAddReward(1600));
    Give(GEM, 300);
    EXPECT_TRUE(training.CanReceiveTrainingMissionAddReward(1600));
}

// The remaining time is capped at one day even when the saved time is a month ahead. The largest
// int64 checks that adding the day to it does not overflow.
TEST_F(TrainingMissionRulesTest, ACompletionSavedInTheFutureLeavesNoMoreThanTheDay) {
    const int64_t now = services.ServerTimeTick();
    for (const int64_t saved : {now + TimeSpan::TICKS_PER_DAY * 30, std::numeric_limits<int64_t>::max()}) {
        training.SetTutorialCompleteTime(saved);
        EXPECT_EQ(training.GetRemainTutorialAddRewardTime(), TimeSpan::TICKS_PER_DAY) << saved;
    }
}

TEST_F(TrainingMissionRulesTest, AQuestInProgressOutlivesTheLaunchesAfterTheTraining) {
    QuestRules& quests = state.Quests();
    ReplaceRows(TableManager::QuestInfoTable(), {});
    // The table is replaced so that the outcome does not depend on other quest rows; of these two,
    // the one with id 80 is picked first.
    PutRows(TableManager::QuestInfoTable(),
            {{.Id = 80, .ActivateLevel = 1, .Value = 10}, {.Id = 90, .Value = 5}});
    SetLevel(5);
    training.MoveToNextTrainingMission();
    ASSERT_TRUE(Claim());
    training.AddTrainingMissionValue(EQUIP_ITEM, SWORD, 1);
    ASSERT_TRUE(Claim());

    // The chain has just ended: a quest is picked.
    quests.RefreshQuestAfterTraining();
    const int64_t quest = quests.GetCurQuestId();
    ASSERT_EQ(quest, 80);
    // One step of progress tells a kept quest from the same quest picked again, which would start
    // from 0.
    quests.AddQuest(static_cast<QuestType>(quest), 1);

    // A later launch keeps it, and its progress.
    auto relaunched = Reloaded();
    // Unlike a plain refresh, which picks anew on each call, this one must leave a quest in
    // progress alone.
    relaunched->Quests().RefreshQuestAfterTraining();
    EXPECT_EQ(relaunched->Quests().GetCurQuestId(), quest);
    EXPECT_EQ(relaunched->Quests().GetCurQuestValue(), 1);
}

// Opening the abilities of a class makes its empty slots: only a slot that holds a stat was rolled.
TEST_F(TrainingMissionRulesTest, TheAbilityGoalStartsCompleteOnlyOnceAnAbilityIsRolled) {
    constexpr int64_t ABILITY_MISSION = 804;
    ReplaceRows(TableManager::TrainingMissionInfoTable(), {});
    PutRows(TableManager::TrainingMissionInfoTable(),
            {{.Id = ABILITY_MISSION, .MissionNo = 1, .MissionType = ACQUIRE_ABILITY, .MissionValue = 1},
             {.Id = LAST_MISSION, .MissionNo = 2, .MissionType = COMPLETE}});
    // The default order names a third mission, which has no row here, so it is cut to the two that
    // exist.
    Order({1, 2});
    // Two slots without a stat: the map has an entry for the class, yet the goal must still start
    // at 0.
    records.abilityMap[PromotionType::RED1] = std::vector<UserAbilityStatInfo>(2);
    training.MoveToNextTrainingMission();
    ASSERT_NE(training.GetTrainingMission(), nullptr);
    EXPECT_EQ(CurrentId(), ABILITY_MISSION);
    EXPECT_EQ(training.GetTrainingMissionValue(), 0);

    // Clearing the flag makes the chain start over. Otherwise the next call would move on from the
    // ability mission instead of working out its starting value again.
    records.hasTrainingMission = false;
    records.abilityMap[PromotionType::RED1][0].StatId = 1;
    training.MoveToNextTrainingMission();
    ASSERT_NE(training.GetTrainingMission(), nullptr);
    EXPECT_EQ(training.GetTrainingMissionValue(), 1);
}

}  // namespace
}  // namespace ember
