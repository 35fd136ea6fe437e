#pragma once

#include "battle/actors/GamePlayer.h"

namespace ember {

class PlayerState;

/// One of the two fighters of a fight between players, fighting on a snapshot of its player.
class GamePlayerUser : public GamePlayer {
public:
    /// The snapshot whose stats it fights with.
    ember::PlayerState& Snapshot() const;

    bool IsEnemy = false;
    float BleedingDebuff = 1;
};

}  // namespace ember
