/*
 * Checks how wing tables, server answers and the player's stats fit together. The fixture loads
 * three small tables, and most tests then give a parsed wing list to Wing::Init, which fills the
 * static state of Wing and the companions of the shared player. Results are read back through the
 * caches, the stat sums or the look. The tables must be set before Init, because the caches are
 * built from their rows. The last test builds orb caches without a session.
 */
#include "engine/json/Json.h"
#include "player/UserInfoManager.h"
#include "player/models/orbs/Orb.h"
#include "player/models/wing/Wing.h"
#include "player/rules/server_companions/CompanionRules.h"
#include "sdk/static_data/VantelStaticData.h"
#include "session/QXVantelManager.h"
#include "session/wing/WingCalls.h"
#include "tables/shared/WingRows.h"
#include "tests/support/RecordingServices.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"

namespace ember::Player {
namespace {

using namespace vantel;

// These ids must match the wingData rows below: 1 has two orb slots, 2 is locked, and 3 opens in
// 2999, so it is unlocked but not open yet.
constexpr int HELD = 1;
constexpr int LOCKED = 2;
constexpr int OTHER = 3;

class WingTest : public SessionTest {
protected:
    WingTest() {
        // The initialiser of user runs before this body, so the player exists before the tables
        // are set. The sums below rest on these rows: holding wing 1 gives 5 HP at level 0 and 7
        // at level 1, and wearing it at level 0 adds 3.
        VantelStaticData::Get().SetShared(SharedTables({
            {"wingData", R"([{"id": 1, "grade": 4, "orbCount": 2}, {"id": 2, "isLock": true},
                             {"id": 3, "grade": 1, "openTime": "2999-01-01T00:00:00"}])"},
            {"wingUpgradeData", R"([
                {"id": 1, "wingId": 1, "level": 0, "upgradeCount": 2, "soulSkillId": -1,
                 "holdingEffecttTypes": ["ADD_HP"], "holdingEffecttValues": [5],
                 "equipEffecttTypes": ["ADD_HP"], "equipEffecttValues": [3]},
                {"id": 2, "wingId": 1, "level": 1, "upgradeCount": 3, "soulSkillId": -1,
                 "holdingEffecttTypes": ["ADD_HP"], "holdingEffecttValues": [7]},
                {"id": 3, "wingId": 2, "level": 0},
                {"id": 4, "wingId": 3, "level": 0, "holdingEffecttTypes": ["ADD_HP", "BloodCoinUp"],
                 "holdingEffecttValues": [7, 100]}])"},
            {"demonWingData", R"([{"id": 1, "grade": 1, "level": 0, "maxLevel": 2,
                                   "mainEffectTypes": ["ADD_HP"], "mainEffectValues": [100]},
                                  {"id": 2, "grade": 1, "level": 1, "maxLevel": 2,
                                   "mainEffectTypes": ["ADD_HP"], "mainEffectValues": [200]}])"},
        }));
    }

    static ResponseGetWingList List(std::string_view json) { return Json::Parse<ResponseGetWingList>(json); }

    double WingHp() const { return user.StatsOf(StatSource::WING)[StatType::ADD_HP]; }

    /// The wing whose look is shown.
    static std::optional<int> LookOf(PlayerState& player) {
        const WingData* look = player.Companions().EquipLookWingCache();
        return look ? std::optional(look->id) : std::nullopt;
    }

    UserInfoManager& user = *Make<UserInfoManager>();
};

// Wing 2 is locked and 99 has no row, while wing 3 gets a cache although the answer lacks it. That
// makes two caches, 1 and 3.
TEST_F(WingTest, OnlyUnlockedRowsHaveCachesAndUnknownWingsAreIgnored) {
    Wing::Init({}, List(R"({"wings":[{"wingId":1,"level":1,"count":4},{"wingId":2},{"wingId":99}],
                            "equippedWing":{"wingId":1,"level":1}})"));
    ASSERT_EQ(Wing::Wings->size(), 2u);
    EXPECT_THROW(Wing::GetWingCache(LOCKED), KeyNotFoundError);
    // The lock withholds the cache, not the upgrade row, which is still listed under its wing.
    EXPECT_EQ(Wing::WingUpgradeIdMap->At(LOCKED).size(), 1u);

    const WingCache& held = Wing::GetWingCache(HELD);
    EXPECT_TRUE(held.HasWing());
    EXPECT_TRUE(held.IsEquip());
    EXPECT_EQ(held.Count(), 4);
    EXPECT_EQ(held.ResName(), "qx_wing_1");
    EXPECT_EQ(Wing::EquipWingCache->get(), &held);
    EXPECT_FALSE(Wing::GetWingCache(OTHER).IsOpen());
    EXPECT_EQ(&Wing::LastUpgradeNormalSoul(), &held);
    EXPECT_EQ(Wing::demonWingCache->Grade(), 0);
    EXPECT_EQ(*Wing::LastDemonWingId, 2);
}

