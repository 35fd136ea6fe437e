/*
 * Drives the battle field's flag fights through the client's requests and checks the answers, with
 * some states written straight into the database. The fixture founds troops for Ann and Bob and
 * gives Ann's the flag of region 2. A fight is a Start, a move of the test clock and a Finish with
 * the uuid from Start; detail, record and storage queries then show its outcome. Cool-downs,
 * rests, revivals and hourly yields are reached by advancing or setting that clock, so the order
 * of clock moves and requests matters. Refusals are mostly compared by their numeric success
 * codes.
 */
#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "backend/common/PairedFights.h"
#include "backend/common/Server.h"
#include "backend/routes/FlagBattles.h"
#include "backend/routes/ShockTroops.h"
#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"
#include "sdk/cloud/battle_field/BattleFieldRequests.h"
#include "sdk/cloud/shock_troop/ShockTroopRequests.h"
#include "tables/shared/FlagBattleRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tests/support/BackendTest.h"

namespace ember::backend {
namespace {

using namespace vantel;

/// Too few to found a troop of their own, so that nothing but the test fights for a flag.
constexpr int QUIET_WORLD_SIZE = 80;
/// Enough for a generated troop on every server.
constexpr int WORLD_SIZE = 200;
constexpr int RED_GEM = 102;
constexpr int FUNDS = 5000;
constexpr int REGION = 2;
constexpr int OTHER_REGION = 1;
constexpr int FIRST_REGION = 0;
// Stands for two things: the region shown for a troop that defends no flag, and the filter that
// asks for the records of all regions. Zero cannot serve for either, as region 0 is a real one.
constexpr int NO_REGION = -1;
// From here on the numbers are success codes of refused calls; 0 is success.
constexpr int NO_TROOP = 9;
constexpr int NOT_HELD = 7;
constexpr int OWN_FLAG = 8;
// Answered after a fight the attacker lost, whereas ATTACK_COOLING follows one it came out of with
// hit points left. Tests use the difference to tell how a fight was counted.
constexpr int ATTACKER_RESTS = 6;
constexpr int ATTACK_COOLING = 10;
constexpr int NOT_GIVABLE_NOW = 12;
constexpr int NOT_A_LEADER = 13;
// Answered while a fight on the flag is open, even though the limits behind NOT_GIVABLE_NOW would
// refuse as well.
constexpr int BATTLE_ON = 14;
constexpr int DEFENDER_DOWN = 16;
constexpr int ORDER_COOLING = 17;
/// Far beyond a new character.
constexpr int LATE_STAGE = 2500;
/// Past the shortest fight that may be won.
constexpr TimeSpan FOUGHT = TimeSpan::FromSeconds(5);
/// Past the attack rest and the revival of a first fall.
constexpr TimeSpan RESTED = TimeSpan::FromSeconds(301);
/// Past the order's cool-down and the limits on giving a flag up.
constexpr TimeSpan COOLED = TimeSpan::FromSeconds(601);
const std::vector<int> MARKS{0, 1, 2};
const std::vector<int> COLORS{3, 4, 5};

/// The battle field's flags over a small world whose troops attack by the clock; Ann's troop holds region 2's
/// flag and Bob leads a troop of his own.
class BattleFieldFlagsTest : public BackendTest {
protected:
    // The order is fixed: founding needs the gems, and holding the flag needs the id of Ann's
    // troop. The flag counts as taken from this moment, so tests that give it up measure their
    // limits from here.
    explicit BattleFieldFlagsTest(int worldSize = QUIET_WORLD_SIZE) : BackendTest(worldSize) {
        // Founding is paid in red gems, which the server counts.
        for (const TestPlayer* player : {&ann, &bob}) {
            GiveItem(*player, RED_GEM, FUNDS);
        }
        annTroop = Found(ann, "Hellwardens");
        bobTroop = Found(bob, "Ashguard");
        Hold(annTroop, REGION);
    }

    static BattleFieldFlagRequests Flags(const TestPlayer& player) {
        return CloudOf(player).Of<BattleFieldFlagRequests>();
    }

    static ShockTroopRequests Troops(const TestPlayer& player) {
        return CloudOf(player).Of<ShockTroopRequests>();
    }

    // Reads the new troop's id back with a second request. A failed founding is reported with
    // EXPECT, as a function that returns a value cannot use ASSERT.
    int Found(const TestPlayer& player, const std::string& name) {
        EXPECT_TRUE(Await(Troops(player).CreateShockTroop(name, MARKS, COLORS, {})).IsSuccess());
        return Await(Troops(player).GetMyShockTroop({})).info->id;
    }

    // Hands the flag over without a fight, as of the operation's present time. It is used on a
    // region that has no holder: at set-up, and after Ann has given her flag up.
    void Hold(int troop, int region) {
        backend->Operate([&](Context& context) {
            FlagBattles::OfferFreeFlag(context, FlagBattles::BattleFieldOf(context, Server::ID), region,
                                       troop, context.now);
        });
    }

    // Copies the row out, so that the limits can be used after the operation has ended. Tests take
    // exact limits from here instead of repeating the table's numbers.
    BattleFieldFlagConstData Rules() {
        BattleFieldFlagConstData rules;
        backend->Operate([&](Context& context) { rules = *context.Shared().battleFieldFlagConstData; });
        return rules;
    }

