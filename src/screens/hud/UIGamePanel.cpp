#include "screens/hud/UIGamePanel.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>

#include "battle/GameManager.h"
#include "battle/actors/GamePlayer.h"
#include "battle/damage/UserDamage.h"
#include "battle/flow/StageSelection.h"
#include "battle/flow/StageStarts.h"
#include "core/log/DebugWrapper.h"
#include "core/options/OptionManager.h"
#include "core/ports/Panels.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/async/Time.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/options/SavedOptions.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/missions/QuestRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "player/rules/offline_rewards/OfflineRewardRules.h"
#include "player/rules/speed_mode/SpeedModeRules.h"
#include "player/rules/stages/StageRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "screens/battle_field/ViewBattleFieldBattleRankingList.h"
#include "screens/hud/BossRaidGauge.h"
#include "screens/hud/MainEntries.h"
#include "screens/hud/RaidSurrender.h"
#include "screens/hud/StageCover.h"
#include "screens/hud/UIEventAlarm.h"
#include "screens/hud/UIGaugeBarDefault.h"
#include "screens/hud/UISideButtonColumns.h"
#include "screens/hud/UITopStatusBar.h"
#include "screens/hud/UITrainingMissionInfo.h"
#include "screens/quest_bar/UIQuestInfo.h"
#include "screens/skill_bar/UIGamePanelSkillListView.h"
#include "screens/speed_mode/UISpeedModePopup.h"
#include "screens/top_bar/UIChangeTopBarResPopup.h"
#include "session/QXVantelManager.h"
#include "session/ranking/RankingCalls.h"
#include "tables/StageKinds.h"
#include "tables/TableManager.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/StageRows.h"
#include "tables/shared/ContentsRows.h"
#include "tables/shared/GameStatusRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/DurationTexts.h"
#include "tables/wording/EffectTexts.h"
#include "tables/wording/NameTexts.h"
#include "ui/events/UIEventManager.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/tweens/TweenBase.h"

