#include <gmock/gmock.h>

#include <set>

#include "backend/common/Contenders.h"
#include "backend/common/Progress.h"
#include "backend/routes/DemonTown.h"
#include "backend/routes/Invade.h"
#include "backend/world/World.h"
#include "engine/base/Clock.h"
#include "sdk/cloud/demon_town/DemonTownRequests.h"
#include "sdk/cloud/invade/InvadeRequests.h"
#include "tests/support/BackendTest.h"

namespace ember::backend {
namespace {

using namespace vantel;

constexpr int WORLD_SIZE = 40;
constexpr int LUMBER_MILL = 1;
constexpr int TIMBER = 20200;
constexpr int MILL_CAP = 100;
/// The invasion's load over timber's weight.
constexpr int LOAD = 30;
constexpr int RAID_SECONDS = 1800;
constexpr int RANDOM = DemonTownInvadeMyStatusDto::RANDOM;
constexpr int WORLD = DemonTownInvadeMyStatusDto::WORLD;
/// As long as a defence takes, within its ninety seconds.
constexpr TimeSpan FIGHT = TimeSpan::FromSeconds(40);
/// Stronger than any generated town.
constexpr int STRONGEST_STAGE = 9000;

/// A slow lumber mill, so that no stock grows back while a raid is under way, and two real players.
class BackendInvadeTest : public BackendTest {
protected:
    BackendInvadeTest() : BackendTest(WORLD_SIZE) { PublishTown(); }

    /// The backend keeps published tables until it restarts.
    void PublishTown() {
        Publish("demonTownBuildingData", R"([{"id": 1, "isService": true}])");
        Publish("demonTownBuildingUpgradeData", R"([
            {"id": 1, "buildingId": 1, "level": 0, "upgradeSeconds": 60,
             "upgradeCostCurrencyIds": [100], "upgradeCostCurrencyAmounts": [500]},
            {"id": 2, "buildingId": 1, "level": 1, "outputCurrencyIds": [20200], "outputCurrencyAmounts": [10],
             "maxCurrencyAmounts": [100], "leadTimeSeconds": [3000]}])");
        Publish("currencyData", R"([{"id": 1, "key": 20200, "weight": 2}])");
        Publish("demonTownInvadeConstData", R"({"invadeActiveLimitCount": 1, "invadeCoolDownSecond": 600,
            "invadeCriterionRate": 0.1, "invadeDefenseBattleSecond": 90, "invadeSecond": 1800,
            "invadeServerLimitCount": 2, "invadeWeight": 60, "invadeWorldLimitCount": 1,
            "worldInvadeActiveLimitCount": 1})");
        Publish("demonTownInvadeBarrierData", R"([{"invadeCountStart": 1, "invadeCountEnd": 99,
                                                   "barrierSecond": 3600}])");
    }

    static InvadeRequests Invade(const TestPlayer& player) { return CloudOf(player).Of<InvadeRequests>(); }

    /// Builds the player's mill and leaves it to fill while the player is away.
    void FillMillOf(const TestPlayer& player) {
        ASSERT_EQ(
            Await(CloudOf(player).Of<DemonTownRequests>().RequestDemonTownBuildingUpgrade(LUMBER_MILL, {}))
                .successCode,
            0);
        WallClock().Advance(TimeSpan::FromHours(9));
    }

    int TimberOf(const TestPlayer& player) {
        int amount = 0;
        backend->Operate([&](Context& context) {
            DemonTown::Settle(context, player.characterId);
            amount = DemonTown::Stock(context, player.characterId, TIMBER).amount;
        });
        return amount;
    }

    DemonTownInvadeBattleStatusDto Start(const TestPlayer& raider, int searchType, int target) {
        return Await(Invade(raider).RequestDemonTownInvadeStart(searchType, target, TIMBER, {}));
    }

    ResponseGetDemonTownInvadeHistory History(const TestPlayer& player) {
        return Await(Invade(player).RequestGetDemonTownInvadeHistory(1, 30, {}));
    }

    /// A generated town of another server than the players'.
    int WorldTown() {
        const ResponseGetDemonTownInvadeList list =
            Await(Invade(bob).RequestGetDemonTownInvadeList(WORLD, 1, 5, 1, {}));
        return list.invadeStatus.empty() ? 0 : list.invadeStatus.front().characterId;
    }

    void SetTimberOf(const TestPlayer& player, int amount) {
        backend->Operate([&](Context& context) {
            DemonTown::Settle(context, player.characterId);
            DemonTown::AddToStock(context, player.characterId, TIMBER,
                                  amount - DemonTown::Stock(context, player.characterId, TIMBER).amount);
        });
    }

    /// Bob raids Ann, who defends and reports these ratios once `fought` has passed: whether the record
    /// names her the winner.
    bool DefenceRecordedAsWon(const std::string& invader, const std::string& defender, TimeSpan fought) {
        FillMillOf(ann);
        const DemonTownInvadeBattleStatusDto raid = Start(bob, RANDOM, ann.characterId);
        const InvadeRequests town = Invade(ann);
        EXPECT_EQ(Await(town.RequestDemonTownInvadeDefenseBattleStart(raid.invadeUuid, {})).successCode, 0);
        WallClock().Advance(fought);
        EXPECT_EQ(
            Await(town.RequestDemonTownInvadeDefenseBattleFinish(raid.invadeUuid, invader, defender, {}))
                .successCode,
            0);
        const ResponseGetDemonTownInvadeBattleRecord records =
            Await(Invade(bob).RequestGetDemonTownInvadeBattleRecord(1, 30, {}));
        EXPECT_EQ(records.record.size(), 1u);
        return !records.record.empty() && records.record[0].isDefenderWin;
    }

    const TestPlayer ann = SignUp("ann");
    const TestPlayer bob = SignUp("bob");
};

