#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "battle/GameState.h"
#include "battle/actors/GamePlayer.h"
#include "battle/damage/MissileData.h"
#include "core/singletons/SingletonObject.h"
#include "engine/async/Ref.h"
#include "engine/async/Task.h"
#include "engine/base/Decimal.h"
#include "engine/scene/Routine.h"
#include "tables/types/ThemeContentsType.h"

namespace ember {

using GamePlayerState = GamePlayer::PlayerState;

class EnemyInfoManager;
class GameDropItem;
class GameMonster;
class GameMonsterBossRaid1;
class GamePlayerUser;
class Node;
class StageStarts;
class StageSelection;
class StageEnding;
class DropCollection;
class HitQueue;
class MonsterDamage;
class PlayerDamage;

/// Runs the fight of the main scene: brings the game up, starts stages, and each frame lands the queued hits,
/// tests the end and picks up drops. It is cut by feature: `GameManager::Instance().Stages().StartStage(id,
/// 0)`.
class GameManager : public SingletonObject<GameManager> {
public:
    /// Unscaled seconds between two uploads of the whole save.
    static constexpr double AUTO_SERVER_SAVE_TIME_SEC = 300;

    GameManager();
    ~GameManager() override;

    void Bind(Bindings& b) override;

    StageStarts& Stages();
    StageSelection& Selection();
    StageEnding& Ending();
    DropCollection& Drops();
    HitQueue& Hits();
    MonsterDamage& MonsterHits();
    PlayerDamage& PlayerHits();

    /// Starts the game start again, stopping one that runs.
    void FirstStartGame();
    Routine StartGameRoutine();
    void OnLoadSceneFromTitle();
    void StartGame();
    void CallAfterDelay();

    /// The one way to change the state apart from `SetCurState`; starts the end routines.
    void SetState(GameState state, GameResult gameResult);

    /// Unscaled seconds since the last whole-save upload. Each stage set-up tests it once.
    void CheckWholeSave();
    void DrainSpeedMode();

    void MoveToRestartGameScene(int lmk);
    void MoveToRestartGameScene();
    /// The back key on an empty panel stack.
    void ShowQuitConfirm();

    GameState CurState() const { return curState; }
    void SetCurState(GameState state) { curState = state; }
    PVPState CurPVPState() const { return curPVPState; }
    void SetCurPVPState(PVPState state) { curPVPState = state; }
    int64_t CurStageId() const { return curStageId; }
    void SetCurStageId(int64_t stageId) { curStageId = stageId; }
    bool AutoStageBossMode() const { return autoStageBossMode; }
    void SetAutoStageBossMode(bool isOn) { autoStageBossMode = isOn; }
    int CurAutoPlayCount() const { return curAutoPlayCount; }
    int MaxAutoPlayCount() const { return maxAutoPlayCount; }
    std::vector<GameMonster*>& MonsterList() { return monsterList; }
    std::vector<GameMonster*>& GetMonsterList() { return monsterList; }
    /// The hits that are on their way, in the order of their attacks.
    const std::vector<MissileData>& MissileDataList() const { return missileDataList; }

    // The scene's roots, panels and fighters.
    Ref<Node> ManagerObject;
    Ref<Node> RootBackground;
    Ref<Node> RootCharacter;
    Ref<Node> RootMonster;
    Ref<Node> RootSkill;
    Ref<Node> RootDropItems;
    Ref<GamePlayer> Player;
    Ref<GamePlayerUser> EnemyPlayer;
    Ref<GamePlayerUser> UserPlayer;

    /// The victory poses of a fight between players.
    static constexpr std::array<GamePlayerState, 6> RadomCeremonyStates = {
        GamePlayerState::IDLE,    GamePlayerState::MOVE,    GamePlayerState::ATTACK1,
        GamePlayerState::ATTACK2, GamePlayerState::ATTACK3, GamePlayerState::KNOCKBACK};

    bool EndPanelOn = false;
    bool DemonTownAutoDefenceMode = false;
    ThemeContentsType ContentsType{};
    float GamePlayTimeTick = 0;  // Ticks; counts down in timed contents.
    /// The day's playable seconds that a battle field fight's clock started from: the day's status may be
    /// read again while the fight runs.
    int BattleFieldStartSeconds = 0;

    /// The demon; throws when the scene has none.
    GamePlayer& ThePlayer() const;

    // A fight between players: `StartPVPRoutine` runs it on the two installed snapshots.
    Routine StartPVPRoutine(int64_t stageId, float fadeInTime);
    /// Clears the field of monsters and pending hits for a fight between players.
    void CreatePVPStage(int64_t stageId);
    /// A victory pose on the fight's winner; the result screens call it on leaving.
    void PlayCeremony();
    void ShowPVPResultPopup(ThemeContentsType themeContentsType);
    /// Posts the result, and shows the server's verdict once it answers; posts it also when no result popup
    /// exists.
    void ShowCovenantBattleResultPopup(ThemeContentsType themeContentsType);

