/*
 * Upgrades many runes in one go. The popup lists the runes of a saved grade that lie below a saved
 * upgrade level, selects those whose stats match the saved filter, and lets the player change the
 * selection through a second popup that edits the first one's lists directly. A run puts selected
 * runes into a row of places and gives each filled place at most one try per frame, refilling a
 * place when its rune reaches the target. Actions that would rebuild the lists are refused while a
 * run lasts, because the run works on those same lists.
 */
#include "screens/runes/bulk/UIBulkUpgradeRunePopup.h"

#include <algorithm>

#include "core/log/DebugWrapper.h"
#include "core/texts/Localization.h"
#include "engine/async/Wait.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/options/SavedOptions.h"
#include "player/records/RuneRecords.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/runes/RuneEquipmentRules.h"
#include "player/save/SaveLoadManager.h"
#include "player/wording/StatLines.h"
#include "screens/equipment/UIEquipmentInfoPopupStatSlot.h"
#include "screens/hud/PopupStatusBar.h"
#include "screens/runes/RuneNeighbours.h"
#include "screens/runes/UIRuneSlot.h"
#include "screens/runes/UIUpgradeRuneOptionPopup.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/RuneRows.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/GradeColors.h"
#include "tables/wording/NameTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UITabButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr TextId NOT_WHILE_RUNNING_TEXT{9774};
constexpr TextId COUNTS_START_TEXT{10290};
constexpr TextId COUNTS_TEXT{10589};
constexpr TextId NOTHING_TO_UPGRADE_TEXT{10468};
constexpr TextId ALL_DONE_TEXT{10559};
constexpr TextId STOPPED_TEXT{9845};
constexpr TextId NOT_IN_LIST_TEXT{11738};
constexpr TextId UNSELECTED_TEXT{9859};
constexpr TextId SELECTED_TEXT{10646};
constexpr TextId FIRST_RUNE_TEXT{10656};
constexpr TextId LAST_RUNE_TEXT{9940};
constexpr TextId UNSELECT_LABEL_TEXT{9704};
constexpr TextId SELECT_LABEL_TEXT{10761};
constexpr const char* SOMETHING_WRONG_ERROR = "무엇인가 잘못되었습니다";
constexpr const char* NOT_HELD_ERROR = "{0} 는 존재하지 않는 dbkey";
constexpr const char* SUCCESS_EFFECT = "UI_Fx_Universal";

constexpr int DEFAULT_GRADE = 1;
constexpr int DEFAULT_UPGRADE = 10;
// Turns a target level into the index of its tab in RefreshUI.
constexpr int UPGRADE_STEP = 10;
/// More tries than this are uploaded when the popup closes.
constexpr int TRIES_WORTH_AN_UPLOAD = 10;
constexpr float EFFECT_ALPHA = 0.25f;
// Passed on closing in the position where FinishRune passes UploadChanceFor's 1 to 15.
constexpr int ALWAYS = 100;
/// The most stat rows after which an odd upgrade still announces the option of the next one.
constexpr size_t MAX_ROWS_FOR_NEXT_OPTION = 5;

// Gold is what RunPass spends on each try, so the bar shows it while the popup is in front.
const std::vector<int64_t> STATUS_BAR_ITEMS{GameVariables::GoldItemId};

UserInfoManager& Player() {
    return UserInfoManager::Instance();
}

/// The chance of an upload when a rune reaches its target: the higher the target, the rarer the finish.
int UploadChanceFor(int targetUpgrade) {
    switch (targetUpgrade) {
        case 10:
            return 5;
        case 20:
            return 10;
        case 30:
            return 15;
        default:
            return 1;
    }
}

}  // namespace

REGISTER_COMPONENT(UIBulkUpgradeRunePopup);
REGISTER_COMPONENT(UIBulkUpgradeRuneSelectionPopup);

bool HasBulkRuneUpgrade() {
    return true;
}

// The popup is filled by SetUI, not by being opened, so SetUI has to follow the push. It is
// skipped if no popup came back.
void OpenBulkRuneUpgrade(std::function<void()> onClose) {
    if (Ref<UIBulkUpgradeRunePopup> popup =
            PushPanel<UIBulkUpgradeRunePopup>({}, {.onClose = std::move(onClose)})) {
        popup->SetUI();
    }
}

void UIBulkUpgradeRunePopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_uiButtonFilter", _uiButtonFilter);
    b("RuneSlotList", RuneSlotList);
    b("ListView", ListView);
    b("StartBtn", StartBtn);
    b("StopBtn", StopBtn);
    b("GradeTabList", GradeTabList);
    b("GradeTabIconImageList", GradeTabIconImageList);
    b("UpgradeTabList", UpgradeTabList);
    b("UpgradeCountText", UpgradeCountText);
    b.Handler("OnFilterBtnClick", &UIBulkUpgradeRunePopup::OnFilterBtnClick);
    b.Handler("OnGradeTabBtnClick", &UIBulkUpgradeRunePopup::OnGradeTabBtnClick);
    b.Handler("OnUpgradeTabBtnClick", &UIBulkUpgradeRunePopup::OnUpgradeTabBtnClick);
    b.Handler("OnStartBtnClick", &UIBulkUpgradeRunePopup::OnStartBtnClick);
    b.Handler("OnStopBtnClick", &UIBulkUpgradeRunePopup::OnStopBtnClick);
}

void UIBulkUpgradeRunePopup::OnCreate() {
    UIManagedPanel::OnCreate();
    ListView->Init<UIRuneSlot>(this, &UIBulkUpgradeRunePopup::OnUpdateSlot,
                               &UIBulkUpgradeRunePopup::OnGetSlotCount);
}

// The targets, kept on the device

int UIBulkUpgradeRunePopup::TargetGradeValue() const {
    return Preferences::GetInt(GradeSaveKey, DEFAULT_GRADE);
}

void UIBulkUpgradeRunePopup::SetTargetGradeValue(int grade) {
    Preferences::SetInt(GradeSaveKey, grade);
}

// The target is read from the preferences at each use, even in the middle of a pass. It stays the
// same throughout a run because the tabs refuse clicks until the run is over.
int UIBulkUpgradeRunePopup::TargetUpgradeValue() const {
    return Preferences::GetInt(UpgradeSaveKey, DEFAULT_UPGRADE);
}

void UIBulkUpgradeRunePopup::SetTargetUpgradeValue(int upgrade) {
    Preferences::SetInt(UpgradeSaveKey, upgrade);
}

// Setting up and drawing

void UIBulkUpgradeRunePopup::SetUI() {
    // The filter button looks pressed when at least one stat is saved. This method also runs when
    // the filter popup closes, so the button and the selection both follow the new filter.
    _uiButtonFilter->DoClick(!CommonGame::GetSaveRuneFilterDataList(GameVariables::RuneFilterKey).empty());
    totalUpgradeCount = 0;
    ClearPlaces();
    MakeSortedRuneList();
    UpgradeCountText->SetText(Localization::Dev(COUNTS_START_TEXT));
    RefreshUI(true);
}

void UIBulkUpgradeRunePopup::OnFilterBtnClick() {
    // The filter's close sets everything up afresh, which would empty the places of a run.
    if (RefusedWhileRunning()) {
        return;
    }
    if (Ref<UIUpgradeRuneOptionPopup> popup = PushPanel<UIUpgradeRuneOptionPopup>(
            {}, {.onClose = Callback(this, &UIBulkUpgradeRunePopup::SetUI)})) {
        popup->SetUI();
    }
}

// Rebuilds the list and the selection together, discarding choices made by hand; Redraw is the
// variant that keeps them. Runes stay in the order in which GetUserRuneList gives them.
void UIBulkUpgradeRunePopup::MakeSortedRuneList() {
    sortedDBKeyList.clear();
    selectedDBKeySet.Clear();
    selectedDBKeyList.clear();
    const std::vector<StatType> filter = CommonGame::GetSaveRuneFilterDataList(GameVariables::RuneFilterKey);
    const RuneEquipmentRules& equipment = Player().RuneEquipment();
    for (const UserRuneInfo* rune : equipment.GetUserRuneList(RuneType::NONE)) {
        const RuneInfoData* row = TableManager::RuneInfoTable().GetValue(rune->RuneId);
        // A rune is listed only below the target: for a target of 20, one at 19 is in and one at
        // 20 is out. The test for a missing row stands before the grade test, which reads the row.
        if (rune->Upgrade >= TargetUpgradeValue() || equipment.IsEquippedRune(rune->DBKey) ||
            equipment.IsRuneLocked(rune->DBKey) || !row || row->Grade != TargetGradeValue()) {
            continue;
        }
        sortedDBKeyList.push_back(rune->DBKey);
        const std::vector<StatData> stats = Player().Runes().GetRuneStatDataList(rune->DBKey, true, true);
        // One matching stat is enough to select a rune. An empty filter matches nothing, so the
        // list then starts with no rune selected.
        const bool wanted = std::ranges::any_of(stats, [&filter](const StatData& stat) {
            return std::ranges::find(filter, stat.Type) != filter.end();
        });
        if (wanted) {
            Select(rune->DBKey);
        }
    }
}

