/*
 * Works out the blows between players and monsters, holds them in a shared list of pending hits
 * and lands them once their delays have run out. An attack picks its targets, computes the damage
 * from the fighter's stats and bonuses, and adds entries to the game's missile list. The per-frame
 * update counts the delays down, shows each effect and passes the hit to the handler for its kind
 * of target. Some bonuses are used up as they are read, so the order of steps within an attack
 * matters. A debuff roll can start a further attack from inside the current one.
 */
#include "battle/flow/HitQueue.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "battle/GameManager.h"
#include "battle/actors/GameMonster.h"
#include "battle/actors/GamePlayer.h"
#include "battle/actors/GamePlayerUser.h"
#include "battle/damage/PlayerUserDamage.h"
#include "battle/damage/UserDamage.h"
#include "battle/flow/MonsterDamage.h"
#include "battle/flow/PlayerDamage.h"
#include "battle/flow/StageStarts.h"
#include "battle/ports/BattleHud.h"
#include "core/log/DebugWrapper.h"
#include "core/options/OptionType.h"
#include "core/resources/ResourceManager.h"
#include "engine/async/Time.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "player/EnemyInfoManager.h"
#include "player/PlayerState.h"
#include "player/UserInfoManager.h"
#include "player/models/battle_field/BattleFieldFight.h"
#include "player/models/ego/EgoDungeonFight.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/effects/PlayerEffectRules.h"
#include "player/rules/skill_stones/SkillStoneRules.h"
#include "player/rules/skills/SkillCooldownRules.h"
#include "player/rules/stats/BattlePower.h"
#include "player/rules/stats/TotalStatRules.h"
#include "tables/GameVariables.h"
#include "tables/StageKinds.h"
#include "tables/TableManager.h"
#include "tables/rows/SkillRows.h"
#include "tables/rows/StageRows.h"

