/*
 * Works out the damage of one blow between two players, and the handicaps and bonuses that special
 * fights add. GetPlayerUserDamage gathers both fighters into a Blow, rolls to hit, compresses the
 * power through a logarithm, then applies critical, penetration and strokes, and last the
 * defender's reductions. Chances are drawn along the way, so moving a step changes which roll it
 * gets as well as what it multiplies. The blow can also set off wing, ego and soul skills, so it
 * must be computed once per hit. The content handicap and the invasion bonus are separate results
 * that the damage formula does not apply itself.
 */
#include "battle/damage/PlayerUserDamage.h"

#include <algorithm>
#include <cmath>

#include "battle/actors/GamePlayerUser.h"
#include "battle/damage/DamageSteps.h"
#include "battle/damage/UserDamage.h"
#include "player/EnemyInfoManager.h"
#include "player/UserInfoManager.h"
#include "player/models/battle_field/BattleFieldFight.h"
#include "player/models/labyrinth/Labyrinth.h"
#include "player/ports/Invasion.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/effects/PlayerEffectRules.h"
#include "player/rules/server_companions/CompanionRules.h"
#include "player/rules/skill_stones/SkillStoneRules.h"
#include "player/rules/skills/SkillCooldownRules.h"
#include "player/rules/stats/BattlePower.h"
#include "player/rules/stats/TotalStatRules.h"
#include "player/services/PassBuffServices.h"
#include "session/QXVantelManager.h"
#include "session/covenant/CovenantCalls.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/SkillRows.h"
#include "tables/rows/StageRows.h"
#include "tables/shared/CovenantRows.h"
#include "tables/shared/FlagBattleRows.h"
#include "tables/shared/PassRows.h"
#include "tables/shared/PvpRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember {
namespace {

using namespace DamageSteps;
using CommonGame::ContentDebuffType;

/// The final-damage resistance takes at most nine tenths off.
constexpr float FINAL_DAMAGE_FLOOR = 0.1F;
/// Each damage reduction leaves at least a hundredth of a blow.
constexpr double REDUCTION_FLOOR = 0.01;

// The shared data is dereferenced without a test, so it must be loaded before a blow is computed.
const vantel::PvpConstData& PvpConst() {
    return *SharedData().pvpConstData;
}

/// Everything a blow between players reads: the attacker's map, both snapshots and both fighters.
struct Blow {
    // The map handed in by the caller. ATK() reads the attacker's snapshot instead, and nothing
    // here makes the two agree, so swapping one for the other in a formula can change the damage.
    const StatMap& s;
    GamePlayerUser& attacker;
    GamePlayerUser& defender;
    EnemyInfoManager& atk;
    EnemyInfoManager& def;
    int64_t skillId;
    bool isSkill;

    double ATK(StatType type) const { return atk.TotalStats().GetTotalBattleStat(type); }
    double DEF(StatType type) const { return def.TotalStats().GetTotalBattleStat(type); }
    float DefFloat(StatType type) const { return static_cast<float>(DEF(type)); }

