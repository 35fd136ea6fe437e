/*
 * Shows one battle field monster and starts the fight against it. The static entry hands the
 * monster to the instance, which pushes itself, draws the model and texts, and then starts up to
 * two one-second timers: one follows the monster's stay on the map, the other the wait for the
 * next try. Confirming the enter button runs a coroutine that asks the server first and prepares
 * the loadout and the stage after it has accepted. Day values, popups, map reload and fight start
 * go through virtual methods, so a derived detail can replace them while the drawing and timers
 * here stay shared.
 */
#include "screens/battle_field/UIBattleFieldMonsterDetailPanel.h"

#include "battle/GameManager.h"
#include "battle/flow/StageSelection.h"
#include "battle/flow/StageStarts.h"
#include "core/input/InputManager.h"
#include "core/log/DebugWrapper.h"
#include "core/texts/Localization.h"
#include "engine/async/Time.h"
#include "engine/base/Errors.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/preset/Preset.h"
#include "player/rules/stages/StageStartRules.h"
#include "screens/battle_field/BattleFieldFightScreens.h"
#include "screens/battle_field/UIBattleFieldRankingListPopup.h"
#include "screens/battle_field/UIBattleFieldRewardInfoPopup.h"
#include "screens/battle_field/UIShockTroopRewardInfoPopup.h"
#include "tables/StageKinds.h"
#include "tables/wording/DurationTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/effects/UIModeling.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/popups/UIHelpPopupManager.h"
#include "ui/tasks/CtsHelper.h"

namespace ember {
namespace {

using Player::BattleField;
using Player::Preset;

constexpr TextId HELP_TITLE_TEXT{12168};
// The battle field's own help: the guild raid's text went by the same id.
constexpr TextId HELP_TEXT{12599};
constexpr TextId TRY_COUNT_TEXT{12117};
constexpr TextId PLAYABLE_TIME_TEXT{12413};
constexpr TextId NO_LONGER_FIGHTABLE_TEXT{12408};
constexpr TextId GONE_TEXT{12421};
constexpr TextId LEAVING_IN_TEXT{12422};
constexpr TextId ENTER_CONFIRM_TEXT{12630};
constexpr TextId CONTENTS_NAME_TEXT{12383};
constexpr TextId START_REFUSED_TEXT{11808};
constexpr TextId STOP_TIMER_TEXT{21444};
constexpr const char* ATTACK_ANIMATION = "attack_1";
constexpr const char* IDLE_ANIMATION = "idle";
constexpr double SHOW_ATTACK_SECONDS = 1;
constexpr double TIMER_STEP_SECONDS = 1;
constexpr Vector3 MODEL_OFFSET{0, -0.25f, 0};
constexpr float MODEL_ORTH_SIZE = 0.9f;
/// The battle field's fights keep their loadout in the content preset of this id.
constexpr int CONTENT_PRESET_ID = 0;

// Leaves the optional empty as well as cancelled. A moved-from std::optional still counts as
// holding a value, so without the reset a later look at the member would find a used-up source.
void CancelTimer(std::optional<CancellationSource>& source) {
    CtsHelper::CancelAndDispose(std::move(source));
    source.reset();
}

// Used for its wait alone, which is why the callback is empty. The fight's start awaits it twice,
// before asking the server and again before the stage is started.
Task<> WaitForStage() {
    return GameManager::Instance().Stages().ExecuteWhenStageReadyAsync(Localization::Dev(CONTENTS_NAME_TEXT),
                                                                       [] {});
}

}  // namespace

REGISTER_COMPONENT(UIBattleFieldMonsterDetailPanel);

void UIBattleFieldMonsterDetailPanel::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("MonsterRawImage", MonsterRawImage);
    b("EnterBtn", EnterBtn);
    b("_textEnterRemainTIme", _textEnterRemainTIme);
    b("_goEnterRemainTIme", _goEnterRemainTIme);
    b("_goAlreadyFought", _goAlreadyFought);
    b("_textRemainTime", _textRemainTime);
    b("_textExistTime", _textExistTime);
    b("_textTryCount", _textTryCount);
    b("_buttonHelp", _buttonHelp);
    b("_buttonReward", _buttonReward);
    b("_buttonRanking", _buttonRanking);
    b("recordOffUis", recordOffUis);
    b.Handler("OnEnterBtnClick", &UIBattleFieldMonsterDetailPanel::OnEnterBtnClick);
}