TEST_F(WingTest, AnEquippedWingMissingFromTheListIsNotWorn) {
    Wing::Init({}, List(R"({"wings":[{"wingId":3}],"equippedWing":{"wingId":1}})"));
    // The cache side needs wing 1 in the list to wear it, while the companion side finds the
    // upgrade row from the equipped record alone.
    EXPECT_TRUE(Wing::EquipWingCache->get()->IsEmpty());
    EXPECT_EQ(user.Companions().EquipWingUpgradeCache()->wingId, 1);
}

TEST_F(WingTest, TheStatsAddHoldingEquipAndDemonWingEffects) {
    const auto demon = Json::Parse<ResponseGetDemonWing>(R"({"demonWing":{"grade":1,"level":5}})");
    // Level 7 takes the last row; the wing of grade 1 at level 0 adds its one effect that has a stat.
    Wing::Init(demon, List(R"({"wings":[{"wingId":1,"level":7},{"wingId":3,"level":0}],
                               "equippedWing":{"wingId":1,"level":0}})"));
    // Wings 1 and 3 give 7 each for being held. The equipped record carries its own level 0, whose
    // row adds 3, and demon wing level 5 falls back to the last row with 200, so the sum is 217.
    EXPECT_DOUBLE_EQ(WingHp(), 7 + 7 + 3 + 200);
}

// A look id of -2 follows the worn wing, -1 shows none, and a real id shows that wing, even one
// that is not held, as wing 3 here.
TEST_F(WingTest, TheLookFollowsTheEquippedWingBelowMinusOne) {
    Wing::Init(
        {}, List(R"({"wings":[{"wingId":1}],"equippedWing":{"wingId":1},"equippedLookWing":{"wingId":-2}})"));
    EXPECT_EQ(LookOf(user), HELD);
    user.Companions().UpdateLookWingData(OTHER);
    EXPECT_EQ(LookOf(user), OTHER);
    user.Companions().UpdateLookWingData(-1);
    EXPECT_EQ(LookOf(user), std::nullopt);
    user.Companions().UpdateLookWingData(std::optional<WingDto>{});
    EXPECT_EQ(user.Companions().WingApppearanceId(), CompanionRules::NO_LOOK_RECORD);
}

TEST_F(WingTest, AnUpgradeRefetchesTheListAndARefusalChangesNothing) {
    Wing::Init({}, List(R"({"wings":[{"wingId":1,"level":0,"count":2}]})"));
    network->Answer("/wing/7/upgrade/", R"({"successCode":3})");
    EXPECT_FALSE(Await(Wing::AsyncUpgradeWing(HELD, 0)).IsSuccess());
    EXPECT_EQ(Wing::GetWingCache(HELD).Level(), 0);

    // Two answers are needed, because an accepted upgrade is followed by a new request for the
    // list. The wing is not worn, so its HP is the 7 of level 1 alone, up from 5.
    network->Answer("/wing/7/upgrade/", R"({"currentWing":{"wingId":1,"level":1}})");
    network->Answer("/wing/7/", R"({"wings":[{"wingId":1,"level":1,"count":0}]})");
    EXPECT_TRUE(Await(Wing::AsyncUpgradeWing(HELD, 0)).IsSuccess());
    EXPECT_EQ(Wing::GetWingCache(HELD).Level(), 1);
    EXPECT_DOUBLE_EQ(WingHp(), 7);
}

TEST_F(WingTest, TheCallsGoToTheWingsOfTheCharacter) {
    ExpectSent(session.Of<WingCalls>().AsyncPartialApplyDemonWing(30), "POST /demon-wing/7/partial-apply/",
               R"({"costAmount":30})");
    ExpectSent(session.Of<WingCalls>().AsyncEquipWing(1), "POST /wing/7/equip/", R"({"wingId":1})");
}