TEST_F(BackendInvadeTest, ASecondPlayersRaidTakesWhatTheServerComputedNeverMoreThanTheTownHeld) {
    FillMillOf(ann);
    const ResponseGetDemonTownInvadeList list =
        Await(Invade(bob).RequestGetDemonTownInvadeList(RANDOM, 1, 5, 0, {}));
    ASSERT_FALSE(list.invadeStatus.empty());
    EXPECT_EQ(list.invadeStatus.front().characterId, ann.characterId);
    EXPECT_EQ(list.invadeStatus.front().productionCurrencies.front().amount, MILL_CAP);

    const DemonTownInvadeBattleStatusDto raid = Start(bob, RANDOM, ann.characterId);
    ASSERT_EQ(raid.successCode, 0);
    EXPECT_FALSE(raid.invadeAutoDefense);
    const DemonTownInvadeStatusDto underWay =
        Await(Invade(ann).RequestGetDemonTownInvadeStatus(ann.characterId, {}));
    ASSERT_EQ(underWay.invade.size(), 1u);
    EXPECT_EQ(underWay.invade[0].obtainAmount, LOAD);
    EXPECT_FALSE(underWay.invade[0].isInBattle) << "no defence has started";
    // The raid counts for the server's tab alone, and so does its cool-down.
    const ResponseGetDemonTownInvadeList head =
        Await(Invade(bob).RequestGetDemonTownInvadeList(RANDOM, 1, 5, 0, {}));
    EXPECT_EQ(head.invadeServerCount, 1);
    EXPECT_EQ(head.invadeWorldCount, 0);
    EXPECT_TRUE(head.isInInvadeCoolDown);
    EXPECT_FALSE(head.isInWorldInvadeCoolDown);
    const ResponseGetMyDemonTown own = Await(CloudOf(ann).Of<DemonTownRequests>().RequestGetMyDemonTown({}));
    ASSERT_EQ(own.invadedDetail.invade.size(), 1u);
    EXPECT_EQ(own.invadedDetail.invade[0].invaderCharacterId, bob.characterId);
    // The town lost most of its timber while the raid went on: the raider takes only what is left.
    const int left = 10;
    backend->Operate([&](Context& context) {
        DemonTown::AddToStock(context, ann.characterId, TIMBER, left - MILL_CAP);
        EXPECT_TRUE(DemonTown::IsInvaded(context, ann.characterId));
    });
    WallClock().Advance(TimeSpan::FromSeconds(RAID_SECONDS));

    const ResponseGetDemonTownInvadeList outcome =
        Await(Invade(bob).RequestGetDemonTownInvadeSuccess({raid.invadeUuid}, {}));
    ASSERT_EQ(outcome.myInvade.size(), 1u);
    EXPECT_EQ(outcome.myInvade[0].actualObtainAmount, left);
    EXPECT_EQ(TimberOf(ann), 0);
    for (const TestPlayer* side : {&ann, &bob}) {
        const ResponseGetDemonTownInvadeHistory history = History(*side);
        ASSERT_EQ(history.history.size(), 1u);
        EXPECT_LT(history.history[0].invade.defenderCharacterId, 0);
        EXPECT_EQ(history.history[0].invade.obtainAmount, left);
        EXPECT_EQ(history.history[0].invaderCharacterProfile.characterId, bob.characterId);
    }
    const DemonTownInvadeUserStatusDto town =
        Await(Invade(bob).RequestGetDemonTownInvadeDetail(ann.characterId, {}));
    EXPECT_TRUE(town.isInBarrier);
    EXPECT_FALSE(town.isInInvading);
}