// Does nothing when the panel or the monster is missing. The monster is copied into the shared
// current one before the pointer is moved on, because it is empty here after the move.
void UIBattleFieldMonsterDetailPanel::Open(std::shared_ptr<MonsterCache> cache, bool isRecord) {
    const Ref<UIBattleFieldMonsterDetailPanel> panel = UIManagedPanel::Get<UIBattleFieldMonsterDetailPanel>();
    if (!panel || !cache) {
        return;
    }
    // A fight keeps the monster it began on: its finish, ranking and result are that monster's.
    if (!*BattleField::IsBattleField) {
        *BattleField::CurrentMonsterCache = cache;
    }
    panel->Show(std::move(cache), isRecord);
}

// The monster must be in place before the panel is pushed and drawn, since the drawing methods
// read _cache without a null check.
void UIBattleFieldMonsterDetailPanel::Show(std::shared_ptr<MonsterCache> cache, bool isRecord) {
    _cache = std::move(cache);
    _isRecord = isRecord;
    Init();
    PushPanel(*this);
    SetUI();
}

// Connects the buttons once per panel instance, however often it is shown. FetchPopups is virtual
// and is called here rather than from a constructor, where an override of a derived class would
// not be reached.
void UIBattleFieldMonsterDetailPanel::Init() {
    if (_init) {
        return;
    }
    _init = true;
    FetchPopups();
    _buttonHelp->SetOnClick(this, &UIBattleFieldMonsterDetailPanel::OnClickHelp);
    _buttonReward->SetOnClick(this, &UIBattleFieldMonsterDetailPanel::OnClickReward);
    _buttonRanking->SetOnClick(this, &UIBattleFieldMonsterDetailPanel::OnClickRanking);
}

void UIBattleFieldMonsterDetailPanel::FetchPopups() {
    _uIBattleFieldRewardInfoPopup = UIManagedPanel::Get<UIBattleFieldRewardInfoPopup>();
    _uIBattleFieldRankingListPopup = UIManagedPanel::Get<UIBattleFieldRankingListPopup>();
}

// Tells through needClose whether the panel has nothing left to show on the map; the enter button
// then reloads the map and closes. With isNotice false the question is asked for the button's
// state alone.
bool UIBattleFieldMonsterDetailPanel::CheckIsAttackableWithToast(bool& needClose, bool isNotice) const {
    return _cache->CheckIsAttackableWithToast(needClose, isNotice);
}

// Counts as zero while no status has been loaded, so the entries text can be drawn before the
// first answer.
int UIBattleFieldMonsterDetailPanel::LeftCount() const {
    const std::shared_ptr<BattleField::StatusCache>& status = *BattleField::LastStatusCache;
    return status ? status->LeftCount() : 0;
}

int UIBattleFieldMonsterDetailPanel::DailyPlayableSeconds() const {
    const std::shared_ptr<BattleField::StatusCache>& status = *BattleField::LastStatusCache;
    return status ? status->DailyPlayableSeconds() : 0;
}

void UIBattleFieldMonsterDetailPanel::ReloadMap(int region) const {
    BattleField::TryOpenBattleFieldAsync(region, nullptr);
}

int UIBattleFieldMonsterDetailPanel::CurrentRegion() const {
    return *BattleField::CurrentRegion;
}

void UIBattleFieldMonsterDetailPanel::OnClickHelp() {
    UIHelpPopupManager::CreateHelpPopup(HELP_TITLE_TEXT, HELP_TEXT);
}

