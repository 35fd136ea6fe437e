#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "player/models/beast_demon/BeastDemonCache.h"
#include "tables/shared/SoulSkillType.h"

namespace ember {

class Animator;
class GamePlayer;

/// The beast demon companion of a fighter: its own model, which walks when the fighter walks, and its skill,
/// asked at every attack decision. Each skill acts once per cool time: an attack that adds a share of the
/// fighter's hit points, a barrier, or a while of faster blows or faster cooling skills. The values are
/// neutral until its skill sets them.
class GameBeastDemonSkill {
public:
    /// The model's animation: "move" while the fighter moves, "idle" otherwise.
    enum class ModelState {
        IDLE = 0,
        MOVE = 1
    };

    /// Whether the fighter's player has a beast demon equipped.
    bool HasEquipped(const GamePlayer& owner) const;
    /// Sets up the equipped beast demon with its skill and shows its model.
    void Show(GamePlayer& owner);
    /// The model of that beast demon at the fighter's beast demon point; a shown one is hidden first.
    void SetBeastDemon(GamePlayer& owner, const std::optional<Player::BeastDemonUpgradeCache>& cache);
    bool IsSummoned() const { return static_cast<bool>(actorObj); }
    /// Removes the model and resets the skill: every effect value turns neutral at once.
    void Hide();
    /// Mirrors the fighter's state on the model, while one is shown.
    void PlayAnimation(int fighterState);
    static std::string GetAnimationName(int fighterState);
    ModelState CurState() const { return curState; }

    /// Resets the skill and sets it up for that star grade of a beast demon, or for none.
    void SetBeastDemonUpgradeCache(const std::optional<Player::BeastDemonUpgradeCache>& cache,
                                   GamePlayer* player);
    /// The beast demon has no passive part: only the skill id is read.
    void SetSkillStat();
    /// Its eight skills, in the fighters' order.
    void UseBeastDemonSkill(GamePlayer& owner, bool isPvp);
    /// That skill, when it is the one equipped and not cooling down.
    void UseBeastDEmonSkill(vantel::SoulSkillType type, bool isPvp);
    /// The announcement of a skill's use over the beast demon.
    void ShowBeastDemonSkillIcon(int id, const vantel::SoulSkillData& row, std::string_view effectName);
    Routine BeastDemonSkillCoolTimeRoutine(float coolTime);
    Routine SubBeastDemonSkillCoolTimeRoutine(float coolTime);
    Routine AddBarrierRoutine();
    Routine AddAttckSpeedRoutine();
    Routine AddTotalAttckSpeedRoutine();
    Routine AddSkillCoolTimeAccelerationRoutine();
    void GetBeastDemonSkillDebugLog(std::string_view message) const;

    vantel::SoulSkillType BeastDemonSkillType = vantel::SoulSkillType::Undefined;
    bool CanBeastDemonSkill = false;
    bool _isBeastDemonSkillCoolTime = false;
    bool _isSubBeastDemonSkillCoolTime = false;
    double BeastDemonBarrier = 0;
    float ATK_SPEED = 0;        // Added to the attack speed before the companions' shares.
    float TOTAL_ATK_SPEED = 0;  // A share added to the attack speed.
    float SKILL_COOLTIME_ACCELERATION = 0;
    float REDUCE_SKILL_COOLTIME = 0;               // Seconds off each restarted skill cool time.
    float REDUCE_SKILL_COOLTIME_ACCELERATION = 0;  // Slows the other fighter's cooling skills.
    double FIXED_DMG = 0;                          // The damage of the next hit on the other fighter.

private:
    void ResetEffects();
    void StopRoutines();
    void StartInto(RoutineSlot& slot, Routine routine);
    float Level(size_t index) const;
    /// The action of the equipped skill, which ends with its announcement.
    void Act(vantel::SoulSkillType type, bool isPvp);
    /// An attack whose first target takes that share of the fighter's current or maximum hit points more.
    void HpShareAttack(double curHpShare, double maxHpShare, bool isPvp);
    Routine TimedEffect(std::function<void()> onEnd);

    std::optional<Player::BeastDemonUpgradeCache> _beastDemonUpgradeCache;
    const vantel::SoulSkillData* _beastDemonSkillData = nullptr;
    GamePlayer* _player = nullptr;
    Ref<Node> actorObj;
    Ref<Animator> _animator;
    ModelState curState = ModelState::IDLE;
    RoutineSlot _beastDemonSkillRoutine;
    RoutineSlot _subBeastDemonSkillRoutine;
    RoutineSlot _beastDemonSkillCoolTimeRoutine;
    RoutineSlot _subBeastDemonSkillCoolTimeRoutine;
};

}  // namespace ember
