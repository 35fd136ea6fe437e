/*
 * Runs the boss raid entrance and the store of a raid. The chosen raid, curBossRaidType, decides
 * nearly everything shown: SetUI settles it, then sets up the boss preview, the texts and buttons,
 * the top bar and two routines. Redraw re-reads scores and entries from the player's rules without
 * touching the preview, and the one-second timer keeps the entries or the countdown current.
 * Clearing without a fight goes through a question and a second check before ClearBossRaid is
 * called. The store popup filters the store table by raid and swaps its currencies in and out of
 * the status bar as it opens, minimizes and closes.
 */
#include "screens/boss_raids/UIBossRaidPanel.h"

#include <algorithm>

#include "core/log/DebugWrapper.h"
#include "core/resources/ResourceType.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/contents_open/ContentsOpen.h"
#include "player/rules/boss_raids/BossRaidRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/stages/StageStartRules.h"
#include "screens/adventure/StageEntry.h"
#include "screens/boss_raids/UIBossRaidAutoClearAllPopup.h"
#include "screens/boss_raids/UIRaidRankingInfoPopup.h"
#include "screens/boss_raids/UIRaidRewardInfoPopup.h"
#include "screens/dungeons/DungeonScreens.h"
#include "screens/hud/PopupStatusBar.h"
#include "screens/passes/UISeasonPassMoveIcon.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "screens/store/UIStoreConfirmPopup.h"
#include "screens/store/UIStoreViewSlot.h"
#include "screens/top_bar/UITopBar.h"
#include "tables/GameVariables.h"
#include "tables/StageKinds.h"
#include "tables/TableManager.h"
#include "tables/rows/StageRows.h"
#include "tables/rows/StoreRows.h"
#include "tables/shared/ContentsOpenType.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/DurationTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/effects/UIModeling.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

constexpr TextId IS_CLEARED_TODAY_TEXT{9515};
constexpr TextId NOT_ACTIVATE_TEXT{9659};
constexpr TextId RESET_IN_TEXT{9877};
constexpr TextId ENTRIES_LEFT_TEXT{12117};
constexpr TextId AUTO_CLEAR_QUESTION{9933};
constexpr TextId CONFIRM_TEXT{9640};
constexpr TextId CANCEL_LABEL{10803};
constexpr TextId REWARD_TITLE_TEXT{9693};
constexpr TextId REWARD_DESC_TEXT{9634};
// Handed to the result popup by AutoClearBossRaid.
constexpr float REWARD_DELAY_SECONDS = 0.1f;
// The countdown text is rewritten at this pace, in real seconds.
constexpr float TIMER_SECONDS = 1;
// Sets the boss 0.7 units lower in the preview.
const Vector3 BOSS_OFFSET{0, -0.7f, 0};
constexpr float PREVIEW_SIZE = 2;

/// What differs from one raid to the next on these screens.
struct RaidScreen {
    BossRaidType type;
    TopBarType topBar;
    StoreItemType store;
    // Shown together in the store popup's status bar; raids 3 and 6 have more than one.
    std::vector<int64_t> currencies;
};

const std::vector<RaidScreen>& RaidScreens() {
    // Built at the first call and kept for the life of the program, so the pointers that ScreenOf
    // hands out stay valid.
    static const std::vector<RaidScreen> screens{
        {BossRaidType::RAID_1,
         TopBarType::BOSS_RAID_PANEL_1,
         StoreItemType::BOSS_RAID,
         {GameVariables::BriskCoinId}},
        {BossRaidType::RAID_2,
         TopBarType::BOSS_RAID_PANEL_2,
         StoreItemType::BOSS_RAID_2,
         {GameVariables::BriskCoinId2}},
        {BossRaidType::RAID_3,
         TopBarType::BOSS_RAID_PANEL_3,
         StoreItemType::BOSS_RAID_3,
         {GameVariables::BriskCoinId3, GameVariables::DarkStoneId,
          GameVariables::SpecialEquipmentUpgradeMaterialId}},
        {BossRaidType::RAID_4,
         TopBarType::BOSS_RAID_PANEL_4,
         StoreItemType::BOSS_RAID_4,
         {GameVariables::BriskCoinId4}},
        {BossRaidType::RAID_5,
         TopBarType::BOSS_RAID_PANEL_5,
         StoreItemType::BOSS_RAID_5,
         {GameVariables::BriskCoinId5}},
        {BossRaidType::RAID_6,
         TopBarType::BOSS_RAID_PANEL_6,
         StoreItemType::BOSS_RAID_6,
         {GameVariables::BriskCoinId6, GameVariables::BlueGemItemId}},
    };
    return screens;
}

