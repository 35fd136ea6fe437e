#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "battle/damage/MissileData.h"
#include "engine/scene/Component.h"
#include "tables/types/EffectType.h"
#include "tables/types/ElementType.h"

namespace ember {

/// A monster of the stage. The game manager places it, aims blows at it and lands its hits on it.
class GameMonster : public Component, public IHittableObject {
public:
    enum class MonsterState {
        IDLE,
        MOVE,
        ATTACK,
        DIE
    };

    /// Readies a pooled or new monster for a stage.
    virtual void Init(int64_t monsterId, int monsterLevel, bool isBoss, int64_t stageId, int sortingOrder);

    bool IsDead() const;
    /// Hits already queued use up what is left of it.
    bool WillDie() const;
    bool IsFlying() const;
    bool IsGroggy() const;
    bool IsWeakenMonster() const;
    /// The raid boss family, which counts combos and is never killed by a revival.
    virtual bool IsRaidBoss() const { return false; }

    bool HasEffect(EffectType type, double& value) const;
    bool HasEffectCoolTime(EffectType type) const;
    void AddEffect(EffectType type, int level, float time, float coolTime);

    void GetHurt(double damage);
    void StopAttack();
    void SetState(MonsterState state);
    double GetAddModDamage() const;
    void AddGroggyReachingCount(int count);

    /// Item id and count of each drop that its death leaves.
    std::vector<std::pair<int64_t, int>> GetDropItemList(int64_t stageId) const;

    /// Height of the model's top above the monster's position.
    float Top() const;
    /// Full width of its collider.
    float Width() const;

    int64_t MonsterId = 0;
    int MonsterLevel = 0;
    bool IsBoss = false;
    double CurHp = 0;
    double MaxHp = 0;
    double EstimatedHp = 0;  // What the queued hits leave of it.
    ElementType Element = ElementType::NONE;
    int WaveLevel = 0;
    float AttackSpeed = 1;
    int Combo = 0;
};

}  // namespace ember
