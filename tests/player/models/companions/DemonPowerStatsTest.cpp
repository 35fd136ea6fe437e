/*
 * Checks that one save gives the same combat stats however it is loaded. The player's own lists go
 * through the static models into the UserInfoManager, either at once or grown from an earlier
 * state, and the same JSON goes into an EnemyInfoManager as another player's view.
 * ExpectSameAsSnapshot then compares the two, stat by stat and worn row by worn row. The tables
 * have to be installed before anything is loaded. The JSON constants refer to each other by id, so
 * change them together.
 */
#include "core/save/Compresson.h"
#include "engine/json/Json.h"
#include "player/EnemyInfoManager.h"
#include "player/UserInfoManager.h"
#include "player/models/beast_demon/BeastDemon.h"
#include "player/models/carriage/Carriage.h"
#include "player/models/ego/Ego.h"
#include "player/models/orbs/Orb.h"
#include "player/models/soul/Soul.h"
#include "player/models/wing/Wing.h"
#include "player/ports/LoginModels.h"
#include "player/rules/orbs/OrbRules.h"
#include "player/rules/server_companions/CompanionRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/shared/DemonTownRows.h"
#include "tables/shared/SpecialAppearanceRows.h"
#include "tests/support/RecordingServices.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"

namespace ember {
namespace {

using namespace vantel;

// A late player's souls, wings and egos in the shipped tables: several held, one of each worn.
constexpr std::string_view SOULS = R"({"souls":[{"soulId":1,"level":4,"count":3},{"soulId":4,"level":2},
    {"soulId":6,"level":1}],"equippedSoul":{"soulId":4,"level":2}})";
// The worn wing is at level 0, a level like any other here. Its id 5 is the one that the first two
// orbs name as their holder.
constexpr std::string_view WINGS = R"({"wings":[{"wingId":2,"level":3},{"wingId":5,"level":0}],
    "equippedWing":{"wingId":5,"level":0}})";
constexpr std::string_view EGOS = R"({"egos":[{"egoId":3,"level":1},{"egoId":6,"level":4,"count":2}],
    "equippedEgo":{"egoId":6,"level":4}})";
/// A worn beast demon awakened once, with two of its collections enrolled.
constexpr std::string_view BEAST_DEMONS =
    R"({"beastDemon":[{"pkId":7,"beastDemonId":0,"beastDemonType":1,"grade":1},
    {"pkId":9,"beastDemonId":4,"beastDemonType":1,"grade":3,"starGrade":2,"isEquipped":true,
     "awakeningAbilitySlot":[{"slotNumber":0,"equippedAbility":{"grade":1,"elementType":1,"effectTypeIndex":0,
     "effectValue":1.2,"isEquipped":true}}]}],
    "equippedBeastDemon":{"pkId":9,"beastDemonId":4,"beastDemonType":1,"grade":3,"starGrade":2,"isEquipped":true,
     "awakeningAbilitySlot":[{"slotNumber":0,"equippedAbility":{"grade":1,"elementType":1,"effectTypeIndex":0,
     "effectValue":1.2,"isEquipped":true}}]}})";
// Collection 2 is cleared but not enrolled, which sets it apart from the other two.
constexpr std::string_view COLLECTIONS =
    R"({"collection":[{"collectionId":0,"isCleared":true,"isEnrolled":true},
    {"collectionId":9,"isCleared":true,"isEnrolled":true},{"collectionId":2,"isCleared":true}]})";
// Carriage 3 is worn, and the third orb names it as its holder.
constexpr std::string_view CARRIAGES =
    R"({"carriages":[{"carriageId":1,"level":2},{"carriageId":3,"level":1}],
    "equippedCarriage":{"carriageId":3,"level":1}})";
/// Two orbs of one set on the worn wing, crafted once, and one on the worn carriage.
constexpr std::string_view ORBS = R"({"orbList":[
    {"orbPkId":1,"equippedObjectType":1,"equippedObjectId":5,"isEquipped":true,"orbId":0,"grade":1,
     "enchantLevel":3,"setEffectId":0,"craftedEquippedEffectId":0,"craftedUnequippedEffectId":-1},
    {"orbPkId":2,"equippedObjectType":1,"equippedObjectId":5,"isEquipped":true,"orbId":0,"grade":1,
     "enchantLevel":0,"setEffectId":0,"craftedEquippedEffectId":-1,"craftedUnequippedEffectId":-1},
    {"orbPkId":3,"equippedObjectType":3,"equippedObjectId":3,"isEquipped":true,"orbId":1,"grade":1,
     "enchantLevel":1,"setEffectId":-1,"craftedEquippedEffectId":-1,"craftedUnequippedEffectId":-1}]})";
