/*
 * Drives one player's town through cloud requests and checks the replies for building upgrades,
 * timed stock, digging, research and the golem. The fixture publishes small tables, signs the
 * player up and raises buildings by sending the request and then moving the test clock, because
 * progress is worked out from elapsed time. Tests read buildings and stock back with further
 * requests, and use Operate to set an invasion, a chosen mine map or a given stock directly on the
 * server. The golem fixture adds its own table and pays from the same timber stock, so its tests
 * build the mill first.
 */
#include <gmock/gmock.h>

#include "backend/LocalBackend.h"
#include "backend/routes/DemonTown.h"
#include "engine/base/Clock.h"
#include "engine/json/Json.h"
#include "sdk/cloud/demon_town/DemonTownRecords.h"
#include "sdk/cloud/demon_town/DemonTownRequests.h"
#include "sdk/cloud/integrated/IntegratedRequests.h"
#include "sdk/cloud/mission_pass/MissionPassRequests.h"
#include "tables/shared/DemonTownRows.h"
#include "tests/support/BackendTest.h"
#include "tests/support/ServedMissions.h"

namespace ember::backend {
namespace {

using namespace vantel;
using namespace testing;

// These values repeat ids and amounts from the tables published below, so a changed row needs its
// constant changed too. MILL_CAP is the 50 of the mill's level 1 row, PICKAXE_CAP the 5 of the
// mine's, and SECONDS_PER_TICKET the 1800 of the laboratory's acceleration row.
constexpr int MINE = 0;
constexpr int LUMBER_MILL = 1;
constexpr int LABORATORY = 5;
constexpr int TIMBER = 20200;
constexpr int MILL_CAP = 50;
constexpr int PICKAXE_CAP = 5;
constexpr int SECONDS_PER_TICKET = 1800;
constexpr int NODE = 1;
/// The laboratory's speed-up paid with tickets.
constexpr int TICKETS = 2;
/// The one paid by watching an advertisement.
constexpr int AD = 1;
// Lies between the 1 ticket an upgrade needs and the 5 a test offers, so the balance left shows
// which number was charged.
constexpr int TICKETS_PER_BUNDLE = 3;

/// A town of a mine, a lumber mill and a laboratory, with one research node and a mine of empty blocks.
class BackendDemonTownTest : public BackendTest {
protected:
    // Members are initialised before this body runs, so ann is already signed up when the tables
    // are published.
    BackendDemonTownTest() { PublishTown(); }

    // Kept apart from the constructor so that a test can publish the same tables again after a
    // restart. In the upgrade tables the row of a level holds both what that level makes and what
    // leaving it costs: the mill's level 1 row makes 10 timber a step and asks 30 timber and 600
    // seconds for level 2.
    void PublishTown() {
        Publish("demonTownBuildingData", R"([{"id": 0, "isService": true}, {"id": 1, "isService": true},
                                             {"id": 2, "isService": false}, {"id": 5, "isService": true}])");
        // The mill's first step costs only gold, which the game counts; its second costs timber.
        Publish("demonTownBuildingUpgradeData", R"([
            {"id": 1, "buildingId": 1, "level": 0, "upgradeSeconds": 60,
             "upgradeCostCurrencyIds": [100], "upgradeCostCurrencyAmounts": [500]},
            {"id": 2, "buildingId": 1, "level": 1, "upgradeSeconds": 600,
             "upgradeCostCurrencyIds": [100, 20200], "upgradeCostCurrencyAmounts": [900, 30],
             "outputCurrencyIds": [20200], "outputCurrencyAmounts": [10], "maxCurrencyAmounts": [50],
             "leadTimeSeconds": [300]},
            {"id": 3, "buildingId": 1, "level": 2, "outputCurrencyIds": [20200], "outputCurrencyAmounts": [20],
             "maxCurrencyAmounts": [100], "leadTimeSeconds": [300]},
            {"id": 4, "buildingId": 0, "level": 0, "upgradeSeconds": 0, "upgradeConditionBuildingIds": [1],
             "upgradeConditionBuildingLevels": [1]},
            {"id": 5, "buildingId": 0, "level": 1, "outputCurrencyIds": [20197], "outputCurrencyAmounts": [1],
             "maxCurrencyAmounts": [5], "leadTimeSeconds": [600], "etcConditions": [2]},
            {"id": 8, "buildingId": 0, "level": 2, "outputCurrencyIds": [20197], "outputCurrencyAmounts": [1],
             "maxCurrencyAmounts": [5], "leadTimeSeconds": [600]},
            {"id": 6, "buildingId": 5, "level": 0, "upgradeSeconds": 0},
            {"id": 7, "buildingId": 5, "level": 1}])");
        // The goal's row has chance 0 and the empty block's has chance 1, yet a floor still holds
        // a goal. Digging the blocks in turn therefore finds nothing but empty ones until the goal
        // ends the floor.
        Publish("demonTownMineBlockData", R"([{"id": 1, "blockType": 0, "chance": 1, "currencyId": -1},
            {"id": 2, "blockType": 3, "chance": 0, "currencyId": 20196, "currencyAmount": 1}])");
        // One charge gives 30 pickaxes although the mine's own production stops at 5, so the cap
        // limits what time adds and not what a charge adds.
        Publish("demonTownMineChargingData", R"({"id": 1, "freeLimitCount": 1, "adLimitCount": 1,
                                                "obtainAmount": 30})");
        Publish("demonTownLaboratoryAbilityData", R"([{"id": 1, "abilityType": 126}])");
        // The level 0 row carries the time and the condition for starting, and the level 1 row
        // carries the value gained. Level 1 has no research time and no row above it, which makes
        // it the node's last level.
        Publish("demonTownLaboratoryUpgradeData", R"([
            {"id": 1, "nodeId": 1, "level": 0, "abilityId": 1, "researchTime": 3600,
             "researchConditionBuildingIds": [5], "researchConditionBuildingLevels": [1]},
            {"id": 2, "nodeId": 1, "level": 1, "abilityId": 1, "abilityValue": 3}])");
        // An advertised limit of 0 lets a test see that kind of speed-up refused on its first use.
        Publish("demonTownLaboratoryAccelerationData", R"({"id": 1, "accelerationSecond": 1800,
                                                          "freeLimitCount": 1, "adLimitCount": 0})");
    }

    // Built anew on each call from the current ann, so requests follow the new login after a test
    // has reassigned her.
    DemonTownRequests Town() const { return CloudOf(ann).Of<DemonTownRequests>(); }

    // A refusal comes back as an ordinary reply, so the caller has to check successCode or
    // customErrorCode itself.
    ResponseDemonTownBuildingUpgrade Upgrade(int building) {
        return Await(Town().RequestDemonTownBuildingUpgrade(building, {}));
    }

    // Reads the whole town and picks one record. A building without a record yields a default one,
    // which tests read as level 0 and not upgrading. The request also brings finished upgrades up
    // to date, so a level can rise between two calls with nothing but time passing.
    ServerDataBuilding BuildingOf(int building) {
        const ResponseGetMyDemonTown town = Await(Town().RequestGetMyDemonTown({}));
        for (const ServerDataBuilding& record : town.buildings) {
            if (record.buildingId == building) {
                return record;
            }
        }
        return {};
    }

    // Asks for a single currency, so the first entry is the one wanted. An empty list counts as 0,
    // which means that a stock never opened and a stock run dry look the same here.
    int StockOf(int currency) {
        const ResponseDemonTownProductionSync sync =
            Await(Town().RequestGetDemonTownProduction({currency}, {}));
        return sync.productionCurrencies.empty() ? 0 : sync.productionCurrencies[0].amount;
    }

    /// The arena shop's ticket bundle, bought on the server and received from the mail it sends.
    /// What the arena shop's bundle held; arena coins, which the game counts itself, no longer buy it.
    void BuyTickets() { GiveItem(ann, DemonTown::SPEED_UP_TICKET, TICKETS_PER_BUNDLE); }

    // Leaves the mill at level 1 with its first production step just beginning, since the clock
    // moves by exactly the 60 seconds of the upgrade. ASSERT_EQ returns from this helper alone, so
    // after a failure the calling test still runs on.
    void BuildMill() {
        ASSERT_EQ(Upgrade(LUMBER_MILL).successCode, 0);
        WallClock().Advance(TimeSpan::FromSeconds(60));
    }

    // The mill comes first because the mine's level 0 row requires the mill at level 1. The mine's
    // own upgrade takes 0 seconds, so the clock need not move again.
    void BuildMine() {
        BuildMill();
        ASSERT_EQ(Upgrade(MINE).successCode, 0);
    }

    // Not const, because the restart tests replace it with the player returned by a new login.
    TestPlayer ann = SignUp("ann");
};

