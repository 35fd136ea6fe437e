/*
 * Drives the backend's orbs, bag, hidden temple, alchemy and orb boxes through the client's
 * requests. The fixture publishes small tables, and tests add or replace tables for the rule they
 * check. Give and GiveItem put orbs and currencies into a player's hands, a request then acts on
 * them, and the lists and balances are read back to see what it took or left. Refusals matter as
 * much as successes, and many tests supply just enough for one reason to explain them. Price, bag
 * room and counts are shared state, so the order of calls within a test is part of its meaning.
 */
#include <gmock/gmock.h>

#include <limits>

#include "backend/common/Currencies.h"
#include "backend/framework/Refusal.h"
#include "backend/routes/Orbs.h"
#include "backend/routes/Wings.h"
#include "engine/base/Clock.h"
#include "sdk/cloud/alchemy/AlchemyRequests.h"
#include "sdk/cloud/bag/BagRequests.h"
#include "sdk/cloud/hidden_temple/HiddenTempleRequests.h"
#include "sdk/cloud/integrated/IntegratedRecords.h"
#include "sdk/cloud/integrated/IntegratedRequests.h"
#include "sdk/cloud/mail/MailRequests.h"
#include "sdk/cloud/orb/OrbRequests.h"
#include "sdk/cloud/save/SaveRequests.h"
#include "tests/support/BackendTest.h"

namespace ember::backend {
namespace {

using namespace vantel;
using testing::ElementsAre;
using testing::SizeIs;

// The companion whose wingData row has two orb slots, 0 and 1; the row of companion 0 gives no
// orbCount.
constexpr int WING = 1;
constexpr int RED_ORB = 0;
constexpr int BLUE_ORB = 1;
// The currency that pays for enchants, crafting and bag steps in the fixture's tables.
constexpr int POWDER = 20160;
constexpr int SCROLL = 20208;

/// The orbs, the orb bag, the hidden temple and alchemy, which the backend holds whole.
class BackendOrbsTest : public BackendTest {
protected:
    BackendOrbsTest() {
        Publish("wingData", R"([{"id": 0, "grade": 1}, {"id": 1, "grade": 1, "orbCount": 2}])");
        // Only the red orb, id 0, is given crafting effects and a decompose amount, so the tests
        // of those actions use it.
        Publish("orbData", R"([{"id": 0, "grade": 1, "orbType": 0, "maxEnchantLevel": 2,
                                "decomposeAmount": 10, "enchantPerAmount": 5,
                                "activeCraftingEffectWrapperId": 0, "deactiveCraftingEffectWrapperId": 0},
                               {"id": 1, "grade": 1, "orbType": 1, "maxEnchantLevel": 2}])");
        // The rate is taken by the orb's current level: a red orb surely rises from 0 to 1 and
        // surely fails from 1 to 2, and a blue one always fails at 0. Both start with two tries,
        // and each roll costs 5 powder.
        Publish("orbUpgradeData", R"([{"id": 0, "grade": 1, "orbType": 0, "firstEnchantCount": 2,
                                       "priceCurrencyId": 20160, "priceCurrencyAmount": 5,
                                       "successRates": [1.0, 0.0]},
                                      {"id": 1, "grade": 1, "orbType": 1, "firstEnchantCount": 2,
                                       "priceCurrencyId": 20160, "priceCurrencyAmount": 5,
                                       "successRates": [0.0]}])");
        Publish("orbCraftingData", R"([{"grade": 1, "priceCurrencyId": 20160, "priceCurrencyAmount": 7}])");
        Publish("orbCraftingEffectWrapperData", R"([{"id": 0, "effectIds": [3], "rates": [1.0]}])");
        // The price stands in the row that is being left: going from capacity 3 to 4 costs the 10
        // of row 0. Row 1 is the last.
        Publish("bagExpansionData", R"([{"id": 0, "bagCount": 3, "costKey": 20160, "costValue": 10},
                                        {"id": 1, "bagCount": 4, "costKey": 20160, "costValue": 0}])");
        Publish("currencyData", R"([{"key": 20160, "isSync": true}, {"key": 20208, "isSync": true}])");
    }

    OrbRequests Orbs(const TestPlayer& player) { return CloudOf(player).Of<OrbRequests>(); }
    std::vector<OrdDto> ListOf(const TestPlayer& player) {
        return Await(Orbs(player).GetOrbList({})).orbList;
    }

    // Grants the orb inside the backend, with no price or request, and takes the id from the end
    // of the player's list, which relies on new orbs being listed last.
    int Give(const TestPlayer& player, int orbId) {
        backend->Operate([&](Context& context) { Orbs::Grant(context, player.characterId, orbId); });
        return ListOf(player).back().orbPkId;
    }

    const TestPlayer ann = SignUp("ann");
    const TestPlayer bob = SignUp("bob");
};

