/*
 * Checks the damage of one player blow against a table of cases worked by hand, with randomness
 * replaced by a fixed draw so that each result is an exact number. The fixture fills the monster,
 * skill, theme and stage tables for the current case; the parameterised test then builds the stats
 * and both fighters and compares the damage and its type. The remaining tests call the chance to
 * hit directly with chosen levels, accuracy and evasion, and read the ordeal dungeon's debuff,
 * where the theme of a stage decides whether its element counts.
 */
#include <gmock/gmock.h>

#include <climits>

#include "battle/actors/GameMonster.h"
#include "battle/actors/GamePlayer.h"
#include "battle/damage/UserDamage.h"
#include "engine/base/Random.h"
#include "player/UserInfoManager.h"
#include "tables/rows/SkillRows.h"
#include "tables/rows/StageRows.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

/// Every draw gives the same share of its range.
class SteadyDraws final : public RandomSource {
public:
    explicit SteadyDraws(double share) : share(share) {}
    double NextDouble() override { return share; }

private:
    double share;
};

constexpr int64_t MONSTER = 9101;
constexpr int MONSTER_LEVEL = 1;
constexpr int64_t SKILL = 9201;
constexpr int64_t ORDEAL_FIRE_STAGE = 9301;
constexpr int64_t ORDEAL_EARTH_STAGE = 9302;
constexpr int64_t ORDEAL_THEME = 9300;

// The rows of CASES fill this by position, so a new field belongs at the end and needs a default.
// Put in the middle, it would shift the later values of the longer rows.
struct DamageCase {
    const char* name;
    std::vector<StatData> stats;  // On top of 100 accuracy and 10 strength: power from 40 to 60.
    // Percentages multiply: 20 final damage and 50 penetration give 50 x 1.2 x 1.5 = 90, and the
    // three power bonuses 50 x 1.1 x 2 x 1.5 = 165. Strokes add to the blow instead: darkness x4
    // with a bonus of 50 gives 50 + 50 x 4 x 1.5 = 350, and hate with pain 50 + 50 x 2 x 2 + 50 x
    // 1 = 300.
    double expected;
    // The types build on one another: 50 turns into 100 as a critical, 300 as a double and 600 as
    // a double critical. A double chance of 100 without a critical chance leaves the blow at a
    // normal 50.
    DamageType type;
    // One share serves the hit and the power alike: a blow that lands at 0.75 has the power 40 +
    // 20 x 0.75 = 55.
    double draw = 0.5;  // Of each range: power rolls to 50.
    int64_t skillId = 0;
    bool isBoss = false;
    // With 300 here a draw of 0.75 misses; 50 of REDUCE_FINAL_EVA lets the same draw land.
    double baseEva = 100;
    // Madness strikes at 0 and not at 100, though its own chance is 100 in both cases.
    double playerHp = 100;
    // A chance of 100 deals the monster's whole 5000 hit points, but a boss takes only the plain
    // 50.
    float soulHeadShot = 0;
    // 0 matches none of the fixture's stages, so no ordeal debuff applies; the fire stage cuts 50
    // to 25.
    int64_t stageId = 0;
};

