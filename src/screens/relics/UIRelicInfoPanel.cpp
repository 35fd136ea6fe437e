/*
 * Drives the relic screen: a tab for ordinary relics, one type at a time, a tab for pages of
 * special relics, and a notice after a level-up. UIRelicInfoPanel holds the chosen tab and type
 * and hands the second tab to UIRelicInfoPanelSpecialRelicPage, which holds its own page number
 * and fills its slots. Levels and prices are read from the rules and tables at each refresh. Every
 * action follows one path: ask the rules, show the error notice on refusal, otherwise refresh and
 * then play the effects, which need the refreshed slots.
 */
#include "screens/relics/UIRelicInfoPanel.h"

#include <algorithm>
#include <set>

#include "core/behaviours/AutoDisableTimer.h"
#include "core/log/DebugWrapper.h"
#include "core/resources/ResourceManager.h"
#include "core/save/SecuredPrefs.h"
#include "core/scene/Nodes.h"
#include "core/texts/Localization.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/contents_open/ContentsOpen.h"
#include "player/records/RelicRecords.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/relics/RelicRules.h"
#include "player/rules/relics/SpecialRelicRules.h"
#include "player/rules/stages/StageRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/relics/UIRelicInfoPanelStatSlot.h"
#include "screens/top_bar/UITopBar.h"
#include "screens/widgets/SmallWidgets.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/RelicRows.h"
#include "tables/rows/StageRows.h"
#include "tables/shared/ContentsOpenType.h"
#include "tables/shared/ItemGrowthRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/Icons.h"
#include "tables/wording/NameTexts.h"
#include "tables/wording/StatTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UITabButton.h"
#include "ui/effects/UIModeling.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/tweens/TweenBase.h"

