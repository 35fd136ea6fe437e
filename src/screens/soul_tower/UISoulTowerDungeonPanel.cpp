/*
 * Runs the tower panel with its three tabs: soul tower, ego dungeon and final tower. Opening first
 * reads the unlocked contents, then wires the buttons once and draws the tab held in curTabType.
 * Each tab's refresh stores the stage, the floor indexes and the payment flags that its buttons
 * use later, so a refresh has to come before a click. Soul and final tower fights meet in
 * StartDungeonStage, while an ego fight passes a confirmation and EnterRoutine.
 * finalTowerSweepAwaited keeps the final tower's buttons away from the moment a fast sweep is
 * granted until its result is shown.
 */
#include "screens/soul_tower/UISoulTowerDungeonPanel.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "battle/flow/StageStarts.h"
#include "battle/ports/BattleHud.h"
#include "battle/ports/FinalTowerResult.h"
#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "core/time/TimeLeft.h"
#include "core/time/TimeManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/contents_open/ContentsOpen.h"
#include "player/models/ego/Ego.h"
#include "player/models/final_tower/FinalTower.h"
#include "player/models/soul/Soul.h"
#include "player/rules/buffs/BuffRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/final_tower/FinalTowerRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/dungeons/DungeonScreens.h"
#include "screens/final_tower/UIFinalTowerRankingListPopup.h"
#include "screens/final_tower/UIFinalTowerSweepPopup.h"
#include "screens/items/UIItemSlot.h"
#include "screens/passes/UISeasonPassMoveIcon.h"
#include "screens/rewards/RewardSlots.h"
#include "screens/soul_tower/DungeonAds.h"
#include "screens/soul_tower/SoulTowerSweeps.h"
#include "screens/soul_tower/UIEgoDungeonRankingListPopup.h"
#include "screens/soul_tower/UIEgoDungeonRewardInfoPopup.h"
#include "screens/soul_tower/UISoulTowerSweepPopup.h"
#include "screens/top_bar/UITopBar.h"
#include "screens/widgets/CountGauge.h"
#include "services/ads/AdsManager.h"
#include "tables/StageKinds.h"
#include "tables/TableManager.h"
#include "tables/mail/MailBundles.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/StageRows.h"
#include "tables/shared/ContentsOpenType.h"
#include "tables/shared/DungeonRows.h"
#include "tables/shared/EgoRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/SoulRows.h"
#include "tables/types/ContentsLockType.h"
#include "tables/wording/DurationTexts.h"
#include "tables/wording/Icons.h"
#include "tables/wording/LackOfResource.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UITabButton.h"
#include "ui/events/UIEventManager.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/popups/UIHelpPopupManager.h"

namespace ember {

namespace {

using TabType = UISoulTowerDungeonPanel::TabType;

constexpr int64_t SOUL_THEME_ID = 200003;
constexpr int64_t EGO_THEME_ID = 200005;
constexpr int64_t SOUL_ENTRY_ITEM_ID = 20130;

constexpr TextId SOUL_TOWER_TEXT{12715};
constexpr TextId FLOOR_TEXT{12721};
constexpr TextId EGO_DUNGEON_TEXT{15693};
constexpr TextId FINAL_TOWER_TEXT{32165};
constexpr TextId SWEEP_TEXT{21541};
constexpr TextId SWEEP_TOP_FLOOR_TEXT{21592};
constexpr TextId HELP_TITLE_TEXT{12168};
constexpr TextId SOUL_HELP_TEXT{12769};
constexpr TextId EGO_HELP_TEXT{15708};
constexpr TextId FINAL_HELP_TEXT{32169};
constexpr TextId SOUL_AUTO_BATTLE_TEXT{21924};
constexpr TextId FINAL_AUTO_BATTLE_TEXT{32166};
constexpr TextId EGO_ALL_CLEARED_TEXT{15715};
constexpr TextId SERVER_TOO_YOUNG_TEXT{12355};
constexpr TextId EGO_ENTER_TEXT{15710};
constexpr TextId EGO_ENTER_DEBUFF_TEXT{15694};
constexpr TextId NEXT_TICKET_TEXT{32167};
constexpr TextId FAST_SWEEP_TEXT{32189};
constexpr TextId FAST_SWEEP_BUTTON_TEXT{32190};
constexpr TextId STAY_BUTTON_TEXT{9885};
constexpr TextId REFUSED_TEXT{11375};

constexpr Color CHECKED{1, 1, 1, 1};
constexpr Color UNCHECKED{0, 0, 0, 0};
constexpr double COUNTDOWN_STEP_SECONDS = 1;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

FinalTowerRules& Tower() {
    return User().Rule<FinalTowerRules>();
}

// Keeps an index inside a table of `size` rows: 12 in a table of 10 gives 9, and a negative one
// gives 0. An empty table also gives 0, which is no valid row, so callers must rule that out
// first.
int ClampIndex(int index, size_t size) {
    return std::clamp(index, 0, std::max(0, static_cast<int>(size) - 1));
}

std::string FloorLabel(TextId content, int floorNumber) {
    return Localization::Dev(content) + " " + Localization::Dev(FLOOR_TEXT, floorNumber);
}

std::string Fraction(int left, int most) {
    return CountGauge::Pair(left, most);
}

void ShowTopBar(TopBarType type) {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Show(type);
    }
}

void HideTopBar() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Hide();
    }
}

void HideSlots(const std::vector<Ref<UIItemSlot>>& slots) {
    for (const Ref<UIItemSlot>& slot : slots) {
        slot->GetNode().SetActive(false);
    }
}

