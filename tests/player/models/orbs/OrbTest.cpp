/*
 * Checks the stats that orbs, their sets and the hidden temple give a player, along with the bag,
 * alchemy and the requests behind them, over small hand-written tables. A test feeds a server
 * reply to an Init or update call, and the static models then place the orbs on wings, souls or
 * companions, from which the user's stats are worked out. Those models hold state between calls,
 * so several tests repeat an Init and check that nothing doubles or lingers. Failed requests are
 * scripted through the fake network to see what is read again afterwards.
 */
#include <gmock/gmock.h>

#include "core/save/Compresson.h"
#include "engine/json/Json.h"
#include "player/EnemyInfoManager.h"
#include "player/UserInfoManager.h"
#include "player/models/alchemy/Alchemy.h"
#include "player/models/hidden_temple/HiddenTemple.h"
#include "player/models/orbs/BagExpansion.h"
#include "player/models/orbs/Orb.h"
#include "player/models/soul/Soul.h"
#include "player/models/wing/Wing.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/orbs/OrbRules.h"
#include "player/rules/server_companions/CompanionRules.h"
#include "sdk/static_data/VantelStaticData.h"
#include "session/QXVantelManager.h"
#include "session/alchemy/AlchemyCalls.h"
#include "session/orb/OrbCalls.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/types/ItemType.h"
#include "tests/support/RecordingServices.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"

namespace ember::Player {
namespace {

using namespace vantel;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int WING = 1;
constexpr int OTHER_WING = 2;
// A soul and a wing can share the number 1, as the equippedObjectType beside it tells them apart:
// in the lists below 0 goes with a soul, 1 with a wing and 4 with a beast demon.
constexpr int SOUL = 1;
constexpr int SET = 2;

/// Orb 0 has its main effect per level and sub steps at 3, 6 and 9; orb 1 is of another kind.
constexpr std::string_view ORBS = R"([
    {"id": 0, "grade": 2, "orbType": 0, "maxEnchantLevel": 9, "mainEffect": "ADD_HP",
     "mainEffectValues": [10, 11, 12, 13, 14, 15, 16, 17, 18, 19], "openEnchantLevels": [3, 6, 9],
     "subEffect": "ADD_POWER", "subEffectValues": [1, 2, 4]},
    {"id": 1, "grade": 2, "orbType": 1, "maxEnchantLevel": 9, "mainEffect": "ADD_HP",
     "mainEffectValues": [100]}])";

class OrbTest : public SessionTest {
protected:
    OrbTest() {
        // The wing list read at the end of this constructor refers to wings 1 and 2 of these rows,
        // so the tables go in first. Some ids used by the tests are left out on purpose of the
        // rows, such as orb 9 and crafting effect 2, to show that unknown ids add nothing.
        VantelStaticData::Get().SetShared(SharedTables({
            {"wingData", R"([{"id": 0}, {"id": 1, "orbCount": 3}, {"id": 2, "orbCount": 3}])"},
            {"soulData", R"([{"id": 0}, {"id": 1, "orbCount": 3}])"},
            {"orbData", std::string(ORBS)},
            {"orbUpgradeData", R"([{"id": 0, "grade": 2, "orbType": 0, "firstEnchantCount": 3,
                                    "successRates": [0.5]}])"},
            {"orbCraftingEffectData", R"([{"id": 0, "effectType": "ADD_HP", "effectValue": 1000},
                                          {"id": 1, "effectType": "ADD_POWER", "effectValue": 500}])"},
            {"orbSetData", R"([{"id": 0}, {"id": 1},
                               {"id": 2, "effectType": "ADD_ACC", "openOrbCount": [2, 4, 6],
                                "effectValues": [5, 50, 500]}])"},
            {"bagExpansionData", R"([{"id": 0, "bagCount": 30, "costValue": 10},
                                     {"id": 1, "bagCount": 40, "costValue": 0}])"},
            {"bagFilterData", R"([{"itemId": 20160}])"},
            {"hiddenTempleWrapperData", R"([{"id": 0, "altarIds": [0]},
                                            {"id": 1, "altarIds": [1], "unlockPreWrapperProgress": 0.5}])"},
            {"hiddenTempleData",
             R"([{"id": 0, "altarLevelIds": [0, 1, 1]}, {"id": 1, "altarLevelIds": [1]}])"},
            {"hiddenTempleLevelData", R"([
                {"id": 0, "effectType": "ADD_HP", "effectValue": 7, "upgradeOrbGrades": [2, 2],
                 "upgradeOrbTypes": [0, 1], "upgradeOrbLevels": [0, 0]},
                {"id": 1, "effectType": "ADD_HP", "effectValue": 3, "upgradeOrbGrades": [],
                 "upgradeOrbTypes": [], "upgradeOrbLevels": []}])"},
            {"specialAppearanceUpgradeData",
             R"([{"id": 0, "appearanceId": 101, "level": 0, "holdingEffecttTypes": ["ADD_POWER"],
                  "holdingEffecttValues": [40]}])"},
            {"alchemyBigCategoryData", R"([{"bigCategoryType": 0, "enable": true}])"},
            {"alchemyMiddleCategoryData", R"([{"middleCategoryType": 0, "alchemyIds": [0]}])"},
            {"alchemyData", R"([{"id": 0, "enable": true, "maxProduceCount": 5, "resetType": 1}])"},
        }));
        // Both wings are owned but wing 1 alone is worn. Tests use wing 2 as the holder whose orbs
        // fill slots without lending their main, sub or set effects.
        Wing::Init({}, Json::Parse<ResponseGetWingList>(
                           R"({"wings":[{"wingId":1},{"wingId":2}],"equippedWing":{"wingId":1}})"));
    }

    static ResponseGetOrbList List(std::string_view json) { return Json::Parse<ResponseGetOrbList>(json); }

    double Orbs(StatType type) const { return user.StatsOf(StatSource::ORB)[type]; }

    UserInfoManager& user = *Make<UserInfoManager>();
};

