/*
 * Tests the battle field model against small tables and canned answers: the entry and time limits
 * of a day, the settlement before the reset, a region's monsters with their rankings, the course
 * of a fight, the troop flags and the reward event. The fixture sets the tables before
 * BattleField::Init, and the model starts from one entry and 300 seconds left. Answers then go
 * through the awaited calls into static caches, which the tests read back. A test that needs
 * another day calls Init again before it looks, or fills a status cache of its own.
 */
#include <gtest/gtest.h>

#include "core/time/KoreanTime.h"
#include "core/time/TimeManager.h"
#include "engine/json/Json.h"
#include "player/UserInfoManager.h"
#include "player/models/battle_field/BattleField.h"
#include "player/models/battle_field/BattleFieldFight.h"
#include "player/rules/red_dots/ReddotServices.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/TableManager.h"
#include "tests/support/Notices.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"

namespace ember::Player {
namespace {

/// The day's status; the other calls' paths go on from it.
constexpr const char* STATUS = "/battlefield/7";
// The same path with /all behind it answers for the whole map and is given separately.
constexpr const char* REGION_DETAIL = "/battlefield/7/detail";
/// Its query sets it apart from the troops' ranking below it.
constexpr const char* RANK = "/battlefield/7/rank?";
constexpr const char* TROOP_RANK = "/battlefield/7/rank/big-boss/shock-troop";
constexpr const char* FINISH = "/battlefield/7/battle/finish";
// This and the three constants below repeat values of the fixture's tables and must change
// together with them.
constexpr int CALCULATE_OFFSET = 600;
constexpr int DAILY_LIMIT = 3;
constexpr int EXTINCTION_OFFSET = 60;
constexpr int ORDER_COOL_DOWN = 600;

/// A server time as the server writes it: UTC, this far from now.
std::string ServerTimeIn(double seconds) {
    // Korean time is nine hours ahead of UTC, so 12:00 there is written as 03:00. Negative seconds
    // give a time in the past, and fractions serve for waits below a second.
    const DateTime kstNow = TimeManager::ServerTimeKstNow();
    return GameExtensions::ToIsoString(kstNow - TimeSpan::FromHours(9) + TimeSpan::FromSeconds(seconds));
}

// The reset lies an hour ahead, well outside the 600 seconds of the settlement, so a test that
// wants the settlement has to move it.
vantel::ResponseGetBattleFieldStatus StatusOf(int count, int seconds, int maxCount = DAILY_LIMIT) {
    vantel::ResponseGetBattleFieldStatus status;
    status.userStatus = vantel::BattleFieldStatusDto{
        .dailyMaxPlayableCount = maxCount, .dailyPlayableCount = count, .dailyPlayableSeconds = seconds};
    status.nextResetTime = ServerTimeIn(3600);
    return status;
}

// The kind is the row in the monster table, the id is the monster's own number on the map. Region,
// grade and the rest keep their defaults until a test sets them.
vantel::BattleFieldMonsterDto MonsterDto(int id, int kind, double leavesIn) {
    vantel::BattleFieldMonsterDto monster;
    monster.id = id;
    monster.monsterId = kind;
    monster.disappearedTime = ServerTimeIn(leavesIn);
    return monster;
}

/// The battle field model over its calls, with a table of three kinds: two monsters and a boss.
class BattleFieldModelTest : public SessionTest {
protected:
    BattleFieldModelTest() {
        MakePopupManagers();
        // Regions point crosswise at attributes: region 0 to attribute 1, which doubles the hit
        // points, and region 1 to attribute 0, which has no effect to name. Mixing up the two
        // numbers therefore shows in a test.
        vantel::VantelStaticData::Get().SetShared(SharedTables({
            {"battleFieldConstData", R"({"dailyLimit": 3, "userTimeLimit": 300, "calculateOffSet": 600,
                                         "monsterExtinctionOffset": 60})"},
            {"battleFieldMonsterData", R"([{"id": 0, "grade": 1, "monsterId": 810},
                                           {"id": 1, "grade": 1, "monsterId": 820},
                                           {"id": 2, "grade": 3, "monsterId": 850}])"},
            {"battleFieldRegionData", R"([{"id": 0, "attributeId": 1}, {"id": 1, "attributeId": 0}])"},
            {"battleFieldMonsterAttribute", R"([{"id": 0, "attributeType": 0, "lmk": 994002, "param0": 2},
                                                {"id": 1, "attributeType": 3, "lmk": 994002, "param0": 2}])"},
            {"battleFieldMonsterDeleteTimeData", R"([{"id": 0, "lmk": 994000}, {"id": 1, "lmk": 12388}])"},
            {"worldBattleFieldFlagConstData", R"({"increasingDefenseOrderCoolDownSecond": 600})"},
        }));
        LoadShippedTables();
        BattleField::Init(StatusOf(1, 300));
    }

    // Built without a ranking, so RecordRanking() gives -1 and RankingData() is empty.
    std::shared_ptr<BattleField::BattleFieldMonsterCache> Cache(vantel::BattleFieldMonsterDto monster) {
        return BattleField::BattleFieldMonsterCache::Of(monster, std::nullopt);
    }

    UserInfoManager& user = *Make<UserInfoManager>();
};