/// One slot for each entry of the bundle, as far as the slots go.
void ShowBundle(const std::vector<Ref<UIItemSlot>>& slots, int mailBundleId) {
    // All slots are hidden first, or a bundle of two entries drawn after one of four would leave
    // two old rewards on show.
    HideSlots(slots);
    const std::vector<vantel::MailBundleDto> bundle = GameExtensions::GetMailBundleDtoArrayById(mailBundleId);
    for (size_t i = 0; i < bundle.size() && i < slots.size(); ++i) {
        // A copy, because the click callback keeps it after the local bundle is gone.
        const vantel::MailBundleDto entry = bundle[i];
        slots[i]->SetUI(
            entry.itemId, entry.itemCount,
            [entry](UIItemSlot&) { GameExtensions::SetOnClickItemSlot(entry); },
            static_cast<MailType>(entry.mailType));
        slots[i]->GetNode().SetActive(true);
    }
}

void PaintCheckBox(Image& box, bool isOn) {
    box.SetColor(isOn ? CHECKED : UNCHECKED);
}

void SetEndPanelOn(bool isOn) {
    // Without a running game there is no flag to set, and the call does nothing.
    if (GameManager* game = GameManager::Find()) {
        game->EndPanelOn = isOn;
    }
}

/// Asks before the auto climb is switched on; switches it off at once.
void ToggleAutoBattle(Object* owner, bool isOn, TextId question, std::function<void(bool)> set) {
    // isOn is the state before the click. A ticked box is cleared without a question, and an empty
    // one is ticked only by the left button of the confirmation.
    if (isOn) {
        set(false);
        return;
    }
    UIConfirmPopupManager::CreateConfirmPopup(Localization::Dev(question), BtnType::TWO_BTN,
                                              {.onLeftClick = Callback(owner, [set] { set(true); })});
}

}  // namespace

void DungeonScreens::OpenSoulTowerDungeonPanel() {
    PushPanel<UISoulTowerDungeonPanel>();
}

void BattleHud::PushSoulTowerDungeonPanel() {
    DungeonScreens::OpenSoulTowerDungeonPanel();
}

bool DungeonScreens::CanOpenSoulTowerDungeonPanel() {
    // FirstOpenTab falls back to the soul tower when everything is locked, so testing its answer
    // once tells whether at least one tab can be opened. It asks without a notice, as this is only
    // a query.
    return UISoulTowerDungeonPanel::IsTabOpen(UISoulTowerDungeonPanel::FirstOpenTab(), /*showNotice=*/false);
}

REGISTER_COMPONENT(UISoulTowerDungeonPanel);

// clearedLevels is a count and so also the index of the next level: of 50 levels, 49 leaves the
// row of index 49 to fight and 50 is finished. A negative count and an empty table are finished
// too, so callers that stop here never index the table with them. The sign is tested first because
// the cast would turn a negative number into a huge one.
bool UISoulTowerDungeonPanel::IsEgoDungeonFinished(int clearedLevels, size_t levels) {
    return clearedLevels < 0 || static_cast<size_t>(clearedLevels) >= levels;
}

void UISoulTowerDungeonPanel::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_buttonClose", _buttonClose);
    b("_buttonHelp", _buttonHelp);
    b("_buttonReward", _buttonReward);
    b("_buttonRanking", _buttonRanking);
    b("_buttonSoulTowerChallenge", _buttonSoulTowerChallenge);
    b("_buttonSoulTowerSweep", _buttonSoulTowerSweep);
    b("_buttonEgoDungeonChallenge", _buttonEgoDungeonChallenge);
    b("_buttonEgoDungeonReward", _buttonEgoDungeonReward);
    b("_buttonFinalTowerChallenge", _buttonFinalTowerChallenge);
    b("_buttonFinalTowerSweep", _buttonFinalTowerSweep);
    b("_uITabButtons", _uITabButtons);
    b("_goSoulDungeonWrap", _goSoulDungeonWrap);
    b("_goEgoDungeonWrap", _goEgoDungeonWrap);
    b("_goFinalTowerWrap", _goFinalTowerWrap);
    b("_goSoulTowerSweepRewardWrap", _goSoulTowerSweepRewardWrap);
    b("_goSoulTowerChallengeRewardWrap", _goSoulTowerChallengeRewardWrap);
    b("_goFinalTowerSweepRewardWrap", _goFinalTowerSweepRewardWrap);
    b("_goFinalTowerChallengeRewardWrap", _goFinalTowerChallengeRewardWrap);
    b("_goEgoDungeonRewardBlcok", _goEgoDungeonRewardBlcok);
    b("_uIItemSlotChallengeRewards", _uIItemSlotChallengeRewards);
    b("_uIItemSlotSweepRewards", _uIItemSlotSweepRewards);
    b("_uIItemSlotFirstClearRewards", _uIItemSlotFirstClearRewards);
    b("_uIItemSlotFinalTowerChallengeRewards", _uIItemSlotFinalTowerChallengeRewards);
    b("_uIItemSlotFinalTowerSweepRewards", _uIItemSlotFinalTowerSweepRewards);
    b("_textSoulTowerFloor", _textSoulTowerFloor);
    b("_textSweep", _textSweep);
    b("_textCost", _textCost);
    b("StageNameText", StageNameText);
    b("_textFinalTowerFloor", _textFinalTowerFloor);
    b("_textFinalTowerSweep", _textFinalTowerSweep);
    b("_finalTowerTextCost", _finalTowerTextCost);
    b("_finalTowerTextRemainTime", _finalTowerTextRemainTime);
    b("_goFreeText", _goFreeText);
    b("_goAdImage", _goAdImage);
    b("_goCostImage", _goCostImage);
    b("_imageCost", _imageCost);
    b("_goFinalTowerAdImage", _goFinalTowerAdImage);
    b("_goFinalTowerCostImage", _goFinalTowerCostImage);
    b("_finalTowerImageCost", _finalTowerImageCost);
    b("_labelFinalTowerTicket", _labelFinalTowerTicket);
    b("_labelFinalTowerEnter", _labelFinalTowerEnter);
    b("_finalTowerTabLockObj", _finalTowerTabLockObj);
    b("_egoDungeonSeasonPassIcon", _egoDungeonSeasonPassIcon);
    b("_soulTowerSeasonPassIcon", _soulTowerSeasonPassIcon);
    b("checkBox", checkBox);
    b("finalTowerCheckBox", finalTowerCheckBox);
    b.Handler("OnTabBtnClick", &UISoulTowerDungeonPanel::OnTabBtnClick);
    b.Handler("OnClickAutoBattleCheckBox", &UISoulTowerDungeonPanel::OnClickAutoBattleCheckBox);
    b.Handler("OnClickFinalTowerAutoBattleCheckBox",
              &UISoulTowerDungeonPanel::OnClickFinalTowerAutoBattleCheckBox);
}

