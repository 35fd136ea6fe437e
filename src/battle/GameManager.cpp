/*
 * Brings the fight scene up, drives it frame by frame and leaves it for the exit scene. OnStart
 * launches StartGameRoutine, which loads tables and player data itself unless the title has done
 * so, and ends in StartGame, where the first stage starts. From then on Update picks the work of a
 * frame by curState, while SetState starts the routines that end a fight. The feature objects
 * built in the constructor do the detailed work on this object's own state, which they reach as
 * friends.
 */
#include "battle/GameManager.h"

#include <stdexcept>

#include "battle/ExitMessage.h"
#include "battle/actors/GamePlayerUser.h"
#include "battle/flow/DropCollection.h"
#include "battle/flow/HitQueue.h"
#include "battle/flow/MonsterDamage.h"
#include "battle/flow/PlayerDamage.h"
#include "battle/flow/StageEnding.h"
#include "battle/flow/StageSelection.h"
#include "battle/flow/StageStarts.h"
#include "battle/ports/BattleHud.h"
#include "core/input/InputManager.h"
#include "core/log/DebugWrapper.h"
#include "core/options/OptionManager.h"
#include "core/scene/Routines.h"
#include "core/texts/Localization.h"
#include "engine/async/Time.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "player/EnemyInfoManager.h"
#include "player/UserInfoManager.h"
#include "player/models/ab_test/VantelZovuriManager.h"
#include "player/rules/account/AccountRules.h"
#include "player/rules/cloud_save/CloudSaveRules.h"
#include "player/rules/effects/PlayerEffectRules.h"
#include "player/rules/life_cycle/LifeCycleRules.h"
#include "player/rules/skills/SkillCooldownRules.h"
#include "player/rules/speed_mode/SpeedModeRules.h"
#include "player/rules/stages/StageRules.h"
#include "player/save/SaveLoadManager.h"
#include "player/services/AnalyticsServices.h"
#include "sdk/static_data/VantelStaticData.h"
#include "services/analytics/AnalyticsKinds.h"
#include "services/notifications/LocalPushManager.h"
#include "session/ports/ExitScene.h"
#include "session/ports/SignIn.h"
#include "tables/StageKinds.h"
#include "tables/TableManager.h"
#include "ui/events/UIEventManager.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/ports/Restart.h"

