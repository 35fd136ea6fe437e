#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "player/models/ego/EgoCache.h"
#include "tables/shared/SoulSkillType.h"

namespace ember {

class Animator;
class GameMonster;
class GamePlayer;

/// The ego companion of a fighter: the model that it shows at the fighter's ego point, and its one skill,
/// asked at every attack decision: strikes on the monsters or on the other fighter, with their effects, and
/// values that the hit and damage rules read: a silence or stun on the next hit, a factor on all damage, a
/// bonus between players, and chances of casting the darkness or doomblade skill with normal hits. The values
/// are neutral until its skill sets them.
class GameEgoSkill {
public:
    /// Whether the fighter's player has an ego equipped.
    bool HasEquipped(const GamePlayer& owner) const;
    /// Sets up the equipped ego with its skill and shows the equipped look.
    void Show(GamePlayer& owner);
    /// Only the look that the player chose, without its skill; a shown model is hidden first.
    void SetLook(GamePlayer& owner);
    bool IsSummoned() const { return static_cast<bool>(actorObj); }
    /// Removes the model and resets the skill: every effect value turns neutral at once.
    void Hide();
    void PlayAnimation(std::string_view name);

    /// Resets the skill and sets it up for that level of an ego, or for none.
    void SetEgoUpgradeCache(const std::optional<Player::EgoUpgradeCache>& cache, GamePlayer* player);
    const vantel::SoulSkillData* EgoSkillData() const { return _egoSkillData; }
    /// The ego has no passive part: only the skill id is read.
    void SetSkillStat();
    /// The skills that may fire at each attack decision, in the fighter's order.
    void UseEgoSkill(GamePlayer& owner, bool isPvp);
    /// That skill, when it is the one equipped and not cooling down.
    void UseEgoSkill(vantel::SoulSkillType egoSkillType, bool isPvp);
    /// That skill, when it is the one equipped, answers an event: an evasion of the fighter, or a blow with
    /// the monsters it reached. No cool time holds it back.
    void TriggerEgoSkill(vantel::SoulSkillType egoSkillType, bool isPvp,
                         const std::vector<GameMonster*>& gameMonsters = {});
    /// No ego skill counts hits.
    bool UseHitCountSkill(int hitCount) const;

    /// A pooled effect of the equipped skill at that world position; none when the ego has no effect model.
    Node* CreateSkillEffect(Vector3 position, Node* parent, Vector3 scale);
    /// The announcement of a skill's use over the ego, with the skill's name or another.
    void ShowEgoSkillIcon(int egoId, const vantel::SoulSkillData& row, std::string_view baseFxName);
    void ShowEgoSkillIcon(int egoId, const std::string& skillName, std::string_view baseFxName);
    Routine SoulSkillCoolTimeRoutine(float coolTime);
    Routine SubSoulSkillCoolTimeRoutine(float coolTime);
    void StartPainLiberation(bool isPvp);
    Routine RuinousSuddenAttackRoutine(bool isPvp);
    Routine EndlessWinterRoutine();
    Routine IcePetalsRoutine(int range, std::vector<Vector3> positions, float scale);
    Routine IcePetalsPvpRoutine(Vector3 position, float scale);
    Routine GreedyIronMaceRoutine();
    Routine FunnyDemonFireRoutine();
    Routine PhantomRushRoutine(bool isPvp);
    Routine GreatTreeBrandRoutine(bool isPvp);
    Routine LycanSkillRoutine(bool isPvp);
    Routine LycanRoarRoutine();
    void GetEgoSkillDebugLog(std::string_view message) const;

    vantel::SoulSkillType EgoSkillType = vantel::SoulSkillType::Undefined;
    bool CanEgoSkill = false;
    bool IsPalySkill = false;  // A skill of several hits is under way.
    bool _isEgoSkillCoolTime = false;
    bool _isSubEgoSkillCoolTime = false;
    float SilenceChance = 0;  // In percent, with the next hit.
    float SilenceTime = 0;
    float StunChance = 0;
    float StunTime = 0;
    float EgoFinalDamage = 1;
    float MOD_PVP_FINAL_DMG = 0;
    float NORMAL_ATTACK_SKILL_CHANCE_DARKNESS = 0;
    int MaxUseSkillCount = 0;
    int UseSkillCount = 0;
    float LYCAN_ROAR = 0;
    int LYCAN_ROAR_MAX_COUNT = 0;
    int SkillCount = 0;
    int _attackCount = 0;  // Charges of the great tree's brand.
    int _egoSkillStat = 0;

private:
    void ResetEffects();
    void StopRoutines();
    /// Into that slot, while the fighter's node is active.
    void StartInto(RoutineSlot& slot, Routine routine);
    void StartMain(Routine routine) { StartInto(_egoSkillRoutine, std::move(routine)); }
    void StartCoolTime(float coolTime);
    bool Guarded() const;
    float Level(size_t index) const;
    void Announce();
    /// The first-use rule: an ego equipped after another one acted in this fight only starts its cool time.
    bool Armed(float coolTime);
    /// The fighter has used its ego, and the skill cools for that long.
    void MarkUsed(float coolTime);
    void CommonEnding();
    void UseEquippedSkill(vantel::SoulSkillType type, bool isPvp);

    /// A hit of the ego: on the monsters in a stage, giving those hit, or on the other fighter.
    std::vector<GameMonster*> Hit(double addDamage, float delay, bool isPvp, double maxHpPercentDamage = 0,
                                  int addSkillRange = 0, double rangeDamage = 0, bool isMyHpPercent = false);
    /// Where the effect of a hit shows: the first monster hit, or the other fighter; none without a target.
    std::optional<Vector3> TargetPoint(bool isPvp, const std::vector<GameMonster*>& hit) const;
    Vector3 FighterPosition() const;
    Vector3 OpponentPosition() const;
    bool IsEnemySide() const;
    /// An effect in the world, mirrored when the ego fights for the other side.
    void EffectAt(Vector3 position, float scale = 1);
    void EffectAtTarget(bool isPvp, const std::vector<GameMonster*>& hit, Vector3 offset);
    void EffectOnEgo(Vector3 offset);

    void RuinousSuddenAttack(bool isPvp);
    void RuinousStrike(float damage, float percent, bool isPvp);
    void SilentJudge(bool isPvp);
    void EndlessWinter(bool isPvp);
    void IcePetals(bool isPvp);
    void GreedyIronMace(bool isPvp);
    void FunnyDemonFire(bool isPvp);
    void BlindingShuriken(bool isPvp);
    void DarknessRequiem(bool isPvp);
    void PhantomRush(bool isPvp);
    void PainLiberation(bool isPvp);
    void GreatTreeBrand(bool isPvp);
    Task<> GreatTreeStrike(bool isPvp, float count, float damage, float y);
    void SoulPunishment(bool isPvp);
    void LycanSkill(bool isPvp);
    void StackSoulPunishment(bool isPvp, const std::vector<GameMonster*>& gameMonsters);
    void PainLiberationEvasion(bool isPvp);

    std::optional<Player::EgoUpgradeCache> _egoUpgradeCache;
    const vantel::SoulSkillData* _egoSkillData = nullptr;
    GamePlayer* _player = nullptr;
    Ref<Node> actorObj;
    Ref<Animator> _animator;
    RoutineSlot _egoSkillRoutine;
    RoutineSlot _subEgoSkillRoutine;
    RoutineSlot _egoSkillCoolTimeRoutine;
    RoutineSlot _subEgoSkillCoolTimeRoutine;
    std::map<vantel::SoulSkillType, std::vector<Ref<Node>>> _skillEffectMap;
};

}  // namespace ember