// Finds the row by its type, not by its position. A type without a row, such as NONE, gives null,
// so callers must check before they read the result.
const RaidScreen* ScreenOf(BossRaidType type) {
    const auto& screens = RaidScreens();
    const auto found = std::ranges::find(screens, type, &RaidScreen::type);
    return found == screens.end() ? nullptr : &*found;
}

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

// Both the entries label and the notice for a raid already cleared take their time from here, so
// the two agree.
std::string ResetCountdown() {
    return CommonUI::GetRemainTimeText(TimeManager::RemainTimeUntilNextDay());
}

}  // namespace

REGISTER_COMPONENT(UIBossRaidPanel);
REGISTER_COMPONENT(UIBossRaidStorePopup);

void DungeonScreens::OpenBossRaidPanel() {
    if (Ref<UIBossRaidPanel> panel = PushPanel<UIBossRaidPanel>()) {
        panel->SetUI();
    }
}

void UIBossRaidPanel::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_seasonPassIcon", _seasonPassIcon);
    b("_textName", _textName);
    b("_uiButtonAutoClearAll", _uiButtonAutoClearAll);
    b("RaidMonsterRawImage", RaidMonsterRawImage);
    b("BestScoreValueText", BestScoreValueText);
    b("TodayScoreValueText", TodayScoreValueText);
    b("RemainTimeText", RemainTimeText);
    b("EnterBtn", EnterBtn);
    b("AutoClearBtn", AutoClearBtn);
    // Matched to _raidTypes by index: the first button stands for RAID_1, and so on.
    b("RaidBtnList", RaidBtnList);
    b.Handler("OnEnterBtnClick", &UIBossRaidPanel::OnEnterBtnClick);
    b.Handler("OnAutoClearBtnClick", &UIBossRaidPanel::OnAutoClearBtnClick);
    b.Handler("OnClickAutoClearAll", &UIBossRaidPanel::OnClickAutoClearAll);
    b.Handler("OnRankingBtnClick", &UIBossRaidPanel::OnRankingBtnClick);
    b.Handler("OnRewardBtnClick", &UIBossRaidPanel::OnRewardBtnClick);
    b.Handler("OnShopBtnClick", &UIBossRaidPanel::OnShopBtnClick);
    b.Handler("OnBossRaidBtnClick", &UIBossRaidPanel::OnBossRaidBtnClick);
}

void UIBossRaidPanel::SetUI(BossRaidType type) {
    curBossRaidType = type;
    SetUI();
}

// Full set-up for the chosen raid, used at opening and again whenever another raid is picked.
// ShowBoss is called here and not in Redraw, so a refresh of scores leaves the preview alone.
void UIBossRaidPanel::SetUI() {
    // Comes first because StageId, and with it the boss, the scores and the top bar, depends on
    // the chosen raid.
    if (curBossRaidType == BossRaidType::NONE) {
        curBossRaidType = BossRaidType::RAID_1;
    }
    ShowBoss();
    Redraw();
    ShowTopBar();
    // Restarting through the slots replaces the routines of the raid shown before, so picking
    // raids in turn doesn't pile up timers.
    RestartRoutine(showRoutine, ShowRoutine());
    RestartRoutine(timerRoutine, TimerRoutine());
    _seasonPassIcon->SetActiveIcon(Callback(this, [this] { Redraw(); }));
}

// Derived from the chosen raid at each call rather than stored, so it can't fall out of step with
// curBossRaidType.
int64_t UIBossRaidPanel::StageId() const {
    return CommonGame::GetBossRaidStageIdByRaidType(curBossRaidType);
}

// Follows the tables from stage to boss to theme. A missing stage or boss leaves the preview as it
// was; a missing theme skips the boss, but the size of the view is still set.
void UIBossRaidPanel::ShowBoss() {
    const StageInfoData* stage = TableManager::StageInfoTable().TryGetValue(StageId());
    const MonsterInfoData* boss =
        stage ? TableManager::MonsterInfoTable().TryGetValue(stage->BossId) : nullptr;
    if (!boss) {
        return;
    }
    if (const ThemeInfoData* theme = TableManager::ThemeInfoTable().TryGetValue(stage->ThemeId)) {
        StageEntry::ShowBoss(*RaidMonsterRawImage, *boss, *theme, BOSS_OFFSET, false);
    }
    if (UIModeling* modeling = StageEntry::FindModeling()) {
        modeling->SetOrthSize(PREVIEW_SIZE);
    }
}