    /// How far a reduction of the defender's outweighs the attacker's resistance to it; never below 0.
    float Opposed(StatType defenderStat, StatType attackerStat) const {
        // Turns two percentages into a share: a reduction of 30 against a resistance of 10 gives
        // 0.2. A resistance larger than the reduction gives 0 and never a bonus.
        const float gap =
            static_cast<float>(DEF(defenderStat)) / 100.0F - static_cast<float>(ATK(attackerStat)) / 100.0F;
        return std::max(gap, 0.0F);
    }
};

/// Lowers a value by a share, never below 0.
double Lowered(double value, double share) {
    // The share is a fraction: 200 lowered by 0.25 is 150, and a share above 1 gives 0. A negative
    // share would raise the value.
    return std::max(value - value * share, 0.0);
}

double DefenderEvasion(const Blow& b) {
    const double agility = Grown(b.DEF(StatType::ADD_AGI), b.DEF(StatType::MOD_AGI));
    // Agility is grown by its own percentage first, and its second derived value then joins the
    // flat evasion, so the modifiers below raise both.
    const RawStats fromAgi = GetRawStatFromOriginal({StatType::ADD_AGI, agility});
    double eva = b.DEF(StatType::ADD_EVA) + fromAgi.second.Value;
    for (const StatType mod :
         {StatType::MOD_EVA, StatType::FINAL_EVA, StatType::MOD_ORB_EVA, StatType::MOD_CARRIAGE_EVA}) {
        // The modifiers compound: 100 with 10 and then 20 percent becomes 132, not 130.
        eva = Grown(eva, b.DEF(mod));
    }
    const double withSoul = eva + eva * b.defender.Soul.MOD_SOUL_EVA;
    // Here the attacker holds the reduction and the defender the resistance, the reverse of
    // Opposed, so the gap is worked out by hand.
    const float reduce = std::max(static_cast<float>(b.s[StatType::REDUCE_FINAL_EVA]) / 100.0F -
                                      b.DefFloat(StatType::MOD_REGISTANCE_PVP_FINAL_EVA_REDUCE) / 100.0F,
                                  0.0F);
    return Lowered(withSoul, reduce);
}

double Accuracy(const Blow& b, double lukAcc) {
    double acc = b.s[StatType::ADD_ACC] + lukAcc;
    for (const StatType mod :
         {StatType::MOD_ACC, StatType::FINAL_ACC, StatType::MOD_ORB_ACC, StatType::MOD_SET_ACC}) {
        acc = Grown(acc, b.s[mod]);
    }
    // The soul's bonus is already a fraction, unlike the percentages above, and is not divided by
    // 100.
    acc *= 1 + static_cast<double>(b.attacker.Soul.MOD_SOUL_ACC);
    return Lowered(acc, b.Opposed(StatType::MOD_REDUCE_PVP_ACC, StatType::MOD_REGISTANCE_PVP_ACC_REDUCE));
}

/// A percentage; draws its roll only for a skill.
double SkillFactor(const Blow& b) {
    // A normal attack without the modifier counts as 100 percent. With it, a share of the
    // attacker's skill damage is used instead: a modifier of 50 reduced by 20 percent leaves 0.4,
    // and a skill damage of 300 then gives 120 percent.
    if (!b.isSkill) {
        const double normalMod = b.s[StatType::MOD_NORMAL_ATTACK_SKILL_DMG];
        if (normalMod <= 0) {
            return PERCENT;
        }
        const double reduce = b.DefFloat(StatType::MOD_REDUCE_PVP_NORMAL_ATTACK_SKILL_DMG) / PERCENT;
        return std::max(normalMod / PERCENT - normalMod / PERCENT * reduce, 0.0) *
               b.ATK(StatType::MOD_SKILL_DMG);
    }
    double factor = b.atk.SkillCooldowns().GetSkillBaseDamageMod(b.skillId);
    for (const StatType mod : {StatType::MOD_SKILL_DMG, StatType::MOD_ORB_SKILL_DMG,
                               StatType::MOD_CARRIAGE_SKILL_DMG, StatType::MOD_APPEARANCE_SKILL_DMG}) {
        factor = Grown(factor, b.ATK(mod));
    }
    // The two reductions follow one another, so 20 and 10 percent leave 0.8 times 0.9, or 72
    // percent.
    factor = Lowered(factor, b.DefFloat(StatType::MOD_REDUCE_PVP_SKILL_POWER) / PERCENT);
    factor = Lowered(factor, b.DefFloat(StatType::MOD_REDUCE_PVP_SKILL_DMG) / PERCENT);
    if (b.s[StatType::SKILL_CRI_CHANCE] / PERCENT > Roll()) {
        factor *= 2;
    }
    return factor;
}

/// The attacker's stones that raise the skill against players; the defender's effects do not matter here.
double StoneBonus(const Blow& b) {
    double bonus = 0;
    for (const SkillStoneEffectType stone : {SkillStoneEffectType::ADD_DAMAGE_TO_FIANL_DMG_DEBUFF,
                                             SkillStoneEffectType::ADD_DAMAGE_TO_FINAL_ACC_DEBUFF,
                                             SkillStoneEffectType::ADD_DAMAGE_TO_FIANL_EVA_DEBUFF}) {
        // Negative values count as 0, so one stone cannot eat into the bonus of another.
        bonus += std::max(b.atk.SkillStones().GetSkillStoneEffectValue(b.skillId, stone), 0.0);
    }
    return bonus;
}

double SkillMultiplier(const Blow& b) {
    // Works in percent until the return, which turns it into a factor: 250 percent with a stone
    // bonus of 20 is 300, and a wing share of 0.5 makes it 450, so the result is 4.5. The floor of
    // 1 keeps a weak skill from lowering the base power.
    double factor = Grown(SkillFactor(b), StoneBonus(b));
    if (b.attacker.Wing.SkillId == b.skillId) {
        factor *= 1 + static_cast<double>(b.attacker.Wing.AddSkillPower);
    }
    return std::max(factor / PERCENT, 1.0);
}

double BasePower(const Blow& b, double strMin, double strMax) {
    const PowerRange full = PowerRangeOf(b.s, strMin, strMax);
    // Both ends lose the same share before the roll, so a range of 100 to 200 cut by 0.25 is
    // rolled between 75 and 150. The general power reduction then applies to the rolled value.
    const float cut =
        b.Opposed(StatType::MOD_REDUCE_PVP_MIN_MAX_POWER, StatType::MOD_REGISTANCE_PVP_MIN_MAX_POWER);
    const double power = RollPower({Lowered(full.low, cut), Lowered(full.high, cut)});
    return Lowered(power, b.DefFloat(StatType::MOD_REDUCE_PVP_POWER) / PERCENT);
}

double WithPowers(const Blow& b, double damage) {
    const StatMap& s = b.s;
    // Each source has a factor of its own, so they multiply: 10 percent from one and 20 from
    // another make 1.32.
    damage *= 1 + s[StatType::MOD_SOUL_POWER] / PERCENT;
    // WingPower is a fraction beside a percentage in one factor: 20 percent and 0.1 make 1.3.
    damage *= 1 + s[StatType::MOD_WING_POWER] / PERCENT + b.attacker.Wing.WingPower;
    damage *= 1 + s[StatType::MOD_ORB_POWER] / PERCENT;
    damage *= 1 + s[StatType::MOD_SET_POWER] / PERCENT;
    for (const StatType mod :
         {StatType::MOD_EGO_POWER, StatType::MOD_CARRIAGE_POWER, StatType::MOD_APPEARANCE_POWER,
          StatType::MOD_TOWN_POWER, StatType::MOD_BEASTDEMON_POWER}) {
        damage *= 1 + s[mod] / PERCENT;
    }
    return damage;
}

/// What a critical makes of the logarithmic value, by the rule that the server has chosen.
double Critical(double value, double critDamage, double resistance, double damageResistance) {
    // The two rules differ in what critical damage means. Take a value of 10, critical damage 150,
    // resistance 0.2 and damage resistance 0.1. This branch adds to the value: 15 less 3 is 12,
    // lowered to 10.8, for 20.8 in all. The other uses it as the whole multiplier: 150 falls to
    // 120, then to 108 percent, for 10.8.
    if (PvpConst().changeCriRegistanceLogic) {
        const double extra =
            std::max(critDamage * value / PERCENT - resistance * (critDamage * value / PERCENT), 0.0);
        return value + Lowered(extra, damageResistance);
    }
    const double share = std::max(critDamage - resistance * critDamage, 0.0);
    return value * Lowered(share, damageResistance) / PERCENT;
}

/// The strokes that a stroke multiplier raises and the defender's stroke resistance lowers.
double Stroked(double extra, double multiplier, double resistance) {
    return Lowered(multiplier * extra, resistance);
}

double DamageReduction(const Blow& b, double damage) {
    // What ignores the reduction is itself weakened by the defender's resistance, and neither
    // difference may fall below 0, so surplus on one side never turns into a bonus for the other.
    const double ignored = std::max(b.s[StatType::MOD_IGNORED_PVP_DAMAGE_REDUCTION] -
                                        b.DEF(StatType::MOD_REGISTANCE_PVP_DAMAGE_REDUCTION_IGNORED),
                                    0.0);
    const double flat = std::max(
        b.DEF(StatType::DAMAGE_REDUCTION) + b.DEF(StatType::MOD_PVP_DAMAGE_REDUCTION) - ignored, 0.0);
    const double resisted = b.s[StatType::MOD_REGISTANC_PVP_DAMAGE_REDUCTION] +
                            b.attacker.Soul.MOD_REGISTANC_PVP_DAMAGE_REDUCTION +
                            b.attacker.Wing.MOD_REGISTANC_PVP_DAMAGE_REDUCTION;
    const double mod = std::max(
        b.DEF(StatType::MOD_DAMAGE_REDUCTION) + b.defender.Wing.MOD_DAMAGE_REDUCTION - resisted, 0.0);
    // Both figures are percentages and multiply separately: 30 and 20 leave 0.7 times 0.8, or 56
    // percent. With both at 100 or more, a ten-thousandth of the blow remains.
    return damage * std::max(1 - flat / PERCENT, REDUCTION_FLOOR) *
           std::max(1 - mod / PERCENT, REDUCTION_FLOOR);
}

/// The defender's soul cuts a share of the blow, and the earth's fury keeps what it cut.
double SoulCut(const Blow& b, double damage) {
    GameSoulSkill& soul = b.defender.Soul;
    // The cut lies between 0 and the whole blow, so the remainder cannot turn negative. The clamp
    // needs a damage of at least 0.
    const double cut = std::clamp(damage * soul.ReduceDamage, 0.0, damage);
    if (soul.SoulSkillType == vantel::SoulSkillType::EarthFury && soul.ReduceDamage > 0) {
        // This changes the defender's soul, so computing the same blow twice would store the cut
        // twice. The element counter and the mythic bonus come later and are not part of what is
        // stored.
        soul.EarthFuryAccrueDamage += cut;
    }
    return damage - cut;
}

double ElementCounter(const Blow& b) {
    // The row belongs to the attacker's companion and is indexed by the element of the defender's.
    // Without a row or values the factor is a neutral 1, and an element outside the list takes the
    // nearest end.
    const vantel::ElementCounterData* row = b.atk.Companions().ElementCounterData();
    if (!row || row->elementCounterValues.empty()) {
        return 1;
    }
    const std::vector<float>& values = row->elementCounterValues;
    const auto index =
        std::clamp<int64_t>(static_cast<int>(b.def.Companions().ElementType()), 0, std::ssize(values) - 1);
    return values[static_cast<size_t>(index)];
}

template <class Table>
float ClampedEntry(const Table& values, int index) {
    // An empty table means no handicap. Otherwise a count past the end takes the last entry, so 5
    // stacks on a table of three use the third, and a count of 0 reads the first.
    if (values.empty()) {
        return 0;
    }
    return values[static_cast<size_t>(std::clamp<int64_t>(index, 0, std::ssize(values) - 1))];
}

/// A flag or gate fight: the attacker's stacks weigh on its damage and the defender's on its defence.
float SiegeDebuff(ContentDebuffType type, bool isEnemy, int attackerCount, int defenderCount) {
    const vantel::BattleFieldFlagConstData& flag = *SharedData().battleFieldFlagConstData;
    // The side that isEnemy selects is swapped between the two kinds: for damage it reads the
    // defender's table and count, for the other kind the attacker's. Any kind but DECREASE_DAMAGE
    // is treated as defence.
    if (type == ContentDebuffType::DECREASE_DAMAGE) {
        return isEnemy ? ClampedEntry(flag.debuffByDefenderDamageDebuff, defenderCount)
                       : ClampedEntry(flag.debuffByAttackerDamageDebuff, attackerCount);
    }
    return isEnemy ? ClampedEntry(flag.debuffByAttackerDefenseDebuff, attackerCount)
                   : ClampedEntry(flag.debuffByDefenderDefenseDebuff, defenderCount);
}

/// The multiplier of one handicap: lower damage, or a weaker defence that lets more through.
double AsMultiplier(ContentDebuffType type, float value) {
    // A handicap of 0.2 gives 0.8 for damage and 1.2 for defence, so callers multiply in both
    // cases.
    return type == ContentDebuffType::DECREASE_DAMAGE ? 1 - value : 1 + value;
}

}  // namespace