// Wing 1 has an orbCount of 2, so a third orb is refused unless a worn one is passed as the second
// argument. That one is swapped out, and the count stays 2.
TEST_F(WingTest, OrbSlotsHoldNoMoreThanTheWingHas) {
    Wing::Init({}, List(R"({"wings":[{"wingId":1}]})"));
    const vantel::OrbData row{.id = 5, .mainEffectValues = {1, 2, 3}, .maxEnchantLevel = 2};
    auto orb = [&](int pkId) {
        return std::make_shared<OrbCache>(row, std::make_shared<OrdDto>(OrdDto{.orbPkId = pkId}), nullptr);
    };
    WingCache& wing = Wing::GetWingCache(HELD);
    const auto first = orb(1);
    EXPECT_TRUE(wing.EquipOrb(first, nullptr));
    EXPECT_TRUE(wing.EquipOrb(orb(2), nullptr));
    EXPECT_FALSE(wing.EquipOrb(orb(3), nullptr));
    // Marks the first orb as worn by hand, so that the later check shows the swap clearing the
    // mark.
    first->UpdateIsEquipped(true, 1, HELD, 0, -1);
    EXPECT_TRUE(wing.EquipOrb(orb(4), first));
    EXPECT_FALSE(first->IsEquipped());
    EXPECT_EQ(wing.EquipOrbs().size(), 2u);
}

TEST_F(WingTest, AnotherPlayersViewOfTheSameWingsGivesTheSameStats) {
    constexpr std::string_view LIST = R"({"wings":[{"wingId":1,"level":1},{"wingId":3}],
                                          "equippedWing":{"wingId":1,"level":1},"equippedLookWing":{"wingId":-2}})";
    constexpr std::string_view DEMON = R"({"demonWing":{"grade":1,"level":1,"usedCurrencyAmount":5}})";
    Wing::Init(Json::Parse<ResponseGetDemonWing>(DEMON), List(LIST));

    PlayerState snapshot(std::make_unique<RecordingServices>(true));
    snapshot.Companions().UpdateFromOpponentView(
        JsonObject{{"wing", JsonValue::Parse(LIST)}, {"demonWing", JsonValue::Parse(DEMON)}});
    for (const StatType type : EnumValues<StatType>()) {
        EXPECT_DOUBLE_EQ(snapshot.StatsOf(StatSource::WING)[type], user.StatsOf(StatSource::WING)[type])
            << EnumName(type);
    }
    // Guards the loop above, which would also pass if both sides were empty. The worn wing's level
    // 1 row has no equip effect, so nothing is added for wearing it.
    EXPECT_DOUBLE_EQ(WingHp(), 7 + 7 + 200);
    EXPECT_EQ(LookOf(snapshot), LookOf(user));
}

// Without a record the orb counts as enchant level 0. The effect values are read by level, so it
// has 1 now and 2 next.
TEST(OrbCacheTest, ACatalogueOrbAnswersAsANewOne) {
    const vantel::OrbData row{.id = 5, .mainEffectValues = {1, 2, 3}, .maxEnchantLevel = 2};
    const vantel::OrbUpgradeData enchant{.firstEnchantCount = 4, .successRates = {0.5, 0.25}};
    const OrbCache catalogue(row, &enchant);
    EXPECT_EQ(catalogue.OrbPkId(), -1);
    EXPECT_EQ(catalogue.EnchantableCount(), 4);
    EXPECT_EQ(catalogue.ExchangeableCount(), 3);
    EXPECT_FALSE(catalogue.IsEquipped());
    EXPECT_EQ(catalogue.SetResName(), "ui_icon_orb_set_-1");
    EXPECT_FLOAT_EQ(catalogue.EquipEffectValue(), 1);
    EXPECT_FLOAT_EQ(catalogue.NextEquipEffectValue(), 2);

    // At the maximum level the next value is the current one. There are two success rates, for
    // levels 0 and 1, so level 2 reads the last of them.
    const OrbCache top(row, std::make_shared<OrdDto>(OrdDto{.enchantLevel = 2}), &enchant);
    EXPECT_FLOAT_EQ(top.NextEquipEffectValue(), top.EquipEffectValue());
    EXPECT_DOUBLE_EQ(top.CurrentEnchantRate(), 0.25);
    // Without an enchant row this count throws instead of returning zero.
    EXPECT_THROW(OrbCache(row, nullptr).MaxEnchantableCount(), std::out_of_range);
}

}  // namespace
}  // namespace ember::Player
