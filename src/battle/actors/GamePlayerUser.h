#pragma once

#include "battle/actors/GamePlayer.h"
#include "player/rules/effects/EffectCarrier.h"

namespace ember {

class PlayerState;

/// One of the two fighters of a fight between players, fighting on a snapshot of its player.
class GamePlayerUser : public GamePlayer, public EffectCarrier {
public:
    /// The snapshot whose stats it fights with.
    ember::PlayerState& Snapshot() const;

    bool IsEnemy() const override { return isEnemy; }
    void SetIsEnemy(bool value) { isEnemy = value; }
    void ShowBuffIcon(EffectType type, std::string_view baseFxName) override;

    float BleedingDebuff = 1;

private:
    bool isEnemy = false;
};

}  // namespace ember
