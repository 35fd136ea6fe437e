/*
 * Shows the next ordeal floor to climb, with a dark moving preview of its monsters, and handles
 * entering, skipping and resetting. The floor id always comes from the ordeal rules: SetUI and
 * Redraw ask for it, RefreshUI draws from it, and the click handlers either ask again or use the
 * row that RefreshUI kept. RefreshUI also restarts two endless routines, one for the attack
 * animation and one for the countdown. The monthly reset is looked for on opening and whenever the
 * server month turns, and it has to run before the floor is read, or the panel would show the
 * floor from before the reset.
 */
#include "screens/dungeons/UIOrdealDungeonPanel.h"

#include <vector>

#include "battle/damage/UserDamage.h"
#include "core/input/InputManager.h"
#include "core/log/DebugWrapper.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/animation/Animator.h"
#include "engine/async/Wait.h"
#include "engine/base/Random.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/contents_open/ContentsOpen.h"
#include "player/rules/ordeal_dungeon/OrdealDungeonRules.h"
#include "player/rules/stages/StageStartRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/adventure/StageEntry.h"
#include "screens/dungeons/DungeonScreens.h"
#include "screens/dungeons/UIOrdealDropItemInfoPopup.h"
#include "screens/dungeons/UIOrdealDungeonBuffInfoPopup.h"
#include "screens/popups/UIUseCostConfirmPopup.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "screens/top_bar/UITopBar.h"
#include "session/QXVantelManager.h"
#include "session/ports/PlayerSave.h"
#include "tables/GameVariables.h"
#include "tables/StageKinds.h"
#include "tables/TableManager.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/StageRows.h"
#include "tables/shared/ContentsOpenType.h"
#include "tables/shared/GameStatusRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/DurationTexts.h"
#include "tables/wording/EffectTexts.h"
#include "tables/wording/Icons.h"
#include "ui/controls/UIButton.h"
#include "ui/effects/UIModeling.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/ports/Models.h"

