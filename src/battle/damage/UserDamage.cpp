/*
 * Works out one blow of the player on a monster and the odds that it lands. GetUserDamage packs
 * its arguments into a Blow that the helpers read, then goes through a fixed sequence: head shot,
 * hit roll, base power, critical and double, strokes, handicaps, final bonuses. The order matters,
 * because most steps take a share of the running total. Percent stats are divided by PERCENT or
 * multiplied by 0.01, while wing, soul and battle field figures are used as plain fractions.
 */
#include "battle/damage/UserDamage.h"

#include <algorithm>
#include <cmath>

#include "battle/actors/GameMonster.h"
#include "battle/actors/GamePlayer.h"
#include "battle/damage/DamageSteps.h"
#include "core/log/DebugWrapper.h"
#include "engine/base/Random.h"
#include "player/PlayerState.h"
#include "player/models/battle_field/BattleFieldFight.h"
#include "player/rules/boss_raids/BossRaidRules.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/effects/PlayerEffectRules.h"
#include "player/rules/missions/AchievementRules.h"
#include "player/rules/skill_stones/SkillStoneRules.h"
#include "player/rules/skills/SkillCooldownRules.h"
#include "player/rules/stats/BattlePower.h"
#include "player/rules/stats/TotalStatRules.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/SkillRows.h"
#include "tables/rows/StageRows.h"

namespace ember {
namespace {

using namespace DamageSteps;

// Divides the evasion of a weakened monster by the stage level times this: level 200 gives 200 *
// 0.0125 = 2.5. Since the rule starts above level 100, the divisor is above 1.25 and can't raise
// the evasion.
constexpr double WEAKEN_EVA_FACTOR = 0.0125;
constexpr int64_t WEAKEN_STAGE_LEVEL = 100;
constexpr int FIRST_LEVEL = 1;

/// Everything a blow reads of its attacker.
struct Blow {
    // The members are references to GetUserDamage's arguments, so a Blow must not outlive that
    // call.
    PlayerState& user;
    const StatMap& s;
    GamePlayer& player;
    GameMonster& monster;
    int64_t skillId;
    bool isSkill;