// The red dots are cleared at once, whatever the read brings. TryOpen runs on by itself after this
// returns, and Redraw draws nothing until it has finished.
void UISoulTowerDungeonPanel::OnOpen() {
    ContentsOpen::SetContentsRedDotState(static_cast<int>(ContentsOpenType::FINAL_TOWER), false);
    ContentsOpen::SetContentsRedDotState(static_cast<int>(ContentsOpenType::SOUL_EGO), false);
    (void)TryOpen();
}

void UISoulTowerDungeonPanel::OnClose() {
    HideTopBar();
}

void UISoulTowerDungeonPanel::OnMinimize() {
    HideTopBar();
}

void UISoulTowerDungeonPanel::OnMaximize() {
    // Back from a window above: the bar of the tab on show, not always the soul tower's.
    ShowTabTopBar();
}

// The bar follows curTabType, so this has to be called again after the tab changes; RefreshUI does
// so. NONE leaves the bar as it is.
void UISoulTowerDungeonPanel::ShowTabTopBar() const {
    switch (curTabType) {
        case TabType::FINAL:
            ShowTopBar(TopBarType::FINAL_TOWER_PANEL);
            return;
        case TabType::EGO:
            ShowTopBar(TopBarType::EGODUNGEON_PANEL);
            return;
        case TabType::SOUL:
            ShowTopBar(TopBarType::SOULTOWER_PANEL);
            return;
        case TabType::NONE:
            return;
    }
}

// Reads the soul list and then the ego dungeon, each only if its content is unlocked. A locked
// content is skipped and does not count as a failure; a failed first read skips the second. isOpen
// becomes true only after the first drawing, which is what lets Redraw through.
Task<> UISoulTowerDungeonPanel::TryOpen() {
    isOpen = false;
    bool isRead = true;
    {
        // The lock lives as long as this block: input is held while the reads are awaited and is
        // free again before the notice or the drawing.
        const InputLock lock(true);
        if (User().Contents().CheckContentsActivate(ContentsLockType::SOUL, false)) {
            isRead = (co_await Player::Soul::AsyncGetSoulList()).IsSuccess();
        }
        if (isRead && User().Contents().CheckContentsActivate(ContentsLockType::EGO, false)) {
            isRead = (co_await Player::Ego::AsyncGetEgoDungeon()).IsSuccess();
        }
    }
    // Drawn without its floors the tower would offer fights that the server does not know of.
    if (!isRead) {
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        CloseWithAbove();
        co_return;
    }
    SetUI();
    isOpen = true;
}

void UISoulTowerDungeonPanel::SetUI() {
    Init();
    RefreshUI();
}

// Runs once for each panel object. A second run would add the next-day action again and throw away
// the tab that the player chose, since the starting tab is picked here and not in SetUI.
void UISoulTowerDungeonPanel::Init() {
    if (_isInitialized) {
        return;
    }
    // The soul tower's tab comes first, unless it is still locked.
    curTabType = FirstOpenTab();
    UITabButton::Choose(_uITabButtons, static_cast<int>(curTabType));
    TimeManager::Instance().AddActionForNextDay(DayOffsetType::DAY, this,
                                                &UISoulTowerDungeonPanel::UpdateDungeonData);
    _buttonClose->SetOnClick(this, &UISoulTowerDungeonPanel::OnBackBtnClick);
    _buttonHelp->SetOnClick(this, &UISoulTowerDungeonPanel::OnHelpBtnClick);
    _buttonRanking->SetOnClick(this, &UISoulTowerDungeonPanel::OnRankingBtnClick);
    _buttonReward->SetOnClick(this, &UISoulTowerDungeonPanel::OnRewardBtnClick);
    _buttonSoulTowerSweep->SetOnClick(this, &UISoulTowerDungeonPanel::OnSoulTowerSweepBtnClick);
    _buttonSoulTowerChallenge->SetOnClick(this, &UISoulTowerDungeonPanel::StartAutoPlay);
    _buttonEgoDungeonChallenge->SetOnClick(this, &UISoulTowerDungeonPanel::OnClickEgoDungeonEnter);
    _buttonFinalTowerSweep->SetOnClick(this, &UISoulTowerDungeonPanel::OnFinalTowerSweepBtnClick);
    _buttonFinalTowerChallenge->SetOnClick(this, &UISoulTowerDungeonPanel::RunChallengeBtn);
    _isInitialized = true;
}

void UISoulTowerDungeonPanel::OnHelpBtnClick() {
    switch (curTabType) {
        case TabType::SOUL:
            UIHelpPopupManager::CreateHelpPopup(HELP_TITLE_TEXT, SOUL_HELP_TEXT);
            return;
        case TabType::EGO:
            UIHelpPopupManager::CreateHelpPopup(HELP_TITLE_TEXT, EGO_HELP_TEXT);
            return;
        case TabType::FINAL:
            UIHelpPopupManager::CreateHelpPopup(HELP_TITLE_TEXT, FINAL_HELP_TEXT);
            return;
        case TabType::NONE:
            return;
    }
}

// The soul tower has no ranking window, and RefreshUI hides the button on its tab accordingly.
void UISoulTowerDungeonPanel::OnRankingBtnClick() {
    if (curTabType == TabType::EGO) {
        PushPanel<UIEgoDungeonRankingListPopup>();
    } else if (curTabType == TabType::FINAL) {
        PushPanel<UIFinalTowerRankingListPopup>();
    }
}