TEST_F(BattleFieldModelTest, TheDaysSecondsLoseTenForEveryEntryBeyondTheFirstAndNeverGoBelowZero) {
    struct Case {
        int count;
        int seconds;
        int corrected;
        bool canEnterByCount;
        bool canEnterByTime;
    };
    // The correction is seconds - 10 * (count - 1), held at zero: 300 with three entries gives
    // 280, and 5 with two gives 0. With no entry left nothing is added either, so 120 stays 120.
    for (const Case& day :
         {Case{0, 120, 120, false, true}, Case{1, 300, 300, true, true}, Case{3, 300, 280, true, true},
          Case{2, 5, 0, true, true}, Case{5, 30, 0, true, true}, Case{2, 0, 0, true, false}}) {
        BattleField::StatusCache cache;
        cache.UpdateStatus(StatusOf(day.count, day.seconds));
        EXPECT_EQ(cache.GetCorrectionDailyPlayableSeconds(), day.corrected)
            << day.count << " " << day.seconds;
        EXPECT_EQ(cache.CheckEnterCount(), day.canEnterByCount) << day.count;
        // The time check reads the uncorrected seconds: two entries with 5 seconds are corrected
        // to 0 and may still enter, while two entries with 0 seconds may not.
        EXPECT_EQ(cache.CheckEnterTime(), day.canEnterByTime) << day.seconds;
    }
    // Before the first status the maximum comes from the table, and no entry or second is granted.
    const BattleField::StatusCache empty;
    EXPECT_FALSE(empty.CanOpenUi());
    EXPECT_EQ(empty.MaxCount(), DAILY_LIMIT);
    EXPECT_EQ(empty.GetCorrectionDailyPlayableSeconds(), 0);
    EXPECT_FALSE(empty.CheckEnterCount());
}

TEST_F(BattleFieldModelTest, TheAttackDotReadsTheEntriesLeftOnceTheDayIsKnown) {
    const std::unique_ptr<ReddotServices> services = ReddotServices::MakeLive();
    *BattleField::LastStatusCache = nullptr;
    // A day not yet known is told apart from a spent one: nullopt here, 0 for the spent day in the
    // next test.
    EXPECT_EQ(services->BattleFieldLeftCount(), std::nullopt);
    BattleField::Init(StatusOf(2, 300));
    EXPECT_EQ(services->BattleFieldLeftCount(), 2);
}

/// The main view's attack dot counts the entries of the day in play: a day spent yesterday is no reason to
/// hide the entries that the reset gave back, which a restart shows.
TEST_F(BattleFieldModelTest, TheAttackDotCountsTheNewDaysEntriesOnceTheResetHasPassed) {
    constexpr double RESET_IN_SECONDS = 5;
    const std::unique_ptr<ReddotServices> services = ReddotServices::MakeLive();
    // A day with nothing left and a reset in five seconds. The answer that follows holds three
    // entries and a reset one day later, so it describes the day after.
    vantel::ResponseGetBattleFieldStatus spent = StatusOf(0, 0);
    spent.nextResetTime = ServerTimeIn(RESET_IN_SECONDS);
    BattleField::Init(spent);
    network->Answer(STATUS, R"({"userStatus": {"dailyMaxPlayableCount": 3, "dailyPlayableCount": 3,
        "dailyPlayableSeconds": 300}, "nextResetTime": ")" +
                                ServerTimeIn(RESET_IN_SECONDS + 86400) + R"("})");
    ASSERT_EQ(services->BattleFieldLeftCount(), 0);
    // Ten seconds carry the clock past the reset and leave room for the request and its answer.
    // The test makes no call of its own: passing time alone brings the new status.
    StepSeconds(RESET_IN_SECONDS + 5);
    EXPECT_EQ(services->BattleFieldLeftCount(), DAILY_LIMIT);
}

