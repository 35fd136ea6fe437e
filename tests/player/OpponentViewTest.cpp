/*
 * Loads the JSON view of a player into an EnemyInfoManager and checks which stats its rules count
 * from it. A view holds the packed save under "data" and the server's records as members beside
 * it; the helpers of the fixture build both. Tests that need certain table values edit the shared
 * tables first, then load the view, then read the rules. Several views are wrong on purpose, with
 * unknown ids, repeated orbs or too many of them, and must load while the surplus adds nothing. A
 * view whose save cannot be read must be refused instead.
 */
#include "core/save/Compresson.h"
#include "engine/base/Format.h"
#include "engine/json/Json.h"
#include "player/EnemyInfoManager.h"
#include "player/rules/account/AccountRules.h"
#include "player/rules/demon_town/DemonTownStatRules.h"
#include "player/rules/orbs/OrbRules.h"
#include "player/rules/server_companions/CompanionRules.h"
#include "player/rules/server_companions/ServerCompanionRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "tables/shared/BeastDemonRows.h"
#include "tables/shared/CarriageRows.h"
#include "tables/shared/SoulRows.h"
#include "tables/shared/SpecialAppearanceRows.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

class OpponentViewTest : public PlayerTest {
protected:
    static JsonObject ViewWith(JsonValue data) { return JsonObject{{"data", std::move(data)}}; }

    /// A view of an empty save with these members of the server's, as JSON.
    static JsonObject ViewWithMembers(std::string_view members) {
        // The members become the top level of the view. "data" is set after parsing, so it
        // replaces a member of that name. The save inside is an empty object, but a packed one
        // under "sub_data": that loads, whereas a "data" with no "sub_data" is refused.
        JsonObject view = Json::Parse<JsonObject>(members);
        view["data"] = JsonObject{{"sub_data", Compresson::CompressString("{}")}};
        return view;
    }

    /// A view whose worn soul, of this id, carries two orbs of the power set.
    static JsonObject ViewWithTwoPowerOrbsOnSoul(int soulId) {
        // A template for Format(), where doubled braces stand for single ones, {0} is the orb's
        // key and {1} the soul it hangs on. The filled text goes into the outer template as an
        // argument, so its single braces are not read as places to fill.
        const std::string orb =
            R"({{"orbPkId": {0}, "equippedObjectType": 0, "equippedObjectId": {1}, "orbId": 0,
            "enchantLevel": 0, "setEffectId": 0, "craftedEquippedEffectId": -1, "craftedUnequippedEffectId": -1}})";
        // The orbs get the keys 1 and 2, because two entries under one key would count as a single
        // orb.
        return ViewWithMembers(Format(R"({{
            "soul": {{"souls": [{{"soulId": {0}}}], "equippedSoul": {{"soulId": {0}}}}},
            "orb": {{"orbList": [{1}, {2}]}}}})",
                                      soulId, Format(orb, 1, soulId), Format(orb, 2, soulId)));
    }

    // Fresh for each test, as the test library builds a new fixture every time. Loops that need
    // several loaded views make a manager of their own for each.
    EnemyInfoManager snapshot;
};

/// The second look holds strength, two points a level.
void GiveTheSecondLookStrength(vantel::SharedStaticDataWrapper& shared) {
    Edit(shared.specialAppearanceUpgradeData, [](std::vector<vantel::SpecialAppearanceUpgradeData>& rows) {
        for (vantel::SpecialAppearanceUpgradeData& row : rows) {
            if (row.appearanceId == 102) {
                row.holdingEffecttTypes = {vantel::SoulEffectType::MOD_STR};
                // Level 2 gives 4. Rows of other looks stay as they are.
                row.holdingEffecttValues = {2.0f * static_cast<float>(row.level)};
            }
        }
    });
}