// Reads everything anew from the rules, so it may be called at any time after SetUI. Without a
// stage and boss row it returns before any text or button is touched.
void UIBossRaidPanel::Redraw() {
    const StageInfoData* stage = TableManager::StageInfoTable().TryGetValue(StageId());
    const MonsterInfoData* boss =
        stage ? TableManager::MonsterInfoTable().TryGetValue(stage->BossId) : nullptr;
    if (!boss) {
        return;
    }
    const BossRaidRules& raids = User().BossRaids();
    const double best = raids.GetBestBossRaidScore(curBossRaidType);
    // Kept in a field because TimerRoutine uses it to tell whether the panel still shows a score
    // for today.
    todayScore = raids.GetTodayBossRaidScore(curBossRaidType);
    BestScoreValueText->SetText(CommonUI::GetDamageText(best));
    TodayScoreValueText->SetText(CommonUI::GetDamageText(todayScore));
    _textName->SetText(Localization::Dev(boss->Name));

    StageStartRules& starts = User().StageStarts();
    StartBossRaidErrorType error{};
    const bool canStart = starts.CanStartBossRaid(stage->Id, error);
    EnterBtn->DoClick(canStart);
    // The reward of an auto clear is worked out from the best score, so with a best of 0 there is
    // nothing to clear with and the button is hidden.
    AutoClearBtn->GetNode().SetActive(best > 0);
    AutoClearBtn->DoClick(canStart);
    _uiButtonAutoClearAll->GetNode().SetActive(best > 0);
    // Looks at all six raids, not just the chosen one: with RAID_1 used up but RAID_4 still open
    // the result is true. Whether the button is visible, though, follows the chosen raid's best
    // score. The error of each check is dropped, as no notice is due here.
    _uiButtonAutoClearAll->DoClick(std::ranges::any_of(_raidTypes, [&](BossRaidType type) {
        StartBossRaidErrorType each{};
        return starts.CanStartBossRaid(CommonGame::GetBossRaidStageIdByRaidType(type), each);
    }));
    // Stops at the shorter of the two lists, so a layout with fewer or more buttons than raids
    // doesn't read past an end.
    for (size_t index = 0; index < RaidBtnList.size() && index < _raidTypes.size(); ++index) {
        RaidBtnList[index]->DoClick(_raidTypes[index] == curBossRaidType);
    }
    // A clear made here is told at once, not with the next turn of the clock.
    ShowEntriesLeft();
}

void UIBossRaidPanel::ShowTopBar() const {
    UITopBar* bar = UITopBar::Find();
    const RaidScreen* screen = ScreenOf(curBossRaidType);
    if (bar && screen) {
        bar->Show(screen->topBar);
    }
}

Routine UIBossRaidPanel::ShowRoutine() {
    // The list is checked for being empty because the animation is played on its first character,
    // index 0.
    if (const UIModeling* modeling = StageEntry::FindModeling();
        modeling && !modeling->GetCharacterList().empty()) {
        modeling->PlayAnimation(0, "idle");
    }
    co_await NextFrame();
}

// Runs until the slot is restarted or dropped. While no entry is left, each turn only rewrites the
// countdown. When the day turns, ShowEntriesLeft becomes true while todayScore may still hold
// yesterday's figure, say 5000; Redraw then reads the score again and updates the buttons. Once
// the score read is 0, later turns go back to rewriting the label alone.
Routine UIBossRaidPanel::TimerRoutine() {
    while (true) {
        if (ShowEntriesLeft() && todayScore > 0) {
            Redraw();
        }
        // Real time, so the countdown doesn't slow down or stop with the game's time scale.
        co_await WaitSecondsRealtime(TIMER_SECONDS);
    }
}

bool UIBossRaidPanel::ShowEntriesLeft() {
    const int limit = User().StageStarts().DailyRaidLimit();
    // Kept at 0 or above in case the count exceeds the limit: a limit of 2 with 1 clear leaves 1,
    // and with 3 clears it leaves 0 instead of -1.
    const int left = std::max(0, limit - User().BossRaids().GetTodayBossRaidClearCount(curBossRaidType));
    if (left < 1) {
        RemainTimeText->SetText(Localization::Dev(RESET_IN_TEXT, ResetCountdown()));
        return false;
    }
    RemainTimeText->SetText(Localization::Dev(ENTRIES_LEFT_TEXT, left));
    return true;
}

