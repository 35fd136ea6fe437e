/*
 * Lands hits on fighters: DamageToPlayer settles a hit on the player without knowing the attacker,
 * DamageToPlayerUser a hit of one fighter on another. In the second, the attacker's gains and
 * costs come first, then the procs, then the damage. Two figures run side by side there: the one
 * for hit points passes through HitQueue::GetCalculationDamage, the other stays unscaled for the
 * number on screen. Each fighter's stats come from its own Snapshot, while a hit on the player
 * alone reads the user's live state.
 */
#include "battle/flow/PlayerDamage.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "battle/actors/GamePlayer.h"
#include "battle/actors/GamePlayerUser.h"
#include "battle/damage/MissileData.h"
#include "battle/damage/PlayerUserDamage.h"
#include "battle/flow/BlowProcs.h"
#include "battle/flow/HitQueue.h"
#include "battle/ports/BattleHud.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "player/EnemyInfoManager.h"
#include "player/PlayerState.h"
#include "player/UserInfoManager.h"
#include "player/rules/effects/PlayerEffectRules.h"
#include "player/rules/skill_stones/SkillStoneRules.h"
#include "player/rules/skills/SkillRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/SkillRows.h"

namespace ember {
namespace {

constexpr TextId MISS_TEXT{10593};
constexpr float HIT_SHAKE_TIME = 0.15F;
constexpr int HIT_SHAKE_COUNT = 6;
constexpr float HIT_RISE = 0.1F;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

Vector3 OverHead(const GamePlayer& fighter) {
    return fighter.GetNode().Position() + Vector3{0, fighter.Top(), 0};
}

double Stat(PlayerState& state, StatType type) {
    return state.TotalStats().GetTotalBattleStat(type);
}

}  // namespace

void PlayerDamage::DamageToPlayer(GamePlayer& player, const MissileData& data) {
    const SkillInfoData* skill = TableManager::SkillInfoTable().TryGetValue(data.SkillId);
    if (!skill || player.IsDead()) {
        return;
    }
    // Critical blows skip this block, so they neither lay the skill's effect nor set off the item
    // skills, though they hurt in the same way below.
    if (data.DamageType == DamageType::NORMAL_DAMAGE) {
        const double resistance =
            Stat(User(), StatType::EFFECT_REGISTANCE) + player.Soul.BloodPowerEffectRegistance;
        // The effect lands when the roll reaches the resistance: at 30, a roll of 20 keeps it off
        // and a roll of 45 lets it through. REMOVE_CURSE blocks it without a roll.
        if (!User().Effects().HasPlayerEffect(EffectType::REMOVE_CURSE) && skill->EffectId1 > 0 &&
            resistance <= BlowProcs::Roll()) {
            game.Hits().ShowBuffIcon(static_cast<int>(skill->EffectId1), "rage", player.GetNode());
            BattleHud::PlaySoundEffect("Negative_Healing_01", 0, 1);
            User().Effects().AddPlayerEffect(skill->EffectId1, 1, skill->EffectTime);
        }
        HitQueue& hits = game.Hits();
        BlowProcs::FireItemSkills(User(), EquipmentSkillTriggerType::GET_DAMAGE,
                                  [&hits](int64_t skillId) { hits.UseSkillDirectly(skillId); });
    }

    double damage = data.DamageToTarget;
    // The cut stays between 0 and the damage, so a reduction cannot turn the blow into a heal: 400
    // with 0.25 loses 100, and with 1.5 it loses 400. std::clamp requires that damage is not
    // negative here.
    const double cut = std::clamp(damage * player.Soul.ReduceDamage, 0.0, damage);
    if (player.Soul.ReduceDamage > 0) {
        damage -= cut;
        if (player.Soul.SoulSkillType == vantel::SoulSkillType::EarthFury) {
            player.Soul.EarthFuryAccrueDamage += cut;
        }
    }

    if (data.DamageType == DamageType::NORMAL_DAMAGE || data.DamageType == DamageType::CRITICAL_DAMAGE) {
        // The barriers take their part after the soul's reduction, and the number shown is what
        // they leave for the hit points.
        damage = player.AbsorbByBarriers(damage);
        player.GetHurt(damage);
        BattleHud::PlaySoundEffect("Whoosh_Wand", 0, 1);
        // The skill's own power wins; the hit's power counts only where the skill has none.
        const float knockBack = skill->KnockBackPower > 0 ? skill->KnockBackPower : data.KnockBackPower;
        if (knockBack > 0) {
            player.StartKnockBack(knockBack, false);
        }
        if (skill->CameraShakePower > 0) {
            BattleHud::ShakeCamera(skill->CameraShakePower, HIT_SHAKE_TIME, HIT_SHAKE_COUNT);
        }
        BattleHud::ShowPlayerGaugeBarEffect();
        BattleHud::AddFx("fx_hit_white_3", player.GetCenterPos(), false);
        BattleHud::ShowDamage(DamageFontType::NORMAL_DAMAGE, damage, OverHead(player), &player.GetNode());
    } else if (data.DamageType == DamageType::EVADE) {
        BattleHud::ShowText(MISS_TEXT, OverHead(player), &player.GetNode());
    }
}

// Hit points move by amounts from GetCalculationDamage while the numbers on screen stay unscaled,
// so a change to one has to keep the other in step.
void PlayerDamage::HealAttacker(GamePlayerUser& user, const MissileData& data) {
    PlayerState& attacker = user.Snapshot();
    if (data.DamageToOwner >= 1) {
        // The qualified name calls GamePlayer's own GetHurt, passing over whatever GamePlayerUser
        // defines under that name.
        user.GamePlayer::GetHurt(HitQueue::GetCalculationDamage(data.DamageToOwner));
        BattleHud::ShowPlayerGaugeBarEffect();
        BattleHud::ShowDamage(DamageFontType::NORMAL_DAMAGE, data.DamageToOwner, OverHead(user),
                              &user.GetNode());
    }
    if (data.HealToOwner >= 1) {
        // AddHp returns a factor that the shown number is multiplied by: a heal of 500 with 0.5
        // shows 250, and a factor of 0 shows nothing.
        const double factor = user.AddHp(HitQueue::GetCalculationDamage(data.HealToOwner));
        BattleHud::ShowPlayerGaugeBarEffect();
        if (data.HealToOwner * factor > 0) {
            BattleHud::ShowDamage(DamageFontType::NORMAL_HEAL, data.HealToOwner * factor, OverHead(user),
                                  &user.GetNode());
        }
    }
    const double perAttack =
        attacker.SkillStones().GetSkillStoneEffectValue(data.SkillId, SkillStoneEffectType::HEAL_PER_ATTACK);
    if (perAttack > 0 && data.DamageToTarget > 0) {
        const double heal = perAttack * user.GetMaxHp() * 0.01;
        const double factor = user.AddHp(HitQueue::GetCalculationDamage(heal));
        BattleHud::ShowPlayerGaugeBarEffect();
        if (heal * factor > 0) {
            BattleHud::ShowDamage(DamageFontType::NORMAL_HEAL, heal * factor, OverHead(user),
                                  &user.GetNode());
        }
    }
}

void PlayerDamage::RollFighterProcs(GamePlayerUser& user, GamePlayerUser& enemy, const MissileData& data) {
    PlayerState& attacker = user.Snapshot();
    PlayerState& defender = enemy.Snapshot();
    // The defender's stat is a percentage that shortens each debuff: 30 gives 0.7, so 3 seconds
    // become 2.1. From 100 up the factor stays at 0 instead of going negative.
    const double duration = std::max(1 - Stat(defender, StatType::MOD_REDUCE_PVP_DEBUFF_DURATION) / 100, 0.0);
    const bool isNormal = data.SkillId == 0;
    HitQueue& hits = game.Hits();
    if (data.DamageToTarget > 0) {
        if (isNormal) {
            BlowProcs::FireItemSkills(
                attacker, EquipmentSkillTriggerType::NORMAL_ATTACK,
                [&hits, &user](int64_t skillId) { hits.UseSkillDirectly(skillId, user); });
        }
        // Only the defender's cool time is tested here; resistance and REMOVE_CURSE are read
        // further down, for the other debuffs. The factor shortens the effect but not its cool
        // time.
        const auto orbDebuff = [&](StatType chance, EffectType effect, int orbSet) {
            if (Stat(attacker, chance) > BlowProcs::Roll() &&
                !defender.Effects().HasPlayerEffectCoolTime(effect)) {
                const auto [time, coolTime] = BlowProcs::OrbSetDebuff(attacker, orbSet);
                // The effect shows its own icon on the fighter that it lands on.
                defender.Effects().AddPlayerEffect(static_cast<int64_t>(effect), 1,
                                                   static_cast<float>(duration * time), enemy, coolTime);
            }
        };
        orbDebuff(StatType::MOD_SET_HIT_SILENCE_CHANCE, EffectType::SILENCE, BlowProcs::SILENCE_ORB_SET);
        orbDebuff(StatType::MOD_SET_HIT_STUN_CHANCE, EffectType::STUN, BlowProcs::STUN_ORB_SET);
    }

    // BleedingDebuff scales the defender's whole resistance: (30 + 10) * 0.5 leaves 20.
    const double resistance =
        (Stat(defender, StatType::EFFECT_REGISTANCE) + enemy.Soul.BloodPowerEffectRegistance) *
        enemy.BleedingDebuff;
    const bool canCurse = !defender.Effects().HasPlayerEffect(EffectType::REMOVE_CURSE);
    const auto lay = [&](const BlowProcs::DebuffProc& debuff) {
        const auto seconds = static_cast<float>(duration * debuff.seconds);
        defender.Effects().AddPlayerEffect(static_cast<int64_t>(debuff.effect), 1, seconds, enemy, 0);
    };
    if (data.DamageToTarget > 0) {
        for (const BlowProcs::StoneProc& proc : BlowProcs::StoneDebuffs()) {
            const double value = attacker.SkillStones().GetSkillStoneEffectValue(data.SkillId, proc.stone);
            // Two separate rolls have to go the attacker's way, one past the defender's resistance
            // and one within the stone's value.
            if (value > 0 && canCurse && resistance <= BlowProcs::Roll() && value > BlowProcs::Roll()) {
                lay(proc.debuff);
            }
        }
    }
    if (!isNormal || data.DamageToTarget <= 0) {
        return;
    }
    for (const BlowProcs::StatDebuffProc& proc : BlowProcs::NormalAttackDebuffs()) {
        const double chance = Stat(attacker, proc.stat);
        if (chance > 0 && chance >= BlowProcs::Roll() && canCurse && resistance <= BlowProcs::Roll()) {
            lay(proc.debuff);
        }
    }
    for (const BlowProcs::StatSkillProc& proc : BlowProcs::NormalAttackSkills()) {
        const double chance = Stat(attacker, proc.stat);
        // The defender's REMOVE_CURSE and resistance hold off these skills too, whereas the item
        // skills above fire without asking.
        if (chance > 0 && chance >= BlowProcs::Roll() && canCurse && resistance <= BlowProcs::Roll()) {
            hits.UseSkillDirectly(proc.skillId, user);
        }
    }
    GameEgoSkill& ego = user.Ego;
    // The counters sit on the attacking fighter, so each side uses up its own limit, and only a
    // skill that was really fired counts.
    if (ego.NORMAL_ATTACK_SKILL_CHANCE_DARKNESS > 0 &&
        Random::Range(0.0F, 1.0F) <= ego.NORMAL_ATTACK_SKILL_CHANCE_DARKNESS &&
        ego.UseSkillCount < ego.MaxUseSkillCount &&
        attacker.Skills().GetSkillInfo(GameVariables::DarknessSkillId)) {
        hits.UseSkillDirectly(GameVariables::DarknessSkillId, user);
        ego.UseSkillCount += 1;
    }
    // Clearing the chance makes this a single shot: the test for more than 0 then fails until the
    // wing gets a new chance.
    if (user.Wing.SKILL_CHANCE_DARKNESS_SLASH > 0 &&
        Random::Range(0.0F, 1.0F) <= user.Wing.SKILL_CHANCE_DARKNESS_SLASH &&
        attacker.Skills().GetSkillInfo(GameVariables::DarknessSlashSkillId)) {
        hits.UseSkillDirectly(GameVariables::DarknessSlashSkillId, user);
        user.Wing.SKILL_CHANCE_DARKNESS_SLASH = 0;
    }
    if (ego.LYCAN_ROAR > 0 && Random::Range(0.0F, 1.0F) <= ego.LYCAN_ROAR &&
        attacker.Skills().GetSkillInfo(GameVariables::DoombladeSkillId) &&
        ego.LYCAN_ROAR_MAX_COUNT > user.EgoSkillCount) {
        hits.UseSkillDirectly(GameVariables::DoombladeSkillId, user);
        user.EgoSkillCount += 1;
    }
}

// Here user strikes and enemy is struck, whichever side each belongs to. A null attacker drops the
// hit, since the stats and the procs are both read from it.
void PlayerDamage::DamageToPlayerUser(GamePlayerUser* user, GamePlayerUser& enemy, const MissileData& data) {
    const SkillInfoData* skill = TableManager::SkillInfoTable().TryGetValue(data.SkillId);
    if (!skill || enemy.IsDead() || !user) {
        return;
    }
    PlayerState& attacker = user->Snapshot();
    PlayerState& defender = enemy.Snapshot();
    if (data.SkillId == 0) {
        BattleHud::PlaySoundEffect(data.DamageToTarget > 0 ? "sfx_sword_body_1" : "Miss_03", 0, 1);
    }
    HealAttacker(*user, data);
    RollFighterProcs(*user, enemy, data);
    const double damagePerAttack = Stat(attacker, StatType::DAMAGE_PER_ATTACK);
    // The cost of a normal attack is paid on a miss too: a stat of 2 at 10000 hit points takes 2 *
    // 10000 / 100 = 200.
    if (damagePerAttack > 0 && data.SkillId == 0) {
        const double cost = damagePerAttack * user->GetMaxHp() / 100;
        user->GamePlayer::GetHurt(cost);
        BattleHud::ShowDamage(DamageFontType::NORMAL_DAMAGE, cost, OverHead(*user), &user->GetNode());
    }

    using CommonGame::ContentDebuffType;
    const int64_t stageId = game.CurStageId();
    const bool isEnemy = user->IsEnemy();
    double damage = data.DamageToTarget;
    if (user->Soul.EnemyIncreaseDamage > 0) {
        damage += damage * user->Soul.EnemyIncreaseDamage;
    }
    damage *= CommonGame::GetContentDebuffValue(stageId, ContentDebuffType::DECREASE_DAMAGE, isEnemy, false);
    // Decides where the defence debuff enters. Before the scaling it changes both the shown number
    // and the hit points lost; after it, only the hit points.
    const bool isBefore = BattleHud::DebuffBeforeCalculation();
    const double defenseDebuff =
        CommonGame::GetContentDebuffValue(stageId, ContentDebuffType::DECREASE_DEFENSE, isEnemy, false);
    if (isBefore) {
        damage *= defenseDebuff;
    }
    double scaled = HitQueue::GetCalculationDamage(damage);
    // The bonuses add up and do not multiply: a stat of 20 and an ego bonus of 0.1 give 1.3, and a
    // defender's reduction of 40 then leaves 0.9. The floor of 0 below keeps a larger reduction
    // from making the damage negative.
    double finalMultiplier = Stat(attacker, StatType::MOD_PVP_FINAL_DMG) / 100 + 1 +
                             user->Ego.MOD_PVP_FINAL_DMG + user->Soul.MOD_PVP_FINAL_DMG;
    if (game.ContentsType == ThemeContentsType::DEMONTOWN_INVADE_BATTLE) {
        finalMultiplier += CommonGame::InvadeFinalDamageBonus(!isEnemy, game.DemonTownAutoDefenceMode);
    }
    const double multiplier = std::max(
        finalMultiplier - static_cast<float>(Stat(defender, StatType::MOD_REDUCE_PVP_CRI_DMG)) / 100, 0.0);
    scaled *= multiplier;
    if (!isBefore) {
        scaled *= defenseDebuff;
    }
    damage *= multiplier;

    // Held by reference, so that zeroing it clears the fighter's stored value. While positive it
    // replaces the reckoned damage, without scaling or multiplier: 5000 with debuff values of 0.8
    // and 0.9 deals 3600. An evaded blow takes no hit points and keeps the value for a later one.
    double& fixed = user->BeastDemon.FIXED_DMG;
    if (fixed > 0) {
        if (data.DamageType != DamageType::EVADE) {
            double dealt = fixed;
            dealt *=
                CommonGame::GetContentDebuffValue(stageId, ContentDebuffType::DECREASE_DAMAGE, isEnemy, true);
            dealt *= CommonGame::GetContentDebuffValue(stageId, ContentDebuffType::DECREASE_DEFENSE, isEnemy,
                                                       true);
            enemy.GetHurt(dealt, data.SkillId);
            damage = dealt;
            fixed = 0;
        }
    } else {
        enemy.GetHurt(scaled, data.SkillId);
    }
    // Drawn after GetHurt, so the hit points and the sum of the three barriers are what the blow
    // has left.
    BattleHud::InitPvpGaugeBar(
        enemy.CurHp, enemy.GetMaxHp(),
        enemy.Soul.SoulBarrier + enemy.BeastDemon.BeastDemonBarrier + enemy.Wing.WingBarrier,
        enemy.IsEnemy());
    ShowFighterHit(enemy, data.DamageType, damage);
}

// Effects start just above the node's position, numbers over the head. Double and double critical
// hits differ only in their font, and a type without a case draws nothing.
void PlayerDamage::ShowFighterHit(GamePlayerUser& enemy, DamageType type, double damage) {
    const Vector3 at = enemy.GetNode().Position() + Vector3{0, HIT_RISE, 0};
    switch (type) {
        case DamageType::EVADE:
            BattleHud::ShowText(MISS_TEXT, OverHead(enemy), &enemy.GetNode());
            return;
        case DamageType::NORMAL_DAMAGE:
            BattleHud::AddFx("fx_hit_white_3", at, false);
            BattleHud::ShowDamage(DamageFontType::NORMAL_DAMAGE, damage, OverHead(enemy), &enemy.GetNode());
            BattleHud::ShakeCamera(0.008F, 0.1F, 2);
            return;
        case DamageType::CRITICAL_DAMAGE:
            BattleHud::AddFx("fx_hit_white_3", at, false);
            BattleHud::AddFx("fx_hit_line_1", at, false);
            BattleHud::ShowDamage(DamageFontType::CRITICAL_DAMAGE, damage, OverHead(enemy), &enemy.GetNode());
            BattleHud::ShakeCamera(0.01F, 0.1F, 2);
            return;
        case DamageType::DOUBLE_DAMAGE:
        case DamageType::DOUBLE_CRITICAL_DAMAGE:
            BattleHud::AddFx("fx_hit_white_3", at, false);
            BattleHud::AddFx("fx_hit_line_2", at, false);
            BattleHud::ShowDamage(type == DamageType::DOUBLE_DAMAGE ? DamageFontType::DOUBLE_DAMAGE
                                                                    : DamageFontType::DOUBLE_CRITICAL_DAMAGE,
                                  damage, OverHead(enemy), &enemy.GetNode());
            BattleHud::ShakeCamera(0.012F, 0.1F, 4);
            return;
        default:
            return;
    }
}

}  // namespace ember
