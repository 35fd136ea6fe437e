/*
 * Plays the soul and ego requests of one signed-up player against small published tables and
 * checks what the backend grants, refuses and later loads. Each test sends its requests through
 * CloudOf(ann) and waits for every answer, so later requests act on the state left by earlier
 * ones. The results are then read back from the integrated load, whose soul and ego parts are
 * turned into the same response types that the separate requests use.
 */
#include <gmock/gmock.h>

#include "backend/routes/Egos.h"
#include "backend/routes/Souls.h"
#include "sdk/cloud/ego/EgoRequests.h"
#include "sdk/cloud/integrated/IntegratedRecords.h"
#include "sdk/cloud/integrated/IntegratedRequests.h"
#include "sdk/cloud/soul/SoulRequests.h"
#include "tests/support/BackendTest.h"

namespace ember::backend {
namespace {

using namespace vantel;
using testing::ElementsAre;
using testing::FieldsAre;

constexpr int SOUL = 11;
constexpr int EGO = 21;

/// Souls and egos follow the wings' rules, each with its own demon track.
class BackendSoulsAndEgosTest : public BackendTest {
protected:
    // Both demon tracks have a row for level 0 only, so each can be raised once. The soul's
    // upgrade from level 0 takes one copy, which is what the deal grants.
    BackendSoulsAndEgosTest() {
        Publish("soulData", R"([{"id": 11}])");
        Publish("soulUpgradeData", R"([{"id": 1, "soulId": 11, "level": 0, "upgradeCount": 1},
                                      {"id": 2, "soulId": 11, "level": 1}])");
        Publish("demonDealData", R"([{"id": 1, "grade": 1, "level": 0, "upgradeCostId": 1,
                                      "upgradeCostAmount": 5, "rewardSoulId": 11}])");
        Publish("egoData", R"([{"id": 21}])");
        Publish("demonEgoData", R"([{"id": 1, "grade": 1, "level": 0, "upgradeCostId": 1,
                                     "upgradeCostAmount": 5, "rewardEgoId": 21}])");
    }

    // Initialised before the constructor's body runs, so the player signs up before the tables
    // above are published.
    const TestPlayer ann = SignUp("ann");
};

TEST_F(BackendSoulsAndEgosTest, EachDemonTrackGrantsItsOwnKindIntoTheLoad) {
    const SoulRequests souls = CloudOf(ann).Of<SoulRequests>();
    const EgoRequests egos = CloudOf(ann).Of<EgoRequests>();
    EXPECT_EQ(Await(souls.PartialApplyDemonDeal(5, {})).rewardedSoul->soulId, SOUL);
    EXPECT_EQ(Await(egos.ApplyDemonEgo({})).rewardedEgo->egoId, EGO);
    // The first call moved the track to level 1, for which no row is published.
    EXPECT_FALSE(Await(egos.ApplyDemonEgo({})).IsSuccess());

    EXPECT_TRUE(Await(souls.UpgradeSoul(SOUL, 0, {})).IsSuccess());
    EXPECT_TRUE(Await(souls.EquipSoul(SOUL, {})).IsSuccess());
    EXPECT_TRUE(Await(egos.EquipEgo(EGO, {})).IsSuccess());
    EXPECT_TRUE(Await(souls.ChangeDemonPowerLook(SOUL, -2, EGO, {})).IsSuccess());
    // Soul 99 was never granted, so its look is refused and the look set just before must survive
    // into the load.
    EXPECT_FALSE(Await(souls.ChangeDemonPowerLook(99, -2, -2, {})).IsSuccess());

    const ResponseGetIntegrated load = Await(CloudOf(ann).Of<IntegratedRequests>().RequestGetIntegrated({}));
    const auto soulList = load.soul.As<ResponseGetSoulList>();
    // The one copy granted went into the upgrade: no copy is left and the level is 1.
    EXPECT_THAT(soulList.souls, ElementsAre(FieldsAre(SOUL, 0, 1, 0, 0)));
    EXPECT_EQ(soulList.equippedLookSoul->soulId, SOUL);
    EXPECT_EQ(load.ego.As<ResponseGetEgoList>().equippedEgo->egoId, EGO);
    EXPECT_EQ(load.demonEgo.As<ResponseGetDemonEgo>().demonEgo->level, 1);
}

// The soul tower's red dot counts the day's tries from the start, before the tower is read.
TEST_F(BackendSoulsAndEgosTest, TheStartsSoulListCarriesTheTowersStateAsTheListDoes) {
    const ResponseGetIntegrated load = Await(CloudOf(ann).Of<IntegratedRequests>().RequestGetIntegrated({}));
    const std::optional<SoulDungeonDto> atStart = load.soul.As<ResponseGetSoulList>().dungeonStatus;
    const std::optional<SoulDungeonDto> listed =
        Await(CloudOf(ann).Of<SoulRequests>().GetSoulList({})).dungeonStatus;
    // Reading an empty optional is undefined, so the test has to stop here if either answer lacks
    // the tower's state.
    ASSERT_TRUE(atStart.has_value());
    ASSERT_TRUE(listed.has_value());
    EXPECT_EQ(atStart->dailyFreePlayCount, listed->dailyFreePlayCount);
    EXPECT_EQ(atStart->dailyAdPlayCount, listed->dailyAdPlayCount);
    EXPECT_EQ(atStart->maxClearDungeonId, listed->maxClearDungeonId);
}

TEST_F(BackendSoulsAndEgosTest, ALookIsThatOfACompanionHeldOrNoneOrTheWornOnesOwn) {
    const SoulRequests souls = CloudOf(ann).Of<SoulRequests>();
    // Neither companion is granted yet. The same soul look is accepted at the end, once the deal
    // has given the soul.
    EXPECT_FALSE(Await(souls.ChangeDemonPowerLook(SOUL, -2, -2, {})).IsSuccess());
    EXPECT_FALSE(Await(souls.ChangeDemonPowerLook(-2, -2, EGO, {})).IsSuccess());
    EXPECT_TRUE(Await(souls.ChangeDemonPowerLook(-2, -1, -2, {})).IsSuccess());

    EXPECT_TRUE(Await(souls.PartialApplyDemonDeal(5, {})).IsSuccess());
    EXPECT_TRUE(Await(souls.ChangeDemonPowerLook(SOUL, -2, -2, {})).IsSuccess());
}

}  // namespace
}  // namespace ember::backend