TEST_F(BackendOrbsTest, AnEnchantIsPaidBeforeItIsRolledAndIsRefusedWithoutThePrice) {
    const int orb = Give(ann, RED_ORB);
    EXPECT_FALSE(Await(Orbs(ann).EnchantOrb({orb}, {})).IsSuccess());
    EXPECT_EQ(ListOf(ann).at(0).enchantLevel, 0);

    // Pays for exactly two enchants at 5 each.
    GiveItem(ann, POWDER, 10);
    const ResponseOrbEnchant first = Await(Orbs(ann).EnchantOrb({orb}, {}));
    ASSERT_TRUE(first.IsSuccess());
    EXPECT_TRUE(first.enchantResult.at(0).isSuccess);
    const ResponseOrbEnchant second = Await(Orbs(ann).EnchantOrb({orb}, {}));
    EXPECT_FALSE(second.enchantResult.at(0).isSuccess);
    // The success raised the level from 0 to 1 and cost no try; the failure kept the level and
    // took one of the two tries.
    EXPECT_EQ(ListOf(ann).at(0).enchantLevel, 1);
    EXPECT_EQ(ListOf(ann).at(0).enchantableCount, 1);
    // Both tries were paid, and another orb's is refused for want of powder.
    EXPECT_FALSE(Await(Orbs(ann).EnchantOrb({orb}, {})).IsSuccess());
    EXPECT_EQ(ListOf(ann).at(0).enchantableCount, 1);
    EXPECT_FALSE(Await(Orbs(bob).EnchantOrb({orb}, {})).IsSuccess());

    // An orb without tries is refused although the price is there.
    const int spent = Give(ann, BLUE_ORB);
    // Enough for three enchants. Two sure failures use up both tries and 10 powder, which leaves
    // 5, so the third refusal cannot come from the price.
    GiveItem(ann, POWDER, 15);
    Await(Orbs(ann).EnchantOrb({spent}, {}));
    Await(Orbs(ann).EnchantOrb({spent}, {}));
    EXPECT_EQ(ListOf(ann).at(1).enchantableCount, 0);
    EXPECT_FALSE(Await(Orbs(ann).EnchantOrb({spent}, {})).IsSuccess());
}

TEST_F(BackendOrbsTest, AnOrbGoesIntoAHeldCompanionsSlotOnceOfItsKind) {
    const int red = Give(ann, RED_ORB);
    const int blue = Give(ann, BLUE_ORB);
    const auto equip = [&](int orb, int wing, int slot) {
        return Await(Orbs(ann).EquipOrb(orb, 1, wing, slot, {})).IsSuccess();
    };
    // Refused because ann does not hold the companion yet; the same call succeeds after the grant.
    EXPECT_FALSE(equip(red, WING, 0));
    backend->Operate([&](Context& context) { Wings::Grant(context, ann.characterId, WING, 1); });
    // Slot 2 is one past the end, since the companion has two slots counted from 0.
    EXPECT_FALSE(equip(red, WING, 2));
    EXPECT_TRUE(equip(red, WING, 0));
    // An orb that sits in a slot is not moved by equipping it again; it has to be taken out first.
    EXPECT_FALSE(equip(red, WING, 1));
    const int secondRed = Give(ann, RED_ORB);
    // Slot 1 is free, but the companion already carries an orb of the red kind.
    EXPECT_FALSE(equip(secondRed, WING, 1));
    EXPECT_TRUE(equip(blue, WING, 1));
    EXPECT_TRUE(Await(Orbs(ann).UnEquipOrb(blue, {})).IsSuccess());
    // Slot 0 still holds the red orb. Equipping blue there pushes red out, which is why red then
    // reads -1 as its object type.
    EXPECT_TRUE(equip(blue, WING, 0));
    const std::vector<OrdDto> orbs = ListOf(ann);
    EXPECT_EQ(orbs.at(0).equippedObjectType, -1);
    EXPECT_EQ(orbs.at(1).equippedObjectId, WING);
    EXPECT_TRUE(orbs.at(1).isEquipped);
    // An orb in a slot cannot be decomposed, and taking it out works once: a second time there is
    // nothing to take out.
    EXPECT_FALSE(Await(Orbs(ann).DecomposeOrb(blue, {})).IsSuccess());
    EXPECT_TRUE(Await(Orbs(ann).UnEquipOrb(blue, {})).IsSuccess());
    EXPECT_FALSE(Await(Orbs(ann).UnEquipOrb(blue, {})).IsSuccess());
}

TEST_F(BackendOrbsTest, ALockedOrbIsNeitherDecomposedNorCrafted) {
    const int orb = Give(ann, RED_ORB);
    // Pays for one crafting only. The crafting after the unlock succeeds, so the refused one must
    // not have taken the powder.
    GiveItem(ann, POWDER, 7);
    // The request carries no wanted state: each call flips the lock and answers with the new one,
    // so sending it twice undoes it.
    EXPECT_TRUE(Await(Orbs(ann).ChangeLockOrb(orb, {})).lockState);
    EXPECT_FALSE(Await(Orbs(ann).DecomposeOrb(orb, {})).IsSuccess());
    EXPECT_FALSE(Await(Orbs(ann).CraftingOrb({orb}, {})).IsSuccess());
    EXPECT_FALSE(Await(Orbs(ann).ChangeLockOrb(orb, {})).lockState);

    const ResponseOrbCrafting crafted = Await(Orbs(ann).CraftingOrb({orb}, {}));
    ASSERT_TRUE(crafted.IsSuccess());
    // Effect 3 is the only one in the wrapper and has rate 1.0. The orb names that wrapper for
    // both its equipped and its unequipped effect, so both become 3.
    EXPECT_EQ(crafted.craftingResult.at(0).craftedEquippedEffectId, 3);
    EXPECT_EQ(ListOf(ann).at(0).craftedUnequippedEffectId, 3);
    // The 7 powder are gone, so a second crafting cannot be paid.
    EXPECT_FALSE(Await(Orbs(ann).CraftingOrb({orb}, {})).IsSuccess());
    EXPECT_TRUE(Await(Orbs(ann).DecomposeOrb(orb, {})).IsSuccess());
    EXPECT_TRUE(ListOf(ann).empty());
}