// Rebuilds the list but keeps the player's choices. Say 1, 2 and 3 were listed with only 2 chosen,
// and now 2, 3 and 4 are listed with the filter matching 3 and 4. Then 2 stays chosen, 4 is chosen
// as a newcomer, and 3 stays unchosen because the player had already seen it and left it out.
void UIBulkUpgradeRunePopup::Redraw() {
    if (IsRunning()) {
        return;
    }
    // Both lists are copied first, since MakeSortedRuneList clears and refills them.
    const std::vector<int64_t> listed = sortedDBKeyList;
    const std::vector<int64_t> chosen = selectedDBKeyList;
    MakeSortedRuneList();
    const std::vector<int64_t> wanted = selectedDBKeyList;
    selectedDBKeySet.Clear();
    selectedDBKeyList.clear();
    for (const int64_t dbKey : chosen) {
        if (std::ranges::find(sortedDBKeyList, dbKey) != sortedDBKeyList.end()) {
            Select(dbKey);
        }
    }
    for (const int64_t dbKey : wanted) {
        if (std::ranges::find(listed, dbKey) == listed.end()) {
            Select(dbKey);
        }
    }
    RefreshUI(false);
}

// The set answers quickly whether a rune is chosen, and the list keeps the order of choosing,
// which is the order in which a run takes them. Both must change together; adding a rune twice
// leaves a single entry.
void UIBulkUpgradeRunePopup::Select(int64_t dbKey) {
    if (selectedDBKeySet.Add(dbKey)) {
        selectedDBKeyList.push_back(dbKey);
    }
}

void UIBulkUpgradeRunePopup::Unselect(int64_t dbKey) {
    selectedDBKeySet.Remove(dbKey);
    std::erase(selectedDBKeyList, dbKey);
}

void UIBulkUpgradeRunePopup::RefreshUI(bool reset) {
    ShowPlaces();
    ListView->Refresh(reset);

    const int grade = TargetGradeValue();
    for (size_t i = 0; i < GradeTabList.size(); ++i) {
        // Tabs count from 0 and grades from 1, so the first tab stands for grade 1.
        GradeTabList[i]->DoClick(static_cast<int>(i) + 1 == grade);
    }
    for (size_t i = 0; i < GradeTabIconImageList.size(); ++i) {
        GradeTabIconImageList[i]->SetColor(CommonUI::GetGradeColor(static_cast<int>(i) + 1));
    }
    // A target of 10 gives tab 0 and a target of 30 gives tab 2.
    const int upgradeTab = TargetUpgradeValue() / UPGRADE_STEP - 1;
    for (size_t i = 0; i < UpgradeTabList.size(); ++i) {
        UpgradeTabList[i]->DoClick(static_cast<int>(i) == upgradeTab);
    }
    StopBtn->SetActive(IsRunning());
    StartBtn->SetActive(!IsRunning());
}

void UIBulkUpgradeRunePopup::ShowPlaces() {
    // Stops at the shorter of the two, so a layout with fewer cards than places, or more, is never
    // indexed out of range.
    for (size_t i = 0; i < RuneSlotList.size() && i < regiDBKeys.size(); ++i) {
        UIRuneSlot& place = *RuneSlotList[i];
        // A key of 0 means that the place is empty. It is drawn with a ring's default icon and no
        // click handler.
        if (regiDBKeys[i] == 0) {
            place.SetDefaultUI(RuneEquipType::RING_1, nullptr);
            continue;
        }
        const UserRuneInfo* rune = Player().Runes().GetUserRuneInfo(regiDBKeys[i]);
        if (!rune) {
            DebugWrapper::LogError(SOMETHING_WRONG_ERROR);
            place.SetDefaultUI(RuneEquipType::RING_1, nullptr);
            continue;
        }
        place.SetUI(rune->DBKey, rune->RuneId, rune->Upgrade, nullptr, nullptr, 0);
    }
}

