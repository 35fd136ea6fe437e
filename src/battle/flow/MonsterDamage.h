#pragma once

#include "battle/damage/MissileData.h"
#include "engine/async/Object.h"
#include "engine/base/Geometry.h"

namespace ember {

class GameManager;
class GameMonster;
class GamePlayer;
struct SkillInfoData;

/// Lands the demon's hits on monsters: procs, numbers, deaths with their drops and experience, and the clear.
class MonsterDamage : public Object {
public:
    explicit MonsterDamage(GameManager& game) : game(game) {}

    void DamageToMonster(GameMonster& monster, const MissileData& data);

private:
    Vector3 HitPoint(const GameMonster& monster) const;
    Vector3 OverHead(const GamePlayer& player) const;
    void ShowOwnerChanges(const MissileData& data, const SkillInfoData& skill);
    void RollProcs(GameMonster& monster, const MissileData& data);
    void RollNormalAttackProcs(GameMonster& monster);
    void ShowHit(GameMonster& monster, DamageType type, double damage, bool isOnScreen);
    /// The monsters still standing; the contents of one boss always count 1.
    int CountRemaining() const;
    /// The stage gauge fills again for the one monster left.
    void RefillForLastMonster();
    void OnKilled(GameMonster& monster, int remaining);

    GameManager& game;
};

}  // namespace ember