// A boss has a reward popup of its own, opened through its static entry. Other monsters use the
// popup fetched in Init, and the click does nothing if that one was not found.
void UIBattleFieldMonsterDetailPanel::OnClickReward() {
    if (_cache->IsBoss()) {
        UIShockTroopRewardInfoPopup::Open(_cache);
    } else if (_uIBattleFieldRewardInfoPopup) {
        _uIBattleFieldRewardInfoPopup->Open(_cache);
    }
}

void UIBattleFieldMonsterDetailPanel::OnClickRanking() {
    if (_uIBattleFieldRankingListPopup) {
        PushPanel(*_uIBattleFieldRankingListPopup);
    }
}

void UIBattleFieldMonsterDetailPanel::Close() {
    OnBackBtnClick();
}

// Both timers must stop here: they write to this panel's texts, and the one for the stay would
// otherwise reload the map and call Close on a panel that is already closed.
void UIBattleFieldMonsterDetailPanel::OnClose() {
    CancelTimer(_timerCts);
    CancelTimer(_enterTimerCts);
    if (UIModeling* modeling = UIModeling::FindStage()) {
        modeling->Hide();
    }
}

void UIBattleFieldMonsterDetailPanel::SetActiveRecordUI(bool active) {
    for (const Ref<Node>& node : recordOffUis) {
        node->SetActive(active);
    }
}

std::string UIBattleFieldMonsterDetailPanel::TimeToStringMMSS(TimeSpan time) {
    return CommonUI::TimeToStringMMSS(time);
}

// The model is put on the stage by RefreshUI before the routine plays its animations. Restarting
// the slot replaces a greeting that still runs for the monster shown before.
void UIBattleFieldMonsterDetailPanel::SetUI() {
    RefreshUI();
    RestartRoutine(showRoutine, ShowRoutine());
}

Routine UIBattleFieldMonsterDetailPanel::ShowRoutine() {
    UIModeling* modeling = UIModeling::FindStage();
    if (!modeling) {
        co_return;
    }
    modeling->PlayAnimation(0, ATTACK_ANIMATION);
    co_await WaitSecondsRealtime(SHOW_ATTACK_SECONDS);
    modeling->PlayAnimation(0, IDLE_ANIMATION);
}

bool UIBattleFieldMonsterDetailPanel::ShowModel() {
    UIModeling* modeling = UIModeling::FindStage();
    if (!modeling) {
        return false;
    }
    modeling
        ->Show(MonsterRawImage.Get(), ResourceType::PREFAB_CHARACTER, _cache->ResName(), MODEL_OFFSET, false,
               true)
        .SetOrthSize(MODEL_ORTH_SIZE);
    const std::vector<Ref<Node>>& models = modeling->GetCharacterList();
    if (models.empty() || !models.front()) {
        return false;
    }
    models.front()->SetLocalScale({1, 1, 1});
    return true;
}

// The silent form of the check, for drawing: no notice is asked for and the wish to close is
// dropped.
bool UIBattleFieldMonsterDetailPanel::IsAttackable() const {
    bool needClose = false;
    return CheckIsAttackableWithToast(needClose, false);
}

// Draws everything from _cache and restarts both timers. Without a model it returns before
// touching a text, a button or a timer, so what was shown stays consistent.
void UIBattleFieldMonsterDetailPanel::RefreshUI() {
    if (!ShowModel()) {
        return;
    }
    SetActiveRecordUI(!_isRecord);
    EnterBtn->DoClick(IsAttackable());
    _goEnterRemainTIme->SetActive(false);
    // A monster is challenged once: no later try comes to count down to.
    const bool isFought = _cache->HasAttacked();
    _goAlreadyFought->SetActive(isFought);
    ShowEntries();
    ShowStay();
    // The old countdown is cancelled before a new source takes its place, so two loops never write
    // the same button. The source is made even when no countdown follows; the loop starts only for
    // a monster not yet fought whose next try is still to come.
    CancelTimer(_enterTimerCts);
    _enterTimerCts.emplace();
    if (!isFought && !_cache->CanTry()) {
        CooldownTimer(_enterTimerCts->Token());
    }
}