namespace ember {

namespace {

constexpr TextId LEVEL_UP_TEXT{10975};
constexpr TextId OPEN_TEXT{9503};
constexpr TextId LOCKED_AFTER_OPENING_TEXT{9976};
constexpr TextId LOCKED_TEXT{9655};
constexpr TextId FIRST_LEVEL_TEXT{10717};
constexpr TextId LEVEL_REACHED_TEXT{10031};
constexpr TextId FIRST_TYPE_TEXT{11731};
constexpr TextId LAST_TYPE_TEXT{11732};
constexpr TextId TRIES_LEFT_TEXT{9867};
constexpr TextId NO_TRIES_LEFT_TEXT{9664};
constexpr TextId PAGE_COMPLETE_TEXT{10650};
constexpr TextId REACH_STAGE_TEXT{10417};
constexpr TextId UPGRADED_TEXT{9451};
constexpr TextId RESET_QUESTION_TEXT{9608};
constexpr TextId RESET_BUTTON_TEXT{10189};
constexpr TextId RESET_DONE_TEXT{10584};
constexpr TextId FULL_NAME_TEXT{9992};
constexpr TextId NAME_TEXT{10105};
constexpr TextId LEVEL_TEXT{10734};

// The preference under which the last chosen special relic page is kept; OnTabBtnClick writes it
// and SetUI reads it.
constexpr const char* PAGE_KEY = "UIRelicInfoPanelSpecialRelicPage_PageKey";
/// The pages not yet opened that are listed as tabs, after every opened one.
constexpr int SHOWN_CLOSED_PAGES = 7;
// Types are stepped through by adding or subtracting 1 from here up to RelicTypeCount. A RelicType
// of 0 lies outside that range and marks a panel that was not filled yet.
constexpr int FIRST_TYPE = 1;
constexpr int RESET_UPLOAD_CHANCE = 100;
constexpr ContentsLockType CONTENT = ContentsLockType::RELIC_PANEL;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

std::string Highlight(std::string_view text) {
    return CommonUI::AddColorToString(GameVariables::HexColorString_BrightGreen, text);
}

// The count also serves as the highest type number, which holds only while types are numbered from
// 1 without gaps.
int RelicTypeCount() {
    return TableManager::CachedRelicInfoTable().Count();
}

/// What the list gives of that stat, 0 when it has none: a relic not yet opened gives nothing.
double ValueOf(const std::vector<StatData>& stats, StatType type) {
    const auto found = std::ranges::find(stats, type, &StatData::Type);
    return found == stats.end() ? 0 : found->Value;
}

/// Each stat of the next level, as now against next; the other rows are hidden.
void ShowStatRows(const std::vector<Ref<UIRelicInfoPanelStatSlot>>& rows, const std::vector<StatData>& now,
                  const std::vector<StatData>& next) {
    // The next level decides which stats appear and in what order; the current value is looked up
    // by type, so the two lists may differ in order or length. With four rows and two stats, rows
    // 0 and 1 are filled and rows 2 and 3 hidden. Stats beyond the last row are not shown.
    for (size_t i = 0; i < rows.size(); ++i) {
        const bool isShown = i < next.size();
        rows[i]->SetActive(isShown);
        if (isShown) {
            rows[i]->SetUI(next[i].Type, ValueOf(now, next[i].Type), next[i].Value);
        }
    }
}

}  // namespace

// The level-up notice

REGISTER_COMPONENT(UIRelicInfoPanelNotice);

void UIRelicInfoPanelNotice::Bind(Bindings& b) {
    b("TitleText", TitleText);
    b("DisableTimer", DisableTimer);
    b("TweenList", TweenList);
    b("StatSlotList", StatSlotList);
}

// Takes the id of the level just reached, not of the level that was paid from. An unknown id
// changes nothing, not even the timer.
void UIRelicInfoPanelNotice::SetUI(int64_t relicId) {
    const RelicInfoData* row = TableManager::RelicInfoTable().TryGetValue(relicId);
    if (!row) {
        return;
    }
    // The timer and tweens start over on each call, so a second level-up in quick succession gives
    // the notice its full time again.
    DisableTimer->ResetTimer();
    for (const Ref<TweenBase>& tween : TweenList) {
        tween->StartTween();
    }
    // The notice compares with the level below, so the title and stats are filled only when that
    // level has a row. Reaching level 1 therefore relies on a row for level 0.
    if (!TableManager::RelicInfoTable().GetValue(
            RelicRules::GetRelicIdByTypeAndLevel(row->RelicType, row->Level - 1))) {
        return;
    }
    const std::string name = Localization::Dev(row->Name);
    // Level 1 is the opening of the relic and has its own wording with the name alone. Level 5
    // gives the name with a highlighted +5, and the rows below then compare level 4 with level 5.
    TitleText->SetText(row->Level == 1 ? Localization::Dev(FIRST_LEVEL_TEXT, name)
                                       : Localization::Dev(LEVEL_REACHED_TEXT, name,
                                                           Highlight(Localization::Dev("+{0}", row->Level))));
    ShowStatRows(StatSlotList, RelicRules::GetRelicStatDataList(row->RelicType, row->Level - 1),
                 RelicRules::GetRelicStatDataList(row->RelicType, row->Level));
}

// A special relic

REGISTER_COMPONENT(UIRelicInfoPanelSpecialRelicPageSlot);

void UIRelicInfoPanelSpecialRelicPageSlot::Bind(Bindings& b) {
    b("RelicIconImage", RelicIconImage);
    b("NameText", NameText);
    b("LevelText", LevelText);
    b("LevelImageList", LevelImageList);
}

// Id and Level are stored before the table lookup. The page compares Level before and after an
// upgrade to find the slots to flash, so it must follow every call.
void UIRelicInfoPanelSpecialRelicPageSlot::SetUI(int64_t id, int level) {
    Id = id;
    Level = level;
    const SpecialRelicInfoData* row = TableManager::SpecialRelicInfoTable().TryGetValue(id);
    if (!row) {
        return;
    }
    // Level 0 is shown as a value of 0 without asking the rules for a stat.
    const double value = level > 0 ? SpecialRelicRules::GetSpecialRelicStatData(id, level).Value : 0;
    const std::string valueText = CommonUI::GetStatValueText(row->StatType, value);
    const bool isFull = level >= GameVariables::MaxSpecialRelicLevel;
    ResourceManager::SetSprite(RelicIconImage, ResourceType::ATLAS_SPECIAL_RELIC, row->IconResName);
    CommonUI::SetCustomColor(RelicIconImage, isFull ? CustomColorType::WHITE : CustomColorType::GRAY);
    NameText->SetText(
        Localization::Dev(isFull ? FULL_NAME_TEXT : NAME_TEXT, Localization::Dev(row->Name), valueText));
    LevelText->SetText(Localization::Dev(LEVEL_TEXT, level));
    // Images count from 0 and levels from 1: at level 3, images 0 to 2 are green and the rest
    // black.
    for (size_t i = 0; i < LevelImageList.size(); ++i) {
        CommonUI::SetCustomColor(
            LevelImageList[i], static_cast<int>(i) < level ? CustomColorType::GREEN : CustomColorType::BLACK);
    }
}

// The whole slot flashes, and with it the image of the level reached: level 4 flashes image 3.
// Level 0, which Reset passes, has no image and flashes the slot alone; a level above the image
// count does the same.
void UIRelicInfoPanelSpecialRelicPageSlot::ShowLevelUpEffect(int level) {
    CommonUI::FlashOnce(CommonUI::GetCustomColor(CustomColorType::WHITE), GetNode());
    if (level > 0 && level <= static_cast<int>(LevelImageList.size())) {
        CommonUI::FlashOnce(CommonUI::GetCustomColor(CustomColorType::YELLOW),
                            LevelImageList[level - 1]->GetNode());
    }
}

// The special relic page

REGISTER_COMPONENT(UIRelicInfoPanelSpecialRelicPage);

void UIRelicInfoPanelSpecialRelicPage::Bind(Bindings& b) {
    b("RemainCountText", RemainCountText);
    b("SlotList", SlotList);
    b("CoverObj", CoverObj);
    b("PageTabListView", PageTabListView);
    b("CostImage", CostImage);
    b("CostText", CostText);
    b("UpgradeBtn", UpgradeBtn);
    b.Handler("OnUpgradeBtnClick", &UIRelicInfoPanelSpecialRelicPage::OnUpgradeBtnClick);
    b.Handler("OnResetBtnClick", &UIRelicInfoPanelSpecialRelicPage::OnResetBtnClick);
}

// The list view asks OnGetSlotCount for its length and OnUpdateSlot for each tab, both answered
// from sortedPageNoList, so ListPages has to run before the view is refreshed.
void UIRelicInfoPanelSpecialRelicPage::OnCreate() {
    PageTabListView->Init<UITabBtnTypeA>(this, &UIRelicInfoPanelSpecialRelicPage::OnUpdateSlot,
                                         &UIRelicInfoPanelSpecialRelicPage::OnGetSlotCount);
}

// Chooses the page afresh from the stored preference. ListPages comes first because the first
// listed page is the fallback when nothing is stored or the stored page is not open. With no pages
// at all the number is 0.
void UIRelicInfoPanelSpecialRelicPage::SetUI() {
    ListPages();
    const int first = sortedPageNoList.empty() ? 0 : sortedPageNoList.front();
    const int stored = Preferences::HasKey(PAGE_KEY) ? Preferences::GetInt(PAGE_KEY) : first;
    curPageNo = User().SpecialRelics().IsOpenedSpecialRelic(stored) ? stored : first;
    RefreshUI(true);
}

// Open pages are all listed, closed ones only until SHOWN_CLOSED_PAGES is reached. With 3 pages
// open out of 20, the list holds 3 + 7 = 10 tabs. The order is that of the table's keys, as
// nothing is sorted here.
void UIRelicInfoPanelSpecialRelicPage::ListPages() {
    const SpecialRelicRules& relics = User().SpecialRelics();
    sortedPageNoList.clear();
    int closedShown = 0;
    for (const int page : TableManager::CachedSpecialRelicInfoTable().Keys()) {
        if (relics.IsOpenedSpecialRelic(page)) {
            sortedPageNoList.push_back(page);
        } else if (closedShown < SHOWN_CLOSED_PAGES) {
            sortedPageNoList.push_back(page);
            ++closedShown;
        }
    }
}

// Redraws the current page without choosing another, so curPageNo must be set beforehand. A page
// number without rows leaves everything as it was, including the tabs.
void UIRelicInfoPanelSpecialRelicPage::RefreshUI(bool reset) {
    const auto* rows = TableManager::CachedSpecialRelicInfoTable().GetValue(curPageNo);
    if (!rows) {
        return;
    }
    const SpecialRelicRules& relics = User().SpecialRelics();
    // Slots pair with table rows by position, and the shorter of the two lists ends the loop. The
    // level stored in each slot is refreshed here too.
    for (size_t i = 0; i < SlotList.size() && i < rows->size(); ++i) {
        const int64_t id = (*rows)[i]->Id;
        SlotList[i]->SetUI(id, relics.GetSpecialRelicLevel(id));
    }
    // A page at its top total shows the completion text whatever its remaining tries; below it,
    // the tries left are shown, or the text for none left.
    if (relics.GetSpecialRelicTotalLevel(curPageNo) < GameVariables::MaxTotalSpecialRelicLevel) {
        const int tries = relics.GetRemainSpecialRelicUpgradeCount(curPageNo);
        RemainCountText->SetText(tries > 0 ? Localization::Dev(TRIES_LEFT_TEXT, tries)
                                           : Localization::Dev(NO_TRIES_LEFT_TEXT));
    } else {
        RemainCountText->SetText(Localization::Dev(PAGE_COMPLETE_TEXT));
    }
    // A page filled opens the next one, and the tabs then reach one closed page further.
    ListPages();
    PageTabListView->Refresh(reset);
    CommonUI::SetCostImage(CostImage, GameVariables::UpgradeSpecialRelicCostId);
    CommonUI::SetCostText(CostText, SpecialRelicRules::GetUpgradeSpecialRelicCostByPageNo(curPageNo));
    // The call needs somewhere to put its reason, but a redraw shows no notice; the reason is told
    // when the button is pressed.
    CanUpgradeSpecialRelicErrorType error{};
    UpgradeBtn->DoClick(relics.CanUpgradeSpecialRelic(curPageNo, error));
    CoverObj->SetActive(!relics.IsOpenedSpecialRelic(curPageNo));
}

// The index is a place in sortedPageNoList, not a page number. The tab receives the page number,
// which OnTabBtnClick reads back through TabNumber.
void UIRelicInfoPanelSpecialRelicPage::OnUpdateSlot(int index, UITabBtnTypeA& tab) {
    const int page = sortedPageNoList[index];
    tab.SetUI(page, page == curPageNo, Callback(this, &UIRelicInfoPanelSpecialRelicPage::OnTabBtnClick));
    // A page not yet open is faint, yet still readable on the dark tab.
    tab.SetBtnTextColor(User().SpecialRelics().IsOpenedSpecialRelic(page) ? CustomColorType::WHITE
                                                                          : CustomColorType::BRIGHT_GRAY);
}

// A closed page gives a notice and leaves both the current page and the preference alone. An open
// one is stored before the redraw, so the next SetUI returns to it.
void UIRelicInfoPanelSpecialRelicPage::OnTabBtnClick(UITabBtnTypeA& tab) {
    SpecialRelicRules& relics = User().SpecialRelics();
    if (!relics.IsOpenedSpecialRelic(tab.TabNumber())) {
        relics.ShowUpgradeSpecialRelicErrorNotice(CanUpgradeSpecialRelicErrorType::IS_NOT_OPEN);
        return;
    }
    curPageNo = tab.TabNumber();
    Preferences::SetInt(PAGE_KEY, curPageNo);
    RefreshUI(false);
}

// The checks run from the lock on the content, through the stage the price asks for, to the rules'
// own refusal. Each ends the method, so at most one of them speaks for a press.
void UIRelicInfoPanelSpecialRelicPage::OnUpgradeBtnClick() {
    if (User().Contents().IsLockedContents(CONTENT, /*showNotice=*/true)) {
        return;
    }
    // The stage that the page's price asks for.
    if (const vantel::SpecialRelicCostData* price =
            SpecialRelicRules::GetSpecialRelicCostDataById(curPageNo)) {
        // A negative minStageId asks for no stage. When the player falls short, the upgrade stops
        // even if the stage has no row to name in the notice.
        if (price->minStageId >= 0 && User().Stages().GetLastAdventureStageId() < price->minStageId) {
            if (const StageInfoData* stage = TableManager::StageInfoTable().TryGetValue(price->minStageId)) {
                UINoticeManager::ShowDefaultNotice(
                    Localization::Dev(REACH_STAGE_TEXT, Localization::Dev(stage->Name)));
            }
            return;
        }
    }
    const auto* rows = TableManager::CachedSpecialRelicInfoTable().GetValue(curPageNo);
    if (!rows) {
        return;
    }
    SpecialRelicRules& relics = User().SpecialRelics();
    // The levels must be copied before the upgrade, because RefreshUI overwrites Level in each
    // slot. Slots at 4, 7, 2 that become 5, 7, 3 flash the first and the third.
    std::vector<int> before;
    for (const Ref<UIRelicInfoPanelSpecialRelicPageSlot>& slot : SlotList) {
        before.push_back(slot->Level);
    }
    CanUpgradeSpecialRelicErrorType error{};
    if (!relics.UpgradeSpecialRelic(curPageNo, error)) {
        relics.ShowUpgradeSpecialRelicErrorNotice(error);
        return;
    }
    UINoticeManager::ShowDefaultNotice(UPGRADED_TEXT);
    RefreshUI(false);
    for (size_t i = 0; i < SlotList.size() && i < before.size(); ++i) {
        if (SlotList[i]->Level != before[i]) {
            SlotList[i]->ShowLevelUpEffect(SlotList[i]->Level);
        }
    }
    // Battle power is worked out after the upgrade has gone through, so that it counts the new
    // levels.
    User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
}

void UIRelicInfoPanelSpecialRelicPage::OnResetBtnClick() {
    if (User().Contents().IsLockedContents(CONTENT, /*showNotice=*/true)) {
        return;
    }
    // A page that cannot be reset says so at once rather than asking for a price first; a lack of powder
    // is still told once the price has been shown.
    SpecialRelicRules& relics = User().SpecialRelics();
    CanResetSpecialRelicErrorType error{};
    if (!relics.CanResetSpecialRelic(curPageNo, error) &&
        error != CanResetSpecialRelicErrorType::NOT_ENOUGH_COST) {
        relics.ShowResetSpecialRelicErrorNotice(error);
        return;
    }
    const Decimal cost = SpecialRelicRules::GetResetSpecialRelicCost(curPageNo);
    const ItemInfoData* powder =
        TableManager::ItemInfoTable().TryGetValue(GameVariables::ResetSpecialRelicCostId);
    if (!powder) {
        return;
    }
    // Nothing is reset yet. Reset is handed over as the popup's callback, and it asks the rules
    // again.
    const Ref<UICostConfirmPopup> popup = UIConfirmPopupManager::CreateCostConfirmPopup(
        Localization::Dev(RESET_QUESTION_TEXT), powder->ResName, cost,
        Callback(this, &UIRelicInfoPanelSpecialRelicPage::Reset));
    // The popup may come back empty, in which case there is no button to label.
    if (popup) {
        popup->SetBtnLabel(0, RESET_BUTTON_TEXT);
    }
}

// The result is checked again here, since the state may have changed while the popup was up. A
// lack of powder, let through by OnResetBtnClick, is told here.
void UIRelicInfoPanelSpecialRelicPage::Reset() {
    SpecialRelicRules& relics = User().SpecialRelics();
    CanResetSpecialRelicErrorType error{};
    if (!relics.ResetSpecialRelic(curPageNo, error)) {
        relics.ShowResetSpecialRelicErrorNotice(error);
        return;
    }
    UINoticeManager::ShowDefaultNotice(RESET_DONE_TEXT);
    RefreshUI(false);
    // The flash comes after the redraw, and level 0 keeps it to the slot as a whole, with no
    // single level image picked out.
    for (const Ref<UIRelicInfoPanelSpecialRelicPageSlot>& slot : SlotList) {
        slot->ShowLevelUpEffect(0);
    }
    SaveLoadManager::SaveChangedDataToServer(RESET_UPLOAD_CHANCE, {LocalSaveDataType::SPECIAL_RELIC});
    User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
}

// The panel

REGISTER_COMPONENT(UIRelicInfoPanel);

void UIRelicInfoPanel::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("RelicInfoPanelNotice", RelicInfoPanelNotice);
    b("NormalPage", NormalPage);
    b("SpecialRelicPage", SpecialRelicPage);
    b("RelicRawImage", RelicRawImage);
    b("UpgradeTweenerList", UpgradeTweenerList);
    b("RelicTitleText", RelicTitleText);
    b("LevelText", LevelText);
    b("CostImage", CostImage);
    b("CostText", CostText);
    b("LeftBtn", LeftBtn);
    b("RightBtn", RightBtn);
    b("LevelUpBtn", LevelUpBtn);
    b("LevelUpBtnText", LevelUpBtnText);
    b("StatSlotList", StatSlotList);
    b("TabBtnList", TabBtnList);
    b("LockObj", LockObj);
    b("LockText", LockText);
    b.Handler("OnTabBtnClick", &UIRelicInfoPanel::OnTabBtnClick);
    b.Handler("OnLevelUpBtnClick", &UIRelicInfoPanel::OnLevelUpBtnClick);
    b.Handler("OnLeftBtnClick", &UIRelicInfoPanel::OnLeftBtnClick);
    b.Handler("OnRightBtnClick", &UIRelicInfoPanel::OnRightBtnClick);
}

