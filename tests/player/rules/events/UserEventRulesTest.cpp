/*
 * Checks how event tracks rise, pay their two reward lines, close and start over, against a small
 * table of known goals and rewards. The fixture puts in four rows, creates the tracks with
 * InitUserEvent and then drops what the services noted, so a test begins with tracks at zero and
 * no rewards held. Tests drive the rules through `events`, move the server clock with PassDays or
 * a fixed date, and read the outcome from item counts, `records` and `error`. Give sets the held
 * amount instead of adding to it, and the exact sums rely on that.
 */
#include "core/time/TimeManager.h"
#include "player/rules/events/UserEventRules.h"
#include "tables/GameVariables.h"
#include "tables/rows/EventRows.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

using enum GameEventType;

constexpr int64_t GEM = GameVariables::GemItemId;
constexpr int64_t REWARD = 8501;
constexpr int64_t EXTRA = 8502;

class UserEventRulesTest : public PlayerTest {
protected:
    UserEventRulesTest() {
        // The rows must be in place before InitUserEvent, and Forget runs last so that nothing
        // noted during setup shows up in a test.
        ReplaceRows(TableManager::EventInfoTable(), {});
        PutRows(TableManager::EventInfoTable(),
                {{.Id = 1,
                  .EventType = KILL_MIMIC,
                  .Value = 10,
                  .RewardId = REWARD,
                  .RewardValue = 5,
                  .AddRewardId = EXTRA,
                  .AddRewardValue = 7},
                 {.Id = 2, .EventType = KILL_MIMIC, .Value = 20, .RewardId = REWARD, .RewardValue = 1},
                 {.Id = 3, .EventType = KILL, .Value = 1, .RewardId = REWARD, .RewardValue = 1},
                 {.Id = 4, .EventType = LEVEL, .Value = 1, .RewardId = REWARD, .RewardValue = 1}});
        Give(REWARD, 0);
        Give(EXTRA, 0);
        events.InitUserEvent();
        services.Forget();
    }

    // Counts from the current server time, so calls add up: 13 days and then 1 make 14.
    void PassDays(int days) {
        TimeManager::SetServerTickByDateTime(services.ServerTimeKstNow().AddDays(days));
    }

    // Tries both lines of each row and ignores refusals, since the second mimic row has no
    // additional reward.
    void ClaimAll(GameEventType type) {
        for (const EventInfoData* row : *TableManager::CachedEventInfoTable().GetValue(type)) {
            int64_t id = 0;
            Decimal value;
            events.ReceiveEventReward(row->Id, id, value);
            events.ReceiveAdditionalEventReward(row->Id, id, value);
        }
    }

    // Initialized before the constructor body runs, although declared below it, so the body can
    // already use it.
    UserEventRules& events = state.UserEvents();
    ResetEventErrorType error{};
};

TEST_F(UserEventRulesTest, EveryTrackStartsOnceAndOnlyRises) {
    // Six tracks exist although the rows name three event types, so a track doesn't need a row to
    // start.
    EXPECT_EQ(records.userEventMap.Count(), 6);
    ExpectNoChange([&] { events.InitUserEvent(); });

    ExpectChangesMarked([&] { events.AddEventValue(KILL_MIMIC, 12); });
    // 3 is below the 12 already reached, so the call is dropped without marking a change.
    ExpectNoChange([&] { events.SetEventValue(KILL_MIMIC, 3); });
    EXPECT_EQ(events.GetEventValue(KILL_MIMIC), 12);
}

TEST_F(UserEventRulesTest, AGoalPaysOnceWhenReached) {
    int64_t rewardId = 0;
    Decimal rewardValue;
    ExpectNoChange([&] { EXPECT_FALSE(events.ReceiveEventReward(1, rewardId, rewardValue)); });

    events.AddEventValue(KILL_MIMIC, 10);
    ExpectChangesMarked([&] { EXPECT_TRUE(events.ReceiveEventReward(1, rewardId, rewardValue)); });
    EXPECT_EQ(rewardId, REWARD);
    EXPECT_EQ(CountOf(REWARD), 5);
    EXPECT_TRUE(events.IsReceivedEventReward(1));
    ExpectNoChange([&] { EXPECT_FALSE(events.ReceiveEventReward(1, rewardId, rewardValue)); });
    // A refused claim also resets the output: the 5 left by the first claim becomes 0.
    EXPECT_EQ(rewardValue, 0);
}