namespace ember {
namespace {

constexpr int NORMAL_DIFFICULTY = 1;
constexpr TextId BEST_RECORD_TEXT{10508};
constexpr TextId REMAIN_TIME_TEXT{10573};
constexpr TextId ALL_CLEARED_TEXT{9935};
constexpr TextId ALL_CLEARED_BUTTON_TEXT{9841};
constexpr TextId SKIP_QUESTION_TEXT{9550};
constexpr TextId SKIP_BUTTON_TEXT{10323};
constexpr TextId SKIP_DECLINE_TEXT{10803};
// The same text id as UNKNOWN_ERROR_TEXT, so a refused skip and an unknown start error read alike
// to the player.
constexpr TextId SKIP_REFUSED_TEXT{9904};
constexpr TextId SKIP_RESULT_TITLE_TEXT{9708};
constexpr TextId SKIP_RESULT_DESC_TEXT{10608};
constexpr TextId SCROLL_TOO_EARLY_TEXT{32059};
constexpr TextId SCROLL_TITLE_TEXT{21559};
constexpr TextId SCROLL_DESC_TEXT{21560};
constexpr TextId SCROLL_BUTTON_TEXT{21561};
constexpr TextId SCROLL_QUESTION_TEXT{32058};
constexpr TextId SCROLL_USED_TEXT{10032};
constexpr TextId CLEAR_ALL_TEXT{10785};
constexpr TextId TABLE_ERROR_TEXT{10060};
constexpr TextId UNKNOWN_ERROR_TEXT{9904};
constexpr TextId ALREADY_CLEARED_TEXT{10443};
constexpr TextId NOT_ACTIVATE_TEXT{9719};

constexpr float SKIP_RESULT_DELAY = 0.1f;
constexpr int ALWAYS_UPLOAD = 100;
constexpr double TIMER_SECONDS = 1;
// The preview stands low enough that the land's ground reaches the band of the floor's name, with nothing of
// the empty world below it in view, and its shapes are dark and half seen through.
const Vector3 MODEL_OFFSET{0, -1.2f, 0};
constexpr float PREVIEW_ORTH_SIZE = 2;
constexpr Color SILHOUETTE{0.2f, 0.2f, 0.2f, 0.5f};
// The models stand in a row, 0.15 apart, around 0.3.
constexpr float ROW_MIDDLE = 0.3f;
constexpr float ROW_SPACING = 0.15f;
// Whole seconds between two attacks of the preview, drawn from this range.
constexpr int PAUSE_MIN_SECONDS = 5;
constexpr int PAUSE_END_SECONDS = 10;
constexpr std::string_view ATTACK_STATE = "attack_1";
constexpr std::string_view IDLE_STATE = "idle";

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

OrdealDungeonRules& Ordeal() {
    return User().OrdealDungeon();
}

Color ToColor(int r, int g, int b) {
    constexpr float CHANNEL = 255;
    return {static_cast<float>(r) / CHANNEL, static_cast<float>(g) / CHANNEL, static_cast<float>(b) / CHANNEL,
            1};
}

// Gives no colour for an element outside the four listed. DrawFloor then leaves the glow image
// with the colour it already has.
std::optional<Color> GlowColorOf(ElementType element) {
    switch (element) {
        case ElementType::FIRE:
            return ToColor(244, 138, 62);
        case ElementType::WATER:
            return ToColor(31, 131, 230);
        case ElementType::EARTH:
            return ToColor(181, 123, 88);
        case ElementType::WIND:
            return ToColor(193, 230, 94);
        default:
            return std::nullopt;
    }
}

// Turns the error that StartOrdealDungeon filled in into a notice. NONE stays silent, and a value
// outside the enum's handled cases is only logged, so a new error type needs its own case here
// before the player sees anything.
void ShowStartError(CanStartOrdealDungeonErrorType error) {
    using enum CanStartOrdealDungeonErrorType;
    switch (error) {
        case NONE:
            return;
        case CLEAR_ALL:
            UINoticeManager::ShowDefaultNotice(CLEAR_ALL_TEXT);
            return;
        case TABLE_ERROR:
            UINoticeManager::ShowDefaultNotice(TABLE_ERROR_TEXT);
            return;
        case UNKOWN_ERROR:
            UINoticeManager::ShowDefaultNotice(UNKNOWN_ERROR_TEXT);
            return;
        case ALREADY_CLEAR_STAGE:
            UINoticeManager::ShowDefaultNotice(ALREADY_CLEARED_TEXT);
            return;
        case NOT_ACTIVATE:
            UINoticeManager::ShowDefaultNotice(NOT_ACTIVATE_TEXT);
            return;
        default:
            DebugWrapper::LogErrorFormat("{0} 은 정의되지 않은 타입", static_cast<int>(error));
    }
}

const StageInfoData* StageOf(int64_t stageId) {
    return TableManager::StageInfoTable().TryGetValue(stageId);
}

// Numbers the months in one unbroken run, so that the same month of two years differs and a year's
// turn counts like any other. December 2024 gives 2024 * 12 + 12 = 24300 and January 2025 gives
// 2025 * 12 + 1 = 24301.
int MonthOf(DateTime time) {
    constexpr int MONTHS_PER_YEAR = 12;
    return time.Year() * MONTHS_PER_YEAR + time.Month();
}

void ShowTopBar() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Show(TopBarType::ORDEAL_DUNGEON_PANEL);
    }
}

void HideTopBar() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Hide();
    }
}

}  // namespace

// SetUI is called by hand after the push, because opening the panel prepares the month and the
// reset but draws no floor. If the push gives no panel, there is nothing to draw.
void DungeonScreens::OpenOrdealDungeonPanel(std::function<void()> onClose) {
    if (Ref<UIOrdealDungeonPanel> panel =
            PushPanel<UIOrdealDungeonPanel>({}, {.onClose = std::move(onClose)})) {
        panel->SetUI();
    }
}

REGISTER_COMPONENT(UIOrdealDungeonPanel);

// The strings are the names that the bindings are looked up by, separate from the C++ identifiers.
// Renaming a member or handler in code alone must leave its string as it is.
void UIOrdealDungeonPanel::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("ElementImage", ElementImage);
    b("GlowImage", GlowImage);
    b("StageNameText", StageNameText);
    b("DebuffDescText", DebuffDescText);
    b("BestScoreDescText", BestScoreDescText);
    b("TargetRawImage", TargetRawImage);
    b("RemainTimeText", RemainTimeText);
    b("EnterBtn", EnterBtn);
    b.Handler("OnEnterBtnClick", &UIOrdealDungeonPanel::OnEnterBtnClick);
    b.Handler("OnClickUseResetScroll", &UIOrdealDungeonPanel::OnClickUseResetScroll);
    b.Handler("OnDropItemInfoBtnClick", &UIOrdealDungeonPanel::OnDropItemInfoBtnClick);
    b.Handler("OnBuffInfoBtnClick", &UIOrdealDungeonPanel::OnBuffInfoBtnClick);
}

