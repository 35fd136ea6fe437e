/*
 * Drives the world battle field model through its server calls and checks the state it keeps:
 * season and daily limits, the monsters of a region, a running fight, rewards and the opening
 * time. The fixture sets small tables and a status, then tests set answers by path, await static
 * calls of WorldBattleField and read its static state back. The calls share that state, so their
 * order matters: a fight is finished on the monster put into CurrentMonsterCache beforehand.
 * Season and departure times are built relative to the current server time.
 */
#include <gtest/gtest.h>

#include "core/time/KoreanTime.h"
#include "core/time/TimeManager.h"
#include "engine/base/Clock.h"
#include "engine/json/Json.h"
#include "player/UserInfoManager.h"
#include "player/models/battle_field/BattleFieldFight.h"
#include "player/models/world_battle_field/WorldBattleField.h"
#include "player/rules/contents/ContentsPopupServices.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/shared/WorldBattleFieldRows.h"
#include "tests/support/Notices.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"

namespace ember::Player {
namespace {

constexpr const char* REGION_DETAIL = "/world-battlefield/7/detail?";
constexpr const char* RANK = "/world-battlefield/7/rank?";
constexpr const char* TROOP_RANK = "/world-battlefield/7/rank/big-boss/shock-troop";
constexpr const char* FINISH = "/world-battlefield/7/battle/finish";
constexpr const char* STATUS = "/world-battlefield/7/season";
constexpr const char* REWARD = "/world-battlefield/7/reward/receive";
// Must equal dailyLimit in battleFieldConstData below: an empty status falls back to the table's
// value, and a daily maximum above it is read as owning the pass.
constexpr int DAILY_LIMIT = 3;
constexpr int GROUP = 4;

/// A server time as the server writes it: UTC, this far from now.
std::string ServerTimeIn(double seconds) {
    // Korean time is nine hours ahead of UTC. At 21:00 in Korea, 3600 seconds gives 13:00 UTC,
    // which is 22:00 there. Without the subtraction, a season that began an hour ago would seem to
    // begin eight hours from now.
    const DateTime kstNow = TimeManager::ServerTimeKstNow();
    return GameExtensions::ToIsoString(kstNow - TimeSpan::FromHours(9) + TimeSpan::FromSeconds(seconds));
}

// count and seconds are what is left of the day, not what has been used. The season spans the hour
// before and the hour after now, so it is running; tests of other phases overwrite its times.
vantel::ResponseGetWorldBattleFieldStatus StatusOf(int count, int seconds, int maxCount = DAILY_LIMIT) {
    vantel::ResponseGetWorldBattleFieldStatus status;
    vantel::WorldBattleFieldStatusDto day;
    day.dailyMaxPlayableCount = maxCount;
    day.dailyPlayableCount = count;
    day.dailyPlayableSeconds = seconds;
    status.userStatus = day;
    status.seasonStatus = vantel::WorldBattleFieldSeasonStatusDto{.startTime = ServerTimeIn(-3600),
                                                                  .endTime = ServerTimeIn(3600),
                                                                  .groupId = GROUP,
                                                                  .groupServers = {1, 2}};
    return status;
}

// kind is the id of a row in worldBattleFieldMonsterData, such as 0, and not that row's own
// monsterId, such as 810. leavesIn counts seconds from now.
vantel::WorldBattleFieldMonsterDto MonsterDto(int id, int kind, double leavesIn) {
    vantel::WorldBattleFieldMonsterDto monster;
    monster.id = id;
    monster.monsterId = kind;
    monster.disappearedTime = ServerTimeIn(leavesIn);
    return monster;
}

/// The world battle field model over its calls, with the world's table of two monsters and a boss.
class WorldBattleFieldModelTest : public SessionTest {
protected:
    WorldBattleFieldModelTest() {
        MakePopupManagers();
        // Monster row 2, with grade 3, is the boss. The region rows cross over, region 0 naming
        // attribute 1 and region 1 naming attribute 0, so a lookup that took the region id for the
        // attribute id would fail.
        vantel::VantelStaticData::Get().SetShared(SharedTables({
            {"battleFieldConstData",
             R"({"dailyLimit": 3, "userTimeLimit": 300, "monsterExtinctionOffset": 60})"},
            {"worldBattleFieldConstData", R"({"openWeekDay": 3, "openTime": "10:30"})"},
            {"worldBattleFieldMonsterData", R"([{"id": 0, "grade": 1, "monsterId": 810},
                                                {"id": 1, "grade": 1, "monsterId": 820},
                                                {"id": 2, "grade": 3, "monsterId": 850}])"},
            {"worldBattleFieldRegionData", R"([{"id": 0, "attributeId": 1}, {"id": 1, "attributeId": 0}])"},
            {"worldBattleFieldMonsterAttribute",
             R"([{"id": 0, "attributeType": 0, "lmk": 994002, "param0": 2},
                                                     {"id": 1, "attributeType": 2, "lmk": 994002, "param0": 3}])"},
            {"worldBattleFieldMonsterDeleteTimeData", R"([{"id": 0, "lmk": 994000}])"},
            {"mailBundleData", R"([{"id": 0, "bundle": "{\"itemId\":101,\"itemCount\":30}"}])"},
        }));
        LoadShippedTables();
        // The starting point of each test is a running season with one entry and 300 seconds left.
        // A later Init replaces this status.
        WorldBattleField::Init(StatusOf(1, 300));
    }

    static std::shared_ptr<WorldBattleField::WorldBattleFieldMonsterCache> Cache(
        const vantel::WorldBattleFieldMonsterDto& monster) {
        return WorldBattleField::WorldBattleFieldMonsterCache::Of(monster, std::nullopt);
    }

    // The values go into the JSON unchecked, so a test can pass a week day or time that the model
    // has to reject.
    static void SetOpening(int weekDay, const std::string& time) {
        vantel::VantelStaticData::Get().SetShared(SharedTables({
            {"worldBattleFieldConstData",
             R"({"openWeekDay": )" + std::to_string(weekDay) + R"(, "openTime": ")" + time + R"("})"},
        }));
    }

    UserInfoManager& user = *Make<UserInfoManager>();
};