namespace ember {
namespace {

constexpr TextId QUIT_CONFIRM_TEXT{9666};
constexpr TextId QUIT_CANCEL_TEXT{9885};
constexpr TextId QUIT_TEXT{10780};
constexpr int QUIT_BUTTON = 1;
constexpr float CALL_AFTER_DELAY_SECONDS = 1;
constexpr LogUserInflowType START_BATTLE_INFLOW_STEP = LogUserInflowType::start_battle;
constexpr const char* NEW_PLAYER_NAME = "Devil";
constexpr const char* DEFAULT_AUTH_KEY = "";
constexpr int WELCOME_EXPERIMENT = 5;
constexpr float WELCOME_DELAY_SECONDS = 5;
constexpr const char* WELCOME_OPENING = "어서오세요.";
constexpr const char* WELCOME_CLOSING = "님! 괴물을 무찔러주세요!";

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

// The state outlives the scene, and its timers would go on asking for panels that leave with it.
void EndPlay() {
    // Uses Find where User() uses Instance, because the scene may be left with no user state to
    // end.
    if (UserInfoManager* user = UserInfoManager::Find()) {
        user->LifeCycle().EndPlay();
    }
}

}  // namespace

REGISTER_COMPONENT(GameManager);

// Both sides start with an empty snapshot, so UserData() and EnemyData() can dereference at any
// time. The feature objects receive a manager that is still being built: their constructors may
// keep the reference, but must not use members that are initialised later.
GameManager::GameManager()
    : userData(std::make_unique<EnemyInfoManager>()),
      enemyData(std::make_unique<EnemyInfoManager>()),
      stages(std::make_unique<StageStarts>(*this)),
      selection(std::make_unique<StageSelection>(*this)),
      ending(std::make_unique<StageEnding>(*this)),
      drops(std::make_unique<DropCollection>(*this)),
      hits(std::make_unique<HitQueue>(*this)),
      monsterHits(std::make_unique<MonsterDamage>(*this)),
      playerHits(std::make_unique<PlayerDamage>(*this)) {}

// Defaulted here because the unique_ptr members need complete types to delete, and the header only
// declares those types.
GameManager::~GameManager() = default;

void GameManager::SetUserData(std::unique_ptr<EnemyInfoManager> data) {
    if (!data) {
        throw std::invalid_argument("The own side of a fight needs a snapshot");
    }
    // Destroys the former snapshot, so a reference taken from UserData() earlier is dead after
    // this. Fetch it again after each load.
    userData = std::move(data);
}

void GameManager::SetEnemyData(std::unique_ptr<EnemyInfoManager> data) {
    if (!data) {
        throw std::invalid_argument("The other side of a fight needs a snapshot");
    }
    enemyData = std::move(data);
}

void GameManager::Bind(Bindings& b) {
    SingletonObject::Bind(b);
    b("ManagerObject", ManagerObject);
    b("RootBackground", RootBackground);
    b("RootCharacter", RootCharacter);
    b("RootMonster", RootMonster);
    b("RootSkill", RootSkill);
    b("RootDropItems", RootDropItems);
    b("Player", Player);
    b("EnemyPlayer", EnemyPlayer);
    b("UserPlayer", UserPlayer);
}

StageStarts& GameManager::Stages() {
    return *stages;
}

StageSelection& GameManager::Selection() {
    return *selection;
}

StageEnding& GameManager::Ending() {
    return *ending;
}

DropCollection& GameManager::Drops() {
    return *drops;
}

HitQueue& GameManager::Hits() {
    return *hits;
}

MonsterDamage& GameManager::MonsterHits() {
    return *monsterHits;
}

PlayerDamage& GameManager::PlayerHits() {
    return *playerHits;
}

GamePlayer& GameManager::ThePlayer() const {
    if (!Player) {
        throw InvalidOperationError("The scene has no player");
    }
    return *Player;
}

void GameManager::OnCreate() {
    SingletonObject::OnCreate();
}

void GameManager::OnStart() {
    ScheduleWelcomeNotice();
    FirstStartGame();
}

void GameManager::ScheduleWelcomeNotice() {
    const VantelZovuriManager* abTest = VantelZovuriManager::Find();
    // The variation is asked for only once the trial is initialised; every answer but B leaves the
    // player without a notice.
    if (!abTest || !abTest->IsInitialized() ||
        abTest->GetVariationKeyById(WELCOME_EXPERIMENT) != VantelZovuriManager::VariationKey::B) {
        return;
    }
    // The name is read when the notice appears, since the save may still be loading when this is
    // scheduled. For a player called Devil the text is "어서오세요.Devil님! 괴물을 무찔러주세요!".
    GameExtensions::Invoke(
        *this,
        [] {
            UINoticeManager::ShowDefaultNotice(std::string(WELCOME_OPENING) + User().Account().GetUserName() +
                                               WELCOME_CLOSING);
        },
        WELCOME_DELAY_SECONDS);
}

void GameManager::FirstStartGame() {
    RestartRoutine(startGameRoutine, StartGameRoutine());
}

Routine GameManager::StartGameRoutine() {
    // Coming from the title, the routine loads no tables and no save, and only brings the badges
    // and icons up to date before it starts.
    if (User().LoadFromTitle()) {
        co_await NextFrame();
        OnLoadSceneFromTitle();
        StartGame();
        co_return;
    }

    if (ManagerObject) {
        ManagerObject->SetActive(true);
    }
    co_await NextFrame();
    bool isLoaded = false;
    // Without the title there are no downloads: every table is the one that the game ships.
    const std::vector<std::string>& names = TableManager::GameTableNames();
    // The flag lives in the coroutine's frame, so the callback may set it only while this routine
    // exists. If the callback runs before LoadTable returns, the loop below is skipped.
    TableManager::Instance().LoadTable(TableNames(names.begin(), names.end()), {},
                                       [&isLoaded] { isLoaded = true; });
    while (!isLoaded) {
        co_await NextFrame();
    }
    if (!vantel::VantelStaticData::Get().HasShared()) {
        // Opened on its own, as the galleries open it, the scene has no session and so nothing to fight.
        DebugWrapper::LogWarning("The main scene was opened without the title: there is no fight");
        co_return;
    }
    if (SaveLoadManager::HasSaveData()) {
        User().LoadData();
    } else {
        User().LifeCycle().MakeNewData(DEFAULT_AUTH_KEY);
        User().Account().SetUserName(NEW_PLAYER_NAME);
    }
    // Zero means that the server time is not known yet. StartGame is held back, one frame at a
    // time, until it is.
    while (User().Services().ServerTimeTick() == 0) {
        co_await NextFrame();
    }
    StartGame();
}

void GameManager::OnLoadSceneFromTitle() {
    BattleHud::CheckSummonEvent();
    BattleHud::CheckSeasonPass();
    BattleHud::SetUIWorldBattleFieldIcon();
}

// Both paths of StartGameRoutine end here, with tables and player data in place. The user data is
// initialised before the panel is shown and before the stage id is read from it.
void GameManager::StartGame() {
    BattleHud::InitNoticePower();
    TableManager::MakeCacheTable();
    OptionManager::ApplyOptionAll();
    User().LifeCycle().InitUserData();
    BattleHud::ShowGamePanel();
    if (RootBackground) {
        RootBackground->SetActive(true);
    }
    if (RootCharacter) {
        RootCharacter->SetActive(true);
    }
    Stages().StartStage(User().Stages().GetPrevAdventureStageId(), 0);
    GameExtensions::Invoke(*this, Callback(this, &GameManager::CallAfterDelay), CALL_AFTER_DELAY_SECONDS);
    // The handler captures this object, so it must not outlive it; MoveToRestartGameScene clears
    // the bus on the way out.
    UIEventManager::Register(UIEventType::EVENT_STAGE_SELECT, this,
                             [this](const StageSelectEventData& data) { Selection().OnSelectStage(data); });
    // Set only when the stack has no handler, so one installed earlier keeps the back key.
    if (UIPanelStackManager* stack = UIPanelStackManager::Find(); stack && !stack->OnClickEscape) {
        stack->OnClickEscape = Callback(this, &GameManager::ShowQuitConfirm);
    }
}

void GameManager::CallAfterDelay() {
    User().Services().Of<AnalyticsServices>().LogUserInflow(static_cast<int>(START_BATTLE_INFLOW_STEP),
                                                            EnumName(START_BATTLE_INFLOW_STEP));
}

void GameManager::ShowQuitConfirm() {
    if (nowEscapePopup) {
        return;
    }
    // Raised before the popup is made, so a repeated back key cannot stack a second one.
    // Cancelling or closing lowers it again; the quit button has no need to.
    nowEscapePopup = true;
    const Ref<UIConfirmPopup> popup = UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(QUIT_CONFIRM_TEXT), BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, [this] { nowEscapePopup = false; }),
         .onRightClick =
             [] {
                 // The notifications go out before the quit is requested, while the game is still
                 // running.
                 if (LocalPushManager* pushes = LocalPushManager::Find()) {
                     pushes->SendAllNotifications();
                 }
                 Engine::RequestQuit();
             },
         .buttonName = Localization::Dev(QUIT_CANCEL_TEXT)});
    if (popup) {
        popup->SetBtnLabel(QUIT_BUTTON, QUIT_TEXT);
        // The back key closes it unanswered, and must be able to ask again.
        popup->SetCloseHandler(Callback(this, [this] { nowEscapePopup = false; }));
    }
}