/// An answer at the reset that holds no reset to come, refused or stale, is not asked for again each second.
TEST_F(BattleFieldModelTest, TheResetsStatusIsAskedForOnceWhenItsAnswerHoldsNoResetToCome) {
    constexpr double RESET_IN_SECONDS = 5;
    constexpr double SECONDS_AFTER = 60;
    // The answers are written before the clock moves. The stale one names a reset that has passed
    // by the time it is asked for, so it cannot start another wait.
    const struct {
        const char* name;
        std::string answer;
    } cases[] = {
        {"refused", R"({"successCode": 500})"},
        {"stale", R"({"userStatus": {"dailyMaxPlayableCount": 3}, "nextResetTime": ")" +
                      ServerTimeIn(RESET_IN_SECONDS) + R"("})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        network->Answer(STATUS, c.answer);
        vantel::ResponseGetBattleFieldStatus spent = StatusOf(0, 0);
        spent.nextResetTime = ServerTimeIn(RESET_IN_SECONDS);
        BattleField::Init(spent);
        // Counted anew for each case, as the requests of the case before stay in the record.
        const size_t sentBefore = network->Sent(STATUS).size();
        StepSeconds(RESET_IN_SECONDS + SECONDS_AFTER);
        // If a useless answer led to another try each second, the minute after the reset would add
        // some sixty requests in place of one.
        EXPECT_EQ(network->Sent(STATUS).size(), sentBefore + 1);
    }
}

TEST_F(BattleFieldModelTest, APassIsAMaximumAboveTheTablesLimitAndTheSettlementEndsAtTheReset) {
    EXPECT_FALSE((*BattleField::LastStatusCache)->HasBattlePass());
    // Four entries a day against the table's three is all that tells a pass.
    BattleField::Init(StatusOf(1, 300, DAILY_LIMIT + 1));
    EXPECT_TRUE((*BattleField::LastStatusCache)->HasBattlePass());

    vantel::ResponseGetBattleFieldStatus status = StatusOf(1, 300);
    BattleField::StatusCache cache;
    // The settlement holds while the time to the reset is at least 0 and below 600 seconds.
    // Exactly 600 is still before it, 599 is inside, the reset itself is inside, and one second
    // later it is over.
    status.nextResetTime = ServerTimeIn(CALCULATE_OFFSET);
    cache.UpdateStatus(status);
    EXPECT_FALSE(cache.IsCalculate());
    status.nextResetTime = ServerTimeIn(CALCULATE_OFFSET - 1);
    cache.UpdateStatus(status);
    EXPECT_TRUE(cache.IsCalculate());
    status.nextResetTime = ServerTimeIn(0);
    cache.UpdateStatus(status);
    EXPECT_TRUE(cache.IsCalculate());
    status.nextResetTime = ServerTimeIn(-1);
    cache.UpdateStatus(status);
    EXPECT_FALSE(cache.IsCalculate());
}

TEST_F(BattleFieldModelTest, AnUnreadableResetIsNowAndAnUnreadableMonsterHasLeft) {
    vantel::ResponseGetBattleFieldStatus status = StatusOf(1, 300);
    status.nextResetTime = "soon";
    BattleField::StatusCache cache;
    cache.UpdateStatus(status);
    // The unreadable text falls back to the current time, so no time is left and the day counts as
    // settling, just as with a reset in zero seconds.
    EXPECT_LE(cache.LeftTimeUntilReset(), TimeSpan::Zero());
    EXPECT_TRUE(cache.IsCalculate());

    vantel::BattleFieldMonsterDto monster = MonsterDto(1, 0, 3600);
    // An hour was left until this line. The unreadable time counts as passed for both checks, so
    // such an answer cannot offer a monster for a fight.
    monster.disappearedTime = "soon";
    EXPECT_FALSE(Cache(monster)->IsSurvival());
    EXPECT_FALSE(Cache(monster)->IsRealSurvival());
}

