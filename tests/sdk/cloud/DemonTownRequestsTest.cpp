/*
 * Verifies the requests of the town, its buildings, mine, laboratory and golem, then two
 * properties of the records themselves. The request tests run through the cloud fixture and
 * compare whole paths and bodies. The record tests use neither a network nor a fixture, since they
 * parse JSON text or compute an index directly.
 */
#include <gmock/gmock.h>

#include "engine/json/Json.h"
#include "sdk/cloud/demon_town/DemonTownRequests.h"
#include "tests/support/CloudTest.h"

namespace ember::vantel {
namespace {

using namespace testing;

class DemonTownRequestsTest : public CloudTest {
protected:
    DemonTownRequests town = cloud.Of<DemonTownRequests>();
};

TEST_F(DemonTownRequestsTest, OnlyTheTownItselfEndsWithASlash) {
    ExpectSent(town.RequestGetMyDemonTown({}), "GET /demon-town/7/");
    ExpectSent(town.RequestGetDemonTownBuildingMine({}), "GET /demon-town/7/building/mine");
    ExpectSent(town.RequestGetDemonTownBuildingLaboratory({}), "GET /demon-town/7/building/laboratory");
    ExpectSent(town.RequestGetDemonTownMagicLabGolem({}), "GET /demon-town/7/magic-lab/golem");
}

TEST_F(DemonTownRequestsTest, TheProductionQueryCarriesItsKeysAsAnEscapedArray) {
    // With no keys the parameter is still present as an escaped empty array; it is not left out of
    // the query.
    ExpectSent(town.RequestGetDemonTownProduction({}, {}),
               "GET /demon-town/7/currency/production?currencyKeys=%5b%5d");
    ExpectSent(town.RequestGetDemonTownProduction({20200, 20197}, {}),
               "GET /demon-town/7/currency/production?currencyKeys=%5b20200%2c20197%5d");
}

TEST_F(DemonTownRequestsTest, BodiesKeepTheirKeysInOrderAndTheGolemSignsAnEmptyObject) {
    ExpectSent(town.RequestDemonTownBuildingUpgrade(3, {}), "POST /demon-town/7/building/upgrade",
               R"({"buildingId":3})");
    ExpectSent(town.RequestDemonTownBuildingUpgradeAcceleration(3, 2, {}),
               "POST /demon-town/7/building/upgrade/acceleration", R"({"buildingId":3,"useAmount":2})");
    ExpectSent(town.RequestDemonTownMining(1, 2, {}), "POST /demon-town/7/building/mining",
               R"({"row":1,"col":2})");
    // A useAmount of 0 is written into the body like any other number, and type comes last
    // although it is also the last argument.
    ExpectSent(town.RequestDemonTownLaboratoryResearchAcceleration(4, 0, 1, {}),
               "POST /demon-town/7/building/laboratory/research/acceleration",
               R"({"nodeId":4,"useAmount":0,"type":1})");
    // Golem upgrade and promotion take no arguments and post {}.
    ExpectSent(town.RequestDemonTownMagicLabGolemUpgrade({}), "POST /demon-town/7/magic-lab/golem/upgrade",
               "{}");
    ExpectSent(town.RequestDemonTownMagicLabGolemPromote({}), "POST /demon-town/7/magic-lab/golem/promote",
               "{}");
}

TEST(DemonTownRecordsTest, ACellOfTheMineMapIsRowTimesFivePlusColumn) {
    // Row 1 and column 2 give 1 * 5 + 2 = 7. The column has to stay below 5, because (0, 5) would
    // give 5, the same cell as (1, 0). The last row and column must land on the last cell, which
    // ties ROWS, COLUMNS and CELLS together.
    EXPECT_EQ(MineDto::CellIndex(1, 2), 7);
    EXPECT_EQ(MineDto::CellIndex(MineDto::ROWS - 1, MineDto::COLUMNS - 1), MineDto::CELLS - 1);
}

TEST(DemonTownRecordsTest, ABuildingsProductionAndItsInvasionAreRead) {
    // A status of 2 makes the building count as upgrading. The invader's profile is nested inside
    // the currency entry, so an invasion belongs to one production and not to the building as a
    // whole.
    const auto building = Json::Parse<ServerDataBuilding>(
        R"({"buildingId":1,"level":2,"status":2,"productionCurrencies":[{"currencyKey":20200,"amount":40,)"
        R"("isInInvade":true,"invaderCharacterProfile":{"nickname":"Ash","hpRatio":45.5}}]})");
    EXPECT_TRUE(building.IsUpgrading());
    ASSERT_THAT(building.productionCurrencies, SizeIs(1));
    EXPECT_TRUE(building.productionCurrencies[0].isInInvade);
    EXPECT_EQ(building.productionCurrencies[0].invaderCharacterProfile.nickname, "Ash");
}

}  // namespace
}  // namespace ember::vantel