    /// The troop that holds the region's flag, or -1.
    int HolderOf(int region, const TestPlayer& asker) {
        // This request is also the visit that settles the hours gone by, so some tests call it, or
        // this method, for that effect alone.
        const ResponseGetBattleFieldFlagDetailAll all = Await(Flags(asker).GetBattleFieldFlagDetailAll({}));
        for (const BattleFieldFlagStatus& status : all.regionStatus) {
            // A region listed without a troop is free and ends in -1, just as one that is not
            // listed would.
            if (status.region == region && status.shockTroopInfo) {
                return status.shockTroopInfo->shockTroopId;
            }
        }
        return -1;
    }

    // Tests that go on to finish the fight need the answer's recordUuid, and those that expect a
    // refusal compare its successCode.
    BattleFieldFlagBattleStatusDto Start(const TestPlayer& player, int region = REGION) {
        return Await(Flags(player).BattleFieldFlagBattleStart(region, {}));
    }

    // Both ratios are percentages written as text, the defender's first and the attacker's second.
    // A defender at "0.0000" claims a win; an attacker at "0.0000" admits a loss.
    ResponseBase Finish(const TestPlayer& player, const std::string& uuid, const std::string& defender,
                        const std::string& attacker) {
        return Await(Flags(player).BattleFieldFlagBattleFinish(uuid, defender, attacker, {}));
    }

    /// What the troop's storage holds, in units of every reward.
    int Stored(int troop) {
        int amount = 0;
        backend->Operate([&](Context& context) {
            // The sum over no rows is null in SQL, so coalesce makes an empty storage read as 0.
            // Amounts of different items are added together, which is enough to compare yields.
            amount = context.db
                         .One(
                             "SELECT count(*) AS n, coalesce(sum(amount), 0) AS amount FROM "
                             "shock_troop_storage WHERE troop = ?",
                             {troop})
                         .Int("amount");
        });
        return amount;
    }

    /// A boss of the region that leaves within the next step of the map.
    static int LeavingBoss(Context& context, int region) {
        // Appears at the operation's present time and leaves 60 seconds later. The returned id
        // ties the scores to this boss.
        return context.db
            .One(
                "INSERT INTO battle_field_monsters (server, kind, region, grade, level, position, style, "
                "reward_group, appeared, disappears) VALUES (?, 0, ?, ?, 1, 0, 0, 0, ?, ?) RETURNING id",
                {Server::ID, region, BattleFieldMonsterDto::BOSS_GRADE, context.now,
                 context.now.AddSeconds(60)})
            .Int("id");
    }

    // Stores the troop as given, without looking at the character's membership. The free flag test
    // relies on that: it credits a score of Cid's to Ann's troop, which Cid has not joined.
    static void Scored(Context& context, int boss, int characterId, int troop, int score) {
        context.db.Run(
            "INSERT INTO battle_field_scores (monster, character, troop, score, created) VALUES (?, ?, ?, ?, "
            "?)",
            {boss, characterId, troop, score, context.now});
    }

    /// Cid joins Ann's troop and stands second in its defence order.
    void CidJoinsAnn() {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(Await(Troops(cid).JoinShockTroop(annTroop, {})).IsSuccess());
        // The list is the defence order, first to fight first, so Bob's next attack meets Ann
        // while she stands.
        ASSERT_TRUE(Await(Troops(ann).ShockTroopDefenseOrderModify({ann.characterId, cid.characterId}, {}))
                        .IsSuccess());
    }