void UIOrdealDungeonPanel::OnOpen() {
    ShowTopBar();
    // Opening the panel counts as having seen the content, so its red dot goes out here.
    ContentsOpen::SetContentsRedDotState(static_cast<int>(ContentsOpenType::ORDEAL_DUNGEON), false);
    // Noted before CheckReset, so that Update compares against the month this opening has already
    // looked at and does not run the check again on the next frame.
    checkedMonth = MonthOf(TimeManager::ServerTimeKstNow());
    CheckReset();
}

// The month can turn while the tower is in view: its reset then comes as it would on opening the panel.
void UIOrdealDungeonPanel::Update() {
    const int month = MonthOf(TimeManager::ServerTimeKstNow());
    // An empty checkedMonth means that OnOpen has not run yet, so there is no month to compare
    // with.
    if (!checkedMonth || *checkedMonth == month) {
        return;
    }
    // Stored first so that one turn of the month leads to one check, not one in each frame that
    // follows.
    checkedMonth = month;
    CheckReset();
    // Has to follow CheckReset: SetUI asks the rules for the next floor, and after a reset that
    // answer has changed.
    SetUI();
}

void UIOrdealDungeonPanel::OnMaximize() {
    ShowTopBar();
}

void UIOrdealDungeonPanel::OnClose() {
    HideTopBar();
}

void UIOrdealDungeonPanel::OnMinimize() {
    HideTopBar();
}

// Starts from the rules' current answer rather than from the floor shown before, which is why the
// scroll reset calls this and not RefreshUI alone. RefreshUI draws whatever curStageId already
// holds.
void UIOrdealDungeonPanel::SetUI() {
    difficulty = NORMAL_DIFFICULTY;
    curStageId = Ordeal().GetNextOrdealStageId(difficulty);
    RefreshUI();
}

void UIOrdealDungeonPanel::RefreshUI() {
    const StageInfoData* stage = StageOf(curStageId);
    const MonsterInfoData* boss =
        stage ? TableManager::MonsterInfoTable().TryGetValue(stage->BossId) : nullptr;
    // Both the stage row and its boss row must be found before anything changes. Otherwise the
    // method leaves the drawn floor, _stageData and the running routines as they were.
    if (!boss) {
        return;
    }
    _stageData = stage;
    DrawFloor(*stage);
    ShowPreview(*stage, *boss);
    // Started after ShowPreview, since the routine takes its count of models from the list that
    // the preview has just filled. Going through the slots matters because RefreshUI can run many
    // times while the panel stays open, and both routines loop without end.
    RestartRoutine(animationRoutine, AnimationRoutine());
    RestartRoutine(timerRoutine, TimerRoutine());
}

void UIOrdealDungeonPanel::Redraw() {
    // A floor climbed elsewhere brings the next one's preview; the same floor draws its words again.
    const int64_t next = Ordeal().GetNextOrdealStageId(difficulty);
    if (next != curStageId) {
        curStageId = next;
        RefreshUI();
    } else if (const StageInfoData* stage = StageOf(curStageId)) {
        DrawFloor(*stage);
    }
}