TEST_F(BackendOrbsTest, AScrollIsUsedOnlyWhenHeldAndOnlyOnAnOrbThatLacksTries) {
    // Blue's success rate of 0.0 makes the enchant below a sure way to lose a try.
    const int orb = Give(ann, BLUE_ORB);
    EXPECT_FALSE(Await(Orbs(ann).UseOrbScroll(SCROLL, orb, {})).IsSuccess());
    GiveItem(ann, SCROLL, 1);
    // Its tries are whole, so the held scroll stays held.
    EXPECT_FALSE(Await(Orbs(ann).UseOrbScroll(SCROLL, orb, {})).IsSuccess());
    GiveItem(ann, POWDER, 5);
    // The failed roll takes the tries from 2 to 1, which is what makes the scroll usable.
    Await(Orbs(ann).EnchantOrb({orb}, {}));
    EXPECT_FALSE(Await(Orbs(ann).UseOrbScroll(SCROLL + 1, orb, {})).IsSuccess());
    const ResponseUseOrbScroll used = Await(Orbs(ann).UseOrbScroll(SCROLL, orb, {}));
    ASSERT_TRUE(used.IsSuccess());
    // Back to the two tries that the orb started with.
    EXPECT_EQ(used.scrollResult.enchantableCount, 2);
}

TEST_F(BackendOrbsTest, TheBagLimitsTheOrbsAndGrowsByPaidSteps) {
    const BagRequests bag = CloudOf(ann).Of<BagRequests>();
    EXPECT_EQ(Await(bag.GetBagList({})).bag.capacity, 3);
    Give(ann, RED_ORB);
    Give(ann, RED_ORB);
    Give(ann, RED_ORB);
    // The bag is full at 3. Grant reports that with a Refusal and does not drop the orb silently;
    // the check sits inside the operation, where the exception is thrown.
    backend->Operate(
        [&](Context& context) { EXPECT_THROW(Orbs::Grant(context, ann.characterId, RED_ORB), Refusal); });
    EXPECT_FALSE(Await(bag.BagExpand(1, {})).IsSuccess());
    GiveItem(ann, POWDER, 10);
    // Only one step is left in the table, so two are refused as a whole, and the powder stays for
    // the single step that follows.
    EXPECT_FALSE(Await(bag.BagExpand(2, {})).IsSuccess());
    EXPECT_TRUE(Await(bag.BagExpand(1, {})).IsSuccess());
    EXPECT_EQ(Await(bag.GetBagList({})).bag.capacity, 4);
    EXPECT_FALSE(Await(bag.BagExpand(1, {})).IsSuccess());
}

TEST_F(BackendOrbsTest, AStepCountPastWhatIsLeftOfTheBagIsRefusedHoweverLarge) {
    const BagRequests bag = CloudOf(ann).Of<BagRequests>();
    GiveItem(ann, POWDER, 10);
    ASSERT_TRUE(Await(bag.BagExpand(1, {})).IsSuccess());
    // Added to the bag's current id of 1, this count would overflow an int, so the limit must be
    // checked against the steps that are left and not against a sum.
    EXPECT_FALSE(Await(bag.BagExpand(std::numeric_limits<int>::max(), {})).IsSuccess());
    const BagDto grown = Await(bag.GetBagList({})).bag;
    EXPECT_THAT(std::tuple(grown.bagId, grown.capacity), testing::FieldsAre(1, 4));
}

TEST_F(BackendOrbsTest, AnAltarTakesTheOrbsItsLevelAsksForOnce) {
    // The tables nest: a page lists its altars, an altar its levels in order, and a level
    // describes its slots in parallel lists. Slot 0 here asks for grade 1 and type 0, slot 1 for
    // grade 1 and type 1.
    Publish("hiddenTempleWrapperData", R"([{"id": 0, "altarIds": [0]}])");
    Publish("hiddenTempleData", R"([{"id": 0, "altarLevelIds": [0, 1]}])");
    Publish("hiddenTempleLevelData", R"([{"id": 0, "upgradeOrbGrades": [1, 1], "upgradeOrbTypes": [0, 1],
                                          "upgradeOrbLevels": [0, 0]},
                                         {"id": 1, "upgradeOrbGrades": [], "upgradeOrbTypes": [],
                                          "upgradeOrbLevels": []}])");
    const int red = Give(ann, RED_ORB);
    const int blue = Give(ann, BLUE_ORB);
    const HiddenTempleRequests temple = CloudOf(ann).Of<HiddenTempleRequests>();
    // The right orbs in the wrong order: each is compared with the slot at its own position, so
    // blue fails where red is wanted.
    EXPECT_FALSE(Await(temple.RequestHiddenTempleRegister(0, 0, {blue, red}, {})).IsSuccess());
    // The second argument is the altar's level as the player knows it. The altar is still at 0, so
    // an offering for level 1 is refused.
    EXPECT_FALSE(Await(temple.RequestHiddenTempleRegister(0, 1, {red, blue}, {})).IsSuccess());
    // Neither refusal took an orb; an offering is taken whole or not at all.
    EXPECT_THAT(ListOf(ann), SizeIs(2));
    EXPECT_TRUE(Await(temple.RequestHiddenTempleRegister(0, 0, {red, blue}, {})).IsSuccess());
    EXPECT_TRUE(ListOf(ann).empty());
    EXPECT_EQ(Await(temple.RequestGetMyHiddenTemple({}))->hiddenTemples.at(0).altarUpgradeCount, 1);
    // The same offering again, as after a lost answer, is no second level.
    EXPECT_FALSE(Await(temple.RequestHiddenTempleRegister(0, 0, {red, blue}, {})).IsSuccess());
}

