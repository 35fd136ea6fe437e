/*
 * Lets two players, each leading a troop, contend for the flags of a world battle field group, and
 * checks who holds a flag, the season's attacker and defender boards, the rewards and the rest
 * after a fall. The fixture publishes the rules, pays for both troops and gives Ann's troop region
 * 2's flag, so each test begins with her as its one defender. A fight is a start, a step of the
 * test clock and a finish that reports the hit points left. Everything timed, such as rests and
 * season ends, is reached by moving that clock forward, so the order of steps in a test matters.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "backend/common/Server.h"
#include "backend/routes/FlagBattles.h"
#include "backend/routes/WorldBattleFields.h"
#include "engine/base/Clock.h"
#include "sdk/cloud/battle_field/BattleFieldRequests.h"
#include "sdk/cloud/shock_troop/ShockTroopRequests.h"
#include "sdk/cloud/world_battle_field/WorldBattleFieldRequests.h"
#include "tests/support/BackendTest.h"

namespace ember::backend {
namespace {

using namespace vantel;

/// Too few to found a troop of their own, so that nothing but the test fights for a flag.
constexpr int QUIET_WORLD_SIZE = 80;
// Founding a troop is paid in this item, and FUNDS is enough for it.
constexpr int RED_GEM = 102;
constexpr int FUNDS = 5000;
constexpr int REGION = 2;
// Given in place of a region, this does not narrow the records: the fight over region 2 is still
// returned.
constexpr int NO_REGION = -1;
constexpr int NO_SEASON_GROUP = -1;
// Together these two ask for a board from its first place to its last.
constexpr int WHOLE_START = 0;
constexpr int WHOLE_STOP = -1;
// These are ids in mailBundleData, and the two flag rank tables point at them. Since they differ,
// the bundle a player receives tells which board paid it.
constexpr int ATTACK_BUNDLE = 1;
constexpr int DEFENSE_BUNDLE = 2;
/// Past the shortest fight that may be won.
constexpr TimeSpan FOUGHT = TimeSpan::FromSeconds(5);
/// Past the attack rest.
constexpr TimeSpan RESTED = TimeSpan::FromSeconds(301);
// Marks and colors for the emblem of a new troop; both troops may use the same ones.
const std::vector<int> MARKS{0, 1, 2};
const std::vector<int> COLORS{3, 4, 5};

/// The world battle field's flags of a quiet world's group, whose season runs a week from Monday: Ann's troop
/// holds region 2's flag and Bob leads a troop of his own.
class WorldBattleFieldFlagsTest : public BackendTest {
protected:
    WorldBattleFieldFlagsTest() : BackendTest(QUIET_WORLD_SIZE) {
        // Seven days less the settlement hour: a season's endTime lies 6 days and 23 hours after
        // its startTime.
        Publish("worldBattleFieldConstData", R"({"enableFlag": true, "openWeekDay": 1, "openTime": "00:00",
            "seasonIntervalDay": 7, "seasonSettlementOffset": 3600})");
        // A rangeEnd of -1 leaves the band open, so it pays each place from 0 on.
        Publish("flagBattleRewardByAttackRankData",
                R"([{"id": 0, "rangeStart": 0, "rangeEnd": -1, "mailBundleIds": [1]}])");
        Publish("flagBattleRewardByDefenseRankData",
                R"([{"id": 0, "rangeStart": 0, "rangeEnd": -1, "mailBundleIds": [2]}])");
        // Every place on the boards of monster scores is paid too, so that a flag fighter who scored no
        // monster shows that it has no place there.
        Publish("worldBattleFieldRewardByGroupCharacterRankData",
                R"([{"id": 0, "rangeStart": 0, "rangeEnd": -1, "mailBundleIds": [3]}])");
        Publish("worldBattleFieldRewardByGroupServerRankData",
                R"([{"id": 0, "rangeStart": 0, "rangeEnd": -1, "mailBundleIds": [3]}])");
        Publish("mailBundleData", R"([{"id": 0, "bundle": "{\"itemId\":100,\"itemCount\":1}"},
                                     {"id": 1, "bundle": "{\"itemId\":101,\"itemCount\":30}"},
                                     {"id": 2, "bundle": "{\"itemId\":101,\"itemCount\":20}"},
                                     {"id": 3, "bundle": "{\"itemId\":101,\"itemCount\":10}"}])");
        // The gems have to be there before Found is called below.
        for (const TestPlayer* player : {&ann, &bob}) {
            GiveItem(*player, RED_GEM, FUNDS);
        }
        annTroop = Found(ann, "Hellwardens");
        bobTroop = Found(bob, "Ashguard");
        // Relies on a season running at the test clock's start, since the group's id is read from
        // its status.
        group = Await(CloudOf(ann).Of<WorldBattleFieldRequests>().GetWorldBattleFieldStatus({}))
                    .seasonStatus->groupId;
        // Hands the flag over inside the backend, without a fight, so no rest or record is left
        // behind to disturb a test. It needs both the troop and the group set above.
        backend->Operate([&](Context& context) {
            FlagBattles::OfferFreeFlag(context, FlagBattles::WorldBattleFieldOf(context, group), REGION,
                                       annTroop, context.now);
        });
    }

    static WorldBattleFieldFlagRequests Flags(const TestPlayer& player) {
        return CloudOf(player).Of<WorldBattleFieldFlagRequests>();
    }

    static WorldBattleFieldRequests Field(const TestPlayer& player) {
        return CloudOf(player).Of<WorldBattleFieldRequests>();
    }

    ResponseGetWorldBattleFieldStatus Status(const TestPlayer& player) {
        return Await(Field(player).GetWorldBattleFieldStatus({}));
    }

    // Asks for the season's reward. A second call for the same season is refused, so a test has to
    // keep the answer it wants to look at.
    ResponseWorldBattleFieldRewardReceive Receive(const TestPlayer& player) {
        return Await(Field(player).WorldBattleFieldRewardReceive({}));
    }

    // The id is read back through the new leader's own troop, because the creation is checked for
    // success alone.
    int Found(const TestPlayer& player, const std::string& name) {
        ShockTroopRequests troops = CloudOf(player).Of<ShockTroopRequests>();
        EXPECT_TRUE(Await(troops.CreateShockTroop(name, MARKS, COLORS, {})).IsSuccess());
        return Await(troops.GetMyShockTroop({})).info->id;
    }

    // The holding troop as the asker sees it, or -1 when the region is not listed or no troop
    // holds it. It asks for the fixture's group, so a test of a foreign group has to send its
    // request directly.
    int HolderOf(int region, const TestPlayer& asker) {
        const ResponseGetBattleFieldFlagDetailAll all =
            Await(Flags(asker).GetWorldBattleFieldFlagDetailAll(group, {}));
        for (const BattleFieldFlagStatus& status : all.regionStatus) {
            if (status.region == region && status.shockTroopInfo) {
                return status.shockTroopInfo->shockTroopId;
            }
        }
        return -1;
    }

    /// Bob attacks Ann, and the fight ends with the hit points given.
    void BobFights(const std::string& defenderHp) {
        // A failed ASSERT leaves just this helper and the calling test goes on, so its later
        // expectations may fail as well.
        const BattleFieldFlagBattleStatusDto fight =
            Await(Flags(bob).WorldBattleFieldFlagBattleStart(group, REGION, {}));
        ASSERT_EQ(fight.successCode, 0);
        ASSERT_EQ(fight.defenderCharacterId, ann.characterId);
        // The clock has to move between start and finish, or the fight would be too short to be
        // won.
        WallClock().Advance(FOUGHT);
        // The defender's hit points come first and the attacker's second, out of 100; Bob always
        // leaves with half.
        ASSERT_EQ(
            Await(Flags(bob).WorldBattleFieldFlagBattleFinish(fight.recordUuid, defenderHp, "50.0000", {}))
                .successCode,
            0);
    }

    // Signed up by the member initialisers, which run before the constructor's body; the body
    // needs both players for their gems and troops.
    const TestPlayer ann = SignUp("ann");
    const TestPlayer bob = SignUp("bob");
    int annTroop = 0;
    int bobTroop = 0;
    int group = 0;
};

TEST_F(WorldBattleFieldFlagsTest, TheGroupsFlagIsTakenByAFightAndBothSeeItApartFromTheServersBattleField) {
    EXPECT_EQ(HolderOf(REGION, bob), annTroop);
    const ResponseGetBattleFieldFlagDetail detail =
        Await(Flags(bob).GetWorldBattleFieldFlagDetail(group, REGION, {}));
    ASSERT_EQ(detail.defenderStatus.size(), 1u);
    // Ann is the defender because her troop holds the flag.
    EXPECT_EQ(detail.defenderStatus[0].defenderCharacterId, ann.characterId);
    ASSERT_TRUE(detail.attackerStatus);
    EXPECT_TRUE(detail.attackerStatus->canAttack);

    // With no hit points left, Ann has fallen and the flag changes hands.
    BobFights("0.0000");
    EXPECT_EQ(HolderOf(REGION, ann), bobTroop);
    for (const TestPlayer* player : {&ann, &bob}) {
        // There was one fight, and attacker and defender each find it in their own records.
        const ResponseGetFlagBattleRecord records =
            Await(Flags(*player).GetWorldBattleFieldFlagBattleRecord(NO_REGION, 30, 1, {}));
        ASSERT_EQ(records.records.size(), 1u);
        EXPECT_TRUE(records.records[0].isAttackerWin);
    }
    // The server's battle field keeps its flags apart.
    BattleFieldFlagRequests server = CloudOf(ann).Of<BattleFieldFlagRequests>();
    EXPECT_TRUE(Await(server.GetBattleFieldFlagDetailAll({})).regionStatus.empty());
    EXPECT_TRUE(Await(server.GetBattleFieldFlagBattleRecord(NO_REGION, 30, 1, {})).records.empty());
}

TEST_F(WorldBattleFieldFlagsTest, AGroupsBossThatLeavesHandsItsFreeFlagToTheTroopFirstOnItsBoard) {
    constexpr int FREE_REGION = 1;
    // Written straight into the tables: a boss in region 1 that leaves after 60 seconds, and
    // scores of 10 for Ann's troop and 1000 for Bob's.
    backend->Operate([&](Context& context) {
        const int season = WorldBattleFields::StatusAnswer(context, bob.characterId).seasonStatus->seasonId;
        const int boss =
            context.db
                .One(
                    "INSERT INTO world_battle_field_monsters (group_id, season, kind, region, grade, level, "
                    "position, style, reward_group, appeared, disappears) VALUES (?, ?, 0, ?, ?, 1, 0, 0, 0, "
                    "?, ?) RETURNING id",
                    {group, season, FREE_REGION, BattleFieldMonsterDto::BOSS_GRADE, context.now,
                     context.now.AddSeconds(60)})
                .Int("id");
        // The monster's score row names no troop, so each fighter also gets a season row, which
        // ties the character to one.
        for (const auto& [player, troop, score] :
             {std::tuple{&ann, annTroop, 10}, std::tuple{&bob, bobTroop, 1000}}) {
            context.db.Run(
                "INSERT INTO world_battle_field_scores (monster, character, score, created) VALUES "
                "(?, ?, ?, ?)",
                {boss, player->characterId, score, context.now});
            context.db.Run(
                "INSERT INTO world_battle_field_seasons (season, group_id, character, server, troop, "
                "score) VALUES (?, ?, ?, ?, ?, ?)",
                {season, group, player->characterId, Server::ID, troop, score});
        }
    });
    // While the boss still stands, the region's flag belongs to nobody.
    EXPECT_EQ(HolderOf(FREE_REGION, ann), -1);
    // Well past the boss's 60 seconds, so the next read finds its flag handed over.
    WallClock().Advance(TimeSpan::FromMinutes(11));
    EXPECT_EQ(HolderOf(FREE_REGION, ann), bobTroop);
}

TEST_F(WorldBattleFieldFlagsTest, OnlyTheCallersOwnGroupOrNoneIsServed) {
    EXPECT_EQ(HolderOf(REGION, ann), annTroop);
    // The id that stands for no group is answered, unlike the id of a wrong group.
    EXPECT_TRUE(Await(Flags(ann).GetWorldBattleFieldFlagDetailAll(NO_SEASON_GROUP, {})).IsSuccess());
    // Another group's id is a bad request, which a read raises.
    EXPECT_ANY_THROW(Await(Flags(ann).GetWorldBattleFieldFlagDetailAll(group + 1, {})));
    // Starting a fight and ordering a defense do not throw for a wrong group; they come back with
    // a failure.
    EXPECT_FALSE(Await(Flags(bob).WorldBattleFieldFlagBattleStart(group + 1, REGION, {})).IsSuccess());
    EXPECT_FALSE(Await(Flags(ann).WorldBattleFieldFlagDefenseOrder(group + 1, {})).IsSuccess());
    EXPECT_EQ(HolderOf(REGION, ann), annTroop);
}

TEST_F(WorldBattleFieldFlagsTest, TheSeasonRanksAttackersByHitPointsTakenAndDefendersByFightsStood) {
    BobFights("60.0000");
    // Without this wait Bob would still be resting and his second start would be refused.
    WallClock().Advance(RESTED);
    BobFights("40.0000");
    const WorldBattleFieldRankingDto attackers =
        Await(Flags(bob).GetWorldBattleFieldFlagAttackerRank(WHOLE_START, WHOLE_STOP, group, {}));
    ASSERT_EQ(attackers.rankings.size(), 1u);
    EXPECT_EQ(attackers.rankings[0].characterId, bob.characterId);
    // Ann is left with 60 and then 40 of her 100 hit points. The board shows 60, not the 100 that
    // adding 40 and 60 would give.
    EXPECT_EQ(attackers.rankings[0].score, 60);
    ASSERT_TRUE(attackers.myRanking);
    // Ranks count from zero, so this is the first place.
    EXPECT_EQ(attackers.myRanking->rank, 0);
    const WorldBattleFieldRankingDto defenders =
        Await(Flags(bob).GetWorldBattleFieldFlagDefenderRank(WHOLE_START, WHOLE_STOP, group, {}));
    ASSERT_EQ(defenders.rankings.size(), 1u);
    EXPECT_EQ(defenders.rankings[0].characterId, ann.characterId);
    // Ann was still standing after both fights, and each counts one.
    EXPECT_EQ(defenders.rankings[0].score, 2);
    // Bob defended nothing; his own row is there all the same, with -1 for no place.
    EXPECT_EQ(defenders.myRanking->rank, -1);
}

TEST_F(WorldBattleFieldFlagsTest, ASeasonsEndPaysEachFlagPlaceOnceToFightersWhoFoughtNoMonster) {
    BobFights("60.0000");
    EXPECT_FALSE(Status(bob).canReceiveReward) << "the season still runs";
    // Measured from the end the server reports, so it holds wherever in the season the clock
    // started; the added seconds put the clock past the end.
    WallClock().Advance(DateTime::Parse(Status(bob).seasonStatus->endTime) - Clock::UtcNow() + RESTED);

    for (const TestPlayer* player : {&bob, &ann}) {
        EXPECT_TRUE(Status(*player).canReceiveReward);
    }
    // One bundle each, and neither is bundle 3, which any place on the monster boards would have
    // paid.
    EXPECT_THAT(Receive(bob).rewardedMailBundleIds, testing::ElementsAre(ATTACK_BUNDLE));
    EXPECT_THAT(Receive(ann).rewardedMailBundleIds, testing::ElementsAre(DEFENSE_BUNDLE));
    for (const TestPlayer* player : {&bob, &ann}) {
        EXPECT_FALSE(Status(*player).canReceiveReward);
        // The reward is paid once: the status stops offering it and asking again fails.
        EXPECT_FALSE(Receive(*player).IsSuccess());
    }
    // Collecting put nobody on the boards of monster scores.
    const WorldBattleFieldRankingDto characters =
        Await(Field(bob).GetGroupCharacterWorldBattleFieldRank(WHOLE_START, WHOLE_STOP, group, {}));
    EXPECT_TRUE(std::ranges::none_of(characters.rankings, [&](const WorldBattleFieldRankingData& row) {
        return row.characterId == bob.characterId || row.characterId == ann.characterId;
    }));
    EXPECT_EQ(characters.myRanking->rank, -1);
}

TEST_F(WorldBattleFieldFlagsTest, ASeasonWithoutAFlagPlaceWaitsForNoRewardAndALaterOneStillPays) {
    // Bob took nothing off Ann: he has no place among the attackers, and she stood the fight.
    BobFights("100.0000");
    // Kept to show that the second fight falls into a later season.
    const int first = Status(bob).seasonStatus->seasonId;
    WallClock().Advance(DateTime::Parse(Status(bob).seasonStatus->endTime) - Clock::UtcNow() + RESTED);
    EXPECT_FALSE(Status(bob).canReceiveReward);
    // Surviving one fight is enough for a place among the defenders.
    EXPECT_TRUE(Status(ann).canReceiveReward);

    // A day carries the clock over the settlement hour into the next season.
    WallClock().Advance(TimeSpan::FromDays(1));
    // The helper also asserts that Ann is the defender, so her troop's flag outlives the season.
    BobFights("70.0000");
    const ResponseGetWorldBattleFieldStatus second = Status(bob);
    ASSERT_GT(second.seasonStatus->seasonId, first);
    WallClock().Advance(DateTime::Parse(second.seasonStatus->endTime) - Clock::UtcNow() + RESTED);
    // Bob's first season, which owed him nothing, does not stand in the way of this one.
    EXPECT_THAT(Receive(bob).rewardedMailBundleIds, testing::ElementsAre(ATTACK_BUNDLE));
    EXPECT_FALSE(Status(bob).canReceiveReward);
}

TEST_F(WorldBattleFieldFlagsTest, AFallenAttackerAndAFallenDefenderRestByTheWorldsOwnRevivalTables) {
    // The two times differ from each other and from the usual rest of 301 seconds at most, so
    // mixing up the tables would show.
    constexpr double WORLD_REST_SECONDS = 700;
    constexpr double WORLD_REVIVAL_SECONDS = 900;
    // Published before the fight, with one band from 0 to 99 debuffs, so the fighters' debuff
    // counts do not matter here.
    Publish("worldBattleFieldFlagAttackerRevivalData",
            R"([{"id": 0, "debuffCountStart": 0, "debuffCountEnd": 99, "revivalTime": 700}])");
    Publish("worldBattleFieldFlagDefenderRevivalData",
            R"([{"id": 0, "debuffCountStart": 0, "debuffCountEnd": 99, "revivalTime": 900}])");
    const BattleFieldFlagBattleStatusDto fight =
        Await(Flags(bob).WorldBattleFieldFlagBattleStart(group, REGION, {}));
    WallClock().Advance(FOUGHT);
    // Ann keeps all her hit points and Bob has none: it is the attacker who falls, which BobFights
    // cannot report.
    ASSERT_EQ(Await(Flags(bob).WorldBattleFieldFlagBattleFinish(fight.recordUuid, "100.0000", "0.0000", {}))
                  .successCode,
              0);
    const ResponseGetBattleFieldFlagDetail detail =
        Await(Flags(bob).GetWorldBattleFieldFlagDetail(group, REGION, {}));
    ASSERT_TRUE(detail.attackerStatus);
    // The clock has not moved since the finish, so the whole 700 seconds are still ahead, give or
    // take two.
    EXPECT_NEAR((DateTime::Parse(detail.attackerStatus->restEndTime) - Clock::UtcNow()).TotalSeconds(),
                WORLD_REST_SECONDS, 2);

    // One second past the longer rest; RESTED would leave Bob still resting.
    WallClock().Advance(TimeSpan::FromSeconds(WORLD_REST_SECONDS + 1));
    BobFights("0.0000");
    // Ann's troop has lost its flag with her, so her revival is read where the server keeps it.
    backend->Operate([&](Context& context) {
        const Row fighter =
            context.db.One("SELECT revive_at FROM flag_fighters WHERE character = ?", {ann.characterId});
        // Ann fell in the fight just finished, and the clock stands still since then, so her 900
        // seconds have just begun.
        EXPECT_NEAR((fighter.Time("revive_at") - context.now).TotalSeconds(), WORLD_REVIVAL_SECONDS, 2);
    });
}

}  // namespace
}  // namespace ember::backend