namespace ember {

namespace {

using enum ThemeContentsType;

constexpr TextId EGO_DUNGEON_TITLE{15693};
constexpr TextId SOUL_TOWER_TITLE{12715};
constexpr TextId FINAL_TOWER_TITLE{32165};
constexpr TextId FLOOR_TEXT{12721};
constexpr TextId SPEED_MODE_RUNNING_TEXT{16083};
constexpr TextId SPEED_MODE_ENDING_TEXT{16077};
constexpr TextId REPEAT_ADVENTURE_TITLE{9943};
constexpr TextId REPEAT_DUNGEON_TITLE{10493};
// Its own id: the shared one already words the terms of service.
constexpr TextId REPEAT_THEME_BOSS_COUNT{9833};
constexpr TextId AUTO_BOSS_TITLE{10829};
constexpr TextId AUTO_BOSS_COUNT{11764};
constexpr TextId CANCEL_THEME_BOSS_REPEAT{10056};
constexpr TextId CANCEL_REPEAT{10103};
constexpr TextId NO_NEXT_STAGE{10457};
constexpr TextId THEME_LOCKED{11734};
constexpr TextId NO_BOSS_LEFT{10283};
constexpr TextId PLAY_TIME_TEXT{10388};
constexpr TextId RANK_HIDDEN{9907};
constexpr TextId RANK_LOADING{9849};
constexpr TextId OUT_OF_RANKING{9641};
constexpr TextId RANK_PLACE{9526};
constexpr TextId NOT_FIGHTING{10755};

/// The contents where the stage boss mode repeats a challenge.
bool TakesAutoBossMode(const CommonGame::StageRows& rows) {
    const ThemeContentsType type = rows.ContentsType();
    if (type == ADVENTURE) {
        return rows.stage.IsBossStage;
    }
    return type == ORDEAL_DUNGEON || type == SoulTower || type == EgoDungeon || type == SIEGE ||
           type == FINAL_TOWER || UIGamePanel::IsChallengeThemeContents(static_cast<int>(type));
}

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

/// The fights against other players and the event dungeon leave no room for a quest, nor time to go after
/// one.
bool HidesQuestBar(ThemeContentsType type) {
    return type == PVP || type == CovenantofBlood || type == BattleField || type == EVENT_DUNGEON;
}

/// The raids whose surrender waits for the boss's first wound.
bool IsBossRaid(ThemeContentsType type) {
    return type == BOSS_RAID || type == GUILDBOSS_RAID;
}

/// A stage button that was shown stays where it stands, unseen and out of a finger's reach.
void HoldPlaceUnseen(Node& button) {
    auto& fade = *button.GetComponent<CanvasGroup>();
    fade.SetAlpha(0);
    fade.SetBlocksHits(false);
}

void Offer(Node& button, bool isOffered) {
    button.SetActive(isOffered);
    auto& fade = *button.GetComponent<CanvasGroup>();
    fade.SetAlpha(1);
    fade.SetBlocksHits(true);
}

/// The fights whose score comes in with the boss's entrance, a few seconds after the start.
bool BringsScoreWithItsBoss(ThemeContentsType type) {
    return IsBossRaid(type) || type == EVENT_DUNGEON;
}

/// The fights whose gauges come in with the boss's entrance: those with a score, and the battle field, which
/// ranks its score beside the fight instead.
bool BringsGaugesWithItsBoss(ThemeContentsType type) {
    return BringsScoreWithItsBoss(type) || type == BattleField;
}

/// Events may come before the main scene has its player, as they do on the screens' own test benches.
bool HasUser() {
    return UserInfoManager::Find() != nullptr;
}

/// The first boss stage of the list that the player has not cleared.
const StageInfoData* FirstUnclearedBoss(const std::vector<const StageInfoData*>& stages) {
    const StageRules& cleared = User().Stages();
    const auto found = std::ranges::find_if(stages, [&](const StageInfoData* stage) {
        return stage->IsBossStage && !cleared.IsClearStage(stage->Id);
    });
    return found == stages.end() ? nullptr : *found;
}

/// The first stage of the next open adventure theme, when that stage is a boss.
const StageInfoData* NextThemeBoss(int64_t themeId) {
    for (const ThemeInfoData& theme : TableManager::ThemeInfoTable().Values()) {
        if (theme.IsLock || theme.ThemeContentsType != ADVENTURE || theme.Id <= themeId) {
            continue;
        }
        for (const StageInfoData* stage : CommonGame::StagesOfTheme(theme.Id)) {
            if (stage->StageNo == 1 && stage->IsBossStage) {
                return stage;
            }
        }
        return nullptr;
    }
    return nullptr;
}

/// A boss beyond a cleared target: in the first half of its theme, the theme's own next boss; else the
/// opening boss of the next theme.
const StageInfoData* LaterBoss(const StageInfoData& target) {
    const std::vector<const StageInfoData*>& stages = CommonGame::StagesOfTheme(target.ThemeId);
    if (target.StageNo < static_cast<int>(stages.size()) / 2) {
        return FirstUnclearedBoss(stages);
    }
    return NextThemeBoss(target.ThemeId);
}

}  // namespace

REGISTER_COMPONENT(UIGamePanel);

bool UIGamePanel::IsChallengeThemeContents(int themeContentsType) {
    return CommonGame::IsChallengeDungeon(static_cast<ThemeContentsType>(themeContentsType));
}

void UIGamePanel::Bind(Bindings& b) {
    b("StageText", StageText);
    b("PowerText", PowerText);
    b("RankingText", RankingText);
    b("TimeText", TimeText);
    b("OrdealDungeonDebuffText", OrdealDungeonDebuffText);
    b("_textRemainSpeedModeTime", _textRemainSpeedModeTime);
    b("_buttonSpeedMode", _buttonSpeedMode);
    b("FadingImage", FadingImage);
    b("sideButtons", sideButtons);
    b("StartStageNameText", StartStageNameText);
    b("StageBossBtn", StageBossBtn);
    b("SurrenderBtn", SurrenderBtn);
    b("AutoPlayObj", AutoPlayObj);
    b("AutoPlayTitleText", AutoPlayTitleText);
    b("AutoPlayCountText", AutoPlayCountText);
    b("AdventureBtnObj", AdventureBtnObj);
    b("GamePanelNormalSideUI", GamePanelNormalSideUI);
    b("DefaultGaugeObj", DefaultGaugeObj);
    b("RaidGaugeObj", RaidGaugeObj);
    b("RootCompleteObj", RootCompleteObj);
    b("RaidDamageObj", RaidDamageObj);
    b("OfflineRewardObj", OfflineRewardObj);
    b("LifeTimeGauge", LifeTimeGauge);
    b("MonsterGauge", MonsterGauge);
    b("BossRaidLifeGaugeBar", BossRaidLifeGaugeBar);
    b("BossRaidGroggyGaugeBar", BossRaidGroggyGaugeBar);
    b("TopStatusBar", TopStatusBar);
    b("TrainingMissionInfo", TrainingMissionInfo);
    b("SkillView", SkillView);
    b("EventAlarm", EventAlarm);
    b("AutoStartTimerObj", AutoStartTimerObj);
    b("AutoStartTimeText", AutoStartTimeText);
    b("DropItemListView", DropItemListView);
    BindSideButtons(b);
    BindRaidScore(b);
    b("QuestInfo", QuestInfo);
    b.Handler("OnAdventureBossBtnClick", &UIGamePanel::OnAdventureBossBtnClick);
    b.Handler("OnCancelAutoPlayBtnClick", &UIGamePanel::OnCancelAutoPlayBtnClick);
    b.Handler("OnSurrenderBtnClick", &UIGamePanel::OnSurrenderBtnClick);
}

void UIGamePanel::OnEnable() {
    UIEventManager::Register(UIEventType::UPDATE_TRAINING_MISSION, this,
                             &UIGamePanel::OnUpdateTrainingMissionEvent);
    UIEventManager::Register(UIEventType::UPDATE_TRAINING_MISSION, this,
                             &UIGamePanel::OnUpdateTrainingMission);
    UIEventManager::Register(UIEventType::EVENT_CLEAR_STAGE, this, &UIGamePanel::OnUpdateStageClear);
    UIEventManager::Register(UIEventType::UPDATE_USER_RANKING, this, &UIGamePanel::OnUpdateUserRanking);
    UIEventManager::Register(UIEventType::EVENT_UPDATE_PLAYER_EFFECT, this,
                             &UIGamePanel::OnUpdatePlayerEffect);
}

void UIGamePanel::OnDisable() {
    UIEventManager::UnregisterAll(this);
}

void UIGamePanel::Show() {
    SetActive(true);
    EventAlarm->SetUI(true);
    SkillView->RefreshUI(true, true);
    StartSideRoutines();
    _buttonSpeedMode->clicked.Clear();
    _buttonSpeedMode->SetOnClick(this, &UIGamePanel::OnSpeedModeBtnClick);
    UIEventManager::Call(UIEventType::UPDATE_TRAINING_MISSION,
                         UpdateTrainingMissionEventData{.ResetUI = true});
    QuestInfo->SetActiveQuestInfo(true);
}

void UIGamePanel::HideSkillView() {
    SkillView->SetActive(false);
}

void UIGamePanel::ShowSkillView() {
    SkillView->SetActive(true);
    SkillView->RefreshUI(true, false);
}

void UIGamePanel::OnSpeedModeBtnClick() {
    if (User().SpeedMode().GetRemainSpeedModeTime() > 0) {
        UINoticeManager::ShowDefaultNotice(SPEED_MODE_RUNNING_TEXT);
        return;
    }
    PushPanel<UISpeedModePopup>();
}

void UIGamePanel::SetUI(int64_t stageId) {
    const StageInfoData* stage = TableManager::StageInfoTable().TryGetValue(stageId);
    if (!stage) {
        return;
    }
    curStageId = stageId;
    SetStageTitle(stageId);
    UpdateAutoPlayBtnUI();
    TriggerUpdateRank();
    ShowBattleUI();
    UpdateTimeText();
    UpdateSpeedModeTimeText();
    SetOrdealDungeonDebuffText();
    QuestInfo->SetActiveQuestInfo(!HidesQuestBar(static_cast<ThemeContentsType>(stage->ThemeId)));
    SetTopStatusBar();
    RefreshSideButtons();
    Redraw();
}

void UIGamePanel::Redraw() {
    if (!HasUser()) {
        return;
    }
    UpdateUserPower();
    OfflineRewardObj->SetActive(User().OfflineRewards().HasOfflineReward());
    UpdateLobbyBtn();
}

void UIGamePanel::SetStageTitle(int64_t stageId) {
    const StageInfoData& stage = *TableManager::StageInfoTable().TryGetValue(stageId);
    std::optional<TextId> tower;
    switch (static_cast<ThemeContentsType>(stage.ThemeId)) {
        case EgoDungeon:
            tower = EGO_DUNGEON_TITLE;
            break;
        case SoulTower:
            tower = SOUL_TOWER_TITLE;
            break;
        case FINAL_TOWER:
            tower = FINAL_TOWER_TITLE;
            break;
        default:
            break;
    }
    if (tower) {
        StageText->SetText(Localization::Dev(*tower) + " " + Localization::Dev(FLOOR_TEXT, stage.StageNo));
    } else {
        StageText->SetText(CommonUI::GetStageNameWithoutDifficulty(stageId));
    }
}

void UIGamePanel::SetTopStatusBar() {
    const TopBarResIds ids = CommonGame::GetTopBarResId();
    // The status bar lists them in the reverse order of the player's choice; the portrait opens the
    // character's details.
    TopStatusBar->SetUI([] { MainEntries::Push("UICharacterInfoPopup")({}); }, false,
                        {ids[2], ids[1], ids[0]});
    TopStatusBar->SetOnResValuesClick([] {
        if (Ref<UIChangeTopBarResPopup> popup = PushPanel<UIChangeTopBarResPopup>()) {
            popup->SetUI();
        }
    });
}

void UIGamePanel::ShowBattleUI() {
    const std::optional<ThemeContentsType> type = CurContentsType();
    if (!type) {
        return;
    }
    ShowRaidGaugeBlock(false);
    // The camera draws back as a raid's boss comes in, and the fighters' heads sink with it.
    sideButtons->HoldTheRoom(BringsScoreWithItsBoss(*type));
    if (BossRaidGauge::IsRaidStyleContents(*type)) {
        if (*type == BattleField) {
            // A battle field fight takes the whole screen; buttons beside it would cover its fighters and lie
            // under its result, which the fight's end shows over them.
            GamePanelNormalSideUI->SetActive(false);
        }
        DefaultGaugeObj->SetActive(false);
        // The boss raids have no view of their own with a way out, so their surrender stands where the other
        // fights have it; the battle field and the event dungeon give up from their views.
        RootCompleteObj->SetActive(IsBossRaid(*type));
        AdventureBtnObj->SetActive(false);
    } else if (*type == FINAL_TOWER) {
        GamePanelNormalSideUI->SetActive(false);
        DefaultGaugeObj->SetActive(true);
        RootCompleteObj->SetActive(false);
        AdventureBtnObj->SetActive(false);
    } else {
        GamePanelNormalSideUI->SetActive(true);
        DefaultGaugeObj->SetActive(true);
        RootCompleteObj->SetActive(true);
    }
    ShowRaidScoreBlock(false);
    RaidComboText->SetActive(false);
    SetActiveBattleFieldRanking(false);
}

void UIGamePanel::ShowRaidGaugeBlock(bool isShown) {
    const std::optional<ThemeContentsType> type = CurContentsType();
    ShowHoldingRoom(*RaidGaugeObj, isShown, type && BringsGaugesWithItsBoss(*type));
}

void UIGamePanel::ShowRaidScoreBlock(bool isShown) {
    const std::optional<ThemeContentsType> type = CurContentsType();
    ShowHoldingRoom(*RaidDamageObj, isShown, type && BringsScoreWithItsBoss(*type));
}

// Hidden until the boss brings it, a block keeps its room: else Give up, the effect icons and the quest bar
// below it would slide down as it comes in.
void UIGamePanel::ShowHoldingRoom(Node& block, bool isShown, bool holdsRoom) {
    block.SetActive(isShown || holdsRoom);
    block.GetComponent<CanvasGroup>()->SetAlpha(isShown ? 1 : 0);
}

void UIGamePanel::UpdateAutoPlayBtnUI() {
    const GameManager& game = GameManager::Instance();
    const int cur = game.CurAutoPlayCount();
    const int max = game.MaxAutoPlayCount();
    AdventureBtnObj->SetActive(false);
    const std::optional<CommonGame::StageRows> rows = CommonGame::FindStageRows(curStageId);
    if (!rows) {
        DebugWrapper::LogErrorFormat("{0} 스테이지 id가 잘못 설정 되어 오토 플레이 버튼 설정 불가",
                                     curStageId);
        return;
    }
    const ThemeContentsType type = rows->ContentsType();
    if (max >= 1) {
        AutoPlayObj->SetActive(true);
        const bool isAdventure = type == ADVENTURE || type == THEME_BOSS;
        AutoPlayTitleText->SetText(isAdventure ? REPEAT_ADVENTURE_TITLE : REPEAT_DUNGEON_TITLE);
        AutoPlayCountText->SetText(type == THEME_BOSS ? Localization::Dev(REPEAT_THEME_BOSS_COUNT, max)
                                                      : Localization::Dev("({0}/{1})", cur, max));
    } else if (game.AutoStageBossMode() && TakesAutoBossMode(*rows)) {
        AutoPlayObj->SetActive(true);
        AutoPlayTitleText->SetText(AUTO_BOSS_TITLE);
        AutoPlayCountText->SetText(AUTO_BOSS_COUNT);
    } else {
        AutoPlayObj->SetActive(false);
        AdventureBtnObj->SetActive(type != FINAL_TOWER);
    }
}

void UIGamePanel::OnCancelAutoPlayBtnClick() {
    const std::optional<ThemeContentsType> type = CurContentsType();
    if (type == ADVENTURE) {
        StopAutoPlay();
        return;
    }
    const TextId question = type == THEME_BOSS ? CANCEL_THEME_BOSS_REPEAT : CANCEL_REPEAT;
    UIConfirmPopupManager::CreateConfirmPopup(Localization::Dev(question), BtnType::TWO_BTN,
                                              {.onLeftClick = Callback(this, &UIGamePanel::StopAutoPlay)});
}

void UIGamePanel::StopAutoPlay() {
    StageSelection& selection = GameManager::Instance().Selection();
    selection.CancelAutoStageBossMode();
    selection.CancelAutoPlayMode();
    UpdateAutoPlayBtnUI();
}

void UIGamePanel::UpdateUserPower() {
    PowerText->SetText(CommonUI::GetDamageText(std::floor(User().TotalStats().GetUserBattlePower())));
}

void UIGamePanel::UpdateTimeText() {
    const auto span = TimeSpan(static_cast<int64_t>(GameManager::Instance().GamePlayTimeTick));
    TimeText->SetText(
        Localization::Dev(PLAY_TIME_TEXT, static_cast<int64_t>(span.TotalSeconds()), span.Milliseconds()));
}

void UIGamePanel::UpdateSpeedModeTimeText() {
    const auto seconds = static_cast<int>(User().SpeedMode().GetRemainSpeedModeTime());
    if (seconds < 1) {
        _textRemainSpeedModeTime->SetText(SPEED_MODE_ENDING_TEXT);
        return;
    }
    _textRemainSpeedModeTime->SetText(CommonUI::TimeToStringMMSS(TimeSpan(0, 0, seconds)));
}

void UIGamePanel::SetOrdealDungeonDebuffText() {
    OrdealDungeonDebuffType debuffType{};
    double debuffValue = 0;
    CommonGame::GetOrdealDungeonDebuffValue(User(), curStageId, debuffType, debuffValue);
    const bool hasDebuff = static_cast<int>(debuffType) != 0;
    OrdealDungeonDebuffText->SetActive(hasDebuff);
    if (hasDebuff) {
        OrdealDungeonDebuffText->SetText(CommonGame::GetOrdealDebuffDescStr(debuffType, debuffValue));
    }
}

void UIGamePanel::Update() {
    const GameManager* game = GameManager::Find();
    if (!game) {
        return;
    }
    const GameState state = game->CurState();
    if (state != GameState::ROUNDING && state != GameState::GAME_OVER && state != GameState::WAITING) {
        return;
    }
    if (const GamePlayer* player = game->Player) {
        SetPlayerGaugeBar(player->CurHp, player->GetMaxHp());
    }
    UpdateTimeText();
    UpdateSpeedModeTimeText();
}

// Behind a popup the fight shows dimmed, and its stages change there in view: a black cover would only flash
// through the popup's backdrop.
bool UIGamePanel::IsUnderPanel() {
    return IsAnyPanelOpen();
}

void UIGamePanel::Uncover() {
    fadeInOutRoutine.StopAndClear();
    FadingImage->SetActive(false);
}

void UIGamePanel::FadeIn(float time) {
    if (IsUnderPanel()) {
        Uncover();
        return;
    }
    RestartRoutine(fadeInOutRoutine, Fade(true, time));
}

void UIGamePanel::FadeOut(float time) {
    // A cover that is not there has nothing to fade from, and fading it would flash it first.
    if (!FadingImage->ActiveSelf()) {
        return;
    }
    RestartRoutine(fadeInOutRoutine, Fade(false, time));
}

Routine UIGamePanel::Fade(bool towardsBlack, float time) {
    return StageCover::Fade(FadingImage, towardsBlack, time);
}

void UIGamePanel::SetBlack() {
    if (IsUnderPanel()) {
        Uncover();
        return;
    }
    StageCover::SetBlack(*FadingImage);
    fadeInOutRoutine.StopAndClear();
}

void UIGamePanel::ShowStartStageText() {
    if (IsUnderPanel()) {
        startStageTextRoutine.StopAndClear();
        // Else the last stage's name would come out from under the popup.
        StartStageNameText->SetActive(false);
        return;
    }
    RestartRoutine(startStageTextRoutine, StartStageText());
}

Routine UIGamePanel::StartStageText() {
    if (!StageCover::ShowStageName(*StartStageNameText, *FadingImage, curStageId)) {
        co_return;
    }
    const double shownAt = Time::UnscaledTime();
    fadeInOutRoutine.StopAndClear();
    co_await WaitSeconds(StageCover::NAME_SECONDS);
    RestartRoutine(fadeInOutRoutine, Fade(false, StageCover::NAME_FADE_SECONDS));
    // The name's tweens fade it out, but stand still where they are while its room is off, as a battle
    // field has it: so it goes at the end of its time, whatever they did.
    const double shownFor = Time::UnscaledTime() - shownAt;
    co_await WaitSecondsRealtime(std::max(StageCover::StageNameSeconds(*StartStageNameText) - shownFor, 0.0));
    StartStageNameText->SetActive(false);
}

// While a stage is prepared its buttons are out of sight and reach, but keep their places: over a tab they
// stand in a row, which would close up around them at every stage start and move what lies beside it.
void UIGamePanel::SetStageBtn(bool active) {
    Node* const buttons[] = {&_buttonSpeedMode->GetNode(), StageBossBtn.Get(), SurrenderBtn.Get()};
    if (!active) {
        for (Node* button : buttons) {
            HoldPlaceUnseen(*button);
        }
        return;
    }
    const std::optional<CommonGame::StageRows> rows = CommonGame::FindStageRows(curStageId);
    if (!rows) {
        DebugWrapper::LogWarning("테이블에 데이터 없음");
        for (Node* button : buttons) {
            Offer(*button, false);
        }
        return;
    }
    Offer(_buttonSpeedMode->GetNode(),
          User().SpeedMode().CanSpeedMode() && !SharedData().contentsLock->speedMode);
    const bool isChallenge = rows->ContentsType() == ADVENTURE && !rows->stage.IsBossStage;
    Offer(*StageBossBtn, isChallenge);
    Offer(*SurrenderBtn, !isChallenge);
}

void UIGamePanel::OnAdventureBossBtnClick() {
    UserInfoManager& user = User();
    if (user.Contents().IsLockedContents(ContentsLockType::ADVENTURE_PANEL, true)) {
        return;
    }
    const StageInfoData* target =
        TableManager::StageInfoTable().TryGetValue(user.Stages().GetLastAdventureStageId() + 1);
    if (!target) {
        UINoticeManager::ShowDefaultNotice(NO_NEXT_STAGE);
        return;
    }
    const ThemeInfoData* theme = TableManager::ThemeInfoTable().TryGetValue(target->ThemeId);
    if (!theme) {
        return;
    }
    if (theme->IsLock) {
        UINoticeManager::ShowDefaultNotice(THEME_LOCKED);
        return;
    }
    const StageInfoData* boss = user.Stages().IsClearStage(target->Id) ? LaterBoss(*target) : target;
    if (!boss) {
        UINoticeManager::ShowDefaultNotice(NO_BOSS_LEFT);
        return;
    }
    GameManager::Instance().SetAutoStageBossMode(true);
    UIEventManager::Call(UIEventType::EVENT_STAGE_SELECT,
                         StageSelectEventData{.StageId = boss->Id, .IsRetry = false, .AutoPlayCount = 0});
}

void UIGamePanel::OnSurrenderBtnClick() {
    GameManager& game = GameManager::Instance();
    if (!game.Stages().CanStartStage(true)) {
        return;
    }
    if (game.CurState() != GameState::ROUNDING) {
        UINoticeManager::ShowDefaultNotice(NOT_FIGHTING);
        return;
    }
    const std::optional<ThemeContentsType> type = CurContentsType();
    if (!type) {
        return;
    }
    if (*type == BattleField) {
        RaidSurrender::ConfirmBattleFieldSurrender();
        return;
    }
    if (IsBossRaid(*type) && !RaidSurrender::HasRaidBossTakenDamage()) {
        return;
    }
    game.Selection().SurrenderGame();
}

void UIGamePanel::TriggerUpdateRank() {
    if (_lastRank && _lastSyncTime &&
        (TimeManager::ServerTimeKstNow() - *_lastSyncTime).TotalMinutes() < UPDATE_RANK_MIN) {
        return;
    }
    if (_rankRead.running) {
        _rankRead.askedAgain = true;
        return;
    }
    // Nothing waits for the rank.
    Task<> read = ReadRank();
}

Task<> UIGamePanel::ReadRank() {
    _rankRead.running = true;
    co_await UpdateRankingText();
    const bool askedAgain = _rankRead.askedAgain;
    _rankRead = {};
    if (askedAgain) {
        TriggerUpdateRank();
    }
}

Task<> UIGamePanel::UpdateRankingText() {
    if (OptionManager::GetOption(OptionType::SHOW_RANKING) == 0) {
        RankingText->SetText(RANK_HIDDEN);
        co_return;
    }
    RankingText->SetText(RANK_LOADING);
    QXVantelManager* session = QXVantelManager::Find();
    if (!session) {
        co_return;
    }
    std::optional<int> rank;
    try {
        rank = co_await session->Of<RankingCalls>().GetMyRanking(ServerSaveDataType::GET_RANKING_STAGE);
    } catch (const std::exception&) {
        // The cache stays as it was, so the next trigger reads again; the place last read is still the best
        // known.
        if (_lastRank) {
            ShowRank(*_lastRank);
        }
        co_return;
    }
    if (!_rankRead.outdated) {
        _lastRank = rank;
        _lastSyncTime = TimeManager::ServerTimeKstNow();
    }
    ShowRank(*rank);
}

void UIGamePanel::ShowRank(int rank) {
    if (rank < 1 || rank > SharedData().gameVariableData->maxStageRankingCnt) {
        RankingText->SetText(OUT_OF_RANKING);
        return;
    }
    RankingText->SetText(Localization::Dev(RANK_PLACE, rank));
}

void UIGamePanel::OnUpdateTrainingMissionEvent() {
    if (!HasUser()) {
        return;
    }
    UserInfoManager& user = User();
    if (user.TrainingMissions().IsLastTrainingMission()) {
        // Only the end of the chain, or having no quest at all, picks one: a launch keeps the one in hand.
        user.Quests().RefreshQuestAfterTraining();
    }
    QuestInfo->Show();
}

void UIGamePanel::OnUpdateTrainingMission(const UpdateTrainingMissionEventData& data) {
    if (HasUser()) {
        TrainingMissionInfo->OnUpdateTrainingMission(data);
    }
}

void UIGamePanel::OnUpdateStageClear() {
    TriggerUpdateRank();
}

void UIGamePanel::OnUpdateUserRanking() {
    // The board has just taken the player's stage, or the option changed: the place held for an hour is
    // stale.
    _lastRank.reset();
    _rankRead.outdated = _rankRead.running;
    TriggerUpdateRank();
}

}  // namespace ember