// Shows the given type and goes back to the first tab. The type is stored first because RefreshUI
// and the update methods read it from the field. Paging left or right also comes through here, so
// it resets the page and the model.
void UIRelicInfoPanel::SetUI(int relicType) {
    RelicType = relicType;
    ChooseTab(TabType::NORMAL);
    const bool hasSpecial =
        User().Contents().CheckContentsActivate(ContentsLockType::SPECIAL_RELIC, /*showNotice=*/false);
    // The special relic button is hidden while that content is inactive. Its index is 1, so the
    // list needs at least two buttons before it may be touched.
    if (TabBtnList.size() > static_cast<size_t>(TabType::SPECIAL_RELIC)) {
        TabBtnList[static_cast<size_t>(TabType::SPECIAL_RELIC)]->SetActive(hasSpecial);
    }
    RefreshUI(true);
}

// Sets the tab and its button only. The pages themselves switch in RefreshUI(true), which both
// callers run afterwards.
void UIRelicInfoPanel::ChooseTab(TabType tab) {
    // The level-up notice speaks of the relic just shown; another tab or relic takes its place.
    RelicInfoPanelNotice->SetActive(false);
    curTabType = tab;
    UITabButton::Choose(TabBtnList, static_cast<int>(tab));
}

// The index is cast straight to TabType, so the buttons must be in the order of the enum. Another
// value would hide both pages and end in the error log of UpdateTopBar.
void UIRelicInfoPanel::OnTabBtnClick(int index) {
    ChooseTab(static_cast<TabType>(index));
    RefreshUI(true);
}