TEST_F(UserEventRulesTest, TheTracksOfAFixedDayCloseForGood) {
    // Written straight into the record, so the goal of 1 is met whatever date the clock shows.
    records.userEventMap.At(KILL).EventValue = 5;
    TimeManager::SetServerTickByDateTime(DateTime(2022, 10, 21, 23, 0, 0));
    EXPECT_TRUE(events.CanReceiveEventReward(3));
    int64_t remain = 0;
    // With true the track runs until midnight, so an hour is left at 23:00; with false it is
    // already over by then.
    EXPECT_FALSE(events.IsExpiredGameEvent(KILL, true, remain));
    EXPECT_EQ(remain, TimeSpan::TICKS_PER_HOUR);
    EXPECT_TRUE(events.IsExpiredGameEvent(KILL, false));

    // Midnight itself is already past the end, and the reward reached but not claimed is lost.
    TimeManager::SetServerTickByDateTime(DateTime(2022, 10, 22));
    EXPECT_FALSE(events.CanReceiveEventReward(3));
    // 5000 gems exceed the dearest price, 2500, so the refusal comes from the date and not from
    // the purse.
    Give(GEM, 5000);
    EXPECT_FALSE(events.CanActivateAdditionalEventReward(KILL));
    EXPECT_FALSE(events.IsExpiredGameEvent(LEVEL, true));
    EXPECT_FALSE(events.IsExpiredGameEvent(KILL_FIELD_BOSS, true));
    // A number that names no event type counts as expired.
    EXPECT_TRUE(events.IsExpiredGameEvent(static_cast<GameEventType>(9), true));
}

TEST_F(UserEventRulesTest, TheLevelTrackNeverStartsOver) {
    // The largest tick count stands for "never", so even 400 days later the answer is still
    // REMAIN_TIME.
    EXPECT_EQ(events.GetRemainEventResetTime(LEVEL), std::numeric_limits<int64_t>::max());
    PassDays(400);
    EXPECT_FALSE(events.CanResetUserEvent(LEVEL, error));
    EXPECT_EQ(error, ResetEventErrorType::REMAIN_TIME);
}

TEST_F(UserEventRulesTest, AMimicTrackStartsOverAfterTwoWeeksWhenDone) {
    // 25 passes both mimic goals, 10 and 20. With the second line opened as well, ClaimAll leaves
    // nothing unclaimed that could hold the reset back.
    events.AddEventValue(KILL_MIMIC, 25);
    Give(GEM, 1500);
    events.ActivateAdditionalEventReward(KILL_MIMIC, GEM, 1500);
    ClaimAll(KILL_MIMIC);

    PassDays(13);
    ExpectNoChange([&] { EXPECT_FALSE(events.ResetUserEvent(KILL_MIMIC, error)); });
    EXPECT_EQ(error, ResetEventErrorType::REMAIN_TIME);

    PassDays(1);
    EXPECT_TRUE(events.CanResetUserEvent(KILL_MIMIC, error));
    ExpectChangesMarked([&] { EXPECT_TRUE(events.ResetUserEvent(KILL_MIMIC, error)); });
    // A reset clears the value, the paid second line and the received marks together; a mark left
    // behind would block the next round's claim.
    EXPECT_EQ(events.GetEventValue(KILL_MIMIC), 0);
    EXPECT_FALSE(events.IsActivatedAdditionalEventReward(KILL_MIMIC));
    EXPECT_FALSE(events.IsReceivedEventReward(1));
    EXPECT_THAT(services.events, testing::Contains(UIEventType::EVENT_RESET_USER_EVENT));
}