void UIBulkUpgradeRunePopup::OnUpdateSlot(int index, UIRuneSlot& slot) {
    const int64_t dbKey = sortedDBKeyList[index];
    const UserRuneInfo* rune = dbKey != 0 ? Player().Runes().GetUserRuneInfo(dbKey) : nullptr;
    if (!rune) {
        return;
    }
    slot.SetUI(dbKey, rune->RuneId, rune->Upgrade, Callback(this, &UIBulkUpgradeRunePopup::OnClickSlot),
               nullptr, 0);
    // This must come after SetUI, which hides the check mark.
    slot.SetCheckObj(IsSelected(dbKey));
}

// The player's choices

bool UIBulkUpgradeRunePopup::RefusedWhileRunning() const {
    if (!IsRunning()) {
        return false;
    }
    UINoticeManager::ShowDefaultNotice(NOT_WHILE_RUNNING_TEXT);
    return true;
}

void UIBulkUpgradeRunePopup::OnGradeTabBtnClick(int grade) {
    if (RefusedWhileRunning()) {
        return;
    }
    // The new grade is saved before the list is rebuilt, because MakeSortedRuneList reads it back
    // from the preferences.
    SetTargetGradeValue(grade);
    MakeSortedRuneList();
    RefreshUI(true);
}

void UIBulkUpgradeRunePopup::OnUpgradeTabBtnClick(int upgrade) {
    if (RefusedWhileRunning()) {
        return;
    }
    SetTargetUpgradeValue(upgrade);
    MakeSortedRuneList();
    RefreshUI(true);
}

void UIBulkUpgradeRunePopup::OnClickSlot(UIRuneSlot& slot) {
    if (RefusedWhileRunning() || slot.DBKey == 0) {
        return;
    }
    const int64_t dbKey = slot.DBKey;
    // The second popup changes the selection without redrawing this list, so the check marks are
    // brought up to date when it closes.
    if (Ref<UIBulkUpgradeRuneSelectionPopup> popup = PushPanel<UIBulkUpgradeRuneSelectionPopup>(
            {}, {.onClose = Callback(this, [this] { ListView->Refresh(false); })})) {
        popup->SetUI(dbKey, Ref<UIBulkUpgradeRunePopup>(this));
    }
}

void UIBulkUpgradeRunePopup::OnStartBtnClick() {
    if (RefusedWhileRunning()) {
        return;
    }
    RestartRoutine(autoUpgradeRoutine, AutoUpgradeRoutine());
}

void UIBulkUpgradeRunePopup::OnStopBtnClick() {
    StopUpgrading();
    RefreshUI(false);
}

// The upgrades

void UIBulkUpgradeRunePopup::ClearPlaces() {
    regiDBKeys.fill(0);
    regiDBKeySet.Clear();
}

// Gives the earliest chosen rune that has no place yet, or 0 when there is none.
int64_t UIBulkUpgradeRunePopup::GetNextSelectRune() const {
    for (const int64_t dbKey : selectedDBKeyList) {
        if (!regiDBKeySet.Contains(dbKey)) {
            return dbKey;
        }
    }
    return 0;
}

Routine UIBulkUpgradeRunePopup::AutoUpgradeRoutine() {
    if (Player().Contents().IsLockedContents(ContentsLockType::RUNE_PANEL, /*showNotice=*/true)) {
        StopUpgrading();
        co_return;
    }
    ClearPlaces();
    // Fills the places from the front in the order of choosing. With fewer chosen runes than
    // places, the rest keep the 0 from ClearPlaces.
    for (size_t i = 0; i < regiDBKeys.size() && i < selectedDBKeyList.size(); ++i) {
        regiDBKeys[i] = selectedDBKeyList[i];
        regiDBKeySet.Add(regiDBKeys[i]);
    }
    RefreshUI(false);
    totalUpgradeCount = 0;
    successCount = 0;
    failCount = 0;
    finishedCount = 0;
    upgradeRuneErrorType = CanUpgradeRuneErrorType::NONE;
    // RunPass sets this to false as soon as it makes a try, so a pass that tries nothing ends the
    // loop. Setting it to true before each pass is what lets the run finish.
    isComplete = true;
    RunPass();
    // Waiting a frame between passes lets the screen draw and gives the stop button a chance to be
    // clicked.
    co_await NextFrame();

    while (!isComplete) {
        isComplete = true;
        // Clearing the error each time means that EndRun judges by the final pass alone, not by a
        // refusal from an earlier one.
        upgradeRuneErrorType = CanUpgradeRuneErrorType::NONE;
        RunPass();
        co_await NextFrame();
    }
    EndRun();
}

