/*
 * Parses small JSON samples into the records that describe a player's orbs, demon, golem and
 * wings, and writes one wing record back to text. No cloud or network takes part; the JSON reader
 * and writer are called directly, so a renamed field shows up here first.
 */
#include <gmock/gmock.h>

#include "engine/json/Json.h"
#include "sdk/cloud/beast_demon/BeastDemonRecords.h"
#include "sdk/cloud/demon_town/DemonTownRecords.h"
#include "sdk/cloud/orb/OrbRecords.h"
#include "sdk/cloud/wing/WingRecords.h"

namespace ember::vantel {
namespace {

using namespace testing;

// As the load of another player brings them.
TEST(OpponentRecordsTest, TheServersRecordsOfAPlayerAreRead) {
    const auto orbs = Json::Parse<std::vector<OrdDto>>(
        R"([{"orbPkId":5,"equippedObjectType":2,"isEquipped":true,"orbId":301,"craftedUnequippedEffectId":9}])");
    ASSERT_THAT(orbs, SizeIs(1));
    EXPECT_TRUE(orbs[0].isEquipped);
    EXPECT_EQ(orbs[0].craftedUnequippedEffectId, 9);

    const auto demon =
        Json::Parse<BeastDemonDto>(R"({"pkId":1,"starGrade":3,"awakeningAbilitySlot":[{"slotNumber":1}]})");
    EXPECT_EQ(demon.starGrade, 3);
    ASSERT_THAT(demon.awakeningAbilitySlot, SizeIs(1));
    EXPECT_EQ(demon.awakeningAbilitySlot[0].slotNumber, 1);

    // The amounts are read as fractions, so 1.5 must not be cut to 1.
    const auto golem = Json::Parse<DemonTownMagicLabGolemDto>(
        R"({"upgradeCurrencyKeys":[100,101],"upgradeCurrencyAmounts":[1.5,2.0],"upgradeSuccessRate":0.25})");
    EXPECT_THAT(golem.upgradeCurrencyAmounts, ElementsAre(1.5, 2.0));
    EXPECT_FLOAT_EQ(golem.upgradeSuccessRate, 0.25f);

    const auto demonWing = Json::Parse<DemonWingDto>(R"({"grade":2,"totalCurrencyAmount":9})");
    EXPECT_EQ(demonWing.grade, 2);
    EXPECT_EQ(demonWing.totalCurrencyAmount, 9);

    // Writing is checked as exact text, which pins both the key names and their order: wingId,
    // count, level.
    EXPECT_EQ(Json::Write(WingDto{.wingId = 2, .count = 1, .level = 4}),
              R"({"wingId":2,"count":1,"level":4})");
}

}  // namespace
}  // namespace ember::vantel