TEST_F(BattleFieldModelTest, AMonsterNumberOutsideItsTablesTakesTheNearestRow) {
    // Kind 9999 is held to the last row, 850 with grade 3 and so a boss. Region 7 is held to
    // region 1, whose attribute has type 0 and therefore an empty name.
    vantel::BattleFieldMonsterDto monster = MonsterDto(1, 9999, 3600);
    monster.region = 7;
    monster.disappearedTimeStyle = -2;
    const auto far = Cache(monster);
    EXPECT_EQ(far->RealMonsterId(), 850);
    EXPECT_TRUE(far->IsBoss());
    EXPECT_EQ(far->AttributeType(), vantel::BattleFieldAttributeType::None);
    EXPECT_EQ(far->AttributeName(), "");
    EXPECT_EQ(far->RecordRanking(), -1);

    // Numbers below zero take the first row: kind -3 gives 810, and the style of -2 still set from
    // above gives the first text. Region 0 leads to attribute 1, whose param0 of 2 multiplies the
    // hit points and leaves the attack at 1.
    monster.monsterId = -3;
    monster.region = 0;
    const auto near = Cache(monster);
    EXPECT_EQ(near->RealMonsterId(), 810);
    EXPECT_DOUBLE_EQ(near->GetHpMultiply(), 2);
    EXPECT_DOUBLE_EQ(near->GetAtkMultiply(), 1);
    EXPECT_EQ(near->AttributeName(), "Hit points x2");
    EXPECT_EQ(near->MonsterDeleteTimeText(), "Leaves in 1 to 2 hours");
    monster.disappearedTimeStyle = 1;
    EXPECT_EQ(Cache(monster)->MonsterDeleteTimeText(), "Leaving soon");
}

TEST_F(BattleFieldModelTest, TheAttackCheckStopsAtTheFirstFailingTestAndShowsItsNotice) {
    struct Case {
        double leavesIn;
        bool hasAttacked;
        double retryIn;
        int count;
        int seconds;
        const char* notice;
        bool closes;
    };
    // The rows stand in the order in which the check runs. The early ones would fail several later
    // tests too, so the notice shown proves which test came first. Only a monster that has left
    // sets needClose; one with 30 seconds to go is inside the extinction offset of 60 and is
    // merely refused.
    const Case cases[] = {
        {-1, true, 99, 0, 0, "This monster has left the battlefield.", true},
        {EXTINCTION_OFFSET / 2.0, true, 99, 0, 0,
         "This monster is about to leave. It can no longer be challenged.", false},
        {3600, true, 99, 0, 0, "You have already challenged this monster.", false},
        {3600, false, 1.5, 0, 0, "This monster cannot be challenged again yet.", false},
        {3600, false, 0.5, 0, 9, "No battlefield entries are left today.", false},
        {3600, false, 0, 1, 0, "No battlefield time is left today.", false},
    };
    for (const Case& test : cases) {
        BattleField::Init(StatusOf(test.count, test.seconds));
        vantel::BattleFieldMonsterDto monster = MonsterDto(1, 0, test.leavesIn);
        monster.hasAttacked = test.hasAttacked;
        // An empty text means no wait. A wait of 1.5 seconds still refuses, while one of 0.5
        // passes on to the entries, so the last half second does not hold a player back.
        monster.nextCanTryTime = test.retryIn > 0 ? ServerTimeIn(test.retryIn) : "";
        // Starts as the opposite of what is expected, so a check that left it unset would fail the
        // test.
        bool needClose = !test.closes;
        const std::string before = LastNotice();
        // The silent call has to reach the same verdict and leave the last notice as it was; the
        // call with true then shows the notice.
        EXPECT_FALSE(Cache(monster)->CheckIsAttackableWithToast(needClose, false)) << test.notice;
        EXPECT_EQ(needClose, test.closes) << test.notice;
        EXPECT_EQ(LastNotice(), before) << test.notice;
        EXPECT_FALSE(Cache(monster)->CheckIsAttackableWithToast(needClose, true));
        EXPECT_EQ(LastNotice(), test.notice);
    }
    // One entry and ten seconds are enough to attack. needClose goes in as true and has to be
    // cleared on success too.
    BattleField::Init(StatusOf(1, 10));
    bool needClose = true;
    EXPECT_TRUE(Cache(MonsterDto(1, 0, 3600))->CheckIsAttackableWithToast(needClose, true));
    EXPECT_FALSE(needClose);
}