TEST_F(OpponentViewTest, AViewLoadsItsRecordsPlainOrPackedAndCountsThePower) {
    const std::string subData = R"({"UserName":"Gore6742"})";
    const JsonObject records{{"sub_data", Compresson::CompressString(subData)}};
    // The same records as an object, as JSON text, and as that text packed. In the last form
    // "sub_data" is packed twice, once by itself and once with the whole.
    for (const JsonValue& data : {JsonValue(records), JsonValue(JsonValue(records).ToJson()),
                                  JsonValue(Compresson::CompressString(JsonValue(records).ToJson()))}) {
        // A new manager for each form, so that a name left from the form before cannot make this
        // one pass.
        EnemyInfoManager loaded;
        ASSERT_TRUE(loaded.LoadOpponentView(ViewWith(data), EnemyInfoManager::Side::OTHER)) << data.ToJson();
        EXPECT_EQ(loaded.Account().GetUserName(), "Gore6742");
        // A power above 0 shows that loading also counted the stats, with no further call by the
        // test.
        EXPECT_GT(loaded.TotalStats().GetUserBattlePower(), 0);
    }
}

TEST_F(OpponentViewTest, AViewThatDoesNotLoadWholeIsNoSideOfAFight) {
    // In order: no data, null, text that is no save, an object without records, the same as JSON
    // text, and a record whose JSON breaks off after its first key.
    const JsonObject views[] = {
        JsonObject{},
        ViewWith(JsonValue()),
        ViewWith(JsonValue("not a save")),
        ViewWith(JsonObject{}),
        ViewWith(JsonValue("{}")),
        ViewWith(JsonObject{{"sub_data", JsonValue(R"({"UserName":)")}}),
    };
    // One manager takes all six views in turn, so a refused view that left something behind would
    // show in the power.
    for (const JsonObject& view : views) {
        EXPECT_FALSE(snapshot.LoadOpponentView(view, EnemyInfoManager::Side::OWN))
            << JsonValue(view).ToJson();
        EXPECT_EQ(snapshot.TotalStats().GetUserBattlePower(), 0) << "it was never initialised";
    }
}

TEST_F(OpponentViewTest, TheTempleLooksTownAndGolemOfAViewEachFillTheirOwnStats) {
    GiveTheSecondLookStrength(shared);
    // Altar 0 raised twice, altar 1 never, altar 2 past its last level; then two research records of one
    // strength node, and the golem at grade 1, level 2.
    const JsonObject view = ViewWithMembers(R"({
        "hiddenTemple": {"hiddenTemples": [{"altarId": 0, "altarUpgradeCount": 2},
            {"altarId": 1, "altarUpgradeCount": 0}, {"altarId": 2, "altarUpgradeCount": 9}]},
        "specialAppearance": {"specialAppearances": [{"specialAppearanceId": 102, "level": 2},
            {"specialAppearanceId": 101, "level": 3}]},
        "researches": [{"nodeId": 1, "level": 3}, {"nodeId": 1, "level": 1}],
        "golem": {"grade": 1, "level": 2}})");
    ASSERT_TRUE(snapshot.LoadOpponentView(view, EnemyInfoManager::Side::OTHER));

    const ServerCompanionRules& companions = snapshot.ServerCompanions();
    const DemonTownStatRules& town = snapshot.Rule<DemonTownStatRules>();
    // The steps of an altar add up, so two raises give 1 + 2 = 3. The count of 9 on altar 2 goes
    // no further than the steps that exist, 1 + 2 + 4 = 7.
    EXPECT_DOUBLE_EQ(companions.GetHiddenTempleStatValue(StatType::MOD_ORB_POWER), 1 + 2);
    EXPECT_DOUBLE_EQ(companions.GetHiddenTempleStatValue(StatType::MOD_ORB_HP), 0);
    EXPECT_DOUBLE_EQ(companions.GetHiddenTempleStatValue(StatType::MOD_ORB_ACC), 1 + 2 + 4);
    // The altar that was never raised has no entry, not one of 0, and asking for its stat above
    // must not have added one.
    EXPECT_EQ(companions.hiddenTempleStatMap().size(), 2);
    // Only look 102 at level 2 counts here, 2 * 2 = 4; look 101 adds no strength.
    EXPECT_DOUBLE_EQ(companions.GetSpecialAppearanceStatValue(StatType::MOD_STR), 4);
    // Strength shows as a percentage, so the research's fractions count a hundredfold.
    EXPECT_NEAR(town.GetLaboratoryStatValue(StatType::MOD_STR), 6 + 2, 1e-4);
    EXPECT_NEAR(town.GetGolemStatValue(StatType::MOD_STR), 0.015, 1e-6);
    EXPECT_NEAR(town.GetGolemStatValue(StatType::MOD_LUK), 0.015, 1e-6);
    // The view lists no buildings, so the research and the golem must not spill into the town's
    // own stats.
    EXPECT_TRUE(town.demonTownStatMap().empty());

    // The sheet's hidden stats take nothing.
    snapshot.SetHiddenStat(StatType::MOD_STR, 5);
    // Reading the stat must not create an entry either, which the next line checks.
    EXPECT_DOUBLE_EQ(snapshot.GetHiddenStat(StatType::MOD_STR), 0);
    EXPECT_TRUE(snapshot.hiddenStatMap().Entries().empty());
}