TEST_F(BackendInvadeTest, ARaidTakesTheStockAsItStoodAtTheRaidsEndAndTheStockGrowsOnFromThere) {
    constexpr int MILL_STEP = 10;
    FillMillOf(ann);
    ASSERT_EQ(Start(bob, RANDOM, ann.characterId).successCode, 0);
    // An hour after the raid's end: one step of 50 minutes grew back after the raid took its load.
    WallClock().Advance(TimeSpan::FromSeconds(RAID_SECONDS) + TimeSpan::FromHours(1));
    EXPECT_EQ(TimberOf(ann), MILL_CAP - LOAD + MILL_STEP);
    ASSERT_EQ(History(bob).history.size(), 1u);
    EXPECT_EQ(History(bob).history[0].invade.obtainAmount, LOAD);
}

TEST_F(BackendInvadeTest, AGeneratedRaiderVisitsWhileThePlayerIsAwayAndLeavesARecord) {
    FillMillOf(ann);
    EXPECT_TRUE(History(ann).history.empty());
    WallClock().Advance(TimeSpan::FromHours(7));

    const ResponseGetDemonTownInvadeHistory history = History(ann);
    ASSERT_EQ(history.history.size(), 1u);
    const DemonTownInvadeMyStatusDto& raid = history.history[0].invade;
    EXPECT_TRUE(Contenders::IsGenerated(raid.invaderCharacterId));
    EXPECT_EQ(raid.hostCharacterId, ann.characterId);
    EXPECT_EQ(raid.obtainAmount, LOAD);
    EXPECT_EQ(TimberOf(ann), MILL_CAP - LOAD);
    // The barrier keeps the next raider away, and a restart takes nothing twice; the mill grows back.
    RestartBoth();
    PublishTown();
    EXPECT_EQ(TimberOf(ann), MILL_CAP - LOAD) << "restart";
    WallClock().Advance(TimeSpan::FromMinutes(30));
    EXPECT_EQ(History(ann).history.size(), 1u);
    EXPECT_GE(TimberOf(ann), MILL_CAP - LOAD);
}

TEST_F(BackendInvadeTest, ARaidWhileAwayTakesTheStockAsItStoodThenWhicheverCallComesFirst) {
    FillMillOf(ann);
    History(ann);
    WallClock().Advance(TimeSpan::FromHours(9));
    // The town is read before anything asks about raids: the raid six hours in still takes its load from the
    // stock of then, and what grew back over the last two and a half hours is kept.
    Await(CloudOf(ann).Of<DemonTownRequests>().RequestGetMyDemonTown({}));

    const ResponseGetDemonTownInvadeHistory history = History(ann);
    ASSERT_EQ(history.history.size(), 1u);
    EXPECT_EQ(history.history[0].invade.obtainAmount, LOAD);
    EXPECT_EQ(TimberOf(ann), MILL_CAP);
}

TEST_F(BackendInvadeTest, ARaidThatEndedBeforeAGeneratedRaiderCameIsSettledFirst) {
    FillMillOf(ann);
    History(ann);
    ASSERT_EQ(Start(bob, RANDOM, ann.characterId).successCode, 0);
    WallClock().Advance(TimeSpan::FromHours(7));
    // Bob's raid took its load half an hour in and the mill filled again; the generated raider six hours in
    // found the town free and full, and half an hour after its raid no step has grown back.
    Await(CloudOf(ann).Of<DemonTownRequests>().RequestGetMyDemonTown({}));

    EXPECT_EQ(History(ann).history.size(), 2u);
    EXPECT_EQ(TimberOf(ann), MILL_CAP - LOAD);
}

