#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/actors/GameBeastDemonSkill.h"
#include "battle/actors/GameEgoSkill.h"
#include "battle/actors/GameSoulSkill.h"
#include "battle/actors/GameWingSkill.h"
#include "battle/damage/MissileData.h"
#include "core/states/FiniteStateMachine.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "tables/types/EffectType.h"
#include "tables/types/StatType.h"

namespace ember {

class GameActor;
class PlayerState;
class GameDoll;
class GameMonster;
struct EffectData;
struct SummonDollEventData;
struct SummonOffDollEventData;
enum class BossDollType;
struct UpdatePlayerEffectEventData;
struct UpdateUserExpEventData;
struct UseSkillEventData;
struct SkillInfoData;
struct UserEquippedSkillInfo;
struct CompanionCooldownEffects;

/// The demon: the player's fighter of ordinary stages, with its companions. It walks right through the
/// stage, stops at the first living monster that it touches and attacks by itself. Its clips decide the
/// rhythm: "attack_1" of an attack clip strikes, and the next attack is chosen only once the clip has ended.
class GamePlayer : public Component, public IHittableObject {
public:
    enum class PlayerState {
        IDLE = 0,
        MOVE = 1,
        WAIT = 2,
        ATTACK1 = 3,
        ATTACK2 = 4,
        ATTACK3 = 5,
        SKILL = 6,
        DASH = 7,
        READY = 8,
        KNOCKBACK = 9,
        DIE = 10,
        STUN = 11,
        WALK = 12
    };

    static constexpr int BODY_SORTING_ORDER = 5000;
    static constexpr float DEFAULT_MOVE_SPEED = 0.83f;
    static constexpr float MIN_ATTACK_SPEED = 0.1f;
    static constexpr float BERSERK_ATTACK_SPEED = 1.5f;
    static constexpr float KNOCKBACK_SECONDS = 0.5f;
    static constexpr float CENTER_HEIGHT = 0.1f;
    static constexpr int64_t BERSERK_SKILL_ID = 115;
    static constexpr float BERSERK_FLASH_SECONDS = 0.2f;
    static constexpr double DEFAULT_STAGE_DAMAGE = 1000;

    GamePlayer();
    ~GamePlayer() override;

    void Bind(Bindings& b) override;

    /// Places it for a new stage, builds its body and fills its hit points.
    void Init(Vector3 position);
    /// The model again, after a revival.
    void InitModel(int sortingOrder);
    /// Replaces the body by the appearance that the player chose.
    void SetPlayerAppearance();
    virtual void SetState(PlayerState state);
    PlayerState State() const { return CurState; }
    virtual void PlayAnimation(PlayerState state);
    virtual std::string GetAnimationName(PlayerState state) const;
    /// Whether the first monster that still lives is within reach.
    virtual bool FindAliveMonster() const;
    virtual void DecideAttackState();
    /// While walking, the first dash or buff that auto play may use.
    virtual void DecideToUseSkillWhileMove();
    virtual void OnAnimationEvent(const std::string& eventName);
    /// The normal blow, struck by the attack clip.
    void AttackMonster();
    /// Whether the clip of the current state has played through.
    bool IsCurrentAnimationEnded() const;
    /// Writes an animator speed only when it changes.
    void SetAnimatorFloat(const char* parameter, float value, bool always = false);
    /// Moves it along x, as walking does in one physics step.
    void Walk(float speedFactor);

    bool IsDead() const;
    bool IsStun() const { return CurState == PlayerState::STUN; }
    virtual double GetMaxHp() const;
    /// The player whose companions and stats it fights with: the user here, a snapshot in fights between
    /// players.
    virtual ember::PlayerState& FighterData() const;
    virtual float GetAttackSpeed() const;
    virtual void GetHurt(double damage);
    /// Gives the healing factor that it applied.
    virtual double AddHp(double heal);
    /// False when it is refused: dead, dashing, stunned, or held by resistance unless forced.
    virtual bool StartKnockBack(float power, bool forced);
    /// A skill that the player tapped.
    virtual void OnUseSkill(const UseSkillEventData& data);
    virtual bool CanUseSkill(int64_t skillId) const;
    /// Whether auto play would waste the skill: a heal that overflows, a cure with no curse to lift.
    bool CanAutoUseSkillWithCondition(int64_t skillId) const;
    virtual void UseSkill(int64_t skillId);
    virtual void UseBuffSkill(int64_t skillId);
    virtual void ShowBuffIcon(EffectType effectType, std::string_view fxName);
    /// The companions' skills, fired at the end of every attack decision.
    void UseObjectSkill();
    /// A fighter of a fight between players, whose companions ask their skills in that fight's way.
    virtual bool IsPvpFighter() const { return false; }
    /// What its companions' skills do to the cooling of skills just now.
    CompanionCooldownEffects CooldownEffects() const;
    void UseWeaknessAttack();
    void UseImmortalWingSkill();
    virtual void StartBerserkMode();
    /// The drain that every stage deals over time, taken by the barriers first.
    void UpdateStageDamage(double defaultDamage, int monsterLevel, int waveLevel);
    /// The companions' barriers take what they can of a blow, the soul's first, then the beast demon's and
    /// the wing's. Gives what is left of it.
    double AbsorbByBarriers(double damage);
    virtual void OnUpdateExpEvent(const UpdateUserExpEventData& data);
    void OnUpdateHottimeState();
    /// Who gave the hot time, as its notice names them.
    std::string HotTimeGiverName() const;