double CommonGame::GetLogDamage(double rawDamage) {
    // Adding 1 makes a raw damage of 0 come out as 0. The division changes the base: with a base
    // of 10, a raw damage of 999 becomes 3, and ten times the power adds only about 1. Whatever is
    // applied before this step is flattened, while later factors count in full.
    return std::log(rawDamage + 1) / std::log(PvpConst().logBase);
}

double CommonGame::GetPlayerUserDamage(int64_t, int64_t useSkillId, const StatMap& totalStatMap,
                                       GamePlayerUser& playerUser, GamePlayerUser& playerEnemy, bool,
                                       DamageType& type) {
    // Set before the first return, so an unknown skill and a miss both report an evaded blow. A
    // landed blow overwrites it further down.
    type = DamageType::EVADE;
    // The lookup covers normal attacks too, so their id needs a row as well, or the blow deals
    // nothing.
    const SkillInfoData* skill = TableManager::SkillInfoTable().TryGetValue(useSkillId);
    if (!skill) {
        return 0;
    }
    // Filled by position, so the order here must follow the fields of Blow. An id of 1 or more is
    // a skill; 0 is the normal attack.
    const Blow b{totalStatMap,           playerUser, playerEnemy,    playerUser.Snapshot(),
                 playerEnemy.Snapshot(), useSkillId, useSkillId >= 1};
    const StatMap& s = totalStatMap;

    const double str = Grown(s[StatType::ADD_STR], s[StatType::MOD_STR]);
    // The final modifier raises the percentage bonus and not the base: 100 with 50 and a final 20
    // gives 100 plus 60, or 160.
    double dex = s[StatType::ADD_DEX] + s[StatType::ADD_DEX] * s[StatType::MOD_DEX] / PERCENT *
                                            (s[StatType::MOD_FINAL_DEX] / PERCENT + 1);
    dex = Lowered(dex, b.Opposed(StatType::MOD_REDUCE_PVP_DEX, StatType::MOD_REGISTANCE_PVP_DEX));
    const double agi = Grown(s[StatType::ADD_AGI], s[StatType::MOD_AGI]);
    const double luk = Grown(s[StatType::ADD_LUK], s[StatType::MOD_LUK]);
    // Each main stat yields a pair used apart below: strength gives the low and high power,
    // dexterity a power percentage and critical damage, agility critical chance, luck accuracy.
    // The stats must be fully grown before this conversion.
    const RawStats fromStr = GetRawStatFromOriginal({StatType::ADD_STR, str});
    const RawStats fromDex = GetRawStatFromOriginal({StatType::ADD_DEX, dex});
    const RawStats fromAgi = GetRawStatFromOriginal({StatType::ADD_AGI, agi});
    const RawStats fromLuk = GetRawStatFromOriginal({StatType::ADD_LUK, luk});

    // One limit from the server caps both critical resistances, as fractions: with a limit of 0.5,
    // a resistance of 70 percent counts as 0.5.
    const double maxResistance = PvpConst().maxModCriRegistance;
    const double critResistance = std::min(b.DEF(StatType::MOD_CRI_REGISTANCE) / PERCENT, maxResistance);
    const double critDamageResistance = std::min<double>(
        b.Opposed(StatType::MOD_REDUCE_PVP_CRI_DMG, StatType::MOD_REGISTANCE_PVP_CRI_DMG), maxResistance);
    const double critChance =
        Grown(s[StatType::CRI_CHANCE] + fromAgi.first.Value, s[StatType::FINAL_CRI_CHANCE]);
    const double critDamage = Grown(s[StatType::CRI_DMG] + fromDex.second.Value, s[StatType::FINAL_CRI_DMG]);
    const double acc = Accuracy(b, fromLuk.second.Value);
    const double doubleChance =
        std::max(s[StatType::DOUBLE_CHANCE] - b.DEF(StatType::MOD_REDUCE_PVP_DOUBLE_CHANCE), 0.0);
    double penetration =
        std::max(s[StatType::PENETRATION_CHANCE] - b.DEF(StatType::MOD_REDUCE_PVP_PENETRATION_CHANCE), 0.0);
    if (s[StatType::FINAL_PENETRATION_CHANCE] > 0) {
        // Raises the chance in proportion to itself: 20 with a final 50 becomes 30, not 70.
        penetration += penetration * s[StatType::FINAL_PENETRATION_CHANCE] * 0.01;
    }
    const double penetrationDamage =
        Lowered(s[StatType::PENETRATION_DAMAGE], b.DEF(StatType::MOD_PENETRATION_REGISTANCE) / PERCENT);

    // The hit chance is compared with a roll from 0 to 1, unlike the percentages below, which meet
    // rolls from 0 to 100.
    const double chance = GetAttackerChanceToHit(b.atk.Character().GetUserLevel(), acc,
                                                 b.def.Character().GetUserLevel(), DefenderEvasion(b));
    if (chance < Roll(0, 1)) {
        // A miss can set off the defender's ego and soul skills. It returns before any damage roll
        // is drawn and leaves the type as evaded.
        playerEnemy.Ego.TriggerEgoSkill(vantel::SoulSkillType::PainLiberation, true);
        playerEnemy.Soul.UseSoulSkill(playerEnemy, vantel::SoulSkillType::RepetitionOfPain, true);
        return 0;
    }

    // Both calls can draw rolls, so they stay in separate statements: inside one expression C++
    // would not fix which draws first.
    const double skillMultiplier = SkillMultiplier(b);
    const double base = BasePower(b, fromStr.first.Value, fromStr.second.Value);
    // Skill, power bonuses and rolled power all go into the logarithm, so doubling the skill
    // multiplier adds to the value instead of doubling it.
    double value = GetLogDamage(
        WithPowers(b, Grown(base, s[StatType::MOD_POWER] + fromDex.first.Value) * skillMultiplier));

    const float critRoll = Roll();
    // One plus a percentage plus the wing's fraction. It serves nightmare here and the darkness,
    // soul, hate and pain strokes further down.
    const double strokeMultiplier =
        s[StatType::MOD_STROKE_OF_DMG] / PERCENT + 1 + playerUser.Wing.WingModStrokeOfDmg;
    const double strokeResistance = b.DefFloat(StatType::MOD_REDUCE_PVP_STROKE_OF_DMG) / PERCENT;
    const bool isCritical = critRoll < critChance;
    bool isDouble = false;
    bool isDoubleCritical = false;
    if (isCritical) {
        value = Critical(value, critDamage, critResistance, critDamageResistance);
        if (b.isSkill) {
            double nightmare = static_cast<float>(
                (s[StatType::STROKE_OF_NIGHTMARE_DMG] / PERCENT + 1) *
                (1 + playerUser.Soul.StrokeofNightmareDamage + playerUser.Wing.StrokeofNightmareDamage));
            // Exactly 1 means there is no nightmare bonus, and the stroke multiplier must not
            // create one. With 50 percent the factor is 1.5; a multiplier of 1.2 makes it 1.8, and
            // a resistance of 0.1 leaves 1.62.
            if (nightmare > 1) {
                nightmare = Lowered(strokeMultiplier * nightmare, strokeResistance);
            }
            value *= nightmare;
        }
        // Rolled only inside a critical, so a double blow is always a critical one too, and a
        // double critical is always a double.
        if (doubleChance > Roll()) {
            isDouble = true;
            const double doubled = (s[StatType::MOD_DOUBLE_DMG] / PERCENT + 1) * 2;
            const bool doubleCritical = s[StatType::DOUBLE_CRITICAL_CHANCE] > Roll();
            // The reduction works on the whole doubled factor and not just on the bonus: 2 lowered
            // by 0.25 is 1.5.
            value *= Lowered(doubled, b.Opposed(StatType::MOD_REDUCE_PVP_DOUBLE_DMG,
                                                StatType::MOD_REGISTANCE_PVP_DOUBLE_DMG));
            if (doubleCritical) {
                isDoubleCritical = true;
                value *= 2;
            }
        }
    }
    // Independent of the critical. The bonus is a percentage of the value so far: penetration
    // damage of 50 lowered by 0.2 adds 40 percent.
    if (penetration > Roll()) {
        value += value *
                 Lowered(penetrationDamage, b.DefFloat(StatType::MOD_REDUCE_PVP_PENETRATION_DMG) / PERCENT) *
                 0.01;
    }
    // Tested from the strongest down, because the flags of the weaker kinds are set as well.
    type = isDoubleCritical ? DamageType::DOUBLE_CRITICAL_DAMAGE
           : isDouble       ? DamageType::DOUBLE_DAMAGE
           : isCritical     ? DamageType::CRITICAL_DAMAGE
                            : DamageType::NORMAL_DAMAGE;

    const float finalResistance =
        std::max(1 - b.Opposed(StatType::MOD_REDUCE_PVP_FINAL_DMG, StatType::MOD_REGISTANCE_PVP_FINAL_DMG),
                 FINAL_DAMAGE_FLOOR);
    double damage = Grown(value, s[StatType::FINAL_DMG]) * finalResistance;
    if (b.isSkill) {
        damage = Grown(damage, s[StatType::FINAL_SKILL_DAMAGE]);
    }

    const int darkness =
        TakeLadder(s, StatType::STROKE_OF_DARKNESS_CHANCE_X1, Roll(DARKNESS_MIN_ROLL, MAX_ROLL));
    if (darkness >= 0) {
        // The stroke is added to the blow. With a damage of 10, rung 3 gives 80; a multiplier of
        // 1.5 and a resistance of 0.5 make that 60, for 70 in all.
        damage += Stroked(LadderShare(damage, darkness), strokeMultiplier, strokeResistance);
    }
    if (b.atk.Effects().HasPlayerEffect(EffectType::BERSERK)) {
        // The sum is the entire factor, with no 1 added to it.
        damage *= playerUser.Wing.BloodTimeBerserkerPower + GameVariables::ModBerserkDamageValue;
    }

    double soul = LadderShare(damage, TakeLadder(s, StatType::STROKE_OF_SOUL_CHANCE_X1, Roll()));
    // Without this modifier the stroke stays as the ladder gave it, and neither multiplier nor
    // resistance touches it. With it, a stroke of 100, a modifier of 20 and a multiplier of 1.5
    // make 130, and a resistance of 0.1 leaves 117.
    if (s[StatType::MOD_STROKE_OF_SOUL] > 0) {
        soul += strokeMultiplier * (soul * s[StatType::MOD_STROKE_OF_SOUL] * 0.01);
        soul = Lowered(soul, strokeResistance);
    }
    damage += soul;

    // Hate and pain build on the damage that already holds darkness, berserk and soul, and madness
    // then multiplies the total, so the order of these steps sets how far they compound.
    damage += Stroked(HateAndPain(s, damage, playerUser), strokeMultiplier, strokeResistance);
    damage = WithMadness(s, playerUser, damage);

    // The reductions come first, so the soul cuts and stores a share of what is left, and the
    // element counter scales the rest.
    double result = SoulCut(b, DamageReduction(b, damage)) * ElementCounter(b);
    if (skill->Grade == MYTH_GRADE) {
        result *= 1 + s[StatType::MOD_SET_MYTH_SKILL_DMG] / PERCENT;
    }
    return std::max(0.0, result);
}