void GameManager::Update() {
    switch (curState) {
        case GameState::NONE:
            break;
        case GameState::ROUNDING:
            // Hits land before the end is tested, so a fighter felled in this frame ends the fight
            // in this frame.
            Hits().UpdateMissileData();
            Ending().CheckGameOver();
            Drops().GetDroppedItems(false);
            Stages().ShowBossName();
            break;
        default:
            Drops().GetDroppedItems(false);
            break;
    }
    // Unscaled, so neither slow motion nor a faster game changes how often the save is uploaded.
    // This only counts; CheckWholeSave decides.
    lastServerSaveTimeSec += Time::UnscaledDeltaTime();
    // Without a player the cooldowns still run, with default effects.
    User().SkillCooldowns().UpdateSkillCooltime(Player ? Player->CooldownEffects()
                                                       : CompanionCooldownEffects{});
    DrainSpeedMode();
}

void GameManager::DrainSpeedMode() {
    SpeedModeRules& speedMode = User().SpeedMode();
    const float speedBefore = speedMode.GetGameSpeed();
    speedMode.UpdateRemainSpeedModeTime();
    // The speed ends with its time; a slow motion or an intro that holds its own scale keeps it.
    const float speedAfter = speedMode.GetGameSpeed();
    // If the speed falls from 2 to 1 while the time scale is 2, the scale becomes 1. A slow motion
    // at 0.3 does not match the old speed and is left alone.
    if (speedAfter != speedBefore && Time::TimeScale() == speedBefore) {
        Time::SetTimeScale(speedAfter);
    }
}