// Draws the parts that can change while the floor stays the same, which lets Redraw call it
// without rebuilding the models or restarting their animation. The debuff and the enter check go
// by curStageId, not by the row passed in, so callers must pass the row of curStageId.
void UIOrdealDungeonPanel::DrawFloor(const StageInfoData& floor) {
    const StageInfoData* stage = &floor;
    CommonUI::SetElementIconImage(ElementImage, stage->StageElementType);
    if (const std::optional<Color> glow = GlowColorOf(stage->StageElementType)) {
        GlowImage->SetColor(*glow);
    }
    OrdealDungeonDebuffType debuff{};
    double debuffValue = 0;
    CommonGame::GetOrdealDungeonDebuffValue(User(), curStageId, debuff, debuffValue);
    DebuffDescText->SetText(CommonGame::GetOrdealDebuffDescStr(debuff, debuffValue));
    StageNameText->SetText(Localization::Dev(stage->Name));

    const int64_t bestId = Ordeal().GetBestOrdealStageId(difficulty);
    // Zero means that there is no best floor yet, and the text is emptied so that no older record
    // stays on view. A nonzero id without a row leaves the text untouched.
    if (bestId == 0) {
        BestScoreDescText->SetText("");
    } else if (const StageInfoData* best = StageOf(bestId)) {
        BestScoreDescText->SetText(Localization::Dev(BEST_RECORD_TEXT, best->StageNo));
    }
    CanStartOrdealDungeonErrorType error{};
    // The reason for a refusal is dropped here, as only the state of the button is wanted. The
    // player gets the reason from OnEnterBtnClick.
    EnterBtn->DoClick(User().StageStarts().CanStartOrdealDungeon(curStageId, error));
}

// Builds the scene in steps: the boss, then the backgrounds that exist as map prefabs, then the
// other monsters. The colour and the places in the row come last because they apply to the models
// present by then.
void UIOrdealDungeonPanel::ShowPreview(const StageInfoData& stage, const MonsterInfoData& boss) {
    UIModeling* modeling = StageEntry::FindModeling();
    if (!modeling) {
        return;
    }
    const CommonGame::BackgroundResNames backgrounds = CommonGame::GetBackgroundResName(stage.Id);
    modeling->Show(TargetRawImage.Get(), ResourceType::PREFAB_CHARACTER, boss.ResName, MODEL_OFFSET, false,
                   true);
    // A land's map holds its ground too; a stage may still name a ground of its own.
    for (const std::string& map : {backgrounds.bgResName, backgrounds.tileResName}) {
        if (ResourceManager::Exists(ResourceType::PREFAB_MAP, map)) {
            modeling->AddBackground(map, MODEL_OFFSET);
        }
    }
    modeling->SetOrthSize(PREVIEW_ORTH_SIZE);
    for (const int64_t monsterId : stage.MonsterIds) {
        // A zero id marks an unused place in the stage's monster list. It is passed over, as is an
        // id without a row.
        const MonsterInfoData* monster =
            monsterId == 0 ? nullptr : TableManager::MonsterInfoTable().TryGetValue(monsterId);
        if (monster) {
            modeling->AddCharacter(ResourceType::PREFAB_CHARACTER, monster->ResName, MODEL_OFFSET, false,
                                   true);
        }
    }
    modeling->SetColor(SILHOUETTE);

    const std::vector<Ref<Node>>& models = modeling->GetCharacterList();
    // Half a spacing for each model beyond the first moves the start so that the row stays centred
    // on ROW_MIDDLE. Three models give 0.3 + 0.075 * 2 = 0.45 and stand at 0.45, 0.30 and 0.15; a
    // single one stands at 0.3. For an empty list the value has no meaning, but the loop below
    // then never uses it.
    const float first = ROW_MIDDLE + ROW_SPACING / 2 * static_cast<float>(models.size() - 1);
    for (size_t i = 0; i < models.size(); ++i) {
        // Only x is replaced, so the height and depth that the model was given with MODEL_OFFSET
        // or by its staging are kept.
        Vector3 position = models[i]->LocalPosition();
        position.x = first - ROW_SPACING * static_cast<float>(i);
        models[i]->SetLocalPosition(position);
    }
}