// Checks that an upgrade and the production that follows it are both settled after one long
// absence, with no request sent in between.
TEST_F(BackendDemonTownTest, ANightAwayFinishesTheUpgradeAndFillsTheStockToItsCapOnce) {
    ASSERT_EQ(Upgrade(LUMBER_MILL).building.status, ServerDataBuilding::STATUS_UPGRADING);
    EXPECT_EQ(BuildingOf(LUMBER_MILL).level, 0);

    WallClock().Advance(TimeSpan::FromHours(8));
    EXPECT_EQ(BuildingOf(LUMBER_MILL).level, 1);
    EXPECT_FALSE(BuildingOf(LUMBER_MILL).IsUpgrading());
    // The upgrade ends after 60 of the 28800 seconds. The 28740 left hold 95 whole steps of 300
    // seconds, worth 950 timber, and the cap cuts that to 50.
    EXPECT_EQ(StockOf(TIMBER), MILL_CAP);

    // Neither side's restart pays anything again.
    RestartBoth();
    // The constructor does not run again within a test, so the tables have to be published by hand
    // after the restart.
    PublishTown();
    ann = LogIn("ann");
    WallClock().Advance(TimeSpan::FromHours(8));
    // The stock was full before the second night, so another 8 hours add nothing, and the finished
    // upgrade is not applied a second time to make level 2.
    EXPECT_EQ(StockOf(TIMBER), MILL_CAP);
    EXPECT_EQ(BuildingOf(LUMBER_MILL).level, 1);
}

// Time left over from a step must carry into the next one, however often the stock is read.
TEST_F(BackendDemonTownTest, AStockGrowsByWholeStepsFromItsLastOne) {
    BuildMill();
    WallClock().Advance(TimeSpan::FromSeconds(299));
    EXPECT_EQ(StockOf(TIMBER), 0);
    WallClock().Advance(TimeSpan::FromSeconds(2));
    EXPECT_EQ(StockOf(TIMBER), 10);
    // 600 seconds have now passed since the mill was finished, which makes two steps. Counting
    // from the read at 301 seconds would leave only 299 and keep the stock at 10, so the second
    // step must be measured from 300.
    WallClock().Advance(TimeSpan::FromSeconds(299));
    EXPECT_EQ(StockOf(TIMBER), 20);
}

