/*
 * Brings the game from one stage to the next: waits until the fight may be left, charges the
 * entry, resets the player and the screen, and fills the stage with monsters. StartStage leads
 * through RequestStageWhenReady and BeginStage to StartStageRoutine, which picks the routine for
 * the content type. The normal and the raid routine share the same steps in the same order:
 * EnterStage, FadeIntoStage, ArriveAt, BuildStage. The state lives in GameManager, above all the
 * current stage id, which still names the previous stage until CreateStage changes it. Monsters
 * come from a pool that lasts as long as the same stage is repeated.
 */
#include "battle/flow/StageStarts.h"

#include <algorithm>
#include <utility>

#include "battle/CameraFit.h"
#include "battle/GameManager.h"
#include "battle/actors/GameBackground.h"
#include "battle/actors/GameDropItem.h"
#include "battle/actors/GameMonster.h"
#include "battle/actors/GamePlayer.h"
#include "battle/actors/GamePlayerUser.h"
#include "battle/flow/StageSelection.h"
#include "battle/ports/BattleHud.h"
#include "core/camera/CameraHandler.h"
#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/async/Time.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "player/UserInfoManager.h"
#include "player/rules/ad_bird/AdBirdRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/effects/PlayerEffectRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/life_cycle/LifeCycleRules.h"
#include "player/rules/manufacture/ManufactureRules.h"
#include "player/rules/missions/LevelMissionRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "player/rules/skills/SkillCooldownRules.h"
#include "player/rules/speed_mode/SpeedModeRules.h"
#include "player/rules/stages/StageRewardRules.h"
#include "player/rules/stages/StageRules.h"
#include "player/services/AnalyticsServices.h"
#include "tables/GameVariables.h"
#include "tables/StageKinds.h"
#include "tables/TableManager.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/StageRows.h"
#include "tables/shared/DungeonRows.h"
#include "tables/shared/EgoRows.h"
#include "tables/shared/GuildRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/wording/AmountTexts.h"
#include "ui/notices/UINoticeManager.h"