void GameManager::CheckWholeSave() {
    if (lastServerSaveTimeSec < AUTO_SERVER_SAVE_TIME_SEC) {
        return;
    }
    // Restarts from zero, not from the excess: a check at 420 seconds uploads once, and the next
    // upload is at least 300 seconds later. The result is not looked at, so a failed upload waits
    // as long.
    lastServerSaveTimeSec = 0;
    (void)User().CloudSave().SaveDataAllToServer();
}

void GameManager::SetState(GameState state, GameResult gameResult) {
    // Written before the lookup, so the state changes even for a stage without rows; only the
    // routines and the log are skipped.
    curState = state;
    const std::optional<CommonGame::StageRows> rows = CommonGame::FindStageRows(curStageId);
    if (!rows) {
        return;
    }
    const ThemeContentsType type = rows->ContentsType();
    if (state == GameState::GAME_OVER) {
        RestartRoutine(gameOverRoutine,
                       IsTwoFighterContent(type) ? PVPGameOverRoutine() : Ending().GameOverRoutine());
    }
    if (state == GameState::CLEAR) {
        RestartRoutine(clearRoutine, Ending().ClearRoutine());
    }
    // An end without a result is not logged. Of the others, CLEAR counts as a win and the rest as
    // a loss.
    if (state == GameState::END && gameResult != GameResult::NONE) {
        User().Services().Of<AnalyticsServices>().LogPlayEnd(std::string(EnumName(type)), 0, curStageId,
                                                             gameResult == GameResult::CLEAR);
    }
}

// Decides which game-over routine SetState runs. A new kind of fight between two fighters must be
// added here, or it ends like an ordinary stage.
bool GameManager::IsTwoFighterContent(ThemeContentsType type) {
    switch (type) {
        case ThemeContentsType::PVP:
        case ThemeContentsType::CovenantofBlood:
        case ThemeContentsType::Arena:
        case ThemeContentsType::FlagBattle:
        case ThemeContentsType::DEMONTOWN_INVADE_BATTLE:
        case ThemeContentsType::DEMONTOWN_LABYRINTH_BATTLE:
            return true;
        default:
            return false;
    }
}

void GameManager::MoveToRestartGameScene(int lmk) {
    GetOutSceneLmk = TextId{lmk};
    MoveToRestartGameScene();
}

void GameManager::MoveToRestartGameScene() {
    // Input is unlocked and saving is stopped and locked before play ends and the scene changes,
    // so no later step here runs with the save thread still at work.
    InputManager::UnlockInputEvent();
    SaveLoadManager::StopThread();
    StopSignIn();
    if (SaveLoadManager* saves = SaveLoadManager::Find()) {
        saves->SetIsLock(true);
    }
    EndPlay();
    Scenes::Load("GetOutScene");
    if (UIPanelStackManager* stack = UIPanelStackManager::Find()) {
        stack->Clear();
    }
    if (UIEventManager* bus = UIEventManager::Find()) {
        bus->Clear();
    }
}

void GameManager::OnApplicationPause(bool paused) {
    if (paused) {
        Preferences::Flush();
    }
}

void GameManager::OnApplicationQuit() {
    Preferences::Flush();
}

void MoveToRestartGameScene(TextId message) {
    // Stored first, because the call below may load the exit scene at once. The overload without a
    // message leaves the stored one as it is.
    GetOutSceneLmk = message;
    MoveToRestartGameScene();
}

void MoveToRestartGameScene() {
    if (GameManager* game = GameManager::Find()) {
        // The manager's own version loads the exit scene too, so returning here keeps it from
        // being loaded twice.
        game->MoveToRestartGameScene();
        return;
    }
    InputManager::UnlockInputEvent();
    if (SaveLoadManager* saves = SaveLoadManager::Find()) {
        saves->SetIsLock(true);
    }
    EndPlay();
    Scenes::Load("GetOutScene");
}

}  // namespace ember