    // The players are signed up after the base class is built and before the constructor's body,
    // which already pays and founds with them. Cid has no troop until CidJoinsAnn.
    const TestPlayer ann = SignUp("ann");
    const TestPlayer bob = SignUp("bob");
    const TestPlayer cid = SignUp("cid");
    int annTroop = 0;
    int bobTroop = 0;
};

// The same set-up in a world large enough for generated troops, which attack as hours pass. Tests
// that count on exact holders, hit points or record numbers stay with the quiet fixture, where
// such attacks would upset them.
class BattleFieldFlagsWorldTest : public BattleFieldFlagsTest {
protected:
    BattleFieldFlagsWorldTest() : BattleFieldFlagsTest(WORLD_SIZE) {}
};

TEST_F(BattleFieldFlagsTest, TheHolderDefendsItsFlagAndSeesItselfAsItsDefender) {
    EXPECT_EQ(HolderOf(REGION, bob), annTroop);
    const ResponseGetBattleFieldFlagDetailAll mine = Await(Flags(ann).GetBattleFieldFlagDetailAll({}));
    // Guards the dereferences below, which would be undefined on an empty optional.
    ASSERT_TRUE(mine.myStatus && mine.myStatus->defenderStatus);
    EXPECT_FALSE(mine.myStatus->defenderStatus->birthTime.empty());
    EXPECT_EQ(mine.myStatus->defenderStatus->region, REGION);
    // Empty means that Ann has never moved up in the defence order.
    EXPECT_TRUE(mine.myStatus->lastIncreasingOrderTime.empty());

    const ResponseGetBattleFieldFlagDetail detail = Await(Flags(bob).GetBattleFieldFlagDetail(REGION, {}));
    // Ann is alone in her troop, so she is its one defender.
    ASSERT_EQ(detail.defenderStatus.size(), 1u);
    EXPECT_EQ(detail.defenderStatus[0].defenderCharacterId, ann.characterId);
    EXPECT_EQ(detail.defenderStatus[0].currentHpRatio, 100);
    ASSERT_TRUE(detail.attackerStatus);
    EXPECT_TRUE(detail.attackerStatus->canAttack);

    const ResponseGetBattleFieldFlagDetailAll bobs = Await(Flags(bob).GetBattleFieldFlagDetailAll({}));
    // A troop without a flag still gets a defender status, with no birth time and no region,
    // instead of none at all.
    EXPECT_TRUE(bobs.myStatus->defenderStatus->birthTime.empty());
    EXPECT_EQ(bobs.myStatus->defenderStatus->region, NO_REGION);
}

TEST_F(BattleFieldFlagsTest, BeatingTheLastStandingDefenderTakesTheFlagOnceAndBothSeeTheRecord) {
    const BattleFieldFlagBattleStatusDto fight = Start(bob);
    ASSERT_EQ(fight.successCode, 0);
    EXPECT_EQ(fight.defenderCharacterId, ann.characterId);
    EXPECT_EQ(fight.currentHpRatio, 100);
    WallClock().Advance(FOUGHT);
    // Ann is the only defender, so her fall costs the troop its flag at once.
    EXPECT_EQ(Finish(bob, fight.recordUuid, "0.0000", "80.0000").successCode, 0);
    // The same report again is refused: a fight is settled once, and its uuid is spent.
    EXPECT_NE(Finish(bob, fight.recordUuid, "0.0000", "80.0000").successCode, 0);

    EXPECT_EQ(HolderOf(REGION, ann), bobTroop);
    for (const TestPlayer* player : {&ann, &bob}) {
        // Asked without a region, the one fight shows for the loser as well as for the winner.
        const ResponseGetFlagBattleRecord records =
            Await(Flags(*player).GetBattleFieldFlagBattleRecord(NO_REGION, 30, 1, {}));
        ASSERT_EQ(records.records.size(), 1u);
        EXPECT_TRUE(records.records[0].isAttackerWin);
        EXPECT_EQ(records.records[0].attackerProfile.characterId, bob.characterId);
        EXPECT_EQ(records.records[0].defenderProfile.characterId, ann.characterId);
        EXPECT_FLOAT_EQ(records.records[0].attackerProfile.hpRatioAtFinish, 80);
    }
    // The fight was for region 2, so the filter for region 1 leaves nothing.
    EXPECT_TRUE(Await(Flags(ann).GetBattleFieldFlagBattleRecord(OTHER_REGION, 30, 1, {})).records.empty());
}

TEST_F(BattleFieldFlagsTest, AWinReportedSoonerThanAFightCanBeWonIsTheAttackersLoss) {
    const BattleFieldFlagBattleStatusDto fight = Start(bob);
    // The clock is not advanced after the start. The report is still answered with success, but it
    // is counted as a loss: the claimed 100 of the attacker is recorded as 0 and the defender
    // keeps all its hit points.
    EXPECT_EQ(Finish(bob, fight.recordUuid, "0.0000", "100.0000").successCode, 0);
    EXPECT_EQ(HolderOf(REGION, bob), annTroop);
    EXPECT_EQ(Await(Flags(bob).GetBattleFieldFlagDetail(REGION, {})).defenderStatus[0].currentHpRatio, 100);
    // The code for a rest, not for a cool-down, shows that Bob was taken to have fallen.
    EXPECT_EQ(Start(bob).successCode, ATTACKER_RESTS);
    const ResponseGetFlagBattleRecord records =
        Await(Flags(bob).GetBattleFieldFlagBattleRecord(REGION, 30, 1, {}));
    ASSERT_EQ(records.records.size(), 1u);
    EXPECT_FALSE(records.records[0].isAttackerWin);
    EXPECT_FLOAT_EQ(records.records[0].attackerProfile.hpRatioAtFinish, 0);
}

TEST_F(BattleFieldFlagsTest, AWoundGoesNoFurtherThanTheAttackersPowerTakesInTheFightsTime) {
    // The claim in each case is far above what the fight's time allows; mostTaken is the greatest
    // share, in points of 100, that may really come off.
    struct Case {
        const char* what;
        int defenderStage;
        TimeSpan fought;
        float mostTaken;
    };
    // A late player loses next to nothing to a new one in the whole of a fight; half a second of blows after
    // the lead-in takes about half of an equal's hit points, as the calls take their moments too.
    const std::vector<Case> cases{
        {"a late player, the whole fight long", LATE_STAGE, TimeSpan::FromSeconds(60), 5},
        {"an equal, half a second past the lead-in", 0,
         PairedFights::SHORTEST_WIN + TimeSpan::FromSeconds(0.5), 55},
    };
    for (const Case& c : cases) {
        // Comes before the start, so that the fight is fought against the stage of its own case.
        RestoreStage(ann, c.defenderStage);
        const BattleFieldFlagBattleStatusDto fight = Start(bob);
        ASSERT_EQ(fight.defenderCharacterId, ann.characterId) << c.what;
        WallClock().Advance(c.fought);
        // A hair above zero claims nearly everything without claiming a win, so it is the limit on
        // wounds that is tested and not the rule on wins.
        ASSERT_EQ(Finish(bob, fight.recordUuid, "0.0100", "100.0000").successCode, 0) << c.what;
        const float left =
            Await(Flags(bob).GetBattleFieldFlagDetail(REGION, {})).defenderStatus[0].currentHpRatio;
        // Measured from what the defender had when this fight began. From 100, the late player
        // must keep at least 95 and the equal at least 45, although the report says 0.01.
        EXPECT_GE(left, fight.currentHpRatio - c.mostTaken) << c.what;
        EXPECT_EQ(HolderOf(REGION, bob), annTroop) << c.what;
        // The two moves make 602 seconds, so Bob may attack again in the next case.
        WallClock().Advance(RESTED);
        WallClock().Advance(RESTED);
    }
}

TEST_F(BattleFieldFlagsTest, AFightLeftUnfinishedIsLostWhenTheNextStarts) {
    const BattleFieldFlagBattleStatusDto dropped = Start(bob);
    ASSERT_EQ(dropped.successCode, 0);
    WallClock().Advance(FOUGHT);
    // This call does two things: it closes the open fight as Bob's loss, and it is then refused
    // itself because that loss makes him rest.
    EXPECT_EQ(Start(bob).successCode, ATTACKER_RESTS);
    // The dropped fight is already settled, so a late claim to have won it changes nothing.
    EXPECT_NE(Finish(bob, dropped.recordUuid, "0.0000", "100.0000").successCode, 0);
    const ResponseGetFlagBattleRecord records =
        Await(Flags(bob).GetBattleFieldFlagBattleRecord(REGION, 30, 1, {}));
    // The refused start leaves no record of its own; the single one is the dropped fight.
    ASSERT_EQ(records.records.size(), 1u);
    EXPECT_FALSE(records.records[0].isAttackerWin);
    EXPECT_FLOAT_EQ(records.records[0].attackerProfile.hpRatioAtFinish, 0);
    EXPECT_FLOAT_EQ(records.records[0].defenderProfile.hpRatioAtFinish, 100);

    WallClock().Advance(RESTED);
    const BattleFieldFlagBattleStatusDto next = Start(bob);
    ASSERT_EQ(next.successCode, 0);
    // The fight that was never finished counts towards the debuff like any other: one earlier
    // attack, one stack.
    EXPECT_EQ(next.attackerDebuffCount, 1);
}

TEST_F(BattleFieldFlagsTest, OnlyTheFightsAttackerFinishesIt) {
    CidJoinsAnn();
    const BattleFieldFlagBattleStatusDto fight = Start(bob);
    WallClock().Advance(FOUGHT);
    // Neither the defender nor her troop mate can settle the fight, whatever result they report.
    for (const TestPlayer* other : {&ann, &cid}) {
        EXPECT_NE(Finish(*other, fight.recordUuid, "0.0000", "100.0000").successCode, 0);
    }
    // The refused reports must not have wounded Ann on the way.
    EXPECT_EQ(Await(Flags(bob).GetBattleFieldFlagDetail(REGION, {})).defenderStatus[0].currentHpRatio, 100);
    // The fight is still open after the strangers' attempts, so Bob's own report counts.
    EXPECT_EQ(Finish(bob, fight.recordUuid, "0.0000", "100.0000").successCode, 0);
    // Cid still defends, so the flag stays and Ann remains listed, waiting for her revival.
    EXPECT_TRUE(Await(Flags(bob).GetBattleFieldFlagDetail(REGION, {})).defenderStatus[0].isWaitRevival);
}

TEST_F(BattleFieldFlagsTest, AWoundedDefenderStartsItsNextFightWithWhatItHasLeftAndNoMore) {
    const BattleFieldFlagBattleStatusDto first = Start(bob);
    WallClock().Advance(FOUGHT);
    // A ratio above 100 must not heal beyond the full: the next fight starts at 100, not 150. Bob
    // is left with 30, so what follows is the cool-down and not the rest.
    ASSERT_EQ(Finish(bob, first.recordUuid, "150.0000", "30.0000").successCode, 0);
    EXPECT_EQ(Start(bob).successCode, ATTACK_COOLING);
    WallClock().Advance(RESTED);
    const BattleFieldFlagBattleStatusDto second = Start(bob);
    EXPECT_EQ(second.currentHpRatio, 100);
    WallClock().Advance(FOUGHT);
    ASSERT_EQ(Finish(bob, second.recordUuid, "40.0000", "30.0000").successCode, 0);
    WallClock().Advance(RESTED);
    const BattleFieldFlagBattleStatusDto third = Start(bob);
    // The wound outlasts the attacker's cool-down: the 40 reported at the end of the second fight
    // is where the third begins.
    EXPECT_FLOAT_EQ(third.currentHpRatio, 40);
    // Two earlier attacks make two stacks, though Bob fell in neither.
    EXPECT_EQ(third.attackerDebuffCount, 2);
}

TEST_F(BattleFieldFlagsTest, AFallenDefenderWaitsItsDebuffsRevivalWhileTheNextOneHoldsTheFlag) {
    CidJoinsAnn();
    const BattleFieldFlagBattleStatusDto fight = Start(bob);
    ASSERT_EQ(fight.defenderCharacterId, ann.characterId);
    WallClock().Advance(FOUGHT);
    ASSERT_EQ(Finish(bob, fight.recordUuid, "0.0000", "60.0000").successCode, 0);
    // Cid stands behind Ann in the order, so her fall alone does not lose the flag.
    EXPECT_EQ(HolderOf(REGION, bob), annTroop);

    const ResponseGetBattleFieldFlagDetail fallen = Await(Flags(bob).GetBattleFieldFlagDetail(REGION, {}));
    ASSERT_EQ(fallen.defenderStatus.size(), 2u);
    EXPECT_TRUE(fallen.defenderStatus[0].isWaitRevival);
    EXPECT_EQ(fallen.defenderStatus[0].defenderDebuffCount, 1);
    // The first stacks revive after the defender table's first row, five minutes.
    EXPECT_NEAR((DateTime::Parse(fallen.defenderStatus[0].birthTime) - Clock::UtcNow()).TotalSeconds(), 300,
                2);
    // A fallen defender cannot move up while it waits.
    EXPECT_EQ(Await(Flags(ann).BattleFieldFlagDefenseOrder({})).successCode, DEFENDER_DOWN);
    const DateTime revival = DateTime::Parse(fallen.defenderStatus[0].birthTime);
    // One tick before the stated time and then the time itself pin the boundary: the revival
    // moment already counts as standing.
    WallClock().SetUtcNow(revival - TimeSpan(1));
    EXPECT_TRUE(Await(Flags(bob).GetBattleFieldFlagDetail(REGION, {})).defenderStatus[0].isWaitRevival);
    WallClock().SetUtcNow(revival);
    EXPECT_FALSE(Await(Flags(bob).GetBattleFieldFlagDetail(REGION, {})).defenderStatus[0].isWaitRevival)
        << "it stands from its revival time on";
    WallClock().Advance(RESTED);
    const ResponseGetBattleFieldFlagDetail back = Await(Flags(bob).GetBattleFieldFlagDetail(REGION, {}));
    EXPECT_FALSE(back.defenderStatus[0].isWaitRevival);
    EXPECT_EQ(back.defenderStatus[0].currentHpRatio, 100);
    // Ann is back at her old place in front, so Bob meets her again and not Cid.
    EXPECT_EQ(Start(bob).defenderCharacterId, ann.characterId);
}

TEST_F(BattleFieldFlagsTest, AnAttackNeedsATroopAndAnotherTroopsFlag) {
    EXPECT_EQ(Start(cid).successCode, NO_TROOP);
    // Nobody holds region 1. A free flag has no defender to fight; it is won through the region's
    // boss instead, as later tests show.
    EXPECT_EQ(Start(bob, OTHER_REGION).successCode, NOT_HELD);
    EXPECT_EQ(Start(bob, FIRST_REGION).successCode, NOT_HELD) << "the first region is a region too";
    EXPECT_EQ(Start(ann).successCode, OWN_FLAG);
}

TEST_F(BattleFieldFlagsTest, ARegionOutsideTheFieldsFourIsRefused) {
    constexpr int REGIONS = 4;
    // A region of no field is a bad request, which the client throws for.
    const auto isServed = [this](auto request) {
        // A thrown error and an answer without success both count as not served, so the checks
        // below need not know which of the two a call gives.
        try {
            return Await(std::move(request)).IsSuccess();
        } catch (const std::exception&) {
            return false;
        }
    };
    const auto detail = [&](int region) { return isServed(Flags(bob).GetBattleFieldFlagDetail(region, {})); };
    const auto records = [&](int region) {
        return isServed(Flags(bob).GetBattleFieldFlagBattleRecord(region, 30, 1, {}));
    };
    // The nearest numbers on either side of the valid regions 0 to 3.
    for (const int region : {NO_REGION, REGIONS}) {
        EXPECT_FALSE(detail(region)) << region;
        EXPECT_FALSE(isServed(Flags(bob).BattleFieldFlagBattleStart(region, {}))) << region;
    }
    EXPECT_TRUE(detail(REGIONS - 1)) << "the last region";
    // The records of all regions are asked for with none.
    EXPECT_TRUE(records(NO_REGION));
    // For records -1 is a valid request, so the first refused number below is -2.
    for (const int region : {NO_REGION - 1, REGIONS}) {
        EXPECT_FALSE(records(region)) << region;
    }
}

TEST_F(BattleFieldFlagsTest, ADefenderMovesUpOnceACoolDownFromNeverHavingMovedUp) {
    CidJoinsAnn();
    // Cid has no earlier move, so there is no cool-down to wait for.
    const ResponseGetBattleFieldFlagDetail raised = Await(Flags(cid).BattleFieldFlagDefenseOrder({}));
    ASSERT_EQ(raised.successCode, 0);
    EXPECT_EQ(raised.defenderStatus[0].defenderCharacterId, cid.characterId);
    EXPECT_FALSE(raised.lastIncreasingOrderTime.empty());
    EXPECT_EQ(Await(Flags(cid).BattleFieldFlagDefenseOrder({})).successCode, ORDER_COOLING);
    WallClock().Advance(COOLED);
    // The cool-down is over, but Cid already stands first and has nowhere to go.
    EXPECT_NE(Await(Flags(cid).BattleFieldFlagDefenseOrder({})).successCode, 0);
    // Ann's own cool-down never began; the one that Cid started does not bind her.
    EXPECT_EQ(Await(Flags(ann).BattleFieldFlagDefenseOrder({})).successCode, 0);
}

TEST_F(BattleFieldFlagsTest, ADefenderMovesUpAgainFromTheEndOfItsCoolDownOn) {
    CidJoinsAnn();
    const auto raise = [&](const TestPlayer& player) {
        return Await(Flags(player).BattleFieldFlagDefenseOrder({}));
    };
    const ResponseGetBattleFieldFlagDetail raised = raise(cid);
    ASSERT_EQ(raised.successCode, 0);
    // Ann's move also puts Cid second again. Without it Cid would be first, and the last call
    // would be refused whatever the clock says.
    ASSERT_EQ(raise(ann).successCode, 0) << "she never moved up";
    // Built from the time the server itself gave and the table's seconds, so the boundary is exact
    // to the tick.
    const DateTime cooled = DateTime::Parse(raised.lastIncreasingOrderTime) +
                            TimeSpan::FromSeconds(Rules().increasingDefenseOrderCoolDownSecond);
    WallClock().SetUtcNow(cooled - TimeSpan(1));
    EXPECT_EQ(raise(cid).successCode, ORDER_COOLING);
    WallClock().SetUtcNow(cooled);
    EXPECT_EQ(raise(cid).successCode, 0);
}

TEST_F(BattleFieldFlagsTest, OnlyALeaderGivesUpAFlagAndNotSoonAfterItWasTakenOrAttacked) {
    CidJoinsAnn();
    // Cid is a member of the holding troop, yet only its leader may give the flag up.
    EXPECT_EQ(Await(Flags(cid).BattleFieldFlagCancel({})).successCode, NOT_A_LEADER);
    // The set-up has only just handed the flag over, so the limit since its taking still runs.
    EXPECT_EQ(Await(Flags(ann).BattleFieldFlagCancel({})).successCode, NOT_GIVABLE_NOW);
    WallClock().Advance(COOLED);
    EXPECT_EQ(Await(Flags(ann).BattleFieldFlagCancel({})).successCode, 0);
    EXPECT_EQ(HolderOf(REGION, ann), -1);
}

TEST_F(BattleFieldFlagsTest, AFlagIsGivenUpFromTheEndOfItsLimitsSinceItWasTakenAndAttackedOn) {
    const auto cancel = [&] { return Await(Flags(ann).BattleFieldFlagCancel({})).successCode; };
    const TimeSpan takenLimit = TimeSpan::FromSeconds(Rules().cancelCreatedLimitSeconds);
    const TimeSpan attackedLimit = TimeSpan::FromSeconds(Rules().cancelAttackedLimitSeconds);
    // Stands for the moment of the constructor's Hold. No request has been sent since, and
    // requests move the clock, so keep this reading ahead of them.
    const DateTime taken = Clock::UtcNow();
    WallClock().SetUtcNow(taken + takenLimit - TimeSpan(1));
    EXPECT_EQ(cancel(), NOT_GIVABLE_NOW);
    WallClock().SetUtcNow(taken + takenLimit);
    EXPECT_EQ(cancel(), 0);

    // Held again, and past that limit, a fight holds the flag as long from its start.
    Hold(annTroop, REGION);
    // Uses up the limit since the taking, so that a refusal below can only come from the attack.
    WallClock().Advance(takenLimit);
    // Read before the start, because the limit runs from the beginning of the fight. Counted from
    // its finish, it would end at least five seconds later and the last cancel would be refused.
    const DateTime attacked = Clock::UtcNow();
    const BattleFieldFlagBattleStatusDto fight = Start(bob);
    WallClock().Advance(FOUGHT);
    // Bob loses and Ann is unhurt, so her troop still has a flag to give up.
    ASSERT_EQ(Finish(bob, fight.recordUuid, "100.0000", "0.0000").successCode, 0);
    WallClock().SetUtcNow(attacked + attackedLimit - TimeSpan(1));
    EXPECT_EQ(cancel(), NOT_GIVABLE_NOW);
    WallClock().SetUtcNow(attacked + attackedLimit);
    EXPECT_EQ(cancel(), 0);
    EXPECT_EQ(HolderOf(REGION, ann), -1);
}

TEST_F(BattleFieldFlagsTest, AFightOnTheFlagHoldsItAndShowsOnItsDefenderUntilItEnds) {
    // Puts the limit since the taking behind, which leaves the open fight as the one obstacle.
    WallClock().Advance(COOLED);
    const auto fightsOnAnn = [&] {
        return Await(Flags(bob).GetBattleFieldFlagDetail(REGION, {})).defenderStatus[0].activeBattleCount;
    };
    EXPECT_EQ(fightsOnAnn(), 0);
    const BattleFieldFlagBattleStatusDto fight = Start(bob);
    ASSERT_EQ(fight.successCode, 0);
    EXPECT_EQ(fightsOnAnn(), 1);
    // The flag was attacked a moment ago too, but the open fight is the reason given.
    EXPECT_EQ(Await(Flags(ann).BattleFieldFlagCancel({})).successCode, BATTLE_ON);

    WallClock().Advance(FOUGHT);
    ASSERT_EQ(Finish(bob, fight.recordUuid, "100.0000", "0.0000").successCode, 0);
    EXPECT_EQ(fightsOnAnn(), 0);
    // With the fight over, the limit since the attack still has to pass.
    WallClock().Advance(COOLED);
    EXPECT_EQ(Await(Flags(ann).BattleFieldFlagCancel({})).successCode, 0);
}

TEST_F(BattleFieldFlagsTest, AHeldFlagFillsItsHoldersStorageByTheHourUpToItsLoss) {
    // Two whole hours are due; the remaining half is not paid yet.
    WallClock().Advance(TimeSpan::FromMinutes(150));
    // The visit that settles those hours; its answer is not needed.
    Await(Flags(ann).GetBattleFieldFlagDetailAll({}));
    const int afterTwoHours = Stored(annTroop);
    EXPECT_GT(afterTwoHours, 0);
    EXPECT_EQ(Stored(bobTroop), 0);

    // Completes the third hour just before the flag is lost.
    WallClock().Advance(TimeSpan::FromMinutes(30));
    const BattleFieldFlagBattleStatusDto fight = Start(bob);
    WallClock().Advance(FOUGHT);
    ASSERT_EQ(Finish(bob, fight.recordUuid, "0.0000", "50.0000").successCode, 0);
    // The third hour is paid to the old holder even though it is settled together with the loss.
    // If two hours gave 20, three must give 30.
    EXPECT_EQ(Stored(annTroop), afterTwoHours * 3 / 2);
}

TEST_F(BattleFieldFlagsTest, AnAttackerThatFellAttacksAgainFromTheEndOfItsRestOn) {
    const BattleFieldFlagBattleStatusDto fight = Start(bob);
    WallClock().Advance(FOUGHT);
    ASSERT_EQ(Finish(bob, fight.recordUuid, "100.0000", "0.0000").successCode, 0);
    const auto status = [&] {
        return *Await(Flags(bob).GetBattleFieldFlagDetail(REGION, {})).attackerStatus;
    };
    const BattleFieldFlagAttackerStatusDto resting = status();
    ASSERT_TRUE(resting.isInRest);
    EXPECT_FALSE(resting.canAttack);
    const DateTime restEnd = DateTime::Parse(resting.restEndTime);
    const DateTime next = DateTime::Parse(resting.nextAttackPossibleTime);

    // The end of the rest and the next possible attack are separate times in the answer, so each
    // is checked at its own boundary.
    WallClock().SetUtcNow(restEnd);
    EXPECT_FALSE(status().isInRest);
    WallClock().SetUtcNow(next - TimeSpan(1));
    EXPECT_FALSE(status().canAttack);
    WallClock().SetUtcNow(next);
    EXPECT_TRUE(status().canAttack);
    // Each answer takes its frame, so the start is put at that moment again.
    WallClock().SetUtcNow(next);
    EXPECT_EQ(Start(bob).successCode, 0);
}

/// Region 2's flag yields the troop reward of region 2's boss, after a monster of the region and another
/// region's boss with rewards of their own, and no entry of what the reward gives none of.
TEST_F(BattleFieldFlagsTest, AHeldFlagYieldsTheTroopRewardOfItsOwnRegionsBoss) {
    constexpr int BLUE_GEM = 101;
    // Only the last row has both the boss grade and region 2. It leads through group 0 and reward
    // 0 to mail bundle 0; either of the other rows would lead to bundle 1 and show up as item 102.
    Publish("battleFieldMonsterData", R"([
        {"id": 0, "appearanceChance": 1, "grade": 1, "region": 2, "rewardGroupIds": [1]},
        {"id": 1, "appearanceChance": 1, "grade": 3, "region": 1, "rewardGroupIds": [1]},
        {"id": 2, "appearanceChance": 1, "grade": 3, "region": 2, "rewardGroupIds": [0]}])");
    Publish("battleFieldRewardGroupData",
            R"([{"groupId": 0, "rewardIds": [0]}, {"groupId": 1, "rewardIds": [1]}])");
    Publish("battleFieldRewardData", R"([{"rewardId": 0, "mailBundleId": -1, "shockTroopMailBundleId": 0},
                                        {"rewardId": 1, "mailBundleId": -1, "shockTroopMailBundleId": 1}])");
    // The group's second item has a count of 0 and must not leave an empty entry in the storage.
    Publish("mailBundleData", R"([
        {"id": 0, "isGroup": true,
         "bundleGroup": "[{\"itemId\": 101, \"itemCount\": 2}, {\"itemId\": 100, \"itemCount\": 0}]"},
        {"id": 1, "bundle": "{\"itemId\": 102, \"itemCount\": 5}"}])");
    // One whole hour and a half, so the yield is paid once: 2 of item 101, not 3 or 4.
    WallClock().Advance(TimeSpan::FromMinutes(90));
    Await(Flags(ann).GetBattleFieldFlagDetailAll({}));

    std::vector<std::pair<int, int>> entries;
    backend->Operate([&](Context& context) {
        for (const Row& row :
             context.db.Rows("SELECT object_id, amount FROM shock_troop_storage WHERE troop = ? ORDER BY id",
                             {annTroop})) {
            entries.emplace_back(row.Int("object_id"), row.Int("amount"));
        }
    });
    EXPECT_THAT(entries, testing::ElementsAre(testing::Pair(BLUE_GEM, 2)));
}