void UIBattleFieldMonsterDetailPanel::Redraw() {
    if (!_cache) {
        return;
    }
    ShowEntries();
    _goAlreadyFought->SetActive(_cache->HasAttacked());
    // A countdown to the next try keeps the button off until it ends.
    if (!_goEnterRemainTIme->ActiveSelf()) {
        // Reached only when no countdown is visible. While one is, ShowCooldown owns the button
        // and switches it back itself once the time is up.
        EnterBtn->DoClick(IsAttackable());
    }
}

void UIBattleFieldMonsterDetailPanel::ShowEntries() {
    _textTryCount->SetText(Localization::Dev(TRY_COUNT_TEXT, LeftCount()));
    _textRemainTime->SetText(
        _cache->IsSurvival()
            ? Localization::Dev(PLAYABLE_TIME_TEXT,
                                TimeToStringMMSS(TimeSpan::FromSeconds(DailyPlayableSeconds())))
            : Localization::Dev(NO_LONGER_FIGHTABLE_TEXT));
}

// Tells three stages apart. A monster that can be fought shows its delete time and is polled until
// that ends; one that can no longer be fought but is still there counts down its leaving; one that
// has left shows the gone text and gets no timer.
void UIBattleFieldMonsterDetailPanel::ShowStay() {
    const bool survives = _cache->IsSurvival();
    _textExistTime->SetText(survives ? _cache->MonsterDeleteTimeText() : Localization::Dev(GONE_TEXT));
    CancelTimer(_timerCts);
    _timerCts.emplace();
    if (survives) {
        FightableTimer(_timerCts->Token());
    } else if (_cache->IsRealSurvival()) {
        DisappearanceTimer(_timerCts->Token());
    }
}

// Polls once a second until the monster can no longer be fought, then hands over to the leaving
// countdown. It keeps its own pointer, so the loop goes on asking about the monster it began with
// even if _cache changes during a wait.
Task<> UIBattleFieldMonsterDetailPanel::FightableTimer(CancellationToken token) {
    const std::shared_ptr<MonsterCache> cache = _cache;
    while (cache->IsSurvival()) {
        co_await DelayRealtime(TIMER_STEP_SECONDS, token);
        if (token.IsCancellationRequested()) {
            co_return;
        }
    }
    // No longer fightable: the detail counts down its leaving, or takes it off at once when it has left.
    Redraw();
    // This cancels the source the coroutine itself runs under, which is harmless as its token is
    // not read again. The fresh source lets OnClose stop the countdown that follows.
    CancelTimer(_timerCts);
    _timerCts.emplace();
    DisappearanceTimer(_timerCts->Token());
}

// Writes the time and waits one step before it first asks whether the monster is still there, so
// the text is set at least once. After the departure a record is redrawn in place, while a live
// detail reloads its map and closes.
Task<> UIBattleFieldMonsterDetailPanel::DisappearanceTimer(CancellationToken token) {
    const std::shared_ptr<MonsterCache> cache = _cache;
    do {
        _textExistTime->SetText(Localization::Dev(
            LEAVING_IN_TEXT, CommonUI::TimeToStringCountdown(cache->LeftTimeUntilRealDisappeared())));
        co_await DelayRealtime(TIMER_STEP_SECONDS, token);
        if (token.IsCancellationRequested()) {
            co_return;
        }
    } while (cache->IsRealSurvival());
    if (_isRecord) {
        // The redraw does not loop back here: with the monster gone, ShowStay writes the gone text
        // and starts no timer.
        RefreshUI();
        co_return;
    }
    ReloadMap(CurrentRegion());
    Close();
}

// Runs until it is cancelled, also past the end of the wait, so the button keeps following the
// attack check every second. Cancelling during the delay ends the loop before another drawing.
Task<> UIBattleFieldMonsterDetailPanel::CooldownTimer(CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        ShowCooldown();
        co_await DelayRealtime(TIMER_STEP_SECONDS, token);
    }
}