// Worked by hand: a draw of 0.5 makes the power 40 + 20 x 0.5 = 50, and the rolls of chances 50 (of 100).
const DamageCase CASES[] = {
    {"plain", {}, 50, DamageType::NORMAL_DAMAGE},
    {"critical", {{StatType::CRI_CHANCE, 100}, {StatType::CRI_DMG, 200}}, 100, DamageType::CRITICAL_DAMAGE},
    {"double",
     {{StatType::CRI_CHANCE, 100},
      {StatType::CRI_DMG, 200},
      {StatType::DOUBLE_CHANCE, 100},
      {StatType::MOD_DOUBLE_DMG, 50}},
     300,
     DamageType::DOUBLE_DAMAGE},
    {"double critical",
     {{StatType::CRI_CHANCE, 100},
      {StatType::CRI_DMG, 200},
      {StatType::DOUBLE_CHANCE, 100},
      {StatType::MOD_DOUBLE_DMG, 50},
      {StatType::DOUBLE_CRITICAL_CHANCE, 100}},
     600,
     DamageType::DOUBLE_CRITICAL_DAMAGE},
    {"double needs a critical", {{StatType::DOUBLE_CHANCE, 100}}, 50, DamageType::NORMAL_DAMAGE},
    {"final and penetration",
     {{StatType::FINAL_DMG, 20}, {StatType::PENETRATION_CHANCE, 100}, {StatType::PENETRATION_DAMAGE, 50}},
     90,
     DamageType::NORMAL_DAMAGE},
    {"darkness x4 with stroke bonus",
     {{StatType::STROKE_OF_DARKNESS_CHANCE_X4, 100}, {StatType::MOD_STROKE_OF_DMG, 50}},
     350,
     DamageType::NORMAL_DAMAGE},
    {"hate and pain on the same base",
     {{StatType::STROKE_OF_HATE_CHANCE_X2, 100},
      {StatType::MOD_STOKE_OF_HATE, 100},
      {StatType::STROKE_OF_PAIN_CHANCE_X1, 100}},
     300,
     DamageType::NORMAL_DAMAGE},
    {"soul x2 with its bonus",
     {{StatType::STROKE_OF_SOUL_CHANCE_X2, 100}, {StatType::MOD_STROKE_OF_SOUL, 50}},
     200,
     DamageType::NORMAL_DAMAGE},
    {"boss multiplier", {{StatType::MOD_BOSS_ATTACK_DMG, 100}}, 100, DamageType::NORMAL_DAMAGE, 0.5, 0, true},
    {"power percentages",
     {{StatType::MOD_POWER, 10}, {StatType::MOD_SOUL_POWER, 100}, {StatType::MOD_ORB_POWER, 50}},
     165,
     DamageType::NORMAL_DAMAGE},
    {"skill critical with nightmare",
     {{StatType::CRI_CHANCE, 100}, {StatType::CRI_DMG, 200}, {StatType::STROKE_OF_NIGHTMARE_DMG, 100}},
     200,
     DamageType::CRITICAL_DAMAGE,
     0.5,
     SKILL},
    {"madness at low hit points",
     {{StatType::STORKE_OF_MADNESS_CHANCE, 100}, {StatType::MOD_STORKE_OF_MADNESS, 50}},
     150,
     DamageType::NORMAL_DAMAGE,
     0.5,
     0,
     false,
     100,
     0},
    {"madness needs low hit points",
     {{StatType::STORKE_OF_MADNESS_CHANCE, 100}, {StatType::MOD_STORKE_OF_MADNESS, 50}},
     50,
     DamageType::NORMAL_DAMAGE},
    {"miss", {}, 0, DamageType::EVADE, 0.75, 0, false, 300},
    {"evasion cut by the stat",
     {{StatType::REDUCE_FINAL_EVA, 50}},
     55,
     DamageType::NORMAL_DAMAGE,
     0.75,
     0,
     false,
     300},
    {"head shot takes what is left", {}, 5000, DamageType::CRITICAL_DAMAGE, 0.5, 0, false, 100, 100, 100},
    {"no head shot on a boss", {}, 50, DamageType::NORMAL_DAMAGE, 0.5, 0, true, 100, 100, 100},
    {"ordeal fire halves the damage",
     {},
     25,
     DamageType::NORMAL_DAMAGE,
     0.5,
     0,
     false,
     100,
     100,
     0,
     ORDEAL_FIRE_STAGE},
};

class UserDamageTest : public PlayerTest, public testing::WithParamInterface<DamageCase> {
protected:
    // googletest sets the parameter before it builds the fixture, so the constructor can already
    // read the case's evasion.
    UserDamageTest() {
        PutRows(TableManager::MonsterInfoTable(),
                {{.Id = MONSTER, .BaseAcc = 100, .BaseEva = GetParam().baseEva}});
        PutRows(TableManager::MonsterLevelInfoTable(),
                {{.Level = MONSTER_LEVEL, .ModAcc = 100, .ModEva = 100}});
        // Cases without a skill pass id 0, which therefore has a row of its own.
        PutRows(TableManager::SkillInfoTable(), {{.Id = 0}, {.Id = SKILL, .SkillType = SkillType::ATTACK}});
        PutRows(TableManager::ThemeInfoTable(),
                {{.Id = ORDEAL_THEME, .ThemeContentsType = ThemeContentsType::ORDEAL_DUNGEON}});
        PutRows(
            TableManager::StageInfoTable(),
            {{.Id = ORDEAL_FIRE_STAGE, .ThemeId = ORDEAL_THEME, .StageElementType = ElementType::FIRE},
             {.Id = ORDEAL_EARTH_STAGE, .ThemeId = ORDEAL_THEME, .StageElementType = ElementType::EARTH}});
    }
};

