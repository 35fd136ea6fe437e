/*
 * Checks how much of a claimed stage or level the backend believes. Each test signs up a player,
 * moves the wall clock by hand, sends a claim and reads back the belief. Waiting earns stages at a
 * bounded pace, while an operator's restore sets one without any wait.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "backend/common/Progress.h"
#include "engine/base/Clock.h"
#include "tests/support/BackendTest.h"

namespace ember::backend {
namespace {

// Must stay above 2 * CREDITED_STAGES + 20, the highest belief expected below, or the claim and
// not the clock would be the bound.
constexpr int CLAIMED_STAGE = 9'999;
/// The stages that the longest credit holds.
constexpr int CREDITED_STAGES =
    static_cast<int>(Progress::LONGEST_CREDIT.Ticks() / Progress::SHORTEST_STAGE.Ticks());

class BackendProgressTest : public BackendTest {};

TEST_F(BackendProgressTest, TimeAwayFromTheGameCreditsAnHoursClimbAtMost) {
    const TestPlayer ann = SignUp("ann");
    WallClock().Advance(TimeSpan::FromHours(10));
    ClaimStage(ann, CLAIMED_STAGE);
    EXPECT_EQ(BelievedStage(ann), CREDITED_STAGES);

    // Each later hour brings another hour's climb, and a shorter wait its share.
    WallClock().Advance(TimeSpan::FromHours(3));
    ClaimStage(ann, CLAIMED_STAGE);
    EXPECT_EQ(BelievedStage(ann), 2 * CREDITED_STAGES);
    // At three seconds a stage, one minute earns 20; this literal pins the pace that the other
    // expectations take from the constants.
    WallClock().Advance(TimeSpan::FromMinutes(1));
    ClaimStage(ann, CLAIMED_STAGE);
    EXPECT_EQ(BelievedStage(ann), 2 * CREDITED_STAGES + 20);
}

TEST_F(BackendProgressTest, AnOperatorVouchesForAnyStageOfTheAdventureAndNoOther) {
    const TestPlayer ann = SignUp("ann");
    const std::vector<std::pair<int, int>> vouched{
        {Progress::MAX_STAGE, Progress::MAX_STAGE},
        {0, 0},
        {-1, 0},
        {Progress::MAX_STAGE + 1, 0},
    };
    for (const auto& [stage, believed] : vouched) {
        RestoreStage(ann, stage);
        EXPECT_EQ(BelievedStage(ann), believed) << stage;
    }
}

TEST_F(BackendProgressTest, AClaimTooSoonForAnotherStageLeavesTheTimeSinceTheLastRiseCredited) {
    const TestPlayer ann = SignUp("ann");
    const TimeSpan tooSoon = Progress::SHORTEST_STAGE - TimeSpan::FromSeconds(1);
    WallClock().Advance(tooSoon);
    ClaimStage(ann, CLAIMED_STAGE);
    EXPECT_EQ(BelievedStage(ann), 0);
    // The two waits add up to exactly SHORTEST_STAGE. Had the fruitless claim restarted the count,
    // one second would be credited here and the stage would stay 0.
    WallClock().Advance(Progress::SHORTEST_STAGE - tooSoon);
    ClaimStage(ann, CLAIMED_STAGE);
    EXPECT_EQ(BelievedStage(ann), 1);
}

TEST_F(BackendProgressTest, ALevelIsBelievedUpToTheReachOfTheBelievedStage) {
    const TestPlayer ann = SignUp("ann");
    for (const int stage : {0, 100, Progress::MAX_STAGE}) {
        RestoreStage(ann, stage);
        backend->Operate([&](Context& context) {
            // The reach comes from the backend, so only the edge is tested: reach passes, reach +
            // 1 is refused.
            const int reach = Progress::LevelReach(context, ann.characterId);
            EXPECT_NO_THROW(Progress::RequireLevel(context, ann.characterId, reach)) << stage;
            EXPECT_THROW(Progress::RequireLevel(context, ann.characterId, reach + 1), Refusal) << stage;
        });
    }
}

}  // namespace
}  // namespace ember::backend