TEST_F(BackendInvadeTest, AGeneratedRaiderPassesAStockBelowItsShareOfTheCapAndRaidsOneAtIt) {
    FillMillOf(ann);
    // A mill that grows nothing in a day, so that the stock stays where it is set.
    Publish("demonTownBuildingUpgradeData", R"([
        {"id": 2, "buildingId": 1, "level": 1, "outputCurrencyIds": [20200], "outputCurrencyAmounts": [10],
         "maxCurrencyAmounts": [100], "leadTimeSeconds": [86400]}])");
    const int criterion = MILL_CAP / 10;
    SetTimberOf(ann, criterion - 1);
    History(ann);
    WallClock().Advance(TimeSpan::FromHours(7));
    EXPECT_TRUE(History(ann).history.empty());
    EXPECT_EQ(TimberOf(ann), criterion - 1);

    SetTimberOf(ann, criterion);
    WallClock().Advance(TimeSpan::FromHours(6));
    ASSERT_EQ(History(ann).history.size(), 1u);
    EXPECT_EQ(TimberOf(ann), 0);
}

TEST_F(BackendInvadeTest, ADefenceThatLeavesBothSidesStandingHoldsNothing) {
    EXPECT_FALSE(DefenceRecordedAsWon("50.0000", "50.0000", FIGHT));
}

TEST_F(BackendInvadeTest, ADefenceWonSoonerThanAFightCanBeWonIsTheOwnersLoss) {
    EXPECT_FALSE(DefenceRecordedAsWon("0.0000", "100.0000", TimeSpan{}));
}

TEST_F(BackendInvadeTest, TheHostsDefenceIsTiedToItsFightBoundedAndTakenOnce) {
    FillMillOf(ann);
    const DemonTownInvadeBattleStatusDto raid = Start(bob, RANDOM, ann.characterId);
    ASSERT_EQ(raid.successCode, 0);
    EXPECT_NE(Await(Invade(bob).RequestDemonTownInvadeDefenseBattleStart(raid.invadeUuid, {})).successCode,
              0);
    const DemonTownInvadeDefenseBattleStatusDto fight =
        Await(Invade(ann).RequestDemonTownInvadeDefenseBattleStart(raid.invadeUuid, {}));
    ASSERT_EQ(fight.successCode, 0);
    EXPECT_EQ(fight.invaderCharacterId, bob.characterId);
    EXPECT_FLOAT_EQ(fight.invaderHpRatio, 100);

    const auto finish = [&](const std::string& invader, const std::string& defender) {
        return Await(Invade(ann).RequestDemonTownInvadeDefenseBattleFinish(raid.invadeUuid, invader, defender,
                                                                           {}))
            .successCode;
    };
    EXPECT_NE(finish("0,0000", "45,1234"), 0);
    WallClock().Advance(FIGHT);
    ASSERT_EQ(finish("-5.0000", "150.0000"), 0);
    EXPECT_NE(finish("0.0000", "100.0000"), 0);

    const ResponseGetDemonTownInvadeBattleRecord records =
        Await(Invade(bob).RequestGetDemonTownInvadeBattleRecord(1, 30, {}));
    ASSERT_EQ(records.record.size(), 1u);
    EXPECT_TRUE(records.record[0].isDefenderWin);
    EXPECT_FLOAT_EQ(records.record[0].defenderCharacterProfile.hpRatio, 100);
    EXPECT_FLOAT_EQ(records.record[0].invaderCharacterProfile.hpRatio, 0);
    WallClock().Advance(TimeSpan::FromSeconds(RAID_SECONDS));
    EXPECT_EQ(TimberOf(ann), MILL_CAP);
    EXPECT_EQ(History(bob).history.at(0).invade.defenderCharacterId, ann.characterId);
}

TEST_F(BackendInvadeTest, AnotherPlayerAnswersTheCallForHelpOnceAndHoldsTheTown) {
    const TestPlayer cyd = SignUp("cyd");
    FillMillOf(ann);
    const DemonTownInvadeBattleStatusDto raid = Start(bob, RANDOM, ann.characterId);
    ASSERT_EQ(raid.successCode, 0);
    const auto fight = [&](const TestPlayer& defender, const std::string& invaderHp,
                           const std::string& defenderHp) {
        const InvadeRequests town = Invade(defender);
        EXPECT_EQ(Await(town.RequestDemonTownInvadeDefenseBattleStart(raid.invadeUuid, {})).successCode, 0);
        WallClock().Advance(FIGHT);
        EXPECT_EQ(
            Await(town.RequestDemonTownInvadeDefenseBattleFinish(raid.invadeUuid, invaderHp, defenderHp, {}))
                .successCode,
            0);
    };
    const auto startBy = [&](const TestPlayer& player) {
        return Await(Invade(player).RequestDemonTownInvadeDefenseBattleStart(raid.invadeUuid, {}))
            .successCode;
    };
    fight(ann, "60.0000", "0.0000");
    EXPECT_EQ(startBy(ann), 207);
    EXPECT_EQ(startBy(bob), 207);
    fight(cyd, "0.0000", "80.0000");
    // The helper's win ends the raid.
    EXPECT_EQ(startBy(cyd), 206);

    const ResponseGetDemonTownInvadeBattleRecord records =
        Await(Invade(bob).RequestGetDemonTownInvadeBattleRecord(1, 30, {}));
    ASSERT_EQ(records.record.size(), 2u);
    EXPECT_EQ(std::ranges::count_if(records.record, [](const auto& record) { return record.isDefenderWin; }),
              1);
    WallClock().Advance(TimeSpan::FromSeconds(RAID_SECONDS));
    EXPECT_EQ(TimberOf(ann), MILL_CAP);
}