TEST_F(BattleFieldModelTest, ARegionKeepsOnlyTheMonstersThatARankingNamesAndAsksForBossesByTroop) {
    // Monsters 11 and 12 are ordinary kinds and 13 is the boss kind by its grade in the table, so
    // the rankings split into two requests.
    network->Answer(
        REGION_DETAIL,
        Json::Write(vantel::ResponseGetBattleFieldRegionDetail{
            .battlefields = {MonsterDto(11, 0, 3600), MonsterDto(12, 1, 3600), MonsterDto(13, 2, 3600)}}));
    // Monster 12 is missing from the details and is dropped; 99 is named without being in the
    // region and adds nothing. That leaves 11 and, from the troops' ranking, 13.
    network->Answer(RANK, R"({"details": [{"battlefieldId": 11, "rankings": [{"score": 5}]},
                                          {"battlefieldId": 99}]})");
    network->Answer(TROOP_RANK, R"({"details": [{"battlefieldId": 13}]})");
    ASSERT_TRUE(Await(BattleField::TryOpenBattleFieldAsync(1, nullptr)));

    EXPECT_EQ(*BattleField::CurrentRegion, 1);
    ASSERT_EQ(BattleField::ListBattleFieldMonsters->size(), 2U);
    EXPECT_EQ(BattleField::ListBattleFieldMonsters->front()->Id(), 11);
    EXPECT_EQ(BattleField::ListBattleFieldMonsters->back()->Id(), 13);
    // The list and the map by id are kept in step: a monster dropped from one is gone from the
    // other.
    EXPECT_FALSE(BattleField::MapBattleFieldMonstersById->Contains(12));
    EXPECT_EQ(BattleField::MapBattleFieldMonstersById->At(11)->RankingData()->rankings.front().score, 5);
    // The codes %5b, %2c and %5d are the encoded brackets and comma: [11,12] goes to the common
    // ranking and [13] to the troops'.
    EXPECT_TRUE(network->Sent(RANK).back().url.ends_with("battlefieldIds=%5b11%2c12%5d"));
    EXPECT_TRUE(network->Sent(TROOP_RANK).back().url.ends_with("battlefieldIds=%5b13%5d"));

    // A refused ranking keeps its monsters with no ranking; a refused region keeps the region.
    network->Answer(RANK,
                    R"({"successCode": 500, "details": [{"battlefieldId": 11}, {"battlefieldId": 12}]})");
    ASSERT_TRUE(Await(BattleField::TryOpenBattleFieldAsync(1, nullptr)));
    EXPECT_EQ(BattleField::ListBattleFieldMonsters->size(), 3U);
    // The refused answer named 11 in its details, but details that come with a refusal are not
    // taken over.
    EXPECT_FALSE(BattleField::MapBattleFieldMonstersById->At(11)->RankingData().has_value());
    network->Answer(REGION_DETAIL, R"({"successCode": 404})");
    EXPECT_FALSE(Await(BattleField::TryOpenBattleFieldAsync(2, nullptr)));
    // Region 2 was refused, so the current region stays the last one that opened.
    EXPECT_EQ(*BattleField::CurrentRegion, 1);
}