// A raid without a lock entry, or whose lock isn't open, leaves the chosen raid and the screen
// unchanged. Only after that check is curBossRaidType changed and the whole panel set up again.
void UIBossRaidPanel::OnBossRaidBtnClick(int index) {
    if (index < 0 || index >= static_cast<int>(_raidTypes.size())) {
        return;
    }
    const BossRaidType type = _raidTypes[static_cast<size_t>(index)];
    const std::optional<ContentsLockType> lock = StageStartRules::RaidLockOf(type);
    if (lock && User().Contents().CheckContentsActivate(*lock, true)) {
        curBossRaidType = type;
        SetUI();
    }
}

// Makes no check of its own first: StartBossRaid either starts the fight or fills in the error
// that the notice explains.
void UIBossRaidPanel::OnEnterBtnClick() {
    StartBossRaidErrorType error{};
    if (!User().StageStarts().StartBossRaid(StageId(), false, error)) {
        ShowBossRaidErrorNotice(error);
    }
}

// Static and shared by entering and auto clearing, so a refusal reads the same on both ways. A
// value without a case is logged and shows the player nothing.
void UIBossRaidPanel::ShowBossRaidErrorNotice(StartBossRaidErrorType error) {
    switch (error) {
        case StartBossRaidErrorType::NONE:
            break;
        case StartBossRaidErrorType::IS_CLEARED_TODAY:
            UINoticeManager::ShowDefaultNotice(Localization::Dev(IS_CLEARED_TODAY_TEXT, ResetCountdown()));
            break;
        case StartBossRaidErrorType::NOT_ACTIVATE:
            UINoticeManager::ShowDefaultNotice(NOT_ACTIVATE_TEXT);
            break;
        default:
            DebugWrapper::LogErrorFormat("{0} 은 알 수 없는 에러 타입", static_cast<int>(error));
            break;
    }
}

void UIBossRaidPanel::OnAutoClearBtnClick() {
    StartBossRaidErrorType error{};
    // Checked before the question, so that the player isn't asked to confirm something that can't
    // be done.
    if (!User().StageStarts().CanStartBossRaid(StageId(), error)) {
        ShowBossRaidErrorNotice(error);
        return;
    }
    // The clear itself tells the beast demon event of it, once, when it is made.
    Ref<UIConfirmPopup> popup = UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(AUTO_CLEAR_QUESTION), BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, &UIBossRaidPanel::AutoClearBossRaid)});
    // Button 0 is the left one, which carries the clear; button 1 has no handler of its own and
    // just declines.
    if (popup) {
        popup->SetBtnLabel(0, CONFIRM_TEXT);
        popup->SetBtnLabel(1, CANCEL_LABEL);
    }
}

// Runs once the player has agreed. The check is made again because the question may have stood
// open while the entries or the day changed.
void UIBossRaidPanel::AutoClearBossRaid() {
    StartBossRaidErrorType error{};
    if (!User().StageStarts().CanStartBossRaid(StageId(), error)) {
        ShowBossRaidErrorNotice(error);
        return;
    }
    BossRaidRules& raids = User().BossRaids();
    int64_t rewardId = 0;
    Decimal rewardValue;
    Decimal bonusCount;
    // Clears with the best score in place of a fought one; the last three arguments are filled in
    // with the reward. The clear is made before the result popup is pushed, so it stands even if
    // that popup doesn't come up.
    raids.ClearBossRaid(curBossRaidType, raids.GetBestBossRaidScore(curBossRaidType), rewardId, rewardValue,
                        bonusCount);
    if (Ref<UIBulkUpgradeResultPopup> result = PushPanel<UIBulkUpgradeResultPopup>()) {
        const DropItemData reward(rewardId, 0, rewardValue, MailType::Normal, bonusCount);
        result->SetItemUI({reward}, Localization::Dev(REWARD_TITLE_TEXT), Localization::Dev(REWARD_DESC_TEXT),
                          REWARD_DELAY_SECONDS, true, true);
    }
}

void UIBossRaidPanel::OnClickAutoClearAll() {
    UIBossRaidAutoClearAllPopup::Open();
}

void UIBossRaidPanel::OnRankingBtnClick() {
    // Fetched first and pushed afterwards, unlike the popups below: the ranking popup refuses to
    // open in OnReady unless InitBeforeOpenPanel has already given it a raid.
    if (Ref<UIRaidRankingInfoPopup> popup = UIManagedPanel::Get<UIRaidRankingInfoPopup>()) {
        popup->InitBeforeOpenPanel(curBossRaidType);
        PushPanel(*popup);
    }
}