TEST_F(BackendInvadeTest, AGeneratedTownDefendsItselfAndGivesUpItsLoadToTheRaiderWhoWins) {
    RestoreStage(bob, STRONGEST_STAGE);
    const int town = WorldTown();
    ASSERT_NE(town, 0);
    const DemonTownInvadeBattleStatusDto raid = Start(bob, WORLD, town);
    ASSERT_EQ(raid.successCode, 0);
    ASSERT_TRUE(raid.invadeAutoDefense);
    ASSERT_EQ(
        Await(Invade(bob).RequestDemonTownInvadeAutoDefenseBattleStart(raid.invadeUuid, {})).successCode, 0);
    WallClock().Advance(FIGHT);
    const DemonTownInvadeAutoDefenseBattleStatusDto won = Await(
        Invade(bob).RequestDemonTownInvadeAutoDefenseBattleFinish(raid.invadeUuid, "100.0000", "0.0000", {}));
    ASSERT_EQ(won.successCode, 0);
    EXPECT_FALSE(won.isDefenderWin);
    // The raid takes from the stock as it stands at the raid's end, which its owner may have collected.
    WallClock().Advance(TimeSpan::FromSeconds(RAID_SECONDS) - FIGHT);
    int held = 0;
    backend->Operate([&](Context& context) { held = Invade::StockOf(context, town, TIMBER)->amount; });

    const ResponseGetDemonTownInvadeHistory history = History(bob);
    ASSERT_EQ(history.history.size(), 1u);
    const int obtained = history.history[0].invade.obtainAmount;
    EXPECT_LE(obtained, std::min(LOAD, held));
    EXPECT_EQ(obtained > 0, held > 0);
    const int after =
        Await(Invade(bob).RequestGetDemonTownInvadeDetail(town, {})).productionCurrencies.at(0).amount;
    EXPECT_EQ(after, held - obtained);
}

TEST_F(BackendInvadeTest, GeneratedTownsOfOneMillHoldDifferentStocksThatTheirOwnersCollect) {
    const ResponseGetDemonTownInvadeList list =
        Await(Invade(bob).RequestGetDemonTownInvadeList(WORLD, 1, WORLD_SIZE, 0, {}));
    ASSERT_GE(list.invadeStatus.size(), 5u);
    std::set<int> stocks;
    for (const DemonTownInvadeUserStatusDto& town : list.invadeStatus) {
        const int amount = town.productionCurrencies.at(0).amount;
        EXPECT_THAT(amount, testing::AllOf(testing::Ge(0), testing::Le(MILL_CAP))) << town.characterId;
        stocks.insert(amount);
    }
    EXPECT_GE(stocks.size(), 3u);

    // Within a day, one town's stock grows by the mill's steps and falls when its owner collects.
    const int town = list.invadeStatus.front().characterId;
    bool grew = false;
    bool collected = false;
    int last = list.invadeStatus.front().productionCurrencies.at(0).amount;
    for (int hour = 0; hour < 24; ++hour) {
        WallClock().Advance(TimeSpan::FromHours(1));
        const int now =
            Await(Invade(bob).RequestGetDemonTownInvadeDetail(town, {})).productionCurrencies.at(0).amount;
        grew = grew || now > last;
        collected = collected || now < last;
        last = now;
    }
    EXPECT_TRUE(grew);
    EXPECT_TRUE(collected);
}