// The mill has only just reached level 1, so it holds 0 of the 30 timber its next level costs. The
// 900 gold in the same row is not checked, because the reply names timber as what is missing.
TEST_F(BackendDemonTownTest, ACostShortOfAHeldCurrencyIsRefusedWithItsKeyAndTakesNothing) {
    BuildMill();
    const ResponseDemonTownBuildingUpgrade refused = Upgrade(LUMBER_MILL);
    EXPECT_TRUE(refused.isCustomException);
    EXPECT_EQ(refused.customErrorCode, ResponseBase::LACK_OF_CURRENCY);
    EXPECT_EQ(refused.currencyKey, TIMBER);
    EXPECT_FALSE(BuildingOf(LUMBER_MILL).IsUpgrading());

    // Three steps of 300 seconds give 30 timber, exactly the price, so the payment must leave 0
    // and an amount equal to the cost must be accepted.
    WallClock().Advance(TimeSpan::FromSeconds(900));
    const ResponseDemonTownBuildingUpgrade paid = Upgrade(LUMBER_MILL);
    ASSERT_EQ(paid.successCode, 0);
    ASSERT_THAT(paid.productionCurrencies, SizeIs(1));
    EXPECT_EQ(paid.productionCurrencies[0].amount, 0);
}

/// A cost in what a building makes is owed from its stock even before the first step opens that stock, and
/// a row without a step makes nothing.
TEST_F(BackendDemonTownTest, AStockNeverProducedPaysNothingAndARowWithoutAStepMakesNothing) {
    constexpr int PICKAXE = 20197;
    // Replaces the fixture's rows: the laboratory now costs one pickaxe, which the mine makes from
    // level 1, and the mill's lead time becomes 0.
    Publish("demonTownBuildingUpgradeData", R"([
        {"id": 1, "buildingId": 1, "level": 0, "upgradeSeconds": 60},
        {"id": 2, "buildingId": 1, "level": 1, "outputCurrencyIds": [20200], "outputCurrencyAmounts": [10],
         "maxCurrencyAmounts": [50], "leadTimeSeconds": [0]},
        {"id": 5, "buildingId": 0, "level": 1, "outputCurrencyIds": [20197], "outputCurrencyAmounts": [1],
         "maxCurrencyAmounts": [5], "leadTimeSeconds": [600]},
        {"id": 6, "buildingId": 5, "level": 0, "upgradeSeconds": 0, "upgradeCostCurrencyIds": [20197],
         "upgradeCostCurrencyAmounts": [1]},
        {"id": 7, "buildingId": 5, "level": 1}])");
    // The mine has not been built, so no pickaxe stock exists yet. The missing stock must count as
    // 0 held and not as a currency outside the server's care, or the upgrade would go through
    // unpaid.
    const ResponseDemonTownBuildingUpgrade refused = Upgrade(LABORATORY);
    EXPECT_EQ(refused.customErrorCode, ResponseBase::LACK_OF_CURRENCY);
    EXPECT_EQ(refused.currencyKey, PICKAXE);
    EXPECT_EQ(BuildingOf(LABORATORY).level, 0);

    // The first read after the mill is built opens its stock, and the next grows it.
    BuildMill();
    // Two reads are needed because the first could return 0 merely for having just opened the
    // stock. The second shows that a zero lead time adds nothing, where treating it as an
    // endlessly repeated step would fill the stock to 50.
    for (int hour = 1; hour <= 2; ++hour) {
        WallClock().Advance(TimeSpan::FromHours(1));
        EXPECT_EQ(StockOf(TIMBER), 0) << hour;
    }
}

TEST_F(BackendDemonTownTest, AnInvadedTownRefusesUpgradesWithItsOwnCode) {
    BuildMill();
    // Sets the invasion on the server with an end one hour ahead. The mill is already at level 1,
    // so the mine's condition is met and the invasion is the one thing left to refuse the upgrade.
    backend->Operate([&](Context& context) {
        DemonTown::MarkInvaded(context, ann.characterId, TIMBER, context.now.AddHours(1));
    });
    const ResponseDemonTownBuildingUpgrade refused = Upgrade(MINE);
    EXPECT_EQ(refused.customErrorCode, ResponseDemonTownBuildingUpgrade::TOWN_INVADED);
    // The clock now stands exactly at the end of the invasion, and the upgrade passes, so the end
    // moment itself no longer counts as invaded.
    WallClock().Advance(TimeSpan::FromHours(1));
    EXPECT_EQ(Upgrade(MINE).successCode, 0);
}

// No clock moves in this test. The mill therefore stays within its first 60 seconds when the last
// request asks for it again.
TEST_F(BackendDemonTownTest, UpgradesKeepTheirOrderAndTheirConditions) {
    EXPECT_NE(Upgrade(MINE).successCode, 0) << "the mine waits for the lumber mill";
    EXPECT_NE(Upgrade(2).successCode, 0) << "a building out of service";
    ASSERT_EQ(Upgrade(LUMBER_MILL).successCode, 0);
    EXPECT_NE(Upgrade(LUMBER_MILL).successCode, 0) << "one upgrade at a time";
}