void UISoulTowerDungeonPanel::OnRewardBtnClick() {
    PushPanel<UIEgoDungeonRewardInfoPopup>();
}

// Opens the sweep on the floor that SoulDungeonRefreshUI stored. That index is -1 while no floor
// is cleared, and the refresh leaves the button hidden then.
void UISoulTowerDungeonPanel::OnSoulTowerSweepBtnClick() {
    UIManagedPanel::Get<UISoulTowerSweepPopup>()->Open(_soulTowerBeforeIndex);
}

// Works like the soul tower's sweep, with the index stored by FinalTowerRefreshUI, which shows the
// button only for an index of 0 or more.
void UISoulTowerDungeonPanel::OnFinalTowerSweepBtnClick() {
    UIManagedPanel::Get<UIFinalTowerSweepPopup>()->Open(_finalTowerBeforeIndex);
}

void UISoulTowerDungeonPanel::OnTabBtnClick(int index) {
    const auto tab = static_cast<TabType>(index);
    // A locked tab explains itself with a notice, and the current tab stays chosen and drawn.
    if (!IsTabOpen(tab, /*showNotice=*/true)) {
        return;
    }
    curTabType = tab;
    UITabButton::Choose(_uITabButtons, index);
    RefreshUI();
}

bool UISoulTowerDungeonPanel::IsTabOpen(TabType tab, bool showNotice) {
    ContentRules& contents = User().Contents();
    switch (tab) {
        case TabType::SOUL:
            return contents.CheckContentsActivate(ContentsLockType::SOUL, showNotice);
        case TabType::EGO:
            return contents.CheckContentsActivate(ContentsLockType::EGO, showNotice);
        case TabType::FINAL:
            return contents.CheckContentsActivate(ContentsLockType::FINAL_TOWER, showNotice);
        case TabType::NONE:
            return true;
    }
    // Reached only by a value outside the enum, which the cast from a button index can produce;
    // such a tab counts as closed.
    return false;
}

// Tries the tabs in the order of the list and without notices. The soul tower is also the answer
// when all three are locked, so a caller that needs an open tab must still ask IsTabOpen.
UISoulTowerDungeonPanel::TabType UISoulTowerDungeonPanel::FirstOpenTab() {
    for (const TabType tab : {TabType::SOUL, TabType::EGO, TabType::FINAL}) {
        if (IsTabOpen(tab, /*showNotice=*/false)) {
            return tab;
        }
    }
    return TabType::SOUL;
}

void UISoulTowerDungeonPanel::Redraw() {
    // While the tower is read, the opening draws it.
    if (isOpen) {
        RefreshUI();
    }
}

// Hides the three wraps, draws the chosen tab and only then shows its wrap, so just one of them is
// visible and it appears with its content filled in. The check boxes are painted from their flags
// each time, whichever tab is chosen.
void UISoulTowerDungeonPanel::RefreshUI(bool /*reset*/) {
    _goSoulDungeonWrap->SetActive(false);
    _goEgoDungeonWrap->SetActive(false);
    _goFinalTowerWrap->SetActive(false);
    _buttonRanking->GetNode().SetActive(curTabType == TabType::EGO || curTabType == TabType::FINAL);
    // The rewards are the ego dungeon's.
    _buttonReward->GetNode().SetActive(curTabType == TabType::EGO);
    PaintCheckBox(*checkBox, isAutoBattle);
    PaintCheckBox(*finalTowerCheckBox, isFinalTowerAutoBattle);
    // Asked without a notice, since this runs on each redraw and not on a click.
    _finalTowerTabLockObj->SetActive(
        !User().Contents().CheckContentsActivate(ContentsLockType::FINAL_TOWER, false));
    ShowTabTopBar();
    switch (curTabType) {
        case TabType::FINAL:
            FinalTowerRefreshUI();
            _goFinalTowerWrap->SetActive(true);
            return;
        case TabType::EGO:
            EgoDungeonRefreshUI();
            _goEgoDungeonWrap->SetActive(true);
            // The icon gets the refresh of this tab alone as its callback. Handing it RefreshUI
            // would lead back to this call.
            _egoDungeonSeasonPassIcon->SetActiveIcon(
                Callback(this, &UISoulTowerDungeonPanel::EgoDungeonRefreshUI));
            return;
        case TabType::SOUL:
            SoulDungeonRefreshUI();
            _goSoulDungeonWrap->SetActive(true);
            _soulTowerSeasonPassIcon->SetActiveIcon(
                Callback(this, &UISoulTowerDungeonPanel::SoulDungeonRefreshUI));
            return;
        case TabType::NONE:
            return;
    }
}