TEST_F(WorldBattleFieldModelTest, TheSeasonRunsBetweenItsTimesAndAStatusWithoutOneNamesNoGroup) {
    const WorldBattleField::StatusCache& running = WorldBattleField::Status();
    EXPECT_TRUE(running.CanOpenUi());
    EXPECT_FALSE(running.IsCalculate());
    EXPECT_EQ(running.GroupId(), GROUP);
    EXPECT_EQ(running.GroupServers(), (std::vector<int>{1, 2}));

    vantel::ResponseGetWorldBattleFieldStatus ended = StatusOf(1, 300);
    ended.seasonStatus->endTime = ServerTimeIn(-60);
    WorldBattleField::StatusCache cache;
    cache.UpdateStatus(ended);
    EXPECT_TRUE(cache.IsCalculate());
    EXPECT_LT(cache.LeftTimeUntilReset(), TimeSpan::Zero());
    ended.seasonStatus->endTime = ServerTimeIn(0);
    cache.UpdateStatus(ended);
    EXPECT_FALSE(cache.IsCalculate()) << "its last moment still runs";
    // The season starts in 60 seconds and ends in 120. One that has not begun counts as
    // calculating too, so the end time alone does not decide.
    ended.seasonStatus->startTime = ServerTimeIn(60);
    ended.seasonStatus->endTime = ServerTimeIn(120);
    cache.UpdateStatus(ended);
    EXPECT_TRUE(cache.IsCalculate());

    // An update replaces the earlier season: group 4 and its servers must not linger from the last
    // status.
    ended.seasonStatus.reset();
    cache.UpdateStatus(ended);
    EXPECT_EQ(cache.GroupId(), -1);
    EXPECT_TRUE(cache.GroupServers().empty());
    EXPECT_TRUE(cache.IsCalculate());

    // A cache that never received a status has nothing left to play, yet its maxima still come
    // from the constants table: 3 entries and 300 seconds.
    const WorldBattleField::StatusCache empty;
    EXPECT_FALSE(empty.CanOpenUi());
    EXPECT_FALSE(empty.CanReceiveReward());
    EXPECT_EQ(empty.LeftCount(), 0);
    EXPECT_EQ(empty.DailyPlayableSeconds(), 0);
    EXPECT_EQ(empty.MaxCount(), DAILY_LIMIT);
    EXPECT_EQ(empty.MaxSeconds(), 300);
    EXPECT_FALSE(empty.CheckEnterCount());
    EXPECT_FALSE(empty.CheckEnterTime());
}