TEST_F(BackendDemonTownTest, TicketsShortenAnUpgradeAndNoMoreAreUsedThanItNeeds) {
    BuildMill();
    // Earns the 30 timber for the upgrade to level 2, whose 600 seconds are what the tickets
    // shorten.
    WallClock().Advance(TimeSpan::FromSeconds(900));
    ASSERT_EQ(Upgrade(LUMBER_MILL).successCode, 0);
    const ResponseDemonTownBuildingUpgrade refused =
        Await(Town().RequestDemonTownBuildingUpgradeAcceleration(LUMBER_MILL, 1, {}));
    EXPECT_EQ(refused.customErrorCode, ResponseBase::LACK_OF_CURRENCY);
    EXPECT_EQ(refused.currencyKey, DemonTown::SPEED_UP_TICKET);
    EXPECT_TRUE(BuildingOf(LUMBER_MILL).IsUpgrading());

    BuyTickets();
    EXPECT_EQ(Balance(ann, DemonTown::SPEED_UP_TICKET), TICKETS_PER_BUNDLE);
    // Offers 5 tickets while only 3 are held. This succeeds because the cost is worked out from
    // the time left and not from the number offered.
    const ResponseDemonTownBuildingUpgrade sped =
        Await(Town().RequestDemonTownBuildingUpgradeAcceleration(LUMBER_MILL, 5, {}));
    ASSERT_EQ(sped.successCode, 0);
    // Rounds up, since a started stretch of 1800 seconds costs a whole ticket: (600 + 1799) / 1800
    // is 1, where plain division would give 0.
    const int used = (600 + SECONDS_PER_TICKET - 1) / SECONDS_PER_TICKET;
    EXPECT_EQ(sped.usedAmount, used);
    EXPECT_EQ(sped.building.level, 2);
    EXPECT_EQ(Balance(ann, DemonTown::SPEED_UP_TICKET), TICKETS_PER_BUNDLE - used);
    // The first speed-up finished the upgrade, so although 2 tickets remain there is nothing
    // running to shorten.
    EXPECT_NE(Await(Town().RequestDemonTownBuildingUpgradeAcceleration(LUMBER_MILL, 1, {})).successCode, 0);
}

// Follows one floor from its first read to the next floor, with no time passing after the mine is
// built, so every change in pickaxes comes from a charge or a dig.
TEST_F(BackendDemonTownTest, ADigTakesAPickaxeAndTheGoalClearsTheFloorForTheNext) {
    BuildMine();
    ResponseGetDemonTownBuildingMine mine = Await(Town().RequestGetDemonTownBuildingMine({}));
    ASSERT_EQ(mine.successCode, 0);
    EXPECT_THAT(mine.mineData.mineMap, Each(static_cast<int>(MineBlockType::Undefined)));
    // A mine just built has had no time to make a pickaxe, so even a valid block is refused for
    // want of one.
    EXPECT_EQ(Await(Town().RequestDemonTownMining(0, 0, {})).customErrorCode, ResponseBase::LACK_OF_CURRENCY);

    // A charge only while none is held, the free one before the advertised one.
    EXPECT_NE(Await(Town().RequestDemonTownMineChargingFinish(1, {})).successCode, 0);
    // Argument 0 asks for the free charge and 1 for the advertised one, which was refused just
    // before while the free one was still unused.
    mine = Await(Town().RequestDemonTownMineChargingFinish(0, {}));
    ASSERT_EQ(mine.successCode, 0);
    EXPECT_EQ(mine.pickaxe.amount, 30);
    EXPECT_EQ(mine.freeCountCharging, 1);
    // A block outside the floor is refused before anything is dug.
    const std::pair<int, int> outside[] = {{-1, 0}, {MineDto::ROWS, 0}, {0, -1}, {0, MineDto::COLUMNS}};
    // One step past each of the four edges. None of these may cost a pickaxe, or the count of 30
    // less the blocks dug would fail further down.
    for (const auto& [row, col] : outside) {
        EXPECT_FALSE(Await(Town().RequestDemonTownMining(row, col, {})).IsSuccess()) << row << "," << col;
    }

    int dug = 0;
    // Walks the floor row by row and turns a running number into a place: the quotient by COLUMNS
    // is the row and the remainder the column. The goal's place is not known beforehand, so the
    // loop stops when the reply says the floor is cleared.
    for (int cell = 0; cell < MineDto::CELLS && !mine.mineData.isCleared; ++cell) {
        mine = Await(Town().RequestDemonTownMining(cell / MineDto::COLUMNS, cell % MineDto::COLUMNS, {}));
        ASSERT_EQ(mine.successCode, 0);
        ++dug;
    }
    ASSERT_TRUE(mine.mineData.isCleared);
    // The last dig is the one that found the goal, so its first result carries the reward of the
    // goal's row. Using at() makes an empty list throw instead of reading past its end.
    EXPECT_EQ(mine.miningResults.at(0).reward.currencyId, 20196);
    EXPECT_EQ(mine.pickaxe.amount, 30 - dug);
    EXPECT_NE(Await(Town().RequestDemonTownMining(5, 4, {})).successCode, 0);

    // Reading the mine is what opens floor 2. Until this request the cleared floor stays in place
    // and refuses further digs, as the line above checks.
    mine = Await(Town().RequestGetDemonTownBuildingMine({}));
    EXPECT_EQ(mine.mineData.floor, 2);
    EXPECT_FALSE(mine.mineData.isCleared);
    EXPECT_THAT(mine.mineData.mineMap, Each(static_cast<int>(MineBlockType::Undefined)));
}