TEST_F(BackendOrbsTest, AnAltarAtItsHighestLevelTakesNoMoreOfferings) {
    Publish("hiddenTempleWrapperData", R"([{"id": 0, "altarIds": [0]}])");
    // One level only, so a single offering completes the altar.
    Publish("hiddenTempleData", R"([{"id": 0, "altarLevelIds": [0]}])");
    Publish("hiddenTempleLevelData", R"([{"id": 0, "upgradeOrbGrades": [1], "upgradeOrbTypes": [0],
                                          "upgradeOrbLevels": [0]}])");
    const std::vector<int> red{Give(ann, RED_ORB), Give(ann, RED_ORB)};
    const HiddenTempleRequests temple = CloudOf(ann).Of<HiddenTempleRequests>();
    ASSERT_TRUE(Await(temple.RequestHiddenTempleRegister(0, 0, {red[0]}, {})).IsSuccess());
    EXPECT_FALSE(Await(temple.RequestHiddenTempleRegister(0, 0, {red[1]}, {})).IsSuccess());
    // The second red orb is still there after the refusal.
    EXPECT_THAT(ListOf(ann), SizeIs(1));
    EXPECT_EQ(Await(temple.RequestGetMyHiddenTemple({}))->hiddenTemples.at(0).altarUpgradeCount, 1);
}

TEST_F(BackendOrbsTest, AnAltarOpensOnceThePreviousPageIsCompletedFarEnough) {
    Publish("hiddenTempleWrapperData", R"([{"id": 0, "altarIds": [0]},
                                           {"id": 1, "altarIds": [1], "unlockPreWrapperProgress": 0.5}])");
    // Altar 0 has two levels, both using level row 0, so one offering completes 1 of 2 and meets
    // the 0.5 that page 1 asks for.
    Publish("hiddenTempleData", R"([{"id": 0, "altarLevelIds": [0, 0]}, {"id": 1, "altarLevelIds": [0]},
                                    {"id": 2, "altarLevelIds": [0]}])");
    // Empty lists ask for no orbs, so an empty offering is a complete one.
    Publish("hiddenTempleLevelData", R"([{"id": 0, "upgradeOrbGrades": [], "upgradeOrbTypes": [],
                                          "upgradeOrbLevels": []}])");
    const HiddenTempleRequests temple = CloudOf(ann).Of<HiddenTempleRequests>();
    // The second page opens at half of the first; the third altar is on no page.
    EXPECT_FALSE(Await(temple.RequestHiddenTempleRegister(1, 0, {}, {})).IsSuccess());
    ASSERT_TRUE(Await(temple.RequestHiddenTempleRegister(0, 0, {}, {})).IsSuccess());
    EXPECT_TRUE(Await(temple.RequestHiddenTempleRegister(1, 0, {}, {})).IsSuccess());
    EXPECT_FALSE(Await(temple.RequestHiddenTempleRegister(2, 0, {}, {})).IsSuccess());
}

TEST_F(BackendOrbsTest, AnAltarsLevelWhoseListsDisagreeTakesNoOrb) {
    Publish("hiddenTempleWrapperData", R"([{"id": 0, "altarIds": [0]}])");
    Publish("hiddenTempleData", R"([{"id": 0, "altarLevelIds": [0]}])");
    // Both orbs fit each slot that the tables below do describe, so the refusals must come from
    // the lists' unequal lengths.
    const std::vector<int> red{Give(ann, RED_ORB), Give(ann, RED_ORB)};
    // The types, then the enchant levels, name one slot fewer than the grades.
    for (const char* level : {R"([{"id": 0, "upgradeOrbGrades": [1, 1], "upgradeOrbTypes": [0],
                                   "upgradeOrbLevels": [0, 0]}])",
                              R"([{"id": 0, "upgradeOrbGrades": [1, 1], "upgradeOrbTypes": [0, 0],
                                   "upgradeOrbLevels": [0]}])"}) {
        Publish("hiddenTempleLevelData", level);
        EXPECT_FALSE(Await(CloudOf(ann).Of<HiddenTempleRequests>().RequestHiddenTempleRegister(0, 0, red, {}))
                         .IsSuccess());
        EXPECT_THAT(ListOf(ann), SizeIs(2));
    }
}

