#pragma once

namespace ember {

/// The labyrinth gate's fight that the server has started: the debuff stacks of both sides and the gate
/// keeper's hit points.
struct DemonTownGateBattleStatus {
    static constexpr float FULL_HP_RATIO = 100;

    int attackerDebuffCount = 0;
    int defenderDebuffCount = 0;
    float currentHpRatio = FULL_HP_RATIO;  // Percent of the keeper's maximum.
};

/// `Player.Labyrinth.DemonTownGateBattleStatus`: no debuffs and a whole keeper without a gate fight.
const DemonTownGateBattleStatus& GateBattleStatus();

}  // namespace ember