TEST_F(OrbTest, AnOrbOnTheEquippedWingGivesItsLevelsValueAndTheSubStepsItOpened) {
    // Orb 1 at level 7 gives mainEffectValues[7] = 17. Of the steps 3, 6 and 9 it has passed two,
    // which add 1 and 2, and its crafted equipped effect adds 500 power. Orb 2 adds 1000 health
    // from its crafted unequipped effect. Were the same effect also taken from orb 1 or from orb 3
    // in the bag, the sum would exceed 1017.
    Orb::Init(List(R"({"orbList":[
        {"orbPkId":1,"orbId":0,"enchantLevel":7,"equippedObjectType":1,"equippedObjectId":1,
         "equippedPositionIndex":0,"setEffectId":-1,"craftedEquippedEffectId":1,"craftedUnequippedEffectId":0},
        {"orbPkId":2,"orbId":0,"enchantLevel":9,"equippedObjectType":1,"equippedObjectId":2,
         "equippedPositionIndex":0,"setEffectId":-1,"craftedEquippedEffectId":1,"craftedUnequippedEffectId":0},
        {"orbPkId":3,"orbId":1,"equippedObjectType":-1,"setEffectId":-1,"craftedEquippedEffectId":-1,
         "craftedUnequippedEffectId":0}]})"));
    // The wing that is not worn lends only the crafted unequipped effect; the orb in the bag nothing.
    EXPECT_DOUBLE_EQ(Orbs(StatType::ADD_HP), 17 + 1000);
    EXPECT_DOUBLE_EQ(Orbs(StatType::ADD_POWER), 1 + 2 + 500);
    // Slots follow where an orb sits, not whether the wing is worn, so the second wing lists its
    // orb too.
    EXPECT_EQ(Wing::GetWingCache(WING).EquipOrbs().size(), 1u);
    EXPECT_EQ(Wing::GetWingCache(OTHER_WING).EquipOrbs().size(), 1u);
}

// A failed unequip reads the list again to learn where the orbs are; the wing's slots must follow it.
TEST_F(OrbTest, AnOrbThatTheNextListNoLongerSetsLeavesTheWingsSlots) {
    Orb::Init(List(R"({"orbList":[{"orbPkId":1,"orbId":0,"equippedObjectType":1,"equippedObjectId":1},
                                  {"orbPkId":2,"orbId":0,"equippedObjectType":1,"equippedObjectId":1}]})"));
    ASSERT_EQ(Wing::GetWingCache(WING).EquipOrbs().size(), 2u);

    Orb::UpdateOrbList(List(R"({"orbList":[{"orbPkId":1,"orbId":0,"equippedObjectType":-1},
                                           {"orbPkId":2,"orbId":0,"equippedObjectType":1,
                                            "equippedObjectId":1}]})")
                           .orbList);

    // The slots are looked up after the update, when orb 1 is gone and orb 2 has moved up to index
    // 0.
    const OrbList& slots = Wing::GetWingCache(WING).EquipOrbs();
    ASSERT_EQ(slots.size(), 1u);
    EXPECT_EQ(slots[0]->OrbPkId(), 2);
    // Comparing the pointers shows that the slot and the owned list share one cache object. With
    // two copies, a later change to the orb would reach just one of them.
    EXPECT_EQ(slots[0], Orb::ObtainOrbs->at(1));
}