TEST_F(WorldBattleFieldModelTest, ASeasonTimeThatCannotBeReadCountsAsAnEmptyOne) {
    // Spoils one of the two season times and leaves the other intact. With a bad start the end is
    // still an hour away, hence that bound; with a bad end no time may remain.
    const auto calculates = [](bool atStart, const std::string& text) {
        vantel::ResponseGetWorldBattleFieldStatus status = StatusOf(1, 300);
        (atStart ? status.seasonStatus->startTime : status.seasonStatus->endTime) = text;
        WorldBattleField::StatusCache cache;
        cache.UpdateStatus(status);
        EXPECT_LE(cache.LeftTimeUntilReset(), atStart ? TimeSpan::FromHours(1) : TimeSpan::Zero());
        return cache.IsCalculate();
    };
    EXPECT_TRUE(calculates(true, "soon"));
    EXPECT_EQ(calculates(false, "soon"), calculates(false, ""));
}

TEST_F(WorldBattleFieldModelTest, TheDaysSecondsLoseTenForEveryEntryBeyondTheFirst) {
    struct Case {
        int count;
        int seconds;
        int corrected;
    };
    // Three entries left cost 2 * 10 seconds, so 100 becomes 80. Twelve would cost 110, and the
    // result stops at 0. With no entries left nothing is added either: 40 stays 40, not 50.
    for (const Case& day : {Case{3, 100, 80}, Case{1, 100, 100}, Case{12, 100, 0}, Case{0, 40, 40}}) {
        WorldBattleField::StatusCache cache;
        cache.UpdateStatus(StatusOf(day.count, day.seconds));
        EXPECT_EQ(cache.GetCorrectionDailyPlayableSeconds(), day.corrected) << day.count;
    }
    // The pass is inferred from the daily maximum: 3 equals the table's limit and means none,
    // while 4 exceeds it.
    EXPECT_FALSE(WorldBattleField::Status().HasBattlePass());
    WorldBattleField::Init(StatusOf(1, 300, DAILY_LIMIT + 1));
    EXPECT_TRUE(WorldBattleField::Status().HasBattlePass());
}

TEST_F(WorldBattleFieldModelTest, TheOpeningIsThisWeeksCountedFromTodayAndABadSettingNamesNone) {
    // Steps of whole days keep the time of day, and the loop ends because the server time follows
    // the wall clock. A known week day lets the expected gaps be plain numbers.
    while (TimeManager::ServerTimeKstNow().DayOfWeek() != DayOfWeek::Thursday) {
        WallClock().Advance(TimeSpan::FromDays(1));
    }
    const DateTime today = TimeManager::ServerTimeKstNow().Date();
    // Week days count from Sunday as 0. Seen from Thursday, which is 4, Wednesday works out as (3
    // - 4 + 7) % 7 = 6 days ahead, Thursday as 0 and Sunday as 3. The 630 minutes are 10:30.
    SetOpening(3, "10:30");
    EXPECT_EQ(WorldBattleField::GetOpenDateTime(),
              today + TimeSpan::FromDays(6) + TimeSpan::FromMinutes(630));
    SetOpening(4, "00:00");
    EXPECT_EQ(WorldBattleField::GetOpenDateTime(), today) << "today's, also once past";
    SetOpening(0, "10:30");
    EXPECT_EQ(WorldBattleField::GetOpenDateTime(),
              today + TimeSpan::FromDays(3) + TimeSpan::FromMinutes(630));
    // Days 7 and -1 lie outside 0 to 6, and 9:30 lacks its leading zero. Each yields no opening at
    // all.
    for (const auto& [weekDay, time] : {std::pair{7, "10:30"}, {-1, "10:30"}, {3, "9:30"}}) {
        SetOpening(weekDay, time);
        EXPECT_EQ(WorldBattleField::GetOpenDateTime(), std::nullopt) << weekDay << " " << time;
    }
}