// With reset, the pages are switched and the model is shown anew; without it, only the texts,
// buttons and stats change, which is how a level-up leaves the model alone.
void UIRelicInfoPanel::RefreshUI(bool reset) {
    if (reset) {
        Common::SetActive(NormalPage, curTabType == TabType::NORMAL);
        SpecialRelicPage->SetActive(curTabType == TabType::SPECIAL_RELIC);
    }
    if (curTabType == TabType::SPECIAL_RELIC) {
        SpecialRelicPage->SetUI();
    } else if (curTabType == TabType::NORMAL) {
        const auto* rows = TableManager::CachedRelicInfoTable().GetValue(RelicType);
        if (reset) {
            // A type without rows has no model to name, so a reset stops here, before the lock,
            // stats and top bar are updated.
            if (!rows || rows->empty()) {
                return;
            }
            if (UIModeling* modeling = UIModeling::FindStage()) {
                modeling->Show(RelicRawImage, ResourceType::PREFAB_RELIC, rows->front()->PrefabResName, {},
                               false, true);
            }
        }
        UpdateLockUI();
        UpdateInfoUI();
        UpdateStatList();
    }
    UpdateTopBar();
}

// The special page is redrawn through its RefreshUI rather than SetUI, because SetUI would choose
// the page again from the preference.
void UIRelicInfoPanel::Redraw() {
    if (RelicType == 0) {
        return;  // never filled
    }
    if (curTabType == TabType::SPECIAL_RELIC) {
        SpecialRelicPage->RefreshUI(false);
    } else if (curTabType == TabType::NORMAL) {
        UpdateLockUI();
        UpdateInfoUI();
        UpdateStatList();
    }
}