TEST_F(BackendOrbsTest, AnAltarsSetRequirementTakesOnlyAnOrbOfThatSet) {
    constexpr int WANTED_SET = 2;
    constexpr int OTHER_SET = 1;
    Publish("hiddenTempleWrapperData", R"([{"id": 0, "altarIds": [0]}])");
    Publish("hiddenTempleData", R"([{"id": 0, "altarLevelIds": [0]}])");
    // orbSetIds runs parallel to the other lists: slot 0 wants set 2, and -1 in slot 1 accepts an
    // orb of any set.
    Publish("hiddenTempleLevelData", R"([{"id": 0, "upgradeOrbGrades": [1, 1], "upgradeOrbTypes": [0, 1],
                                          "upgradeOrbLevels": [0, 0], "orbSetIds": [2, -1]}])");
    // Gives an orb with a chosen set, which the fixture's Give cannot do, and returns its id
    // straight from the backend.
    const auto give = [&](int orbId, int setId) {
        int pkId = 0;
        backend->Operate([&](Context& context) {
            pkId = Orbs::Give(context, ann.characterId, {.setEffectId = setId, .grade = 1, .orbId = orbId},
                              true);
        });
        return pkId;
    };
    const int otherRed = give(RED_ORB, OTHER_SET);
    const int wantedRed = give(RED_ORB, WANTED_SET);
    const int blue = give(BLUE_ORB, OTHER_SET);
    const HiddenTempleRequests temple = CloudOf(ann).Of<HiddenTempleRequests>();
    EXPECT_FALSE(Await(temple.RequestHiddenTempleRegister(0, 0, {otherRed, blue}, {})).IsSuccess());
    EXPECT_THAT(ListOf(ann), SizeIs(3));
    // The second slot asks for no set.
    EXPECT_TRUE(Await(temple.RequestHiddenTempleRegister(0, 0, {wantedRed, blue}, {})).IsSuccess());
    // Of the three orbs, the accepted offering took two; the red one of the other set remains.
    EXPECT_THAT(ListOf(ann), SizeIs(1));
}

TEST_F(BackendOrbsTest, AlchemyKeepsItsDailyLimitUntilKoreanMidnightAndGrantsItsOrbs) {
    // A bundle is itself JSON kept in a string, hence the escaped quotes. Each craft takes 2
    // powder and makes one blue orb.
    Publish("mailBundleData",
            R"([{"id": 0, "isGroup": false, "bundle": "{\"itemId\": 20160, \"itemCount\": 2}"},
                                  {"id": 1, "isGroup": false,
                                   "bundle": "{\"itemId\": 1, \"itemCount\": 1, \"mailType\": 4}"}])");
    Publish("alchemyData", R"([{"id": 0, "enable": true, "materialMailBundleId": 0, "resultMailBundleId": 1,
                                "greatSuccessMailBundleId": 1, "maxProduceCount": 2, "resetType": 1,
                                "quantityPerProduction": 1, "obtainExp": 5}])");
    const AlchemyRequests alchemy = CloudOf(ann).Of<AlchemyRequests>();
    EXPECT_FALSE(Await(alchemy.RequestAlchemyCraft(0, 1, {}, {}, {})).IsSuccess());
    GiveItem(ann, POWDER, 6);
    // The 6 powder would pay for three crafts at 2 each, so it is the count that is refused and
    // not the price.
    EXPECT_FALSE(Await(alchemy.RequestAlchemyCraft(0, 3, {}, {}, {})).IsSuccess());
    const ResponseAlchemyCraft crafted = Await(alchemy.RequestAlchemyCraft(0, 2, {}, {}, {}));
    ASSERT_TRUE(crafted.IsSuccess());
    EXPECT_THAT(ListOf(ann), SizeIs(2));
    EXPECT_EQ(Await(alchemy.RequestGetMyAlchemy({}))->alchemyData.at(0).currQuantity, 2);
    // Two crafts cost 4 of the 6 powder. The 2 that are left would pay for one more, so the
    // refusal shows the day's limit.
    EXPECT_FALSE(Await(alchemy.RequestAlchemyCraft(0, 1, {}, {}, {})).IsSuccess());

    // A full day crosses one Korean midnight at whatever hour the test starts, and the old count
    // then drops out of the list.
    WallClock().Advance(TimeSpan::FromDays(1));
    EXPECT_TRUE(Await(alchemy.RequestGetMyAlchemy({}))->alchemyData.empty());
}