TEST_F(BattleFieldFlagsTest, AYieldBeyondWhatAnEntryHoldsFillsOneEntryToTheFull) {
    Publish("battleFieldMonsterData",
            R"([{"id": 0, "appearanceChance": 1, "grade": 3, "region": 2, "rewardGroupIds": [0]}])");
    Publish("battleFieldRewardGroupData", R"([{"groupId": 0, "rewardIds": [0]}])");
    Publish("battleFieldRewardData", R"([{"rewardId": 0, "mailBundleId": -1, "shockTroopMailBundleId": 0}])");
    // Two whole hours of this make 3000000000, more than the 2147483647 an int can hold.
    Publish("mailBundleData", R"([{"id": 0, "bundle": "{\"itemId\": 100, \"itemCount\": 1500000000}"}])");
    WallClock().Advance(TimeSpan::FromMinutes(150));
    ASSERT_TRUE(Await(Flags(ann).GetBattleFieldFlagDetailAll({})).IsSuccess());
    // The yield stops at the greatest int instead of wrapping to a negative amount or spilling
    // into a second entry.
    EXPECT_EQ(Stored(annTroop), std::numeric_limits<int>::max());
}

TEST_F(BattleFieldFlagsTest, AFreeFlagGoesToTheTroopFirstOnTheRegionsBossWhenTheBossLeaves) {
    backend->Operate([&](Context& context) {
        const int boss = LeavingBoss(context, OTHER_REGION);
        // Ann's troop scores first but far less, so the order of the rows cannot decide the
        // winner.
        Scored(context, boss, cid.characterId, annTroop, 1000);
        Scored(context, boss, bob.characterId, bobTroop, 1000000000);
    });
    // While the boss is still there, its scores give nobody the flag.
    EXPECT_EQ(HolderOf(OTHER_REGION, bob), -1);
    // Well past the boss's 60 seconds; the query that follows finds the flag awarded.
    WallClock().Advance(TimeSpan::FromMinutes(11));
    EXPECT_EQ(HolderOf(OTHER_REGION, bob), bobTroop);
}