// The lock names the relic that must come first and the level it must reach. If either type has no
// rows, the lock still shows, with the text it had.
void UIRelicInfoPanel::UpdateLockUI() {
    const RelicRules& relics = User().Relics();
    if (!relics.IsLockedRelic(RelicType)) {
        LockObj->SetActive(false);
        return;
    }
    LockObj->SetActive(true);
    const auto* rows = TableManager::CachedRelicInfoTable().GetValue(RelicType);
    if (!rows || rows->empty()) {
        return;
    }
    const int before = rows->front()->ActivateRelicType;
    const auto* beforeRows = TableManager::CachedRelicInfoTable().GetValue(before);
    if (!beforeRows || beforeRows->empty()) {
        return;
    }
    const UserRelicData* record = relics.GetUserRelicData(RelicType);
    const RelicInfoData* current =
        record ? TableManager::RelicInfoTable().GetValue(record->RelicId) : nullptr;
    // A relic can be locked although its record is already above level 0; it then gets a different
    // wording from one that was not opened.
    const bool wasOpened = current && current->Level != 0;
    // The rows of a type start at level 0, so the top level is one less than their number: 51 rows
    // give 50.
    const std::string topLevel = std::to_string(static_cast<int>(beforeRows->size()) - 1);
    LockText->SetText(Localization::Dev(wasOpened ? LOCKED_AFTER_OPENING_TEXT : LOCKED_TEXT,
                                        Localization::Dev(beforeRows->front()->Name), Highlight(topLevel)));
}

