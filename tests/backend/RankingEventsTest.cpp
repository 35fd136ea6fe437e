#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "sdk/cloud/ranking_events/RankingEventRequests.h"
#include "tests/support/BackendTest.h"

namespace ember::backend {
namespace {

using namespace vantel;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

/// Slot 1 runs the skill summon event for a week from the server's first day, then rests two days; slot 2
/// is out of service.
class BackendRankingEventsTest : public BackendTest {
protected:
    BackendRankingEventsTest() {
        Publish("rankingEventConstantData", R"({"isService": true, "maxRankingCount": 100})");
        Publish("rankingEventData", R"([{"id": 0, "missionType": 3}, {"id": 1, "missionType": 1}])");
        Publish("rankingEventRotationData", R"([
            {"id": 1, "rankingEventId": 0, "eventDurationDay": 7, "eventIntervalDay": 2, "isLoop": true,
             "isService": true},
            {"id": 2, "rankingEventId": 1, "eventDurationDay": 7, "isService": false}])");
    }

    static RankingEventRequests Events(const TestPlayer& player) {
        return CloudOf(player).Of<RankingEventRequests>();
    }

    std::vector<RankingEventDto> Playable(const TestPlayer& player) {
        return Await(Events(player).RequestGetPlayAbleRankingEvent(0, 4, {})).eventList;
    }

    int Report(const TestPlayer& player, RankingEventMissionType type, int64_t amount, int64_t total) {
        return Await(Events(player).RequestPostClearMission(type, amount, total, {})).successCode;
    }

    int64_t ScoreOf(const TestPlayer& player, int runId) {
        return Await(Events(player).RequestGetMissionRank(runId, 0, 9, {})).myRank.score;
    }

    const TestPlayer ann = SignUp("ann");
};

TEST_F(BackendRankingEventsTest, OnlyTheSlotInServiceRunsAndANewRunFollowsItsRest) {
    const std::vector<RankingEventDto> list = Playable(ann);
    ASSERT_THAT(list, ElementsAre(Field(&RankingEventDto::rotationId, 1)));
    const RankingEventDto run = list[0];
    EXPECT_EQ(DateTime::Parse(run.finishedTime) - DateTime::Parse(run.startedTime), TimeSpan::FromDays(7));
    EXPECT_FALSE(run.eventUuid.empty());
    EXPECT_THAT(Await(Events(ann).RequestGetPlayAbleRankingEvent(1, 4, {})).eventList, IsEmpty())
        << "past the window";

    WallClock().SetUtcNow(DateTime::Parse(run.finishedTime) + TimeSpan::FromHours(1));
    EXPECT_THAT(Playable(ann), IsEmpty()) << "the rest days";
    WallClock().Advance(TimeSpan::FromDays(2));
    const std::vector<RankingEventDto> next = Playable(ann);
    ASSERT_THAT(next, SizeIs(1));
    EXPECT_NE(next[0].id, run.id);
    EXPECT_NE(next[0].eventUuid, run.eventUuid);
}

TEST_F(BackendRankingEventsTest, AReportCountsOnlyForARunningEventAndWithinWhatOneBatchAdds) {
    const int runId = Playable(ann).at(0).id;
    EXPECT_EQ(Report(ann, RankingEventMissionType::NormalStageClear, 5, 5), 1) << "no stage event runs";
    EXPECT_EQ(Report(ann, RankingEventMissionType::SummonSkill, 10, 10), 0);
    EXPECT_EQ(ScoreOf(ann, runId), 10);

    // A claimed total beyond what the reports add counts only what they add.
    EXPECT_EQ(Report(ann, RankingEventMissionType::SummonSkill, 10, 5000), 0);
    EXPECT_EQ(ScoreOf(ann, runId), 20);
    EXPECT_EQ(Report(ann, RankingEventMissionType::SummonSkill, 1000000, 1000000), 0);
    EXPECT_EQ(ScoreOf(ann, runId), 1020) << "no batch summons more than a thousand";
    EXPECT_NE(Report(ann, RankingEventMissionType::SummonSkill, -3, 0), 0);
    EXPECT_EQ(ScoreOf(ann, runId), 1020);
}

}  // namespace
}  // namespace ember::backend
