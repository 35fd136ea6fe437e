#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "player/models/soul/SoulCache.h"
#include "tables/shared/SoulSkillType.h"

namespace ember {

class GamePlayer;

/// The soul companion of a fighter: the model that it shows at the fighter's soul point, and its skill, which
/// the fighter calls at fixed moments of a fight and which lends its effect values to the damage, hit and
/// cool-time rules. The values are neutral until its skill sets them.
class GameSoulSkill {
public:
    /// Whether the fighter's player has a soul equipped.
    bool HasEquipped(const GamePlayer& owner) const;
    /// Sets up the equipped soul with its skill and shows the equipped look.
    void Show(GamePlayer& owner);
    /// Removes the model and resets the skill: every effect value turns neutral at once.
    void Hide();
    /// Only the look that the player chose, without its skills; a shown model is hidden first.
    void SetLook(GamePlayer& owner);
    bool IsSummoned() const { return static_cast<bool>(actorObj); }

    /// Resets the skill and sets it up for that level of a soul, or for none.
    void SetSoulUpgradeCache(const std::optional<Player::SoulUpgradeCache>& cache, GamePlayer* player);
    /// The passive part of the equipped skill.
    void SetSkillStat();
    /// The skills that may fire at each attack decision, in the fighter's order.
    void UseSoulSkill(GamePlayer& owner, bool isPvp);
    /// That skill, when it is the one equipped and not cooling down.
    void UseSoulSkill(GamePlayer& owner, vantel::SoulSkillType type, bool isPvp);
    /// Called first by every hit that the fighter takes.
    void TriggerSoulSkill(GamePlayer& owner, double damage);
    void BerserkerPower(GamePlayer& owner);
    /// The announcement of a skill's use over the soul.
    void ShowSoulSkillIcon(int id, const vantel::SoulSkillData& row, std::string_view effectName);
    Routine SoulSkillCoolTimeRoutine(float coolTime);
    Routine SubSoulSkillCoolTimeRoutine(float coolTime, std::function<void()> callback);
    void GetSoulSkillDebugLog(std::string_view message) const;

    /// The first-use rule of the skills that arm themselves: acts at the first call of a fight and after
    /// each cool time, but a soul equipped after another soul skill acted in this fight waits one cool time.
    /// Starts the cool time either way.
    bool ArmedTest(float coolTime);
    /// Heals the fighter by that share of the base, the maximum hit points unless given. Gives what it
    /// healed.
    double Heal(float share, std::optional<double> base = std::nullopt);

    vantel::SoulSkillType SoulSkillType = vantel::SoulSkillType::Undefined;
    int TargetCount = 1;
    float FireFuryPower = 1;  // Above 1, it multiplies the front targets' damage once.
    float SoulFinalDamage = 0;
    float MoonlightFavorResurrectionDamage = 1;
    float MOD_SOUL_EVA = 0;
    float MOD_SOUL_ACC = 0;
    float HEAD_SHOT_CHANCE = 0;
    float StrokeofNightmareDamage = 0;
    float MOD_PVP_FINAL_DMG = 0;
    float MOD_REGISTANC_PVP_DAMAGE_REDUCTION = 0;  // Lowers the other fighter's damage reduction.
    float StunChance = 0;
    float StunTime = 0;
    float SilenceChance = 0;
    float SilenceTime = 0;
    double SilenceAddDamage = 0;
    double EnemyIncreaseDamage = 0;
    double ReduceDamage = 0;
    double EarthFuryAccrueDamage = 0;
    float EarthFuryReduceSpeed = 1;
    double BloodPowerAccrueHP = 0;
    double SoulBarrier = 0;
    float BloodPowerEffectRegistance = 0;
    bool IsDamageImmunityActive = false;
    float ATK_SPEED = 0;                    // A share added to the attack speed.
    float RESTORATION_REDUCE_HP = 0;        // A share taken from the other fighter's healing.
    float MOD_REDUCE_PVP_ATTACK_SPEED = 0;  // A share taken from the other fighter's attack speed.
    float SKILL_COOLTIME_ACCELERATION = 0;
    int EnemyResurrectionCount = 0;  // The other fighter's revivals, for its revival skill.

    bool CanSoulSkill = false;
    bool CanWeaknessAttack = false;  // Armed: the fighter performs a weakness attack after this decision.
    bool _isSoulSkillCoolTime = false;
    bool _isSubSoulSkillCoolTime = false;
    int _soulSkillStat = 0;
    int _windFuryStat = 0;
    bool _isStart = false;

private:
    /// Every effect value back to neutral.
    void ResetEffects();
    void StopRoutines();
    /// Into that slot, while the fighter's node is active.
    void StartInto(RoutineSlot& slot, Routine routine);
    /// The skill of the row's type; a type that the soul does not handle does nothing.
    void UseEquippedSkill(vantel::SoulSkillType type, bool isPvp, float chance);

    // The skills, one by one.
    float Row(size_t index) const;
    float Level(size_t index) const;
    void Announce();
    void StartCoolTime(float coolTime);
    void StartSubCoolTime(float coolTime);
    /// Waits `step` at a time, taking `decrement` off `duration`, until it is spent; `onStep` may end it
    /// early by giving false. Then `onEnd`.
    Routine TimedRoutine(float duration, float step, float decrement, std::function<bool()> onStep,
                         std::function<void()> onEnd);
    /// A timed effect of whole steps that only ends.
    Routine TimedRoutine(float duration, float step, std::function<void()> onEnd);
    void StartMain(Routine routine) { StartInto(_soulSkillRoutine, std::move(routine)); }
    void StartSub(Routine routine) { StartInto(_subSoulSkillRoutine, std::move(routine)); }
    /// One extra normal attack with that damage factor, on the other fighter or on the monsters.
    void ExtraNormalAttack(double factor, bool isPvp);
    void UseArmedSkill(vantel::SoulSkillType type, bool isPvp);
    void PockyYumYum();
    void RushofThunder();
    void HymnofCorruption();
    void QuickHunt();
    void SealedGaze();
    void GentlemansGesture(bool isPvp);
    void MortalFury();
    void WindFlowerPetal();
    void WeaknessAttack();
    void FireFury(float chance);
    void WindFury();
    Routine WindFuryRoutine();
    void BloodPower(float chance);
    void WaterFury(float chance);
    Routine WaterFuryRoutine();
    void EarthFury(float chance);
    void BerserkerPowerSkill();
    void MoonlightFavor();
    void RepetitionOfPainEvasion();
    void RepetitionOfPainSave(double damage);
    Routine EndlessErosionRoutine();
    void EndlessErosionHeal();

    std::optional<Player::SoulUpgradeCache> _soulUpgradeCache;
    const vantel::SoulSkillData* _soulSkillData = nullptr;
    GamePlayer* _player = nullptr;
    Ref<Node> actorObj;
    RoutineSlot _soulSkillRoutine;
    RoutineSlot _subSoulSkillRoutine;
    RoutineSlot _soulSkillCoolTimeRoutine;
    RoutineSlot _subSoulSkillCoolTimeRoutine;
};

}  // namespace ember
