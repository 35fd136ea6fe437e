/*
 * Plays the world battle field from the client's side: fights with monsters, the boards, and the
 * rewards of a monster and of a season. The fixture fixes what would otherwise vary, with one
 * normal monster and one boss per region and lifetimes of exactly an hour. Most tests first move
 * the clock into the season with IntoTheSeason, then either fight through Start and Finish or
 * write scores straight into the tables when they need exact places. Settlement is reached by
 * moving the clock on and sending another request, so a test has to do both before it looks for a
 * reward.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "backend/routes/ShockTroops.h"
#include "core/save/Compresson.h"
#include "engine/base/Clock.h"
#include "sdk/cloud/mail/MailRequests.h"
#include "sdk/cloud/save/SaveRequests.h"
#include "sdk/cloud/shock_troop/ShockTroopRequests.h"
#include "sdk/cloud/world_battle_field/WorldBattleFieldRequests.h"
#include "tests/support/BackendTest.h"

namespace ember::backend {
namespace {

using namespace vantel;

constexpr int WORLD_SIZE = 80;
// The same numbers as dailyLimit and userTimeLimit in the rules published below; change them
// together.
constexpr int DAILY_ENTRIES = 2;
constexpr int DAILY_SECONDS = 300;
constexpr int REGION = 0;
constexpr int SEASON_DAYS = 7;
// The same hour as seasonSettlementOffset, by which a season ends before its interval is over.
constexpr TimeSpan SETTLEMENT = TimeSpan::FromHours(1);
// Has to match the itemCount of mail bundle 1 in the fixture's tables.
constexpr int FIRST_PLACE_GEMS = 300;
// The codes from here to NO_REWARD are the successCode values of refused requests. Tests compare
// the exact code, so that a refusal for another reason does not pass.
constexpr int NO_FIGHT = 408;
constexpr int NO_ENTRIES = 405;
constexpr int NO_SECONDS = 406;
constexpr int SETTLING = 407;
constexpr int ALREADY_ATTACKED = 403;
constexpr int NO_REWARD = 409;
// The one range the season boards serve; another start or stop is refused.
constexpr int WHOLE_START = 0;
constexpr int WHOLE_STOP = -1;
// The rank in the caller's own row when the caller is not on the board; real ranks start at 0.
constexpr int NO_PLACE = -1;
// The grade of the second row of worldBattleFieldMonsterData, by which the tests tell a boss from
// a normal monster.
constexpr int BOSS_GRADE = 3;
// The most rows a board sends, however many characters or troops it ranks.
constexpr int SHOWN_ROWS = 100;
constexpr int RED_GEM = 102;
constexpr int TROOP_FUNDS = 5000;
const std::vector<int> MARKS{0, 1, 2};
const std::vector<int> COLORS{3, 4, 5};

/// The world battle field over a small world of four servers in one group: each region holds one monster and
/// a boss that stay an hour, and a season lasts a week.
class BackendWorldBattleFieldTest : public BackendTest {
protected:
    BackendWorldBattleFieldTest() : BackendTest(WORLD_SIZE) {
        // After a fight the same monster may be tried again once 300 seconds have gone by, which
        // is why tests wait 301.
        Publish("battleFieldConstData",
                R"({"dailyLimit": 2, "userTimeLimit": 300, "monsterExtinctionOffset": 60,
            "scorePerWave": 1000, "monsterTryCoolDownTimeSecond": 300, "rankingRecordAliveSeconds": 604800})");
        Publish("worldBattleFieldConstData", RulesWithInterval(SEASON_DAYS));
        // Both rows have an appearance chance of 1 and differ in grade, so a test can count on
        // finding a normal monster and a boss.
        Publish("worldBattleFieldMonsterData", R"([
            {"id": 0, "appearanceChance": 1, "grade": 1, "minLevel": 3, "maxLevel": 3, "monsterId": 810, "region": 0},
            {"id": 1, "appearanceChance": 1, "grade": 3, "minLevel": 9, "maxLevel": 9, "monsterId": 850, "region": 0}])");
        // Shortest and longest stay are equal, so each monster leaves after exactly an hour.
        Publish("worldBattleFieldMonsterDeleteTimeData",
                R"([{"id": 0, "appearanceChance": 1, "minSeconds": 3600, "maxSeconds": 3600}])");
        // The open band pays bundle 1 for any place from 0 on, so a test that fights need not know
        // where it ends up.
        Publish("worldBattleFieldRewardByGroupCharacterRankData",
                R"([{"id": 0, "rangeStart": 0, "rangeEnd": -1, "mailBundleIds": [1]}])");
        // Without server rewards, the season pays a character nothing but the bundle of its own
        // place.
        Publish("worldBattleFieldRewardByGroupServerRankData", "[]");
        Publish("worldBattleFieldRewardByRankData",
                R"([{"id": 0, "rangeStart": 0, "rangeEnd": -1, "rewardPoint": 5}])");
        Publish("worldBattleFieldRewardGroupData", R"([{"groupId": 0, "rewardIds": [0]}])");
        // A monster's reward goes from reward group 0 to reward 0 and on to mail bundle 0, a
        // single item.
        Publish("battleFieldRewardData",
                R"([{"rewardId": 0, "mailBundleId": 0, "shockTroopMailBundleId": -1}])");
        Publish("mailBundleData", R"([{"id": 0, "bundle": "{\"itemId\":100,\"itemCount\":1}"},
                                     {"id": 1, "bundle": "{\"itemId\":101,\"itemCount\":300}"}])");
    }

    // The season rules with the interval left open, so that a test can publish them again with
    // another length and change nothing else.
    static std::string RulesWithInterval(int seasonIntervalDay) {
        return R"({"monsterViewCount": 2, "enableBoss": true, "openWeekDay": 1, "openTime": "00:00",
            "seasonIntervalDay": )" +
               std::to_string(seasonIntervalDay) + R"(, "seasonSettlementOffset": 3600})";
    }

    static WorldBattleFieldRequests Field(const TestPlayer& player) {
        return CloudOf(player).Of<WorldBattleFieldRequests>();
    }

    // Needs a running season, since the group is read from its status.
    int GroupOf(const TestPlayer& player) {
        return Await(Field(player).GetWorldBattleFieldStatus({})).seasonStatus->groupId;
    }

    /// The region's first monster that is a boss, or that is none.
    WorldBattleFieldMonsterDto MonsterOf(const TestPlayer& player, bool boss) {
        // The map is asked for with the player's own group, because a read of another group's map
        // throws.
        const ResponseGetWorldBattleFieldRegionDetail region =
            Await(Field(player).GetWorldBattleFieldDetail(GroupOf(player), REGION, {}));
        // Comparing the grade test with the flag lets one search serve both cases: true finds a
        // boss, false the first monster that is none.
        const auto found = std::ranges::find_if(
            region.worldBattlefields,
            [&](const WorldBattleFieldMonsterDto& monster) { return (monster.grade == BOSS_GRADE) == boss; });
        // An ASSERT cannot be used in a function that returns a value, so a miss is recorded here
        // and an empty monster returned.
        EXPECT_NE(found, region.worldBattlefields.end());
        return found == region.worldBattlefields.end() ? WorldBattleFieldMonsterDto{} : *found;
    }

    WorldBattleFieldMonsterDto NormalOf(const TestPlayer& player) { return MonsterOf(player, false); }
    WorldBattleFieldMonsterDto BossOf(const TestPlayer& player) { return MonsterOf(player, true); }

    ResponseGetWorldBattleFieldStatus Start(const TestPlayer& player, int monster) {
        return Await(Field(player).WorldBattleFieldBattleStart(monster, {}));
    }

    /// Reports a fight that has lasted `seconds`.
    ResponseGetWorldBattleFieldStatus Finish(const TestPlayer& player, int monster, double score,
                                             int seconds) {
        // The clock moves as far as the fight claims to have lasted, so the seconds reported agree
        // with the server's own time.
        WallClock().Advance(TimeSpan::FromSeconds(seconds));
        return FinishNow(player, monster, score, seconds);
    }

    // Leaves the clock alone, so a test can report more seconds or a higher score than the time
    // since the start allows.
    ResponseGetWorldBattleFieldStatus FinishNow(const TestPlayer& player, int monster, double score,
                                                int seconds) {
        return Await(Field(player).WorldBattleFieldBattleFinish(monster, score, seconds, {}));
    }

    /// Into the running season, well before its settlement.
    void IntoTheSeason() {
        // The status is checked first because IsSettling reads the season's times. The six-hour
        // steps go on until a season has begun and has more than two hours left; if the current
        // one is nearly over, they lead into the next.
        while (!Await(Field(ann).GetWorldBattleFieldStatus({})).seasonStatus ||
               IsSettling(Await(Field(ann).GetWorldBattleFieldStatus({})))) {
            WallClock().Advance(TimeSpan::FromHours(6));
        }
    }

    // The gems are given first, as founding costs them. The returned id is read back through the
    // founder's own troop.
    int Found(const TestPlayer& player, const std::string& name) {
        GiveItem(player, RED_GEM, TROOP_FUNDS);
        ShockTroopRequests troops = CloudOf(player).Of<ShockTroopRequests>();
        EXPECT_TRUE(Await(troops.CreateShockTroop(name, MARKS, COLORS, {})).IsSuccess());
        return Await(troops.GetMyShockTroop({})).info->id;
    }

    int SeasonOf(const TestPlayer& player) {
        return Await(Field(player).GetWorldBattleFieldStatus({})).seasonStatus->seasonId;
    }

    /// Puts a character on the season's board of the group, as a fight of its troop would.
    void ScoreSeason(int season, int group, int characterId, int troop, int score) {
        // Skips the fight and its limits, which allows exact scores and even characters who never
        // signed up. The server is fixed at 1, the test players' own.
        backend->Operate([&](Context& context) {
            context.db.Run(
                "INSERT INTO world_battle_field_seasons (season, group_id, character, server, troop, score) "
                "VALUES (?, ?, ?, 1, ?, ?)",
                {season, group, characterId, troop, score});
        });
    }

    void ScoreMonster(int monster, int characterId, int score) {
        // The score of one fight against one monster. The row names no troop: on a boss's troop
        // lists the character is placed by its season row, so those tests write both.
        backend->Operate([&](Context& context) {
            context.db.Run(
                "INSERT INTO world_battle_field_scores (monster, character, score, created) VALUES (?, ?, ?, "
                "?)",
                {monster, characterId, score, context.now});
        });
    }

    // The troop ids in the order of the board, so that a whole ranking can be compared at once.
    static std::vector<int> TroopsOf(const WorldBattleFieldRankingDto& board) {
        std::vector<int> troops;
        for (const WorldBattleFieldRankingData& row : board.rankings) {
            troops.push_back(row.shockTroopId);
        }
        return troops;
    }

    // True outside the season as well as in its last two hours. With an end at 23:00, 20:59 still
    // counts as running and 21:00 does not, since two hours on is no longer before the end.
    static bool IsSettling(const ResponseGetWorldBattleFieldStatus& status) {
        const DateTime now = Clock::UtcNow();
        return !(DateTime::Parse(status.seasonStatus->startTime) <= now &&
                 now + TimeSpan::FromHours(2) < DateTime::Parse(status.seasonStatus->endTime));
    }

    // The member initialisers sign both players up before the constructor's body publishes the
    // tables.
    const TestPlayer ann = SignUp("ann");
    const TestPlayer bob = SignUp("bob");
};

TEST_F(BackendWorldBattleFieldTest, TheSeasonNamesTheGroupOfTheWorldsServersAndLastsItsInterval) {
    const ResponseGetWorldBattleFieldStatus status = Await(Field(ann).GetWorldBattleFieldStatus({}));
    ASSERT_TRUE(status.seasonStatus);
    // The 80 characters of the small world make up four servers, all in one group.
    EXPECT_EQ(status.seasonStatus->groupServers, (std::vector<int>{1, 2, 3, 4}));
    const TimeSpan length =
        DateTime::Parse(status.seasonStatus->endTime) - DateTime::Parse(status.seasonStatus->startTime);
    // Seven days less the settlement hour, which is 167 hours.
    EXPECT_EQ(length, TimeSpan::FromDays(SEASON_DAYS) - TimeSpan::FromHours(1));
    EXPECT_EQ(status.userStatus->dailyPlayableCount, DAILY_ENTRIES);
    EXPECT_FALSE(status.canReceiveReward);
    // Another group's map is not the caller's to read.
    EXPECT_ANY_THROW(
        Await(Field(ann).GetWorldBattleFieldDetail(status.seasonStatus->groupId + 1, REGION, {})));
}

TEST_F(BackendWorldBattleFieldTest, TwoPlayersShareTheGroupsMonstersAndEachStartGetsOneBoundedFinish) {
    IntoTheSeason();
    const WorldBattleFieldMonsterDto monster = NormalOf(ann);
    EXPECT_EQ(NormalOf(bob).id, monster.id);
    // Ann has not started a fight, so there is nothing to finish.
    EXPECT_EQ(Finish(ann, monster.id, 500, 10).successCode, NO_FIGHT);

    const ResponseGetWorldBattleFieldStatus started = Start(ann, monster.id);
    ASSERT_TRUE(started.IsSuccess());
    EXPECT_EQ(started.userStatus->dailyPlayableCount, DAILY_ENTRIES - 1);
    // Twenty seconds pass, while the report below claims the whole day's 300 and an enormous
    // score.
    WallClock().Advance(TimeSpan::FromSeconds(20));
    const ResponseGetWorldBattleFieldStatus finished = FinishNow(ann, monster.id, 1e15, DAILY_SECONDS);
    ASSERT_TRUE(finished.IsSuccess());
    // The score is cut down but not thrown away, so an exaggerated report still counts for what
    // the time allowed.
    EXPECT_GT(finished.updatedScore, 1);
    EXPECT_LT(finished.updatedScore, 1e15) << "bounded by the time since the start and the power";
    EXPECT_LT(finished.userStatus->dailyPlayableSeconds, DAILY_SECONDS);
    // The first finish used up the start; a second report would need a new one.
    EXPECT_EQ(Finish(ann, monster.id, 500, 10).successCode, NO_FIGHT);
    // Ten seconds after the last report, the monster's 300 seconds of rest are far from over.
    EXPECT_EQ(Start(ann, monster.id).successCode, ALREADY_ATTACKED);
    // Reported at once, a fight has felled no wave.
    ASSERT_TRUE(Start(bob, monster.id).IsSuccess());
    // No time has passed since Bob's start, so even this score comes down to zero.
    EXPECT_EQ(FinishNow(bob, monster.id, 1e30, DAILY_SECONDS).updatedScore, 0);

    const ResponseGetWorldBattleFieldRank board = Await(Field(bob).GetWorldBattleFieldRank({monster.id}, {}));
    ASSERT_EQ(board.details.size(), 1U);
    // Found by character, not by place, because the world's own characters may stand on the board
    // too.
    const auto annsRow = std::ranges::find_if(
        board.details.front().rankings,
        [&](const WorldBattleFieldRankingData& row) { return row.characterId == ann.characterId; });
    ASSERT_NE(annsRow, board.details.front().rankings.end());
    EXPECT_EQ(annsRow->languageDivisionServerId, 1);
    // Bob's fight counted for nothing, yet he has a row of his own with a score of zero.
    EXPECT_EQ(board.details.front().myRanking->score, 0);
}

TEST_F(BackendWorldBattleFieldTest, TheDaysEntriesRunOutAtTheServer) {
    IntoTheSeason();
    for (int entry = 0; entry < DAILY_ENTRIES; ++entry) {
        const int monster = NormalOf(ann).id;
        ASSERT_TRUE(Start(ann, monster).IsSuccess());
        // One second and a score of 1 leave nearly all of the day's time, so the refusal at the
        // end cannot come from the seconds.
        ASSERT_TRUE(Finish(ann, monster, 1, 1).IsSuccess());
        // One second past the monster's rest, so that it cannot be the reason for the last refusal
        // either.
        WallClock().Advance(TimeSpan::FromSeconds(301));
    }
    EXPECT_EQ(Start(ann, NormalOf(ann).id).successCode, NO_ENTRIES);
}

TEST_F(BackendWorldBattleFieldTest, AMonsterThatLeavesMailsItsPlayersTheRewardOfTheirPlaceOnce) {
    IntoTheSeason();
    const int monster = NormalOf(ann).id;
    ASSERT_TRUE(Start(ann, monster).IsSuccess());
    ASSERT_TRUE(Finish(ann, monster, 700, 20).IsSuccess());
    // Counts by the tag of monster rewards, as the mailbox also holds the gifts of the sign-up.
    const auto countMails = [this] {
        const auto mails = Await(CloudOf(ann).Of<MailRequests>().GetMailList(100, {}));
        return std::ranges::count(mails->receivableMails, std::string("worldBattleFieldMonster"),
                                  [](const MailUnitDto& mail) { return mail.clientMailForm.tag; });
    };
    // The monster still stands, so its places are not final and nothing is mailed.
    EXPECT_EQ(countMails(), 0);
    // Twice the hour a monster stays, so the one Ann fought has left.
    WallClock().Advance(TimeSpan::FromHours(2));
    Await(Field(ann).GetWorldBattleFieldStatus({}));
    Await(Field(ann).GetWorldBattleFieldAllDetail(-1, {}));
    EXPECT_EQ(countMails(), 1);
    // Reading the map again must not pay the same place a second time.
    Await(Field(ann).GetWorldBattleFieldAllDetail(-1, {}));
    EXPECT_EQ(countMails(), 1);
    // Bob never fought, so he has no record of the monster that left.
    EXPECT_EQ(Await(Field(bob).GetWorldBattleFieldRecord({})).records.size(), 0U);
}

TEST_F(BackendWorldBattleFieldTest, AMonsterOfAnotherGroupIsNeitherFoughtNorRanked) {
    constexpr int NO_SUCH_MONSTER = 401;
    IntoTheSeason();
    const int own = NormalOf(ann).id;
    int foreign = 0;
    // Copies Ann's monster row for row except for the group, so the group is the one thing that
    // can make the answers differ.
    backend->Operate([&](Context& context) {
        foreign = context.db
                      .One(
                          "INSERT INTO world_battle_field_monsters (group_id, season, kind, region, grade, "
                          "level, position, style, reward_group, appeared, disappears) SELECT group_id + 1, "
                          "season, kind, region, grade, level, position, style, reward_group, appeared, "
                          "disappears FROM world_battle_field_monsters WHERE id = ? RETURNING id",
                          {own})
                      .Int("id");
    });
    EXPECT_EQ(Start(ann, foreign).successCode, NO_SUCH_MONSTER);
    // The board request does not fail for a foreign monster; it leaves that monster out of the
    // answer.
    EXPECT_TRUE(Await(Field(ann).GetWorldBattleFieldRank({foreign}, {})).details.empty());
    // The same request with the group's own monster gives its board, so the empty answer above is
    // due to the group.
    EXPECT_EQ(Await(Field(ann).GetWorldBattleFieldRank({own}, {})).details.size(), 1U);
}

TEST_F(BackendWorldBattleFieldTest, AFightThatTakesTheWholeDaysSecondsLeavesNoneForTheNext) {
    IntoTheSeason();
    const int monster = NormalOf(ann).id;
    ASSERT_TRUE(Start(ann, monster).IsSuccess());
    // One second more than the day's limit, so the 300 seconds reported below are covered by time
    // that really passed.
    WallClock().Advance(TimeSpan::FromSeconds(DAILY_SECONDS + 1));
    const ResponseGetWorldBattleFieldStatus finished = FinishNow(ann, monster, 1, DAILY_SECONDS);
    ASSERT_TRUE(finished.IsSuccess());
    EXPECT_EQ(finished.userStatus->dailyPlayableSeconds, 0);
    // The monster's rest is over and one of the two daily entries is left, so the seconds are the
    // one limit still in the way.
    WallClock().Advance(TimeSpan::FromSeconds(301));
    EXPECT_EQ(Start(ann, NormalOf(ann).id).successCode, NO_SECONDS);
}

TEST_F(BackendWorldBattleFieldTest, TheSeasonRanksTheGroupAndItsEndMailsTheRewardOfThePlaceOnce) {
    IntoTheSeason();
    const int group = GroupOf(ann);
    const int monster = NormalOf(ann).id;
    ASSERT_TRUE(Start(ann, monster).IsSuccess());
    // A real fight, so the season's boards are filled by the finish itself and not by the test.
    ASSERT_TRUE(Finish(ann, monster, 900, 20).IsSuccess());

    const WorldBattleFieldRankingDto characters =
        Await(Field(ann).GetGroupCharacterWorldBattleFieldRank(WHOLE_START, WHOLE_STOP, group, {}));
    ASSERT_TRUE(characters.IsSuccess());
    EXPECT_GT(characters.rankings.size(), 1U) << "the world's characters score by the clock";
    EXPECT_EQ(characters.myRanking->characterId, ann.characterId);
    EXPECT_GT(characters.myRanking->score, 0);
    // Any place will do: Ann's rank depends on how the world's characters have scored by then.
    EXPECT_GE(characters.myRanking->rank, 0);
    const WorldBattleFieldRankingDto servers =
        Await(Field(ann).GetGroupServerWorldBattleFieldRank(WHOLE_START, WHOLE_STOP, group, {}));
    // On the server board the caller's own row is that of the caller's server.
    EXPECT_EQ(servers.myRanking->languageDivisionServerId, 1);
    EXPECT_GT(servers.myRanking->score, 0);
    const WorldBattleFieldRankingDto ownServer =
        Await(Field(ann).GetServerCharacterWorldBattleFieldRank(WHOLE_START, WHOLE_STOP, 1, group, {}));
    // The same season's board, narrowed to server 1; no row of another server may slip in.
    EXPECT_TRUE(std::ranges::all_of(ownServer.rankings, [](const WorldBattleFieldRankingData& row) {
        return row.languageDivisionServerId == 1;
    }));
    // Ann has a place already, but places are not paid while the season runs.
    EXPECT_EQ(Await(Field(ann).WorldBattleFieldRewardReceive({})).successCode, NO_REWARD);

    // A full interval from a point inside the season always lands past its end.
    WallClock().Advance(TimeSpan::FromDays(SEASON_DAYS));
    EXPECT_TRUE(Await(Field(ann).GetWorldBattleFieldStatus({})).canReceiveReward);
    const ResponseWorldBattleFieldRewardReceive reward = Await(Field(ann).WorldBattleFieldRewardReceive({}));
    ASSERT_TRUE(reward.IsSuccess());
    // The open band gives bundle 1 for whatever place Ann took.
    EXPECT_EQ(reward.rewardedMailBundleIds, (std::vector<int>{1}));
    const auto mails = Await(CloudOf(ann).Of<MailRequests>().GetMailList(100, {}));
    // This tag belongs to season rewards; those of a monster carry a longer one, so the two cannot
    // be confused.
    const auto mailed = std::ranges::find(mails->receivableMails, std::string("worldBattleField"),
                                          [](const MailUnitDto& mail) { return mail.clientMailForm.tag; });
    ASSERT_NE(mailed, mails->receivableMails.end());
    EXPECT_EQ(mailed->clientMailForm.bundle.itemCount, FIRST_PLACE_GEMS);
    EXPECT_FALSE(Await(Field(ann).GetWorldBattleFieldStatus({})).canReceiveReward);
    // Paid once: the status no longer offers the reward and a second request is refused.
    EXPECT_EQ(Await(Field(ann).WorldBattleFieldRewardReceive({})).successCode, NO_REWARD);
    // Bob scored nothing this season, so he has no place to be paid for.
    EXPECT_EQ(Await(Field(bob).WorldBattleFieldRewardReceive({})).successCode, NO_REWARD);
}

TEST_F(BackendWorldBattleFieldTest,
       ABossRanksTroopsTheRecordsKeepTheFightsAndAPlayerWithoutATroopFightsNoFlag) {
    IntoTheSeason();
    const ResponseGetWorldBattleFieldAllDetail all = Await(Field(ann).GetWorldBattleFieldAllDetail(-1, {}));
    // The map has four regions, and the first of them is region 0, where the published monsters
    // stand.
    ASSERT_EQ(all.regions.size(), 4U);
    const auto boss = std::ranges::find_if(
        all.regions.front().worldBattlefields,
        [](const WorldBattleFieldMonsterDto& monster) { return monster.grade == BOSS_GRADE; });
    ASSERT_NE(boss, all.regions.front().worldBattlefields.end());
    const ResponseGetWorldBattleFieldRank troops =
        Await(Field(ann).GetWorldBattleFieldShockTroopRank({boss->id}, {}));
    ASSERT_EQ(troops.details.size(), 1U);
    for (const WorldBattleFieldRankingData& row : troops.details.front().rankings) {
        // Fighters without a troop must not form a row of their own on a board of troops.
        EXPECT_GE(row.shockTroopId, 0);
    }

    const int monster = NormalOf(ann).id;
    ASSERT_TRUE(Start(ann, monster).IsSuccess());
    ASSERT_TRUE(Finish(ann, monster, 700, 20).IsSuccess());
    const ResponseGetWorldBattleFieldRecord records = Await(Field(ann).GetWorldBattleFieldRecord({}));
    // One fight gives one record, and it names the monster that was fought.
    ASSERT_EQ(records.records.size(), 1U);
    EXPECT_EQ(records.records.front().worldBattlefield.id, monster);

    WorldBattleFieldFlagRequests flags = CloudOf(ann).Of<WorldBattleFieldFlagRequests>();
    const int group = GroupOf(ann);
    // Without a troop Ann may look at the flags, but she can neither attack one nor order a
    // defense.
    EXPECT_TRUE(Await(flags.GetWorldBattleFieldFlagDetailAll(group, {})).IsSuccess());
    EXPECT_FALSE(Await(flags.WorldBattleFieldFlagBattleStart(group, 1, {})).IsSuccess());
    EXPECT_FALSE(Await(flags.WorldBattleFieldFlagDefenseOrder(group, {})).IsSuccess());
    // The fight with the monster gave Ann no place here: the flag boards count flag fights alone.
    EXPECT_TRUE(Await(flags.GetWorldBattleFieldFlagAttackerRank(WHOLE_START, WHOLE_STOP, group, {}))
                    .rankings.empty());
}

TEST_F(BackendWorldBattleFieldTest, TheTroopBoardsNameTheCallersOwnTroopWhereverItStands) {
    IntoTheSeason();
    const int season = SeasonOf(ann);
    const int group = GroupOf(ann);
    const int boss = BossOf(ann).id;
    // Dan founds no troop and scores nothing; he is the caller without a row on either board.
    const TestPlayer cat = SignUp("cat");
    const TestPlayer dan = SignUp("dan");
    const int annTroop = Found(ann, "Hellwardens");
    const int bobTroop = Found(bob, "Ashguard");
    const int catTroop = Found(cat, "Emberfang");
    // Ann's troop stands between the first and the last, so neither end passes for hers.
    for (const auto& [player, troop, score] :
         {std::tuple{&bob, bobTroop, 1000}, std::tuple{&ann, annTroop, 500},
          std::tuple{&cat, catTroop, 10}}) {
        // The same score goes to the season and to the boss, so both boards must show the same
        // order.
        ScoreSeason(season, group, player->characterId, troop, score);
        ScoreMonster(boss, player->characterId, score);
    }
    // The lambda returns a value, which rules out an ASSERT, so it falls back to an empty board
    // when the answer has none.
    const auto bossBoard = [&](const TestPlayer& player) {
        const ResponseGetWorldBattleFieldRank answer =
            Await(Field(player).GetWorldBattleFieldShockTroopRank({boss}, {}));
        EXPECT_EQ(answer.details.size(), 1U);
        return answer.details.empty() ? WorldBattleFieldRankingDto{} : answer.details.front();
    };
    const auto seasonBoard = [&](const TestPlayer& player) {
        return Await(
            Field(player).GetGroupShockTroopWorldBattleFieldRank(WHOLE_START, WHOLE_STOP, group, {}));
    };
    for (const auto& [board, kind] :
         {std::pair{bossBoard(ann), "boss"}, std::pair{seasonBoard(ann), "season"}}) {
        // By score: 1000, 500 and 10.
        EXPECT_EQ(TroopsOf(board), (std::vector<int>{bobTroop, annTroop, catTroop})) << kind;
        ASSERT_TRUE(board.myRanking) << kind;
        EXPECT_EQ(board.myRanking->shockTroopId, annTroop) << kind;
        EXPECT_EQ(board.myRanking->shockTroopName, "Hellwardens") << kind;
        // Ranks count from zero, so the second of three has rank 1.
        EXPECT_EQ(board.myRanking->rank, 1) << kind;
        EXPECT_EQ(board.myRanking->score, 500) << kind;
    }
    for (const auto& [board, kind] :
         {std::pair{bossBoard(dan), "boss"}, std::pair{seasonBoard(dan), "season"}}) {
        // A caller without a troop still gets a row, filled with the marks for no troop, no place
        // and no score.
        ASSERT_TRUE(board.myRanking) << kind;
        EXPECT_EQ(board.myRanking->shockTroopId, ShockTroops::NONE) << kind;
        EXPECT_EQ(board.myRanking->rank, NO_PLACE) << kind;
        EXPECT_EQ(board.myRanking->score, 0) << kind;
    }
}

// A troop's list of a boss's fighters places the caller among that troop's members, and under another troop's
// list the caller has no place; every character on a list shows its saved look.
TEST_F(BackendWorldBattleFieldTest, ATroopsMemberListPlacesTheCallerAmongItsMembersAndShowsTheirLooks) {
    // Has to equal the AppearanceType in the save uploaded below.
    constexpr int ANNS_LOOK = 5;
    constexpr int ANNS_SCORE = 500'000;
    IntoTheSeason();
    // The save route takes its strings compressed, and the look is read from this stat entry.
    const std::string stat =
        Compresson::CompressString(R"({"AbilityMap":{},"UserStatInfo":{"Level":9,"AppearanceType":5}})");
    // Only Ann uploads a save, which makes her the one test player with a look.
    ASSERT_FALSE(Await(CloudOf(ann).Save().RequestPutUserDataString({"stat"}, {stat}, {})).error);
    const int season = SeasonOf(ann);
    const int group = GroupOf(ann);
    const int boss = BossOf(ann).id;
    const int annTroop = Found(ann, "Hellwardens");
    const int bobTroop = Found(bob, "Ashguard");
    // Bob's troop fights harder, so that ann stands fourth among all the boss's fighters.
    const std::vector<TestPlayer> others{bob, SignUp("cat"), SignUp("dan")};
    for (size_t other = 0; other < others.size(); ++other) {
        // Cat and Dan never join Bob's troop; their season rows alone put them on its list.
        ScoreSeason(season, group, others[other].characterId, bobTroop, 1);
        // Scores of 1000000, 999999 and 999998, all above Ann's 500000 and no two alike, so the
        // order is fixed.
        ScoreMonster(boss, others[other].characterId, 2 * ANNS_SCORE - static_cast<int>(other));
    }
    ScoreSeason(season, group, ann.characterId, annTroop, 1);
    ScoreMonster(boss, ann.characterId, ANNS_SCORE);
    // Eve gives the troop's list a second row, below Ann, with no save behind it.
    const TestPlayer eve = SignUp("eve");
    ScoreSeason(season, group, eve.characterId, annTroop, 1);
    ScoreMonster(boss, eve.characterId, 1);
    // The caller is Ann for both troops, so the two answers differ by the troop asked about and
    // nothing else.
    const auto members = [&](int troop) {
        return Await(Field(ann).GetWorldBattleFieldShockTroopMemberRank(boss, troop, {}));
    };

    const WorldBattleFieldRankingDto own = members(annTroop);
    ASSERT_EQ(own.rankings.size(), 2U);
    EXPECT_EQ(own.rankings[0].characterId, ann.characterId);
    EXPECT_EQ(own.rankings[0].appearanceType, ANNS_LOOK);
    EXPECT_EQ(own.rankings[1].appearanceType, 0) << "no save, no look";
    ASSERT_TRUE(own.myRanking);
    EXPECT_EQ(own.myRanking->rank, 0) << "first of the troop's list";
    EXPECT_EQ(own.myRanking->score, ANNS_SCORE);
    EXPECT_EQ(own.myRanking->appearanceType, ANNS_LOOK);

    const WorldBattleFieldRankingDto other = members(bobTroop);
    // Bob, Cat and Dan; the caller is not added to the list for having asked.
    ASSERT_EQ(other.rankings.size(), 3U);
    ASSERT_TRUE(other.myRanking);
    EXPECT_EQ(other.myRanking->rank, NO_PLACE) << "not on another troop's list";
    EXPECT_EQ(other.myRanking->score, 0);

    const ResponseGetWorldBattleFieldRank all = Await(Field(ann).GetWorldBattleFieldRank({boss}, {}));
    ASSERT_EQ(all.details.size(), 1U);
    ASSERT_TRUE(all.details[0].myRanking);
    // Behind the three of Bob's troop, Ann is fourth among all fighters, although she leads her
    // own troop's list.
    EXPECT_EQ(all.details[0].myRanking->rank, 3);
    const WorldBattleFieldRankingDto seasonBoard =
        Await(Field(ann).GetGroupCharacterWorldBattleFieldRank(WHOLE_START, WHOLE_STOP, group, {}));
    ASSERT_TRUE(seasonBoard.myRanking);
    // The season's board reads the look from the same save as the boss's lists do.
    EXPECT_EQ(seasonBoard.myRanking->appearanceType, ANNS_LOOK);
}

TEST_F(BackendWorldBattleFieldTest, ABoardShowsItsFirstHundredRowsAndTheCallersPlaceBeyondThem) {
    // Two rows more than are shown, so Ann's place lies outside the rows sent.
    constexpr int AHEAD = SHOWN_ROWS + 2;
    // Used for characters and troops alike, far above the ids of the players signed up here; each
    // row is a troop of its own.
    constexpr int FIRST_OTHER = 900000;
    IntoTheSeason();
    const int season = SeasonOf(ann);
    const int group = GroupOf(ann);
    const int annTroop = Found(ann, "Hellwardens");
    for (int place = 0; place < AHEAD; ++place) {
        // Scores fall by one from 1000 to 899, so the place on the board equals the loop's number.
        ScoreSeason(season, group, FIRST_OTHER + place, FIRST_OTHER + place, 1000 - place);
    }
    ScoreSeason(season, group, ann.characterId, annTroop, 1);

    const WorldBattleFieldRankingDto board =
        Await(Field(ann).GetGroupShockTroopWorldBattleFieldRank(WHOLE_START, WHOLE_STOP, group, {}));
    ASSERT_EQ(board.rankings.size(), static_cast<size_t>(SHOWN_ROWS));
    // The hundredth row has rank 99 and belongs to troop 900099.
    EXPECT_EQ(board.rankings.back().rank, SHOWN_ROWS - 1);
    EXPECT_EQ(board.rankings.back().shockTroopId, FIRST_OTHER + SHOWN_ROWS - 1);
    ASSERT_TRUE(board.myRanking);
    EXPECT_EQ(board.myRanking->shockTroopId, annTroop);
    // 102 troops stand ahead, so the zero-based rank is 102 although only 100 rows were sent.
    EXPECT_EQ(board.myRanking->rank, AHEAD);
    EXPECT_EQ(board.myRanking->score, 1);
}

TEST_F(BackendWorldBattleFieldTest, TheSeasonsEndPaysEachPlaceTheBandFromItsFirstToItsLastRank) {
    // Far above what the world's characters score in a week, so that the test's players take the first
    // places.
    constexpr int TOP_SCORE = 2000000000;
    // Replaces the fixture's single open band with closed ones, both ends included: place 0,
    // places 1 to 2 and places 3 to 4.
    Publish("worldBattleFieldRewardByGroupCharacterRankData",
            R"([{"id": 0, "rangeStart": 0, "rangeEnd": 0, "mailBundleIds": [1]},
                {"id": 1, "rangeStart": 1, "rangeEnd": 2, "mailBundleIds": [2]},
                {"id": 2, "rangeStart": 3, "rangeEnd": 4, "mailBundleIds": [3]}])");
    Publish("mailBundleData", R"([{"id": 0, "bundle": "{\"itemId\":100,\"itemCount\":1}"},
                                 {"id": 1, "bundle": "{\"itemId\":101,\"itemCount\":300}"},
                                 {"id": 2, "bundle": "{\"itemId\":101,\"itemCount\":200}"},
                                 {"id": 3, "bundle": "{\"itemId\":101,\"itemCount\":100}"}])");
    // A player's name and the mail bundles that player's place should pay; the position in the
    // list is the place.
    struct Case {
        const char* name;
        std::vector<int> bundles;
    };
    // By place: the first band holds place 0 alone, and past the last band nothing is paid.
    const std::vector<Case> cases{{"ann", {1}}, {"bob", {2}}, {"cat", {2}},
                                  {"dan", {3}}, {"eve", {3}}, {"fay", {}}};
    IntoTheSeason();
    const int season = SeasonOf(ann);
    const int group = GroupOf(ann);
    // The fixture has already signed up the first two, so the loop below begins with the third.
    std::vector<TestPlayer> players{ann, bob};
    for (size_t place = players.size(); place < cases.size(); ++place) {
        players.push_back(SignUp(cases[place].name));
    }
    for (size_t place = 0; place < cases.size(); ++place) {
        // One point less per place keeps the order free of ties. No troop is needed, since it is
        // the character's own place that is paid.
        ScoreSeason(season, group, players[place].characterId, ShockTroops::NONE,
                    TOP_SCORE - static_cast<int>(place));
    }

    WallClock().Advance(TimeSpan::FromDays(SEASON_DAYS));
    for (size_t place = 0; place < cases.size(); ++place) {
        const ResponseWorldBattleFieldRewardReceive reward =
            Await(Field(players[place]).WorldBattleFieldRewardReceive({}));
        // Fay stands on the board at place 5, so her request succeeds with an empty list and is
        // not refused as NO_REWARD.
        ASSERT_TRUE(reward.IsSuccess()) << cases[place].name;
        EXPECT_EQ(reward.rewardedMailBundleIds, cases[place].bundles) << "place " << place;
    }
}

TEST_F(BackendWorldBattleFieldTest, TheBoardsServeTheWholeRankingOfTheCallersGroupForAtMostFiftyMonsters) {
    constexpr int MOST_MONSTERS = 50;
    constexpr int OUTSIDE_SERVER = 5;
    const int group = GroupOf(ann);
    const int monster = NormalOf(ann).id;
    // The same monster fifty times over: the limit counts the ids sent, repeats included, so one
    // monster is enough to reach it.
    EXPECT_TRUE(
        Await(Field(ann).GetWorldBattleFieldRank(std::vector<int>(MOST_MONSTERS, monster), {})).IsSuccess());
    // One id more and the whole request is refused, not cut to fifty.
    EXPECT_ANY_THROW(
        Await(Field(ann).GetWorldBattleFieldRank(std::vector<int>(MOST_MONSTERS + 1, monster), {})));
    // Refusals of a read are raised.
    for (const auto& [start, stop] : {std::pair{1, WHOLE_STOP}, std::pair{WHOLE_START, 10}}) {
        // A start after the first place and a stop before the last are each refused, so a client
        // cannot page through a board.
        EXPECT_ANY_THROW(Await(Field(ann).GetGroupCharacterWorldBattleFieldRank(start, stop, group, {})))
            << start << ".." << stop;
    }
    // Server 4 is the last of the caller's group and 5 lies just outside it, which tests both
    // sides of the limit.
    EXPECT_TRUE(
        Await(Field(ann).GetServerCharacterWorldBattleFieldRank(WHOLE_START, WHOLE_STOP, 4, group, {}))
            .IsSuccess());
    EXPECT_ANY_THROW(Await(Field(ann).GetServerCharacterWorldBattleFieldRank(WHOLE_START, WHOLE_STOP,
                                                                             OUTSIDE_SERVER, group, {})));
}

TEST_F(BackendWorldBattleFieldTest, ASeasonWithoutAnIntervalLastsTheDefaultWeek) {
    // An interval of 0 stands for no interval and gives the usual seven days; 3 is taken as it is
    // and gives 72 hours less one.
    for (const auto& [interval, days] : {std::pair{0, SEASON_DAYS}, std::pair{3, 3}}) {
        // Published again for each case, and the next status already follows the new rules.
        Publish("worldBattleFieldConstData", RulesWithInterval(interval));
        const ResponseGetWorldBattleFieldStatus status = Await(Field(ann).GetWorldBattleFieldStatus({}));
        ASSERT_TRUE(status.seasonStatus) << interval;
        EXPECT_EQ(
            DateTime::Parse(status.seasonStatus->endTime) - DateTime::Parse(status.seasonStatus->startTime),
            TimeSpan::FromDays(days) - SETTLEMENT)
            << interval;
    }
}

TEST_F(BackendWorldBattleFieldTest, NoFightStartsFromTheSeasonsEndAndTheNextSeasonsMapIsFought) {
    IntoTheSeason();
    // Looked up while the season runs, so there is a known monster to try at its end.
    const int standing = NormalOf(ann).id;
    const ResponseGetWorldBattleFieldStatus status = Await(Field(ann).GetWorldBattleFieldStatus({}));
    const DateTime start = DateTime::Parse(status.seasonStatus->startTime);
    // Exactly the reported end, not a moment after: the settlement includes its first instant.
    WallClock().SetUtcNow(DateTime::Parse(status.seasonStatus->endTime));
    EXPECT_EQ(Start(ann, standing).successCode, SETTLING);
    // More than a day away, the map plays its last day in steps that meet the start.
    WallClock().SetUtcNow(start + TimeSpan::FromDays(2 * SEASON_DAYS));
    // The monster is looked up again, as the one from the earlier season left long ago. Two
    // intervals from a season's start is the very beginning of another, so its map must be ready
    // at once.
    EXPECT_TRUE(Start(ann, NormalOf(ann).id).IsSuccess());
}

}  // namespace
}  // namespace ember::backend