TEST_F(OrbTest, AnOrbOnTheEquippedBeastDemonCountsByItsOwnIdAndAnUnknownCraftedEffectAddsNothing) {
    user.Companions().UpdateBeastDemonData(BeastDemonDto{.pkId = 900, .beastDemonId = 1, .beastDemonType = 1},
                                           std::nullopt);
    // Both orbs name object id 1, so only equippedObjectPkId separates the worn companion 900 from
    // 901. Matching by object id would count both main effects and give 200 health instead of 100.
    // Crafted effect 2 has no row and adds nothing, while orb 2 on the other companion still lends
    // its unequipped effect of 500 power.
    Orb::Init(List(R"({"orbList":[
        {"orbPkId":1,"orbId":1,"equippedObjectType":4,"equippedObjectId":1,"equippedObjectPkId":900,
         "setEffectId":-1,"craftedEquippedEffectId":2,"craftedUnequippedEffectId":-1},
        {"orbPkId":2,"orbId":1,"equippedObjectType":4,"equippedObjectId":1,"equippedObjectPkId":901,
         "setEffectId":-1,"craftedEquippedEffectId":-1,"craftedUnequippedEffectId":1}]})"));
    EXPECT_DOUBLE_EQ(Orbs(StatType::ADD_HP), 100);
    EXPECT_DOUBLE_EQ(Orbs(StatType::ADD_POWER), 500);
}

TEST_F(OrbTest, OnlyTheHighestSetStepReachedOnTheEquippedHoldersApplies) {
    Soul::Init({},
               Json::Parse<ResponseGetSoulList>(R"({"souls":[{"soulId":1}],"equippedSoul":{"soulId":1}})"));
    // Braces are doubled because Format reads single ones as placeholders.
    const auto orb = [](int pkId, int type, int holder, int set) {
        return Format(R"({{"orbPkId":{0},"orbId":1,"equippedObjectType":{1},"equippedObjectId":{2},
                          "setEffectId":{3},"craftedEquippedEffectId":-1,"craftedUnequippedEffectId":-1}})",
                      pkId, type, holder, set);
    };
    // Three orbs on the worn soul and one on the worn wing make 4 pieces, counted across holders;
    // the fifth sits on the wing that is not worn. Steps open at 2, 4 and 6 pieces with values 5,
    // 50 and 500. Four pieces take the 50 of the second step alone, not 5 + 50.
    Orb::Init(
        List(Format(R"({{"orbList":[{0},{1},{2},{3},{4}]}})", orb(1, 0, SOUL, SET), orb(2, 0, SOUL, SET),
                    orb(3, 0, SOUL, SET), orb(4, 1, WING, SET), orb(5, 1, OTHER_WING, SET))));
    const OrbRules& rules = user.Rule<OrbRules>();
    EXPECT_EQ(rules.OrbSetMap().ValueOr(SET), 4);
    EXPECT_DOUBLE_EQ(Orbs(StatType::ADD_ACC), 50);
    EXPECT_EQ(rules.SetOrbPkIdMap().At(4).At(SET), 4);
    // Orb 5 carries the same set, but its holder is not worn, so it has no entry.
    EXPECT_FALSE(rules.SetOrbPkIdMap().Contains(5));

    // The new list replaces the old one. One piece is below the first step of 2, so the set bonus
    // must fall back to 0 instead of keeping the earlier 50.
    Orb::UpdateOrbList(List(Format(R"({{"orbList":[{0}]}})", orb(1, 0, SOUL, SET))).orbList);
    EXPECT_EQ(user.Rule<OrbRules>().OrbSetMap().ValueOr(SET), 1);
    EXPECT_DOUBLE_EQ(Orbs(StatType::ADD_ACC), 0);
}