double CommonGame::GetContentDebuffValue(int64_t stageId, ContentDebuffType type, bool isEnemy,
                                         bool isFixedDmg) {
    const StageInfoData* stage = TableManager::StageInfoTable().TryGetValue(stageId);
    const ThemeInfoData* theme = stage ? TableManager::ThemeInfoTable().TryGetValue(stage->ThemeId) : nullptr;
    // An unknown stage or theme is neutral: a factor of 1 changes nothing.
    if (!theme) {
        return 1;
    }
    // Fixed damage feels only a part of the handicap: with a ratio of 0.5, a handicap of 0.3
    // leaves 0.85 instead of 0.7.
    const float share = isFixedDmg ? PvpConst().directDamageDebuffRatio : 1.0F;
    switch (theme->ThemeContentsType) {
        case ThemeContentsType::CovenantofBlood: {
            const vantel::CovenantofBloodConstData& covenant = *SharedData().covenantofBloodConstData;
            // The two enums are matched by number, so their values must stay in step.
            const auto asListed = static_cast<vantel::ContentDebuffType>(static_cast<int>(type));
            if (std::ranges::find(covenant.debuffTypes, asListed) == covenant.debuffTypes.end()) {
                return 1;
            }
            const CovenantCalls& calls = QXVantelManager::Instance().Of<CovenantCalls>();
            const int count = isEnemy ? calls.OpponentCovenantCount() : calls.MyCovenantCount();
            // Always subtracted, whatever the listed kind, whereas the siege cases below turn a
            // defence handicap into a factor above 1.
            return 1 - share * ClampedEntry(covenant.debuffByCovenantCount, count);
        }
        case ThemeContentsType::FlagBattle: {
            // The world fight is asked first; if it is not a flag battle, the status comes from
            // the other fight.
            const bool isWorld = BattleFieldFightOf(true).IsFlagBattle;
            const BattleFieldFlagBattleStatus& status = BattleFieldFightOf(isWorld).FlagBattleStatus;
            return AsMultiplier(type, share * SiegeDebuff(type, isEnemy, status.attackerDebuffCount,
                                                          status.defenderDebuffCount));
        }
        case ThemeContentsType::DEMONTOWN_LABYRINTH_BATTLE: {
            const DemonTownGateBattleStatus& status = GateBattleStatus();
            return AsMultiplier(type, share * SiegeDebuff(type, isEnemy, status.attackerDebuffCount,
                                                          status.defenderDebuffCount));
        }
        case ThemeContentsType::DEMONTOWN_INVADE_BATTLE: {
            // The invader's own stacks weigh on the defender's side; the town's side has none.
            const int invader = InvadeDefenseBattleStatus().invaderDebuffCount;
            // The invader's count goes in as the defender's, and the 0 makes the attacker's tables
            // answer with their first entry.
            return AsMultiplier(type, share * SiegeDebuff(type, isEnemy, 0, invader));
        }
        default:
            return 1;
    }
}

double CommonGame::InvadeFinalDamageBonus(bool isUserSide, bool isAutoDefence) {
    if (isUserSide) {
        const UserInfoManager* user = UserInfoManager::Find();
        // The player's own side reads its pass buff from the live services, and without user data
        // there is no bonus.
        return user ? user->Services().Of<PassBuffServices>().GetSeasonPassBuffValue(
                          vantel::SeasonPassType::invade, vantel::BuffType::INVADE_MOD_PVP_FINAL_DMG)
                    : 0;
    }
    // An automatic defence skips the pass test and goes straight to the table; otherwise the
    // invader must have an active pass.
    if (!isAutoDefence && !InvadeDefenseBattleStatus().isInvaderActivePass) {
        return 0;
    }
    // The other side's pass is not in the player's models: the table's served row stands for it.
    for (const vantel::SeasonPassBuffData& buff : SharedData().seasonPassBuffData) {
        // The first served row of this kind decides. If it holds no values the bonus is 0, and
        // later rows are not tried.
        if (buff.isService && buff.buffType == vantel::BuffType::INVADE_MOD_PVP_FINAL_DMG) {
            return buff.buffValues.empty() ? 0 : buff.buffValues.front();
        }
    }
    return 0;
}

}  // namespace ember