TEST_F(BattleFieldFlagsWorldTest, APlayersTroopOnTheBossTakesItsFreeFlagBeforeTheWorldsTroops) {
    backend->Operate([&](Context& context) {
        // Picks a real member of a generated troop on this server; the ordering makes the choice
        // the same on every run.
        const Row world = context.db.One(
            "SELECT m.character, m.troop FROM shock_troop_members m JOIN shock_troops t ON t.id = m.troop "
            "WHERE t.is_world = 1 AND t.server = ? ORDER BY m.character LIMIT 1",
            {Server::ID});
        const int boss = LeavingBoss(context, OTHER_REGION);
        // The world's troop outscores Bob's a million times over, so score alone would give it the
        // flag.
        Scored(context, boss, world.Int("character"), world.Int("troop"), 1000000000);
        Scored(context, boss, bob.characterId, bobTroop, 1000);
    });
    WallClock().Advance(TimeSpan::FromMinutes(11));
    EXPECT_EQ(HolderOf(OTHER_REGION, bob), bobTroop);
}

TEST_F(BattleFieldFlagsWorldTest, WhileItsDefenderIsAwayTheWorldsTroopsTakeTheFlagByTheClock) {
    WallClock().Advance(TimeSpan::FromDays(1));
    const int holder = HolderOf(REGION, ann);
    EXPECT_NE(holder, annTroop);
    // The flag must have been taken by another troop, not merely have become free.
    EXPECT_NE(holder, -1);
    const ResponseGetFlagBattleRecord records =
        Await(Flags(ann).GetBattleFieldFlagBattleRecord(REGION, 30, 1, {}));
    ASSERT_FALSE(records.records.empty());
    // A day brings many chances to fight, so it is enough that one record shows Ann beaten.
    EXPECT_TRUE(std::ranges::any_of(records.records, [&](const FlagBattleRecordDto& record) {
        return record.defenderProfile.characterId == ann.characterId && record.isAttackerWin;
    }));
}

