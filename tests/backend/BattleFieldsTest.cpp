/*
 * Drives the battle field end to end through the cloud requests that a player would send, against
 * a small test backend whose rule tables the fixture publishes itself. A typical test finds a
 * monster on the region's map, starts a fight, moves the shared test clock, reports a score, and
 * then reads the board, the map or the mail. Time is the state that ties the steps together:
 * cool-downs, the bound on a score, the day's allowance and a monster's departure all follow from
 * how far the clock has moved between requests. The order of start, advance and finish therefore
 * matters, and a test that needs other rules publishes its table again before the request that
 * should meet them. Two tests call the field rules directly, to check their limits to the second.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "backend/routes/FieldRules.h"
#include "core/save/Compresson.h"
#include "engine/base/Clock.h"
#include "sdk/cloud/battle_field/BattleFieldRequests.h"
#include "sdk/cloud/mail/MailRequests.h"
#include "sdk/cloud/save/SaveRequests.h"
#include "sdk/cloud/shock_troop/ShockTroopRequests.h"
#include "tests/support/BackendTest.h"
#include "tests/support/TroopMemberBoards.h"

namespace ember::backend {
namespace {

using namespace vantel;
using testing::ElementsAre;

constexpr int WORLD_SIZE = 80;
// These allowances, the stay, the cool-down and the map step repeat numbers written inside the
// JSON that the fixture publishes (dailyLimit, userTimeLimit, minSeconds,
// monsterTryCoolDownTimeSecond, calculateOffSet). The compiler can't tie the two together, so
// change both at once.
constexpr int DAILY_ENTRIES = 2;
constexpr int DAILY_SECONDS = 300;
constexpr int MONSTER_STAY_SECONDS = 3600;
/// Past the departure of a monster that appeared as the fight began.
constexpr TimeSpan MONSTER_STAY = TimeSpan::FromSeconds(MONSTER_STAY_SECONDS + 1);
constexpr int COOL_DOWN_SECONDS = 300;
constexpr TimeSpan MAP_STEP = TimeSpan::FromMinutes(10);
// Event tables write their times as Korean wall time with no zone mark, so a UTC instant has to be
// moved by nine hours before it is printed into one.
constexpr TimeSpan KOREAN_OFFSET = TimeSpan::FromHours(9);
// The position the map gives a boss. Ordinary monsters count from 0, so a sorted list of places
// begins with the boss.
constexpr int BOSS_PLACE = -1;
/// More places than a monster's board holds here.
constexpr int SINGLE_RANGES = 100;
constexpr int REGION = 0;
constexpr int RED_GEM = 102;
// What the mail bundles 1, 2 and 3 of the fixture pay, in the order of these three constants.
// Place 0 falls into the first rank range, which leads to reward 0, mail bundle 1 and so 300; the
// places after it lead to reward 1, bundle 2 and 30.
constexpr int FIRST_PLACE_GEMS = 300;
constexpr int OTHER_PLACE_GEMS = 30;
constexpr int EVENT_GEMS = 500;
constexpr int TROOP_FUNDS = 5000;
// Refusals come back in successCode of an ordinary answer. This one meets a finish that has no
// open start; the four below meet a start.
constexpr int NO_FIGHT = 408;
constexpr int NO_ENTRIES = 405;
constexpr int NO_SECONDS = 406;
constexpr int ALREADY_ATTACKED = 403;
constexpr int TRY_COOLING = 404;
/// What each felled wave scores.
constexpr double SCORE_PER_WAVE = 1000;
// Long enough for the modest scores claimed here to be kept whole: by time alone 20 seconds allow
// 20 * 2 * 3 * 1000 = 120,000, far above a claim of 700.
constexpr int FOUGHT_SECONDS = 20;
/// Too short for the power to bound the score.
constexpr int QUICK_SECONDS = 3;
/// A blow's wave, and the two that its overflow reaches.
constexpr int WAVES_PER_BLOW = 3;
/// The waves that the power of a few minutes' play takes (a hundred stages believed, about 4,000 power), far
/// below the 141 of the adventure's end.
constexpr double NEW_CHARACTER_BOUND = 40 * SCORE_PER_WAVE;
const std::vector<int> MARKS{0, 1, 2};
const std::vector<int> COLORS{3, 4, 5};

/// The battle field over a small world: each region holds one monster and a boss that stay an hour.
class BackendBattleFieldTest : public BackendTest {
protected:
    // The tables refer to one another by id, from monster to reward group to reward to mail
    // bundle, and from pass to pass effect. A test that replaces one of them has to keep the ids
    // that the others still use.
    BackendBattleFieldTest() : BackendTest(WORLD_SIZE) {
        // Two views with the boss enabled leave a single place for an ordinary monster, which is
        // why the helpers can speak of the region's one monster.
        PublishRules(2, true);
        Publish("battleFieldMonsterData", R"([
            {"id": 0, "appearanceChance": 1, "grade": 1, "minLevel": 3, "maxLevel": 3, "monsterId": 810,
             "region": 0, "rewardGroupIds": [0]},
            {"id": 1, "appearanceChance": 1, "grade": 3, "minLevel": 9, "maxLevel": 9, "monsterId": 850,
             "region": 0, "rewardGroupIds": [0]}])");
        // Equal bounds take the chance out of the stay: a monster leaves exactly 3600 seconds
        // after it appeared.
        Publish("battleFieldMonsterDeleteTimeData",
                R"([{"id": 0, "appearanceChance": 1, "minSeconds": 3600, "maxSeconds": 3600}])");
        // Places count from 0 and both ends of a range belong to it, so 0 to 0 is first place
        // alone. An end of -1 leaves the range open, from place 1 to the last.
        Publish("battleFieldRewardByRankData",
                R"([{"id": 0, "rangeStart": 0, "rangeEnd": 0}, {"id": 1, "rangeStart": 1, "rangeEnd": -1}])");
        // The group holds one reward id for each rank range above, in the same order.
        Publish("battleFieldRewardGroupData", R"([{"groupId": 0, "rewardIds": [0, 1]}])");
        Publish("battleFieldRewardData", R"([{"rewardId": 0, "mailBundleId": 1, "shockTroopMailBundleId": -1},
                                            {"rewardId": 1, "mailBundleId": 2, "shockTroopMailBundleId": -1}])");
        // A bundle is itself JSON kept in a string, hence the escaped quotes within the raw
        // literal.
        Publish("mailBundleData", R"([{"id": 0, "bundle": "{\"itemId\":100,\"itemCount\":1}"},
                                     {"id": 1, "bundle": "{\"itemId\":101,\"itemCount\":300}"},
                                     {"id": 2, "bundle": "{\"itemId\":101,\"itemCount\":30}"},
                                     {"id": 3, "bundle": "{\"itemId\":101,\"itemCount\":500}"}])");
        // Pass 7 costs 980 of item 101, can be bought once in its reset period and runs for the 30
        // days of param0.
        Publish("battlePassData", R"([{"id": 7, "costKey": 101, "costValue": 980, "maxPurchaseCount": 1,
            "param0": 30, "passEffectIds": [0, 1], "passType": 0, "productId": 990001, "purchaseResetType": 3}])");
        // Type 0 adds its value to the day's entries, type 1 to the day's seconds: 2 + 2 = 4
        // entries and 300 + 300 = 600 seconds with both.
        Publish("battlePassEffectData", R"([{"id": 0, "battlePassEffectType": 0, "passEffectValue": 2},
                                           {"id": 1, "battlePassEffectType": 1, "passEffectValue": 300}])");
    }

    /// A map of `monsterViewCount` views, less the boss's.
    void PublishRules(int monsterViewCount, bool enableBoss) {
        // Publishes the whole constant table each time, so a test that changes the views or the
        // boss keeps the same limits, step and cool-down. The boss's view is set aside even while
        // the boss is disabled: 3 views give the ordinary places 0 and 1 either way.
        Publish("battleFieldConstData", R"({"dailyLimit": 2, "userTimeLimit": 300, "monsterViewCount": )" +
                                            std::to_string(monsterViewCount) + R"(,
            "monsterExtinctionOffset": 60, "scorePerWave": 1000, "calculateOffSet": 600, "enableBoss": )" +
                                            (enableBoss ? "true" : "false") + R"(,
            "calculateCount": 2,
            "monsterTryCoolDownTimeSecond": 300, "rankingRecordAliveSeconds": 604800})");
    }

    static BattleFieldRequests Field(const TestPlayer& player) {
        return CloudOf(player).Of<BattleFieldRequests>();
    }

    /// The region's first monster that is a boss, or that is none.
    BattleFieldMonsterDto MonsterOf(const TestPlayer& player, bool boss) {
        // Asking for the region's detail goes through the server's map at the clock's present
        // time, so the answer can change once the clock has moved past a departure.
        const ResponseGetBattleFieldRegionDetail region =
            Await(Field(player).GetBattleFieldDetail(REGION, {}));
        // Grade 3 is what marks a boss in the published monsters; any other grade counts as
        // ordinary.
        const auto found = std::ranges::find_if(
            region.battlefields,
            [&](const BattleFieldMonsterDto& monster) { return (monster.grade == 3) == boss; });
        EXPECT_NE(found, region.battlefields.end());
        // The expectation above records a failure but doesn't stop the helper, so the end iterator
        // still has to be kept from being dereferenced. The monster is returned by value because
        // the region dies with this call.
        return found == region.battlefields.end() ? BattleFieldMonsterDto{} : *found;
    }

    BattleFieldMonsterDto NormalOf(const TestPlayer& player) { return MonsterOf(player, false); }
    BattleFieldMonsterDto BossOf(const TestPlayer& player) { return MonsterOf(player, true); }

    ResponseGetBattleFieldStatus Start(const TestPlayer& player, int monster) {
        return Await(Field(player).BattleFieldBattleStart(monster, {}));
    }

    /// Reports a fight that has lasted `seconds`.
    ResponseGetBattleFieldStatus Finish(const TestPlayer& player, int monster, double score, int seconds) {
        // The clock moves before the report, so that the server finds the claimed seconds really
        // gone by since the start. It is the clock of the whole test: cool-downs and stays of
        // other players run on as well.
        WallClock().Advance(TimeSpan::FromSeconds(seconds));
        return FinishNow(player, monster, score, seconds);
    }

    // Reports without moving the clock, for tests in which the claimed seconds and the elapsed
    // ones are meant to differ.
    ResponseGetBattleFieldStatus FinishNow(const TestPlayer& player, int monster, double score, int seconds) {
        return Await(Field(player).BattleFieldBattleFinish(monster, score, seconds, {}));
    }

    // Asks for one monster and expects one board. A monster that has left has no board, so this
    // helper fits those still on the map; the departure test sends the request itself.
    BattleFieldRankingDto BoardOf(const TestPlayer& player, int monster) {
        const ResponseGetBattleFieldRank rank = Await(Field(player).GetBattleFieldRank({monster}, {}));
        EXPECT_EQ(rank.details.size(), 1U);
        return rank.details.empty() ? BattleFieldRankingDto{} : rank.details.front();
    }

    // Picks out the place's reward by its tag, since other mail may lie in the same box. No such
    // mail gives an empty optional, which PlaceRewardOf turns into 0.
    std::optional<MailUnitDto> PlaceMailOf(const TestPlayer& player) {
        const auto mails = Await(CloudOf(player).Of<MailRequests>().GetMailList(100, {}));
        const auto reward =
            std::ranges::find(mails->receivableMails, std::string("battleField"),
                              [](const MailUnitDto& mail) { return mail.clientMailForm.tag; });
        return reward == mails->receivableMails.end() ? std::nullopt : std::optional(*reward);
    }

    /// Fights the region's monster and answers with the player's place on its board.
    int FoughtPlace(const TestPlayer& player) {
        // Uses expectations rather than assertions, because gtest's fatal assertions work only in
        // functions that return void. Callers check the returned place instead: it counts from 0,
        // and -1 means no place on the board.
        const int monster = NormalOf(player).id;
        EXPECT_TRUE(Start(player, monster).IsSuccess());
        EXPECT_TRUE(Finish(player, monster, 700, FOUGHT_SECONDS).IsSuccess());
        return BoardOf(player, monster).myRanking->rank;
    }

    /// What the mail of the player's place pays once the map has played `wait` on; none is 0.
    int PlaceRewardOf(const TestPlayer& player, TimeSpan wait) {
        // The order carries the meaning: the clock moves, a request then brings the map to the new
        // time, and the mail is read last. Read any earlier, the box could lack the reward of a
        // monster that has just left.
        WallClock().Advance(wait);
        EXPECT_TRUE(Await(Field(player).GetBattleFieldDetail(REGION, {})).IsSuccess());
        const std::optional<MailUnitDto> mail = PlaceMailOf(player);
        return mail ? mail->clientMailForm.bundle.itemCount : 0;
    }

    // Members are initialized after the base class and before the constructor's body, so both
    // players sign up before the tables above are published. Ann comes first, by order of
    // declaration.
    const TestPlayer ann = SignUp("ann");
    const TestPlayer bob = SignUp("bob");
};

// Kind 0 and stay 0 carry a chance of 0 beside rows with a chance of 1, so whatever appears must
// come from the second row of each table.
TEST_F(BackendBattleFieldTest, AKindOrAStayWithoutAChanceNeverAppears) {
    Publish("battleFieldMonsterData", R"([
        {"id": 0, "appearanceChance": 0, "grade": 1, "minLevel": 1, "maxLevel": 1, "monsterId": 800,
         "region": 0, "rewardGroupIds": [0]},
        {"id": 1, "appearanceChance": 1, "grade": 1, "minLevel": 3, "maxLevel": 3, "monsterId": 810,
         "region": 0, "rewardGroupIds": [0]},
        {"id": 2, "appearanceChance": 1, "grade": 3, "minLevel": 9, "maxLevel": 9, "monsterId": 850,
         "region": 0, "rewardGroupIds": [0]}])");
    Publish("battleFieldMonsterDeleteTimeData",
            R"([{"id": 0, "appearanceChance": 0, "minSeconds": 60, "maxSeconds": 60},
                {"id": 1, "appearanceChance": 1, "minSeconds": 3600, "maxSeconds": 3600}])");
    const BattleFieldMonsterDto monster = NormalOf(ann);
    // The map names a monster by its row's id, here 1, and not by the monsterId column, which
    // holds 810.
    EXPECT_EQ(monster.monsterId, 1);
    EXPECT_EQ(monster.disappearedTimeStyle, 1);
}

TEST_F(BackendBattleFieldTest, ANewMapBeginsAtTheStartOfItsStepSoThatOneWorldMeetsOneMapAllStepLong) {
    const TimeSpan intoStep = TimeSpan::FromMinutes(7);
    // Goes to the next step's boundary and 7 minutes beyond it, wherever the clock stood. At 12:03
    // the remainder is 3 minutes, so the clock moves 7 + 7 = 14 minutes to 12:17, inside the step
    // that began at 12:10.
    WallClock().Advance(MAP_STEP - TimeSpan(Clock::UtcNow().Ticks() % MAP_STEP.Ticks()) + intoStep);
    const DateTime stepStart = Clock::UtcNow() - intoStep;
    const DateTime departure = DateTime::Parse(NormalOf(ann).disappearedTime);
    // In that example the monster leaves at 13:10, an hour after the step began, and not at 13:17,
    // an hour after somebody first looked.
    EXPECT_EQ(departure.Ticks(), (stepStart + TimeSpan::FromSeconds(MONSTER_STAY_SECONDS)).Ticks());
}

TEST_F(BackendBattleFieldTest, TwoPlayersOfOneServerShareItsMonstersAndEachSeesTheOthersScore) {
    const BattleFieldMonsterDto monster = NormalOf(ann);
    EXPECT_EQ(NormalOf(bob).id, monster.id);
    ASSERT_TRUE(Start(ann, monster.id).IsSuccess());
    ASSERT_TRUE(Finish(ann, monster.id, 900, 20).IsSuccess());

    // Bob reads the board without having fought, so ann's row must come from the shared monster
    // while his own rank stays at -1.
    const BattleFieldRankingDto board = BoardOf(bob, monster.id);
    const auto annsRow = std::ranges::find_if(board.rankings, [&](const BattleFieldRankingData& row) {
        return row.characterId == ann.characterId;
    });
    // Fatal on purpose, as the next line dereferences the iterator.
    ASSERT_NE(annsRow, board.rankings.end());
    EXPECT_EQ(annsRow->score, 900);
    EXPECT_EQ(board.myRanking->rank, -1);
    EXPECT_EQ(BoardOf(ann, monster.id).myRanking->score, 900);
    EXPECT_TRUE(NormalOf(ann).hasAttacked);
    EXPECT_FALSE(NormalOf(bob).hasAttacked);
}

TEST_F(BackendBattleFieldTest, EachStartGetsOneFinishAndTheDayCountsItsEntriesAndSeconds) {
    const int monster = NormalOf(ann).id;
    // A finish before any start. The helper still moves the clock by 10 seconds, but no entry is
    // spent.
    EXPECT_EQ(Finish(ann, monster, 500, 10).successCode, NO_FIGHT);

    const ResponseGetBattleFieldStatus started = Start(ann, monster);
    ASSERT_TRUE(started.IsSuccess());
    // The entry is taken at the start, so a fight that is never reported costs one too.
    EXPECT_EQ(started.userStatus->dailyPlayableCount, DAILY_ENTRIES - 1);
    // Seconds beyond those since the start are not taken.
    WallClock().Advance(TimeSpan::FromSeconds(FOUGHT_SECONDS));
    // Claims 300 seconds after 20 have passed; 20 are charged and 280 remain.
    const ResponseGetBattleFieldStatus finished = FinishNow(ann, monster, 1, DAILY_SECONDS);
    ASSERT_TRUE(finished.IsSuccess());
    EXPECT_EQ(finished.userStatus->dailyPlayableSeconds, DAILY_SECONDS - FOUGHT_SECONDS);
    EXPECT_EQ(Finish(ann, monster, 500, 10).successCode, NO_FIGHT);

    // An attempt that scored no more than 1 leaves the monster open, once its cool-down has run.
    EXPECT_FALSE(NormalOf(ann).hasAttacked);
    // Just the 10 seconds of the refused report above have passed since the finish, well within
    // the 300 of the cool-down.
    EXPECT_EQ(Start(ann, monster).successCode, TRY_COOLING);
    WallClock().Advance(TimeSpan::FromSeconds(301));
    ASSERT_TRUE(Start(ann, monster).IsSuccess());
    ASSERT_TRUE(Finish(ann, monster, 500, 10).IsSuccess());
    // By now both entries are spent and the cool-down runs again, yet the answer is that the
    // monster was already fought: that refusal takes precedence over the other two.
    EXPECT_EQ(Start(ann, monster).successCode, ALREADY_ATTACKED);

    // A full day crosses the daily reset whatever hour the test began at.
    WallClock().Advance(TimeSpan::FromDays(1));
    const ResponseGetBattleFieldStatus nextDay = Await(Field(ann).GetBattleFieldStatus({}));
    EXPECT_EQ(nextDay.userStatus->dailyPlayableCount, DAILY_ENTRIES);
    EXPECT_EQ(nextDay.userStatus->dailyPlayableSeconds, DAILY_SECONDS);
}

TEST_F(BackendBattleFieldTest, TheDaysEntriesRunOutAtTheServer) {
    for (int entry = 0; entry < DAILY_ENTRIES; ++entry) {
        const int monster = NormalOf(ann).id;
        ASSERT_TRUE(Start(ann, monster).IsSuccess());
        // A score of 1 doesn't count as having fought the monster, so the same one can take the
        // second entry once its cool-down is over.
        ASSERT_TRUE(Finish(ann, monster, 1, 1).IsSuccess());
        WallClock().Advance(TimeSpan::FromSeconds(301));
    }
    // The loop's last advance has ended the cool-down, which leaves the spent entries as the
    // reason for the refusal.
    EXPECT_EQ(Start(ann, NormalOf(ann).id).successCode, NO_ENTRIES);
}

TEST_F(BackendBattleFieldTest, TheDaysSecondsRunOutAtTheServerThoughAnEntryIsLeft) {
    const int monster = NormalOf(ann).id;
    ASSERT_TRUE(Start(ann, monster).IsSuccess());
    // One fight uses up all 300 seconds and one of the two entries, which separates the two
    // limits.
    const ResponseGetBattleFieldStatus spent = Finish(ann, monster, 1, DAILY_SECONDS);
    ASSERT_TRUE(spent.IsSuccess());
    ASSERT_EQ(spent.userStatus->dailyPlayableCount, DAILY_ENTRIES - 1);
    ASSERT_EQ(spent.userStatus->dailyPlayableSeconds, 0);
    // Past the cool-down, so that the next refusal can't be the one for trying too soon.
    WallClock().Advance(TimeSpan::FromSeconds(COOL_DOWN_SECONDS + 1));
    EXPECT_EQ(Start(ann, monster).successCode, NO_SECONDS);
}

TEST_F(BackendBattleFieldTest, AReportedScoreIsBoundedByTheTimeSinceItsStartAndThePower) {
    // Reported at once, a fight has felled no wave, whatever it claims.
    const int monster = NormalOf(ann).id;
    ASSERT_TRUE(Start(ann, monster).IsSuccess());
    // The clock hasn't moved since the start, so the time allows nothing, and neither the claim of
    // 1e30 nor the 300 claimed seconds change that.
    EXPECT_EQ(FinishNow(ann, monster, 1e30, DAILY_SECONDS).updatedScore, 0);

    // A blow every half second, which fells its wave and by its overflow two more, as far as the power goes.
    WallClock().Advance(TimeSpan::FromSeconds(301));
    ASSERT_TRUE(Start(ann, monster).IsSuccess());
    const ResponseGetBattleFieldStatus finished = Finish(ann, monster, 1e15, QUICK_SECONDS);
    // 3 seconds * 2 blows * 3 waves * 1000 = 18,000. This lies below what a new character's power
    // allows, so time is the bound that is measured here.
    EXPECT_EQ(finished.updatedScore, QUICK_SECONDS * 2 * WAVES_PER_BLOW * SCORE_PER_WAVE);
    EXPECT_EQ(BoardOf(ann, monster).myRanking->score, finished.updatedScore);

    // A claimed stage lends no power.
    ClaimStage(bob, 9'999);
    ASSERT_TRUE(Start(bob, monster).IsSuccess());
    // Time alone would allow 200 * 2 * 3 * 1000 = 1,200,000, so a result of at most 40,000 can
    // come only from the power. The claimed stage would raise that bound if the server believed
    // it.
    EXPECT_LE(Finish(bob, monster, 1e15, 200).updatedScore, NEW_CHARACTER_BOUND);
}

TEST_F(BackendBattleFieldTest, AMonsterThatLeavesMailsEachPlayerTheRewardOfItsPlaceOnce) {
    const int monster = NormalOf(ann).id;
    ASSERT_TRUE(Start(ann, monster).IsSuccess());
    ASSERT_TRUE(Finish(ann, monster, 700, 20).IsSuccess());
    // Counted beforehand so that mail already in the box doesn't disturb the comparison.
    const size_t before = MailCountOf(ann);
    const int place = BoardOf(ann, monster).myRanking->rank;
    ASSERT_GE(place, 0);

    WallClock().Advance(TimeSpan::FromSeconds(MONSTER_STAY_SECONDS + 1));
    // Once the stay is over the board is gone, and by the time this answer arrives the reward has
    // been mailed.
    const ResponseGetBattleFieldRank gone = Await(Field(ann).GetBattleFieldRank({monster}, {}));
    EXPECT_TRUE(gone.details.empty());
    ASSERT_EQ(MailCountOf(ann), before + 1);
    const std::optional<MailUnitDto> reward = PlaceMailOf(ann);
    ASSERT_TRUE(reward);
    // The world's own fighters share the board, so ann's place isn't fixed; the expected pay
    // follows the place read before the monster left.
    EXPECT_EQ(reward->clientMailForm.bundle.itemCount, place == 0 ? FIRST_PLACE_GEMS : OTHER_PLACE_GEMS);
    // Another look at the map after the departure must not pay a second time.
    Await(Field(ann).GetBattleFieldDetail(REGION, {}));
    EXPECT_EQ(MailCountOf(ann), before + 1);

    // The record outlives the monster and keeps its id and the score of 700.
    const ResponseGetBattleFieldRecord records = Await(Field(ann).GetBattleFieldRecord({}));
    ASSERT_EQ(records.records.size(), 1U);
    EXPECT_EQ(records.records.front().battlefieldId, monster);
    EXPECT_EQ(records.records.front().score, 700);
}

TEST_F(BackendBattleFieldTest, ABattlePassRaisesTheDayAndSellsOnlyItsLimit) {
    // Enough for two passes at 980 each, so the second purchase fails on the limit of one and not
    // for want of funds.
    GiveItem(ann, 101, 2000);
    BattlePassRequests passes = CloudOf(ann).Of<BattlePassRequests>();
    ASSERT_TRUE(Await(passes.PurchaseBattlePass(7, {})).IsSuccess());
    EXPECT_FALSE(Await(passes.PurchaseBattlePass(7, {})).IsSuccess());
    // No pass 8 is published.
    EXPECT_FALSE(Await(passes.PurchaseBattlePass(8, {})).IsSuccess());

    const ResponseGetBattlePass held = Await(passes.GetBattlePass({}));
    ASSERT_EQ(held.passes.size(), 1U);
    EXPECT_GT(DateTime::Parse(held.passes.front().endTime), Clock::UtcNow());
    ASSERT_EQ(held.purchases.size(), 1U);
    EXPECT_EQ(held.purchases.front().purchaseCount, 1);
    const ResponseGetBattleFieldStatus status = Await(Field(ann).GetBattleFieldStatus({}));
    EXPECT_EQ(status.userStatus->dailyMaxPlayableCount, DAILY_ENTRIES + 2);
    EXPECT_EQ(status.userStatus->dailyMaxPlayableSeconds, DAILY_SECONDS + 300);
}

/// Pass 7 sells once a month; pass 9, of the same kind, has no limit. Both are paid in a currency that the
/// server counts.
TEST_F(BackendBattleFieldTest, ABattlePassSellsAgainNextMonthAndEachBuyAddsItsDaysAfterWhatIsLeft) {
    Publish("battlePassData", R"([
        {"id": 7, "costKey": 102, "costValue": 980, "maxPurchaseCount": 1, "param0": 30, "passEffectIds": [0, 1],
         "passType": 0, "productId": 990001, "purchaseResetType": 3},
        {"id": 9, "costKey": 102, "costValue": 100, "maxPurchaseCount": 0, "param0": 10, "passEffectIds": [0],
         "passType": 0, "productId": 990002, "purchaseResetType": 3}])");
    GiveItem(ann, RED_GEM, 5000);
    BattlePassRequests passes = CloudOf(ann).Of<BattlePassRequests>();
    // Days until the first held pass ends, or exactly 0 when none is held, which lets the expired
    // case be compared without a tolerance.
    const auto daysLeft = [&] {
        const ResponseGetBattlePass held = Await(passes.GetBattlePass({}));
        return held.passes.empty()
                   ? 0.0
                   : (DateTime::Parse(held.passes.front().endTime) - Clock::UtcNow()).TotalDays();
    };
    const auto entries = [&] {
        return Await(Field(ann).GetBattleFieldStatus({})).userStatus->dailyMaxPlayableCount;
    };

    ASSERT_TRUE(Await(passes.PurchaseBattlePass(7, {})).IsSuccess());
    ASSERT_TRUE(Await(passes.PurchaseBattlePass(9, {})).IsSuccess());
    ASSERT_TRUE(Await(passes.PurchaseBattlePass(9, {})).IsSuccess());
    // The two passes share a kind and so one running time: 30 + 10 + 10 = 50 days, each purchase
    // adding to the end of the last.
    EXPECT_NEAR(daysLeft(), 50, 0.01);
    const ResponseGetBattlePass bought = Await(passes.GetBattlePass({}));
    ASSERT_EQ(bought.purchases.size(), 2U);
    // Purchases are counted per pass even though the time is shared; index 1 is pass 9, bought
    // twice.
    EXPECT_EQ(bought.purchases[1].purchaseCount, 2);
    EXPECT_EQ(Balance(ann, RED_GEM), 5000 - 980 - 2 * 100);

    // Two steps, as a login unused for a month expires.
    WallClock().Advance(TimeSpan::FromDays(25));
    EXPECT_NEAR(daysLeft(), 25, 0.01);
    // 25 + 26 = 51 days, one past the 50 bought. No month is that long, so a new one has begun and
    // pass 7's count must be back at 0.
    WallClock().Advance(TimeSpan::FromDays(26));
    EXPECT_EQ(daysLeft(), 0);
    EXPECT_EQ(entries(), DAILY_ENTRIES);
    EXPECT_EQ(Await(passes.GetBattlePass({})).purchases[0].purchaseCount, 0);
    ASSERT_TRUE(Await(passes.PurchaseBattlePass(7, {})).IsSuccess());
    EXPECT_FALSE(Await(passes.PurchaseBattlePass(7, {})).IsSuccess());
    EXPECT_EQ(entries(), DAILY_ENTRIES + 2);
}

TEST_F(BackendBattleFieldTest, ABossRanksShockTroopsAndEveryRegionIsListed) {
    const ResponseGetBattleFieldAllDetail all = Await(Field(ann).GetBattleFieldAllDetail({}));
    // All four regions are listed although the published monsters belong to region 0 alone.
    ASSERT_EQ(all.regions.size(), 4U);
    const auto boss =
        std::ranges::find_if(all.regions.front().battlefields,
                             [](const BattleFieldMonsterDto& monster) { return monster.grade == 3; });
    ASSERT_NE(boss, all.regions.front().battlefields.end());
    EXPECT_EQ(boss->position, -1);
    const ResponseGetBattleFieldRank troops = Await(Field(ann).GetBattleFieldShockTroopRank({boss->id}, {}));
    ASSERT_EQ(troops.details.size(), 1U);
    for (const BattleFieldRankingData& row : troops.details.front().rankings) {
        EXPECT_GE(row.shockTroopId, 0);
    }
    // An empty list of monsters asks for nothing and gets no boards, rather than those of all
    // bosses.
    EXPECT_EQ(Await(Field(ann).GetBattleFieldShockTroopRank({}, {})).details.size(), 0U);
}

// The finish's kept score and the map agree on whether the monster was fought, as the game marks it by the
// one and then shows the other: a fight given up at once keeps nothing, and the monster cools and opens
// again.
TEST_F(BackendBattleFieldTest, TheMapCountsAMonsterFoughtOnlyWhenItsFinishKeptAScore) {
    const int monster = NormalOf(ann).id;
    ASSERT_TRUE(Start(ann, monster).IsSuccess());
    // 700 is claimed with no time elapsed, so nothing is kept, however long the fight is said to
    // have lasted.
    EXPECT_EQ(FinishNow(ann, monster, 700, DAILY_SECONDS).updatedScore, 0);
    const BattleFieldMonsterDto givenUp = NormalOf(ann);
    // The comparison below has meaning only while the same monster holds the place.
    ASSERT_EQ(givenUp.id, monster);
    EXPECT_FALSE(givenUp.hasAttacked);
    EXPECT_FALSE(givenUp.nextCanTryTime.empty());

    // Exactly the cool-down, without a spare second, as the monster opens at the second it ends.
    WallClock().Advance(TimeSpan::FromSeconds(COOL_DOWN_SECONDS));
    ASSERT_TRUE(Start(ann, monster).IsSuccess());
    // More than 1 is the mark above which the map counts a monster as fought.
    EXPECT_GT(Finish(ann, monster, 700, FOUGHT_SECONDS).updatedScore, 1);
    EXPECT_TRUE(NormalOf(ann).hasAttacked);
}

TEST_F(BackendBattleFieldTest, AMonsterOpensAgainAtTheSecondItsCoolDownEnds) {
    // Runs inside one backend operation, where context.now is a single fixed instant, so the limit
    // can be tested to the second: 299 seconds after the fight it still cools, at 300 it is open.
    backend->Operate([&](Context& context) {
        for (const auto& [since, cooling] :
             {std::pair{COOL_DOWN_SECONDS - 1, true}, std::pair{COOL_DOWN_SECONDS, false}}) {
            // Builds a row with just the column ended, which stands for the last attempt without a
            // fight having to be played.
            const std::optional<Row> last =
                context.db.First("SELECT ? AS ended", {context.now - TimeSpan::FromSeconds(since)});
            BattleFieldMonsterDto monster;
            FieldRules::NextTry(context, last, monster);
            EXPECT_EQ(!monster.nextCanTryTime.empty(), cooling) << since;
        }
    });
}

TEST_F(BackendBattleFieldTest, EachFreePlaceHoldsOneMonsterAndTheBossComesOnlyWhileEnabled) {
    PublishRules(3, false);
    // Sorted because the test is about which places are held, not about the order in which the map
    // lists them.
    const auto places = [&] {
        std::vector<int> held;
        for (const BattleFieldMonsterDto& monster :
             Await(Field(ann).GetBattleFieldDetail(REGION, {})).battlefields) {
            held.push_back(monster.position);
        }
        std::ranges::sort(held);
        return held;
    };
    EXPECT_THAT(places(), ElementsAre(0, 1));
    PublishRules(3, true);
    // The boss joins at the first step after it is enabled. The second look, another 10 minutes on
    // and still within the hour's stay, shows that a held place isn't filled again.
    for (int look = 0; look < 2; ++look) {
        WallClock().Advance(MAP_STEP);
        EXPECT_THAT(places(), ElementsAre(BOSS_PLACE, 0, 1)) << look;
    }
}

TEST_F(BackendBattleFieldTest, ARangeOfOnePlacePaysThatPlace) {
    // The world's fighters move the player's place until the monster leaves, so that every place has a range.
    std::string ranges;
    std::string rewards;
    // Builds the ranges 0 to 0, 1 to 1 and so on up to 99 to 99, with reward 0 for each of them.
    // Whatever place ann ends on, a range of one place must match it and pay 300.
    for (int place = 0; place < SINGLE_RANGES; ++place) {
        const std::string at = std::to_string(place);
        ranges += std::string(place > 0 ? ", " : "") + R"({"id": )" + at + R"(, "rangeStart": )" + at +
                  R"(, "rangeEnd": )" + at + "}";
        rewards += place > 0 ? ", 0" : "0";
    }
    Publish("battleFieldRewardByRankData", "[" + ranges + "]");
    Publish("battleFieldRewardGroupData", R"([{"groupId": 0, "rewardIds": [)" + rewards + "]}]");
    ASSERT_GE(FoughtPlace(ann), 0);
    EXPECT_EQ(PlaceRewardOf(ann, MONSTER_STAY), FIRST_PLACE_GEMS);
}

TEST_F(BackendBattleFieldTest, AMonsterLeavesWithoutARewardWhenNoRewardGroupIsPublished) {
    // The monster still names group 0, which no longer exists. Its departure then sends no reward
    // mail, and the helper answers 0.
    Publish("battleFieldRewardGroupData", "[]");
    ASSERT_GE(FoughtPlace(ann), 0);
    EXPECT_EQ(PlaceRewardOf(ann, MONSTER_STAY), 0);
}

TEST_F(BackendBattleFieldTest, AMonsterThatLeavesAsAnEventBeginsPaysTheEventsReward) {
    // On a whole second, as the event's table writes its times.
    WallClock().Advance(TimeSpan::FromSeconds(1) -
                        TimeSpan(Clock::UtcNow().Ticks() % TimeSpan::TICKS_PER_SECOND));
    // Read before the fight, since the event has to be published to begin at this very instant.
    const DateTime departure = DateTime::Parse(NormalOf(ann).disappearedTime);
    ASSERT_GE(FoughtPlace(ann), 0);
    const DateTime koreanStart = departure + KOREAN_OFFSET;
    // The "s" format writes whole seconds and no zone. A departure at 20:00:00 UTC becomes
    // 05:00:00 of the next day, the form that the event table expects.
    Publish("battleFieldEventData", R"({"isEventActivate": true, "startEventTime": ")" +
                                        koreanStart.ToString("s") + R"(", "endEventTime": ")" +
                                        (koreanStart + TimeSpan::FromDays(1)).ToString("s") + R"("})");
    // Both rewards lead to bundle 3, so the event pays 500 at any place and can't be mistaken for
    // the usual 300 or 30.
    Publish("battleFieldEventRewardData",
            R"([{"rewardId": 0, "mailBundleId": 3, "shockTroopMailBundleId": -1},
                                             {"rewardId": 1, "mailBundleId": 3, "shockTroopMailBundleId": -1}])");
    // The fight has used up part of the stay, so the wait is what remains. It ends exactly at the
    // departure, which is also the event's first second.
    EXPECT_EQ(PlaceRewardOf(ann, departure - Clock::UtcNow()), EVENT_GEMS);
}

TEST_F(BackendBattleFieldTest, EachPlayerOfATroopFindsItsOwnTroopsPlaceOnABossesBoard) {
    std::vector<std::pair<const TestPlayer*, int>> troops;
    // The pair's deduction turns both names into plain character pointers, so the two entries have
    // one type despite names of different length. The player pointers refer to members of the
    // fixture and stay valid throughout.
    for (const auto& [player, name] : {std::pair{&ann, "Hellwardens"}, std::pair{&bob, "Ashguard"}}) {
        GiveItem(*player, RED_GEM, TROOP_FUNDS);
        ShockTroopRequests requests = CloudOf(*player).Of<ShockTroopRequests>();
        ASSERT_TRUE(Await(requests.CreateShockTroop(name, MARKS, COLORS, {})).IsSuccess());
        troops.emplace_back(player, Await(requests.GetMyShockTroop({})).info->id);
    }
    const int boss = BossOf(ann).id;
    for (const auto& [player, troop] : troops) {
        ASSERT_TRUE(Start(*player, boss).IsSuccess());
        ASSERT_TRUE(Finish(*player, boss, 500, FOUGHT_SECONDS).IsSuccess());
    }
    // Read in a loop of its own, after both troops have scored, so that each player must be
    // matched to the right troop among two.
    for (const auto& [player, troop] : troops) {
        const ResponseGetBattleFieldRank board =
            Await(Field(*player).GetBattleFieldShockTroopRank({boss}, {}));
        ASSERT_EQ(board.details.size(), 1U);
        EXPECT_EQ(board.details.front().myRanking->shockTroopId, troop);
        EXPECT_GE(board.details.front().myRanking->rank, 0);
    }
}

// A troop's list of a boss's fighters places the caller among that troop's members, and under another troop's
// list the caller has no place; every character on a list shows its saved look.
TEST_F(BackendBattleFieldTest, ATroopsMemberListPlacesTheCallerAmongItsMembersAndShowsTheirLooks) {
    constexpr int ANNS_LOOK = 5;
    constexpr int ANNS_SCORE = 500'000;
    constexpr int OTHER_TROOP = 777;
    constexpr int ANNS_TROOP = 778;
    constexpr int NO_PLACE = -1;
    // AppearanceType here must equal ANNS_LOOK; it is the saved look that the member list is
    // expected to show.
    const std::string stat =
        Compresson::CompressString(R"({"AbilityMap":{},"UserStatInfo":{"Level":9,"AppearanceType":5}})");
    ASSERT_FALSE(Await(CloudOf(ann).Save().RequestPutUserDataString({"stat"}, {stat}, {})).error);
    const int boss = BossOf(ann).id;
    // Writes the score rows directly, because a finish is bounded by time and power far below
    // 500,000, and because the troop numbers here belong to no troop that was created.
    const auto score = [&](int characterId, int troop, int points) {
        backend->Operate([&](Context& context) {
            context.db.Run(
                "INSERT INTO battle_field_scores (monster, character, troop, score, created) VALUES "
                "(?, ?, ?, ?, ?)",
                {boss, characterId, troop, points, context.now});
        });
    };
    // Another troop fights harder, so that ann stands fourth among all the boss's fighters.
    const std::vector<TestPlayer> others{bob, SignUp("cat"), SignUp("dan")};
    for (size_t other = 0; other < others.size(); ++other) {
        // Gives 1,000,000, 999,999 and 999,998: all above ann's 500,000 and none tied, so the
        // order is certain.
        score(others[other].characterId, OTHER_TROOP, 2 * ANNS_SCORE - static_cast<int>(other));
    }
    score(ann.characterId, ANNS_TROOP, ANNS_SCORE);
    // A weaker member in ann's troop, so that its list has someone for her to stand before.
    score(SignUp("eve").characterId, ANNS_TROOP, 1);
    const auto members = [&](int troop) {
        return Await(Field(ann).GetBattleFieldShockTroopMemberRank(boss, troop, {}));
    };

    const TroopMemberBoards boards{ann.characterId, ANNS_LOOK, ANNS_SCORE, NO_PLACE};
    // A fatal failure inside the helper returns from the helper alone; this wrapper ends the test
    // as well.
    ASSERT_NO_FATAL_FAILURE(boards.Expect(members(ANNS_TROOP), members(OTHER_TROOP)));
    // Three scores stand above hers, and places count from 0, so fourth place reads as 3.
    EXPECT_EQ(BoardOf(ann, boss).myRanking->rank, 3);
}

TEST_F(BackendBattleFieldTest, AnEventRunsFromTheFirstToTheLastSecondOfItsKoreanTimes) {
    // The instant is passed to the rule, so the test clock plays no part. At 20:00 UTC it is
    // already 05:00 of the next day in Korea, which shows up a comparison made without the offset.
    const DateTime now = DateTime::Parse("2027-03-17T20:00:00Z");
    const std::string koreanNow = (now + KOREAN_OFFSET).ToString("s");
    const std::string before = (now + KOREAN_OFFSET - TimeSpan::FromSeconds(1)).ToString("s");
    const std::string after = (now + KOREAN_OFFSET + TimeSpan::FromSeconds(1)).ToString("s");
    // Pairs an event with whether it should be running at that instant.
    struct Case {
        BattleFieldEventData event;
        bool on;
    };
    // Both ends belong to the event: it runs in the second it starts and in the second it ends,
    // and is off one second outside either. Being switched off overrides fitting times. The
    // designated initializers have to keep the declaration order of the fields.
    const std::vector<Case> cases{
        {.event = {.endEventTime = after, .isEventActivate = true, .startEventTime = koreanNow}, .on = true},
        {.event = {.endEventTime = koreanNow, .isEventActivate = true, .startEventTime = before}, .on = true},
        {.event = {.endEventTime = before, .isEventActivate = true, .startEventTime = before}, .on = false},
        {.event = {.endEventTime = after, .isEventActivate = true, .startEventTime = after}, .on = false},
        {.event = {.endEventTime = after, .isEventActivate = false, .startEventTime = before}, .on = false},
        {.event = {.endEventTime = "", .isEventActivate = true, .startEventTime = before}, .on = false},
    };
    for (size_t index = 0; index < cases.size(); ++index) {
        // The index is printed on failure, as the cases have no names.
        EXPECT_EQ(FieldRules::IsEventOn(cases[index].event, now), cases[index].on) << index;
    }
}

}  // namespace
}  // namespace ember::backend
