#pragma once

#include "battle/actors/GamePlayer.h"
#include "player/rules/effects/EffectCarrier.h"

namespace ember {

class EnemyInfoManager;

/// One of the two fighters of a fight between players, fighting on a snapshot of its player.
class GamePlayerUser : public GamePlayer, public EffectCarrier {
public:
    /// The snapshot whose stats it fights with: the game flow's own side, or its other side for the enemy. It
    /// is looked up on each call, since a new load replaces the snapshot.
    EnemyInfoManager& Snapshot() const;

    bool IsEnemy() const override { return isEnemy; }
    void SetIsEnemy(bool value) { isEnemy = value; }
    void ShowBuffIcon(EffectType type, std::string_view baseFxName) override;

    float BleedingDebuff = 1;

private:
    bool isEnemy = false;
};

}  // namespace ember
