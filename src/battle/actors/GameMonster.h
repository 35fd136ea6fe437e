#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/damage/MissileData.h"
#include "core/states/FiniteStateMachine.h"
#include "engine/async/Ref.h"
#include "engine/scene/Component.h"
#include "tables/types/EffectType.h"
#include "tables/types/ElementType.h"
#include "tables/types/ThemeContentsType.h"
#include "ui/events/EffectData.h"

namespace ember {

class GameActor;
class GameMonsterStatusBar;

namespace vantel {
enum class SoulSkillType;
}

struct StageInfoData;
struct ThemeInfoData;

/// A monster of the stage. The game manager places it, aims blows at it and lands its hits on it. Its
/// model's clips decide when it strikes: the events of its attack clip become hits on the demon, and the
/// next attack waits for the clip's end.
class GameMonster : public Component, public IHittableObject {
public:
    enum class MonsterState {
        IDLE = 0,
        HURT = 1,
        DIE = 2,
        ATTACK = 3,
        LIFT = 4,
        FLY_IDLE = 5,
        FLY_ATTACK = 6,
        FLY_HURT = 7,
        FLY_DIE = 8,
        LANDING = 9,
        TRANSFORM_READY = 10,
        TRANSFORM = 11,
        GROGGY_START = 12,
        GROGGY = 13,
        GROGGY_END = 14,
        SPECIAL_APPEAR_START = 15,
        SPECIAL_APPEAR_END = 16
    };

    /// How far the demon may stand for the monster to start an attack at all.
    static constexpr float ATTACK_TRIGGER_DISTANCE = 2.0f;
    static constexpr float DIE_SLIDE_POWER = 0.3f;

    GameMonster();
    ~GameMonster() override;

    void Bind(Bindings& b) override;

    /// Readies a pooled or new monster for a stage.
    virtual void Init(int64_t monsterId, int monsterLevel, bool isBoss, int64_t stageId, int sortingOrder);
    virtual void SetState(MonsterState state);
    virtual void OnRecvAnimationEvent(const std::string& eventName);
    virtual void GetHurt(double damage);
    virtual void StopAttack();
    virtual void StartAttack();
    virtual double GetAddModDamage() const;

    void InitStateMachine();
    void PlayAnimation(MonsterState state);
    std::string GetAnimationName(MonsterState state) const;
    void SetPosition(float x, float y, float z);
    MonsterState State() const { return CurState; }

    bool IsDead() const;
    bool IsAlive() const { return !IsDead(); }
    /// Hits already queued use up what is left of it. A boss always waits for its last hit.
    bool WillDie() const;
    bool IsFlying() const;
    bool IsGroggy() const;
    bool IsWeakenMonster() const;
    /// Whether the clip of the current state has played through.
    bool IsCurrentAnimationEnded() const;
    /// Keeps the model's "AttackSpeed" at the monster's.
    void ApplyAttackSpeed();
    /// The raid boss family, which counts combos and is never killed by a revival.
    virtual bool IsRaidBoss() const { return false; }

    bool HasEffect(EffectType type, double& value) const;
    bool HasEffectCoolTime(EffectType type) const;
    void AddEffect(EffectType type, int level, float time, float coolTime);
    void UseDebuffSkil(float chance, float time, EffectType type, bool canBoss);
    void ShowBuffIcon(EffectType type, const std::string& effectName);
    /// Marks the demon power that has stacked on it, while the fight runs.
    void AddDemonPowerEffect(vantel::SoulSkillType type);
    /// Ticks of a bleeding, one a second while time is left.
    void StartBleeding(float time, double damage);
    virtual void AddGroggyReachingCount(int count);

    /// Item id and count of each drop that its death leaves. Counts are 64-bit, as a rich stage's gold
    /// outgrows 32 bits.
    std::vector<std::pair<int64_t, int64_t>> GetDropItemList(int64_t stageId) const;
    /// Splits a total into piles that always add up to it.
    static void AddSplitedItemToList(std::vector<std::pair<int64_t, int64_t>>& list, int64_t itemId,
                                     int64_t totalCount, int64_t minPiles, int64_t maxPiles);

    /// Height of the model's top above the monster's position.
    float Top() const;
    /// Full width of its collider.
    float Width() const;

    Ref<GameMonsterStatusBar> StatusBar;
    GameActor* Actor = nullptr;
    MonsterState CurState = MonsterState::IDLE;
    int64_t MonsterId = 0;
    int MonsterLevel = 0;
    int Range = 0;
    bool IsBoss = false;
    int64_t UseSkillId = 0;
    float RemainGroggyTime = 0;
    int64_t StageId = 0;
    double CurHp = 0;
    double MaxHp = 0;
    double EstimatedHp = 0;  // What the queued hits leave of it.
    ElementType Element = ElementType::NONE;
    int WaveLevel = 0;
    float AttackSpeed = 1;
    int HitCount = 0;
    int StackCount = 0;
    int Combo = 0;

protected:
    void Update() override;

    double ComputeMaxHp(double baseHp, double modHp) const;
    /// A strong monster of the battle field, or the ego dungeon's level, raises the hit points.
    static double ContentHpMultiplier();
    static double EgoDungeonHpMultiplier();
    void HideCastingBar();
    /// One more hit taken, which may set the demon's wing bleeding it.
    void CountHit();
    void RefreshEffectIcons();
    void CheckUserInAttackRange();
    void UpdateMonsterEffect();
    void UpdateMonsterEffectCoolTime();
    void UpdateRemainGroggyTime();
    Routine AttackRoutine();
    Routine BleedingRoutine(float time, double damage);

    std::vector<EffectData> effectList;
    std::vector<EffectData> coolTimeList;
    RoutineSlot attackRoutine;
    RoutineSlot bleedingRoutine;
    FiniteStateMachine<GameMonster, MonsterState> stateMachine;

private:
    /// A guild boss's climb stops after this many levels in one blow, whatever the blow.
    static constexpr int MAX_GUILD_BOSS_CLIMBS = 100;

    /// The content of the monster's own stage, when its rows are there.
    std::optional<ThemeContentsType> StageContents() const;
    /// A guild boss that a blow empties moves up a level, and the blow's overkill runs on into the next
    /// ones, so it never dies.
    void ClimbGuildBossLevels(double overkill);
    void AddGoldDrop(std::vector<std::pair<int64_t, int64_t>>& list, const StageInfoData& stage,
                     const ThemeInfoData& theme) const;
    void AddGroupDrops(std::vector<std::pair<int64_t, int64_t>>& list, const StageInfoData& stage,
                       const ThemeInfoData& theme) const;
};

}  // namespace ember