TEST_F(BattleFieldFlagsWorldTest, TheWorldsFightsForAFlagAreTheSameWhateverOtherCallsDrewBefore) {
    // No request is sent during these hours, so their fights are still to be played when playAhead
    // runs.
    WallClock().Advance(TimeSpan::FromHours(6));
    // The hours played, then undone, so that the field can play them again.
    const auto playAhead = [&] {
        return FightsAhead(
            [](Context& context) {
                FlagBattles::Advance(context, FlagBattles::BattleFieldOf(context, Server::ID));
            },
            "SELECT attacker, defender, hp_end FROM flag_battles ORDER BY started, uuid",
            {"attacker", "defender"});
    };
    const std::vector<std::string> first = playAhead();
    // Two empty lists would be equal and prove nothing.
    ASSERT_FALSE(first.empty());
    constexpr int OTHER_DRAWS = 7;
    // Uses up random numbers between the two runs. Fights that drew from the same sequence as
    // other calls would come out differently the second time.
    DrawElsewhere(OTHER_DRAWS);
    EXPECT_EQ(playAhead(), first);
}

TEST_F(BattleFieldFlagsWorldTest, AWorldVisitedHourByHourFightsEveryHourAsOneVisitedADayLater) {
    constexpr int HOURS = 24;
    for (int hour = 0; hour < HOURS; ++hour) {
        // A minute more than an hour, so that each visit finds a whole hour gone by.
        WallClock().Advance(TimeSpan::FromMinutes(61));
        // The answer is dropped; the visit is the point. If visits moved the field's clock on
        // without playing the hour, Ann would still hold the flag at the end.
        HolderOf(REGION, ann);
    }
    EXPECT_NE(HolderOf(REGION, ann), annTroop) << "each whole hour that passed has had its fights";
}

}  // namespace
}  // namespace ember::backend