// Each round lays one uncovered bomb on an otherwise empty, covered floor and sets it off, so the
// number of results equals the number of neighbours inside the floor.
TEST_F(BackendDemonTownTest, ABombUncoversEveryCoveredBlockAroundItAndNoneFarther) {
    constexpr int COVERED = static_cast<int>(MineBlockType::Undefined);
    constexpr int BOMB = static_cast<int>(MineBlockType::Bomb);
    // Writes the blocks as a JSON list such as [0,0,3], the form in which the two maps are stored
    // in the mine's row.
    const auto listOf = [](const std::vector<int>& blocks) {
        std::string text = "[";
        for (size_t i = 0; i < blocks.size(); ++i) {
            text += (i == 0 ? "" : ",") + std::to_string(blocks[i]);
        }
        return text + "]";
    };
    BuildMine();
    // An UPDATE changes only a row that already exists, so the mine is read once before its maps
    // are overwritten.
    ASSERT_EQ(Await(Town().RequestGetDemonTownBuildingMine({})).successCode, 0);
    const struct {
        int row;
        int col;
        size_t neighbours;
    } bombs[] = {{2, 2, 8}, {0, 0, 3}, {MineDto::ROWS - 1, MineDto::COLUMNS - 1, 3}, {3, 0, 5}};
    for (const auto& [row, col, neighbours] : bombs) {
        // The shown map is what the player sees and the hidden one what lies beneath. Both are
        // replaced and the cleared mark is reset in each round, so one explosion leaves nothing
        // behind for the next.
        std::vector<int> shown(MineDto::CELLS, COVERED);
        std::vector<int> hidden(MineDto::CELLS, static_cast<int>(MineBlockType::Empty));
        shown[MineDto::CellIndex(row, col)] = BOMB;
        hidden[MineDto::CellIndex(row, col)] = BOMB;
        backend->Operate([&](Context& context) {
            context.db.Run(
                "UPDATE demon_town_mines SET hidden = ?, shown = ?, cleared = 0 WHERE character = ?",
                {listOf(hidden), listOf(shown), ann.characterId});
        });
        // No charge was taken, so there are no pickaxes in stock, and the request still succeeds:
        // setting off a bomb that is already uncovered costs none.
        const ResponseGetDemonTownBuildingMine mine = Await(Town().RequestDemonTownMining(row, col, {}));
        ASSERT_EQ(mine.successCode, 0);
        EXPECT_EQ(mine.miningResults.size(), neighbours) << row << "," << col;
        for (const MiningResultDto& result : mine.miningResults) {
            EXPECT_LE(std::abs(result.row - row), 1);
            EXPECT_LE(std::abs(result.col - col), 1);
        }
        // The bomb was uncovered from the start, so it is taken off along with its neighbours. For
        // the corner at 0, 0 that leaves CELLS - 1 - 3 blocks covered.
        EXPECT_EQ(std::ranges::count(mine.mineData.mineMap, COVERED), MineDto::CELLS - 1 - neighbours);
    }
}

/// Automatic mining opens on floor 1 of a first-level mine and turns each ten pickaxes into 3 ore.
TEST_F(BackendDemonTownTest, OnePickaxeLeftChargesNothingAndAnAutomaticRunSpendsWholeTensFromItsFloor) {
    constexpr int ORE = 20196;
    Publish("demonTownMineAutoMiningData", R"({"id": 1, "minFloor": 1, "minMineLevel": 1, "divideAmount": 10,
        "freeLimitCount": 1, "adLimitCount": 0, "rewardCurrencyIds": [20196], "rewardCurrencyAmounts": [3]})");
    BuildMine();
    // One pickaxe is enough to block a charge, which needs an empty stock, and too few for an
    // automatic run, which needs ten.
    backend->Operate(
        [&](Context& context) { DemonTown::AddToStock(context, ann.characterId, DemonTown::PICKAXE, 1); });
    EXPECT_NE(Await(Town().RequestDemonTownMineChargingFinish(0, {})).successCode, 0);
    EXPECT_EQ(Await(Town().RequestDemonTownAutoMining(0, {})).customErrorCode,
              ResponseBase::LACK_OF_CURRENCY);

    // Brings the stock to 25, past the production cap of 5, because an amount added directly is
    // not cut to the cap.
    backend->Operate(
        [&](Context& context) { DemonTown::AddToStock(context, ann.characterId, DemonTown::PICKAXE, 24); });
    const ResponseGetDemonTownBuildingMine run = Await(Town().RequestDemonTownAutoMining(0, {}));
    ASSERT_EQ(run.successCode, 0);
    ASSERT_THAT(run.rewards, SizeIs(1));
    EXPECT_EQ(run.rewards[0].currencyKey, ORE);
    // 25 pickaxes hold two whole tens, each worth 3 ore, so 20 are spent for 6 ore and the other 5
    // stay in stock.
    EXPECT_EQ(run.rewards[0].obtainAmount, 2 * 3);
    EXPECT_EQ(StockOf(DemonTown::PICKAXE), 5);
    EXPECT_NE(Await(Town().RequestDemonTownAutoMining(0, {})).successCode, 0)
        << "the day's free run is taken";
}

/// The mission pass counts each pickaxe that a dig or an automatic run takes, once.
TEST_F(BackendDemonTownTest, EachPickaxeUsedCountsForTheMissionPassesMining) {
    constexpr MissionPassMissionType MINING = MissionPassMissionType::Mining;
    Publish(ServedMissions::PASS_KEY, ServedMissions::PASS_ROWS);
    Publish(ServedMissions::MISSIONS_KEY, ServedMissions::MissionRows({MINING}));
    Publish("demonTownMineAutoMiningData", R"({"id": 1, "minFloor": 1, "minMineLevel": 1, "divideAmount": 10,
        "freeLimitCount": 1, "adLimitCount": 0, "rewardCurrencyIds": [20196], "rewardCurrencyAmounts": [3]})");
    // Asks for the mission pass anew on each call, so each check sees what the server has counted
    // so far.
    const auto progress = [&] {
        return ServedMissions::ProgressIn(
            Await(CloudOf(ann).Of<MissionPassRequests>().RequestGetMyMissionPass({})), MINING);
    };
    BuildMine();
    ASSERT_EQ(Await(Town().RequestDemonTownMineChargingFinish(0, {})).successCode, 0);
    ASSERT_EQ(Await(Town().RequestDemonTownMining(0, 0, {})).successCode, 0);
    EXPECT_EQ(progress(), 1);
    // Spends 20 pickaxes in a single request, which shows that the mission counts pickaxes and not
    // requests.
    ASSERT_EQ(Await(Town().RequestDemonTownAutoMining(0, {})).successCode, 0);
    EXPECT_EQ(progress(), 1 + 20) << "two whole tens of the 29 left";
}