TEST_F(BackendOrbsTest, AWeeklyRecipesCountStartsAgainOnTheKoreanSundayAndKeepsTheCountsAlreadyKept) {
    Publish("mailBundleData",
            R"([{"id": 0, "isGroup": false, "bundle": "{\"itemId\": 20160, \"itemCount\": 1}"},
                                  {"id": 1, "isGroup": false, "bundle": "{\"itemId\": 20208, \"itemCount\": 1}"}])");
    Publish("alchemyData", R"([{"id": 0, "enable": true, "materialMailBundleId": 0, "resultMailBundleId": 1,
                                "greatSuccessMailBundleId": 1, "maxProduceCount": 2, "resetType": 2,
                                "quantityPerProduction": 2}])");
    const AlchemyRequests alchemy = CloudOf(ann).Of<AlchemyRequests>();
    // The count made in the current period. A recipe without one is not listed at all, so an empty
    // list reads as 0.
    const auto made = [&] {
        const std::optional<ResponseGetMyAlchemy> state = Await(alchemy.RequestGetMyAlchemy({}));
        EXPECT_TRUE(state.has_value());
        return !state || state->alchemyData.empty() ? 0 : state->alchemyData.front().currQuantity;
    };

    // Wednesday the 7th of January in Korea, counted as the weeks from Monday numbered it.
    const DateTime wednesday = DateTime::Parse("2026-01-07T03:00:00Z");
    WallClock().SetUtcNow(wednesday);
    // The nine hours bring the time to Korea, noon on that Wednesday. The whole-number divisions
    // then drop the hour and the day of the week, leaving the number of the week.
    const int64_t mondayWeek = (wednesday + TimeSpan::FromHours(9)).Ticks() / TimeSpan::TICKS_PER_DAY / 7;
    backend->Operate([&](Context& context) {
        // Stores a count of 2 for recipe 0 directly under the Monday-based week number, to show
        // that counts kept that way are still recognised.
        context.db.Run("INSERT INTO alchemy_counts VALUES (?, 0, ?, 2)", {ann.characterId, mondayWeek});
    });
    EXPECT_EQ(made(), 2);
    // Nine hours on, this is 23:59:59 on Saturday the 10th in Korea.
    WallClock().SetUtcNow(DateTime::Parse("2026-01-10T14:59:59Z"));
    EXPECT_EQ(made(), 2) << "Saturday's last second in Korea";

    // Six seconds later it is 00:00:05 on Sunday the 11th in Korea, and the count begins again.
    WallClock().SetUtcNow(DateTime::Parse("2026-01-10T15:00:05Z"));
    EXPECT_EQ(made(), 0) << "Sunday in Korea";
    GiveItem(ann, POWDER, 2);
    ASSERT_TRUE(Await(alchemy.RequestAlchemyCraft(0, 2, {}, {}, {})).IsSuccess());
    // 23:59:59 on Saturday the 17th in Korea. The new count has lasted past Monday the 12th, so
    // the week now runs from Sunday to Saturday.
    WallClock().SetUtcNow(DateTime::Parse("2026-01-17T14:59:59Z"));
    EXPECT_EQ(made(), 2) << "to the week's Saturday";
}

TEST_F(BackendOrbsTest, AnAlchemyCraftGivesItsResultOnceForEachProductionAskedFor) {
    // The recipe's quantity per production is the most crafts of one request, as the game's count offers.
    Publish("mailBundleData",
            R"([{"id": 0, "isGroup": false, "bundle": "{\"itemId\": 20160, \"itemCount\": 1}"},
                {"id": 1, "isGroup": false, "bundle": "{\"itemId\": 20208, \"itemCount\": 1}"}])");
    Publish("alchemyData", R"([{"id": 0, "enable": true, "materialMailBundleId": 0, "resultMailBundleId": 1,
                                "greatSuccessMailBundleId": 1, "quantityPerProduction": 3}])");
    const AlchemyRequests alchemy = CloudOf(ann).Of<AlchemyRequests>();
    GiveItem(ann, POWDER, 2);
    const ResponseAlchemyCraft crafted = Await(alchemy.RequestAlchemyCraft(0, 2, {}, {}, {}));
    ASSERT_TRUE(crafted.IsSuccess());
    ASSERT_THAT(crafted.craftedBundles, SizeIs(1));
    // Two crafts of one scroll each are reported as one bundle of 2. The quantity per production
    // of 3 does not multiply the result.
    EXPECT_EQ(crafted.craftedBundles[0].itemCount, 2);
}

TEST_F(BackendOrbsTest, AlchemyExperienceRaisesTheLevelStepByStepAndOpensTheRecipesOfThatLevel) {
    Publish("mailBundleData",
            R"([{"id": 0, "isGroup": false, "bundle": "{\"itemId\": 20160, \"itemCount\": 1}"},
                {"id": 1, "isGroup": false, "bundle": "{\"itemId\": 20208, \"itemCount\": 1}"}])");
    // Recipe 0 is open from level 1 and gives 25 experience a craft, recipe 1 needs level 2, and
    // recipe 2 is disabled.
    Publish("alchemyData", R"([
        {"id": 0, "enable": true, "materialMailBundleId": 0, "resultMailBundleId": 1,
         "greatSuccessMailBundleId": 1, "minAlchemyLevel": 1, "obtainExp": 25},
        {"id": 1, "enable": true, "materialMailBundleId": 0, "resultMailBundleId": 1,
         "greatSuccessMailBundleId": 1, "minAlchemyLevel": 2},
        {"id": 2, "enable": false, "materialMailBundleId": 0, "resultMailBundleId": 1,
         "greatSuccessMailBundleId": 1}])");
    Publish("alchemyLevelData", R"([{"level": 1, "needExpForNextLevel": 50},
                                    {"level": 2, "needExpForNextLevel": 200},
                                    {"level": 3, "isMaxLevel": true}])");
    const AlchemyRequests alchemy = CloudOf(ann).Of<AlchemyRequests>();
    GiveItem(ann, POWDER, 20);
    // A disabled recipe and one that is not there are refused, and so is a level not reached.
    for (const int refused : {2, 3, 1}) {
        EXPECT_FALSE(Await(alchemy.RequestAlchemyCraft(refused, 1, {}, {}, {})).IsSuccess()) << refused;
    }
    // None of the refusals took any powder.
    EXPECT_EQ(Balance(ann, POWDER), 20);

    // Experience is kept as what is left within the level. 25 stays at level 1; 25 + 25 = 50 pays
    // for level 2 and leaves 0; nine crafts add 225, of which 200 pay for level 3 and 25 remain.
    // At the highest level it goes on adding up, to 50.
    const struct {
        int quantity;
        int level;
        double exp;
    } steps[] = {{1, 1, 25}, {1, 2, 0}, {9, 3, 25}, {1, 3, 50}};
    for (const auto& [quantity, level, exp] : steps) {
        ASSERT_TRUE(Await(alchemy.RequestAlchemyCraft(0, quantity, {}, {}, {})).IsSuccess());
        const ResponseGetMyAlchemy state = *Await(alchemy.RequestGetMyAlchemy({}));
        EXPECT_EQ(state.level, level) << quantity;
        EXPECT_DOUBLE_EQ(state.exp, exp) << quantity;
    }
    // Refused at level 1 above, this recipe opens now that ann is at level 3.
    EXPECT_TRUE(Await(alchemy.RequestAlchemyCraft(1, 1, {}, {}, {})).IsSuccess());
}