TEST_F(OrbTest, AnotherPlayersViewOfTheSameOrbsGivesTheSameStats) {
    constexpr std::string_view WINGS = R"({"wings":[{"wingId":1},{"wingId":2}],"equippedWing":{"wingId":1}})";
    // Two orbs of set 2 sit on the worn wing, which reaches the first set step and gives 5. The
    // third, on the other wing, must not be counted for either player, although its crafted
    // unequipped effect does apply.
    constexpr std::string_view ORB_LIST = R"({"orbList":[
        {"orbPkId":1,"orbId":0,"enchantLevel":6,"equippedObjectType":1,"equippedObjectId":1,"setEffectId":2,
         "craftedEquippedEffectId":0,"craftedUnequippedEffectId":1},
        {"orbPkId":2,"orbId":1,"equippedObjectType":1,"equippedObjectId":1,"setEffectId":2,
         "craftedEquippedEffectId":-1,"craftedUnequippedEffectId":-1},
        {"orbPkId":3,"orbId":0,"equippedObjectType":1,"equippedObjectId":2,"setEffectId":2,
         "craftedEquippedEffectId":0,"craftedUnequippedEffectId":1}]})";
    constexpr std::string_view TEMPLE = R"({"hiddenTemples":[{"altarId":0,"altarUpgradeCount":2}]})";
    Orb::Init(List(ORB_LIST));
    HiddenTemple::Init(Json::Parse<ResponseGetMyHiddenTemple>(TEMPLE));

    // A fighter's whole load takes them in, as the orbs count by the companions that it equips.
    EnemyInfoManager snapshot;
    // The record under sub_data goes in compressed, while the other parts of the view are plain
    // JSON.
    const JsonObject records{{"sub_data", Compresson::CompressString(R"({"UserName":"Gore6742"})")}};
    const JsonObject view{{"data", JsonValue(records)},
                          {"wing", JsonValue::Parse(WINGS)},
                          {"orb", JsonValue::Parse(ORB_LIST)},
                          {"hiddenTemple", JsonValue::Parse(TEMPLE)},
                          {"specialAppearance", JsonValue::Parse(R"({"specialAppearances":[
                              {"specialAppearanceId":101,"level":0}]})")}};
    ASSERT_TRUE(snapshot.LoadOpponentView(view, EnemyInfoManager::Side::OTHER));
    EXPECT_DOUBLE_EQ(snapshot.StatsOf(StatSource::SPECIAL_APPEARANCE)[StatType::ADD_POWER], 40);
    // Each stat is compared for both sources, so a rule that is changed for the user but not for
    // the opponent's view shows up here.
    for (const StatSource source : {StatSource::ORB, StatSource::HIDDEN_TEMPLE}) {
        for (const StatType type : EnumValues<StatType>()) {
            EXPECT_DOUBLE_EQ(snapshot.StatsOf(source)[type], user.StatsOf(source)[type]) << EnumName(type);
        }
    }
    // Fixed sums guard against both sides agreeing on zero. Altar 0 has the levels 0, 1 and 1; two
    // upgrades take the first two of them, which gives 7 + 3.
    EXPECT_DOUBLE_EQ(Orbs(StatType::ADD_ACC), 5);
    EXPECT_DOUBLE_EQ(user.StatsOf(StatSource::HIDDEN_TEMPLE)[StatType::ADD_HP], 7 + 3);
}

TEST_F(OrbTest, OrbsHeldAtLoginAreNotNewAndLaterOnesAreUntilOpened) {
    Orb::Init(List(R"({"orbList":[{"orbPkId":1,"orbId":0,"equippedObjectType":-1}]})"));
    EXPECT_THAT(*Orb::OrbRodDotPkIds, IsEmpty());
    // Orb 1 was there at login and orb 6 names orb row 9, which the tables lack. That leaves orbs
    // 5 and 7 of the four as new.
    network->Answer("/orb/7/", R"({"orbList":[{"orbPkId":1,"orbId":0,"equippedObjectType":-1},
                                              {"orbPkId":5,"orbId":1,"equippedObjectType":-1},
                                              {"orbPkId":6,"orbId":9,"equippedObjectType":-1},
                                              {"orbPkId":7,"orbId":0,"equippedObjectType":-1}]})");
    OrbList brought;
    Await(Orb::FetchAndNotifyNewOrbsAsync([&](const OrbList& orbs) { brought = orbs; }));
    ASSERT_EQ(brought.size(), 2u);
    EXPECT_EQ(brought[0]->OrbPkId(), 5);
    EXPECT_THAT(*Orb::OrbRodDotPkIds, ElementsAre(5, 7));
    // Opening one orb clears its own mark and leaves that of orb 7.
    Orb::RemoveNewOrbList(5);
    EXPECT_THAT(*Orb::OrbRodDotPkIds, ElementsAre(7));
    EXPECT_EQ(Orb::SortedCaches->size(), 9u);
    // The key is the orb type and the grade. Orbs 1 and 7 share row 0, of type 0 and grade 2,
    // while orb 5 is of type 1.
    EXPECT_EQ(Orb::ObtainOrbTypeRarityMap->At({OrbType::Orb0, 2}).size(), 2u);
}