TEST_F(WorldBattleFieldModelTest, TheAttackCheckReadsTheWorldsDayAndOpensTheShopOnlyWithoutAPass) {
    const auto monster = Cache(MonsterDto(1, 0, 3600));
    // Starts as true, so that the check below shows the call writing false rather than leaving the
    // variable alone.
    bool needClose = true;
    EXPECT_TRUE(monster->CheckIsAttackableWithToast(needClose, true));
    EXPECT_FALSE(needClose);

    // A maximum of 4 means that the pass is owned, so the player gets a notice. The monster was
    // cached before this Init and still sees the new numbers, so the check reads the day when it
    // is called.
    WorldBattleField::Init(StatusOf(0, 300, DAILY_LIMIT + 1));
    EXPECT_FALSE(monster->CheckIsAttackableWithToast(needClose, true));
    EXPECT_EQ(LastNotice(), "No battlefield entries are left today.");
    WorldBattleField::Init(StatusOf(1, 0));
    EXPECT_FALSE(monster->CheckIsAttackableWithToast(needClose, true));
    EXPECT_EQ(LastNotice(), "No battlefield time is left today.");

    // The day still has 0 seconds from the Init above, yet the notice is about the monster
    // leaving, so that check comes before the one on time.
    const auto leaving = Cache(MonsterDto(2, 0, 20));
    EXPECT_FALSE(leaving->CheckIsAttackableWithToast(needClose, true));
    EXPECT_FALSE(needClose);
    EXPECT_EQ(LastNotice(), "This monster is about to leave. It can no longer be challenged.");
}

TEST_F(WorldBattleFieldModelTest, AMonsterTakesTheWorldsRowsAndItsAttributeFromItsRegion) {
    // No row has the id 9999, and the monster takes the last row, 850, which is the boss.
    vantel::WorldBattleFieldMonsterDto monster = MonsterDto(1, 9999, 3600);
    // Region -2 has no row of its own and ends up with row 0. That row names attribute 1, a
    // StrongAttack whose param0 of 3 is the multiplier.
    monster.region = -2;
    const auto far = Cache(monster);
    EXPECT_EQ(far->RealMonsterId(), 850);
    EXPECT_TRUE(far->IsBoss());
    EXPECT_EQ(far->AttributeType(), vantel::BattleFieldAttributeType::StrongAttack);
    EXPECT_DOUBLE_EQ(far->GetAtkMultiply(), 3);
    EXPECT_EQ(far->RecordRanking(), -1);
    monster.region = 1;
    EXPECT_EQ(Cache(monster)->AttributeName(), "");
}

TEST_F(WorldBattleFieldModelTest, ARegionKeepsOnlyTheMonstersThatARankingNamesAndAsksForBossesByTroop) {
    network->Answer(REGION_DETAIL, Json::Write(vantel::ResponseGetWorldBattleFieldRegionDetail{
                                       .worldBattlefields = {MonsterDto(11, 0, 3600), MonsterDto(12, 1, 3600),
                                                             MonsterDto(13, 2, 3600)}}));
    // This ranking names 11 and leaves out 12, which therefore drops off the map. Boss 13 is
    // ranked by the troop request instead, so its absence here does not remove it.
    network->Answer(RANK, R"({"details": [{"worldBattlefieldId": 11, "rankings": [{"score": 5}]}]})");
    network->Answer(TROOP_RANK, R"({"successCode": 500, "details": [{"worldBattlefieldId": 13}]})");
    ASSERT_TRUE(Await(WorldBattleField::TryOpenWorldBattleFieldAsync(GROUP, 2, nullptr)));

    EXPECT_EQ(*WorldBattleField::CurrentRegion, 2);
    EXPECT_TRUE(network->Sent(REGION_DETAIL).back().url.ends_with("detail?groupId=4&region=2"));
    ASSERT_EQ(WorldBattleField::ListBattleFieldMonsters->size(), 2U);
    EXPECT_FALSE(WorldBattleField::MapBattleFieldMonstersById->Contains(12));
    EXPECT_EQ(WorldBattleField::MapBattleFieldMonstersById->At(11)->RankingData()->rankings.front().score, 5);
    // A refused troop ranking leaves its boss without a ranking, but on the map.
    EXPECT_FALSE(WorldBattleField::MapBattleFieldMonstersById->At(13)->RankingData().has_value());
    // The codes %5b and %5d are encoded square brackets: the list holds the boss id alone.
    EXPECT_TRUE(network->Sent(TROOP_RANK).back().url.ends_with("worldBattlefieldIds=%5b13%5d"));

    // A refused region leaves the open one untouched, so the current region and the monster list
    // still belong together.
    network->Answer(REGION_DETAIL, R"({"successCode": 404})");
    EXPECT_FALSE(Await(WorldBattleField::TryOpenWorldBattleFieldAsync(GROUP, 3, nullptr)));
    EXPECT_EQ(*WorldBattleField::CurrentRegion, 2);
    EXPECT_EQ(WorldBattleField::ListBattleFieldMonsters->size(), 2U);
}