namespace ember {
namespace {

constexpr double PERCENT = 100;
constexpr float RANGE_SLACK = 0.01F;
constexpr float FOLLOWING_TARGET_SLACK = 0.1F;
constexpr float BUFF_ICON_RISE = 0.15F;
/// A create delay below 0 means the effect has shown and the hit waits to land.
constexpr float EFFECT_SHOWN = -1;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

/// Every stat of a player's battle totals.
StatMap TotalStatMap(PlayerState& state) {
    StatMap stats;
    for (const StatType type : EnumValues<StatType>()) {
        stats.Set(type, state.TotalStats().GetTotalBattleStat(type));
    }
    return stats;
}

// Rounds to the nearest whole number; under the default rounding mode a half goes to the even
// neighbour, so 2.5 gives 2.
int RoundedStone(PlayerState& state, int64_t skillId, SkillStoneEffectType type) {
    return static_cast<int>(std::nearbyint(state.SkillStones().GetSkillStoneEffectValue(skillId, type)));
}

// Only a landed normal blow, one with skill id 0, heals. With 1000 maximum hit points, a flat 50
// and a rate of 2, the heal is 50 + 1000 * 2 / 100 = 70. A negative sum counts as 0.
double LifeSteal(const StatMap& stats, double maxHp, DamageType type, int64_t skillId) {
    if (!IsLandedBlow(type) || skillId != 0) {
        return 0;
    }
    const double heal = stats[StatType::LIFE_STEAL] + maxHp * stats[StatType::MOD_LIFE_STEAL] / PERCENT;
    return heal > 0 ? heal : 0;
}

// The chance is in percent and is set to 0 whether or not the roll succeeds, so it serves one blow
// only. A chance of 0 never hits, as the comparison is strict.
bool Rolls(float& chance) {
    const bool isHit = Random::Range(0.0F, 100.0F) < chance;
    chance = 0;
    return isHit;
}

/// The ego's and the soul's stun and silence rolls, each chance used up by its roll. Gives the extra damage
/// of the soul's silence when it lands, which is used up too.
double RollCompanionDebuffs(GamePlayer& fighter, const std::function<bool(EffectType, float)>& land) {
    const auto tryEffect = [&land](float& chance, EffectType effect, float time) {
        // The roll comes first, so the chance is spent even if the target then refuses the effect,
        // and the effect is tried only after a successful roll.
        return Rolls(chance) && land(effect, time);
    };
    tryEffect(fighter.Ego.SilenceChance, EffectType::SILENCE, fighter.Ego.SilenceTime);
    tryEffect(fighter.Ego.StunChance, EffectType::STUN, fighter.Ego.StunTime);
    tryEffect(fighter.Soul.StunChance, EffectType::STUN, fighter.Soul.StunTime);
    // When the silence fails or is refused, its extra damage is left in place for a later try.
    if (!tryEffect(fighter.Soul.SilenceChance, EffectType::SILENCE, fighter.Soul.SilenceTime)) {
        return 0;
    }
    const double extra = fighter.Soul.SilenceAddDamage;
    fighter.Soul.SilenceAddDamage = 0;
    return extra;
}

}  // namespace

bool HitQueue::IsInAttackRange(float x1, float x2, float width1, float width2, int range) {
    const float reach = GameVariables::StageMonsterInterval * static_cast<float>(range - 1) +
                        (width1 + width2) * 0.5F + RANGE_SLACK;
    return std::abs(x1 - x2) <= reach;
}

int HitQueue::AttackRange(int64_t skillId, int addSkillRange) const {
    // A negative extra range is a signal, not a subtraction: it forces the range to 1 whatever the
    // skill or the stats say.
    if (addSkillRange < 0) {
        return 1;
    }
    int range = 0;
    if (skillId != 0) {
        range = User().SkillCooldowns().GetSkillRange(skillId) +
                std::max(0, RoundedStone(User(), skillId, SkillStoneEffectType::ADD_ATTACK_RANGE));
        if (game.ThePlayer().Wing.SkillId == skillId) {
            range += game.ThePlayer().Wing.AddSkillRange;
        }
    } else {
        const double normalRange = User().TotalStats().GetTotalBattleStat(StatType::ADD_NORMAL_RANGE);
        // The normal blow starts from a range of 1, so a bonus of 1.6 rounds to 2 and gives 3.
        range = static_cast<int>(std::nearbyint(normalRange)) + 1;
    }
    return range + addSkillRange;
}

// Takes a run of monsters from the front of the candidates and stops at the first one out of
// reach, so the result depends on their order. The first target is measured from the player, the
// others from the first target.
std::vector<GameMonster*> HitQueue::ChooseTargets(const std::vector<GameMonster*>& candidates,
                                                  int range) const {
    std::vector<GameMonster*> chosen;
    const GamePlayer& player = game.ThePlayer();
    const float playerX = player.GetNode().Position().x;
    for (GameMonster* monster : candidates) {
        // The dead and those expected to die from pending blows are passed over without ending the
        // search.
        if (monster->IsDead() || monster->WillDie()) {
            continue;
        }
        const float x = monster->GetNode().Position().x;
        if (chosen.empty()) {
            if (!IsInAttackRange(playerX, x, player.Width(), monster->Width(), range)) {
                // If the first living candidate is out of reach, no later one is tried and the
                // result is empty.
                break;
            }
        } else {
            const float firstX = chosen.front()->GetNode().Position().x;
            const float reach =
                GameVariables::StageMonsterInterval * static_cast<float>(range - 1) + FOLLOWING_TARGET_SLACK;
            // A boss is hit only as the first target; behind another monster it ends the run.
            // Widths don't count here: with an interval of 1 and range 3, followers may stand up
            // to 2.1 past the first.
            if (monster->IsBoss || x - firstX > reach) {
                break;
            }
        }
        chosen.push_back(monster);
    }
    return chosen;
}

// Queues one hit for each target and returns the targets, which may be empty. The multiplier
// addDamage and the hit point shares go to the first target alone, while rangeDamage applies to
// some of those after it.
std::vector<GameMonster*> HitQueue::AttackMonster(int64_t skillId, double addDamage,
                                                  double maxHpPercentDamage, int addSkillRange,
                                                  float damageDelay, double rangeDamage,
                                                  double curHpPercentDamage, bool isMyHpPercent,
                                                  const std::vector<GameMonster*>* gameMonsters) {
    // The row is needed for the normal blow too, since skill 0 is looked up like the others.
    const SkillInfoData* skill = TableManager::SkillInfoTable().TryGetValue(skillId);
    if (!skill) {
        return {};
    }
    const int range = AttackRange(skillId, addSkillRange);
    const std::vector<GameMonster*> chosen =
        ChooseTargets(gameMonsters ? *gameMonsters : game.monsterList, range);
    std::vector<GameMonster*> targets = chosen;
    if (skill->SkillType == SkillType::RANDOM_ATTACK) {
        if (chosen.empty()) {
            return {};
        }
        // A random attack draws its targets with repetition from those in reach. With 2 monsters
        // and a count of 5 there are five hits, and the returned list names monsters more than
        // once.
        const int count = User().SkillCooldowns().GetSkillAttackCount(skillId) +
                          std::max(0, RoundedStone(User(), skillId, SkillStoneEffectType::ADD_ATTACK_COUNT));
        targets.clear();
        for (int n = 0; n < count; ++n) {
            targets.push_back(chosen[Random::Range(0, static_cast<int>(chosen.size()))]);
        }
    }

    const StatMap stats = TotalStatMap(User());
    GamePlayer& player = game.ThePlayer();
    float createDelay = 0;
    for (size_t i = 0; i < targets.size(); ++i) {
        GameMonster& target = *targets[i];
        if (i > 0) {
            // The delays add up, so with a step of 0.1 the third hit appears 0.2 after the first.
            createDelay += skill->CreateDelay;
        }
        DamageType type = DamageType::EVADE;
        double damage =
            CommonGame::GetUserDamage(User(), game.CurStageId(), skillId, stats, player, target, type);
        // The fury multiplies a single hit: it goes back to 1 as soon as it is used, and it is
        // kept if the target count is 0.
        if (player.Soul.TargetCount > static_cast<int>(i) && player.Soul.FireFuryPower > 1) {
            damage *= player.Soul.FireFuryPower;
            player.Soul.FireFuryPower = 1;
        }
        // The abyss, soul and wing final bonuses are added together before they multiply: 0.2, 0.1
        // and 0.3 give 1.6, not 1.2 * 1.1 * 1.3. The outer two are plain factors, for which 1
        // changes nothing.
        damage = player.Wing.AbyssDamage *
                 (damage * (player.Wing.AbyssFinalDmg + player.Soul.SoulFinalDamage +
                            player.Wing.WingFinalDamage + 1)) *
                 player.Ego.EgoFinalDamage;
        if (addDamage > 0) {
            damage *= addDamage;
            addDamage = 0;
        }
        // With an extra range of 3 this covers the targets at index 1 and 2; the first target and
        // those from index 3 on keep their damage.
        if (i > 0 && static_cast<int>(i) < addSkillRange && rangeDamage > 0) {
            damage *= rangeDamage;
        }
        double fixedDamage = 0;
        // Shares are fractions, so 0.1 of 5000 is 500. A share of the player's own hit points
        // travels as a separate fixed amount, and the current ones win over the maximum if both
        // are given. A share of the target's hit points joins the ordinary damage.
        if (isMyHpPercent) {
            if (curHpPercentDamage > 0) {
                fixedDamage = curHpPercentDamage * player.CurHp;
                maxHpPercentDamage = 0;
            } else if (maxHpPercentDamage > 0) {
                fixedDamage = maxHpPercentDamage * player.GetMaxHp();
            }
        } else {
            damage += maxHpPercentDamage * target.MaxHp;
            damage += curHpPercentDamage * target.CurHp;
        }
        // Both shares are cleared after the first target, so later ones take no hit point damage.
        curHpPercentDamage = 0;
        maxHpPercentDamage = 0;
        // An extra attack that starts here queues its hits ahead of the one being built.
        UseDebuffSkill(target);
        const double heal = LifeSteal(stats, player.GetMaxHp(), type, skillId);
        const MissileData hit{
            .SkillId = skillId,
            .Owner = &player,
            .Target = &target,
            .MissileIndex = static_cast<int>(i),
            .CreateDelayTime = createDelay,
            .DamageDelayTime = damageDelay > 0 ? damageDelay : skill->DamageDelay,
            .DamageType = type,
            .DamageToTarget = damage,
            .HealToOwner = heal,
            .FiexdDamageToTarget = fixedDamage,
        };
        // A blow that will take nothing foresees no death, or no blow would seek the monster again.
        if (i == 0) {
            // Only the first hit lowers the estimate; hits on further targets are not foreseen
            // here.
            target.EstimatedHp -= hit.DealtToMonster(damage);
        }
        game.missileDataList.push_back(hit);
    }
    return targets;
}

void HitQueue::UseDebuffSkill(GameMonster& gameMonster) {
    const double extra =
        RollCompanionDebuffs(game.ThePlayer(), [&gameMonster](EffectType effect, float time) {
            // Bosses take no stun or silence, and neither does a monster whose cool time for the
            // effect is still running. Either refusal also holds back the silence's extra damage.
            if (gameMonster.HasEffectCoolTime(effect) || gameMonster.IsBoss) {
                return false;
            }
            gameMonster.AddEffect(effect, 1, time, 0);
            return true;
        });
    if (extra > 0) {
        // The extra is passed as a multiplier of a normal blow, which picks its own targets. That
        // blow comes through this method again; the chances and the extra are already set to 0,
        // which keeps it from repeating itself.
        AttackMonster(0, extra);
    }
}

void HitQueue::UseDebuffSkill(GamePlayerUser& user, GamePlayerUser& enemy) {
    PlayerState& target = enemy.Snapshot();
    const double extra = RollCompanionDebuffs(user, [&target, &enemy](EffectType effect, float time) {
        if (target.Effects().HasPlayerEffectCoolTime(effect)) {
            return false;
        }
        target.Effects().AddPlayerEffect(static_cast<int64_t>(effect), 1, time, enemy, 0);
        return true;
    });
    if (extra > 0) {
        // The second argument names the attacker, so it is the user who strikes again, not the
        // enemy.
        AttackPlayerUser(0, user, extra);
    }
}

// Agility is raised by its own percentage first and then converted to evasion, which is added to
// the flat evasion.
double HitQueue::PlayerEvasion(const GamePlayer& player) const {
    const auto stat = [](StatType type) { return User().TotalStats().GetTotalBattleStat(type); };
    const double agility =
        stat(StatType::ADD_AGI) + stat(StatType::ADD_AGI) * stat(StatType::MOD_AGI) / PERCENT;
    double eva = stat(StatType::ADD_EVA) + GetRawStatFromOriginal({StatType::ADD_AGI, agility}).second.Value;
    for (const StatType mod :
         {StatType::MOD_EVA, StatType::FINAL_EVA, StatType::MOD_ORB_EVA, StatType::MOD_CARRIAGE_EVA}) {
        // The rates compound: 100 with rates of 10 and 20 becomes 110 and then 132, not 130. The
        // soul's rate after the loop is a fraction instead of a percentage.
        eva += eva * stat(mod) / PERCENT;
    }
    return eva + eva * player.Soul.MOD_SOUL_EVA;
}

// Queues a monster's blow on the player. An evaded blow is queued too, marked as such and with its
// damage still worked out.
void HitQueue::AttackPlayer(GameMonster& owner, int64_t skillId, float knockbackPower) {
    const MonsterInfoData* info = TableManager::MonsterInfoTable().TryGetValue(owner.MonsterId);
    const MonsterLevelInfoData* level = TableManager::MonsterLevelInfoTable().TryGetValue(owner.MonsterLevel);
    const SkillInfoData* skill = TableManager::SkillInfoTable().TryGetValue(skillId);
    // Without all three rows, or outside the running round, the monster's blow is dropped.
    if (!info || !level || !skill || game.CurState() != GameState::ROUNDING) {
        return;
    }
    GamePlayer& player = game.ThePlayer();
    const auto stat = [](StatType type) { return User().TotalStats().GetTotalBattleStat(type); };

    double damage = info->BaseDamage * level->ModDamage / PERCENT;
    const BattleFieldFight& field = BattleFieldFightOf(false);
    const bool isInField = field.IsInContent || BattleFieldFightOf(true).IsInContent;
    if (isInField && owner.WaveLevel >= field.StartIncreasingWave) {
        // The bonus grows with the full wave number: a rate of 0.02 at wave 10 adds 20 percent.
        damage += damage * field.BattleFieldDamagerRate * owner.WaveLevel;
    }
    // Each reduction has a floor. A flat reduction of 95 percent still lets 0.1 through and the
    // second one lets at least 0.01 through, so together they leave no less than a thousandth.
    damage = damage * skill->ModDamage / PERCENT *
             std::max(1 - stat(StatType::DAMAGE_REDUCTION) / PERCENT, 0.1) *
             std::max(1 - (stat(StatType::MOD_DAMAGE_REDUCTION) + player.Wing.MOD_DAMAGE_REDUCTION) / PERCENT,
                      0.01);
    if (double reduce = 0; owner.HasEffect(EffectType::REDUCE_FINAL_DMG, reduce)) {
        damage -= damage * reduce / PERCENT;
    }
    double accuracy = info->BaseAcc * level->ModAcc / PERCENT;
    if (double reduce = 0; owner.HasEffect(EffectType::REDUCE_FINAL_ACC, reduce)) {
        accuracy -= accuracy * reduce / PERCENT;
    }
    const double chance = CommonGame::GetAttackerChanceToHit(
        owner.MonsterLevel, accuracy, User().Character().GetUserLevel(), PlayerEvasion(player));
    DamageType type = DamageType::NORMAL_DAMAGE;
    // The chance runs from 0 to 1 here, unlike the percentages of the debuff rolls. Written as a
    // negation, the test also treats a chance that is not a number as an evasion.
    if (!(chance > Random::Range(0.0F, 1.0F))) {
        player.Ego.TriggerEgoSkill(vantel::SoulSkillType::PainLiberation, false);
        player.Soul.UseSoulSkill(player, vantel::SoulSkillType::RepetitionOfPain, false);
        type = DamageType::EVADE;
    }
    // This value is a percentage of the whole, so 100 leaves the damage unchanged; the ordeal
    // debuff below works the same way, with 150 meaning one and a half times.
    damage *= owner.GetAddModDamage() * 0.01;
    OrdealDungeonDebuffType debuff = OrdealDungeonDebuffType::NONE;
    double debuffValue = 0;
    if (CommonGame::GetOrdealDungeonDebuffValue(User(), game.CurStageId(), debuff, debuffValue) &&
        debuff == OrdealDungeonDebuffType::INCREASE_RECEIVED_DAMAGE) {
        damage *= debuffValue * 0.01;
    }
    damage *= ContentMultiplier();

    game.missileDataList.push_back(MissileData{
        .SkillId = skillId,
        .Owner = &owner,
        .Target = &player,
        .DamageDelayTime = skill->DamageDelay,
        .DamageType = type,
        .DamageToTarget = damage,
        .KnockBackPower = knockbackPower,
    });
}

// The first active field whose monster has the strong attack decides, with the ordinary field
// asked before the world one. The ego dungeon is considered only if neither applies, and the
// multipliers never combine.
double HitQueue::ContentMultiplier() const {
    for (const bool isWorld : {false, true}) {
        const BattleFieldFight& field = BattleFieldFightOf(isWorld);
        if (field.IsInContent &&
            field.CurrentMonsterCache.AttributeType == BattleFieldMonsterCache::Attribute::StrongAttack) {
            return field.CurrentMonsterCache.Param0;
        }
    }
    if (game.ContentsType == ThemeContentsType::EgoDungeon) {
        return EgoDungeonMonsterDamageMultiplier();
    }
    return 1;
}

// Queues a blow between two fighters, where the given player is the one who attacks. The returned
// type tells how the blow went; a missing skill or fighter also gives an evasion, with nothing
// queued.
DamageType HitQueue::AttackPlayerUser(int64_t skillId, GamePlayerUser& player, double addDamage,
                                      double maxHpPercentDamage, float damageDelay, double curHpPercentDamage,
                                      bool isMyHpPercent) {
    const SkillInfoData* skill = TableManager::SkillInfoTable().TryGetValue(skillId);
    if (!skill || !game.UserPlayer || !game.EnemyPlayer) {
        return DamageType::EVADE;
    }
    // Only the side of the given player is used: both fighters are then taken from the game, so
    // attacker and defender are always the two opponents.
    GamePlayerUser& attacker = player.IsEnemy() ? *game.EnemyPlayer : *game.UserPlayer;
    GamePlayerUser& defender = player.IsEnemy() ? *game.UserPlayer : *game.EnemyPlayer;
    const StatMap stats = TotalStatMap(attacker.Snapshot());

    DamageType type = DamageType::EVADE;
    double damage = CommonGame::GetPlayerUserDamage(game.CurStageId(), skillId, stats, attacker, defender,
                                                    player.IsEnemy(), type);
    if (attacker.Soul.FireFuryPower > 1) {
        damage *= attacker.Soul.FireFuryPower;
        attacker.Soul.FireFuryPower = 1;
    }
    // The defender's reduction can cancel the attacker's bonus but not cut into the base damage: a
    // bonus of 0.3 against a reduction of 0.5 counts as 0.
    const double finalBonus =
        std::max(static_cast<double>(attacker.Wing.AbyssFinalDmg + attacker.Soul.SoulFinalDamage +
                                     attacker.Wing.WingFinalDamage - defender.Wing.ReduceFinalDamage),
                 0.0);
    damage = damage * (finalBonus + 1) * attacker.Soul.MoonlightFavorResurrectionDamage *
             attacker.Wing.AbyssDamage * attacker.Ego.EgoFinalDamage;
    if (addDamage > 0) {
        damage *= addDamage;
    }
    // A share of the attacker's own hit points is stored on the attacker instead of in the queued
    // hit. The current hit points are written last, so they win when both shares are given.
    if (isMyHpPercent) {
        if (maxHpPercentDamage > 0) {
            attacker.BeastDemon.FIXED_DMG = attacker.GetMaxHp() * maxHpPercentDamage;
        }
        if (curHpPercentDamage > 0) {
            attacker.BeastDemon.FIXED_DMG = attacker.CurHp * curHpPercentDamage;
        }
    } else {
        const double resistance = defender.Wing.MOD_REGISTANCE_FIXED_DMG;
        if (maxHpPercentDamage > 0) {
            const double share = defender.GetMaxHp() * maxHpPercentDamage;
            // The resistance is a fraction: a share of 500 against 0.2 adds 400. Above 1 the share
            // adds 0 instead of lowering the damage.
            damage += std::max(share - share * resistance, 0.0);
        }
        if (curHpPercentDamage > 0) {
            const double share = defender.CurHp * curHpPercentDamage;
            damage += std::max(share - share * resistance, 0.0);
        }
    }
    UseDebuffSkill(attacker, defender);
    const double heal = LifeSteal(stats, attacker.GetMaxHp(), type, skillId);
    game.missileDataList.push_back(MissileData{
        .SkillId = skillId,
        .Owner = &attacker,
        .Target = &defender,
        .DamageDelayTime = damageDelay > 0 ? damageDelay : skill->DamageDelay,
        .DamageType = type,
        .DamageToTarget = damage,
        .HealToOwner = heal,
    });
    return type;
}

void HitQueue::UseSkillDirectly(int64_t skillId) {
    GamePlayer& player = game.ThePlayer();
    FireSkill(skillId, [this, skillId] { AttackMonster(skillId); }, player);
}

void HitQueue::UseSkillDirectly(int64_t skillId, GamePlayerUser& player) {
    // Capturing the player by reference works because FireSkill calls the attack before it returns
    // and does not keep it.
    FireSkill(skillId, [this, skillId, &player] { AttackPlayerUser(skillId, player); }, player);
}

// Chooses by the skill's type: the three attack kinds run the caller's attack, a buff goes to the
// fighter, and a passive does nothing when fired. Other types are only logged.
void HitQueue::FireSkill(int64_t skillId, const std::function<void()>& attack, GamePlayer& fighter) {
    const SkillInfoData* skill = TableManager::SkillInfoTable().TryGetValue(skillId);
    if (!skill) {
        return;
    }
    switch (skill->SkillType) {
        case SkillType::NORMAL_ATTACK:
        case SkillType::ATTACK:
        case SkillType::RANDOM_ATTACK:
            attack();
            break;
        case SkillType::BUFF:
            fighter.UseBuffSkill(skillId);
            break;
        case SkillType::PASSIVE:
            break;
        default:
            DebugWrapper::Log("정의 되지 않은 스킬은 사용할 수 없음");
            break;
    }
}

void HitQueue::ShowBuffIcon(int type, const std::string& baseFxName, Node& target) {
    // A missing prefab skips the effect alone; the icon is shown either way.
    if (ResourceManager::Exists(ResourceType::PREFAB_GLOBAL, baseFxName)) {
        ResourceManager::Instance()
            .AddFx(ResourceType::PREFAB_GLOBAL, baseFxName, &target)
            ->SetLocalPosition({});
    }
    BattleHud::ShowSkillUseIcon(type, target.Position() + Vector3{0, BUFF_ICON_RISE, 0});
}

double HitQueue::GetCalculationDamage(double damage) {
    // The logarithm flattens large damage. With a base of 2 and a power of 3, 999 gives (3 * 2)^3
    // = 216 and 999,999 gives 1728, so a thousandfold blow counts eight times as much. Adding 1
    // keeps the logarithm of zero damage at 0.
    return std::pow(std::log10(damage + 1) * BattleHud::PvpIncreaseBase(), BattleHud::PvpPowBase());
}

void HitQueue::ShowHitEffect(const MissileData& hit, const SkillInfoData& skill) {
    const bool hasFx = !skill.FxName.empty() && skill.FxName != "0";
    // An empty name and "0" both mean no effect, and then the sound is skipped as well. A skill
    // that plays once shows only for the hit with index 0.
    if (!hasFx || (skill.PlayFxOnce && hit.MissileIndex != 0)) {
        return;
    }
    auto* anchor = dynamic_cast<Component*>(hit.Target);
    if (!anchor) {
        return;
    }
    // Duel fighters are players by type too, so they have to be ruled out to find the plain
    // player.
    const bool isOnPlayer =
        dynamic_cast<GamePlayer*>(hit.Target) && !dynamic_cast<GamePlayerUser*>(hit.Target);
    const bool hasSound = !skill.SoundName.empty() && skill.SoundName != "0";
    if (hasSound && game.Stages().IsInPlayerScreenRange(anchor->GetNode())) {
        BattleHud::PlaySoundEffect(skill.SoundName, skill.SoundDelayTime, 1);
    }
    // The option switches off only the picture; the sound above has its own condition, the target
    // being within the screen's range.
    if (User().Services().GetOption(OptionType::TURN_ON_SKILL_EFFECT) == 1) {
        BattleHud::AddFx(skill.FxName, anchor->GetNode().Position(), isOnPlayer);
    }
}

// The duel fighter is tested before the plain player, because it would also pass as one and go to
// the wrong handler.
void HitQueue::Land(const MissileData& hit) {
    if (auto* monster = dynamic_cast<GameMonster*>(hit.Target)) {
        game.MonsterHits().DamageToMonster(*monster, hit);
    } else if (auto* fighter = dynamic_cast<GamePlayerUser*>(hit.Target)) {
        game.PlayerHits().DamageToPlayerUser(dynamic_cast<GamePlayerUser*>(hit.Owner), *fighter, hit);
    } else if (auto* player = dynamic_cast<GamePlayer*>(hit.Target)) {
        game.PlayerHits().DamageToPlayer(*player, hit);
    }
}

void HitQueue::UpdateMissileData() {
    const float frame = Time::DeltaTime();
    // Walking backwards keeps the index right: an erase moves only entries already visited, and
    // hits added by a landing go to the end, where they wait for the next frame.
    for (size_t n = game.missileDataList.size(); n-- > 0;) {
        // A copy, so the hit stays usable after its entry is erased; each change has to be written
        // back to the list.
        MissileData hit = game.missileDataList[n];
        if (hit.CreateDelayTime >= 0) {
            hit.CreateDelayTime -= frame;
            const SkillInfoData* skill = TableManager::SkillInfoTable().TryGetValue(hit.SkillId);
            if (!skill) {
                continue;
            }
            if (hit.CreateDelayTime <= 0) {
                ShowHitEffect(hit, *skill);
                // A delay run out to exactly 0, as in a paused fight's frames, would show the effect again.
                hit.CreateDelayTime = std::min(hit.CreateDelayTime, EFFECT_SHOWN);
            }
            game.missileDataList[n] = hit;
        } else if (hit.DamageDelayTime >= 0) {
            // This countdown starts in the frame after the effect was shown. With no create delay,
            // a damage delay of 0.25 and frames of 0.125, the effect shows in the first frame and
            // the hit lands in the third.
            hit.DamageDelayTime -= frame;
            if (hit.DamageDelayTime <= 0) {
                // The entry goes before the hit lands, so that changes to the list during the
                // landing can't make the index point at another hit.
                game.missileDataList.erase(game.missileDataList.begin() + static_cast<ptrdiff_t>(n));
                Land(hit);
            } else {
                game.missileDataList[n] = hit;
            }
        }
    }
}

}  // namespace ember
