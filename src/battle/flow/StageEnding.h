#pragma once

#include <cstdint>

#include "engine/async/Object.h"
#include "engine/scene/Routine.h"
#include "tables/types/ThemeContentsType.h"

namespace ember {

class GameManager;

namespace CommonGame {
struct StageRows;
}

/// Ends fights: the time limit and the death test of each frame, the clear that picks the next stage, and
/// the game over that revives the demon or shows the results.
class StageEnding : public Object {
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
    void CountDown();
    /// The arena and the covenant give a time-up to the fighter with more hit points.
    void CheckDuelByHp(ThemeContentsType type);
    void CheckDuelByDefence(ThemeContentsType type);
    /// Kills the losing fighter past revival.
    void TimeUp(bool userWins);
    /// A death decides an undecided fight; a decided one ends.
    void SettleDuel(bool copiesLastHp);
    int64_t NextAdventureStage(const CommonGame::StageRows& cleared);
    int64_t NextStageAfterClear(const CommonGame::StageRows& cleared);
    void ShowResults(bool isCleared);
    double RevivalChance() const;
    void DieOnScreen();
    Routine Revive(ThemeContentsType type);
    Routine EndInDefeat(ThemeContentsType type);

    GameManager& game;
};

}  // namespace ember