// Goes once over the places and tries one upgrade on each rune that can take it. A refused rune is
// skipped and the others carry on. If several are refused, the last reason is the one kept.
void UIBulkUpgradeRunePopup::RunPass() {
    RuneRules& runes = Player().Runes();
    for (size_t place = 0; place < regiDBKeys.size(); ++place) {
        const int64_t dbKey = regiDBKeys[place];
        if (dbKey == 0) {
            continue;
        }
        const UserRuneInfo* rune = runes.GetUserRuneInfo(dbKey);
        if (!rune) {
            upgradeRuneErrorType = CanUpgradeRuneErrorType::UNKOWN_ERROR;
            return;
        }
        // The cost depends on the current level, so it is worked out before UpgradeRune can raise
        // that level.
        const Decimal cost = RuneRules::GetRuneUpgradeCost(rune->RuneId, rune->Upgrade);
        if (CanUpgradeRuneErrorType error{}; !runes.CanUpgradeRune(dbKey, error)) {
            upgradeRuneErrorType = error;
            continue;
        }
        isComplete = false;
        RuneStatChange change;
        const bool succeeded = runes.UpgradeRune(dbKey, change);
        // A failed try costs as much as a success.
        Player().Items().UseItem(GameVariables::GoldItemId, cost, LogSourceType::enhance);
        // The rune is looked up again after the try, so the comparison uses its level as it stands
        // now.
        if (runes.GetUserRuneInfo(dbKey)->Upgrade < TargetUpgradeValue()) {
            ShowPlaces();
            // The card of the rune below shows its new level too.
            ListView->Refresh(false);
        } else {
            FinishRune(place, dbKey);
        }
        if (succeeded) {
            CommonUI::FlashOnce(SUCCESS_EFFECT,
                                CommonUI::GetCustomColor(CustomColorType::BLUE).WithAlpha(EFFECT_ALPHA),
                                RuneSlotList[place]->GetNode());
            ++successCount;
        } else {
            ++failCount;
        }
        ++totalUpgradeCount;
        UpgradeCountText->SetText(Localization::Dev(COUNTS_TEXT, totalUpgradeCount, successCount, failCount));
    }
}

// Takes a finished rune out of the list, the selection and its place, then gives the place to the
// next chosen rune. With two places and A, B and C chosen, A's finish puts C in the first place,
// as B already holds the second. RunPass has moved past this place by then, so the newcomer gets
// its first try in the next pass.
void UIBulkUpgradeRunePopup::FinishRune(size_t place, int64_t dbKey) {
    ++finishedCount;
    regiDBKeys[place] = 0;
    std::erase(sortedDBKeyList, dbKey);
    // The finished rune leaves the selection before the search for the next one; still selected
    // but without a place, it would be found again.
    Unselect(dbKey);
    regiDBKeySet.Remove(dbKey);
    if (const int64_t next = GetNextSelectRune(); next != 0) {
        regiDBKeys[place] = next;
        regiDBKeySet.Add(next);
    }
    RefreshUI(false);
    SaveLoadManager::SaveChangedDataToServer(UploadChanceFor(TargetUpgradeValue()),
                                             {LocalSaveDataType::ITEM, LocalSaveDataType::RUNE});
}

