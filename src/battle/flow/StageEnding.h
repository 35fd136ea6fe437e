#pragma once

#include "engine/scene/Routine.h"

namespace ember {

class GameManager;

/// Ends fights: the time limit and the death test of each frame, the clear that picks the next stage, and
/// the game over that revives the demon or shows the results.
class StageEnding {
public:
    /// Ticks of an ordinary stage: 300 seconds of game time.
    static constexpr double ORDINARY_TIME_LIMIT_TICKS = 3'000'000'000.0;

    explicit StageEnding(GameManager& game) : game(game) {}

    void CheckGameOver();
    Routine ClearRoutine();
    Routine GameOverRoutine();
    /// Back to the farming stage.
    void GoToNormalStage();

private:
    GameManager& game;
};

}  // namespace ember
