#pragma once

#include "battle/actors/GameMonsterBossRaid6.h"

namespace ember {

/// The guild's boss. It fights as the sixth raid's boss does, but its hit points are those of the guild
/// dungeon's levels: it always starts at the first, and a blow that empties it carries the boss up to the
/// next level instead of killing it, so a fight climbs as far as the demon breaks through in the time.
class GameMonsterGuildBossRaid1 : public GameMonsterBossRaid6 {
public:
    int GetMaxGroggyReachingCount() const override;

protected:
    void PrepareEntrance() override;
    double RaidHp() const override;
    /// The gauge names the boss with its level.
    void InitBossGauge() override;
};

}  // namespace ember