void UIBulkUpgradeRunePopup::EndRun() {
    // An empty selection alone does not mean that there was nothing to do, since FinishRune
    // unselects each rune it completes. Only with no finished rune either was the run empty from
    // the start.
    if (selectedDBKeyList.empty() && finishedCount == 0) {
        UINoticeManager::ShowDefaultNotice(NOTHING_TO_UPGRADE_TEXT);
    } else if (upgradeRuneErrorType == CanUpgradeRuneErrorType::NOT_ENOUGH_COST) {
        Player().Runes().ShowUpgradeRuneErrorNotice(upgradeRuneErrorType);
    } else if (upgradeRuneErrorType == CanUpgradeRuneErrorType::NONE) {
        UINoticeManager::ShowDefaultNotice(ALL_DONE_TEXT);
    } else {
        UINoticeManager::ShowDefaultNotice(NOTHING_TO_UPGRADE_TEXT);
    }
    StopUpgrading();
    RefreshUI(true);
}

// Serves the stop button, the natural end of a run and the refusal when the content is locked. The
// routine is cleared before Redraw, which does nothing while a run is on.
void UIBulkUpgradeRunePopup::StopUpgrading() {
    UINoticeManager::ShowDefaultNotice(STOPPED_TEXT);
    // The routine may be the caller: clearing the slot ends it at its next wait.
    autoUpgradeRoutine.StopAndClear();
    ClearPlaces();
    // The run drew only its own passes: what else changed meanwhile shows now.
    Redraw();
}

// Opening and closing

void UIBulkUpgradeRunePopup::OnOpen() {
    PopupStatusBar::Show(*this, STATUS_BAR_ITEMS);
}

void UIBulkUpgradeRunePopup::OnMaximize() {
    PopupStatusBar::Show(*this, STATUS_BAR_ITEMS);
}

void UIBulkUpgradeRunePopup::OnMinimize() {
    PopupStatusBar::Hide(*this);
}

void UIBulkUpgradeRunePopup::OnClose() {
    // The limit itself does not count: 10 tries are not uploaded here, while 11 are.
    if (totalUpgradeCount > TRIES_WORTH_AN_UPLOAD) {
        SaveLoadManager::SaveChangedDataToServer(ALWAYS, {LocalSaveDataType::ITEM, LocalSaveDataType::RUNE});
    }
    PopupStatusBar::Hide(*this);
}

// Going back is refused during a run, so the player has to stop it first.
void UIBulkUpgradeRunePopup::OnBackBtnClick() {
    if (RefusedWhileRunning()) {
        return;
    }
    UIManagedPanel::OnBackBtnClick();
}

// One rune of the list

void UIBulkUpgradeRuneSelectionPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("RuneSlot", RuneSlot);
    b("NameText", NameText);
    b("StatListView", StatListView);
    b("SelectionBtn", SelectionBtn);
    b("LeftBtnObj", LeftBtnObj);
    b("RightBtnObj", RightBtnObj);
    b.Handler("OnSelectionBtnClick", &UIBulkUpgradeRuneSelectionPopup::OnSelectionBtnClick);
    b.Handler("OnLeftBtnClick", &UIBulkUpgradeRuneSelectionPopup::OnLeftBtnClick);
    b.Handler("OnRightBtnClick", &UIBulkUpgradeRuneSelectionPopup::OnRightBtnClick);
}

void UIBulkUpgradeRuneSelectionPopup::OnCreate() {
    UIManagedPanel::OnCreate();
    StatListView->Init<UIEquipmentInfoPopupStatSlot>(this, &UIBulkUpgradeRuneSelectionPopup::OnUpdateStat,
                                                     &UIBulkUpgradeRuneSelectionPopup::OnGetStatCount);
}

// The owner must be a live popup, as its list is read at once to find the rune's position.
void UIBulkUpgradeRuneSelectionPopup::SetUI(int64_t dbKey, Ref<UIBulkUpgradeRunePopup> owner) {
    DBKey = dbKey;
    bulkPopup = owner;
    const std::vector<int64_t>& list = bulkPopup->SortedDBKeyList();
    const auto found = std::ranges::find(list, dbKey);
    // The arrows need a position in the list, so a rune that is not listed is reported and the
    // popup backs out without drawing.
    if (found == list.end()) {
        Index = -1;
        UINoticeManager::ShowDefaultNotice(NOT_IN_LIST_TEXT);
        DebugWrapper::LogError(SOMETHING_WRONG_ERROR);
        OnBackBtnClick();
        return;
    }
    Index = static_cast<int>(found - list.begin());
    RefreshUI(true);
}