/// Before the last growth: fewer held, the soul lower.
constexpr std::string_view EARLIER_SOULS =
    R"({"souls":[{"soulId":1,"level":0}],"equippedSoul":{"soulId":1}})";
/// Two altars raised, the second past its last level.
constexpr std::string_view TEMPLE = R"({"hiddenTemples":[{"altarId":0,"altarUpgradeCount":2},
    {"altarId":3,"altarUpgradeCount":5}]})";
constexpr std::string_view LOOKS = R"({"specialAppearances":[{"specialAppearanceId":102,"level":3},
    {"specialAppearanceId":101,"level":1}]})";
// Building 1 is the one whose rows TablesWithTownAndLookStats fills in; building 5 keeps its
// shipped rows.
constexpr std::string_view TOWN = R"({"buildings":[{"buildingId":1,"level":2},{"buildingId":5,"level":1}]})";
/// The player's own laboratory reads `currLevel`; another player's view names the same level `level`.
constexpr std::string_view OWN_RESEARCHES =
    R"({"researches":[{"nodeId":1,"currLevel":3},{"nodeId":2,"currLevel":2}]})";
// A bare array, since the view holds the list directly under its key, whereas the player's own
// answer wraps it in an object.
constexpr std::string_view SEEN_RESEARCHES = R"([{"nodeId":1,"level":3},{"nodeId":2,"level":2}])";
constexpr std::string_view GOLEM = R"({"golem":{"grade":1,"level":3}})";

/// The second look holds strength and the first building holds strength and buffs luck, both by level, where
/// the shipped rows hold nothing yet.
std::shared_ptr<SharedStaticDataWrapper> TablesWithTownAndLookStats() {
    // Starts from the shipped tables and changes only the rows of one look and one building, so
    // the other stats still rest on shipped values.
    auto tables = SharedTables();
    Edit(tables->specialAppearanceUpgradeData, [](std::vector<SpecialAppearanceUpgradeData>& rows) {
        for (SpecialAppearanceUpgradeData& row : rows) {
            if (row.appearanceId == 102) {
                // Types and values are parallel lists, so both must have the same length. The
                // value is the level itself: look 102 at level 3 holds 3 strength.
                row.holdingEffecttTypes = {SoulEffectType::MOD_STR};
                row.holdingEffecttValues = {static_cast<float>(row.level)};
            }
        }
    });
    Edit(tables->demonTownBuildingUpgradeData, [](std::vector<DemonTownBuildingUpgradeData>& rows) {
        for (DemonTownBuildingUpgradeData& row : rows) {
            if (row.buildingId == 1) {
                // Values grow with the level, so reading the wrong level shows up as a different
                // stat. At the level 2 that TOWN gives, the row holds 0.5 * 2 = 1 strength and
                // buffs 0.25 * 2 = 0.5 luck.
                row.holdingEffectTypes = {SoulEffectType::MOD_STR};
                row.holdingEffectValues = {0.5f * static_cast<float>(row.level)};
                row.buffTypes = {SoulEffectType::MOD_LUK};
                row.buffValues = {0.25f * static_cast<float>(row.level)};
            }
        }
    });
    return tables;
}

class DemonPowerStatsTest : public SessionTest {
protected:
    // Installed before any list is loaded, as the stats of a list come from the table rows that
    // its ids and levels name.
    DemonPowerStatsTest() { VantelStaticData::Get().SetShared(TablesWithTownAndLookStats()); }

    // The fresh path: each list arrives whole and passes once through its model's Init.
    void LoadAll() {
        Player::Soul::Init({}, Json::Parse<ResponseGetSoulList>(SOULS));
        Player::Wing::Init({}, Json::Parse<ResponseGetWingList>(WINGS));
        Player::Ego::Init({}, Json::Parse<ResponseGetEgoList>(EGOS));
        Player::BeastDemon::Init(Json::Parse<ResponseGetBeastDemonList>(BEAST_DEMONS),
                                 Json::Parse<ResponseGetBeastDemonCollectionList>(COLLECTIONS));
        Player::Carriage::Init(Json::Parse<ResponseGetCarriageList>(CARRIAGES));
        Player::Orb::Init(Json::Parse<ResponseGetOrbList>(ORBS));
        LoadTownTempleAndLooks();
    }