// A refusal, as a busy server sends it, carries no details: it says nothing of which monsters have left.
TEST_F(BattleFieldModelTest, ARefusedRankingWithoutDetailsKeepsItsMonstersOnTheMap) {
    network->Answer(
        REGION_DETAIL,
        Json::Write(vantel::ResponseGetBattleFieldRegionDetail{
            .battlefields = {MonsterDto(11, 0, 3600), MonsterDto(12, 1, 3600), MonsterDto(13, 2, 3600)}}));
    network->Answer(RANK, R"({"successCode": 1})");
    network->Answer(TROOP_RANK, R"({"successCode": 1})");
    // Opening succeeds on the region's detail alone, even when both rankings are refused.
    ASSERT_TRUE(Await(BattleField::TryOpenBattleFieldAsync(1, nullptr)));

    EXPECT_EQ(BattleField::ListBattleFieldMonsters->size(), 3U);
    for (const int id : {11, 12, 13}) {
        ASSERT_TRUE(BattleField::MapBattleFieldMonstersById->Contains(id)) << id;
        EXPECT_FALSE(BattleField::MapBattleFieldMonstersById->At(id)->RankingData().has_value()) << id;
    }
}

TEST_F(BattleFieldModelTest, AFinishThatScoredAnAttemptLeavesTheMonsterOpenAndARefusedOneChangesNothing) {
    network->Answer("/battlefield/7/battle/start", Json::Write(StatusOf(1, 300)));
    ASSERT_TRUE(Await(BattleField::AsyncBattleFieldBattleStart(11)).IsSuccess());
    EXPECT_TRUE(*BattleField::IsBattleField);
    EXPECT_EQ(*BattleField::LastRanking, -1);
    // Matches the 300 seconds in the start's answer; with a single entry left the correction takes
    // nothing off.
    EXPECT_EQ(*BattleField::ReservationEndTime, 300);
    EXPECT_TRUE(BattleFieldFightOf(false).IsInContent);

    network->Answer(FINISH, Json::Write(StatusOf(1, 290)));
    ASSERT_TRUE(Await(BattleField::AsyncBattleFieldBattleFinish(11, 1.5, 10)).IsSuccess());
    EXPECT_FALSE(*BattleField::IsBattleField);
    *BattleField::IsBattleField = true;

    *BattleField::CurrentMonsterCache = Cache(MonsterDto(11, 0, 3600));
    network->Answer(FINISH, R"({"successCode": 500})");
    Await(BattleField::AsyncBattleFieldBattleFinish(11, 1.5, 20));
    // A refused finish leaves the mark set, so the fight counts as still going on and its finish
    // can be sent again.
    EXPECT_TRUE(*BattleField::IsBattleField);
    EXPECT_FALSE((*BattleField::CurrentMonsterCache)->HasAttacked());

    // Accepted with a sent score of 1.0: the fight ends and the status is renewed to 280 seconds,
    // yet the monster stays open.
    network->Answer(FINISH, Json::Write(StatusOf(0, 280)));
    Await(BattleField::AsyncBattleFieldBattleFinish(11, 1.0, 20));
    EXPECT_FALSE(*BattleField::IsBattleField);
    EXPECT_FALSE((*BattleField::CurrentMonsterCache)->HasAttacked());
    EXPECT_EQ((*BattleField::LastStatusCache)->DailyPlayableSeconds(), 280);
    Await(BattleField::AsyncBattleFieldBattleFinish(11, 1.5, 20));
    // The score travels as text, while the id and the seconds are numbers.
    EXPECT_EQ(network->Sent(FINISH).back().body,
              R"({"battlefieldId":11,"score":"1.5","consumedSeconds":20})");
}

// The monster is fought as the server kept the fight, whatever the game sent: a fight given up at once keeps
// nothing of its score, and the server's map then offers the monster again.
TEST_F(BattleFieldModelTest, AFinishMarksTheMonsterFoughtByTheScoreThatTheServerKept) {
    struct Case {
        double sent;
        double kept;
        bool fought;
    };
    // A kept score of 0 or 1.0 leaves the monster open, 1.2 or 1.5 marks it fought. The second and
    // last rows set the two scores against each other: 1.5 sent with 1.0 kept stays open, 1.0 sent
    // with 1.2 kept does not.
    for (const Case& c :
         {Case{1.5, 0, false}, Case{1.5, 1.0, false}, Case{1.5, 1.5, true}, Case{1.0, 1.2, true}}) {
        *BattleField::CurrentMonsterCache = Cache(MonsterDto(11, 0, 3600));
        vantel::ResponseGetBattleFieldStatus answer = StatusOf(1, 280);
        answer.updatedScore = c.kept;
        network->Answer(FINISH, Json::Write(answer));
        ASSERT_TRUE(Await(BattleField::AsyncBattleFieldBattleFinish(11, c.sent, 20)).IsSuccess());
        EXPECT_EQ((*BattleField::CurrentMonsterCache)->HasAttacked(), c.fought)
            << c.sent << " kept " << c.kept;
    }
}