// Draws the level the player's record points to. Without a record, or with a relic id of 0, the
// fields stay as they were.
void UIRelicInfoPanel::UpdateInfoUI() {
    const RelicRules& relics = User().Relics();
    const UserRelicData* record = relics.GetUserRelicData(RelicType);
    const RelicInfoData* row = record && record->RelicId != 0
                                   ? TableManager::RelicInfoTable().TryGetValue(record->RelicId)
                                   : nullptr;
    if (!row) {
        return;
    }
    // RelicId follows the level on display, and OnLevelUpBtnClick takes the price and the starting
    // level from it.
    RelicId = record->RelicId;
    RelicTitleText->SetText(Localization::Dev(row->Name));
    LevelText->SetText(Localization::Dev("{0}", row->Level));
    CommonUI::SetCostImage(CostImage, row->costId);
    CommonUI::SetCostText(CostText, Decimal(row->CostValue));
    // Left gets true from type 2 on, right as long as a further type exists. With 8 types, type 8
    // tests 9 <= 8 and gives false. The click handlers repeat the same limits.
    LeftBtn->DoClick(RelicType >= FIRST_TYPE + 1);
    RightBtn->DoClick(RelicType + 1 <= RelicTypeCount());
    LevelUpBtnText->SetText(Localization::Dev(relics.IsOpenedRelic(RelicType) ? LEVEL_UP_TEXT : OPEN_TEXT));
    LevelUpRelicErrorType error{};
    LevelUpBtn->DoClick(relics.CanLevelUpRelic(RelicType, error));
}