void UIBattleFieldMonsterDetailPanel::ShowCooldown() {
    const TimeSpan left = _cache->LeftTimeNextCanTry();
    if (left > TimeSpan::Zero()) {
        EnterBtn->DoClick(false);
        _goEnterRemainTIme->SetActive(true);
        _textEnterRemainTIme->SetText(CommonUI::TimeToStringCountdown(left));
        return;
    }
    EnterBtn->DoClick(IsAttackable());
    _goEnterRemainTIme->SetActive(false);
}

// Asks with notices on, so a refusal can tell the player why. A refusal leaves the panel open
// unless the check also asks to close, in which case the monster's own region is reloaded.
void UIBattleFieldMonsterDetailPanel::OnEnterBtnClick() {
    bool needClose = false;
    if (CheckIsAttackableWithToast(needClose, true)) {
        UIConfirmPopupManager::CreateConfirmPopup(
            Localization::Dev(ENTER_CONFIRM_TEXT), BtnType::TWO_BTN,
            {.onLeftClick = Callback(this, [this] { PreEnterRoutine(); })});
        return;
    }
    if (needClose) {
        ReloadMap(_cache->RegionId());
        Close();
    }
}

// Runs in a fixed order: wait for the stage, have the server accept, show the stop timer, load the
// preset, wait again, start. A refused start returns before anything of the fight has been
// touched, and the input lock lasts until the coroutine ends.
Task<> UIBattleFieldMonsterDetailPanel::PreEnterRoutine() {
    co_await WaitForStage();
    // Kept locally because the panel may take another monster during the awaits below; the start
    // request and the stage id must belong to the same one.
    const std::shared_ptr<MonsterCache> cache = _cache;
    const InputLock lock(true);
    const vantel::ResponseGetBattleFieldStatus answer =
        co_await BattleField::AsyncBattleFieldBattleStart(cache->Id());
    if (!answer.IsSuccess()) {
        UINoticeManager::ShowDefaultNotice(START_REFUSED_TEXT);
        co_return;
    }
    BattleFieldFightScreens::ShowStopTimer(BattleField::PauseSeconds(), STOP_TIMER_TEXT,
                                           &UIBattleFieldMonsterDetailPanel::OnStopTimerTimeOut);
    const int64_t stageId =
        CommonGame::GetBattleFieldStageIdByBattleFieldType(static_cast<BattleFieldType>(cache->RegionId()));
    co_await SwitchToContentPreset();
    // Loading the preset takes time in which the stage may have become busy again, so its
    // readiness is awaited once more right before the start.
    co_await WaitForStage();
    GameManager::Instance().EndPanelOn = true;
    UserInfoManager::Instance().StageStarts().StartGuildBossRaid(stageId, false);
}

// Catches a view that cannot be parsed and a key that is not found, logs them and returns
// normally. Another kind of exception passes on to PreEnterRoutine and ends it before the stage
// starts.
Task<> UIBattleFieldMonsterDetailPanel::SwitchToContentPreset() {
    try {
        co_await Preset::UpdateContentPresetUserData(CONTENT_PRESET_ID);
    } catch (const ParseError& error) {
        DebugWrapper::LogWarningFormat("The content's preset was not read: {0}", std::string(error.what()));
    } catch (const KeyNotFoundError& error) {
        DebugWrapper::LogWarningFormat("The content's preset is unknown: {0}", std::string(error.what()));
    }
}

// Static, so it can be handed over as a plain function and does not depend on this panel still
// being open when the pause runs out.
void UIBattleFieldMonsterDetailPanel::OnStopTimerTimeOut() {
    UIPanelStackManager::Instance().PopPanelAll();
    BattleFieldFightScreens::CloseInFightPopups();
    *BattleField::IsStop = false;
    Time::SetTimeScale(1);
    const std::optional<CommonGame::StageRows> rows =
        CommonGame::FindStageRows(GameManager::Instance().CurStageId());
    // The pause can run out when another stage, or none with known rows, is current. Giving up is
    // therefore tied to the content type of the stage that runs now.
    if (rows && rows->ContentsType() == ThemeContentsType::BattleField) {
        GameManager::Instance().Selection().SurrenderGame();
    }
}

}  // namespace ember