// Draws the payment, the floor to fight and the floor to sweep. The payment flags are stored
// before the early returns, so they are up to date even when the tables hold no floors.
void UISoulTowerDungeonPanel::SoulDungeonRefreshUI() {
    const SoulTowerTries tries = SoulTowerSweeps::TriesLeft();
    const SoulEntryPay pay = SoulTowerSweeps::ShowEntryCost(
        tries, {*_goFreeText, *_goAdImage, *_goCostImage, *_imageCost, *_textCost});
    _isSoulTowerFree = pay.isFree;
    _isSoulTowerAd = pay.isAd;

    const std::vector<const StageInfoData*>& stages = CommonGame::StagesOfTheme(SOUL_THEME_ID);
    const auto& floors = SharedData().soulTowerDungeonData;
    if (stages.empty() || floors.empty()) {
        return;
    }
    // The state for a player without a clear: challenge on, sweep off. The return for a negative
    // sweep index below relies on it and changes nothing more.
    _goSoulTowerSweepRewardWrap->SetActive(false);
    _buttonSoulTowerChallenge->GetNode().SetActive(true);
    _buttonSoulTowerSweep->GetNode().SetActive(false);

    const int floorCount = static_cast<int>(stages.size());
    const int maxClear = tries.maxClear;
    // maxClear is the index of the last cleared floor, so the next one is a step above. The clamp
    // keeps the index on the top floor once that is cleared too.
    _soulTowerCurIndex = std::clamp(maxClear + 1, 0, floorCount - 1);
    _textSoulTowerFloor->SetText(FloorLabel(SOUL_TOWER_TEXT, _soulTowerCurIndex + 1));
    _soulTowerStageId = stages[static_cast<size_t>(_soulTowerCurIndex)]->Id;
    // Stages and reward rows are two tables that may differ in length, so the index is clamped to
    // the second one; a floor beyond its end shows the last row's reward.
    ShowBundle(_uIItemSlotChallengeRewards,
               floors[static_cast<size_t>(ClampIndex(_soulTowerCurIndex, floors.size()))].mailBundleId);

    const bool notAll = maxClear + 1 != floorCount;
    _goSoulTowerChallengeRewardWrap->SetActive(notAll);
    // The floor to sweep. Of 100 floors with maxClear at 4, the fight is index 5 and the sweep
    // index 4. With maxClear at 99 both are index 99. With maxClear at -1 the fight is index 0 and
    // the sweep index is -1, which means none.
    _soulTowerBeforeIndex = notAll ? _soulTowerCurIndex - 1 : _soulTowerCurIndex;
    if (_soulTowerBeforeIndex < 0) {
        return;
    }
    // False once the top floor itself is the one to sweep. There is nothing left to fight then, so
    // the challenge button goes and the sweep text changes.
    const bool belowTop = _soulTowerBeforeIndex < floorCount - 1;
    _textSweep->SetText(Localization::Dev(belowTop ? SWEEP_TEXT : SWEEP_TOP_FLOOR_TEXT));
    _buttonSoulTowerChallenge->GetNode().SetActive(belowTop);
    _buttonSoulTowerSweep->GetNode().SetActive(true);
    _goSoulTowerSweepRewardWrap->SetActive(true);
    ShowBundle(_uIItemSlotSweepRewards,
               floors[static_cast<size_t>(ClampIndex(_soulTowerBeforeIndex, floors.size()))].mailBundleId);
}

// Tries a free entry, then an ad, then a key. The first two go by the flags of the last refresh,
// while the key is counted at the click. In each branch the play type is written before the stage
// starts.
void UISoulTowerDungeonPanel::StartAutoPlay() {
    *Player::Soul::CurentDungeonId = _soulTowerCurIndex;
    if (_isSoulTowerFree) {
        *Player::Soul::DungeonPlayType = Player::DungeonPlayType::Free;
        StartDungeonStage(_soulTowerStageId, isAutoBattle);
        return;
    }
    if (_isSoulTowerAd) {
        // The fight starts from the ad's callback and not here, so nothing is started yet when
        // this method returns.
        DungeonAds::WatchRewardedAd(this, LogAdType::soulTower, [this] {
            *Player::Soul::DungeonPlayType = Player::DungeonPlayType::AD;
            StartDungeonStage(_soulTowerStageId, isAutoBattle);
        });
        return;
    }
    if (!User().Items().CheckItemEnough(SOUL_ENTRY_ITEM_ID, 1)) {
        CommonUI::ShowLackOfResourceNotice(SOUL_ENTRY_ITEM_ID);
        return;
    }
    // The key is spent when the clear is posted.
    *Player::Soul::DungeonPlayType = Player::DungeonPlayType::Currency;
    StartDungeonStage(_soulTowerStageId, isAutoBattle);
}

// Starts a fight for the soul tower and the final tower alike; the caller has already stored the
// floor and, where one is needed, the play type. Without a running game the event is still raised
// and only the two game flags are skipped.
void UISoulTowerDungeonPanel::StartDungeonStage(int64_t stageId, bool autoBattle) {
    GameManager* game = GameManager::Find();
    if (game) {
        game->SetAutoStageBossMode(autoBattle);
    }
    UIEventManager::Call(UIEventType::EVENT_STAGE_SELECT, StageSelectEventData{stageId, false, 0});
    // The flag is the opposite of the auto climb: on for a single fight, off when the climb is to
    // go on.
    SetEndPanelOn(!autoBattle);
}

// Draws the next ego level and its first clear reward. Unlike the soul tower's maxClear, the one
// here is a count of cleared levels: with 3 cleared, the stage of index 3 is drawn and named floor
// 4.
void UISoulTowerDungeonPanel::EgoDungeonRefreshUI() {
    const std::vector<const StageInfoData*>& stages = CommonGame::StagesOfTheme(EGO_THEME_ID);
    const int maxClear = Player::Ego::egoDungeonCache->MaxClearLevel();
    // Set before the early returns and measured against the level table, while the stage comes
    // from the theme's stage list.
    _isMax = IsEgoDungeonFinished(maxClear, SharedData().egoDungeonData.size());
    if (stages.empty()) {
        return;
    }
    // Player::Ego receives the ids in the order of `stages`, so a position in its list means the
    // same stage as an index here.
    std::vector<int64_t> stageIds;
    for (const StageInfoData* stage : stages) {
        stageIds.push_back(stage->Id);
    }
    *Player::Ego::SortedStageIdList = stageIds;

    const int count = static_cast<int>(stages.size());
    // With all 50 of 50 levels cleared the index 50 is clamped to 49, so the last stage stays on
    // show.
    const StageInfoData& stage = *stages[static_cast<size_t>(ClampIndex(maxClear, stages.size()))];
    _egoDungeonStageId = stage.Id;
    if (!TableManager::MonsterInfoTable().TryGetValue(stage.BossId)) {
        return;
    }
    // The clamp keeps the label in the table: after 50 of 50 clears it says 50 and not 51.
    StageNameText->SetText(FloorLabel(EGO_DUNGEON_TEXT, std::clamp(maxClear + 1, 0, count)));
    // The button and the block exclude each other: as long as a level is left the button shows,
    // afterwards the block takes its place.
    _buttonEgoDungeonChallenge->GetNode().SetActive(!_isMax);
    _goEgoDungeonRewardBlcok->SetActive(_isMax);

    HideSlots(_uIItemSlotFirstClearRewards);
    const auto& levels = SharedData().egoDungeonData;
    if (levels.empty() || _uIItemSlotFirstClearRewards.empty()) {
        return;
    }
    // The reward of the level to challenge, which its clear pays; the last one once all are cleared.
    const vantel::EgoDungeonData& row = levels[static_cast<size_t>(ClampIndex(maxClear, levels.size()))];
    // The item is the same for each level and comes from the constants; only the amount comes from
    // the level's row. One reward needs one slot, so the others stay hidden.
    const int64_t rewardId = SharedData().egoConstData->rewardCostKey;
    const Decimal amount = row.clearRewardAmount;
    UIItemSlot& slot = *_uIItemSlotFirstClearRewards.front();
    // Captures copies of the id and the amount, so a later click does not depend on the table row.
    slot.SetUI(rewardId, amount, [rewardId, amount](UIItemSlot&) {
        GameExtensions::SetOnClickItemSlot(rewardId, MailType::Normal, amount, 0);
    });
    slot.GetNode().SetActive(true);
}