// The mine's level 1 row lists 2 in etcConditions, and the server compares that with the floor
// reached.
TEST_F(BackendDemonTownTest, TheMinesOwnConditionsAreTheFloorsItHasReached) {
    BuildMine();
    EXPECT_NE(Upgrade(MINE).successCode, 0) << "floor 1 is not floor 2";
    ASSERT_EQ(Await(Town().RequestDemonTownMineChargingFinish(0, {})).successCode, 0);
    ResponseGetDemonTownBuildingMine mine;
    // Starts from a default reply, whose floor is not cleared, so the first dig always takes
    // place.
    for (int cell = 0; cell < MineDto::CELLS && !mine.mineData.isCleared; ++cell) {
        mine = Await(Town().RequestDemonTownMining(cell / MineDto::COLUMNS, cell % MineDto::COLUMNS, {}));
    }
    // This read has to come before the upgrade, because clearing floor 1 does not by itself open
    // floor 2.
    ASSERT_EQ(Await(Town().RequestGetDemonTownBuildingMine({})).mineData.floor, 2);
    EXPECT_EQ(Upgrade(MINE).successCode, 0);
}

// Takes one research through each way of shortening it, then lets the clock finish it and looks
// for its effect in another building's stock.
TEST_F(BackendDemonTownTest, AResearchEndsByTheClockAndRaisesThePickaxeCap) {
    BuildMine();
    ASSERT_EQ(Upgrade(LABORATORY).successCode, 0);
    const ResponseLaboratoryResearch started = Await(Town().RequestDemonTownLaboratoryResearch(NODE, {}));
    ASSERT_EQ(started.successCode, 0);
    EXPECT_TRUE(started.research.IsResearching());
    EXPECT_NE(Await(Town().RequestDemonTownLaboratoryResearch(NODE, {})).successCode, 0);

    // The last argument picks how the speed-up is paid, and 0 is the free one. It takes 1800 of
    // the 3600 seconds and uses up the day's single free try.
    const ResponseLaboratoryResearch sped =
        Await(Town().RequestDemonTownLaboratoryResearchAcceleration(NODE, 0, 0, {}));
    EXPECT_EQ(sped.freeCount, 1);
    EXPECT_NE(Await(Town().RequestDemonTownLaboratoryResearchAcceleration(NODE, 0, 0, {})).successCode, 0);
    // The day allows no advertised speed-up.
    EXPECT_NE(Await(Town().RequestDemonTownLaboratoryResearchAcceleration(NODE, 0, AD, {})).successCode, 0);
    const ResponseLaboratoryResearch unpaid =
        Await(Town().RequestDemonTownLaboratoryResearchAcceleration(NODE, 1, TICKETS, {}));
    EXPECT_EQ(unpaid.customErrorCode, ResponseBase::LACK_OF_CURRENCY);
    EXPECT_EQ(unpaid.currencyKey, DemonTown::SPEED_UP_TICKET);
    BuyTickets();
    // One ticket covers the 1800 seconds still left after the free speed-up, so one is charged and
    // two remain.
    const ResponseLaboratoryResearch paid =
        Await(Town().RequestDemonTownLaboratoryResearchAcceleration(NODE, 1, TICKETS, {}));
    EXPECT_EQ(paid.usedAmount, 1);
    EXPECT_EQ(Balance(ann, DemonTown::SPEED_UP_TICKET), TICKETS_PER_BUNDLE - 1);

    WallClock().Advance(TimeSpan::FromHours(8));
    const ResponseGetDemonTownBuildingLaboratory laboratory =
        Await(Town().RequestGetDemonTownBuildingLaboratory({}));
    ASSERT_THAT(laboratory.researches, SizeIs(1));
    EXPECT_EQ(laboratory.researches[0].currLevel, 1);
    // Eight hours hold 48 steps of 600 seconds, far more than the stock takes, so what is read is
    // the cap itself: 5 from the mine's row and 3 from the finished research.
    EXPECT_EQ(StockOf(20197), PICKAXE_CAP + 3);
}

TEST_F(BackendDemonTownTest, ANodeAtItsLastLevelResearchesNoMoreAndOpensTheNodeThatNeedsThatLevel) {
    constexpr int NEXT_NODE = 2;
    Publish("demonTownLaboratoryUpgradeData", R"([
        {"id": 1, "nodeId": 1, "level": 0, "abilityId": 1, "researchTime": 3600,
         "researchConditionBuildingIds": [5], "researchConditionBuildingLevels": [1]},
        {"id": 2, "nodeId": 1, "level": 1, "abilityId": 1, "abilityValue": 3},
        {"id": 3, "nodeId": 2, "level": 0, "abilityId": 1, "researchTime": 60, "conditionNodeIds": [1],
         "conditionNodeLevels": [1]},
        {"id": 4, "nodeId": 2, "level": 1, "abilityId": 1, "abilityValue": 1}])");
    const auto research = [&](int node) {
        return Await(Town().RequestDemonTownLaboratoryResearch(node, {})).successCode;
    };
    BuildMine();
    ASSERT_EQ(Upgrade(LABORATORY).successCode, 0);
    // Node 1 is still at level 0 here, and node 2 asks for it at level 1.
    EXPECT_NE(research(NEXT_NODE), 0);
    ASSERT_EQ(research(NODE), 0);
    WallClock().Advance(TimeSpan::FromHours(2));

    // No read comes between the clock and these requests, so starting a research must itself
    // settle the finished one. Otherwise node 2 would still find node 1 at level 0.
    EXPECT_NE(research(NODE), 0);
    EXPECT_EQ(research(NEXT_NODE), 0);
}