TEST_F(BackendInvadeTest, ATownsOwnDefenceIsTiedToItsRaiderBoundedAndTakenOnce) {
    const int town = WorldTown();
    ASSERT_NE(town, 0);
    const DemonTownInvadeBattleStatusDto raid = Start(bob, WORLD, town);
    ASSERT_TRUE(raid.invadeAutoDefense);
    const auto start = [&](const TestPlayer& player) {
        return Await(Invade(player).RequestDemonTownInvadeAutoDefenseBattleStart(raid.invadeUuid, {}))
            .successCode;
    };
    const auto finish = [&](const TestPlayer& player, const std::string& invader,
                            const std::string& defender) {
        return Await(Invade(player).RequestDemonTownInvadeAutoDefenseBattleFinish(raid.invadeUuid, invader,
                                                                                  defender, {}));
    };
    EXPECT_NE(start(ann), 0) << "only the raider meets the town's own defence";
    ASSERT_EQ(start(bob), 0);
    EXPECT_NE(start(bob), 0) << "one fight at a time";
    EXPECT_NE(finish(ann, "100.0000", "0.0000").successCode, 0);
    EXPECT_NE(finish(bob, "100,0000", "0,0000").successCode, 0) << "a comma is no ratio";

    const DemonTownInvadeAutoDefenseBattleStatusDto lost = finish(bob, "-3.0000", "250.0000");
    ASSERT_EQ(lost.successCode, 0);
    EXPECT_TRUE(lost.isDefenderWin) << "an invader below nothing is beaten, a town above its whole stands";
    EXPECT_NE(finish(bob, "100.0000", "0.0000").successCode, 0) << "taken once";
    WallClock().Advance(TimeSpan::FromSeconds(RAID_SECONDS));
    const ResponseGetDemonTownInvadeHistory history = History(bob);
    ASSERT_EQ(history.history.size(), 1u);
    EXPECT_EQ(history.history[0].invade.obtainAmount, 0) << "a beaten raider carries nothing off";
}

TEST_F(BackendInvadeTest, ARaiderWhoWinsAtOnceOrSkipsTheTownsOwnDefenceCarriesNothingOff) {
    RestoreStage(bob, STRONGEST_STAGE);
    const int town = WorldTown();
    ASSERT_NE(town, 0);
    const DemonTownInvadeBattleStatusDto instant = Start(bob, WORLD, town);
    ASSERT_EQ(
        Await(Invade(bob).RequestDemonTownInvadeAutoDefenseBattleStart(instant.invadeUuid, {})).successCode,
        0);
    EXPECT_TRUE(Await(Invade(bob).RequestDemonTownInvadeAutoDefenseBattleFinish(instant.invadeUuid,
                                                                                "100.0000", "0.0000", {}))
                    .isDefenderWin);
    WallClock().Advance(TimeSpan::FromSeconds(RAID_SECONDS));

    // The next day, a raid whose defence is never fought.
    WallClock().Advance(TimeSpan::FromDays(1));
    ASSERT_EQ(Start(bob, WORLD, WorldTown()).successCode, 0);
    WallClock().Advance(TimeSpan::FromSeconds(RAID_SECONDS));
    const ResponseGetDemonTownInvadeHistory history = History(bob);
    ASSERT_EQ(history.history.size(), 2u);
    for (const auto& raid : history.history) {
        EXPECT_EQ(raid.invade.obtainAmount, 0);
    }
}

TEST_F(BackendInvadeTest, AnOwnerWhoDoesNotFightLeavesTheDefenceToBothSidesPower) {
    // Ann is far stronger than a new raider, who cannot have got past her defence.
    FillMillOf(ann);
    RestoreStage(ann, STRONGEST_STAGE);
    ASSERT_EQ(Start(bob, RANDOM, ann.characterId).successCode, 0);
    WallClock().Advance(TimeSpan::FromSeconds(RAID_SECONDS));
    EXPECT_EQ(TimberOf(ann), MILL_CAP);
    const ResponseGetDemonTownInvadeHistory history = History(bob);
    ASSERT_EQ(history.history.size(), 1u);
    EXPECT_EQ(history.history[0].invade.defenderCharacterId, ann.characterId);
    EXPECT_EQ(history.history[0].invade.obtainAmount, 0);
}

TEST_F(BackendInvadeTest, AStrongOwnerWhoLostTheDefenceFightLetsTheRaidThrough) {
    FillMillOf(ann);
    RestoreStage(ann, STRONGEST_STAGE);
    const DemonTownInvadeBattleStatusDto raid = Start(bob, RANDOM, ann.characterId);
    const InvadeRequests town = Invade(ann);
    ASSERT_EQ(Await(town.RequestDemonTownInvadeDefenseBattleStart(raid.invadeUuid, {})).successCode, 0);
    WallClock().Advance(FIGHT);
    ASSERT_EQ(Await(town.RequestDemonTownInvadeDefenseBattleFinish(raid.invadeUuid, "100.0000", "0.0000", {}))
                  .successCode,
              0);
    WallClock().Advance(TimeSpan::FromSeconds(RAID_SECONDS));
    EXPECT_EQ(TimberOf(ann), MILL_CAP - LOAD);
}