TEST_F(OrbTest, TheBagCountsItsRoomFromTheCapacityTheServerLastSent) {
    BagExpansion::Init(Json::Parse<ResponseGetBagList>(R"({"bag":{"bagId":0,"capacity":1}})"));
    EXPECT_FALSE(*BagExpansion::IsMax);
    Orb::Init(List(R"({"orbList":[{"orbPkId":1,"orbId":0},{"orbPkId":2,"orbId":0}]})"));
    // The room is the capacity less the orbs held, 1 - 2 = -1. It may go below zero, and then the
    // bag counts as full even when 0 more are asked for.
    EXPECT_EQ(Orb::LeftBagCapacities(), -1);
    EXPECT_TRUE(Orb::CheckBagCapacityIsFull(0));
    // Taking two orbs off the smallest int would overflow, which is undefined for signed numbers,
    // so the result has to stop at that smallest value.
    BagExpansion::Init(Json::Parse<ResponseGetBagList>(R"({"bag":{"bagId":0,"capacity":-2147483648}})"));
    EXPECT_EQ(Orb::LeftBagCapacities(), std::numeric_limits<int>::min()) << "a capacity at the end of an int";
    EXPECT_TRUE(BagExpansion::CheckBagItemId(20160));
    EXPECT_FALSE(BagExpansion::CheckBagItemId(20161));

    // The expansion is refused, yet the capacity afterwards is the 40 of this reply: a failure
    // makes the bag be read again. Bag id 7 lies past the two rows, so the last row applies, whose
    // costValue is 0.
    network->Answer("/bag/7/", R"({"bag":{"bagId":7,"capacity":40}})");
    network->Answer("/bag/7/expand/", R"({"successCode":3})");
    EXPECT_FALSE(Await(BagExpansion::AsyncBagExpand(1)).IsSuccess());
    EXPECT_EQ(*BagExpansion::BagCapacitie, 40);
    // A step past the rows takes the last row's price.
    EXPECT_TRUE(*BagExpansion::IsMax);
}

TEST_F(OrbTest, AFailedUnequipOrLockReadsTheListAgainAndAScrollTakesTheRestoredCount) {
    Orb::Init(List(R"({"orbList":[{"orbPkId":1,"orbId":0,"enchantableCount":1}]})"));
    network->Answer("/orb/7/", R"({"orbList":[{"orbPkId":1,"orbId":0,"enchantableCount":1}]})");
    network->Answer("/orb/7/unequip/", R"({"successCode":3})");
    // The refused unequip leads to one fresh read of the list.
    Await(Orb::AsyncUnEquipOrb(1));
    EXPECT_EQ(SentTo("/orb/7/"), 1u);
    // An empty reply counts as a success, so the number of list reads stays at 1.
    network->Answer("/orb/7/unequip/", "{}");
    Await(Orb::AsyncUnEquipOrb(1));
    EXPECT_EQ(SentTo("/orb/7/"), 1u);

    // The pointer is taken before the scroll is used, so the last check shows that this same cache
    // object is updated from 1 to 2 by the reply, without a new list.
    const std::shared_ptr<OrbCache> orb = Orb::ObtainOrbs->at(0);
    network->Answer("/currency/7/use/orb-scroll/", R"({"scrollResult":{"orbPkId":1,"enchantableCount":2}})");
    EXPECT_TRUE(Await(orb->AsyncUseOrbScroll(GameVariables::EnchantableCountRecoveryScrollId)).IsSuccess());
    EXPECT_EQ(orb->EnchantableCount(), 2);
}