// Plays one round at a time: all models attack together, each goes back to idle when its own
// attack ends, and a random pause follows once the whole count is done. With no modeling or no
// models the round is skipped and only the pause runs, after which the routine looks again.
Routine UIOrdealDungeonPanel::AnimationRoutine() {
    while (true) {
        UIModeling* modeling = UIModeling::Find();
        const size_t count = modeling ? modeling->GetCharacterList().size() : 0;
        for (size_t i = 0; i < count; ++i) {
            modeling->PlayAnimation(static_cast<int>(i), ATTACK_STATE);
        }
        size_t finished = 0;
        while (finished < count) {
            co_await NextFrame();
            // Looked up afresh after each wait, since the modeling may have gone while the routine
            // was suspended and the earlier pointer must not be used. If it is gone, the round is
            // given up and the pause follows.
            modeling = UIModeling::Find();
            if (!modeling) {
                break;
            }
            const std::vector<Ref<Node>>& models = modeling->GetCharacterList();
            for (size_t i = 0; i < models.size(); ++i) {
                const std::optional<StagedActor> staged =
                    models[i] ? FindStagedActor(*models[i]) : std::nullopt;
                Animator* animator = staged ? staged->ModelAnimator : nullptr;
                // A normalized time of 1 means that the state has played through once. The state
                // name is checked too, so that a model already sent back to idle is not counted a
                // second time while slower ones still attack.
                if (animator && animator->StateName() == ATTACK_STATE && animator->NormalizedTime() >= 1) {
                    ++finished;
                    modeling->PlayAnimation(static_cast<int>(i), IDLE_STATE);
                }
            }
        }
        co_await WaitSecondsRealtime(Random::Range(PAUSE_MIN_SECONDS, PAUSE_END_SECONDS));
    }
}

// Writes the text before the first wait, so the remaining time is there at once and not a second
// late. The time is worked out anew on each pass instead of being counted down, so late wake-ups
// do not add up.
Routine UIOrdealDungeonPanel::TimerRoutine() {
    while (true) {
        RemainTimeText->SetText(Localization::Dev(
            REMAIN_TIME_TEXT, CommonUI::GetRemainTimeText(TimeManager::RemainTimeUntilNextMonth())));
        co_await WaitSecondsRealtime(TIMER_SECONDS);
    }
}

void UIOrdealDungeonPanel::CheckReset() {
    // isResetting keeps a second reset from starting while the upload of the first is still under
    // way. The rule also needs the time the character was created to decide whether a reset is
    // due.
    if (isResetting || !Ordeal().IsMonthlyResetDue(QXVantelManager::Instance().CharacterCreatedTime())) {
        return;
    }
    isResetting = true;
    // The reset changes the local state at once and the upload comes after it, so a caller can
    // read the new floor as soon as CheckReset returns, without waiting for the server.
    Ordeal().ResetMonthly();
    InputManager::LockInputEvent();
    // The input is given back whatever becomes of the panel; a failed upload leaves the reset for a later
    // one.
    SaveDataAllToServer([panel = Ref(this)](bool /*saved*/) {
        InputManager::UnlockInputEvent();
        if (panel) {
            panel->isResetting = false;
        }
    });
}

// Tries three outcomes in order: every floor is cleared, some floors can be skipped, or the floor
// is simply started. It asks for the next floor again instead of trusting curStageId, which may be
// older than the last climb.
void UIOrdealDungeonPanel::OnEnterBtnClick() {
    const int64_t stageId = Ordeal().GetNextOrdealStageId(difficulty);
    if (stageId == 0) {
        // Leaves the panel before the popup is made, so that the step back is not spent on the
        // popup itself.
        OnBackBtnClick();
        if (Ref<UIConfirmPopup> popup = UIConfirmPopupManager::CreateConfirmPopup(
                Localization::Dev(ALL_CLEARED_TEXT), BtnType::TWO_BTN)) {
            popup->SetBtnLabel(0, ALL_CLEARED_BUTTON_TEXT);
        }
        return;
    }

    std::vector<int64_t> skippable;
    if (Ordeal().CanSkipOrdealDungeon(difficulty, skippable) && !skippable.empty()) {
        // The question names the last floor in the list, the furthest one the skip reaches. If its
        // row is missing, the name is left empty and the question is still asked.
        const StageInfoData* last = StageOf(skippable.back());
        const std::string lastName = last ? Localization::Dev(last->Name) : std::string{};
        const std::string message = Localization::Dev(
            SKIP_QUESTION_TEXT,
            CommonUI::AddColorToString(GameVariables::HexColorString_BrightGreen, lastName));
        const Ref<UIConfirmPopup> popup = UIConfirmPopupManager::CreateConfirmPopup(
            message, BtnType::TWO_BTN,
            {.onLeftClick = Callback(this, &UIOrdealDungeonPanel::SkipOrdealDungeonStages)});
        if (popup) {
            popup->SetBtnLabel(0, SKIP_BUTTON_TEXT);
            popup->SetBtnLabel(1, SKIP_DECLINE_TEXT);
        }
        // Returns while the question is open, and only the left button has a callback, so neither
        // answer starts the floor from here.
        return;
    }

    CanStartOrdealDungeonErrorType error{};
    if (!User().StageStarts().StartOrdealDungeon(stageId, /*isRetry=*/false, error)) {
        ShowStartError(error);
    }
}