// Checks everything again at the click instead of going by the last drawing: first that a level is
// left, then the age of the server. Only then does it ask for confirmation, with a text that warns
// of a debuff if one applies.
void UISoulTowerDungeonPanel::OnClickEgoDungeonEnter() {
    const auto& levels = SharedData().egoDungeonData;
    const int maxClear = Player::Ego::egoDungeonCache->MaxClearLevel();
    // A cleared count at the table's end has no row to enter.
    _isMax = IsEgoDungeonFinished(maxClear, levels.size());
    if (_isMax) {
        UINoticeManager::ShowDefaultNotice(EGO_ALL_CLEARED_TEXT);
        return;
    }
    // The check above guarantees a valid index. The row is copied because the confirmation may be
    // answered after this method has returned.
    const vantel::EgoDungeonData row = levels[static_cast<size_t>(maxClear)];
    const int day = User().Contents().GetServerCreatedDay();
    // With a lock of 6, day 5 is refused with a notice that says 7, and day 6 passes.
    if (day < row.serverCreatedTimeLock) {
        UINoticeManager::ShowDefaultNotice(
            Localization::Dev(SERVER_TOO_YOUNG_TEXT, row.serverCreatedTimeLock + 1));
        return;
    }
    // The highest gap that has a debuff entry. The floor of 0 keeps the range valid for the clamp
    // below when the map is empty.
    const int lastGap = std::max(0, static_cast<int>(Player::Ego::CreatedTimeDebuffIdMap->size()) - 1);
    // The days still missing to the recommended age. Recommended 30 on day 25 gives 5, but with
    // four entries in the map it is cut to 3. On or after the recommended day it is 0, and the
    // plain text is shown.
    const int gap = std::clamp(row.recommendedServerCreatedTime - day, 0, lastGap);
    const std::optional<Player::CreatedTimeDebuffCache> debuff = Player::Ego::GetCreatedTimeDebuffCache(gap);
    // A gap without an entry shows a debuff of 0 in the text, and the empty value is passed on as
    // it is.
    const double powerDebuff = debuff ? debuff->PowerDebuffValue : 0;
    const std::string message =
        gap > 0 ? Localization::Dev(EGO_ENTER_DEBUFF_TEXT, powerDebuff)
                : Localization::Dev(EGO_ENTER_TEXT, Localization::Dev(EGO_DUNGEON_TEXT), row.level);
    UIConfirmPopupManager::CreateConfirmPopup(
        message, BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, [this, row, debuff] { (void)EnterRoutine(row, debuff); })});
}

// Takes its arguments by value because it suspends: references to the caller's locals could be
// gone when it resumes.
Task<> UISoulTowerDungeonPanel::EnterRoutine(vantel::EgoDungeonData dungeonData,
                                             std::optional<Player::CreatedTimeDebuffCache> debuff) {
    GameManager* game = GameManager::Find();
    if (!game) {
        co_return;
    }
    // The debuff and the level are published only after this wait, so they do not change while the
    // stage is still getting ready. They are in place before the select event is raised.
    co_await game->Stages().ExecuteWhenStageReadyAsync(Localization::Dev(EGO_DUNGEON_TEXT), [] {});
    *Player::Ego::CurentDebuffCache = debuff;
    *Player::Ego::CurentDungeonData = dungeonData;
    OnBackBtnClick();
    // The ego dungeon always climbs on and always comes back here.
    game->SetAutoStageBossMode(true);
    UIEventManager::Call(UIEventType::EVENT_STAGE_SELECT, StageSelectEventData{_egoDungeonStageId, false, 0});
    game->EndPanelOn = true;
}

void UISoulTowerDungeonPanel::OnClickAutoBattleCheckBox() {
    ToggleAutoBattle(this, isAutoBattle, SOUL_AUTO_BATTLE_TEXT,
                     [this](bool isOn) { SetAutoBattleCheck(isOn); });
}

void UISoulTowerDungeonPanel::OnClickFinalTowerAutoBattleCheckBox() {
    ToggleAutoBattle(this, isFinalTowerAutoBattle, FINAL_AUTO_BATTLE_TEXT,
                     [this](bool isOn) { SetFinalTowerAutoBattleCheck(isOn); });
}

// The flag is what counts: StartAutoPlay reads it when the fight starts, and RefreshUI repaints
// the box from it. Both are set here together so that the box never shows an old state.
void UISoulTowerDungeonPanel::SetAutoBattleCheck(bool isOn) {
    isAutoBattle = isOn;
    PaintCheckBox(*checkBox, isOn);
}

void UISoulTowerDungeonPanel::SetFinalTowerAutoBattleCheck(bool isOn) {
    isFinalTowerAutoBattle = isOn;
    PaintCheckBox(*finalTowerCheckBox, isOn);
}

// A new day closes the whole panel stack instead of redrawing this panel, and only if the panel is
// visible at that moment.
void UISoulTowerDungeonPanel::UpdateDungeonData() {
    if (GetNode().ActiveInHierarchy()) {
        UIPanelStackManager::Instance().PopPanelAll();
    }
}

