/*
 * Plays one player's carriage calls against a running backend whose published tables set each
 * level's price. Copies are granted on the server's side, then spent and ridden through the
 * client's requests. What is ridden is read back twice, from the carriage list and from the
 * integrated load, and both must agree.
 */
#include <gmock/gmock.h>

#include "backend/routes/Carriages.h"
#include "sdk/cloud/carriage/CarriageRequests.h"
#include "sdk/cloud/integrated/IntegratedRecords.h"
#include "sdk/cloud/integrated/IntegratedRequests.h"
#include "tests/support/BackendTest.h"

namespace ember::backend {
namespace {

using namespace vantel;
using testing::ElementsAre;
using testing::FieldsAre;

constexpr int CART = 3;
constexpr int WAGON = 4;

/// The carriages, held by kind.
class BackendCarriagesTest : public BackendTest {
protected:
    BackendCarriagesTest() {
        Publish("carriageData", R"([{"id": 3}, {"id": 4}])");
        // The cart costs two copies at level 0, and its row for level 1 has no level after it. The
        // wagon has no rows, so it cannot be upgraded.
        Publish("carriageUpgradeData", R"([{"id": 1, "carriageId": 3, "level": 0, "upgradeCount": 2},
                                          {"id": 2, "carriageId": 3, "level": 1, "upgradeCount": 2}])");
    }

    CarriageRequests Carriages(const TestPlayer& player) { return CloudOf(player).Of<CarriageRequests>(); }

    void Give(const TestPlayer& player, int carriageId, int count) {
        backend->Operate(
            [&](Context& context) { Carriages::Grant(context, player.characterId, carriageId, count); });
    }

    const TestPlayer ann = SignUp("ann");
};

TEST_F(BackendCarriagesTest, UpgradesSpendCopiesUpToTheLastLevelAndOneIsRidden) {
    Give(ann, CART, 5);
    Give(ann, WAGON, 1);
    const CarriageRequests carriages = Carriages(ann);
    // Two of the five copies go, which leaves three at level 1. The same call again names a level
    // that the cart has left.
    EXPECT_TRUE(Await(carriages.UpgradeCarriage(CART, 0, {})).IsSuccess());
    EXPECT_FALSE(Await(carriages.UpgradeCarriage(CART, 0, {})).IsSuccess());
    // Three copies would cover the price of two, so the refusal comes from the last level.
    EXPECT_FALSE(Await(carriages.UpgradeCarriage(CART, 1, {})).IsSuccess());
    EXPECT_FALSE(Await(carriages.UpgradeCarriage(WAGON, 0, {})).IsSuccess());

    EXPECT_TRUE(Await(carriages.EquipCarriage(CART, {})).IsSuccess());
    EXPECT_TRUE(Await(carriages.EquipCarriage(WAGON, {})).IsSuccess());
    const ResponseGetCarriageList list = Await(carriages.GetCarriageList({}));
    EXPECT_THAT(list.carriages, ElementsAre(FieldsAre(CART, 3, 1), FieldsAre(WAGON, 1, 0)));
    EXPECT_EQ(list.equippedCarriage->carriageId, WAGON);

    const ResponseGetIntegrated load = Await(CloudOf(ann).Of<IntegratedRequests>().RequestGetIntegrated({}));
    EXPECT_EQ(load.carriage.As<ResponseGetCarriageList>().equippedCarriage->carriageId, WAGON);
}

}  // namespace
}  // namespace ember::backend