TEST_F(BackendInvadeTest, TheRandomTabListsTheServersGeneratedTownsNearestThePlayersPowerThenStageFirst) {
    constexpr int STAGE = 40;
    constexpr int PAGE = 5;
    RestoreStage(ann, STAGE);
    const ResponseGetDemonTownInvadeList list =
        Await(Invade(ann).RequestGetDemonTownInvadeList(RANDOM, 1, PAGE, 0, {}));
    ASSERT_EQ(list.invadeStatus.size(), static_cast<size_t>(PAGE));

    backend->Operate([&](Context& context) {
        const double power = Progress::PowerOf(context, ann.characterId);
        const auto distance = [&](int characterId) {
            return std::pair{std::abs(Progress::PowerOf(context, characterId) - power),
                             std::abs(Progress::StageOf(context, characterId) - STAGE)};
        };
        std::pair<double, int> farthestListed{};
        for (const DemonTownInvadeUserStatusDto& town : list.invadeStatus) {
            EXPECT_EQ(World::ServerOf(context, town.characterId), World::ServerOf(context, ann.characterId));
            farthestListed = std::max(farthestListed, distance(town.characterId));
        }
        for (const Row& row : context.db.Rows("SELECT character FROM world_characters WHERE server = ?",
                                              {World::ServerOf(context, ann.characterId)})) {
            const int characterId = row.Int("character");
            const bool isListed = std::ranges::any_of(
                list.invadeStatus, [&](const auto& town) { return town.characterId == characterId; });
            if (!isListed) {
                EXPECT_TRUE(distance(characterId) >= farthestListed) << characterId;
            }
        }
    });
}

TEST_F(BackendInvadeTest, TheRankingTabListsTheServersTownsByStageOverWholePages) {
    constexpr int RANKING = DemonTownInvadeMyStatusDto::SERVER_RANKING;
    constexpr int LONG_PAGE = 100;
    const ResponseGetDemonTownInvadeList list =
        Await(Invade(ann).RequestGetDemonTownInvadeList(RANKING, 1, LONG_PAGE, 0, {}));
    ASSERT_EQ(list.successCode, 0);
    ASSERT_GT(list.totalCount, 1);
    ASSERT_EQ(list.invadeStatus.size(), static_cast<size_t>(list.totalCount));
    for (size_t at = 1; at < list.invadeStatus.size(); ++at) {
        EXPECT_GE(list.invadeStatus[at - 1].stage, list.invadeStatus[at].stage);
    }
    EXPECT_TRUE(
        Await(Invade(ann).RequestGetDemonTownInvadeList(RANKING, 2, LONG_PAGE, 0, {})).invadeStatus.empty());
}

TEST_F(BackendInvadeTest, RaidsAreRefusedWithTheirCodes) {
    FillMillOf(ann);
    EXPECT_EQ(Start(ann, RANDOM, ann.characterId).successCode, 205);
    EXPECT_EQ(Start(ann, RANDOM, bob.characterId).successCode, 211);
    EXPECT_EQ(Start(bob, RANDOM, bob.characterId + ann.characterId + 1000).successCode, 211);
    ASSERT_EQ(Start(bob, RANDOM, ann.characterId).successCode, 0);
    EXPECT_EQ(Start(bob, RANDOM, ann.characterId).successCode, 204);
    // Past the cool-down, the raid under way still takes the one place that the rules allow.
    WallClock().Advance(TimeSpan::FromSeconds(601));
    EXPECT_EQ(Start(bob, RANDOM, ann.characterId).successCode, 213);
    const std::vector<DemonTownInvadeMyStatusDto> underWay =
        Await(Invade(ann).RequestGetDemonTownInvadeStatus(ann.characterId, {})).invade;
    ASSERT_EQ(underWay.size(), 1U);
    const std::string uuid = underWay[0].invadeUuid;
    EXPECT_EQ(Await(Invade(ann).RequestDemonTownInvadeHelp(uuid, 12, {})).successCode, 0);
    EXPECT_EQ(Await(Invade(ann).RequestDemonTownInvadeHelp(uuid, 12, {})).successCode, 216);
    EXPECT_EQ(Await(Invade(bob).RequestDemonTownInvadeDefenseBattleStart("none", {})).successCode, 206);
    EXPECT_EQ(Await(Invade(bob).RequestDemonTownInvadeDefenseBattleStart(uuid, {})).successCode, 207);
    WallClock().Advance(TimeSpan::FromSeconds(RAID_SECONDS));
    EXPECT_EQ(Await(Invade(ann).RequestDemonTownInvadeDefenseBattleStart(uuid, {})).successCode, 206);
    EXPECT_EQ(Start(bob, RANDOM, ann.characterId).successCode, 200);
}

