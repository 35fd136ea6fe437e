/*
 * Checks when the guide event opens, how its days are counted and how its quests judge progress,
 * with the shipped tables in place. The fixture makes a user whose training is already done, so
 * raising the level is what starts the event in most tests. Quest progress comes from the user's
 * level, last stage and logged counts, so a test writes those before it asks a quest cache for its
 * value.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/time/TimeManager.h"
#include "engine/base/Clock.h"
#include "player/UserInfoManager.h"
#include "player/models/new_user_guide/NewUserGuideEvent.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/events/EventLogRules.h"
#include "player/rules/flags/OfferRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "player/rules/stages/StageRules.h"
#include "tables/mail/MailBundleDto.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"

namespace ember::Player {
namespace {

using vantel::MissionPassMissionType;

constexpr int64_t LAST_TRAINING_MISSION = 36000;
constexpr int64_t FIRST_TRAINING_MISSION = 1000;
constexpr int64_t PASSED_STAGE = 10010020;

constexpr TextId LEVEL_TITLE{978010};
constexpr TextId STAGE_TITLE{978011};

// Rows built here share id 1, so a reward logged for id 1 marks them as rewarded. The title
// defaults to the level text, whatever the type is.
vantel::NewUserGuideEventQuestData Quest(MissionPassMissionType type, int64_t value,
                                         TextId title = LEVEL_TITLE) {
    return {.id = 1, .questNameLmk = title, .questType = type, .questValue = value};
}

/// The guide event over the shipped tables: a week of quests that opens at level 30 once the training is
/// done.
class NewUserGuideEventTest : public SessionTest {
protected:
    // Default member initialisers run before this body, so the shipped tables are already in place
    // when the user is made.
    NewUserGuideEventTest() {
        LoadShippedTexts();
        user = Make<UserInfoManager>();
        user->TrainingMissions().SetTrainingMission(LAST_TRAINING_MISSION, 0);
    }

    void ReachLevel(int level) { user->Character().SetUserLevel(level); }
    int MinLevel() const { return SharedData().newUserGuideEventConstData->minLevel; }
    DateTime Start() const { return user->EventLogs().GetNewUserGuideEventStartTime(); }

    std::shared_ptr<vantel::SharedStaticDataWrapper> shared = UseShippedTables();
    UserInfoManager* user = nullptr;
};

TEST_F(NewUserGuideEventTest, ItStartsOnceAtTheLevelAfterTheTraining) {
    ReachLevel(MinLevel() - 1);
    EXPECT_FALSE(user->Offers().IsNewUserGuideEventOn());

    // Now the level is right but the training is not done: neither condition is enough alone.
    user->TrainingMissions().SetTrainingMission(FIRST_TRAINING_MISSION, 0);
    ReachLevel(MinLevel());
    EXPECT_FALSE(user->Offers().IsNewUserGuideEventOn());

    // The training ends after the level was reached, so the test asks for the event through
    // CreateEvent. It starts at the current server time and ends eventDuration minutes later.
    user->TrainingMissions().SetTrainingMission(LAST_TRAINING_MISSION, 0);
    NewUserGuideEvent::CreateEvent();
    const DateTime now = TimeManager::ServerTimeKstNow();
    EXPECT_TRUE(user->Offers().IsNewUserGuideEventOn());
    EXPECT_EQ(Start(), now);
    EXPECT_EQ(user->EventLogs().GetNewUserGuideEventEndTime(),
              now + TimeSpan::FromMinutes(SharedData().newUserGuideEventConstData->eventDuration));
    EXPECT_TRUE(NewUserGuideEvent::IsActiveEvent());

    // An hour later a second call must keep the first start, as a moved start would prolong the
    // event and set its days back.
    WallClock().Advance(TimeSpan::FromHours(1));
    NewUserGuideEvent::CreateEvent();
    EXPECT_EQ(Start(), now);
}

TEST_F(NewUserGuideEventTest, WithoutALengthItNeverRuns) {
    // A duration of 0 puts the end at the start. The user's flag still reads on, so code that
    // needs a running event has to ask IsActiveEvent instead.
    Edit(shared->newUserGuideEventConstData, [](auto& constants) { constants.eventDuration = 0; });
    ReachLevel(MinLevel());
    EXPECT_TRUE(user->Offers().IsNewUserGuideEventOn());
    EXPECT_FALSE(NewUserGuideEvent::IsActiveEvent());
    EXPECT_TRUE(NewUserGuideEvent::IsEventEnd());
}

TEST_F(NewUserGuideEventTest, TheDaysCountWholeDaysFromTheStart) {
    EXPECT_EQ(NewUserGuideEvent::GetProgressDay(), 0);
    ReachLevel(MinLevel());
    // 23 hours 59 minutes still give day 0; two more minutes make 24:01 and give day 1. The count
    // runs from the start, not from midnight.
    WallClock().Advance(TimeSpan::FromDays(1) - TimeSpan::FromMinutes(1));
    EXPECT_EQ(NewUserGuideEvent::GetProgressDay(), 0);
    WallClock().Advance(TimeSpan::FromMinutes(2));
    EXPECT_EQ(NewUserGuideEvent::GetProgressDay(), 1);
}

TEST_F(NewUserGuideEventTest, TheCatalogueHasOneCachePerRowByDay) {
    NewUserGuideEvent::Init();
    // A second Init must not append to the first, or the size would be twice the rows.
    NewUserGuideEvent::Init();
    const auto& rows = SharedData().newUserGuideEventQuestData;
    EXPECT_EQ(NewUserGuideEvent::NewUserGuildeEventQuestCaches().size(), rows.size());
    size_t byDay = 0;
    for (int day = 0; day < NewUserGuideEvent::DayCount(); ++day) {
        for (const auto& quest : NewUserGuideEvent::QuestsOfDay(day)) {
            EXPECT_EQ(quest->Day(), day);
            ++byDay;
        }
    }
    EXPECT_EQ(byDay, rows.size());
}

TEST_F(NewUserGuideEventTest, AQuestReadsItsProgressByType) {
    ReachLevel(31);
    const NewUserGuildeEventQuestCache level(Quest(MissionPassMissionType::ReachLevel, 30));
    EXPECT_EQ(level.GetQuestCurrentValue(), 31);
    EXPECT_TRUE(level.GetIsClear());

    user->Stages().SetLastAdventureStageId(PASSED_STAGE);
    // The row's value is a stage id, not an amount. The cache therefore reports a target of 1, and
    // a progress of 1 once that stage is passed.
    const NewUserGuildeEventQuestCache stage(
        Quest(MissionPassMissionType::ClearStage, PASSED_STAGE, STAGE_TITLE));
    EXPECT_EQ(stage.QuestValue(), 1);
    EXPECT_EQ(stage.GetQuestCurrentValue(), 1);
    EXPECT_TRUE(stage.GetIsClear());
    EXPECT_EQ(stage.GetTitleText().rfind("Clear ", 0), 0U);
    EXPECT_GT(stage.GetTitleText().size(), std::string("Clear ").size());

    const NewUserGuildeEventQuestCache promotion(
        Quest(MissionPassMissionType::Promote, user->Character().GetPromotion() + 1));
    user->EventLogs().AddNewUserEventQuestData(MissionPassMissionType::Promote, 0);
    EXPECT_EQ(promotion.GetQuestCurrentValue(), 0);
    EXPECT_FALSE(promotion.GetIsClear());

    const NewUserGuildeEventQuestCache counted(Quest(MissionPassMissionType::KillAdBird, 5));
    // A counted quest reads the amount logged for its type and does not cap it: 7 logged against a
    // target of 5 still reads 7.
    user->EventLogs().AddNewUserEventQuestData(MissionPassMissionType::KillAdBird, 7);
    EXPECT_EQ(counted.GetQuestCurrentValue(), 7);
    EXPECT_EQ(counted.GetTitleText(), "Reach level 5");
    user->EventLogs().addNewUserEventRewardData(1);
    EXPECT_TRUE(counted.GetIsRewarded());
}

// A mail that completes the first stage quest clears it alone: the week's later stage quest still waits
// for its own stage.
TEST_F(NewUserGuideEventTest, AMailCompletingOneStageQuestLeavesTheOtherStageQuestsToTheirStages) {
    user->Stages().SetLastAdventureStageId(PASSED_STAGE);
    const auto& rows = SharedData().newUserGuideEventQuestData.Rows();
    const auto isStageQuest = [](const vantel::NewUserGuideEventQuestData& row) {
        return row.questType == MissionPassMissionType::ClearStage;
    };
    const auto first = std::ranges::find_if(rows, isStageQuest);
    ASSERT_NE(first, rows.end());
    const auto later = std::find_if(std::next(first), rows.end(), isStageQuest);
    ASSERT_NE(later, rows.end());
    // The last stage lies below the first quest's target, so when that quest reads clear further
    // down, the logged completion did it and not the stage.
    ASSERT_LT(PASSED_STAGE, first->questValue);

    constexpr int COMPLETE_QUEST = 2;
    // itemCount carries the quest's zero-based position among the rows, not an amount: a quest in
    // the fourth row gives 3.
    user->EventLogs().SetNewUserEventGuideData(
        {.itemId = COMPLETE_QUEST, .itemCount = std::distance(rows.begin(), first)});

    EXPECT_TRUE(NewUserGuildeEventQuestCache(*first).GetIsClear());
    const NewUserGuildeEventQuestCache waiting(*later);
    EXPECT_FALSE(waiting.GetIsClear());
    EXPECT_LE(waiting.GetQuestCurrentValue(), waiting.GetQuestMaxValue());
}

TEST_F(NewUserGuideEventTest, AStageThatTheTableLacksLeavesTheNameEmpty) {
    const NewUserGuildeEventQuestCache stage(Quest(MissionPassMissionType::ClearStage, 1, STAGE_TITLE));
    EXPECT_EQ(stage.GetTitleText(), "Clear ");
}

}  // namespace
}  // namespace ember::Player