TEST_F(BackendDemonTownTest, TheLoadCarriesTheTownTheMineAndTheLaboratory) {
    BuildMine();
    const ResponseGetIntegrated load = Await(CloudOf(ann).Of<IntegratedRequests>().RequestGetIntegrated({}));
    ASSERT_EQ(load.successCode, 0);
    // Three buildings are in service, but the laboratory was never upgraded and has no record,
    // which leaves the mill and the mine.
    EXPECT_THAT(load.demonTown.As<ResponseGetMyDemonTown>().buildings, SizeIs(2));
    EXPECT_EQ(load.demonTownMining.As<ResponseGetDemonTownBuildingMine>().mineData.floor, 1);
    EXPECT_TRUE(load.demonTownlaboratory.As<ResponseGetDemonTownBuildingLaboratory>().researches.empty());
}

/// A golem whose unlock and promotions cost timber: grade 1 feeds 15 timber before its level, its last level
/// promotes at no chance until the second failure makes the third try certain, and grade 2 is the last.
class BackendGolemTest : public BackendDemonTownTest {
protected:
    static constexpr int FEED = 15;
    static constexpr int UNLOCK_COST = 10;
    static constexpr int PROMOTE_COST = 5;

    // The base constructor has already published the town, so the timber that the golem costs has
    // its mill.
    BackendGolemTest() { PublishGolem(); }

    void PublishGolem() {
        // The row of the golem's current grade and level prices its next step. The 50 gold of
        // grade 1, level 0 is counted by the game, so feeding is the only timber cost of that
        // level.
        Publish("magicLabUpgradeData", R"([
            {"id": 0, "grade": 0, "level": 0, "isMaxLevel": true, "upgradeCurrencyKeys": [20200],
             "upgradeCurrencyAmounts": [10], "upgradeSuccessRate": 1},
            {"id": 1, "grade": 1, "level": 0, "materialCurrencyKey": 20200, "materialCurrencyAmount": 15,
             "upgradeCurrencyKeys": [100], "upgradeCurrencyAmounts": [50]},
            {"id": 2, "grade": 1, "level": 1, "isMaxLevel": true, "upgradeCurrencyKeys": [20200],
             "upgradeCurrencyAmounts": [5], "upgradeSuccessRate": 0, "fixedUpgradeCount": 2},
            {"id": 3, "grade": 2, "level": 0, "isMaxLevel": true, "isMaxGrade": true}])");
    }

    DemonTownMagicLabGolemDto Golem() { return Await(Town().RequestGetDemonTownMagicLabGolem({})).golem; }
    ResponseDemonTownMagicLabGolem Feed(int amount) {
        return Await(Town().RequestDemonTownMagicLabGolemInput(amount, {}));
    }
    ResponseDemonTownMagicLabGolem LevelUp() {
        return Await(Town().RequestDemonTownMagicLabGolemUpgrade({}));
    }
    ResponseDemonTownMagicLabGolem Promote() {
        return Await(Town().RequestDemonTownMagicLabGolemPromote({}));
    }

    // An hour gives 12 steps worth 120 timber, cut to the cap of 50. That covers the longest path
    // tested here: 10 to unlock, 15 to feed and three promotions at 5 make 40.
    void FillTimber() {
        BuildMill();
        WallClock().Advance(TimeSpan::FromHours(1));
        ASSERT_EQ(StockOf(TIMBER), MILL_CAP);
    }
};

TEST_F(BackendGolemTest, AGolemIsUnlockedFedLevelledAndPromotedWithItsPity) {
    FillTimber();
    EXPECT_TRUE(Golem().canPromote) << "the locked golem's only step is its unlock";
    ASSERT_TRUE(Promote().isPromoteSuccess);
    EXPECT_EQ(StockOf(TIMBER), MILL_CAP - UNLOCK_COST);

    DemonTownMagicLabGolemDto golem = Golem();
    EXPECT_EQ(golem.grade, 1);
    EXPECT_EQ(golem.materialCurrencyKey, TIMBER);
    EXPECT_FALSE(golem.canUpgrade);
    // An amount that does not fit is refused whole: 16 offered to a gauge of 15 leaves it empty,
    // as the exact feed of 15 afterwards confirms.
    EXPECT_NE(Feed(FEED + 1).successCode, 0) << "more than the gauge holds";
    EXPECT_NE(LevelUp().successCode, 0) << "the gauge is not full";
    ASSERT_EQ(Feed(FEED).golem.usedMaterialCurrencyAmount, FEED);
    EXPECT_TRUE(Golem().canUpgrade);
    EXPECT_NE(Feed(1).successCode, 0) << "a full gauge takes no more";

    ASSERT_TRUE(LevelUp().isUpgradeSuccess);
    golem = Golem();
    EXPECT_EQ(golem.level, 1);
    EXPECT_TRUE(golem.canPromote);

    // A failed promotion is still a successful request, so successCode is 0 while isPromoteSuccess
    // is false. Each failure raises the try count that later makes the promotion certain.
    for (int failure = 1; failure <= 2; ++failure) {
        const ResponseDemonTownMagicLabGolem failed = Promote();
        ASSERT_EQ(failed.successCode, 0);
        EXPECT_FALSE(failed.isPromoteSuccess);
        EXPECT_EQ(failed.golem.upgradeTryCount, failure);
    }
    const ResponseDemonTownMagicLabGolem certain = Promote();
    EXPECT_TRUE(certain.isPromoteSuccess);
    EXPECT_EQ(certain.golem.grade, 2);
    EXPECT_EQ(certain.golem.upgradeTryCount, 0);
    EXPECT_TRUE(certain.golem.isReachedMaxGrade);
    // The two failures cost as much as the success: 50 - 10 - 15 - 3 * 5 leaves 10 timber.
    EXPECT_EQ(StockOf(TIMBER), MILL_CAP - UNLOCK_COST - FEED - 3 * PROMOTE_COST);
    EXPECT_NE(Promote().successCode, 0) << "the last grade";
}