    // Asks the player's state, whereas `s` is the map the caller passed in. Swapping one for the
    // other changes where a figure comes from.
    double T(StatType type) const { return user.TotalStats().GetTotalBattleStat(type); }
    // Bound to the skill of this blow; a normal attack asks with id 0.
    double Stone(SkillStoneEffectType type) const {
        return user.SkillStones().GetSkillStoneEffectValue(skillId, type);
    }
    bool MonsterHas(EffectType type, double& value) const { return monster.HasEffect(type, value); }
};

// Bosses are ruled out before any roll. A normal attack adds the soul's chance to the stat, a
// skill relies on its stone alone, and a negative id never succeeds.
bool IsHeadShot(const Blow& b) {
    if (b.monster.IsBoss) {
        return false;
    }
    if (b.skillId == 0) {
        return b.T(StatType::HEAD_SHOT_CHANCE) + b.player.Soul.HEAD_SHOT_CHANCE >= Roll();
    }
    if (b.skillId > 0) {
        return b.Stone(SkillStoneEffectType::HEADSHOT_MONSTER) > Roll();
    }
    return false;
}

// The agility share joins before the final chance grows the sum. The handicaps then take a share
// of the chance, not points: 0.4 with a value of 25 becomes 0.3.
double CriticalChance(const Blow& b, double agiCrit, bool isOrdeal, OrdealDungeonDebuffType debuff,
                      double value) {
    double chance = b.s[StatType::CRI_CHANCE] + agiCrit;
    chance = Grown(chance, b.s[StatType::FINAL_CRI_CHANCE]);
    if (isOrdeal && debuff == OrdealDungeonDebuffType::DECREASE_CRITICAL_CHANCE) {
        chance -= chance * value * 0.01;
    }
    // Both battle fields are checked, and their cuts multiply if both apply. Param0 is a fraction
    // here, unlike the percentage in `value`: 0.25 leaves three quarters of the chance.
    for (const bool isWorld : {false, true}) {
        const BattleFieldFight& field = BattleFieldFightOf(isWorld);
        if (field.IsInContent && field.CurrentMonsterCache.AttributeType ==
                                     BattleFieldMonsterCache::Attribute::DecreaseCriticalChance) {
            chance -= chance * field.CurrentMonsterCache.Param0;
        }
    }
    return chance;
}

// Each modifier works on the result of the one before, so they compound instead of adding up. The
// soul's accuracy comes last and is a fraction, not a percentage.
double Accuracy(const Blow& b, double lukAcc) {
    double acc = b.s[StatType::ADD_ACC] + lukAcc;
    for (const StatType mod :
         {StatType::MOD_ACC, StatType::FINAL_ACC, StatType::MOD_ORB_ACC, StatType::MOD_SET_ACC}) {
        acc = Grown(acc, b.s[mod]);
    }
    return acc * (1 + static_cast<double>(b.player.Soul.MOD_SOUL_ACC));
}

// Starts from the monster's base evasion scaled by its level, then applies the debuff on the
// monster, the weakening and the attacker's own reduction, each on what the last one left.
double MonsterEvasion(const Blow& b, const MonsterInfoData& info, const MonsterLevelInfoData& level) {
    double eva = info.BaseEva * level.ModEva / PERCENT;
    if (double reduce = 0; b.MonsterHas(EffectType::REDUCE_FINAL_EVA, reduce)) {
        eva -= eva * reduce / PERCENT;
    }
    const int64_t stageLevel = b.user.Achievements().GetAchievementValue(AchievementType::MAX_STAGE_LEVEL);
    if (b.monster.IsWeakenMonster() && stageLevel > WEAKEN_STAGE_LEVEL) {
        eva /= static_cast<double>(stageLevel) * WEAKEN_EVA_FACTOR;
    }
    // Reductions beyond the whole would turn evasion negative, and GetAttackerChanceToHit has it
    // in its divisor; the floor at zero keeps that sum from shrinking below the accuracy.
    return std::max(eva - eva * b.s[StatType::REDUCE_FINAL_EVA] / PERCENT, 0.0);
}

// A flat amount that joins the rolled power before the percentages. Fire is countered by water and
// earth by wind, and the other way round; a monster without an element leaves the power at 0.
double ElementDamage(const Blow& b) {
    double power = 0;
    switch (b.monster.Element) {
        case ElementType::FIRE:
            power = b.s[StatType::ADD_WATER_POWER];
            break;
        case ElementType::WATER:
            power = b.s[StatType::ADD_FIRE_POWER];
            break;
        case ElementType::EARTH:
            power = b.s[StatType::ADD_WIND_POWER];
            break;
        case ElementType::WIND:
            power = b.s[StatType::ADD_EARTH_POWER];
            break;
        case ElementType::NONE:
            break;
        default:
            DebugWrapper::LogErrorFormat("{0} 은 알 수 없는 속성", static_cast<int>(b.monster.Element));
            break;
    }
    double damage = power * b.T(StatType::ELEMENT_COUNTER_DAMAGE) / PERCENT;
    // These bonuses compound in turn on the countered damage.
    for (const StatType mod :
         {StatType::MOD_ELEMENTAL_POWER, StatType::ORB_ELEMENT_COUNTER_DAMAGE,
          StatType::CARRIAGE_ELEMENT_COUNTER_DAMAGE, StatType::TOWN_ELEMENT_COUNTER_DAMAGE}) {
        damage = Grown(damage, b.T(mod));
    }
    return damage;
}

/// A percentage; draws its roll only for a skill.
double SkillFactor(const Blow& b) {
    // A normal attack without its own modifier returns PERCENT, which the caller divides by
    // PERCENT again to get a neutral multiplier of 1.
    if (!b.isSkill) {
        const double normalMod = b.s[StatType::MOD_NORMAL_ATTACK_SKILL_DMG];
        return normalMod > 0 ? normalMod * b.T(StatType::MOD_SKILL_DMG) / PERCENT : PERCENT;
    }
    double factor = b.user.SkillCooldowns().GetSkillBaseDamageMod(b.skillId);
    for (const StatType mod : {StatType::MOD_SKILL_DMG, StatType::MOD_ORB_SKILL_DMG,
                               StatType::MOD_CARRIAGE_SKILL_DMG, StatType::MOD_APPEARANCE_SKILL_DMG}) {
        factor = Grown(factor, b.T(mod));
    }
    // This doubling is separate from the blow's critical hit, so both can happen on one blow and
    // it doesn't change the reported kind. The chance is a percentage, hence the division before
    // the roll.
    if (b.s[StatType::SKILL_CRI_CHANCE] / PERCENT > Roll()) {
        factor *= 2;
    }
    return factor;
}

// Sums percentage points that later grow the skill factor: the stone for the monster's kind, plus
// one for each listed debuff the monster carries.
double TargetBonus(const Blow& b) {
    const SkillStoneEffectType kind = b.monster.IsBoss ? SkillStoneEffectType::ADD_DAMAGE_TO_BOSS_MONSTER
                                                       : SkillStoneEffectType::ADD_DAMAGE_TO_NORMAL_MONSTER;
    double bonus = std::max(b.Stone(kind), 0.0);
    constexpr std::pair<SkillStoneEffectType, EffectType> DEBUFF_BONUSES[] = {
        {SkillStoneEffectType::ADD_DAMAGE_TO_FIANL_DMG_DEBUFF, EffectType::REDUCE_FINAL_DMG},
        {SkillStoneEffectType::ADD_DAMAGE_TO_FINAL_ACC_DEBUFF, EffectType::REDUCE_FINAL_ACC},
        {SkillStoneEffectType::ADD_DAMAGE_TO_FIANL_EVA_DEBUFF, EffectType::REDUCE_FINAL_EVA},
    };
    for (const auto& [stone, effect] : DEBUFF_BONUSES) {
        const double value = b.Stone(stone);
        // Both halves must hold. The stone is tested first, so the monster is asked about an
        // effect only when there is a bonus to gain; the effect's strength doesn't matter.
        if (double ignored = 0; value > 0 && b.MonsterHas(effect, ignored)) {
            bonus += value;
        }
    }
    return bonus;
}

/// The power percentages, in their order, with the boss multiplier among them.
double WithPowers(const Blow& b, double damage, double bossMultiplier) {
    const StatMap& s = b.s;
    // Every factor multiplies separately, so 10 and 20 percent give 1.1 * 1.2 = 1.32, not 1.30.
    damage *= 1 + s[StatType::MOD_SOUL_POWER] / PERCENT;
    // The wing's own power is a fraction and shares one bracket with the stat, so these two add up
    // rather than compound.
    damage *= 1 + s[StatType::MOD_WING_POWER] / PERCENT + b.player.Wing.WingPower;
    damage *= bossMultiplier;
    for (const StatType mod : {StatType::MOD_ORB_POWER, StatType::MOD_SET_POWER, StatType::MOD_EGO_POWER,
                               StatType::MOD_CARRIAGE_POWER, StatType::MOD_APPEARANCE_POWER,
                               StatType::MOD_TOWN_POWER, StatType::MOD_BEASTDEMON_POWER}) {
        damage *= 1 + s[mod] / PERCENT;
    }
    return damage;
}

// True when the flag of the boss's region belongs to the player. The iterator is compared with
// end() before it is dereferenced, so the order of the conditions must stay.
bool IsMyFlagBoss(const BattleFieldFight& field) {
    const BattleFieldMonsterCache& monster = field.CurrentMonsterCache;
    const auto flag = field.MapBattleFieldFlagStatusById.find(monster.RegionId);
    return field.EnableFlag && field.IsInContent && flag != field.MapBattleFieldFlagStatusById.end() &&
           flag->second.IsMyFlag && monster.IsBoss;
}

}  // namespace

double CommonGame::GetUserDamage(PlayerState& user, int64_t stageId, int64_t useSkillId,
                                 const StatMap& totalStatMap, GamePlayer& player, GameMonster& monster,
                                 DamageType& type) {
    // Set before the first exit, so that every early return of 0 reports an evaded blow.
    type = DamageType::EVADE;
    const MonsterInfoData* info = TableManager::MonsterInfoTable().TryGetValue(monster.MonsterId);
    const MonsterLevelInfoData* level =
        TableManager::MonsterLevelInfoTable().TryGetValue(monster.MonsterLevel);
    const SkillInfoData* skill = TableManager::SkillInfoTable().TryGetValue(useSkillId);
    // A normal attack also needs its row in the skill table: without one for id 0 the blow counts
    // as evaded.
    if (!info || !level || !skill || monster.IsFlying()) {
        return 0;
    }

    const Blow b{user, totalStatMap, player, monster, useSkillId, useSkillId >= 1};
    const StatMap& s = totalStatMap;
    // Decided before the hit roll, so a head shot can't miss. It takes exactly the hit points left
    // and skips every handicap and bonus below.
    if (IsHeadShot(b)) {
        type = DamageType::CRITICAL_DAMAGE;
        return monster.CurHp;
    }

    // Read once and used twice, for the critical chance and near the end for the damage. The other
    // kinds of ordeal handicap have no effect on this calculation.
    OrdealDungeonDebuffType debuff = OrdealDungeonDebuffType::NONE;
    double debuffValue = 0;
    const bool isOrdeal = GetOrdealDungeonDebuffValue(user, stageId, debuff, debuffValue);

    const double str = Grown(s[StatType::ADD_STR], s[StatType::MOD_STR]);
    // The final modifier scales only the added part, not the base: 100 with modifiers of 50 and 20
    // gives 100 + 50 * 1.2 = 160.
    const double dex = s[StatType::ADD_DEX] + s[StatType::ADD_DEX] * s[StatType::MOD_DEX] / PERCENT *
                                                  (s[StatType::MOD_FINAL_DEX] / PERCENT + 1);
    const double agi = Grown(s[StatType::ADD_AGI], s[StatType::MOD_AGI]);
    const double luk = Grown(s[StatType::ADD_LUK], s[StatType::MOD_LUK]);
    // Each main stat yields a pair. Strength feeds both inputs of the power range, dexterity the
    // power percentage and the critical damage, agility the critical chance, luck the accuracy
    // through its second value.
    const RawStats fromStr = GetRawStatFromOriginal({StatType::ADD_STR, str});
    const RawStats fromDex = GetRawStatFromOriginal({StatType::ADD_DEX, dex});
    const RawStats fromAgi = GetRawStatFromOriginal({StatType::ADD_AGI, agi});
    const RawStats fromLuk = GetRawStatFromOriginal({StatType::ADD_LUK, luk});

    const double critChance = CriticalChance(b, fromAgi.first.Value, isOrdeal, debuff, debuffValue);
    const double acc = Accuracy(b, fromLuk.second.Value);
    // The final stat counts only when positive, so a negative one can't lower the chance.
    const double penetration =
        s[StatType::FINAL_PENETRATION_CHANCE] > 0
            ? s[StatType::PENETRATION_CHANCE] * (1 + s[StatType::FINAL_PENETRATION_CHANCE] * 0.01)
            : s[StatType::PENETRATION_CHANCE];

    const float hitRoll = Roll(0, 1);
    const double eva = MonsterEvasion(b, *info, *level);
    const double chance =
        GetAttackerChanceToHit(user.Character().GetUserLevel(), acc, monster.MonsterLevel, eva);
    // A chance equal to the roll still hits, which is why 1 or more can't miss.
    if (chance < hitRoll) {
        return 0;
    }

    const double element = ElementDamage(b);
    const double skillFactor = SkillFactor(b);
    const double bossMultiplier = monster.IsBoss ? 1 + s[StatType::MOD_BOSS_ATTACK_DMG] / PERCENT : 1;
    // The target bonus grows the skill factor itself, so it is worth more on a strong skill.
    double boostedFactor = Grown(skillFactor, TargetBonus(b));
    if (player.Wing.SkillId == useSkillId) {
        boostedFactor *= 1 + static_cast<double>(player.Wing.AddSkillPower);
    }
    // The floor means a weak factor never reduces the blow: 80 percent counts as 1.0, while 250
    // percent gives 2.5.
    const double skillMultiplier = std::max(boostedFactor / PERCENT, 1.0);

    const double power = RollPower(PowerRangeOf(s, fromStr.first.Value, fromStr.second.Value));
    const float critRoll = Roll();
    // Shared by all the strokes below: nightmare, darkness, soul, and hate and pain. A change here
    // moves each of them.
    const double strokeMultiplier =
        s[StatType::MOD_STROKE_OF_DMG] / PERCENT + 1 + player.Wing.WingModStrokeOfDmg;

    // Element damage joins before the percentages, so all of them raise it too.
    double base = power + element;
    // The power stat and the dexterity share are added first and applied as one percentage.
    base += base * (s[StatType::MOD_POWER] + fromDex.first.Value) / PERCENT;
    const double plain = WithPowers(b, base * skillMultiplier, bossMultiplier);
    const double critDamage = Grown(s[StatType::CRI_DMG] + fromDex.second.Value, s[StatType::FINAL_CRI_DMG]);

    const bool isCritical = critChance > critRoll;
    bool isDouble = false;
    bool isDoubleCritical = false;
    double damage = plain;
    // A groggy raid boss takes critical damage whatever the roll. `isCritical` isn't set by this,
    // so the reported kind still follows the roll.
    if ((monster.IsRaidBoss() && monster.IsGroggy()) || isCritical) {
        damage = critDamage * plain / PERCENT;
        if (!(monster.IsRaidBoss() && monster.IsGroggy()) && b.isSkill) {
            const float companions =
                1 + player.Soul.StrokeofNightmareDamage + player.Wing.StrokeofNightmareDamage;
            const double nightmare = (s[StatType::STROKE_OF_NIGHTMARE_DMG] / PERCENT + 1) * companions;
            // At exactly 1 there is no nightmare bonus, and the stroke multiplier is left out;
            // otherwise it would raise blows that have no stroke to strengthen.
            damage *= nightmare > 1 ? strokeMultiplier * nightmare : nightmare;
        }
        // Doubling sits inside the critical branch, so a plain blow can't double. With a double
        // bonus of 50 the blow grows by 1.5 * 2 = 3, and by 6 if it is also a double critical.
        if (s[StatType::DOUBLE_CHANCE] > Roll()) {
            isDouble = true;
            damage = (s[StatType::MOD_DOUBLE_DMG] / PERCENT + 1) * 2 * damage;
            if (s[StatType::DOUBLE_CRITICAL_CHANCE] > Roll()) {
                isDoubleCritical = true;
                damage *= 2;
            }
        }
    }
    // The flags are nested, so the most specific one is tested first.
    type = isDoubleCritical ? DamageType::DOUBLE_CRITICAL_DAMAGE
           : isDouble       ? DamageType::DOUBLE_DAMAGE
           : isCritical     ? DamageType::CRITICAL_DAMAGE
                            : DamageType::NORMAL_DAMAGE;

    // Rolled for plain and critical blows alike; it adds a share of the damage and leaves the kind
    // as it is.
    if (penetration > Roll()) {
        damage += s[StatType::PENETRATION_DAMAGE] * damage * 0.01;
    }

    double final = Grown(damage, s[StatType::FINAL_DMG]);
    if (b.isSkill) {
        final = Grown(final, s[StatType::FINAL_SKILL_DAMAGE]);
    }
    // The darkness stroke is taken from the total after the final damage stats and added to it, so
    // berserk and the soul stroke below build on the larger figure.
    const int darkness =
        TakeLadder(s, StatType::STROKE_OF_DARKNESS_CHANCE_X1, Roll(DARKNESS_MIN_ROLL, MAX_ROLL));
    final += strokeMultiplier * LadderShare(final, darkness);

    if (user.Effects().HasPlayerEffect(EffectType::BERSERK)) {
        final *= player.Wing.BloodTimeBerserkerPower + GameVariables::ModBerserkDamageValue;
    }

    // Taken after berserk, so the soul's share includes it. Its own modifier counts only when
    // positive.
    double soul = LadderShare(final, TakeLadder(s, StatType::STROKE_OF_SOUL_CHANCE_X1, Roll()));
    if (s[StatType::MOD_STROKE_OF_SOUL] > 0) {
        soul += soul * s[StatType::MOD_STROKE_OF_SOUL] * 0.01;
    }
    final += strokeMultiplier * soul;

    // The handicaps come before hate and pain, which is worked out from the reduced total and so
    // shrinks with it. A value of 25 turns 200 into 150.
    if (isOrdeal && debuff == OrdealDungeonDebuffType::DECREASE_DAMAGE) {
        final -= final * debuffValue * 0.01;
    }
    for (const bool isWorld : {false, true}) {
        const BattleFieldFight& field = BattleFieldFightOf(isWorld);
        if (field.IsInContent &&
            field.CurrentMonsterCache.AttributeType == BattleFieldMonsterCache::Attribute::DecreaseDamage) {
            final -= final * field.CurrentMonsterCache.Param0;
        }
    }

    // Madness is applied to the sum of the blow and its hate and pain, not to the blow alone.
    double total = WithMadness(s, player, final + strokeMultiplier * HateAndPain(s, final, player));
    if (skill->Grade == MYTH_GRADE) {
        total *= 1 + s[StatType::MOD_SET_MYTH_SKILL_DMG] / PERCENT;
    }
    for (const bool isWorld : {false, true}) {
        if (IsMyFlagBoss(BattleFieldFightOf(isWorld))) {
            // The ratio is a percentage: 20 gives a factor of 1.2. It is applied once for each
            // battle field whose flag boss this is.
            total *= static_cast<float>(BattleFieldFlagBossDmgBuffRatio()) / 100.0F + 1.0F;
        }
    }
    // A handicap of more than the whole would leave a negative total; the floor turns it into 0.
    return std::max(0.0, total);
}

// Equal levels leave the accuracy as it is, so accuracy equal to evasion gives 1, and 50 against
// 150 gives 100 / 200 = 0.5.
double CommonGame::GetAttackerChanceToHit(int attackerLevel, double attackerAcc, int defenderLevel,
                                          double defenderEva) {
    // The levels may come from another player's save: none is below the first.
    const auto attacker = static_cast<double>(std::max(attackerLevel, FIRST_LEVEL));
    const auto defender = static_cast<double>(std::max(defenderLevel, FIRST_LEVEL));
    double levelFactor = 1;
    // Only a lower attacker is weighted. Level 100 against 200 has a deficit of 10 and a factor of
    // about 0.94. Both levels are at least 1 here, so the root and the division are defined.
    if (attacker < defender) {
        const double deficit = std::sqrt(defender - attacker);
        levelFactor = (std::pow(defender, deficit / 1500 + 0.1) * attacker + defender) / (2.0 * defender);
    }
    const double weighted = levelFactor * attackerAcc;
    return weighted * 2 / (weighted + defenderEva);
}

bool CommonGame::GetOrdealDungeonDebuffValue(PlayerState&, int64_t stageId,
                                             OrdealDungeonDebuffType& debuffType, double& debuffValue) {
    // Cleared first, so a false result leaves no handicap behind from an earlier call.
    debuffType = OrdealDungeonDebuffType::NONE;
    debuffValue = 0;
    const StageInfoData* stage = TableManager::StageInfoTable().TryGetValue(stageId);
    const ThemeInfoData* theme = stage ? TableManager::ThemeInfoTable().TryGetValue(stage->ThemeId) : nullptr;
    if (!theme || theme->ThemeContentsType != ThemeContentsType::ORDEAL_DUNGEON) {
        return false;
    }

    // The element of the stage, not of the monster, picks the kind of handicap.
    switch (stage->StageElementType) {
        case ElementType::FIRE:
            debuffType = OrdealDungeonDebuffType::DECREASE_DAMAGE;
            break;
        case ElementType::WATER:
            debuffType = OrdealDungeonDebuffType::DECREASE_CRITICAL_CHANCE;
            break;
        case ElementType::EARTH:
            debuffType = OrdealDungeonDebuffType::INCREASE_RECEIVED_DAMAGE;
            break;
        case ElementType::WIND:
            debuffType = OrdealDungeonDebuffType::DECREASE_ATTACK_SPEED;
            break;
        // The kind stays NONE here and the function still returns true, so callers must test the
        // kind as well as the result.
        default:
            DebugWrapper::LogErrorFormat("{0} 은 정의되지 않은 타입", EnumName(debuffType));
            break;
    }
    debuffValue = BossRaidRules::GetOrdealStageDebuffValue(stage->StageElementType);
    return true;
}

}  // namespace ember