TEST_P(UserDamageTest, MatchesTheWorkedCase) {
    const DamageCase& c = GetParam();
    Random::SetSource(std::make_unique<SteadyDraws>(c.draw));
    StatMap stats;
    stats.Set(StatType::ADD_ACC, 100);
    stats.Set(StatType::ADD_STR, 10);
    stats.AddAll(c.stats);

    Make<UserInfoManager>();  // The demon's maximum comes from the live player, here one without growth.
    GamePlayer player;
    player.CurHp = c.playerHp;
    player.Soul.HEAD_SHOT_CHANCE = c.soulHeadShot;
    GameMonster monster;
    monster.MonsterId = MONSTER;
    monster.MonsterLevel = MONSTER_LEVEL;
    monster.IsBoss = c.isBoss;
    monster.CurHp = 5000;

    // No case expects IMMUNE, so a call that left the type unwritten would fail the check below.
    DamageType type = DamageType::IMMUNE;
    const double damage =
        CommonGame::GetUserDamage(state, c.stageId, c.skillId, stats, player, monster, type);

    EXPECT_DOUBLE_EQ(damage, c.expected);
    EXPECT_EQ(type, c.type);
}

// googletest accepts only letters, digits and underscores here and wants each name once, so "boss
// multiplier" turns into "boss_multiplier". Two cases that differ only in punctuation would clash.
// The cast is needed because isalnum is undefined for negative char values.
INSTANTIATE_TEST_SUITE_P(Cases, UserDamageTest, testing::ValuesIn(CASES), [](const auto& info) {
    std::string name = info.param.name;
    std::ranges::replace_if(name, [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
    return name;
});

TEST(UserDamageChanceTest, WeighsLevelsAccuracyAndEvasion) {
    // Between equal levels, 100 accuracy against 100 evasion is certain to hit and 50 against 150
    // hits half the time. A lower attacker loses part of that: level 1 against 100 keeps about 67
    // percent, level 50 about 95.
    EXPECT_DOUBLE_EQ(CommonGame::GetAttackerChanceToHit(10, 100, 10, 100), 1);
    EXPECT_DOUBLE_EQ(CommonGame::GetAttackerChanceToHit(10, 50, 10, 150), 0.5);
    EXPECT_NEAR(CommonGame::GetAttackerChanceToHit(1, 100, 100, 100), 0.6739, 1e-4);
    EXPECT_NEAR(CommonGame::GetAttackerChanceToHit(50, 100, 100, 100), 0.9501, 1e-4);
}

TEST(UserDamageChanceTest, ALevelBelowTheFirstFromAnotherPlayersSaveCountsAsTheFirst) {
    const double firstLevel = CommonGame::GetAttackerChanceToHit(1, 100, 10, 100);
    // INT_MIN is the harshest of the three, since subtracting even 1 from it overflows an int. The
    // level is tried on both sides, as attacker and as defender.
    for (const int level : {0, -5, INT_MIN}) {
        EXPECT_DOUBLE_EQ(CommonGame::GetAttackerChanceToHit(level, 100, 10, 100), firstLevel) << level;
        EXPECT_DOUBLE_EQ(CommonGame::GetAttackerChanceToHit(1, 100, level, 100), 1) << level;
    }
}

class OrdealDebuffTest : public PlayerTest {};

TEST_F(OrdealDebuffTest, ComesFromTheStageElementOnlyInTheOrdealDungeon) {
    // Two stages with the same element but different themes, so only the theme can explain a
    // different answer. The theme ids may equal stage ids, because each table has its own.
    PutRows(TableManager::ThemeInfoTable(),
            {{.Id = ORDEAL_THEME, .ThemeContentsType = ThemeContentsType::ORDEAL_DUNGEON},
             {.Id = ORDEAL_THEME + 1, .ThemeContentsType = ThemeContentsType::ADVENTURE}});
    PutRows(TableManager::StageInfoTable(),
            {{.Id = ORDEAL_EARTH_STAGE, .ThemeId = ORDEAL_THEME, .StageElementType = ElementType::EARTH},
             {.Id = ORDEAL_EARTH_STAGE + 1,
              .ThemeId = ORDEAL_THEME + 1,
              .StageElementType = ElementType::EARTH}});
    // Both start with values that neither call should return, so the checks prove that they were
    // written.
    OrdealDungeonDebuffType type = OrdealDungeonDebuffType::DECREASE_DAMAGE;
    double value = 1;

    EXPECT_TRUE(CommonGame::GetOrdealDungeonDebuffValue(state, ORDEAL_EARTH_STAGE, type, value));
    EXPECT_EQ(type, OrdealDungeonDebuffType::INCREASE_RECEIVED_DAMAGE);
    EXPECT_EQ(value, 1000);

    // The variables still hold the first call's debuff here: a false answer must also reset them
    // to NONE and 0.
    EXPECT_FALSE(CommonGame::GetOrdealDungeonDebuffValue(state, ORDEAL_EARTH_STAGE + 1, type, value));
    EXPECT_EQ(type, OrdealDungeonDebuffType::NONE);
    EXPECT_EQ(value, 0);
}

}  // namespace
}  // namespace ember