// Draws the final tower in two steps. First it picks one of three payment states, a ticket, an ad
// or a countdown, and then the floors to fight and to sweep. The floor part may hide buttons that
// the payment part has shown, so the order of the two matters.
void UISoulTowerDungeonPanel::FinalTowerRefreshUI() {
    // Charged before the count is read, so that tickets added by this call already decide the
    // payment state.
    Tower().ChargeDailyTickets();
    const Decimal tickets = User().Items().GetItemCount(FinalTowerRules::TICKET_ITEM_ID);
    _isFinalTowerTicket = tickets > 0;
    // An ad is offered only when no ticket is held; one ticket is enough to hide it.
    _isFinalTowerAd = !_isFinalTowerTicket && Player::FinalTower::GetDailyAdPlayCount() > 0;
    _goFinalTowerAdImage->SetActive(_isFinalTowerAd);
    _goFinalTowerCostImage->SetActive(_isFinalTowerTicket);
    // Texts, labels and buttons all start hidden, and the branches below show only what belongs to
    // their state. Anything missed here would stay from the state drawn before.
    _finalTowerTextCost->GetNode().SetActive(false);
    _finalTowerTextRemainTime->GetNode().SetActive(false);
    _labelFinalTowerTicket->SetActive(false);
    _labelFinalTowerEnter->SetActive(false);
    _buttonFinalTowerChallenge->GetNode().SetActive(false);
    _buttonFinalTowerSweep->GetNode().SetActive(false);

    if (_isFinalTowerTicket) {
        CommonUI::SetCostImage(_finalTowerImageCost, FinalTowerRules::TICKET_ITEM_ID);
        _finalTowerTextCost->SetText(ToString(tickets, "n0"));
        _finalTowerTextCost->GetNode().SetActive(true);
        _labelFinalTowerEnter->SetActive(true);
        _buttonFinalTowerChallenge->GetNode().SetActive(true);
    } else if (_isFinalTowerAd) {
        _finalTowerTextCost->SetText(Fraction(Player::FinalTower::GetDailyAdPlayCount(),
                                              Player::FinalTower::GetDailyAdPlayMaxCount()));
        _finalTowerTextCost->GetNode().SetActive(true);
        _labelFinalTowerTicket->SetActive(true);
        _buttonFinalTowerChallenge->GetNode().SetActive(true);
    } else if (GetNode().ActiveInHierarchy()) {
        _finalTowerTextRemainTime->GetNode().SetActive(true);
        // Each refresh without a ticket or an ad comes through here, so the running countdown is
        // stopped first; otherwise several would write the same text.
        finalTowerTicketRoutine.StopAndClear();
        StartRoutine(finalTowerTicketRoutine, FinalTowerTicketRemainTimeRoutine());
    }

    const int floorCount = Tower().FloorCount();
    if (floorCount <= 0) {
        return;
    }
    _goFinalTowerSweepRewardWrap->SetActive(false);
    // The cleared count is the next floor's index: the top floor is done only once it reaches the floor
    // count.
    const int cleared = Player::FinalTower::GetMaxClearDungeonId();
    // Of 100 floors with 7 cleared this is index 7, shown as floor 8, and the floor to sweep is
    // index 6. With all 100 cleared both are index 99.
    _finalTowerCurIndex = std::clamp(cleared, 0, floorCount - 1);
    _textFinalTowerFloor->SetText(FloorLabel(FINAL_TOWER_TEXT, _finalTowerCurIndex + 1));
    _finalTowerStageId = Tower().FloorStageId(_finalTowerCurIndex);
    ShowBundle(_uIItemSlotFinalTowerChallengeRewards, Tower().FloorRow(_finalTowerCurIndex).mailBundleId);

    const bool notAll = cleared < floorCount;
    _goFinalTowerChallengeRewardWrap->SetActive(notAll);
    _finalTowerBeforeIndex = notAll ? _finalTowerCurIndex - 1 : _finalTowerCurIndex;
    if (_finalTowerBeforeIndex >= 0) {
        const bool belowTop = _finalTowerBeforeIndex < floorCount - 1;
        _textFinalTowerSweep->SetText(Localization::Dev(belowTop ? SWEEP_TEXT : SWEEP_TOP_FLOOR_TEXT));
        // At the top there is no floor left to fight, but the button stays while an ad is on
        // offer, because in that state a click watches the ad for a ticket.
        _buttonFinalTowerChallenge->GetNode().SetActive(belowTop || _isFinalTowerAd);
        _buttonFinalTowerSweep->GetNode().SetActive(true);
        _goFinalTowerSweepRewardWrap->SetActive(true);
        // A sweep shows the row's repeat bundle, not the bundle drawn above for the floor to
        // challenge.
        ShowBundle(_uIItemSlotFinalTowerSweepRewards,
                   Tower().FloorRow(_finalTowerBeforeIndex).repeatMailBundleId);
    }
    // Has to come last, since the block above shows the sweep button without looking at the
    // payment. Without a ticket or an ad, or while a fast sweep waits for its result, both buttons
    // go.
    if ((!_isFinalTowerTicket && !_isFinalTowerAd) || finalTowerSweepAwaited.Holds()) {
        _buttonFinalTowerChallenge->GetNode().SetActive(false);
        _buttonFinalTowerSweep->GetNode().SetActive(false);
    }
}