void UIOrdealDungeonPanel::SkipOrdealDungeonStages() {
    OrderedMap<int64_t, Decimal> drops;
    // The rules decide again at this point, since the question may have stood open for a while. On
    // a refusal nothing is shown as won and nothing is uploaded from here.
    if (!Ordeal().SkipOrdealDungeon(difficulty, drops)) {
        UINoticeManager::ShowDefaultNotice(SKIP_REFUSED_TEXT);
        return;
    }
    std::vector<DropItemData> rewards;
    for (const auto& [itemId, count] : drops) {
        rewards.emplace_back(itemId, count, MailType::Normal, 0);
    }
    if (Ref<UIBulkUpgradeResultPopup> result = PushPanel<UIBulkUpgradeResultPopup>()) {
        result->SetItemUI(rewards, Localization::Dev(SKIP_RESULT_TITLE_TEXT),
                          Localization::Dev(SKIP_RESULT_DESC_TEXT), SKIP_RESULT_DELAY, /*showFx=*/true,
                          /*isNewEvent=*/true);
    }
    // The skip has moved the next floor on, so the id is read again before drawing.
    curStageId = Ordeal().GetNextOrdealStageId(difficulty);
    RefreshUI();
    SaveLoadManager::SaveChangedDataToServer(ALWAYS_UPLOAD,
                                             {LocalSaveDataType::SUB_DATA, LocalSaveDataType::ITEM});
}

void UIOrdealDungeonPanel::OnClickUseResetScroll() {
    // _stageData stays null until a RefreshUI has found its rows, and the level check below needs
    // it.
    if (!_stageData) {
        return;
    }
    const int firstFloor = SharedData().gameVariableData->initOrdealStageNo;
    // The floor set in the game variables is itself allowed: were it 50, a player at floor 49
    // would get the notice and one at 50 the popup.
    if (_stageData->StageNo < firstFloor) {
        UINoticeManager::ShowDefaultNotice(Localization::Dev(SCROLL_TOO_EARLY_TEXT, firstFloor));
        return;
    }
    const StageInfoData* last = StageOf(Ordeal().GetLastOrdealStageId(NORMAL_DIFFICULTY));
    // The question names the floor from the last ordeal stage, or the floor on show if that stage
    // has no row.
    const int floor = last ? last->StageNo : _stageData->StageNo;
    if (Ref<UIUseCostConfirmPopup> popup = PushPanel<UIUseCostConfirmPopup>()) {
        popup->SetUI({.title = Localization::Dev(SCROLL_TITLE_TEXT),
                      .desc = Localization::Dev(SCROLL_DESC_TEXT),
                      .buttonName = Localization::Dev(SCROLL_BUTTON_TEXT),
                      .itemId = GameVariables::OrdealResecScrollId,
                      .useAmount = 1,
                      .callback = Callback(this, &UIOrdealDungeonPanel::ResetByScroll),
                      .message = Localization::Dev(SCROLL_QUESTION_TEXT, floor)});
    }
}

// Runs as the cost popup's callback. SetUI comes after InitOrdealStageAll because it reads the
// next floor from the state that the reset leaves behind.
void UIOrdealDungeonPanel::ResetByScroll() {
    UINoticeManager::ShowDefaultNotice(SCROLL_USED_TEXT);
    Ordeal().InitOrdealStageAll(OrdealDungeonResetType::Item);
    SetUI();
}

void UIOrdealDungeonPanel::OnDropItemInfoBtnClick() {
    if (Ref<UIOrdealDropItemInfoPopup> popup = PushPanel<UIOrdealDropItemInfoPopup>()) {
        popup->SetUI(difficulty);
    }
}

void UIOrdealDungeonPanel::OnBuffInfoBtnClick() {
    if (Ref<UIOrdealDungeonBuffInfoPopup> popup = PushPanel<UIOrdealDungeonBuffInfoPopup>()) {
        popup->SetUI(/*reset=*/true);
    }
}

}  // namespace ember