// A fixedUpgradeCount of 0 must mean that no number of failures helps. Read as a count already
// reached, it would make the very first try certain.
TEST_F(BackendGolemTest, APromotionWithoutChanceOrPityNeverComesAndAGradeWithNoneAboveIsTheLast) {
    Publish("magicLabUpgradeData", R"([
        {"id": 0, "grade": 0, "level": 0, "isMaxLevel": true, "upgradeCurrencyKeys": [20200],
         "upgradeCurrencyAmounts": [10], "upgradeSuccessRate": 1},
        {"id": 1, "grade": 1, "level": 0, "isMaxLevel": true, "upgradeCurrencyKeys": [20200],
         "upgradeCurrencyAmounts": [5], "upgradeSuccessRate": 0, "fixedUpgradeCount": 0},
        {"id": 2, "grade": 2, "level": 0, "isMaxLevel": true, "isMaxGrade": true}])");
    FillTimber();
    ASSERT_TRUE(Promote().isPromoteSuccess);
    // After the unlock 40 timber remain, enough for three tries at 5, so lack of timber cannot be
    // what stops them.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const ResponseDemonTownMagicLabGolem failed = Promote();
        ASSERT_EQ(failed.successCode, 0);
        EXPECT_FALSE(failed.isPromoteSuccess) << attempt;
    }

    // The same grade once nothing lies above it, though no row says so.
    Publish("magicLabUpgradeData", R"([
        {"id": 0, "grade": 0, "level": 0, "isMaxLevel": true, "upgradeSuccessRate": 1},
        {"id": 1, "grade": 1, "level": 0, "isMaxLevel": true, "upgradeSuccessRate": 1}])");
    // The stored golem keeps grade 1 while its table changes under it. The new row has no cost and
    // a success rate of 1, so the missing grade 2 is the only reason left to refuse.
    EXPECT_TRUE(Golem().isReachedMaxGrade);
    EXPECT_FALSE(Golem().canPromote);
    EXPECT_NE(Promote().successCode, 0);
}

// Covers both ways of spending timber, promoting and feeding, each tried with less in stock than
// it costs.
TEST_F(BackendGolemTest, AShortStockIsRefusedWithItsKeyBeforeTheGolemChanges) {
    BuildMill();
    const ResponseDemonTownMagicLabGolem refused = Promote();
    EXPECT_TRUE(refused.isCustomException);
    EXPECT_EQ(refused.customErrorCode, ResponseBase::LACK_OF_CURRENCY);
    EXPECT_EQ(refused.currencyKey, TIMBER);
    EXPECT_EQ(Golem().grade, 0);

    // One step makes the 10 timber of the unlock, which empties the stock, and the next step
    // brings it back to 10.
    WallClock().Advance(TimeSpan::FromSeconds(300));
    ASSERT_TRUE(Promote().isPromoteSuccess);
    WallClock().Advance(TimeSpan::FromSeconds(300));
    ASSERT_EQ(StockOf(TIMBER), 10);
    // The gauge has room for all 15, so the refusal comes from the stock. The 10 timber held must
    // not be put in as a partial feed.
    const ResponseDemonTownMagicLabGolem shortFeed = Feed(FEED);
    EXPECT_EQ(shortFeed.customErrorCode, ResponseBase::LACK_OF_CURRENCY);
    EXPECT_EQ(Golem().usedMaterialCurrencyAmount, 0);
    EXPECT_EQ(StockOf(TIMBER), 10);
}

TEST_F(BackendGolemTest, AnInvadedTownKeepsItsGolem) {
    FillTimber();
    backend->Operate([&](Context& context) {
        DemonTown::MarkInvaded(context, ann.characterId, TIMBER, context.now.AddHours(1));
    });
    // The golem reports an invasion with the same code as a building upgrade. The stock is full,
    // so the refusal cannot come from the price, and nothing may be taken.
    EXPECT_EQ(Promote().customErrorCode, ResponseDemonTownBuildingUpgrade::TOWN_INVADED);
    EXPECT_EQ(StockOf(TIMBER), MILL_CAP);
}

TEST_F(BackendGolemTest, TheGolemOutlivesARestartAndTravelsInTheLoad) {
    FillTimber();
    ASSERT_TRUE(Promote().isPromoteSuccess);
    RestartBoth();
    PublishTown();
    // The golem's table is separate from the town's, so both are published again before the grade
    // is read.
    PublishGolem();
    ann = LogIn("ann");
    const ResponseGetIntegrated load = Await(CloudOf(ann).Of<IntegratedRequests>().RequestGetIntegrated({}));
    EXPECT_EQ(load.demoTownGolem.As<ResponseDemonTownMagicLabGolem>().golem.grade, 1);
    EXPECT_EQ(Golem().grade, 1);
}

}  // namespace
}  // namespace ember::backend