    // The companions that it wears: the equipped one, or else only its chosen look.
    void SetSoul();
    void SetWing();
    void SetEgo();
    void SetBeastDemon();
    void SetSoulLook();
    void SetWingLook();
    void SetEgoLook();
    void Flash(float from, float to, float seconds);
    /// A stun among the player's new effects stuns the demon.
    virtual void OnUpdatePlayerEffectEvent(const UpdatePlayerEffectEventData& data);
    virtual void OnSummonDollEvent(const SummonDollEventData& data);
    virtual void OnSummonOffDollEvent(const SummonOffDollEventData& data);

    /// Height of the model's top above the player's position.
    float Top() const;
    float Width() const;
    Vector3 GetCenterPos() const;

    GameActor* Actor = nullptr;
    Ref<GameDoll> Doll;
    /// Entry i serves the boss dolls of type i + 1.
    std::vector<Ref<GameDoll>> BossDollList;
    PlayerState CurState = PlayerState::IDLE;
    double CurHp = 0;
    double LastHp = 0;
    double StartHp = 0;
    int64_t UseAttackSkill = 0;
    float KnockbackPower = 0;
    int64_t LastSkillId = -1;
    int ResurrectionCount = 0;
    int SoulberserkerPowerCount = 0;
    int WingAbyssCount = 0;
    int WingBloodTimeCount = 0;
    int EgoSkillCount = 0;
    bool IsFirstSkill = false;
    bool CanWeaknessAttack = false;
    bool CanSoulSkill = false;
    bool CanEgoSkill = false;
    bool CanWingSkill = false;
    bool CanBeastDemonSkill = false;

    GameSoulSkill Soul;
    GameWingSkill Wing;
    GameEgoSkill Ego;
    GameBeastDemonSkill BeastDemon;

protected:
    void OnStart() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;

    GameDoll* BossDollOf(BossDollType type) const;
    /// The skill of an equipped slot, when auto play may use it now.
    const SkillInfoData* AutoUsableSkill(const UserEquippedSkillInfo* slot) const;
    /// The equipped attack skills, for the companions' extra attacks.
    std::vector<int64_t> AttackSkillCandidates() const;
    /// A blow of one of them, chosen at random, with no cool time; none without one.
    void AttackWithAnyAttackSkill();
    /// Whether it picks its skills itself: in auto play, and always in a fight between players.
    bool UsesSkillsByItself() const;
    /// The blow of an attack skill at whatever it fights.
    virtual void StrikeWithSkill(int64_t skillId);
    /// Whether this effect starts a stun: a stun, of a fighter that stands and is not stunned yet.
    bool IsStunnedBy(const EffectData& effect) const;
    /// A buff of its own skills on its own player.
    virtual void AddSkillEffect(int64_t effectId, int level, float seconds);
    /// The player on the other side, whose stats lengthen its cool times; none against monsters.
    virtual ember::PlayerState* OpponentData() const { return nullptr; }
    void HealBy(double amount);
    /// The hit points of a fighter with these totals; a fight between players adds its own share.
    static double MaxHpOf(const std::function<double(StatType)>& stat, bool isPvp);
    /// A blow that got through the soul's immunity and the barriers.
    void TakeHit(double damage);
    /// The body of that appearance; a type without a body of its own wears the first.
    void WearAppearance(int appearance);
    void EnsureStateMachine();
    /// The ordeal dungeon's handicap of a slower attack, as a share to add: negative or 0.
    static float OrdealAttackSpeedShare();
    /// The steps of the attack speed that both fighters take after their stats: the beast demon's addition,
    /// the ordeal's handicap and berserk mode.
    float BoostedAttackSpeed(float speed, bool isBerserk) const;
    /// The companions' multiplier of the attack speed.
    float CompanionSpeedShare() const;
    Routine BerserkPlayerRoutine();

    RoutineSlot berserkPlayerRoutine;

    FiniteStateMachine<GamePlayer, PlayerState> stateMachine;
    bool hasStateMachine = false;
};

}  // namespace ember