namespace ember {
namespace {

constexpr TextId STAGE_CONTENT_TEXT{21996};
constexpr TextId WAIT_TOAST_TEXT{21995};
constexpr TextId ADVENTURE_LOCKED_TEXT{11733};
constexpr TextId RESURRECTION_WAIT_TEXT{10579};
constexpr TextId GAME_OVER_WAIT_TEXT{10657};
constexpr TextId CLEAR_WAIT_TEXT{10107};
constexpr TextId ENTRY_COST_FAILED_TEXT{10507};
constexpr TextId ENTRY_COST_LACK_TEXT{10183};
constexpr double TICKS_PER_SECOND = 10'000'000;
constexpr double TOAST_INTERVAL_SECONDS = 1;
constexpr int TOAST_DOTS = 3;
constexpr float FIRST_START_CAMERA_ZOOM = 0.8F;
// The demon stands clear of two columns of side buttons, which a player with many of them has beside it.
constexpr Vector3 CAMERA_FOLLOW_OFFSET{0.35F, 0, 0};
constexpr Vector3 FIRST_SWEEP_FROM{1.8F, 0, 0};
constexpr float FIRST_SWEEP_SECONDS = 2.5F;
constexpr Vector3 SWEEP_FROM{1.5F, 0, 0};
constexpr Vector3 RAID_SWEEP_FROM{1.5F, 0.45F, 0};
constexpr float SWEEP_SECONDS = 1;
constexpr float SAME_STAGE_FADE_OUT = 1.5F;
constexpr float CAMERA_FIT_SECONDS = 2;
constexpr float SETTLE_SECONDS = 0.5F;
constexpr float BOSS_BANNER_DISTANCE = 0.7F;
constexpr float RAID_WALK_IN_STEPS = 5;
constexpr const char* FARMING_MUSIC = "ZR_MainBGM_1";
constexpr const char* BATTLE_MUSIC = "ZR_Battle_BGM";

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

bool IsBannerlessContent(ThemeContentsType type) {
    switch (type) {
        case ThemeContentsType::BOSS_RAID:
        case ThemeContentsType::GUILDBOSS_RAID:
        case ThemeContentsType::PVP:
        case ThemeContentsType::CovenantofBlood:
        case ThemeContentsType::BattleField:
        case ThemeContentsType::Arena:
        case ThemeContentsType::FlagBattle:
        case ThemeContentsType::EVENT_DUNGEON:
        case ThemeContentsType::DEMONTOWN_INVADE_BATTLE:
        case ThemeContentsType::DEMONTOWN_LABYRINTH_BATTLE:
            return true;
        default:
            return false;
    }
}

bool IsFarming(const CommonGame::StageRows& rows) {
    return rows.ContentsType() == ThemeContentsType::ADVENTURE && !rows.stage.IsBossStage;
}

const StageArrangeInfoData* PickArrangement(const StageInfoData& stage) {
    if (stage.ArrangementIds.empty()) {
        return nullptr;
    }
    const int64_t arrangementId =
        stage.ArrangementIds[Random::Range(0, static_cast<int>(stage.ArrangementIds.size()))];
    return TableManager::StageArrangeInfoTable().TryGetValue(arrangementId);
}

}  // namespace

void StageStarts::StartStage(int64_t stageId, float fadeInTime) {
    RequestStageWhenReady(Localization::Dev(STAGE_CONTENT_TEXT),
                          Callback(this, [this, stageId, fadeInTime] { BeginStage(stageId, fadeInTime); }));
}

// While a request is waiting, a new one is kept in a single slot, where a later one replaces it.
// The number of stages begun so far is stored with it, so that RunKeptRequest can tell whether it
// is still wanted.
void StageStarts::RequestStageWhenReady(std::string contentsName, std::function<void()> callBack) {
    if (game.isWait) {
        keptRequest = KeptRequest{std::move(contentsName), std::move(callBack), stagesBegun};
        return;
    }
    (void)ExecuteWhenStageReadyAsync(std::move(contentsName), std::move(callBack));
}

void StageStarts::RunKeptRequest() {
    // The slot is emptied before the request runs, because running it may fill the slot again. A
    // request kept at a count of 4 runs if the count is still 4; at 5 a stage has begun since, and
    // the older wish is dropped.
    std::optional<KeptRequest> kept = std::exchange(keptRequest, std::nullopt);
    if (kept && kept->stagesBegunBefore == stagesBegun) {
        RequestStageWhenReady(std::move(kept->contentsName), std::move(kept->callBack));
    }
}

void StageStarts::UncoverContentFight(ThemeContentsType type) {
    // The adventure farms on under whatever the player looks at; a duel covers the whole screen itself.
    if (type != ThemeContentsType::ADVENTURE && !GameManager::IsTwoFighterContent(type)) {
        BattleHud::UncoverFight();
    }
}

// Runs once the wait is over. An id without rows still gets as far as START, and StartStageRoutine
// then sends the player back to farming.
void StageStarts::BeginStage(int64_t stageId, float fadeInTime) {
    if (const std::optional<CommonGame::StageRows> rows = CommonGame::FindStageRows(stageId)) {
        UncoverContentFight(rows->ContentsType());
        User().Services().Of<AnalyticsServices>().LogPlayStart(std::string(EnumName(rows->ContentsType())), 0,
                                                               stageId);
        rows->theme.SetStageLevel(rows->stage.StageNo);
        const bool isPaid =
            rows->theme.EnterCost() >= 1 || rows->ContentsType() == ThemeContentsType::THEME_BOSS;
        if (isPaid && User().Contents().IsLockedContents(ContentsLockType::ADVENTURE_PANEL, false)) {
            stageId = User().Stages().GetPrevAdventureStageId();
            game.Selection().CancelAutoPlayMode();
            UINoticeManager::ShowDefaultNotice(ADVENTURE_LOCKED_TEXT);
        }
    }
    ++stagesBegun;
    game.SetState(GameState::START, GameResult::NONE);
    game.RestartRoutine(game.startStageRoutine, StartStageRoutine(stageId, fadeInTime));
}

// The parameters are taken by value: the coroutine sleeps across frames, when a reference to the
// caller's objects could dangle. The state is polled once a frame until CanStartStage agrees; if
// it agrees at once, the callback runs without a frame in between.
Task<> StageStarts::ExecuteWhenStageReadyAsync(std::string contentsName, std::function<void()> callBack) {
    if (game.isWait) {
        co_return;
    }
    game.isWait = true;
    InputLock lock;
    (void)StageReadyToast(contentsName);
    while (!CanStartStage(false)) {
        co_await NextFrame();
    }
    // Cleared before the callback, which may itself call StartStage; with the flag still set that
    // start would only be kept in the slot.
    game.isWait = false;
    callBack();
    lock.Release();
    RunKeptRequest();
}

Task<> StageStarts::StageReadyToast(std::string contentsName) {
    // The notices end in one, two and three dots and then in one again, as the value runs 0, 1, 2,
    // 0.
    int dots = 0;
    while (game.isWait) {
        // Waiting comes first, so a wait of under a second shows no notice, and the flag is read
        // again because it may have changed meanwhile.
        co_await WaitSeconds(TOAST_INTERVAL_SECONDS);
        if (game.isWait) {
            BattleHud::ShowEnterWaitNotice(Localization::Dev(WAIT_TOAST_TEXT, contentsName) +
                                           std::string(dots + 1, '.'));
        }
        dots = (dots + 1) % TOAST_DOTS;
    }
}

// Only a revival, a game over and a clear hold a new stage back; the other states can be left at
// once. The waiting loop passes false, or a notice would appear each frame.
bool StageStarts::CanStartStage(bool showNotice) const {
    TextId refusal{};
    switch (game.CurState()) {
        case GameState::RESURRECTION:
            refusal = RESURRECTION_WAIT_TEXT;
            break;
        case GameState::GAME_OVER:
            refusal = GAME_OVER_WAIT_TEXT;
            break;
        case GameState::CLEAR:
            refusal = CLEAR_WAIT_TEXT;
            break;
        default:
            return true;
    }
    if (showNotice) {
        UINoticeManager::ShowDefaultNotice(refusal);
    }
    return false;
}

void StageStarts::ReturnToFarming(int64_t failedStageId) {
    // A stage that cannot start would otherwise leave the game in START with nothing to fight. A save may
    // farm a stage that the tables no longer have: the adventure then starts over from its first stage.
    const int64_t farming = User().Stages().GetPrevAdventureStageId();
    if (CommonGame::FindStageRows(farming)) {
        // Starting the stage that has just failed would fail again and loop, so in that case
        // nothing is started.
        if (farming != failedStageId) {
            StartStage(farming, 0);
        }
    } else if (failedStageId != LifeCycleRules::FIRST_STAGE_ID) {
        StartStage(LifeCycleRules::FIRST_STAGE_ID, 0);
    }
}

// Runs until it has chosen a routine and then ends, leaving the entry itself to that routine.
// Content between two fighters is split off first; stages without a case of their own, farming
// among them, take the default.
Routine StageStarts::StartStageRoutine(int64_t stageId, float fadeInTime) {
    const std::optional<CommonGame::StageRows> rows = CommonGame::FindStageRows(stageId);
    if (!rows) {
        ReturnToFarming(stageId);
        co_return;
    }
    game.startGameRoutine.Stop();
    game.startNormalStageRoutine.Stop();
    User().Manufacture().MakeUpgradeMap();
    game.ContentsType = rows->ContentsType();
    // Whatever road leads back to farming ends a run of bosses or floors: else the next content entered by
    // hand would go on to its next stage by itself.
    if (IsFarming(*rows)) {
        game.SetAutoStageBossMode(false);
    }
    if (GameManager::IsTwoFighterContent(game.ContentsType)) {
        game.RestartRoutine(game.startRaidRoutine, game.StartPVPRoutine(stageId, fadeInTime));
        User().AdBird().StopBird(game.ContentsType);
        co_return;
    }
    switch (game.ContentsType) {
        case ThemeContentsType::BOSS_RAID:
        case ThemeContentsType::GUILDBOSS_RAID:
            game.RestartRoutine(game.startRaidRoutine, StartRaidStageRoutine(stageId, fadeInTime));
            break;
        case ThemeContentsType::BattleField:
            game.RestartRoutine(game.startRaidRoutine,
                                game.StartBattleFieldStageRoutine(stageId, fadeInTime));
            break;
        case ThemeContentsType::EVENT_DUNGEON:
            game.RestartRoutine(game.startRaidRoutine,
                                game.StartEventDungeonStageRoutine(stageId, fadeInTime));
            break;
        case ThemeContentsType::FINAL_TOWER:
            game.RestartRoutine(game.startRaidRoutine, game.StartFinalTowerStageRoutine(stageId, fadeInTime));
            break;
        default:
            game.RestartRoutine(game.startNormalStageRoutine, StartNormalStageRoutine(stageId, fadeInTime));
            break;
    }
    User().AdBird().StopBird(game.ContentsType);
}

// True when the stage is free or the cost has been taken, false when the item could not be used.
// The caller must then give up the entry, as EnterStage does.
bool StageStarts::PayEntry(const CommonGame::StageRows& rows) {
    const ThemeInfoData& theme = rows.theme;
    int64_t costItemId = 0;
    std::string costResName;
    Decimal cost;
    if (!CommonUI::GetStageEnterCost(rows.stage.Id, costItemId, costResName, cost)) {
        return true;
    }
    if (!User().Items().UseItem(costItemId, cost, CommonGame::GetSourceTypeByThemeData(theme))) {
        UINoticeManager::ShowDefaultNotice(ENTRY_COST_FAILED_TEXT);
        UINoticeManager::ShowDefaultNotice(ENTRY_COST_LACK_TEXT);
        return false;
    }
    return true;
}

void StageStarts::ResetForStage() {
    User().SkillCooldowns().ClearSkillCooltime();
    User().Effects().ClearPlayerEffect();
    game.isSurrender = false;
    game.showBossName = false;
    game.ThePlayer().ResurrectionCount = 0;
    // Counted on arrival, after PayEntry, so an entry that could not be paid does not use up a
    // run.
    game.Selection().AddAutoPlayCount();
    for (GameDropItem* item : game.dropItemList) {
        item->RemoveItem();
    }
    game.getDropItemMap.clear();
    BattleHud::ClearDropItemAlarm();
}

void StageStarts::ShowOnlyPlayer() {
    game.ThePlayer().SetActive(true);
    if (game.UserPlayer) {
        game.UserPlayer->SetActive(false);
    }
    if (game.EnemyPlayer) {
        game.EnemyPlayer->SetActive(false);
    }
}

// A negative x puts the player to the left of the waves, which CreateStage lays out from 0 to the
// right. The state is set after Init, so it is the one that stands.
void StageStarts::PlacePlayer(float x, GamePlayer::PlayerState state) {
    GamePlayer& player = game.ThePlayer();
    player.Init(Vector3{x, 0, 0});
    player.SetState(state);
    player.SoulberserkerPowerCount = 0;
    player.WingAbyssCount = 0;
    player.WingBloodTimeCount = 0;
    player.IsFirstSkill = false;
}

void StageStarts::SetUpHud(int64_t stageId) {
    BattleHud::SetStageUI(stageId);
    BattleHud::SetBlack();
    BattleHud::ShowTrainingMissionBar();
    BattleHud::HideBossBanner();
    BattleHud::SetOrthographicSize(GameVariables::DefaultOrthographicSize);
    BattleHud::FollowPlayer(CAMERA_FOLLOW_OFFSET);
}

// The old land goes first, so an empty or unknown name leaves the stage without a background
// rather than with the previous one.
void StageStarts::PlaceBackground(const std::string& resName) {
    if (!game.RootBackground) {
        return;
    }
    game.RootBackground->DestroyChildren();
    if (resName.empty() || !Templates::Exists(resName)) {
        return;
    }
    Node* land = Templates::Instantiate(resName, game.RootBackground, Spawn::ACTIVE);
    CameraHandler* camera = CameraHandler::Find();
    if (auto* layers = land->GetComponent<GameBackground>(); layers && camera) {
        layers->SetBackground(&camera->GetNode());
    }
}

float StageStarts::FittedOrthographicSize() const {
    std::vector<float> heights;
    for (const GameMonster* monster : game.monsterList) {
        heights.push_back(monster->Top());
    }
    return CommonGame::GetBestOthographicSize(game.ThePlayer().Top(), heights);
}

// True promises that the rows exist, and the routines rely on this when they use them unchecked
// later. A failed payment goes back to farming before the player, the monsters or the land have
// been touched.
bool StageStarts::EnterStage(int64_t stageId, float fadeInTime) {
    BattleHud::HideResultPopup();
    const std::optional<CommonGame::StageRows> rows = CommonGame::FindStageRows(stageId);
    if (!rows) {
        return false;
    }
    if (!PayEntry(*rows)) {
        ReturnToFarming(stageId);
        return false;
    }
    if (fadeInTime > 0) {
        BattleHud::FadeIn(fadeInTime);
        BattleHud::TweenOrthographicSize(GameVariables::DefaultOrthographicSize * FIRST_START_CAMERA_ZOOM,
                                         2 * fadeInTime);
    }
    return true;
}

Routine StageStarts::FadeIntoStage(float fadeInTime) {
    if (fadeInTime > 0) {
        co_await WaitSeconds(fadeInTime);
    }
    BattleHud::SetPVPUI(false);
    BattleHud::SetStageBtn(false);
}

void StageStarts::ArriveAt(int64_t stageId, float playerX, GamePlayer::PlayerState playerState) {
    ResetForStage();
    game.CheckWholeSave();
    ShowOnlyPlayer();
    PlacePlayer(playerX, playerState);
    SetUpHud(stageId);
    User().TrainingMissions().AddTrainingMissionValue(TrainingMissionType::ARRIVE_STAGE, stageId, 1);
    User().LevelMissions().SetLevelMissionValue(LevelMissionType::ARRIVE_STAGE, stageId, 1);
}

// The previous id is read before CreateStage overwrites it. A new stage shows its start text at
// once; a repeated one shows none and calls FadeOut after the half second of settling. The raid
// passes false and leaves the time scale as it is.
Routine StageStarts::BuildStage(int64_t stageId, std::string backgroundResName, bool appliesGameSpeed) {
    const int64_t previousStageId = game.CurStageId();
    PlaceBackground(backgroundResName);
    CreateStage(stageId);
    if (appliesGameSpeed) {
        Time::SetTimeScale(User().SpeedMode().GetGameSpeed());
    }
    if (game.CurStageId() != previousStageId) {
        BattleHud::ShowStartStageText();
    }
    co_await WaitSeconds(SETTLE_SECONDS);
    if (game.CurStageId() == previousStageId) {
        BattleHud::FadeOut(SAME_STAGE_FADE_OUT);
    }
}

Routine StageStarts::StartNormalStageRoutine(int64_t stageId, float fadeInTime) {
    // An id of 0 means that no stage has been created yet; BuildStage sets the id, so this must be
    // read before it.
    const bool isFirstStart = game.CurStageId() == 0;
    if (!EnterStage(stageId, fadeInTime)) {
        co_return;
    }
    co_await FadeIntoStage(fadeInTime);
    const std::optional<CommonGame::StageRows> rows = CommonGame::FindStageRows(stageId);
    // Back to 0 for each stage; the two contents below replace it with a limit of their own, where
    // 120 seconds would give 1,200,000,000 ticks.
    game.GamePlayTimeTick = 0;
    const bool isFarming = IsFarming(*rows);
    BattleHud::PlayMusic(isFarming ? FARMING_MUSIC : BATTLE_MUSIC);
    if (rows->ContentsType() == ThemeContentsType::EgoDungeon) {
        game.GamePlayTimeTick =
            static_cast<float>(SharedData().egoConstData->limitedTimeSeconds * TICKS_PER_SECOND);
    }
    if (rows->ContentsType() == ThemeContentsType::FINAL_TOWER) {
        BattleHud::ShowDungeonView(stageId);
        game.GamePlayTimeTick =
            static_cast<float>(SharedData().finalTowerConstData->limitedTimeSeconds * TICKS_PER_SECOND);
    }
    // On the first start the player stands further back by the move speed, at least 1: a speed of
    // 1.4 gives an x of -1.4, and later starts use -1.
    const double moveSpeed = std::max(1.0, User().StageRewards().GetPlayerMoveSpeed());
    ArriveAt(stageId, -static_cast<float>(isFirstStart ? moveSpeed : 1), GamePlayer::PlayerState::READY);
    co_await NextFrame();

    co_await BuildStage(stageId, CommonGame::GetBackgroundResName(stageId).bgResName, true);

    if (isFirstStart) {
        BattleHud::TweenAddedOffset(FIRST_SWEEP_FROM, Vector3{}, FIRST_SWEEP_SECONDS);
    } else {
        BattleHud::TweenAddedOffset(SWEEP_FROM, Vector3{}, SWEEP_SECONDS);
    }
    BattleHud::SetPlayerGaugeBar(game.ThePlayer().CurHp, game.ThePlayer().GetMaxHp());
    BattleHud::SetMonsterGaugeBar(game.remainMonsterCount, game.totalMonsterCount);
    game.ThePlayer().SetState(GamePlayer::PlayerState::MOVE);
    game.SetState(GameState::ROUNDING, GameResult::NONE);
    // Measured before the wait of a second, in which monsters may already fall, so the view fits
    // the stage as it was laid out.
    const float fittedSize = FittedOrthographicSize();
    co_await WaitSeconds(1);

    BattleHud::TweenOrthographicSize(fittedSize, CAMERA_FIT_SECONDS);
    BattleHud::SetStageBtn(true);
}

// Differs from the normal stage in three points: the player starts in WALK, the game speed is not
// applied, and the monster bar shows the first monster's hit points instead of a count.
Routine StageStarts::StartRaidStageRoutine(int64_t stageId, float fadeInTime) {
    if (!EnterStage(stageId, fadeInTime)) {
        co_return;
    }
    co_await FadeIntoStage(fadeInTime);
    const std::optional<CommonGame::StageRows> rows = CommonGame::FindStageRows(stageId);
    game.GamePlayTimeTick = 0;
    if (rows->ContentsType() == ThemeContentsType::GUILDBOSS_RAID) {
        game.GamePlayTimeTick = static_cast<float>(
            SharedData().guildConstData->guildBossRaidLimitedTimeSeconds * TICKS_PER_SECOND);
    }
    ArriveAt(stageId, -GameVariables::DefaultMoveSpeed * RAID_WALK_IN_STEPS, GamePlayer::PlayerState::WALK);
    co_await NextFrame();

    co_await BuildStage(stageId, rows->theme.BackgroundResName, false);

    BattleHud::TweenAddedOffset(RAID_SWEEP_FROM, Vector3{}, SWEEP_SECONDS);
    BattleHud::SetPlayerGaugeBar(game.ThePlayer().CurHp, game.ThePlayer().GetMaxHp());
    if (!game.monsterList.empty()) {
        BattleHud::SetMonsterGaugeBar(game.monsterList.front()->CurHp, game.monsterList.front()->MaxHp);
    }
    co_await WaitSeconds(1);
    // The boss's entrance moves the game on to WAITING and then ROUNDING.
    BattleHud::SetStageBtn(true);
}

// Compares with the current stage id, so CreateStage has to call it before it sets the new one.
// Repeating a stage keeps the monsters for reuse; a change of stage destroys them together with
// the pool, whose monsters are no longer in the list.
void StageStarts::ClearMonsters(int64_t stageId) {
    if (stageId == game.CurStageId()) {
        for (GameMonster* monster : game.monsterList) {
            AddMonsterToPool(monster);
        }
    } else {
        for (GameMonster* monster : game.monsterList) {
            monster->GetNode().Destroy();
        }
        for (auto& [id, pooled] : game.monsterPool) {
            for (GameMonster* monster : pooled) {
                monster->GetNode().Destroy();
            }
        }
        game.monsterPool.clear();
    }
    game.monsterList.clear();
    game.missileDataList.clear();
}

// The list size before insertion gives the sorting order: 0 for the first monster, then -1, -2. A
// monster without a table row is not added, so the list never holds a null.
GameMonster* StageStarts::PlaceMonster(int64_t monsterId, int level, bool isBoss, float x) {
    const int sortingOrder = -static_cast<int>(game.monsterList.size());
    GameMonster* monster = CreateMonster(monsterId, level, isBoss, sortingOrder);
    if (monster) {
        monster->GetNode().SetPosition(Vector3{x, 0, 0});
        game.monsterList.push_back(monster);
    }
    return monster;
}

// Lays the monsters out from left to right and counts them. With an interval of 1 the gap is 3:
// one wave of two slots stands at 4 and 5, the gap after it moves x to 8, and the boss stands a
// further gap on, at 11.
void StageStarts::CreateStage(int64_t stageId) {
    const StageInfoData* stage = TableManager::StageInfoTable().TryGetValue(stageId);
    if (!stage) {
        return;
    }
    ClearMonsters(stageId);
    game.SetCurStageId(stageId);

    const float interval = GameVariables::StageMonsterInterval;
    const float gap = 3 * interval;
    float x = gap;
    // The boss takes the place of the last round: 3 rounds with a boss make 2 waves, and 1 round
    // with a boss makes none.
    const int waves = std::max(0, stage->BossId != 0 ? stage->Round - 1 : stage->Round);
    for (int wave = 0; wave < waves; ++wave) {
        // A wave whose arrangement the tables no longer have is left out: the counts below must still
        // match the monsters placed, or the stage could never be cleared.
        if (const StageArrangeInfoData* arrangement = PickArrangement(*stage)) {
            for (const int slot : arrangement->Arranges) {
                // An empty slot still takes up its width, so an arrangement can hold spaces
                // between monsters.
                x += interval;
                if (slot >= 1 && !stage->MonsterIds.empty()) {
                    const int64_t monsterId =
                        stage->MonsterIds[Random::Range(0, static_cast<int>(stage->MonsterIds.size()))];
                    PlaceMonster(monsterId, stage->MonsterLv, false, x);
                }
            }
        }
        x += gap;
    }
    if (stage->BossId > 0) {
        PlaceMonster(stage->BossId, stage->MonsterLv, true, x + gap);
    }
    game.totalMonsterCount = static_cast<int>(game.monsterList.size());
    game.remainMonsterCount = game.totalMonsterCount;
}

// Looks for a monster in three places: the pool, the template, and a bare node as the last resort.
// Init reads the current stage id, so the id has to be set before this call. Null comes back only
// for an id without a table row.
GameMonster* StageStarts::CreateMonster(int64_t monsterId, int monsterLevel, bool isBoss, int sortingOrder,
                                        std::optional<Vector3> localPosition) {
    const MonsterInfoData* info = TableManager::MonsterInfoTable().TryGetValue(monsterId);
    if (!info) {
        return nullptr;
    }
    GameMonster* monster = nullptr;
    std::vector<GameMonster*>& pooled = game.monsterPool[monsterId];
    if (!pooled.empty()) {
        monster = pooled.back();
        pooled.pop_back();
    } else if (Templates::Exists(info->BasePrefabName)) {
        monster = Templates::Instantiate<GameMonster>(info->BasePrefabName, game.RootMonster);
    }
    if (!monster) {
        // A monster whose look is not made yet still fights.
        monster = Node::Create(info->BasePrefabName, game.RootMonster)->AddComponent<GameMonster>();
    }
    if (localPosition) {
        monster->GetNode().SetLocalPosition(*localPosition);
    }
    monster->SetActive(true);
    monster->Init(monsterId, monsterLevel, isBoss, game.CurStageId(), sortingOrder);
    return monster;
}

// The caller takes the monster out of monsterList; left in both, it could be handed out again
// while still listed.
void StageStarts::AddMonsterToPool(GameMonster* monster) {
    if (!monster) {
        return;
    }
    monster->SetActive(false);
    game.monsterPool[monster->MonsterId].push_back(monster);
}

// Works out the speed from 1 each time, so repeated calls do not add up. With a reduced speed of
// 0.6 for 2 targets and a wing reduction of 0.25, the first two ordinary monsters get 0.45, the
// others 0.75, and a boss among the first two 0.6.
void StageStarts::SetMonsterSpeed() {
    const GamePlayer& player = game.ThePlayer();
    for (size_t n = 0; n < game.monsterList.size(); ++n) {
        GameMonster& monster = *game.monsterList[n];
        const bool isSlowed =
            player.Soul.EarthFuryReduceSpeed < 1 && static_cast<int>(n) < player.Soul.TargetCount;
        monster.AttackSpeed = isSlowed ? player.Soul.EarthFuryReduceSpeed : 1;
        if (!monster.IsBoss) {
            monster.AttackSpeed -= monster.AttackSpeed * player.Wing.ReduceAttackSpeed;
        }
    }
}

// Sets the scale again whenever something else has changed it during the slow motion; BuildStage,
// for one, can do so. At the end the player's chosen game speed applies, not the scale found at
// the start.
Routine StageStarts::TimeSlowRoutine(float timeScale, float time) {
    Time::SetTimeScale(timeScale);
    float elapsed = 0;
    while (elapsed < time) {
        co_await NextFrame();
        elapsed = std::min(time, elapsed + Time::DeltaTime());
        if (Time::TimeScale() != timeScale) {
            Time::SetTimeScale(timeScale);
        }
    }
    Time::SetTimeScale(User().SpeedMode().GetGameSpeed());
}

// Built for repeated calls: the flag ends the attempts once the banner is shown or is known not to
// be needed, and ResetForStage lowers it. Missing rows or an empty list leave it down, so a later
// call tries again.
void StageStarts::ShowBossName() {
    if (game.showBossName || game.remainMonsterCount > 1) {
        return;
    }
    const std::optional<CommonGame::StageRows> rows = CommonGame::FindStageRows(game.CurStageId());
    if (!rows) {
        return;
    }
    if (IsBannerlessContent(rows->ContentsType()) || IsFarming(*rows)) {
        game.showBossName = true;
        return;
    }
    if (game.monsterList.empty()) {
        return;
    }
    // The boss comes last of the stage; a stage whose last is an ordinary monster has none to announce.
    const GameMonster& last = *game.monsterList.back();
    if (!last.IsBoss) {
        game.showBossName = true;
        return;
    }
    // With the boss at x 8 and the player at 7.2 the distance of 0.8 is too far; at 7.4 the 0.6 is
    // within 0.7 and the banner appears.
    const float distance = std::abs(last.GetNode().Position().x - game.ThePlayer().GetNode().Position().x);
    if (distance <= BOSS_BANNER_DISTANCE) {
        game.showBossName = true;
        BattleHud::ShowBossStart(last.MonsterId);
    }
}

// Tests the right edge alone, so a node left behind on the other side counts as in range.
bool StageStarts::IsInPlayerScreenRange(const Node& node) const {
    return node.Position().x < BattleHud::ScreenRangeRightX();
}

}  // namespace ember