// A refusal, as a busy server sends it, carries no details: it says nothing of which monsters have left.
TEST_F(WorldBattleFieldModelTest, ARefusedRankingWithoutDetailsKeepsItsMonstersOnTheMap) {
    network->Answer(REGION_DETAIL, Json::Write(vantel::ResponseGetWorldBattleFieldRegionDetail{
                                       .worldBattlefields = {MonsterDto(11, 0, 3600), MonsterDto(12, 1, 3600),
                                                             MonsterDto(13, 2, 3600)}}));
    network->Answer(RANK, R"({"successCode": 1})");
    network->Answer(TROOP_RANK, R"({"successCode": 1})");
    // Opening still succeeds, since the region detail itself was accepted and refused rankings do
    // not fail it.
    ASSERT_TRUE(Await(WorldBattleField::TryOpenWorldBattleFieldAsync(GROUP, 2, nullptr)));

    EXPECT_EQ(WorldBattleField::ListBattleFieldMonsters->size(), 3U);
    for (const int id : {11, 12, 13}) {
        ASSERT_TRUE(WorldBattleField::MapBattleFieldMonstersById->Contains(id)) << id;
        EXPECT_FALSE(WorldBattleField::MapBattleFieldMonstersById->At(id)->RankingData().has_value()) << id;
    }
}

TEST_F(WorldBattleFieldModelTest, AFightTakesItsTimeFromTheDayBeforeAndAnAttemptLeavesTheMonsterOpen) {
    // The old status has 3 entries and the start's answer 2, both with 100 seconds. The fight gets
    // 100 - 2 * 10 = 80 from the old one; the answer would have given 90, so the check on
    // ReservationEndTime tells the two apart.
    WorldBattleField::Init(StatusOf(3, 100));
    network->Answer("/world-battlefield/7/battle/start", Json::Write(StatusOf(2, 100)));
    ASSERT_TRUE(Await(WorldBattleField::AsyncWorldBattleFieldBattleStart(11)).IsSuccess());
    EXPECT_TRUE(*WorldBattleField::IsWorldBattleField);
    EXPECT_EQ(*BattleField::LastRanking, -1);
    EXPECT_EQ(*BattleField::ReservationEndTime, 80);
    EXPECT_TRUE(BattleFieldFightOf(true).IsInContent);
    EXPECT_EQ(WorldBattleField::Status().LeftCount(), 3) << "the start's answer is not kept";

    *WorldBattleField::CurrentMonsterCache = Cache(MonsterDto(11, 0, 3600));
    network->Answer(FINISH, R"({"successCode": 500})");
    Await(WorldBattleField::AsyncWorldBattleFieldBattleFinish(11, 1.5, 20));
    EXPECT_TRUE(*WorldBattleField::IsWorldBattleField);
    EXPECT_FALSE((*WorldBattleField::CurrentMonsterCache)->HasAttacked());

    // Unlike the refused finish before it, an accepted one clears the world flag and stores the
    // answered status, leaving 80 seconds. The answer has no updatedScore, so the monster does not
    // count as attacked.
    network->Answer(FINISH, Json::Write(StatusOf(2, 80)));
    Await(WorldBattleField::AsyncWorldBattleFieldBattleFinish(11, 1.0, 20));
    EXPECT_FALSE(*WorldBattleField::IsWorldBattleField);
    EXPECT_FALSE((*WorldBattleField::CurrentMonsterCache)->HasAttacked());
    EXPECT_EQ(WorldBattleField::Status().DailyPlayableSeconds(), 80);
    // The monster is fought as the server kept the fight, not as the game sent it.
    vantel::ResponseGetWorldBattleFieldStatus nothingKept = StatusOf(2, 80);
    network->Answer(FINISH, Json::Write(nothingKept));
    Await(WorldBattleField::AsyncWorldBattleFieldBattleFinish(11, 1.5, 20));
    EXPECT_FALSE((*WorldBattleField::CurrentMonsterCache)->HasAttacked());
    vantel::ResponseGetWorldBattleFieldStatus kept = StatusOf(2, 80);
    // The score argument is 1.5 as in the call before; the updatedScore in the answer is what
    // changes HasAttacked.
    kept.updatedScore = 1.5;
    network->Answer(FINISH, Json::Write(kept));
    Await(WorldBattleField::AsyncWorldBattleFieldBattleFinish(11, 1.5, 20));
    EXPECT_TRUE((*WorldBattleField::CurrentMonsterCache)->HasAttacked());
}

