#pragma once

#include <string>

#include "battle/actors/GameMonster.h"

namespace ember {

/// A dragon: its second attack bites a moment late, and its third takes it into the air, where it breathes
/// fire down on the demon and lands again. Its breath takes the colour of its kind.
class GameMonsterDragon : public GameMonster {
public:
    static constexpr float BITE_DELAY_SECONDS = 0.3f;
    static constexpr float RISE_SECONDS = 2;
    static constexpr float BREATH_WIND_UP_SECONDS = 0.6f;
    static constexpr float BREATH_HOLD_SECONDS = 1.5f;
    static constexpr float DESCENT_SECONDS = 1;
    static constexpr float LANDING_AT_SECONDS = 0.6f;
    static constexpr float REST_SECONDS = 1;
    static constexpr Vector3 FLIGHT_OFFSET{0.792f, 0.278f, 0};
    static constexpr Vector3 FLIGHT_CAMERA_OFFSET{0.617f, 0, 0};

    void SetState(MonsterState state) override;
    void OnRecvAnimationEvent(const std::string& eventName) override;
    void StartAttack() override;

    bool IsInFlight() const { return attack3Routine.IsRunning(); }

private:
    Routine Attack2Routine();
    Routine Attack3Routine();
    void StopScriptedAttacks();
    /// The breath's colour by the kind of dragon; empty for an unknown one.
    std::string BreathColour() const;

    RoutineSlot attack2Routine;
    RoutineSlot attack3Routine;
};

}  // namespace ember