// Three cases: an unopened relic compares level 0 with level 1, an opened one its level with the
// next, and one at the top shows its current values alone.
void UIRelicInfoPanel::UpdateStatList() {
    const RelicRules& relics = User().Relics();
    if (!relics.IsOpenedRelic(RelicType)) {
        ShowStatRows(StatSlotList, RelicRules::GetRelicStatDataList(RelicType, 0),
                     RelicRules::GetRelicStatDataList(RelicType, 1));
        return;
    }
    const UserRelicData* record = relics.GetUserRelicData(RelicType);
    const RelicInfoData* row = record ? TableManager::RelicInfoTable().GetValue(record->RelicId) : nullptr;
    if (!row) {
        DebugWrapper::LogErrorFormat("{0} 유물 데이터가 없습니다", RelicType);
        return;
    }
    const std::vector<StatData> now = RelicRules::GetRelicStatDataList(RelicType, row->Level);
    // The top must be ruled out before level + 1 is asked for, as no level lies beyond it.
    if (!relics.IsMaxRelicLevel(RelicType)) {
        ShowStatRows(StatSlotList, now, RelicRules::GetRelicStatDataList(RelicType, row->Level + 1));
        return;
    }
    // Here the current stats decide how many rows show, and SetUI gets one value instead of a
    // pair.
    for (size_t i = 0; i < StatSlotList.size(); ++i) {
        const bool isShown = i < now.size();
        StatSlotList[i]->SetActive(isShown);
        if (isShown) {
            StatSlotList[i]->SetUI(now[i].Type, now[i].Value);
        }
    }
}