TEST_F(BattleFieldModelTest, AFlagWithoutATroopIsNobodysAndTheOrderCoolDownRunsWhole) {
    network->Answer("/battlefield-flag/7/detail/all", R"({"regionStatus": [{"region": 2},
        {"region": 3, "shockTroopInfo": {"shockTroopId": 5, "shockTroopName": "Ash", "shockTroopMarks": []}}],
        "myStatus": {"attackerStatus": {"attackerCharacterId": 7}}})");
    Await(BattleField::AsyncGetBattleFieldFlagDetailAll());
    // Region 2 comes without troop info, and its flag answers with -1 and an empty name in place
    // of a missing troop.
    const auto& flag = BattleField::MapBattleFieldFlagStatusById->At(2);
    EXPECT_FALSE(flag->hasShockTroop());
    EXPECT_EQ(flag->ShockTroopId(), -1);
    EXPECT_EQ(flag->ShockTroopName(), "");
    EXPECT_FALSE(flag->IsMyFlag());
    const auto& held = BattleField::MapBattleFieldFlagStatusById->At(3);
    EXPECT_TRUE(held->hasShockTroop());
    EXPECT_EQ(held->ShockTroopName(), "Ash");
    // The flag has a troop, but nothing here makes troop 5 the player's own.
    EXPECT_FALSE(held->IsMyFlag());
    // This refers to the cached object itself. The later answer has to update that object in
    // place, because the debuff count is read through this name; putting a new object in its stead
    // could leave the reference dangling.
    const BattleField::FlagUserStatusCache& mine = **BattleField::FlagMyStatusCache;
    EXPECT_TRUE(mine.HasAttackerData());
    EXPECT_FALSE(mine.HasDefenderData());
    // With no birth time in the answer the wait comes out at about zero.
    EXPECT_NEAR(mine.LeftTimeUntilBirth().TotalSeconds(), 0, 1);
    EXPECT_EQ(mine.LeftTimeUntilLastIncreasingOrder().TotalSeconds(), 0)
        << "who never moved up waits for nothing";

    network->Answer("/battlefield-flag/7/detail", R"({"attackerStatus": {"attackerCharacterId": 7,
        "attackerDebuffCount": 2}, "lastIncreasingOrderTime": ")" +
                                                      ServerTimeIn(-100) + R"("})");
    Await(BattleField::AsyncGetBattleFieldFlagDetail(2));
    EXPECT_EQ(mine.AttackerDebuffCount(), 2);
    // Having moved up 100 seconds ago with a cool-down of 600 leaves 500 seconds to wait.
    EXPECT_NEAR(mine.LeftTimeUntilLastIncreasingOrder().TotalSeconds(), ORDER_COOL_DOWN - 100, 1);
}

TEST_F(BattleFieldModelTest, TheEventsRewardsApplyOnlyWhileAnActiveEventHoldsTheKoreanNow) {
    // The event's times are Korean time as they stand, so unlike ServerTimeIn this takes off no
    // nine hours; otherwise the bounds would lie nine hours out.
    const auto korean = [](double seconds) {
        return GameExtensions::ToIsoString(TimeManager::ServerTimeKstNow() + TimeSpan::FromSeconds(seconds));
    };
    struct Case {
        bool active;
        std::string start;
        std::string end;
        bool runs;
    };
    // Both bounds count as inside: a start or an end exactly at now still runs, one second beyond
    // does not. An empty start or an unreadable end keeps even an active event from running.
    const Case cases[] = {
        {true, korean(-60), korean(60), true}, {false, korean(-60), korean(60), false},
        {true, korean(0), korean(60), true},   {true, korean(-60), korean(0), true},
        {true, korean(1), korean(60), false},  {true, korean(-60), korean(-1), false},
        {true, "", korean(60), false},         {true, korean(-60), "soon", false},
    };
    for (const Case& event : cases) {
        // The shared tables are set anew for each case, so the rewards go in along with the event:
        // id 1 is the ordinary reward and id 2 the event's.
        vantel::VantelStaticData::Get().SetShared(SharedTables({
            {"battleFieldEventData",
             Json::Write(vantel::BattleFieldEventData{
                 .endEventTime = event.end, .isEventActivate = event.active, .startEventTime = event.start})},
            {"battleFieldRewardData", R"([{"rewardId": 1}])"},
            {"battleFieldEventRewardData", R"([{"rewardId": 2}])"},
        }));
        EXPECT_EQ(BattleField::IsBattleFieldEventOnDuration(), event.runs) << event.start << " " << event.end;
        // The choice is made at the call, so the reward list follows the event without another
        // Init.
        EXPECT_EQ(BattleField::BattleFieldRewardData().front().rewardId, event.runs ? 2 : 1);
    }
}