TEST_F(BackendOrbsTest, AnAlchemyCraftAddsUpEachKindOfResultApart) {
    // With isGroup set, the result is a list of bundles instead of one, so a single craft makes a
    // scroll and 2 powder.
    Publish("mailBundleData",
            R"([{"id": 0, "isGroup": false, "bundle": "{\"itemId\": 20160, \"itemCount\": 1}"},
                {"id": 1, "isGroup": true,
                 "bundleGroup": "[{\"itemId\": 20208, \"itemCount\": 1}, {\"itemId\": 20160, \"itemCount\": 2}]"}])");
    Publish("alchemyData", R"([{"id": 0, "enable": true, "materialMailBundleId": 0, "resultMailBundleId": 1,
                                "greatSuccessMailBundleId": 1}])");
    GiveItem(ann, POWDER, 2);
    const ResponseAlchemyCraft crafted =
        Await(CloudOf(ann).Of<AlchemyRequests>().RequestAlchemyCraft(0, 2, {}, {}, {}));
    // Results are summed by item across the crafts and keep the group's order: 2 × 1 scroll, then
    // 2 × 2 powder.
    ASSERT_THAT(crafted.craftedBundles, SizeIs(2));
    EXPECT_EQ(crafted.craftedBundles[0].itemId, SCROLL);
    EXPECT_EQ(crafted.craftedBundles[0].itemCount, 2);
    EXPECT_EQ(crafted.craftedBundles[1].itemId, POWDER);
    EXPECT_EQ(crafted.craftedBundles[1].itemCount, 4);
}

TEST_F(BackendOrbsTest, AnAlchemyCraftCountsTheCurrenciesThatItMakes) {
    // An orb and an item that the game counts itself make powder, which the server counts.
    Publish("mailBundleData",
            R"([{"id": 0, "isGroup": true,
                 "bundleGroup": "[{\"itemId\": 0, \"itemCount\": 1, \"mailType\": 4}, {\"itemId\": 100, \"itemCount\": 5}]"},
                {"id": 1, "isGroup": false, "bundle": "{\"itemId\": 20160, \"itemCount\": 30}"}])");
    Publish("alchemyData", R"([{"id": 0, "enable": true, "materialMailBundleId": 0, "resultMailBundleId": 1,
                                "greatSuccessMailBundleId": 1}])");
    const int orb = Give(ann, RED_ORB);
    const ResponseAlchemyCraft crafted =
        Await(CloudOf(ann).Of<AlchemyRequests>().RequestAlchemyCraft(0, 1, {orb}, {}, {}));
    ASSERT_TRUE(crafted.IsSuccess());
    EXPECT_EQ(Balance(ann, POWDER), 30);
    EXPECT_THAT(ListOf(ann), testing::IsEmpty());
}

TEST_F(BackendOrbsTest, ARecipeWhosePriceTheServerDoesNotCountMakesNothingThatItCounts) {
    Publish("mailBundleData",
            R"([{"id": 0, "isGroup": false, "bundle": "{\"itemId\": 100, \"itemCount\": 5}"},
                {"id": 1, "isGroup": false, "bundle": "{\"itemId\": 20160, \"itemCount\": 30}"},
                {"id": 2, "isGroup": false, "bundle": "{\"itemId\": 101, \"itemCount\": 30}"}])");
    // Recipe 0 makes an uncounted item in the ordinary case and counted powder on a great success,
    // which its rate makes certain. Recipe 1 makes the uncounted item either way. Both ask for
    // item 100, which the currency table does not list, so only the first is refused.
    Publish("alchemyData", R"([{"id": 0, "enable": true, "materialMailBundleId": 0, "resultMailBundleId": 2,
                                "greatSuccessMailBundleId": 1, "greatSuccessRate": 1.0},
                               {"id": 1, "enable": true, "materialMailBundleId": 0, "resultMailBundleId": 2,
                                "greatSuccessMailBundleId": 2}])");
    const AlchemyRequests alchemy = CloudOf(ann).Of<AlchemyRequests>();
    // The first recipe's great success makes powder.
    EXPECT_FALSE(Await(alchemy.RequestAlchemyCraft(0, 1, {}, {}, {})).IsSuccess());
    EXPECT_EQ(Balance(ann, POWDER), 0);
    EXPECT_TRUE(Await(alchemy.RequestAlchemyCraft(1, 1, {}, {}, {})).IsSuccess());
}

