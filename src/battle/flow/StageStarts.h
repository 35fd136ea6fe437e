#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "battle/actors/GamePlayer.h"
#include "engine/async/Object.h"
#include "engine/async/Task.h"
#include "engine/scene/Routine.h"
#include "tables/types/ThemeContentsType.h"

namespace ember {

class GameManager;
class GameMonster;
class Node;
namespace CommonGame {
struct StageRows;
}

/// Starts stages: waits until one may start, builds its waves of monsters and its boss, and brings the
/// demon in. One start waits at a time.
class StageStarts : public Object {
public:
    explicit StageStarts(GameManager& game) : game(game) {}

    /// Returns at once; the stage starts when the game is ready.
    void StartStage(int64_t stageId, float fadeInTime);
    /// Runs `callBack` as soon as a stage may start. A second request while one waits is dropped.
    Task<> ExecuteWhenStageReadyAsync(std::string contentsName, std::function<void()> callBack);
    /// As `ExecuteWhenStageReadyAsync`, for a request that starts a stage: one that comes while another
    /// waits is kept, and runs after that one unless that one started a stage itself. A content's launcher
    /// waits without starting one, and may then give up, so the game's own next stage must not be lost to it.
    void RequestStageWhenReady(std::string contentsName, std::function<void()> callBack);
    Task<> StageReadyToast(std::string contentsName);
    bool CanStartStage(bool showNotice) const;
    /// Every start of a content's fight closes what stands over the fight.
    static void UncoverContentFight(ThemeContentsType type);

    Routine StartStageRoutine(int64_t stageId, float fadeInTime);
    Routine StartNormalStageRoutine(int64_t stageId, float fadeInTime);
    Routine StartRaidStageRoutine(int64_t stageId, float fadeInTime);

    void CreateStage(int64_t stageId);
    /// Null when the monster has no row. A boss that makes an entrance is given its place before its start,
    /// which it keeps as the spot that it enters to.
    GameMonster* CreateMonster(int64_t monsterId, int monsterLevel, bool isBoss, int sortingOrder,
                               std::optional<Vector3> localPosition = std::nullopt);
    void AddMonsterToPool(GameMonster* monster);
    void SetMonsterSpeed();
    Routine TimeSlowRoutine(float timeScale, float time);
    void ShowBossName();
    bool IsInPlayerScreenRange(const Node& node) const;
    /// The theme's map behind the field, bound to the camera.
    void PlaceBackground(const std::string& resName);
    /// The battle field's fight: the demon alone against the monster that the map chose, within the day's
    /// playable seconds.
    Routine StartBattleFieldStageRoutine(int64_t stageId, float fadeInTime);
    void CreateBattleFieldStage(int64_t stageId);
    /// The event dungeon's fight: the demon alone against the summon event's boss, within the time limit.
    Routine StartEventDungeonStageRoutine(int64_t stageId, float fadeInTime);
    void CreateEventDungeonStage(int64_t stageId);

private:
    struct KeptRequest {
        std::string contentsName;
        std::function<void()> callBack;
        int stagesBegunBefore = 0;
    };

    void BeginStage(int64_t stageId, float fadeInTime);
    void RunKeptRequest();
    /// After a stage that could not start, so that the game is not left in START.
    void ReturnToFarming(int64_t failedStageId);
    /// False when the player cannot pay the theme's entry at the stage's step of it.
    bool PayEntry(const CommonGame::StageRows& rows);
    /// Pays and starts the fade in; false when the stage cannot start.
    bool EnterStage(int64_t stageId, float fadeInTime);
    /// Waits out the fade in, then leaves the contents' displays. The waits of a start are steps of its
    /// routine, so that a start that another has replaced meanwhile touches the screen no more.
    Routine FadeIntoStage(float fadeInTime);
    void ArriveAt(int64_t stageId, float playerX, GamePlayer::PlayerState playerState);
    /// The demon walks in against the one boss that `createStage` places, and the camera sweeps onto both.
    Routine WalkInToBoss(int64_t stageId, void (StageStarts::*createStage)(int64_t), Vector3 sweepFrom);
    Routine BuildStage(int64_t stageId, std::string backgroundResName, bool appliesGameSpeed);
    void ResetForStage();
    void ShowOnlyPlayer();
    void PlacePlayer(float x, GamePlayer::PlayerState state);
    void SetUpHud(int64_t stageId);
    float FittedOrthographicSize() const;
    void ClearMonsters(int64_t stageId);
    GameMonster* PlaceMonster(int64_t monsterId, int level, bool isBoss, float x);

    GameManager& game;
    std::optional<KeptRequest> keptRequest;
    /// Counts the stages begun, so that a kept request knows whether the wait before it started one.
    int stagesBegun = 0;
};

}  // namespace ember