TEST_F(BattleFieldModelTest, TheMapCountsEachRegionsMonstersAndKeepsARegionThatALaterAnswerLeavesOut) {
    // An ordinary kind to which the server gives grade 3. Region 2 holds the reverse, the boss
    // kind with no grade set, so the server and the table disagree in both regions.
    vantel::BattleFieldMonsterDto boss = MonsterDto(3, 0, 3600);
    boss.grade = 3;
    network->Answer("/battlefield/7/detail/all",
                    Json::Write(vantel::ResponseGetBattleFieldAllDetail{
                        .regions = {{.region = 0, .battlefields = {MonsterDto(1, 0, 3600), boss}},
                                    {.region = 2, .battlefields = {MonsterDto(2, 2, 3600)}}}}));
    Await(BattleField::AsyncGetBattleFieldAllDetail());
    EXPECT_EQ(BattleField::MapBattleFieldMonsterCount->At(0).count, 2);
    EXPECT_TRUE(BattleField::MapBattleFieldMonsterCount->At(0).isBoss);
    // The server's grade decides, not the table's.
    EXPECT_FALSE(BattleField::MapBattleFieldMonsterCount->At(2).isBoss);

    // Region 2 is named without monsters and drops from 1 to 0; region 0 is not named and keeps
    // its count of 2.
    network->Answer("/battlefield/7/detail/all", R"({"regions": [{"region": 2}]})");
    Await(BattleField::AsyncGetBattleFieldAllDetail());
    EXPECT_EQ(BattleField::MapBattleFieldMonsterCount->At(0).count, 2);
    EXPECT_EQ(BattleField::MapBattleFieldMonsterCount->At(2).count, 0);
}

TEST_F(BattleFieldModelTest, AnEmptyRegionAsksForNoRankingAndAFlagAnswerLeavesAPlayerWithoutAnAttackerAlone) {
    network->Answer(REGION_DETAIL, R"({"battlefields": []})");
    ASSERT_TRUE(Await(BattleField::TryOpenBattleFieldAsync(0, nullptr)));
    EXPECT_TRUE(BattleField::ListBattleFieldMonsters->empty());
    // The shorter path fits the common and the troops' ranking alike, so this shows that neither
    // was asked for.
    EXPECT_EQ(network->Sent("/battlefield/7/rank").size(), 0U);

    // The player's status is there but holds no attacker, so the order's answer below has nothing
    // to renew: its attacker is not taken over, and no wait is left.
    network->Answer("/battlefield-flag/7/detail/all", R"({"myStatus": {}})");
    Await(BattleField::AsyncGetBattleFieldFlagDetailAll());
    network->Answer(
        "/battlefield-flag/7/defense-order/increase",
        R"({"attackerStatus": {"attackerCharacterId": 7}, "lastIncreasingOrderTime": "2026-01-01T00:00:00Z"})");
    Await(BattleField::AsyncBattleFieldFlagDefenseOrder());
    EXPECT_FALSE((*BattleField::FlagMyStatusCache)->HasAttackerData());
    EXPECT_EQ((*BattleField::FlagMyStatusCache)->LeftTimeUntilLastIncreasingOrder().TotalSeconds(), 0);
}

}  // namespace
}  // namespace ember::Player
