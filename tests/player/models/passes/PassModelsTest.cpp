/*
 * Drives the mission pass and season pass models with small tables and scripted server answers. A
 * test hands server records to a model's Init or registers an answer for a path, and the model
 * joins the records with the table rows into caches. The test then reads the caches, the requests
 * that were sent, or the effect on the player's items, raid limit and daily reward flags. The
 * models are static and shared, so a test calls Init first to set their state, and an answer must
 * be registered before the call that asks for it.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/base/Errors.h"
#include "player/UserInfoManager.h"
#include "player/models/mission_pass/MissionPass.h"
#include "player/models/season_pass/SeasonPass.h"
#include "player/models/vip/Vip.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/life_cycle/CalendarRules.h"
#include "player/rules/stages/StageRules.h"
#include "player/rules/stages/StageStartRules.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/GameVariables.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/ContentsOpenType.h"
#include "tables/shared/ContentsRows.h"
#include "tests/support/ServerTimes.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"

namespace ember::Player {
namespace {

using vantel::MissionPassMissionType;
using vantel::SeasonPassType;
using vantel::ServerDataMissionPass;
using vantel::ServerDataSeasonPass;

// Here value is the target and done the progress so far. The buyers-only and rewarded flags keep
// their defaults, and a test that needs them sets them on the record afterwards.
vantel::cloud::MissionPassMissionData Mission(int id, MissionPassMissionType type, int value, int done = 0) {
    return {.id = id, .missionType = static_cast<int>(type), .missionValue = value, .processAmount = done};
}

/// The two pass models over their requests, with passes of the tables below.
class PassModelsTest : public SessionTest {
protected:
    PassModelsTest() {
        // Season rows 1 and 2 share type 4, and buffs 0 and 1 share type 15 with values 1 and 9,
        // so the tests can tell which of two matches wins. The reward and mission tables are
        // empty, which means that levels and missions come from the server records alone.
        vantel::VantelStaticData::Get().SetShared(SharedTables({
            {"missionPassData", R"([{"id": 1, "missionPassType": -1}, {"id": 2, "missionPassType": -1},
                                    {"id": 3, "missionPassType": -1}])"},
            {"missionPassRewardData", "[]"},
            {"missionPassMissionData", "[]"},
            {"seasonPassBuffData", R"([{"id": 0, "buffType": 15, "buffValues": [1]},
                                       {"id": 1, "buffType": 15, "buffValues": [9]}])"},
            {"seasonPassData", R"([{"id": 1, "seasonPassType": 4, "isSeasonPass": true, "buffIds": [0, 1]},
                                   {"id": 2, "seasonPassType": 4, "isSeasonPass": true},
                                   {"id": 3, "seasonPassType": 0, "isSeasonPass": true},
                                   {"id": 4, "seasonPassType": 6}, {"id": 5, "seasonPassType": 8},
                                   {"id": 6, "seasonPassType": 5}])"},
        }));
    }

    /// A record of the pass that runs from a day ago to a day ahead.
    ServerDataMissionPass Running(int id, std::vector<vantel::cloud::MissionPassMissionData> missions) const {
        // The times go in as text because that is how a server record carries them. Level,
        // experience, rewards and purchase keep their defaults unless the test sets them.
        return {.missionPassId = id,
                .startTime = ServerText(now - TimeSpan::FromDays(1)),
                .endTime = ServerText(now + TimeSpan::FromDays(1)),
                .missionInfo = std::move(missions)};
    }

    static void InitMissionPasses(std::vector<ServerDataMissionPass> passes) {
        MissionPass::Init(vantel::ResponseGetMyMissionPass{.missionPasses = std::move(passes)});
    }

    // canReceive is the flag of the whole answer, separate from the canReceiveReward of a single
    // pass; either one can light the reward dot.
    static void InitSeasonPasses(std::vector<ServerDataSeasonPass> passes, bool canReceive = false) {
        SeasonPass::Init({.seasonPasses = std::move(passes), .canReceiveReward = canReceive});
    }

    // Read once, before the constructor's body runs. Tests that put an end at exactly this instant
    // need the server clock to stand still until their checks.
    DateTime now = TimeManager::ServerTimeKstNow();
};

TEST_F(PassModelsTest, TheLevelStaysWithinTheListedLevelsAndAPassWithoutARecordEndsNow) {
    const std::vector<vantel::cloud::MissionPassRewardData> levels{{.id = 1, .levelUpExp = 0},
                                                                   {.id = 2, .levelUpExp = 100}};
    // The list has two levels, so valid indexes are 0 and 1: level 5 is cut to 1 and level -3 is
    // raised to 0.
    ServerDataMissionPass high = Running(1, {});
    high.level = 5;
    high.rewardInfo = levels;
    ServerDataMissionPass low = Running(2, {});
    low.level = -3;
    low.rewardInfo = levels;
    InitMissionPasses({high, low});

    EXPECT_EQ(MissionPass::GetMissionPassCacheById(1)->Level(), 1);
    // From index 1 the level before is id 1. The next one does not run off the list but stays at
    // the last, id 2.
    EXPECT_EQ(MissionPass::GetMissionPassCacheById(1)->BeforeMissionPassRewardCache()->Id(), 1);
    EXPECT_EQ(MissionPass::GetMissionPassCacheById(1)->NextMissionPassRewardCache()->Id(), 2);
    EXPECT_EQ(MissionPass::GetMissionPassCacheById(2)->Level(), 0);
    // Pass 3 has a table row but no record, so it gets a cache with no rewards and a null current
    // reward. Id 4 has no row either, and its lookup gives null, which a caller must be ready for.
    const std::shared_ptr<MissionPassCache> bare = MissionPass::GetMissionPassCacheById(3);
    EXPECT_EQ(bare->EndTime(), TimeManager::ServerTimeKstNow());
    EXPECT_EQ(bare->LeftTimeEnd(), TimeSpan{});
    EXPECT_TRUE(bare->MissionPassRewards.empty());
    EXPECT_EQ(bare->CurMissionPassRewardCache(), nullptr);
    EXPECT_EQ(MissionPass::GetMissionPassCacheById(4), nullptr);
}

TEST_F(PassModelsTest, TheLastLevelsServerExperienceMarksTheTopAndTakenMissionsSortLast) {
    ServerDataMissionPass pass = Running(1, {Mission(7, MissionPassMissionType::SummonDoll, 10)});
    pass.rewardInfo = {{.id = 1, .levelUpExp = 0}, {.id = 2, .levelUpExp = 300}};
    // The last level asks for 300, so 299 is one short of the top and 300 reaches it. The record's
    // level is left alone in both steps, so the experience decides.
    pass.exp = 299;
    pass.missionInfo[0].isRewarded = true;
    InitMissionPasses({pass});
    const std::shared_ptr<MissionPassCache> cache = MissionPass::GetMissionPassCacheById(1);
    EXPECT_FALSE(cache->IsMaxLevel());
    // A taken reward adds 100 to the id: mission 7 sorts at 107, and at 7 again once the flag is
    // cleared.
    EXPECT_EQ(cache->MissionPassMissions.at(0)->SortingOrder(), 107);

    pass.exp = 300;
    pass.missionInfo[0].isRewarded = false;
    // The update changes the existing cache in place. The pointer taken before it sees the new
    // experience and flag without another lookup.
    MissionPass::UpdateMissionPassList(pass);
    EXPECT_TRUE(cache->IsMaxLevel());
    EXPECT_EQ(cache->MissionPassMissions.at(0)->SortingOrder(), 7);
}

TEST_F(PassModelsTest, ProgressFeedsTheFirstRunningPassWhoseFirstMissionOfTheKindIsUnfinished) {
    constexpr auto SUMMON = MissionPassMissionType::SummonDoll;
    ServerDataMissionPass ended = Running(1, {Mission(10, SUMMON, 5)});
    // Pass 1 is over, and the first summon mission of pass 2 stands at 5 of 5, so the search goes
    // on to mission 30 of pass 3.
    ended.endTime = ServerText(now - TimeSpan::FromHours(1));
    // The second pass's second mission of the kind is never looked at.
    InitMissionPasses({ended, Running(2, {Mission(20, SUMMON, 5, 5), Mission(21, SUMMON, 5)}),
                       Running(3, {Mission(30, SUMMON, 5)})});
    EXPECT_EQ(MissionPass::GetMissionCacheOnDuration(SUMMON)->Id(), 30);
    // No pass has a mission of this kind, and the answer is null, not an error.
    EXPECT_EQ(MissionPass::GetMissionCacheOnDuration(MissionPassMissionType::ClearStage), nullptr);

    ServerDataMissionPass endsNow = Running(1, {Mission(10, SUMMON, 5)});
    // An end equal to the present still counts as running for a mission pass. A season pass is
    // stricter and is no longer held at its end.
    endsNow.endTime = ServerText(now);
    MissionPass::UpdateMissionPassList(endsNow);
    EXPECT_EQ(MissionPass::GetMissionCacheOnDuration(SUMMON)->Id(), 10);
}

TEST_F(PassModelsTest, AMissionPassTimeThatCannotBeReadReadsAsAnEmptyOne) {
    constexpr auto SUMMON = MissionPassMissionType::SummonDoll;
    ServerDataMissionPass unreadable = Running(1, {Mission(10, SUMMON, 5)});
    unreadable.startTime = "soon";
    // The text has the right form but names a day that does not exist, so it must fail as "soon"
    // does.
    unreadable.endTime = "2026-02-30T00:00:00Z";
    InitMissionPasses({unreadable});
    const std::shared_ptr<MissionPassCache> cache = MissionPass::GetMissionPassCacheById(1);
    EXPECT_LE(cache->EndTime(), TimeManager::ServerTimeKstNow());
    EXPECT_LE(cache->LeftTimeEnd(), TimeSpan{});
    // The end reads as no later than now, yet the pass is still fed. That differs from a readable
    // end an hour ago, which shuts a pass out.
    EXPECT_EQ(MissionPass::GetMissionCacheOnDuration(SUMMON)->Id(), 10) << "as with no times at all";
}

TEST_F(PassModelsTest, AMissionForThePassesBuyersFeedsOnlyABuyerAsTheServerCountsIt) {
    constexpr auto SUMMON = MissionPassMissionType::SummonDoll;
    const struct {
        bool bought;
        int fed;
    } cases[] = {{false, 20}, {true, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bought);
        ServerDataMissionPass forBuyers = Running(1, {Mission(10, SUMMON, 5)});
        // With the pass not bought, mission 10 is passed over and the search reaches mission 20 of
        // the second pass. Once the record says the pass is active, mission 10 comes first again.
        forBuyers.missionInfo[0].passOnlyMission = true;
        forBuyers.isPassActive = c.bought;
        InitMissionPasses({forBuyers, Running(2, {Mission(20, SUMMON, 5)})});
        EXPECT_EQ(MissionPass::GetMissionCacheOnDuration(SUMMON)->Id(), c.fed);
    }
}

TEST_F(PassModelsTest, AReportIsSentOnlyForARunningMissionAndSomeProgressAndCountsLocallyOnceAccepted) {
    constexpr auto SUMMON = MissionPassMissionType::SummonDoll;
    InitMissionPasses({Running(1, {Mission(10, SUMMON, 50)})});
    // No running pass has a mission of this kind, so the report stops before any request is made.
    Await(MissionPass::AsyncMissionPassClearMission(MissionPassMissionType::ClearStage, 1, 1));
    // A summon that drew nothing has nothing to report.
    Await(MissionPass::AsyncMissionPassClearMission(SUMMON, 0, 0));
    EXPECT_EQ(SentTo("/clear/mission"), 0u);

    // A successCode of 1 is a refusal, although the request itself went through, so the local
    // count must stay at 0.
    network->Answer("/mission-pass/7/clear/mission", R"({"successCode": 1})");
    Await(MissionPass::AsyncMissionPassClearMission(SUMMON, 3, 3));
    EXPECT_EQ(MissionPass::GetMissionCacheOnDuration(SUMMON)->ProcessAmount(), 0);

    // An answer without a successCode counts as accepted.
    network->Answer("/mission-pass/7/clear/mission", R"({"missionPasses": []})");
    // The second argument is the step and the third the running total. The local count grows by
    // the step, from 0 to 3, while the total of 6 is merely sent along.
    Await(MissionPass::AsyncMissionPassClearMission(SUMMON, 3, 6));
    ExpectLastSent("POST /mission-pass/7/clear/mission",
                   R"({"missionType":2,"processAmount":3,"totalProcessAmount":6})");
    // The answer's empty list is not applied: the pass and its count stay.
    EXPECT_EQ(MissionPass::GetMissionCacheOnDuration(SUMMON)->ProcessAmount(), 3);
}

TEST_F(PassModelsTest, AReportPastTheRangeOfTheCountFillsTheMissionRatherThanWrapping) {
    constexpr auto KEYS = MissionPassMissionType::UseChallengeKey;
    InitMissionPasses({Running(1, {Mission(10, KEYS, 50, 40)})});
    const std::shared_ptr<MissionPassMissionCache> mission = MissionPass::GetMissionCacheOnDuration(KEYS);
    network->Answer("/mission-pass/7/clear/mission", R"({"missionPasses": []})");
    // Four billion and one keys: cut to 32 bits this would read as one more.
    Await(MissionPass::AsyncMissionPassClearMission(KEYS, (int64_t{1} << 32) + 1, 0));
    // 40 plus 4294967297 does not fit an int, so the count stops at the largest int. Cut to 32
    // bits the step would be 1, giving 41 of 50 and nothing to receive.
    EXPECT_EQ(mission->ProcessAmount(), std::numeric_limits<int>::max());
    EXPECT_TRUE(mission->CanReceive());
}

TEST_F(PassModelsTest, ANewDayClearsTheProgressAndFetchesThePasses) {
    InitMissionPasses({Running(1, {Mission(10, MissionPassMissionType::SummonDoll, 50, 20)})});
    network->Answer("/mission-pass/7", R"({"missionPasses": []})");
    // The call is not awaited: by the time it returns, the progress is already 0 and the request
    // is out.
    MissionPass::InitMissionPassMission();
    EXPECT_EQ(MissionPass::GetMissionPassCacheById(1)->MissionPassMissions.at(0)->ProcessAmount(), 0);
    EXPECT_EQ(SentTo("/mission-pass/7"), 1u);
}

TEST_F(PassModelsTest, AtTheDaysTurnTheNewDaysPassRewardsLightTheirDotsAsAtAFreshStart) {
    // The clock and the player are both in place before the timer starts, since the timer's steps
    // turn the player's day.
    Make<TimeManager>();
    Make<UserInfoManager>();
    TimeManager::SetServerTickByDateTime(now);
    TimeManager::Instance().StartInitTimer();
    // The pass runs for 20 days, so it is still within its time after the clock jumps one day. The
    // answer's flag is left false, which keeps the dot dark at first.
    InitSeasonPasses({{.seasonPassId = 1, .endTime = ServerText(now + TimeSpan::FromDays(20))}});
    StepSeconds(1);
    ASSERT_FALSE(*SeasonPass::CanReceiveReward) << "today's reward was taken";

    // Both answers are registered before the clock moves, because the turn of the day is what
    // sends the requests.
    network->Answer("/season-pass/7/", R"({"canReceiveReward": true, "canReceiveVipReward": true})");
    network->Answer("/mission-pass/7", R"({"missionPasses": []})");
    TimeManager::SetServerTickByDateTime(now.AddDays(1));
    // The clock looks at the date every few seconds while midnight is far, and turns the player's day.
    StepSeconds(6);
    UserInfoManager::Instance().Rule<CalendarRules>().OnNextDay();
    StepSeconds(1);
    EXPECT_TRUE(*SeasonPass::CanReceiveReward) << "the new day's reward waits";
    // The VIP flag arrives in the season pass answer, next to canReceiveReward, so one fetch
    // lights both dots.
    EXPECT_TRUE(Vip::CanReceiveDailyReward());
}

TEST_F(PassModelsTest, ARewardAppliesTheReturnedPassOnlyWhenTheServerAgrees) {
    InitMissionPasses({Running(1, {})});
    // The refused answer carries an experience of 900 as bait: with a successCode of 4 it must not
    // reach the cache, which stays at 0.
    network->Answer("/receive/level/reward", R"({"successCode": 4, "missionPassId": 1, "exp": 900})");
    EXPECT_EQ(Await(MissionPass::AsyncMissionPassLevelReward(1)).successCode, 4);
    EXPECT_EQ(MissionPass::GetMissionPassCacheById(1)->Exp(), 0);

    network->Answer("/receive/level/reward", R"({"missionPassId": 1, "exp": 900, "isPassActive": true})");
    EXPECT_TRUE(Await(MissionPass::AsyncMissionPassLevelReward(1)).IsSuccess());
    ExpectLastSent("POST /mission-pass/7/receive/level/reward", R"({"missionPassId":1})");
    EXPECT_EQ(MissionPass::GetMissionPassCacheById(1)->Exp(), 900);
    // The whole returned record is taken over, so the purchase flag changes together with the
    // experience.
    EXPECT_TRUE(MissionPass::GetMissionPassCacheById(1)->GetHasPass());
}

TEST_F(PassModelsTest, ALevelsRewardsAreReceivedEvenWithNoGridToShowThemAndAnUnknownItemIsLeftOut) {
    LoadShippedTables();
    UserInfoManager& user = *Make<UserInfoManager>();
    // The count is taken first so that the check measures the gain, whatever a new player starts
    // with.
    const Decimal before = user.Items().GetItemCount(GameVariables::BlueGemItemId);
    InitMissionPasses({Running(1, {})});
    // Item 101 adds 30 to the blue gems. Item 987654 is unknown and is dropped without failing the
    // call or holding back the other bundle.
    network->Answer("/receive/bonus/reward", R"({"missionPassId": 1, "rewardedBundles": [
                        {"itemId": 101, "itemCount": 30}, {"itemId": 987654, "itemCount": 1}]})");
    ASSERT_TRUE(Await(MissionPass::AsyncMissionPassBonusReward(1)).IsSuccess());
    EXPECT_EQ(user.Items().GetItemCount(GameVariables::BlueGemItemId), before + Decimal(30));
}

TEST_F(PassModelsTest, EveryRowHasACacheAndTheFirstOfATypeIsTheOneLookedUp) {
    // The record belongs to pass 2, the second row of its type. A lookup by type stops at row 1,
    // so the type counts as not held although pass 2 has three days left.
    InitSeasonPasses(
        {{.seasonPassId = 2, .endTime = ServerText(now + TimeSpan::FromDays(3)), .canReceiveReward = true}});
    EXPECT_EQ(SeasonPass::SeasonPassCaches->size(), 6u);
    EXPECT_EQ(SeasonPass::GetSeasonPassCacheByType(SeasonPassType::BossRaid).Id(), 1);
    EXPECT_FALSE(SeasonPass::HasSeasonPass(SeasonPassType::BossRaid));
    // The flag of the answer is false, yet a pass's own reward waits.
    EXPECT_TRUE(*SeasonPass::CanReceiveReward);
    // A type without a row throws when its cache is asked for, while HasSeasonPass simply answers
    // false. Code that is unsure of the row should ask the latter.
    EXPECT_THROW(SeasonPass::GetSeasonPassCacheByType(SeasonPassType::Mine), KeyNotFoundError);
    EXPECT_FALSE(SeasonPass::HasSeasonPass(SeasonPassType::Mine));
}

TEST_F(PassModelsTest, APassWhoseEndCannotBeReadEndsNowAndTheOthersStillLoad) {
    // The bad record comes first, so the six caches also show that loading went on after it.
    InitSeasonPasses({{.seasonPassId = 1, .endTime = "soon"},
                      {.seasonPassId = 2, .endTime = ServerText(now + TimeSpan::FromDays(3))}});
    EXPECT_EQ(SeasonPass::SeasonPassCaches->size(), 6u);
    const SeasonPassCache& unreadable = SeasonPass::GetSeasonPassCacheByType(SeasonPassType::BossRaid);
    EXPECT_EQ(unreadable.EndTime(), TimeManager::ServerTimeKstNow());
    // The end was set to the present, and a pass is held strictly before its end, so this one is
    // not held.
    EXPECT_FALSE(unreadable.GetHasPass());
}

TEST_F(PassModelsTest, ATimedPassIsHeldStrictlyBeforeItsEndAndOnlyThenGivesItsFirstBuffOfAType) {
    InitSeasonPasses({{.seasonPassId = 1, .endTime = ServerText(now)}});
    const SeasonPassCache& atEnd = SeasonPass::GetSeasonPassCacheByType(SeasonPassType::BossRaid);
    EXPECT_FALSE(atEnd.GetHasPass());
    // The pass does list a buff of this type, worth 1, but a pass that is not held gives 0.
    EXPECT_EQ(atEnd.GetBuffDataByType(vantel::BuffType::BOSSRAID_COUNT_UP), 0);
    EXPECT_NE(atEnd.GetStateText().find(Localization::Dev(TextId{16052})), std::string::npos);

    InitSeasonPasses({{.seasonPassId = 1, .endTime = ServerText(now + TimeSpan::FromHours(2))}});
    const SeasonPassCache& held = SeasonPass::GetSeasonPassCacheByType(SeasonPassType::BossRaid);
    EXPECT_TRUE(held.GetHasPass());
    // Both buffs of the pass are of this type, with values 1 and 9. The result is the first one's
    // 1, neither the larger value nor the sum of 10.
    EXPECT_EQ(held.GetBuffDataByType(vantel::BuffType::BOSSRAID_COUNT_UP), 1);
    EXPECT_EQ(held.GetBuffDataByType(vantel::BuffType::BOSSRAID_REWARD_UP), 0);
    // No record was given for this type, so the value is 0 and not an error.
    EXPECT_EQ(SeasonPass::BuffValueOf(SeasonPassType::Special, vantel::BuffType::BOSSRAID_COUNT_UP), 0);
}

TEST_F(PassModelsTest, APassIsOfferedByItsContentAndAnUntimedOneIsHeldByItsOwnFeature) {
    InitSeasonPasses({});
    // Looks the cache up on each call, so the lambda can be used both before and after the player
    // is made.
    const auto offered = [](SeasonPassType type) {
        return SeasonPass::GetSeasonPassCacheByType(type).IsOpen();
    };
    // There is no player yet, so the passes tied to a content count as closed, while the ad pass
    // and the torch need no content to be offered.
    EXPECT_FALSE(offered(SeasonPassType::BossRaid));
    EXPECT_FALSE(offered(SeasonPassType::Special));
    EXPECT_FALSE(offered(SeasonPassType::BattleField));
    EXPECT_TRUE(offered(SeasonPassType::AdPass));
    EXPECT_TRUE(offered(SeasonPassType::Torch));

    Make<UserInfoManager>();
    EXPECT_FALSE(offered(SeasonPassType::Special));
    // These rows lack isSeasonPass, so holding them is decided by the player's own features, and a
    // new player has none of them.
    for (const SeasonPassType untimed :
         {SeasonPassType::AdPass, SeasonPassType::Torch, SeasonPassType::BattleField}) {
        SCOPED_TRACE(ToString(untimed));
        const SeasonPassCache& cache = SeasonPass::GetSeasonPassCacheByType(untimed);
        EXPECT_FALSE(cache.GetHasPass());
        EXPECT_NE(cache.GetStateText().find(Localization::Dev(TextId{16052})), std::string::npos);
    }
}

TEST_F(PassModelsTest, TheDailyRewardTakesTheNewStateAndARefusalChangesNothing) {
    // The flag starts as true, so a refusal that cleared it by mistake would show.
    InitSeasonPasses({}, true);
    network->Answer("/season-pass/7/receive/daily-reward", R"({"successCode": 2})");
    EXPECT_FALSE(Await(SeasonPass::AsyncReceiveSeasonPassDailyReward()));
    EXPECT_TRUE(*SeasonPass::CanReceiveReward);

    // The end time is spliced in from the test's clock, because pass 3 has to end after the
    // present to count as held below.
    network->Answer("/season-pass/7/receive/daily-reward",
                    R"({"canReceiveReward": false, "seasonPasses": [{"seasonPassId": 3, "endTime": ")" +
                        ServerText(now + TimeSpan::FromDays(1)) + R"("}],
                        "rewardBundles": [{"itemId": 101, "itemCount": 50}]})");
    EXPECT_TRUE(Await(SeasonPass::AsyncReceiveSeasonPassDailyReward()));
    ExpectLastSent("POST /season-pass/7/receive/daily-reward", "{}");
    EXPECT_FALSE(*SeasonPass::CanReceiveReward);
    EXPECT_TRUE(SeasonPass::HasSeasonPass(SeasonPassType::Special));
}

TEST_F(PassModelsTest, TheReadsAskTheirOwnPaths) {
    // The season path ends in a slash and the mission path does not; the expected requests below
    // keep that difference.
    network->Answer("/season-pass/7/", R"({"seasonPasses": []})");
    network->Answer("/mission-pass/7", R"({"missionPasses": []})");
    ASSERT_TRUE(Await(SeasonPass::AsyncGetMySeasonPass()).has_value());
    ExpectLastSent("GET /season-pass/7/");
    ASSERT_TRUE(Await(MissionPass::AsyncGetMyMissionPass()).has_value());
    ExpectLastSent("GET /mission-pass/7");
    // The purchase is sent and then refused by its successCode, so the result is false although
    // the network call succeeded.
    network->Answer("/mission-pass/7/purchase", R"({"successCode": 1})");
    EXPECT_FALSE(Await(MissionPass::AsyncPurchaseMissionPass(1)));
    ExpectLastSent("POST /mission-pass/7/purchase", R"({"missionPassId":1})");
}

TEST_F(PassModelsTest, APlayerWhoHasTheBossRaidsIsOfferedTheirPassAndItsHolderMayRaidMoreADay) {
    LoadShippedTables();
    UserInfoManager& user = *Make<UserInfoManager>();
    // The opening stage is taken from the shipped table, so the test keeps up when that table
    // changes.
    const auto* raidOpening = SharedData().contentsOpenInfo.Find(
        &vantel::ContentsOpenInfo::id, static_cast<int>(ContentsOpenType::BOSS_RAID));
    ASSERT_NE(raidOpening, nullptr);
    InitSeasonPasses({{.seasonPassId = 1, .endTime = ServerText(now + TimeSpan::FromDays(3))}});
    const SeasonPassCache& pass = SeasonPass::GetSeasonPassCacheByType(SeasonPassType::BossRaid);
    // Read while the pass is held. The limit is compared with a second reading after the pass is
    // gone, which avoids fixing the base number here.
    const int heldLimit = user.StageStarts().DailyRaidLimit();

    // The pass is held but not yet offered: IsOpen follows the player's stage, not the possession
    // of the pass.
    EXPECT_FALSE(pass.IsOpen());
    user.Stages().SetLastAdventureStageId(raidOpening->openStageId);
    EXPECT_TRUE(pass.IsOpen());

    // An empty list takes the pass away, and the limit falls by 1, the value of buff 0.
    InitSeasonPasses({});
    EXPECT_EQ(heldLimit, user.StageStarts().DailyRaidLimit() + 1);
}

}  // namespace
}  // namespace ember::Player
