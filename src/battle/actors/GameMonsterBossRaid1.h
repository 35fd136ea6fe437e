#pragma once

#include "battle/actors/GameMonsterContent.h"

namespace ember {

/// The boss of the first boss raid, and the base of every other raid boss. It fights by the boss protocol
/// with hit points that no fight exhausts, so its score is all that ends the raid's reward.
class GameMonsterBossRaid1 : public GameMonsterContent {
public:
    bool IsRaidBoss() const override { return true; }

protected:
    void PrepareEntrance() override;
    virtual double RaidHp() const;
};

}  // namespace ember