void UIBulkUpgradeRuneSelectionPopup::RefreshUI(bool reset) {
    const UserRuneInfo* rune = Player().Runes().GetUserRuneInfo(DBKey);
    if (!rune) {
        DebugWrapper::LogErrorFormat(NOT_HELD_ERROR, DBKey);
        return;
    }
    const RuneInfoData* row = TableManager::RuneInfoTable().GetValue(rune->RuneId);
    if (!row) {
        return;
    }
    const bool isSelected = bulkPopup->IsSelected(DBKey);
    RuneSlot->SetUI(DBKey, rune->RuneId, rune->Upgrade, nullptr, nullptr, 0);
    RuneSlot->SetCheckObj(isSelected);
    NameText->SetText(CommonUI::GetRuneName(rune->RuneId, rune->Upgrade));
    NameText->SetColor(CommonUI::GetGradeColor(row->Grade));

    sortedStatList = Player().Runes().GetRuneStatDataList(DBKey, true, true);
    // An odd upgrade announces the option that the next one brings.
    if (rune->Upgrade > 0 && rune->Upgrade % 2 == 1 && sortedStatList.size() <= MAX_ROWS_FOR_NEXT_OPTION) {
        sortedStatList.push_back({.Type = StatType::NONE, .Value = 0});
    }
    StatListView->Refresh(reset);
    SelectionBtn->SetBtnText(isSelected ? UNSELECT_LABEL_TEXT : SELECT_LABEL_TEXT);
    LeftBtnObj->SetActive(Index > 0);
    // The size becomes an int before 1 is taken away, so an empty list gives -1 and hides the
    // arrow; unsigned arithmetic would wrap to a huge number.
    RightBtnObj->SetActive(Index < static_cast<int>(bulkPopup->SortedDBKeyList().size()) - 1);
}

// Does nothing until SetUI has given an owner, or once the rune is no longer held. The position is
// searched again because the owner's list may have been rebuilt since, which shifts the runes.
void UIBulkUpgradeRuneSelectionPopup::Redraw() {
    if (!bulkPopup || !Player().Runes().GetUserRuneInfo(DBKey)) {
        return;
    }
    const std::vector<int64_t>& list = bulkPopup->SortedDBKeyList();
    const auto found = std::ranges::find(list, DBKey);
    if (found != list.end()) {
        Index = static_cast<int>(found - list.begin());
    }
    RefreshUI(false);
}

void UIBulkUpgradeRuneSelectionPopup::OnUpdateStat(int index, UIEquipmentInfoPopupStatSlot& row) {
    CommonGame::SetRuneStatUI(Player(), DBKey, index, row, sortedStatList);
}

// Writes straight into the owner's selection, so the choice holds as soon as the button is
// clicked, without a confirming step. The redraw then switches the label and the check mark.
void UIBulkUpgradeRuneSelectionPopup::OnSelectionBtnClick() {
    if (bulkPopup->IsSelected(DBKey)) {
        UINoticeManager::ShowDefaultNotice(UNSELECTED_TEXT);
        bulkPopup->Unselect(DBKey);
    } else {
        UINoticeManager::ShowDefaultNotice(SELECTED_TEXT);
        bulkPopup->Select(DBKey);
    }
    RefreshUI(false);
}

// The end of the list is tested before stepping, because at() throws on an index outside it.
void UIBulkUpgradeRuneSelectionPopup::OnLeftBtnClick() {
    if (Index == 0) {
        UINoticeManager::ShowDefaultNotice(FIRST_RUNE_TEXT);
        return;
    }
    --Index;
    DBKey = bulkPopup->SortedDBKeyList().at(Index);
    RefreshUI(true);
}

void UIBulkUpgradeRuneSelectionPopup::OnRightBtnClick() {
    // In a list of 3 the last index is 2, and 2 + 1 equals the size, so the notice appears and the
    // rune stays.
    if (Index + 1 == static_cast<int>(bulkPopup->SortedDBKeyList().size())) {
        UINoticeManager::ShowDefaultNotice(LAST_RUNE_TEXT);
        return;
    }
    ++Index;
    DBKey = bulkPopup->SortedDBKeyList().at(Index);
    RefreshUI(true);
}

}  // namespace ember