TEST_F(OpponentViewTest, RowsAndPositionsThatTheTablesLackAddNothing) {
    // Each member names only what the tables lack: an altar, a look, a building, a node, a golem grade, an
    // orb with its set and crafted effects, a collection, and awakened abilities of no grade or index.
    const JsonObject view = ViewWithMembers(R"({
        "hiddenTemple": {"hiddenTemples": [{"altarId": 77, "altarUpgradeCount": 3}]},
        "specialAppearance": {"specialAppearances": [{"specialAppearanceId": 999, "level": 1}]},
        "buildings": [{"buildingId": 99, "level": 4}],
        "researches": [{"nodeId": 99, "level": 2}],
        "golem": {"grade": 99, "level": 1},
        "orb": {"orbList": [{"orbPkId": 1, "equippedObjectType": 4, "equippedObjectPkId": 9, "orbId": 500,
            "enchantLevel": 3, "setEffectId": 99, "craftedEquippedEffectId": 99,
            "craftedUnequippedEffectId": 99}]},
        "beastDemon": {"beastDemon": [], "equippedBeastDemon": {"pkId": 9, "beastDemonId": 999,
            "beastDemonType": 1, "awakeningAbilitySlot": [
            {"equippedAbility": {"grade": 9, "elementType": 1, "effectTypeIndex": 0, "effectValue": 1.2}},
            {"equippedAbility": {"grade": 0, "elementType": 1, "effectTypeIndex": 0, "effectValue": 1.2}},
            {"equippedAbility": {"grade": 1, "elementType": 1, "effectTypeIndex": 5, "effectValue": 1.2}},
            {"equippedAbility": {"grade": 1, "elementType": 77, "effectTypeIndex": 0, "effectValue": 1.2}}]}},
        "beastDemonCollection": {"collection": [{"collectionId": 99, "isCleared": true, "isEnrolled": true},
            {"collectionId": -1, "isCleared": true, "isEnrolled": true}]}})");
    // Unknown ids do not make a view fail to load; they are passed over one by one.
    ASSERT_TRUE(snapshot.LoadOpponentView(view, EnemyInfoManager::Side::OTHER));

    const ServerCompanionRules& companions = snapshot.ServerCompanions();
    const DemonTownStatRules& town = snapshot.Rule<DemonTownStatRules>();
    EXPECT_TRUE(companions.hiddenTempleStatMap().empty());
    EXPECT_TRUE(companions.specialAppearanceStatMap().empty());
    // Each of the four awakened abilities is wrong in one place: grade 9, grade 0, index 5,
    // element 77. With grade 1, element 1 and index 0 the same value of 1.2 does count, as a later
    // test shows.
    EXPECT_TRUE(companions.beastDemonStatMap().empty());
    EXPECT_TRUE(town.demonTownStatMap().empty());
    EXPECT_TRUE(town.laboratoryStatMap().empty());
    EXPECT_TRUE(town.golemStatMap().empty());
    EXPECT_TRUE(snapshot.Orbs().orbStatMap().empty());
}