TEST_F(WorldBattleFieldModelTest, TheSeasonRewardAsksForTheStatusAgainWithOrWithoutBundles) {
    vantel::ResponseGetWorldBattleFieldStatus after = StatusOf(1, 300);
    after.canReceiveReward = false;
    network->Answer(STATUS, Json::Write(after));
    // Clears the status first, so that CanOpenUi turning true below proves that the status fetched
    // after the reward was stored.
    WorldBattleField::Init(std::nullopt);
    network->Answer(REWARD, R"({"rewardedMailBundleIds": []})");
    ASSERT_TRUE(Await(WorldBattleField::AsyncWorldBattleFieldRewardReceive()).IsSuccess());
    EXPECT_EQ(network->Sent(STATUS).size(), 1U);
    EXPECT_TRUE(WorldBattleField::Status().CanOpenUi());

    // An id that the table lacks is passed over; the others are still shown.
    network->Answer(REWARD, R"({"rewardedMailBundleIds": [0, 42]})");
    ASSERT_TRUE(Await(WorldBattleField::AsyncWorldBattleFieldRewardReceive()).IsSuccess());
    EXPECT_EQ(network->Sent(STATUS).size(), 2U);

    // A refused reward does not ask for the status, so the count stays at 2 from the accepted
    // calls.
    network->Answer(REWARD, R"({"successCode": 500})");
    Await(WorldBattleField::AsyncWorldBattleFieldRewardReceive());
    EXPECT_EQ(network->Sent(STATUS).size(), 2U);
}

TEST_F(WorldBattleFieldModelTest, TheMapCountsRegionsByTheServersGradeAndTheFlagsNameTheGroup) {
    vantel::WorldBattleFieldMonsterDto boss = MonsterDto(3, 0, 3600);
    // Kind 0 is a grade 1 row in the table, so the boss mark on the map can come only from this
    // grade in the answer.
    boss.grade = 3;
    network->Answer("/world-battlefield/7/detail/all",
                    Json::Write(vantel::ResponseGetWorldBattleFieldAllDetail{
                        .regions = {{.region = 0, .worldBattlefields = {MonsterDto(1, 0, 3600), boss}}}}));
    Await(WorldBattleField::AsyncGetWorldBattleFieldAllDetail(GROUP));
    EXPECT_EQ(WorldBattleField::MapBattleFieldMonsterCount->At(0).count, 2);
    EXPECT_TRUE(WorldBattleField::MapBattleFieldMonsterCount->At(0).isBoss);

    network->Answer("/world-battlefield-flag/7/detail/all", R"({"regionStatus": [{"region": 1,
        "shockTroopInfo": {"shockTroopId": 5, "shockTroopName": "Ash", "shockTroopMarks": [],
        "languageDivisionId": 1002}}], "myStatus": {}})");
    Await(WorldBattleField::AsyncGetWorldBattleFieldFlagDetailAll(GROUP));
    EXPECT_EQ(WorldBattleField::MapBattleFieldFlagStatusById->At(1)->LanguageDivisionId(), 1002);
    // The detail brings a debuff count, but myStatus came without an attacker before it, and the
    // count alone does not create one.
    network->Answer("/world-battlefield-flag/7/detail?",
                    R"({"attackerStatus": {"attackerDebuffCount": 2}, "lastIncreasingOrderTime": ""})");
    Await(WorldBattleField::AsyncGetWorldBattleFieldFlagDetail(GROUP, 1));
    EXPECT_FALSE((*WorldBattleField::FlagMyStatusCache)->HasAttackerData()) << "no attacker record to patch";

    // A successCode of 6 does not stop the record id from being kept.
    network->Answer("/world-battlefield-flag/7/battle/start", R"({"successCode": 6, "recordUuid": "r"})");
    Await(WorldBattleField::AsyncWorldBattleFieldFlagBattleStart(GROUP, 1));
    EXPECT_EQ(WorldBattleField::BattleFieldFlagBattleStatus->recordUuid, "r");
}