    // Shared by both tests, since these parts have no separate step for a later list here. The
    // laboratory gets the player's own form, with currLevel.
    static void LoadTownTempleAndLooks() {
        LoginModels::InitHiddenTemple(JsonValue::Parse(TEMPLE));
        LoginModels::InitSpecialAppearance(JsonValue::Parse(LOOKS));
        LoginModels::InitDemonTown(JsonValue::Parse(TOWN));
        LoginModels::InitLaboratory(JsonValue::Parse(OWN_RESEARCHES));
        LoginModels::InitMagicLab(JsonValue::Parse(GOLEM));
    }

    /// Another player's view carries only the worn beast demon.
    static constexpr std::string_view WORN_ONLY =
        R"({"beastDemon":[],"equippedBeastDemon":{"pkId":9,"beastDemonId":4,
        "beastDemonType":1,"grade":3,"starGrade":2,"isEquipped":true,"awakeningAbilitySlot":[{"slotNumber":0,
        "equippedAbility":{"grade":1,"elementType":1,"effectTypeIndex":0,"effectValue":1.2,"isEquipped":true}}]}})";

    /// Another player's sheet of the same save, loaded as the sheet loads it.
    static std::unique_ptr<EnemyInfoManager> Snapshot() {
        // Built anew on each call and owned by the caller, so a comparison starts from a view that
        // nothing else has touched.
        auto snapshot = std::make_unique<EnemyInfoManager>();
        // The view gathers under one object what the player receives as separate answers. The save
        // text has to be compressed, even for an empty object, because the loader reads it in that
        // form. Buildings and golem are taken out of their wrappers, as the view holds them
        // directly.
        const JsonObject view{{"data", JsonObject{{"sub_data", Compresson::CompressString("{}")}}},
                              {"soul", JsonValue::Parse(SOULS)},
                              {"wing", JsonValue::Parse(WINGS)},
                              {"ego", JsonValue::Parse(EGOS)},
                              {"beastDemon", JsonValue::Parse(WORN_ONLY)},
                              {"beastDemonCollection", JsonValue::Parse(COLLECTIONS)},
                              {"carriage", JsonValue::Parse(CARRIAGES)},
                              {"orb", JsonValue::Parse(ORBS)},
                              {"hiddenTemple", JsonValue::Parse(TEMPLE)},
                              {"specialAppearance", JsonValue::Parse(LOOKS)},
                              {"buildings", JsonValue::Parse(TOWN).At("buildings")},
                              {"researches", JsonValue::Parse(SEEN_RESEARCHES)},
                              {"golem", JsonValue::Parse(GOLEM).At("golem")}};
        // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_TRUE(snapshot->LoadOpponentView(view, EnemyInfoManager::Side::OTHER));
        return snapshot;
    }

    // Call it once the player's lists are loaded. It builds the other player's view and compares
    // each stat of each source from SOUL on, so a failure names the source and the stat that
    // differ.
    void ExpectSameAsSnapshot() const {
        const auto snapshot = Snapshot();
        for (const StatSource source : EnumValues<StatSource>()) {
            // Relies on the order of the enum: sources declared before SOUL are left out, since
            // the view's save text is empty and has nothing to match them. A new companion source
            // has to be declared after SOUL to be compared.
            if (source < StatSource::SOUL) {
                continue;
            }
            for (const StatType type : EnumValues<StatType>()) {
                EXPECT_DOUBLE_EQ(snapshot->StatsOf(source)[type], user->StatsOf(source)[type])
                    << EnumName(source) << " " << EnumName(type);
            }
        }
        // The fighter of either side wears the same levels, and so fires the same skills.
        const CompanionRules& own = user->Companions();
        const CompanionRules& seen = snapshot->Companions();
        EXPECT_EQ(Id(own.EquipSoulUpgradeCache()), Id(seen.EquipSoulUpgradeCache()));
        EXPECT_EQ(Id(own.EquipWingUpgradeCache()), Id(seen.EquipWingUpgradeCache()));
        EXPECT_EQ(Id(own.EquipEgoUpgradeCache()), Id(seen.EquipEgoUpgradeCache()));
        EXPECT_EQ(Id(own.EquipBeastDemonUpgradeCache()), Id(seen.EquipBeastDemonUpgradeCache()));
        // Two missing rows would compare equal as -1 and -1, so this makes sure that a beast demon
        // is really worn.
        EXPECT_NE(own.EquipBeastDemonUpgradeCache(), nullptr);
    }

    // Turns a worn row into a comparable number. Nothing worn gives -1, which stays apart from the
    // row id 0.
    template <class Row>
    static int Id(const Row* row) {
        return row ? row->id : -1;
    }

    // The static models are not handed this object, yet their stats are read from it, so it has to
    // exist before the first list is loaded. As a field it is made before the constructor's body
    // runs.
    Ref<UserInfoManager> user = Make<UserInfoManager>();
};