TEST_F(OpponentViewTest, TheWornSoulLendsItsLastElementAndTheWornCarriageShowsItsLevel) {
    // The first soul's third level lends fire, then water.
    Edit(shared.soulUpgradeData, [](std::vector<vantel::SoulUpgradeData>& rows) {
        // Levels count from 0, so the row at index 2 is the one that a soul of level 2 wears. Of
        // its three effects two are elements, and the later one, water, must win over fire, with
        // an effect that is no element between them.
        rows[2].equipEffecttTypes = {vantel::SoulEffectType::ADD_PVP_FIRE, vantel::SoulEffectType::FINAL_DMG,
                                     vantel::SoulEffectType::ADD_PVP_WATER};
        rows[2].equipEffecttValues = {1, 2, 3};
    });
    // Level 1 wears a row that this test leaves alone and that lends no element. It still has a
    // counter row, the one with id 0, not a null pointer.
    const struct {
        int soulLevel;
        ElementType element;
        int counterRow;
    } cases[] = {{2, ElementType::WATER, 2}, {1, ElementType::NONE, 0}};
    for (const auto& [soulLevel, element, counterRow] : cases) {
        EnemyInfoManager seen;
        // The level is written twice, in the list of owned souls and in the worn soul, so that the
        // two records agree.
        const JsonObject view = ViewWithMembers(Format(
            R"({{"soul": {{"souls": [{{"soulId": 1, "level": {0}}}], "equippedSoul": {{"soulId": 1, "level": {0}}}}},
                "carriage": {{"carriages": [{{"carriageId": 1, "level": 3}}],
                              "equippedCarriage": {{"carriageId": 1, "level": 3}}}}}})",
            soulLevel));
        ASSERT_TRUE(seen.LoadOpponentView(view, EnemyInfoManager::Side::OTHER));
        const CompanionRules& companions = seen.Companions();
        EXPECT_EQ(companions.ElementType(), element) << soulLevel;
        // An assertion that ends the test, since the next line reads through the pointer.
        ASSERT_NE(companions.ElementCounterData(), nullptr);
        EXPECT_EQ(companions.ElementCounterData()->id, counterRow) << soulLevel;
        ASSERT_NE(companions.EquipCarriageUpgradeCache(), nullptr);
        EXPECT_EQ(companions.EquipCarriageUpgradeCache()->level, 3);
    }
}

TEST_F(OpponentViewTest, TheOrbSetsAddTheirHighestStepOnceHoweverOftenTheyAreCounted) {
    // Two orbs of the power set on the worn soul, which has two slots, reach the set's first step.
    const JsonObject view = ViewWithTwoPowerOrbsOnSoul(3);
    ASSERT_TRUE(snapshot.LoadOpponentView(view, EnemyInfoManager::Side::OWN));
    const double setPower = snapshot.Orbs().GetOrbStatValue(StatType::MOD_SET_POWER);
    EXPECT_DOUBLE_EQ(setPower, 300);
    // Loading has already counted the sets. Counting again must replace the earlier result: adding
    // to it would give 600.
    snapshot.Orbs().UpdateOrbSetData();
    EXPECT_DOUBLE_EQ(snapshot.Orbs().GetOrbStatValue(StatType::MOD_SET_POWER), setPower);
    // Apart from the set, each orb brings 1 of its own, and the second count must not change that
    // sum.
    EXPECT_DOUBLE_EQ(snapshot.Orbs().GetOrbStatValue(StatType::MOD_ORB_POWER), 1 + 1);
}

