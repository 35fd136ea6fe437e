/*
 * Covers five groups of companion calls that follow similar conventions: souls, wings, egos,
 * carriages and beast demons. One fixture holds a requests object for each, and the tests are
 * arranged by the shape of the request rather than by group, so that deviations between them stand
 * out. The last test scripts answers and reads them through the Get methods, whereas the others
 * look at what the calls send.
 */
#include <gmock/gmock.h>

#include "sdk/cloud/beast_demon/BeastDemonRequests.h"
#include "sdk/cloud/carriage/CarriageRequests.h"
#include "sdk/cloud/ego/EgoRequests.h"
#include "sdk/cloud/soul/SoulRequests.h"
#include "sdk/cloud/wing/WingRequests.h"
#include "tests/support/CloudTest.h"

namespace ember::vantel {
namespace {

using namespace testing;

class CompanionRequestsTest : public CloudTest {
protected:
    SoulRequests souls = cloud.Of<SoulRequests>();
    WingRequests wings = cloud.Of<WingRequests>();
    EgoRequests egos = cloud.Of<EgoRequests>();
    CarriageRequests carriages = cloud.Of<CarriageRequests>();
    BeastDemonRequests beastDemons = cloud.Of<BeastDemonRequests>();
};

// The beast demon collection is the exception here: its path has no closing slash. Demon deal,
// demon wing and demon ego have their own root paths instead of lying below soul, wing or ego.
TEST_F(CompanionRequestsTest, ListsAreGetsAndEndWithASlash) {
    ExpectSent(souls.RequestGetSoulList({}), "GET /soul/7/");
    ExpectSent(wings.RequestGetWingList({}), "GET /wing/7/");
    ExpectSent(egos.RequestGetEgoList({}), "GET /ego/7/");
    ExpectSent(carriages.RequestGetCarriageList({}), "GET /carriage/7/");
    ExpectSent(beastDemons.RequestGetBeastDemonList({}), "GET /beast-demon/7/");
    ExpectSent(souls.RequestGetDemonDeal({}), "GET /demon-deal/7/");
    ExpectSent(wings.RequestGetDemonWing({}), "GET /demon-wing/7/");
    ExpectSent(egos.RequestGetDemonEgo({}), "GET /demon-ego/7/");
    ExpectSent(egos.RequestGetEgoDungeon({}), "GET /ego/7/dungeon/");
    ExpectSent(egos.RequestGetEgoDungeonRanking({}), "GET /ego/7/dungeon/ranking/");
    ExpectSent(beastDemons.RequestGetBeastDemonCollectionList({}), "GET /beast-demon/7/collection");
}

// The level is sent just as the caller gives it, so a soul at level 0 sends 0 and not the level it
// will reach. The 7 in the path has nothing to do with wingId 7, as the soul and ego calls with
// other ids show.
TEST_F(CompanionRequestsTest, UpgradesSendTheIdBeforeTheLevelFromWhichTheyRise) {
    ExpectSent(wings.UpgradeWing(7, 3, {}), "POST /wing/7/upgrade/", R"({"wingId":7,"level":3})");
    ExpectSent(souls.UpgradeSoul(2, 0, {}), "POST /soul/7/upgrade/", R"({"soulId":2,"level":0})");
    ExpectSent(egos.UpgradeEgo(4, 1, {}), "POST /ego/7/upgrade/", R"({"egoId":4,"level":1})");
    ExpectSent(carriages.UpgradeCarriage(3, 4, {}), "POST /carriage/7/upgrade/",
               R"({"carriageId":3,"level":4})");
    ExpectSent(carriages.EquipCarriage(3, {}), "POST /carriage/7/equip/", R"({"carriageId":3})");
    ExpectSent(wings.UnEquipWing(7, {}), "POST /wing/7/unequip/", R"({"wingId":7})");
}

// A call without arguments still posts {}, not an empty body. The partial form goes to a path of
// its own and adds the amount.
TEST_F(CompanionRequestsTest, AnApplySignsAnEmptyObjectAndAPartialOneItsAmount) {
    ExpectSent(wings.ApplyDemonWing({}), "POST /demon-wing/7/apply/", "{}");
    ExpectSent(souls.ApplyDemonDeal({}), "POST /demon-deal/7/apply/", "{}");
    ExpectSent(egos.PartialApplyDemonEgo(250, {}), "POST /demon-ego/7/partial-apply/",
               R"({"costAmount":250})");
}

TEST_F(CompanionRequestsTest, DungeonCallsSendTheirCountsAsArrays) {
    // The type of the first argument picks the overload. A number goes to clear/ as playType,
    // while a vector goes to clear/v2/ as playCount. Zeros inside the vector are kept, since the
    // position of a count carries meaning: {1, 0, 0} must stay three entries long.
    ExpectSent(souls.SoulDungeonClear(0, 12, {}), "POST /soul/7/dungeon/clear/",
               R"({"playType":0,"dungeonId":12})");
    ExpectSent(souls.SoulDungeonClear(std::vector{1, 0, 0}, 12, {}), "POST /soul/7/dungeon/clear/v2/",
               R"({"playCount":[1,0,0],"dungeonId":12})");
    ExpectSent(egos.EgoDungeonDailyRewardReceive(std::vector{0, 1}, {}),
               "POST /ego/7/dungeon/receive/reward/v2/", R"({"rewardCount":[0,1]})");
    // Negative ids such as -2 are sent unchanged next to ordinary ones.
    ExpectSent(souls.ChangeDemonPowerLook(-2, 5, -2, {}), "POST /character-look/7/demon/",
               R"({"soulId":-2,"wingId":5,"egoId":-2})");
}

TEST_F(CompanionRequestsTest, BeastDemonBodiesKeepTheirShapes) {
    ExpectSent(beastDemons.SummonBeastDemon(1, 5, {}), "POST /beast-demon/7/summon",
               R"({"summonType":1,"count":5})");
    // The nesting must survive: {501} and {502, 503} stay separate groups and are not flattened
    // into a single list of three ids.
    ExpectSent(beastDemons.PromoteBeastDemonGrade(12, {{501}, {502, 503}}, {}),
               "POST /beast-demon/7/promote/grade",
               R"({"promoteDataId":12,"materialPkIdList":[[501],[502,503]]})");
    // The bulk form wraps each promotion in an object with its own promoteDataId, so the materials
    // for 12 and 13 cannot mix.
    ExpectSent(beastDemons.BulkPromoteBeastDemonGrade({{12, {{501}, {502}}}, {13, {{504}, {505}}}}, {}),
               "POST /beast-demon/7/promote/grade/bulk",
               R"({"bulkPromoteMaterials":[{"promoteDataId":12,"materialPkIdList":[[501],[502]]},)"
               R"({"promoteDataId":13,"materialPkIdList":[[504],[505]]}]})");
    // The slot flag is written as a JSON true, not as 1.
    ExpectSent(beastDemons.AwakeningBeastDemon(501, true, 2, {}), "POST /beast-demon/7/ability/awakening",
               R"({"beastDemonPkId":501,"isExtraSlot":true,"slotNumber":2})");
    ExpectSent(beastDemons.EnrollBeastDemonCollection(3, {}), "POST /beast-demon/7/collection/enroll",
               R"({"collectionId":3})");
    // Expanding the bag is the one beast demon action in this test whose path ends with a slash.
    ExpectSent(beastDemons.BeastDemonBagExpand(2, {}), "POST /beast-demon/7/bag/expand/",
               R"({"upgradeCount":2})");
}

TEST_F(CompanionRequestsTest, AnswersAreReadIntoTheirRecords) {
    network->Answer("/wing/7/", R"({"wings":[{"wingId":2,"count":3,"level":1}],"equippedWing":{"wingId":2},
        "equippedLookWing":{"wingId":-2}})");
    const ResponseGetWingList list = Await(wings.GetWingList({}));
    ASSERT_THAT(list.wings, SizeIs(1));
    EXPECT_EQ(list.wings[0].count, 3);
    // The -2 for the equipped look is kept as it came, and is not read as an absent wing.
    EXPECT_EQ(list.equippedLookWing->wingId, -2);

    network->Answer("/ego/7/dungeon/", R"({"successCode":0,"lastClearLevel":4,"adRewardedCount":1})");
    const EgoDungeonDto dungeon = Await(egos.GetEgoDungeon({}));
    // A successCode of 0 counts as success, so the record can be asked directly instead of
    // comparing codes.
    EXPECT_TRUE(dungeon.IsSuccess());
    EXPECT_EQ(dungeon.lastClearLevel, 4);
}

}  // namespace
}  // namespace ember::vantel