    // The server-held fights post their results; each is started and not awaited.
    Task<> AsyncArenaBattleFinish();
    Task<> AsyncServerArenaBattleFinish();
    Task<> AsyncCovenantBattleFinish();
    Task<> AsyncFlagBattleFinish();
    Task<> AsyncDemonTownInvadeDefenseBattleFinish();
    Task<> AsyncDemonTownGateBattleFinish();

    // The stages of contents that come later.
    Routine StartBattleFieldStageRoutine(int64_t stageId, float fadeInTime);
    Routine StartEventDungeonStageRoutine(int64_t stageId, float fadeInTime);
    Routine StartFinalTowerStageRoutine(int64_t stageId, float fadeInTime);
    /// How much more the drain of a stage takes at this wave: the battle field and the event dungeon grow
    /// harder wave by wave.
    double WaveDotDamageFactor(int waveLevel) const;

    // The results of contents that come later.
    void ShowBossRaidResultPopup();
    void ShowGuildBossRaidResultPopup();
    /// Posts the guild raid's fight and shows its result, or the refusal and the way back to the adventure.
    Task<> AsyncPlayRaid(Ref<GameMonsterBossRaid1> raidMonster);
    void ShowSoulTowerResultPopup();
    void ShowEgoDungeonResultPopup();
    /// The automatic run of the soul tower or the ego dungeon goes on to the next floor or level.
    void GoToNextSoulDungeonStage();
    void GoToNextEgoDungeonStage();
    void ShowFinalTowerResultPopup();
    /// The close of a floor's result: the next floor in the auto climb, else back to the adventure.
    void AfterFinalTowerResult();
    /// The next floor while its cost can be paid and floors remain; else back to the adventure.
    void GoToNextFinalTowerStage();
    void LeaveFinalTower();
    void AsyncBattleFieldBattleFinish();
    void AsyncWorldBattleFieldBattleFinish();
    void SurrenderEventDungeon();
    void AsyncGetSummonEventDungeonClear();

    /// The two sides of a fight between players. Each load installs a new snapshot in place of the last, and
    /// the fighters reach theirs through these, so a fighter never holds a replaced one.
    EnemyInfoManager& UserData() { return *userData; }
    EnemyInfoManager& EnemyData() { return *enemyData; }
    void SetUserData(std::unique_ptr<EnemyInfoManager> data);
    void SetEnemyData(std::unique_ptr<EnemyInfoManager> data);

private:
    friend class StageStarts;
    friend class StageSelection;
    friend class StageEnding;
    friend class DropCollection;
    friend class HitQueue;
    friend class MonsterDamage;
    friend class PlayerDamage;

    static bool IsTwoFighterContent(ThemeContentsType type);
    /// One arm of a trial greets the player by name.
    void ScheduleWelcomeNotice();
    /// The end of a fight between players, which comes with those fights.
    Routine PVPGameOverRoutine();
    /// The loser of an exchange rises again with a share of its hit points, and the fight goes on.
    Routine PvpRevive(Ref<GamePlayerUser> loser, Ref<GamePlayerUser> winner);
    /// The winner's soul may silence the fighter that just rose.
    void SilenceOnRevival(GamePlayerUser& loser, GamePlayerUser& winner);
    Routine PvpDefeat(Ref<GamePlayerUser> loser, ThemeContentsType type);
    /// Shows the result, or posts it for the fights that the server holds.
    void PostPvpResult(ThemeContentsType type);

    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    RoutineSlot startGameRoutine;
    RoutineSlot gameOverRoutine;
    RoutineSlot clearRoutine;
    RoutineSlot startStageRoutine;
    RoutineSlot timeSlowRoutine;
    RoutineSlot startRaidRoutine;
    RoutineSlot startNormalStageRoutine;

    bool isSurrender = false;
    int totalMonsterCount = 0;
    int remainMonsterCount = 0;
    bool showBossName = false;
    float lastServerSaveTimeSec = 0;
    std::vector<GameDropItem*> dropItemList;
    std::vector<MissileData> missileDataList;
    std::vector<GameMonster*> monsterList;
    std::map<int64_t, std::vector<GameMonster*>> monsterPool;
    std::map<int64_t, Decimal> getDropItemMap;
    int64_t curStageId = 0;
    bool autoStageBossMode = false;
    int curAutoPlayCount = 0;
    int maxAutoPlayCount = 0;
    GameState curState = GameState::NONE;
    bool nowEscapePopup = false;  // A quit confirmation is open.
    PVPState curPVPState = PVPState::NONE;
    bool isWait = false;
    std::unique_ptr<EnemyInfoManager> userData;
    std::unique_ptr<EnemyInfoManager> enemyData;

    std::unique_ptr<StageStarts> stages;
    std::unique_ptr<StageSelection> selection;
    std::unique_ptr<StageEnding> ending;
    std::unique_ptr<DropCollection> drops;
    std::unique_ptr<HitQueue> hits;
    std::unique_ptr<MonsterDamage> monsterHits;
    std::unique_ptr<PlayerDamage> playerHits;
};

}  // namespace ember