// The checks for more than zero come before the comparison, because two loads that both gave
// nothing would also be equal.
TEST_F(DemonPowerStatsTest, AFreshLoadAndAnotherPlayersViewGiveTheSameCompanionStats) {
    LoadAll();
    EXPECT_GT(user->StatsOf(StatSource::SOUL)[StatType::FINAL_DMG], 0);
    EXPECT_GT(user->StatsOf(StatSource::WING)[StatType::MOD_DEX], 0);
    EXPECT_GT(user->StatsOf(StatSource::EGO)[StatType::MOD_SKILL_DMG], 0);
    // The Ember Wyrm's star grade, its awakened strength and the enrolled collections all count.
    EXPECT_GT(user->StatsOf(StatSource::BEAST_DEMON)[StatType::MOD_SKILL_DMG], 0);
    // The shipped star grade and the ability in the awakening slot reach the stats by different
    // ways, so each is checked through a stat of its own.
    EXPECT_GT(user->StatsOf(StatSource::BEAST_DEMON)[StatType::MOD_STR], 0);
    EXPECT_GT(user->StatsOf(StatSource::BEAST_DEMON)[StatType::MOD_POWER], 0);
    EXPECT_GT(user->StatsOf(StatSource::CARRIAGE)[StatType::MOD_POWER], 0);
    EXPECT_GT(user->StatsOf(StatSource::ORB)[StatType::MOD_ORB_POWER], 0);
    EXPECT_GT(user->StatsOf(StatSource::HIDDEN_TEMPLE)[StatType::MOD_ORB_EVA], 0);
    // Comes from the strength written into the rows of look 102, and the luck of the town below
    // from the buff of building 1.
    EXPECT_GT(user->StatsOf(StatSource::SPECIAL_APPEARANCE)[StatType::MOD_STR], 0);
    EXPECT_GT(user->StatsOf(StatSource::DEMON_TOWN)[StatType::MOD_LUK], 0);
    EXPECT_GT(user->StatsOf(StatSource::LABORATORY)[StatType::MOD_STR], 0);
    EXPECT_GT(user->StatsOf(StatSource::GOLEM)[StatType::MOD_LUK], 0);
    ExpectSameAsSnapshot();
}

// The stats must depend on the last list alone. Anything left from the earlier one, or added
// twice, would make a source differ from the view, which has seen only the final lists.
TEST_F(DemonPowerStatsTest, StatsGrownByLaterListsMatchTheViewOfTheLastOne) {
    // Starts with soul 1 worn at level 0. The later list raises it to level 4, adds two more and
    // moves the worn place to soul 4, so levels, holdings and equipment all change.
    Player::Soul::Init({}, Json::Parse<ResponseGetSoulList>(EARLIER_SOULS));
    // Wings, egos, beast demons, carriages and orbs start from empty lists instead, so their
    // updates have to add each entry.
    Player::Wing::Init({}, {});
    Player::Ego::Init({}, {});
    Player::Soul::UpdateSoulList(Json::Parse<ResponseGetSoulList>(SOULS));
    Player::Wing::UpdateWingList(Json::Parse<ResponseGetWingList>(WINGS));
    Player::Ego::UpdateEgoList(Json::Parse<ResponseGetEgoList>(EGOS));
    Player::BeastDemon::Init({}, {});
    // The update takes the bare list of collections, where Init takes the whole answer.
    Player::BeastDemon::UpdateBeastDemonList(
        Json::Parse<ResponseGetBeastDemonList>(BEAST_DEMONS),
        Json::Parse<ResponseGetBeastDemonCollectionList>(COLLECTIONS).collection, true);
    Player::Carriage::Init({});
    Player::Carriage::UpdateCarriageList(Json::Parse<ResponseGetCarriageList>(CARRIAGES));
    // Orbs come after the wing and the carriage that hold them, as in LoadAll.
    Player::Orb::Init({});
    Player::Orb::UpdateOrbList(Json::Parse<ResponseGetOrbList>(ORBS).orbList);
    LoadTownTempleAndLooks();
    ExpectSameAsSnapshot();
}

}  // namespace
}  // namespace ember