TEST_F(OrbTest, AnAltarTakesOnlyTheOrbsItsLevelAsksForAndItsPageOpensByThePreviousOne) {
    HiddenTemple::Init(
        Json::Parse<ResponseGetMyHiddenTemple>(R"({"hiddenTemples":[{"altarId":0,"altarUpgradeCount":1}]})"));
    ASSERT_EQ(HiddenTemple::_altars->size(), 2u);
    const AltarCache& altar = *HiddenTemple::AltarCaches->At(0);
    // One of three levels done is 33.3 percent, cut to 33. The second page asks for 0.5 of the
    // first one and so stays locked.
    EXPECT_EQ(HiddenTemple::WrapperCaches->at(0)->GetPerfectionPercentage(), 33);
    EXPECT_TRUE(HiddenTemple::WrapperCaches->at(1)->GetIsLocked());
    EXPECT_FALSE(HiddenTemple::WrapperCaches->at(0)->GetIsLocked());
    // Valid level indexes run from 0 to MaxLevel() - 1. Outside them a cache lookup gives null and
    // an id lookup gives -1, so callers must check the result first.
    EXPECT_EQ(altar.GetLevelCache(-1), nullptr);
    EXPECT_EQ(altar.GetLevelCache(altar.MaxLevel()), nullptr);
    EXPECT_EQ(altar.GetLevelId(3), -1);

    Orb::Init(List(
        R"({"orbList":[{"orbPkId":1,"orbId":0},{"orbPkId":2,"orbId":1},{"orbPkId":3,"orbId":0,"enchantLevel":1}]})"));
    // Level 0 asks for two orbs of grade 2 and enchant level 0: type 0 in slot 0 and type 1 in
    // slot 1. By index, these orbs are a match for slot 0, a match for slot 1, and one of type 0
    // that is a level too high.
    const OrbList& orbs = *Orb::ObtainOrbs;
    *HiddenTemple::CurrentUpgradeLevel = HiddenTemple::LevelCaches->at(0);
    *HiddenTemple::CurrentUpgradeSlotIndex = 1;
    int changes = 0;
    // The variable is not read again; it holds the subscription for the rest of the test.
    [[maybe_unused]] const Subscription counting = HiddenTemple::OnChangeSlot->Subscribe([&] { ++changes; });
    // Slot 1 wants type 1, so this orb of type 0 is refused and listeners hear nothing.
    HiddenTemple::SetUpgradeSlot(orbs[0], -1);
    EXPECT_EQ(changes, 0);
    HiddenTemple::SetUpgradeSlot(orbs[1], -1);
    // One of the two slots is still empty, which is enough to block the upgrade.
    EXPECT_FALSE(HiddenTemple::CanUpgradeArtifact());
    *HiddenTemple::CurrentUpgradeSlotIndex = 0;
    // The type fits but the orb has enchant level 1 where 0 is asked for. The refusal leaves slot
    // 0 selected, so the next orb can still go in.
    HiddenTemple::SetUpgradeSlot(orbs[2], -1);
    HiddenTemple::SetUpgradeSlot(orbs[0], -1);
    EXPECT_TRUE(HiddenTemple::CanUpgradeArtifact());
    EXPECT_TRUE(HiddenTemple::ContainsSpecialEquipmentCache(*orbs[1]));
    EXPECT_EQ(changes, 2);

    HiddenTemple::LevelUp(*HiddenTemple::AltarCaches->At(0));
    EXPECT_EQ(HiddenTemple::AltarCaches->At(0)->UpgradeCount(), 2);
    // The two slotted orbs are used up by the level and leave the owned list; of three, the one
    // that did not fit remains.
    EXPECT_EQ(Orb::ObtainCount(), 1);
    EXPECT_DOUBLE_EQ(user.StatsOf(StatSource::HIDDEN_TEMPLE)[StatType::ADD_HP], 7 + 3);
    // An Init with an empty reply must not add the level rows a second time.
    HiddenTemple::Init({});
    EXPECT_EQ(HiddenTemple::LevelCaches->size(), 2u);
}

TEST_F(OrbTest, APageCountsWholePercentsAndOpensAtThePercentItsTextNames) {
    // The first entry plus 99 more make 100 levels, so the upgrade count and the percentage are
    // the same number.
    std::string hundredLevels = "1";
    for (int i = 1; i < 100; ++i) {
        hundredLevels += ", 1";
    }
    VantelStaticData::Get().SetShared(SharedTables({
        {"hiddenTempleWrapperData", R"([{"id": 0, "altarIds": [0]},
                                        {"id": 1, "altarIds": [1], "unlockPreWrapperProgress": 0.59}])"},
        {"hiddenTempleData",
         Format(R"([{{"id": 0, "altarLevelIds": [{0}]}}, {{"id": 1, "altarLevelIds": [1]}}])",
                hundredLevels)},
        {"hiddenTempleLevelData", R"([{"id": 0}, {"id": 1}])"},
    }));
    // 0.59 has no exact binary form, so a careless comparison could be off by one percent. The
    // cases pin the edge: 58 is still locked and 59, the unlock value itself, is open.
    const struct {
        int reached;
        bool locked;
    } cases[] = {{53, true}, {58, true}, {59, false}};
    for (const auto& c : cases) {
        HiddenTemple::Init(Json::Parse<ResponseGetMyHiddenTemple>(
            Format(R"({{"hiddenTemples":[{{"altarId":0,"altarUpgradeCount":{0}}}]}})", c.reached)));
        EXPECT_EQ(HiddenTemple::WrapperCaches->at(0)->GetPerfectionPercentage(), c.reached);
        EXPECT_EQ(HiddenTemple::WrapperCaches->at(1)->GetIsLocked(), c.locked) << c.reached;
    }
}