TEST_F(BackendOrbsTest, TheLoadAndAnotherPlayersViewCarryTheOrbs) {
    Give(ann, RED_ORB);
    const ResponseGetIntegrated load = Await(CloudOf(ann).Of<IntegratedRequests>().RequestGetIntegrated({}));
    // The load carries each part as JSON under its own field, and As reads it as the answer that
    // the separate request would give.
    EXPECT_THAT(load.orb.As<ResponseGetOrbList>().orbList, SizeIs(1));
    EXPECT_EQ(load.bag.As<ResponseGetBagList>().bag.capacity, 3);
    // Alchemy starts at level 1, before any craft.
    EXPECT_EQ(load.alchemy.As<ResponseGetMyAlchemy>().level, 1);
    EXPECT_TRUE(load.hiddenTemple.IsObject());

    SaveRequests saves(CloudOf(bob));
    const JsonValue view = Await(saves.RequestGetEnemyUserDataAll(ann.characterId, 0, {}));
    EXPECT_THAT(view.AsObject().At("orb").As<ResponseGetOrbList>().orbList, SizeIs(1));
}

TEST_F(BackendOrbsTest, AnOrbBoxOpensOnlyWhenHeldAndDrawsByItsCumulativeRates) {
    constexpr int ORB_BOX = 20270;
    constexpr int CHOICE_BOX = 20271;
    // Publishing replaces the whole table, so powder has to be listed again. The obtainParams lead
    // to the box's row: 7 in randomBoxData for the random box, 0 in pickupBoxData for the choice
    // box.
    Publish("currencyData", R"([{"key": 20160, "isSync": true},
                                {"key": 20270, "isSync": true, "obtainType": 3, "obtainParams": [7]},
                                {"key": 20271, "isSync": true, "obtainType": 5, "obtainParams": [0]}])");
    // Cumulative: the first bundle never comes, the second always, the third never.
    Publish("randomBoxData", R"([{"id": 7, "mailBundleIds": [1, 2, 3], "rates": [0.0, 1.0, 1.0]}])");
    Publish("pickupBoxData", R"([{"id": 0, "mailBundleIds": [1]}])");
    Publish("mailBundleData", R"([{"id": 0, "isGroup": true, "bundleGroup": "[]"},
        {"id": 1, "bundle": "{\"itemId\": 0, \"itemCount\": 1, \"mailType\": 4}"},
        {"id": 2, "isGroup": true, "bundleGroup":
            "[{\"itemId\": 1, \"itemCount\": 1, \"mailType\": 4}, {\"itemId\": 20160, \"itemCount\": 5}]"},
        {"id": 3, "bundle": "{\"itemId\": 0, \"itemCount\": 9, \"mailType\": 4}"}])");
    const MailRequests mails = CloudOf(ann).Of<MailRequests>();

    // None held, more than held, a currency that is no box: refused, nothing changes.
    EXPECT_FALSE(Await(mails.RequestOpenRandomBox(ORB_BOX, 1, -1, {})).IsSuccess());
    GiveItem(ann, ORB_BOX, 3);
    EXPECT_FALSE(Await(mails.RequestOpenRandomBox(ORB_BOX, 4, -1, {})).IsSuccess());
    EXPECT_FALSE(Await(mails.RequestOpenRandomBox(POWDER, 1, -1, {})).IsSuccess());
    EXPECT_TRUE(ListOf(ann).empty());
    EXPECT_EQ(Balance(ann, ORB_BOX), 3);

    // Each box yields bundle 2, a blue orb and 5 powder. Two boxes are summed by item: 2 orbs and
    // 10 powder.
    const ResponseOpenRandomBox opened = Await(mails.RequestOpenRandomBox(ORB_BOX, 2, -1, {}));
    ASSERT_TRUE(opened.IsSuccess());
    ASSERT_THAT(opened.rewardBundles, SizeIs(2));
    EXPECT_EQ(opened.rewardBundles[0].itemId, BLUE_ORB);
    EXPECT_EQ(opened.rewardBundles[0].itemCount, 2);
    EXPECT_EQ(opened.rewardBundles[1].itemCount, 10);
    EXPECT_THAT(ListOf(ann), SizeIs(2));
    EXPECT_EQ(ListOf(ann).at(0).orbId, BLUE_ORB);
    EXPECT_EQ(Balance(ann, ORB_BOX), 1);
    EXPECT_EQ(Balance(ann, POWDER), 10);

    // A pick-up box still opens by its choice, not by chance; then the bag is full and a box stays shut.
    GiveItem(ann, CHOICE_BOX, 1);
    // The third argument is the position of the choice in mailBundleIds: 0 selects bundle 1, a red
    // orb. The random box is opened with -1 instead.
    const ResponseOpenRandomBox picked = Await(mails.RequestOpenRandomBox(CHOICE_BOX, 1, 0, {}));
    ASSERT_TRUE(picked.IsSuccess());
    EXPECT_EQ(picked.rewardBundles.at(0).itemId, RED_ORB);
    // Two blue orbs and a red one fill the capacity of 3. The box still counted afterwards shows
    // that it is not used up when its orb has no room.
    EXPECT_FALSE(Await(mails.RequestOpenRandomBox(ORB_BOX, 1, -1, {})).IsSuccess());
    EXPECT_THAT(ListOf(ann), SizeIs(3));
    EXPECT_EQ(Balance(ann, ORB_BOX), 1);
    EXPECT_TRUE(ListOf(bob).empty());
}

}  // namespace
}  // namespace ember::backend
