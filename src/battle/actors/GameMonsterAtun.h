#pragma once

#include "battle/actors/GameMonster.h"

namespace ember {

/// A fast attacker that never flinches: its clips run many times faster, and a hit never interrupts it.
class GameMonsterAtun : public GameMonster {
public:
    /// Below this level its clips run at the lower of its two paces.
    static constexpr int FAST_LEVEL = 4500;
    static constexpr float ATTACK_SPEED = 5;
    static constexpr float FAST_ATTACK_SPEED = 10;

    void Init(int64_t monsterId, int monsterLevel, bool isBoss, int64_t stageId, int sortingOrder) override;
    void SetState(MonsterState state) override;
    void StartAttack() override;
};

}  // namespace ember