void UIRelicInfoPanel::OnLevelUpBtnClick() {
    const RelicInfoData* row = RelicId != 0 ? TableManager::RelicInfoTable().TryGetValue(RelicId) : nullptr;
    if (!row) {
        return;
    }
    // The row of the old level is copied before the raise, since RefreshUI moves RelicId on to the
    // new level. The price taken and the notice both depend on the old one.
    const RelicInfoData paid = *row;
    RelicRules& relics = User().Relics();
    LevelUpRelicErrorType error{};
    if (!relics.LevelUpRelic(RelicType, error)) {
        relics.ShowLevelUpRelicErrorNotice(error);
        return;
    }
    // The price is taken only after the rules have accepted the raise; a refusal returns above
    // without reaching UseItem.
    User().Items().UseItem(paid.costId, Decimal(paid.CostValue), LogSourceType::relic);
    User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    RefreshUI(false);
    StartUpgradeTweens();
    RelicInfoPanelNotice->SetActive(true);
    // The level reached is the paid one plus 1: a raise paid at level 4 announces level 5. The
    // redraw before it does not touch the notice, whereas ChooseTab would hide it.
    RelicInfoPanelNotice->SetUI(RelicRules::GetRelicIdByTypeAndLevel(RelicType, paid.Level + 1));
}

void UIRelicInfoPanel::StartUpgradeTweens() {
    for (const Ref<TweenBase>& tween : UpgradeTweenerList) {
        tween->StartTween();
    }
}

// The limit is checked here as well as in UpdateInfoUI, so a press at the first type gives a
// notice and does not ask for type 0.
void UIRelicInfoPanel::OnLeftBtnClick() {
    if (RelicType < FIRST_TYPE + 1) {
        UINoticeManager::ShowDefaultNotice(FIRST_TYPE_TEXT);
        return;
    }
    StartUpgradeTweens();
    SetUI(RelicType - 1);
}

// Mirrors the left button at the other end: at the last type the notice is shown and the type
// stays.
void UIRelicInfoPanel::OnRightBtnClick() {
    if (RelicType + 1 > RelicTypeCount()) {
        UINoticeManager::ShowDefaultNotice(LAST_TYPE_TEXT);
        return;
    }
    StartUpgradeTweens();
    SetUI(RelicType + 1);
}

// The bar depends on the tab, so this runs on opening, on maximizing and at the end of RefreshUI.
// A missing bar is passed over; an unknown tab is logged and leaves the bar as it is.
void UIRelicInfoPanel::UpdateTopBar() {
    UITopBar* bar = UITopBar::Find();
    if (!bar) {
        return;
    }
    switch (curTabType) {
        case TabType::NORMAL:
            bar->Show(TopBarType::RELIC_INFO_PANEL);
            break;
        case TabType::SPECIAL_RELIC:
            bar->Show(TopBarType::SPECIAL_RELIC_INFO_PANEL);
            break;
        default:
            DebugWrapper::LogErrorFormat("{0} 은 알 수 없는 탭", static_cast<int>(curTabType));
            break;
    }
}

// Prepares the surroundings only: the relic itself comes through SetUI. The notice is hidden so
// that one from an earlier level-up does not reappear, and the red dot state of the relic content
// is set to false.
void UIRelicInfoPanel::OnOpen() {
    UpdateTopBar();
    RelicInfoPanelNotice->SetActive(false);
    ContentsOpen::SetContentsRedDotState(static_cast<int>(ContentsOpenType::RELIC), false);
}

void UIRelicInfoPanel::OnMaximize() {
    UpdateTopBar();
}

void UIRelicInfoPanel::OnMinimize() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Hide();
    }
}

// Hides the bar the same way as minimizing, then stores the type on display under
// SavedRelicTypeKey. The model is hidden separately, because it is shown through UIModeling's
// stage; minimizing leaves it in place.
void UIRelicInfoPanel::OnClose() {
    OnMinimize();
    SecuredPrefs::SetInt(GameVariables::SavedRelicTypeKey, RelicType);
    if (UIModeling* modeling = UIModeling::FindStage()) {
        modeling->Hide();
    }
}

}  // namespace ember