TEST_F(UserEventRulesTest, AnUnclaimedRewardHoldsTheTrack) {
    events.AddEventValue(KILL_MIMIC, 25);
    int64_t id = 0;
    Decimal value;
    // Row 1 is claimed, but row 2 with its goal of 20 is reached and left. The 14 days have
    // passed, so the unclaimed reward alone explains NOT_FINISHED.
    events.ReceiveEventReward(1, id, value);
    PassDays(14);

    EXPECT_FALSE(events.CanResetUserEvent(KILL_MIMIC, error));
    EXPECT_EQ(error, ResetEventErrorType::NOT_FINISHED);
}

TEST_F(UserEventRulesTest, TheSecondLineOpensOnlyWhenItIsPaid) {
    events.AddEventValue(KILL_MIMIC, 10);
    Give(GEM, 1499);
    ExpectNoChange([&] { EXPECT_FALSE(events.ActivateAdditionalEventReward(KILL_MIMIC, GEM, 1500)); });

    Give(GEM, 1500);
    // The amount is right but the currency is gold, so the line stays shut and nothing is taken.
    ExpectNoChange([&] {
        EXPECT_FALSE(events.ActivateAdditionalEventReward(KILL_MIMIC, GameVariables::GoldItemId, 1500));
    });
    EXPECT_TRUE(events.ActivateAdditionalEventReward(KILL_MIMIC, GEM, 1500));
    EXPECT_EQ(CountOf(GEM), 0);
    EXPECT_TRUE(events.IsActivatedAdditionalEventReward(KILL_MIMIC));

    int64_t rewardId = 0;
    Decimal rewardValue;
    // The first line's reward for this goal was not claimed, so the second line doesn't wait for
    // it.
    EXPECT_TRUE(events.ReceiveAdditionalEventReward(1, rewardId, rewardValue));
    EXPECT_EQ(CountOf(EXTRA), 7);
    EXPECT_FALSE(events.CanActivateAdditionalEventReward(KILL_MIMIC));
}

TEST_F(UserEventRulesTest, TheSecondRewardIsClaimableOnlyOnItsOpenLine) {
    events.AddEventValue(KILL_MIMIC, 10);
    int64_t rewardId = 0;
    Decimal rewardValue;
    events.ReceiveEventReward(1, rewardId, rewardValue);
    EXPECT_FALSE(events.CanReceiveAdditionalEventReward(1));

    Give(GEM, 1500);
    events.ActivateAdditionalEventReward(KILL_MIMIC, GEM, 1500);
    EXPECT_TRUE(events.CanReceiveAdditionalEventReward(1));
    // Row 2 needs 20 and the track stands at 10, so an open line alone is not enough.
    EXPECT_FALSE(events.CanReceiveAdditionalEventReward(2));
    EXPECT_TRUE(events.ReceiveAdditionalEventReward(1, rewardId, rewardValue));
    EXPECT_FALSE(events.CanReceiveAdditionalEventReward(1));
}

TEST_F(UserEventRulesTest, TheSecondLineHasAPricePerTrack) {
    EXPECT_EQ(UserEventRules::GetActivateAdditionalEventRewardCost(LEVEL), 2500);
    EXPECT_EQ(UserEventRules::GetActivateAdditionalEventRewardCost(KILL_FIELD_BOSS), 1500);
    EXPECT_EQ(UserEventRules::GetActivateAdditionalEventRewardCost(UPGRADE), 1000);
    // An unknown type costs the largest Decimal, which keeps its line out of reach.
    EXPECT_EQ(UserEventRules::GetActivateAdditionalEventRewardCost(static_cast<GameEventType>(9)),
              Decimal::MaxValue());
}

TEST_F(UserEventRulesTest, ASnapshotOpensTheSecondLineWithoutPaying) {
    Give(GEM, 1500);
    auto snapshot = Snapshot();
    // The same call that takes 1500 gems from the player opens the line on a snapshot and leaves
    // the snapshot's gems as they were.
    EXPECT_TRUE(snapshot->UserEvents().ActivateAdditionalEventReward(KILL_MIMIC, GEM, 1500));
    EXPECT_TRUE(snapshot->UserEvents().IsActivatedAdditionalEventReward(KILL_MIMIC));
    EXPECT_EQ(snapshot->Items().GetItemCount(GEM), 1500);
}

}  // namespace
}  // namespace ember