TEST_F(OrbTest, AnAltarsCountFromTheServerStaysWithinItsLevels) {
    // Without limits a count of 99 over three levels would read as 3300 percent, and the largest
    // int times 100 no longer fits an int. Counts too high become MaxLevel() and negative ones
    // become 0.
    const struct {
        int64_t saved;
        bool atTop;
    } cases[] = {{99, true}, {std::numeric_limits<int>::max(), true}, {-5, false}};

    for (const auto& c : cases) {
        HiddenTemple::Init(Json::Parse<ResponseGetMyHiddenTemple>(
            Format(R"({{"hiddenTemples":[{{"altarId":0,"altarUpgradeCount":{0}}}]}})", c.saved)));
        const AltarCache& altar = *HiddenTemple::AltarCaches->At(0);
        EXPECT_EQ(altar.UpgradeCount(), c.atTop ? altar.MaxLevel() : 0) << c.saved;
        EXPECT_EQ(altar.IsMaxLevel(), c.atTop) << c.saved;
        const int percentage = HiddenTemple::WrapperCaches->at(0)->GetPerfectionPercentage();
        EXPECT_GE(percentage, 0) << c.saved;
        EXPECT_LE(percentage, 100) << c.saved;
    }
}

TEST_F(OrbTest, TheEffectAtAndAfterAnEnchantLevelStaysWithinTheValues) {
    // The ten main values are indexed by enchant level, 0 to 9. At level 8 the next value is the
    // last one, 19, and from level 9 on both stay at 19. The largest int is there because adding
    // one for the next level would overflow. A negative level reads as 0 and gives 10 and 11.
    const struct {
        int saved;
        float now;
        float next;
    } cases[] = {
        {0, 10, 11}, {8, 18, 19}, {9, 19, 19}, {std::numeric_limits<int>::max(), 19, 19}, {-5, 10, 11}};

    for (const auto& c : cases) {
        Orb::Init(List(Format(R"({{"orbList":[{{"orbPkId":1,"orbId":0,"enchantLevel":{0}}}]}})", c.saved)));
        const OrbCache& orb = *Orb::ObtainOrbs->at(0);
        EXPECT_FLOAT_EQ(orb.EquipEffectValue(), c.now) << c.saved;
        EXPECT_FLOAT_EQ(orb.NextEquipEffectValue(), c.next) << c.saved;
    }
}

TEST_F(OrbTest, AnOrbWithoutMainValuesHasNoMainEffectAtAnyLevel) {
    // With an empty list there is no last value to fall back on, so limiting the level alone is
    // not enough: the effect must be 0 both at level 0 and at 3.
    VantelStaticData::Get().SetShared(SharedTables({
        {"orbData",
         R"([{"id": 0, "grade": 2, "orbType": 0, "mainEffect": "ADD_HP", "mainEffectValues": []}])"},
        {"orbUpgradeData", R"([{"id": 0, "grade": 2, "orbType": 0, "successRates": [0.5]}])"},
    }));
    for (const int saved : {0, 3}) {
        Orb::Init(List(Format(R"({{"orbList":[{{"orbPkId":1,"orbId":0,"enchantLevel":{0}}}]}})", saved)));
        const OrbCache& orb = *Orb::ObtainOrbs->at(0);
        EXPECT_FLOAT_EQ(orb.EquipEffectValue(), 0) << saved;
        EXPECT_FLOAT_EQ(orb.NextEquipEffectValue(), 0) << saved;
    }
}

constexpr std::string_view CRAFTED = R"({"craftedBundles":[{"itemId":100,"itemCount":30,"mailType":0}],
                                        "greatSuccessCount":1})";