TEST_F(OpponentViewTest, AnOrbThatAViewListsTwiceCountsOnce) {
    // One orb of the power set on the worn soul, listed under its key a second time.
    const std::string orb = R"({"orbPkId": 1, "equippedObjectType": 0, "equippedObjectId": 1, "orbId": 0,
        "enchantLevel": 0, "setEffectId": 0, "craftedEquippedEffectId": -1, "craftedUnequippedEffectId": -1})";
    // {0} stands twice in the list, so both entries are the same text with the same key. Taken for
    // two orbs they would give an orb power of 2 and reach the set's first step.
    const JsonObject view = ViewWithMembers(Format(R"({{
        "soul": {{"souls": [{{"soulId": 1}}], "equippedSoul": {{"soulId": 1}}}},
        "orb": {{"orbList": [{0}, {0}]}}}})",
                                                   orb));
    ASSERT_TRUE(snapshot.LoadOpponentView(view, EnemyInfoManager::Side::OTHER));
    EXPECT_DOUBLE_EQ(snapshot.Orbs().GetOrbStatValue(StatType::MOD_ORB_POWER), 1);
    EXPECT_DOUBLE_EQ(snapshot.Orbs().GetOrbStatValue(StatType::MOD_SET_POWER), 0)
        << "one orb reaches no step";
}

TEST_F(OpponentViewTest, AWornSoulCarriesNoMoreOrbsThanItHasSlots) {
    // The first soul has one slot; a view hangs two orbs of the power set on it.
    const JsonObject view = ViewWithTwoPowerOrbsOnSoul(1);
    // The orbs have different keys, so it is the single slot that keeps one out. The same two orbs
    // on soul 3, which has two slots, give 2 and the set's 300.
    ASSERT_TRUE(snapshot.LoadOpponentView(view, EnemyInfoManager::Side::OTHER));
    EXPECT_DOUBLE_EQ(snapshot.Orbs().GetOrbStatValue(StatType::MOD_ORB_POWER), 1);
    // The set counts the orbs that found a slot, not those that the view lists.
    EXPECT_DOUBLE_EQ(snapshot.Orbs().GetOrbStatValue(StatType::MOD_SET_POWER), 0)
        << "one orb reaches no step";
}

TEST_F(OpponentViewTest, AnAwakenedAbilityAndAnEnrolledCollectionCountWithoutTheBeastDemonsOwnRow) {
    // The first collection is enrolled, the second only cleared.
    Edit(shared.beastDemonCollectionData, [](std::vector<vantel::BeastDemonCollectionData>& rows) {
        // The values 3 and 40 differ so that the sum tells which collection counted: 3 for the
        // first, 40 for the second, 43 for both.
        rows[0].effectTypes = {vantel::SoulEffectType::MOD_LUK};
        rows[0].effectValues = {3};
        rows[1].effectTypes = {vantel::SoulEffectType::MOD_LUK};
        rows[1].effectValues = {40};
    });
    // The tables have no beast demon 999, yet its awakened abilities must count. The second
    // collection leaves out "isEnrolled", which must read as not enrolled.
    const JsonObject view = ViewWithMembers(R"({"beastDemon": {"beastDemon": [], "equippedBeastDemon":
        {"pkId": 9, "beastDemonId": 999, "beastDemonType": 1, "awakeningAbilitySlot": [
        {"equippedAbility": {"grade": 1, "elementType": 1, "effectTypeIndex": 0, "effectValue": 1.2}},
        {"equippedAbility": {"grade": 1, "elementType": 1, "effectTypeIndex": 0, "effectValue": 0}}]}},
        "beastDemonCollection": {"collection": [{"collectionId": 0, "isCleared": true, "isEnrolled": true},
            {"collectionId": 1, "isCleared": true}]}})");
    ASSERT_TRUE(snapshot.LoadOpponentView(view, EnemyInfoManager::Side::OWN));
    // The second ability has a value of 0 and adds nothing to the 1.2 of the first.
    EXPECT_NEAR(snapshot.ServerCompanions().GetBeastDemonStatValue(StatType::MOD_STR), 1.2, 1e-6);
    EXPECT_DOUBLE_EQ(snapshot.ServerCompanions().GetBeastDemonStatValue(StatType::MOD_LUK), 3);
}

}  // namespace
}  // namespace ember
