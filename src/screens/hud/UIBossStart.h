#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace ember {

class RectTransform;
class Text;

/// The warning banner of a boss: it names the boss, sounds the alarm and holds the fight almost still for a
/// moment. Every way out gives the game its speed back. It crosses the fight at its top, below the stage
/// buttons that stand there, so that the stop of a boss challenge stays in view and in reach.
class UIBossStart : public Component {
public:
    static constexpr float SLOW_TIME_SCALE = 0.02f;
    static constexpr float SLOW_SECONDS = 1.5f;
    static constexpr float LINGER_SECONDS = 1;

    /// Nothing happens for a boss without a row.
    void Show(int64_t bossId);
    void Hide();
    Routine ShowRoutine();

    void Bind(Bindings& b) override;

    Ref<Text> BossNameText;

private:
    void StandBelowTheStageButtons();

    /// The stage buttons, where they stand over the fight; none for the top of the fight.
    Ref<RectTransform> Below;
    RoutineSlot showRoutine;
};

}  // namespace ember
