#pragma once

#include <string>

#include "battle/actors/GameMonster.h"

namespace ember {

/// The attacks of a dragon, held by a monster of its look: its second attack bites a moment late, and its
/// third takes it into the air, where it breathes fire down on the demon and lands again. Its breath takes
/// the colour of its kind.
class DragonAttacks {
public:
    using MonsterState = GameMonster::MonsterState;

    static constexpr float BITE_DELAY_SECONDS = 0.3f;
    static constexpr float RISE_SECONDS = 2;
    static constexpr float BREATH_WIND_UP_SECONDS = 0.6f;
    static constexpr float BREATH_HOLD_SECONDS = 1.5f;
    static constexpr float DESCENT_SECONDS = 1;
    static constexpr float LANDING_AT_SECONDS = 0.6f;
    static constexpr float REST_SECONDS = 1;
    static constexpr Vector3 FLIGHT_OFFSET{0.792f, 0.278f, 0};
    static constexpr Vector3 FLIGHT_CAMERA_OFFSET{0.617f, 0, 0};

    /// A shock during the flight's descent may land it at once.
    DragonAttacks(GameMonster& dragon, bool landsWhenShocked)
        : dragon(dragon), landsWhenShocked(landsWhenShocked) {}

    /// After the dragon's own change of state.
    void SetState(MonsterState state);
    /// After the dragon's own handling of the event.
    void OnRecvAnimationEvent(const std::string& eventName);
    void StartAttack();

    bool IsInFlight() const { return attack3Routine.IsRunning(); }

private:
    Routine Attack2Routine();
    Routine Attack3Routine();
    void StopScriptedAttacks();
    /// The breath's colour by the kind of dragon; empty for an unknown one.
    std::string BreathColour() const;

    GameMonster& dragon;
    bool landsWhenShocked = false;
    RoutineSlot attack2Routine;
    RoutineSlot attack3Routine;
};

/// A dragon of the stages.
class GameMonsterDragon : public GameMonster {
public:
    void SetState(MonsterState state) override;
    void OnRecvAnimationEvent(const std::string& eventName) override;
    void StartAttack() override;

    bool IsInFlight() const { return attacks.IsInFlight(); }

private:
    DragonAttacks attacks{*this, false};
};

}  // namespace ember