TEST_F(WorldBattleFieldModelTest, AnActiveEventWithoutTwoDatesIsOffAndTheNormalRewardsApply) {
    // Unlike the result of ServerTimeIn, these stay in Korean time, which is how the event dates
    // are read. Taken as UTC, the start an hour ago would lie eight hours ahead and the first
    // window would not run.
    const std::string hourAgo =
        GameExtensions::ToIsoString(TimeManager::ServerTimeKstNow() - TimeSpan::FromHours(1));
    const std::string hourOn =
        GameExtensions::ToIsoString(TimeManager::ServerTimeKstNow() + TimeSpan::FromHours(1));
    // The event is marked active for all three windows, so the dates alone decide: both readable,
    // start empty, end unreadable.
    const std::pair<std::string, std::string> windows[] = {
        {hourAgo, hourOn}, {"", hourOn}, {hourAgo, "soon"}};
    for (const auto& [start, end] : windows) {
        vantel::VantelStaticData::Get().SetShared(SharedTables({
            {"worldBattleFieldEventData",
             Json::Write(vantel::BattleFieldEventData{
                 .endEventTime = end, .isEventActivate = true, .startEventTime = start})},
            {"battleFieldRewardData", R"([{"rewardId": 1}])"},
            {"battleFieldEventRewardData", R"([{"rewardId": 2}])"},
        }));
        const bool runs = start == hourAgo && end == hourOn;
        EXPECT_EQ(WorldBattleField::IsBattleFieldEventOnDuration(), runs) << start << " " << end;
        EXPECT_EQ(WorldBattleField::BattleFieldRewardData().front().rewardId, runs ? 2 : 1);
    }
}

TEST_F(WorldBattleFieldModelTest, TheOpeningPopupReadsTheSeasonsGroupAndTheWeeksOpening) {
    // Made once and asked again after the season is cleared, which shows that its answers follow
    // the model's present state.
    const std::unique_ptr<ContentsPopupServices> popups = ContentsPopupServices::MakeLive();
    EXPECT_FALSE(popups->IsWorldBattleFieldCalculating());
    EXPECT_EQ(popups->WorldBattleFieldGroupId(), GROUP);
    // Without this check, two empty results would compare equal on the next line.
    ASSERT_TRUE(WorldBattleField::GetOpenDateTime().has_value());
    EXPECT_EQ(popups->WorldBattleFieldOpenTime(), WorldBattleField::GetOpenDateTime());

    // Between seasons nothing opens.
    WorldBattleField::Init(std::nullopt);
    EXPECT_TRUE(popups->IsWorldBattleFieldCalculating());
    // The status itself gives -1 when it has no group, while the popup side reports an empty
    // optional.
    EXPECT_EQ(popups->WorldBattleFieldGroupId(), std::nullopt);
}

/// The world's day turns at the Korean midnight as the battle field's does: a map left open across it must
/// not refuse the new day's entries as spent, as a fresh opening would not.
TEST_F(WorldBattleFieldModelTest, TheNewDaysEntriesAreReadOnceTheKoreanDayHasTurned) {
    constexpr double SECONDS_BEFORE_MIDNIGHT = 5;
    // Sets the server clock to 23:59:55 Korean time before Init, so that the spent status belongs
    // to the old day.
    TimeManager::SetServerTickByDateTime(
        TimeManager::ServerTimeKstNow().Date().AddDays(1).AddSeconds(-SECONDS_BEFORE_MIDNIGHT));
    WorldBattleField::Init(StatusOf(0, 0));
    network->Answer(STATUS, Json::Write(StatusOf(DAILY_LIMIT, 300)));
    ASSERT_FALSE(WorldBattleField::Status().CheckEnterCount());
    // Ten seconds pass, five of them after midnight. The test makes no request itself, so the new
    // numbers show that the model fetched the status on its own.
    StepSeconds(SECONDS_BEFORE_MIDNIGHT + 5);
    EXPECT_EQ(WorldBattleField::Status().LeftCount(), DAILY_LIMIT);
    EXPECT_TRUE(WorldBattleField::Status().CheckEnterTime());
}

}  // namespace
}  // namespace ember::Player