void UIBossRaidPanel::OnRewardBtnClick() {
    if (Ref<UIRaidRewardInfoPopup> popup = PushPanel<UIRaidRewardInfoPopup>()) {
        popup->SetUI(curBossRaidType);
    }
}

void UIBossRaidPanel::OnShopBtnClick() {
    if (Ref<UIBossRaidStorePopup> popup = PushPanel<UIBossRaidStorePopup>()) {
        popup->SetUI(curBossRaidType);
    }
}

void UIBossRaidPanel::OnOpen() {
    // Turns off the red dot of the boss raids once the panel has been opened.
    ContentsOpen::SetContentsRedDotState(static_cast<int>(ContentsOpenType::BOSS_RAID), false);
}

void UIBossRaidPanel::OnClose() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Hide();
    }
}

// The top bar is shared with other screens, so it is given up while this panel is minimized, and
// OnMaximize shows it again for the chosen raid.
void UIBossRaidPanel::OnMinimize() {
    OnClose();
}

void UIBossRaidPanel::OnMaximize() {
    ShowTopBar();
}

void UIBossRaidStorePopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("SlotListView", SlotListView);
}

void UIBossRaidStorePopup::OnCreate() {
    UIManagedPanel::OnCreate();
    SlotListView->Init<UIStoreViewSlot>(this, &UIBossRaidStorePopup::OnUpdateItem,
                                        &UIBossRaidStorePopup::OnGetItemCount);
}

// Fills the list from the store table and shows it from the top. The rows keep the order in which
// the table yields them; nothing is sorted here.
void UIBossRaidStorePopup::SetUI(BossRaidType type) {
    curBossRaidType = type;
    sortedDataList.clear();
    // A type without a row is logged but doesn't end the method: no table row passes the filter,
    // and the refresh below then empties the list, so the rows of the raid shown before don't
    // linger.
    const RaidScreen* screen = ScreenOf(type);
    if (!screen) {
        DebugWrapper::LogErrorFormat("{0} 타입이 존재하지 않으므로 상점 데이터 셋팅 불가",
                                     static_cast<int>(type));
    }
    for (const auto& [id, row] : TableManager::StoreInfoTable()) {
        if (screen && row.IsShow && row.StoreType == screen->store) {
            // Points into the table rather than copying, so the list may be used only while the
            // table's rows stay in place.
            sortedDataList.push_back(&row);
        }
    }
    SlotListView->Refresh(/*resetPosition=*/true);
    ShowCurrencies();
}

void UIBossRaidStorePopup::Redraw() {
    SlotListView->Refresh(/*resetPosition=*/false);
}

void UIBossRaidStorePopup::ShowCurrencies() const {
    // Does nothing for a raid without a row, which leaves the status bar as it was.
    if (const RaidScreen* screen = ScreenOf(curBossRaidType)) {
        PopupStatusBar::Show(*this, screen->currencies);
    }
}

void UIBossRaidStorePopup::OnUpdateItem(int index, UIStoreViewSlot& slot) {
    // The index isn't checked: it relies on the list asking for rows below OnGetItemCount, so
    // sortedDataList must not shrink without a Refresh.
    slot.SetUI(sortedDataList[static_cast<size_t>(index)]->Id,
               Callback(this, &UIBossRaidStorePopup::OnStoreSlotClick));
}

void UIBossRaidStorePopup::OnStoreSlotClick(UIStoreViewSlot& slot) {
    // Looked up again by id, so a row that is gone or no longer shown at the moment of the tap
    // opens nothing.
    const StoreInfoData* row = TableManager::StoreInfoTable().GetValue(slot.StoreId);
    if (!row || !row->IsShow) {
        return;
    }
    if (Ref<UIStoreConfirmPopup> popup = PushPanel<UIStoreConfirmPopup>()) {
        popup->SetUI(slot.StoreId);
    }
}

void UIBossRaidStorePopup::OnMaximize() {
    ShowCurrencies();
}

void UIBossRaidStorePopup::OnClose() {
    // The currencies are taken down on closing as well as on minimizing; coming back through
    // OnMaximize shows them again.
    PopupStatusBar::Hide(*this);
}

void UIBossRaidStorePopup::OnMinimize() {
    PopupStatusBar::Hide(*this);
}

}  // namespace ember
