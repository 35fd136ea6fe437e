#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/async/Task.h"
#include "engine/scene/Routine.h"

namespace ember {

class GameManager;
class GameMonster;
class Node;

/// Starts stages: waits until one may start, builds its waves of monsters and its boss, and brings the
/// demon in. One start waits at a time.
class StageStarts {
public:
    static constexpr float STAGE_MONSTER_INTERVAL = 0.3F;
    static constexpr float DEFAULT_ORTHOGRAPHIC_SIZE = 1.8F;
    static constexpr float DRAGON_DUNGEON_ORTHOGRAPHIC_SIZE = 2.2F;
    static constexpr float DEFAULT_MOVE_SPEED = 0.83F;

    explicit StageStarts(GameManager& game) : game(game) {}

    /// Returns at once; the stage starts when the game is ready.
    void StartStage(int64_t stageId, float fadeInTime);
    /// Runs `callBack` as soon as a stage may start. A second request while one waits is dropped.
    Task<> ExecuteWhenStageReadyAsync(std::string contentsName, std::function<void()> callBack);
    Task<> StageReadyToast(std::string contentsName);
    bool CanStartStage(bool showNotice) const;

    Routine StartStageRoutine(int64_t stageId, float fadeInTime);
    Routine StartNormalStageRoutine(int64_t stageId, float fadeInTime);
    Routine StartRaidStageRoutine(int64_t stageId, float fadeInTime);

    void CreateStage(int64_t stageId);
    /// Null when the monster has no row.
    GameMonster* CreateMonster(int64_t monsterId, int monsterLevel, bool isBoss, int sortingOrder);
    void AddMonsterToPool(GameMonster* monster);
    void SetMonsterSpeed();
    Routine TimeSlowRoutine(float timeScale, float time);
    void ShowBossName();
    bool IsInPlayerScreenRange(const Node& node) const;

private:
    GameManager& game;
};

}  // namespace ember