// Counts down to the next day once a second. It ends at once if a ticket is already held, and
// otherwise by a refresh that charges the new day's tickets and chooses the payment state afresh.
Routine UISoulTowerDungeonPanel::FinalTowerTicketRemainTimeRoutine() {
    if (User().Items().GetItemCount(FinalTowerRules::TICKET_ITEM_ID) >= 1) {
        _finalTowerTextRemainTime->GetNode().SetActive(false);
        co_return;
    }
    // The midnight that ends the server clock's current date: at 22:30 it is an hour and a half
    // away. It is fixed before the loop, so passing midnight does not move the target to the day
    // after.
    const DateTime target = TimeManager::ServerTimeKstNow().Date().AddDays(1);
    _finalTowerTextRemainTime->GetNode().SetActive(true);
    while (true) {
        const TimeSpan left = GameExtensions::GetLeftTimeSpan(target);
        // Tested before the text is written, so a zero or negative time is never shown.
        if (left.TotalSeconds() <= 0) {
            FinalTowerRefreshUI();
            co_return;
        }
        _finalTowerTextRemainTime->SetText(
            Localization::Dev(NEXT_TICKET_TEXT, CommonUI::GetRemainTimeText(left)));
        co_await WaitSeconds(COUNTDOWN_STEP_SECONDS);
    }
}

// Acts on the payment state of the last refresh. With a ticket it checks the floor's cost, stores
// the floor and then either fights or offers a fast sweep. With an ad it only earns a ticket. With
// neither it does nothing.
void UISoulTowerDungeonPanel::RunChallengeBtn() {
    // Ignores a click that arrives while a fast sweep is waiting for its result, which would
    // otherwise start a fight for floors already granted.
    if (finalTowerSweepAwaited.Holds()) {
        return;
    }
    if (_isFinalTowerTicket) {
        // The floor about to be entered is the one whose cost counts.
        const vantel::FinalTowerDungeonData& row = Tower().FloorRow(_finalTowerCurIndex);
        if (!Tower().CanPayFloor(_finalTowerCurIndex)) {
            CommonUI::ShowLackOfResourceNotice(row.enterCostId);
            return;
        }
        *Player::FinalTower::CurentDungeonId = _finalTowerCurIndex;
        const int fast = Tower().FastSweepFloor(_finalTowerCurIndex);
        // A negative answer means that no fast sweep is on offer, so the fight starts without a
        // question.
        if (fast < 0) {
            StartFinalTowerAutoPlay();
            return;
        }
        AskFastSweep(fast);
        return;
    }
    if (_isFinalTowerAd) {
        WatchFinalTowerAd();
    }
}

// Lets the player choose between the two ways on: the left button sweeps up to the floor of index
// `fast`, the right one closes the panel and fights the current floor.
void UISoulTowerDungeonPanel::AskFastSweep(int fast) {
    Ref<UIConfirmPopup> popup = UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(FAST_SWEEP_TEXT, Tower().FloorRow(fast).floor), BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, [this, fast] { RunFastSweep(fast); }),
         .onRightClick = Callback(this, [this] {
             OnBackBtnClick();
             StartFinalTowerAutoPlay();
         })});
    // The buttons are renamed only if a popup came back with both of them; otherwise it keeps its
    // own texts.
    if (popup && popup->BtnList.size() >= 2) {
        popup->BtnList[0]->SetBtnText(FAST_SWEEP_BUTTON_TEXT);
        popup->BtnList[1]->SetBtnText(STAY_BUTTON_TEXT);
    }
}

void UISoulTowerDungeonPanel::WatchFinalTowerAd() {
    DungeonAds::WatchRewardedAd(this, LogAdType::finalTower, [this] { GrantFinalTowerAdTicket(); });
}

// An ad buys a ticket and not a fight. The refresh then finds the ticket and changes from the ad
// state to the ticket state, so the player's next click on the challenge button enters the tower.
void UISoulTowerDungeonPanel::GrantFinalTowerAdTicket() {
    Player::FinalTower::UseDailyAdPlayCount();
    User().Items().AddItemCount(FinalTowerRules::TICKET_ITEM_ID, 1, LogSourceType::finalTower);
    RefreshUI();
}

void UISoulTowerDungeonPanel::StartFinalTowerAutoPlay() {
    // The ticket is spent when the result is settled.
    StartDungeonStage(_finalTowerStageId, isFinalTowerAutoBattle);
}

// Grants the floors from the current one up to `fast` without a fight. The order matters: block
// the buttons, raise the cleared count, work out and grant the rewards, redraw, and save last so
// that the save holds all of it.
void UISoulTowerDungeonPanel::RunFastSweep(int fast) {
    const int floorCount = Tower().FloorCount();
    // Taken first: the new floor redraws the tab, which must already offer no fight under the result.
    finalTowerSweepAwaited = PanelOpening(*this);
    // The swept floors are paid their first clears, so they count as cleared, the top one too.
    Player::FinalTower::SetMaxClearDungeonId(std::clamp(fast + 1, 0, std::max(0, floorCount)));
    // Worked out before the refresh below, which moves _finalTowerCurIndex to the first floor
    // after the sweep. With index 4 current and `fast` at 9, the cleared count is 10 and a later
    // reading would start from index 10.
    std::vector<DropItemData> rewards = Tower().FastSweepRewards(_finalTowerCurIndex, fast);
    Tower().Grant(rewards);
    FinalTowerRefreshUI();
    // What was swept is already granted, so a result that the player has left loses nothing.
    SaveLoadManager::SaveAll([self = Ref(this), opening = finalTowerSweepAwaited, rewards, fast](bool) {
        // The save may finish late, so the result is shown only if the panel is still there and
        // the same opening still holds. The outcome of the save is not looked at.
        if (self && opening.Holds()) {
            self->ShowFastSweepResult(rewards, fast);
        }
    });
}

// Ends the wait, closes the panel and shows the rewards. The callback handed to the result opens
// the tower panel again and then clears the end panel flag.
void UISoulTowerDungeonPanel::ShowFastSweepResult(const std::vector<DropItemData>& rewards, int fast) {
    finalTowerSweepAwaited = {};
    OnBackBtnClick();
    FinalTowerResult::ShowResultGrid(rewards, fast, [] {
        DungeonScreens::OpenSoulTowerDungeonPanel();
        SetEndPanelOn(false);
    });
    // The wait was cleared above, so this redraw can offer the buttons that the one in
    // RunFastSweep had to hide.
    FinalTowerRefreshUI();
}

}  // namespace ember