TEST_F(BackendInvadeTest, AStockBelowItsShareOfTheCapIsRefusedAndOneAtItIsInvaded) {
    FillMillOf(ann);
    const int criterion = MILL_CAP / 10;
    SetTimberOf(ann, criterion - 1);
    EXPECT_EQ(Start(bob, RANDOM, ann.characterId).successCode, 203);
    SetTimberOf(ann, criterion);
    const DemonTownInvadeBattleStatusDto raid = Start(bob, RANDOM, ann.characterId);
    EXPECT_EQ(raid.successCode, 0);
    WallClock().Advance(TimeSpan::FromSeconds(RAID_SECONDS));
    const ResponseGetDemonTownInvadeList outcome =
        Await(Invade(bob).RequestGetDemonTownInvadeSuccess({raid.invadeUuid}, {}));
    ASSERT_EQ(outcome.myInvade.size(), 1u);
    EXPECT_EQ(outcome.myInvade[0].actualObtainAmount, criterion);
    EXPECT_EQ(TimberOf(ann), 0);
}

TEST_F(BackendInvadeTest, AStockAnotherRaiderHoldsAndARaiderWithNoneLeftAreRefused) {
    const TestPlayer carl = SignUp("carl");
    FillMillOf(ann);
    FillMillOf(carl);
    ASSERT_EQ(Start(bob, RANDOM, ann.characterId).successCode, 0);
    EXPECT_EQ(Start(carl, RANDOM, ann.characterId).successCode, 202);
    WallClock().Advance(TimeSpan::FromSeconds(RAID_SECONDS));
    ASSERT_EQ(Start(bob, RANDOM, carl.characterId).successCode, 0);
    WallClock().Advance(TimeSpan::FromSeconds(RAID_SECONDS));
    EXPECT_EQ(Start(bob, RANDOM, ann.characterId).successCode, 201);
}

/// The game names each refusal by its code: each situation carries the code whose notice tells it.
TEST_F(BackendInvadeTest, EachRaidRefusalCarriesTheCodeWhoseNoticeTellsIt) {
    constexpr int BARRIER = 200;             // "That town is protected by its barrier."
    constexpr int BEING_INVADED = 202;       // "Someone is already invading that stock."
    constexpr int TOO_LITTLE = 203;          // "That stock holds too little to invade."
    constexpr int WAIT = 204;                // "You must wait before invading again."
    constexpr int OWN_TOWN = 205;            // "You cannot invade your own town."
    constexpr int ENDED = 206;               // "That invasion has already ended."
    constexpr int AS_MANY_AS_ALLOWED = 213;  // "You are already invading as many towns as you may."
    const TestPlayer carl = SignUp("carl");
    FillMillOf(ann);
    FillMillOf(carl);
    EXPECT_EQ(Start(ann, RANDOM, ann.characterId).successCode, OWN_TOWN);
    const DemonTownInvadeBattleStatusDto raid = Start(bob, RANDOM, ann.characterId);
    ASSERT_EQ(raid.successCode, 0);
    EXPECT_EQ(Start(carl, RANDOM, ann.characterId).successCode, BEING_INVADED);
    EXPECT_EQ(Start(bob, RANDOM, carl.characterId).successCode, WAIT);
    WallClock().Advance(TimeSpan::FromSeconds(601));
    EXPECT_EQ(Start(bob, RANDOM, carl.characterId).successCode, AS_MANY_AS_ALLOWED);
    WallClock().Advance(TimeSpan::FromSeconds(RAID_SECONDS));
    EXPECT_EQ(Await(Invade(ann).RequestDemonTownInvadeDefenseBattleStart(raid.invadeUuid, {})).successCode,
              ENDED);
    EXPECT_EQ(Start(carl, RANDOM, ann.characterId).successCode, BARRIER);
    SetTimberOf(carl, MILL_CAP / 10 - 1);
    EXPECT_EQ(Start(ann, RANDOM, carl.characterId).successCode, TOO_LITTLE);
}

}  // namespace
}  // namespace ember::backend