TEST_F(OrbTest, AlchemyGrantsWhatItCraftedEvenWhenTheReloadFailsAndASecondLoginAddsNoCategories) {
    Alchemy::Init({});
    Alchemy::Init({});
    // Two Inits over one category row leave one cache. Nothing has been crafted yet, so the whole
    // maxProduceCount of 5 is left.
    EXPECT_EQ(Alchemy::BigCategoryCaches->size(), 1u);
    EXPECT_EQ(Alchemy::GetAlchemyCache(0)->LeftCurrQuantity(), 5);

    PutRows(TableManager::ItemInfoTable(), {{.Id = GameVariables::GoldItemId, .Type = ItemType::MATERIAL}});
    const Decimal before = user.Items().GetItemCount(GameVariables::GoldItemId);
    // One route covers the craft call and the other requests on this path. Craft is answered, the
    // rest fail with a connection error, so the reload after the craft cannot succeed.
    network->Route("/alchemy/7/", [](const HttpRequest& request) {
        return request.url.ends_with("/craft/") ? HttpResponse::Answered(200, std::string(CRAFTED))
                                                : HttpResponse::Failed(HttpResult::ConnectionError, "down");
    });
    *Alchemy::CurrentUpgradeSlotIndex = 0;
    Alchemy::SetUpgradeSlot(nullptr, -1);
    EXPECT_TRUE(Await(Alchemy::AsyncAlchemyCraft(0, 1, {}, {})).IsSuccess());
    // The 30 come from the mail bundle in the craft reply itself, which is why the failed reload
    // neither loses them nor turns the result into a failure.
    EXPECT_EQ(user.Items().GetItemCount(GameVariables::GoldItemId), before + 30);
    EXPECT_EQ(*Alchemy::CurrentUpgradeSlotIndex, -1);
    EXPECT_THAT(*Alchemy::SelectedOrb, IsEmpty());
}

TEST_F(OrbTest, TheCallsKeepTheirVerbsAndSendOneOrbAsAList) {
    OrbCalls& orbs = session.Of<OrbCalls>();
    ExpectSent(orbs.AsyncEnchantOrb({4}), "POST /orb/7/enchant/", R"({"orbPkIds":[4]})");
    ExpectSent(orbs.AsyncCraftingOrb({4}), "PUT /orb/7/crafting/", R"({"orbPkIds":[4]})");
    // The arguments are the orb, the kind of holder, the holder's id and the slot. The first two
    // are both 4 here, so the body alone would not reveal a swap of those two.
    ExpectSent(orbs.AsyncEquipOrb(4, 4, 900, 1), "PUT /orb/7/equip/",
               R"({"orbPkId":4,"equippedObjectType":4,"equippedObjectId":900,"equippedPositionIndex":1})");
    ExpectSent(orbs.AsyncUnEquipOrb(4), "PUT /orb/7/unequip/", R"({"orbPkId":4})");
    ExpectSent(orbs.AsyncChangeLockOrb(4), "PUT /orb/7/lock-state/", R"({"orbPkId":4})");
    ExpectSent(orbs.AsyncDecomposeOrb(4), "POST /orb/7/decompose/", R"({"orbPkId":4})");
    // The scroll's key comes before the orb, unlike the calls above, which start with the orb.
    ExpectSent(orbs.AsyncUseOrbScroll(20208, 4), "POST /currency/7/use/orb-scroll/",
               R"({"key":20208,"orbPkId":4})");
    ExpectSent(orbs.AsyncBagExpand(2), "POST /bag/7/expand/", R"({"upgradeCount":2})");
    ExpectSent(orbs.AsyncGetBagList(), "GET /bag/7/");
    AlchemyCalls& alchemy = session.Of<AlchemyCalls>();
    // Empty lists are sent as [] and not left out of the body.
    ExpectSent(alchemy.AsyncAlchemyCraft(3, 2, {}, {}), "POST /alchemy/7/craft/",
               R"({"alchemyId":3,"quantity":2,"orbPkIds":[],"carriageIds":[]})");
    // The temple's requests go through the alchemy calls too, and the orbs keep the order in which
    // they are given.
    ExpectSent(alchemy.AsyncHiddenTempleRegister(1, 4, {8, 9}), "POST /hidden-temple/7/register/",
               R"({"altarId":1,"altarLevelDataIndex":4,"orbPkIds":[8,9]})");
    ExpectSent(alchemy.AsyncGetMyHiddenTemple(), "GET /hidden-temple/7/");
}

}  // namespace
}  // namespace ember::Player
