#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "player/models/wing/WingCache.h"
#include "tables/shared/SoulSkillType.h"

namespace ember {

class GamePlayer;

/// The wing companion of a fighter: the model on the fighter's back and its skill. Its skills are passives
/// set up at each fight start, skills asked at every attack decision, skills asked when the fighter is hurt,
/// takes stage damage or turns berserk, and two that the hit rules trigger: a bleeding and an after-image.
/// The values that it lends the damage, speed and cool-time rules are neutral until its skill sets them.
class GameWingSkill {
public:
    /// Whether the fighter's player has a wing equipped.
    bool HasEquipped(const GamePlayer& owner) const;
    /// Sets up the equipped wing with its skill and shows the equipped look.
    void Show(GamePlayer& owner);
    /// Only the look that the player chose, without its skills; a shown model is hidden first.
    void SetLook(GamePlayer& owner);
    bool IsSummoned() const { return static_cast<bool>(actorObj); }
    /// Removes the model and resets the skill: every effect value turns neutral at once.
    void Hide();

    /// Resets the skill and sets it up for that level of a wing, or for none.
    void SetWingUpgradeCache(const std::optional<Player::WingUpgradeCache>& cache, GamePlayer* player);
    /// The passive part of the equipped skill.
    void SetSkillStat();
    /// The skills that may fire at each attack decision, in the fighters' order.
    void UseWingSkill(GamePlayer& owner, bool isPvp);
    /// That skill, when it is the one equipped and not cooling down.
    void UseWingSkill(vantel::SoulSkillType type, bool isPvp);
    /// Asked at the start of each berserk.
    void BloodTime(GamePlayer& owner);
    /// Asked after each hit taken and each frame of stage damage.
    void RealEncroachingAbyss(GamePlayer& owner);
    /// Asked at each frame of stage damage.
    void BrilliantDarkness(GamePlayer& owner);
    /// Whether its bleeding fires at this hit of a target, which has taken that many hits.
    bool UseHitCountSkill(int hitCount);
    /// The after-image skill, when a hit of the x128 rung lands.
    void TriggerWingSkill();
    /// A parameter of the equipped wing's skill row; the bleeding reads its seconds at 1 and its share of the
    /// target's maximum hit points at 3.
    double SkillParam(size_t index) const;
    const vantel::SoulSkillData* WingSkillData() const { return _wingSkillData; }

    /// The announcement of a skill's use over the wing.
    void ShowWingSkillIcon(int id, const vantel::SoulSkillData& row, std::string_view effectName);
    Routine SoulSkillCoolTimeRoutine(float coolTime);
    Routine SubSoulSkillCoolTimeRoutine(float coolTime);
    Routine RealEncroachingAbyssRoutine();
    Routine DevilsBlessingRoutine(float duration);
    Routine LightningStrikeRoutine();
    Routine DarkEmbraceRoutine(bool isPvp);
    Routine IronWallDefenseRoutine();
    void GetWingSkillDebugLog(std::string_view message) const;

    vantel::SoulSkillType WingSkillType = vantel::SoulSkillType::Undefined;
    bool CanWingSkill = false;
    bool _isWingSkillCoolTime = false;
    bool _isSubWingSkillCoolTime = false;

    int _abyssStat = 0;
    int _hitCount = 0;
    float MOD_DAMAGE_REDUCTION = 0;  // Percentage points of damage reduction.
    double AbyssDamage = 1;
    float AbyssFinalDmg = 0;
    double BloodTimeBerserkerPower = 0;
    double BloodTimeBerserkerDuration = 0;  // A share added to berserk mode's length.
    double WingPower = 0;
    float AttackSpeed = 0;  // A share added to the attack speed.
    float WingFinalDamage = 0;
    float ReduceAttackSpeed = 0;  // A share taken from the monsters' or the other fighter's attack speed.
    float ReduceFinalDamage = 0;
    float StrokeofNightmareDamage = 0;
    float MOD_REGISTANC_PVP_DAMAGE_REDUCTION = 0;  // Lowers the other fighter's damage reduction.
    int SkillId = -1;                              // The player's skill that the wing strengthens.
    int AddSkillRange = 0;
    float AddSkillPower = 0;
    float MOD_REGISTANCE_FIXED_DMG = 0;
    bool CanImmortalWingSkill = false;  // Armed by its skill: the next decision repeats a skill.
    float SKILL_COOLTIME_ACCELERATION = 0;
    float REDUCE_SKILL_COOLTIME_ACCELERATION = 0;  // Slows the other fighter's cooling skills.
    float MOD_PVP_FINAL_DMG = 0;
    float SKILL_CHANCE_DARKNESS_SLASH = 0;
    double WingBarrier = 0;
    double WingModStrokeOfDmg = 0;
    bool _isEncroachingAbyss = false;
    bool _isFirst = false;
    int _debuffStat = 0;
    int _wingSkillStat = 0;

private:
    void ResetEffects();
    void StopRoutines();
    /// Into that slot, while the fighter's node is active.
    void StartInto(RoutineSlot& slot, Routine routine);
    void StartMain(Routine routine) { StartInto(_wingSkillRoutine, std::move(routine)); }
    void StartCoolTime(float coolTime);
    bool Guarded() const;
    float Row(size_t index) const;
    float Level(size_t index) const;
    void Announce();
    /// The first-use rule: acts when this wing is armed or the fighter has not used a wing skill in this
    /// fight. Acting marks the fighter.
    bool Armed();
    /// The armed skills of the attack decision; false for a type that is not one of them.
    bool ActArmed(vantel::SoulSkillType type, bool isPvp);
    float ArmedCoolTime(vantel::SoulSkillType type) const;
    void GreedyChain();
    void AddCappedAttackSpeed();
    void LightningStrike();
    void ApplyLightningDecay();
    void EncroachingAbyssStack();

    std::optional<Player::WingUpgradeCache> _wingUpgradeCache;
    const vantel::SoulSkillData* _wingSkillData = nullptr;
    GamePlayer* _player = nullptr;
    Ref<Node> actorObj;
    RoutineSlot _wingSkillRoutine;
    RoutineSlot _subWingSkillRoutine;
    RoutineSlot _wingSkillCoolTimeRoutine;
    RoutineSlot _subWingSkillCoolTimeRoutine;
};

}  // namespace ember
