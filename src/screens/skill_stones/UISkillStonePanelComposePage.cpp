/*
 * Lets the player pick stones of the current grade, groups the picks into rows and composes them,
 * either row by row from the choice or all of the listed stones at once. The set of chosen keys is
 * the source, and the rows are cut from it again after each change; the list of candidates is
 * built separately from the player's data. Handlers change the set, recut the rows and then
 * redraw, in that order, because the drawing reads the lists as they stand. Composing everything
 * cuts its rows straight from the candidates and runs as a routine that waits for the results to
 * be shown.
 */
#include "screens/skill_stones/UISkillStonePanelComposePage.h"

#include "core/log/DebugWrapper.h"
#include "core/texts/Localization.h"
#include "engine/async/Wait.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/options/SavedOptions.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/skill_stones/SkillStoneRules.h"
#include "screens/skill_stones/SkillStoneFilters.h"
#include "screens/skill_stones/SkillStoneResults.h"
#include "screens/skill_stones/UISkillStoneInfoPopup.h"
#include "screens/skill_stones/UISkillStoneOptionPopup.h"
#include "screens/skill_stones/UISkillStoneSlot.h"
#include "screens/summon/UISummonPopup.h"
#include "screens/widgets/ComposeRows.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/SkillRows.h"
#include "tables/wording/GradeColors.h"
#include "tables/wording/NameTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UITabButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopup.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

constexpr TextId NO_STONES_OF_GRADE_TEXT{9447};
constexpr TextId MYTH_CHANCE_TEXT{9937};
constexpr TextId COMPOSE_CHANCE_TEXT{9531};
constexpr TextId NOT_OWNED_TEXT{10708};
constexpr TextId EQUIPPED_TEXT{10279};
constexpr TextId LOCKED_TEXT{10130};
constexpr TextId TABLE_ERROR_TEXT{9971};
constexpr TextId SELECTION_FULL_TEXT{9647};
constexpr TextId NOTHING_TO_COMPOSE_TEXT{10676};
constexpr TextId TOO_FEW_FOR_ALL_TEXT{10674};
constexpr TextId COMPOSE_ALL_QUESTION_TEXT{10825};
constexpr TextId COMPOSE_ALL_LABEL_TEXT{10275};
constexpr TextId DECLINE_TEXT{10803};
constexpr TextId NO_LONGER_COMPOSABLE_TEXT{10274};
// Log text saying that {0} and {1} do not match: the row's grade comes first, then the stone's.
constexpr const char* GRADE_MISMATCH_ERROR = "{0} 와 {1} 가 일치하지 않음";
// Log text saying that {0} is an unknown error type.
constexpr const char* UNKNOWN_ERROR = "{0} 은 알 수 없는 에러 타입";

constexpr int MYTH_GRADE = GameVariables::MaxSkillStoneGrade;
// Both the width of a row and the least that can be composed: a shorter row is skipped.
constexpr int PER_ROW = GameVariables::SkillStoneForComposeCount;
constexpr int MAX_ROWS = GameVariables::MaxSummonCount;
// The same index must go to the filter, to the option button's state and to the option popup, or
// the page would list stones by one set of options while the player edits another.
constexpr int OPTION_INDEX = GameVariables::SkillStoneComposePanelOptionIndex;

UserInfoManager& Player() {
    return UserInfoManager::Instance();
}

// Tells the player itself when the contents are locked, so callers only return. Callers test it
// first in their conditions, which keeps a second notice from following it.
bool IsLocked() {
    return Player().Contents().IsLockedContents(ContentsLockType::SKILL_STONE_PANEL, /*showNotice=*/true);
}

// Refusals that have a wording reach the player as a notice; any other value only goes to the log
// with its number.
void ShowComposeError(ComposeSkillStoneErrorType error) {
    switch (error) {
        case ComposeSkillStoneErrorType::DONT_HAVE_SKILL_STONE:
            UINoticeManager::ShowDefaultNotice(NOT_OWNED_TEXT);
            return;
        case ComposeSkillStoneErrorType::IS_EQUIPPED_SKILL_STONE:
            UINoticeManager::ShowDefaultNotice(EQUIPPED_TEXT);
            return;
        case ComposeSkillStoneErrorType::IS_LOCKED_SKILL_STONE:
            UINoticeManager::ShowDefaultNotice(LOCKED_TEXT);
            return;
        case ComposeSkillStoneErrorType::TABLE_ERROR:
            UINoticeManager::ShowDefaultNotice(TABLE_ERROR_TEXT);
            return;
        default:
            DebugWrapper::LogErrorFormat(UNKNOWN_ERROR, static_cast<int>(error));
    }
}

}  // namespace

REGISTER_COMPONENT(UISkillStonePanelComposeSlot);
REGISTER_COMPONENT(UISkillStonePanelComposePage);

// One row

void UISkillStonePanelComposeSlot::Bind(Bindings& b) {
    UIComposeSlotBase::Bind(b);
    b("SkillStoneSlotList", SkillStoneSlotList);
}

// Draws one row of the composition. The stones' grades are all checked before the first slot is
// touched, so a mismatch leaves the slots and the grade as they were instead of half changed. A
// stone without a table row passes this check.
void UISkillStonePanelComposeSlot::SetUI(int grade, const std::vector<UserSkillStoneData>& stoneInfoList,
                                         std::function<void(int64_t)> onRemove) {
    for (const UserSkillStoneData& stone : stoneInfoList) {
        const SkillStoneInfoData* row = TableManager::SkillStoneInfoTable().GetValue(stone.StoneId);
        if (row && row->Grade != grade) {
            DebugWrapper::LogErrorFormat(GRADE_MISMATCH_ERROR, grade, row->Grade);
            return;
        }
    }

    // Runs over the widgets, not the stones, so slots left from an earlier, longer row are
    // emptied: with 3 stones and 4 slots, slots 0 to 2 are filled and slot 3 gets the empty icon.
    for (size_t i = 0; i < SkillStoneSlotList.size(); ++i) {
        if (i < stoneInfoList.size()) {
            const UserSkillStoneData& stone = stoneInfoList[i];
            // The key is read from the slot at the click, and onRemove is captured by value
            // because the click comes after this call has returned.
            SkillStoneSlotList[i]->SetUI(
                stone.StoneId, stone.DBKey,
                [onRemove](UISkillStoneSlot& slot) { onRemove(slot.SkillStoneDBKey()); }, nullptr);
        } else {
            SkillStoneSlotList[i]->SetEmptyIcon();
        }
    }

    ShowGrade(grade, MYTH_GRADE);
}

// The page

void UISkillStonePanelComposePage::Bind(Bindings& b) {
    b("ComposeSlotListView", ComposeSlotListView);
    b("StoneSlotListView", StoneSlotListView);
    b("TabBtnList", TabBtnList);
    b("TabBtnImageList", TabBtnImageList);
    b("EmptyComposeListText", EmptyComposeListText);
    b("EmptyStoneListText", EmptyStoneListText);
    b("ComposeSlotCountText", ComposeSlotCountText);
    b("StoneComposeChanceText", StoneComposeChanceText);
    b("OptionBtn", OptionBtn);
    b.Handler("SetTabIndex", &UISkillStonePanelComposePage::SetTabIndex);
    b.Handler("OnAutoSelectBtnClick", &UISkillStonePanelComposePage::OnAutoSelectBtnClick);
    b.Handler("OnComposeBtnClick", &UISkillStonePanelComposePage::OnComposeBtnClick);
    b.Handler("OnComposeAllBtn", &UISkillStonePanelComposePage::OnComposeAllBtn);
    b.Handler("OnOptionBtnClick", &UISkillStonePanelComposePage::OnOptionBtnClick);
}

void UISkillStonePanelComposePage::OnCreate() {
    ComposeSlotListView->Init<UISkillStonePanelComposeSlot>(
        this, &UISkillStonePanelComposePage::OnUpdateComposeItem,
        &UISkillStonePanelComposePage::OnGetComposeItemCount);
    StoneSlotListView->Init<UISkillStoneSlot>(this, &UISkillStonePanelComposePage::OnUpdateSkillStone,
                                              &UISkillStonePanelComposePage::OnGetSkillStoneCount);
}

// Each showing starts on the first tab with nothing chosen, since SetTabIndex ends in SetUI.
void UISkillStonePanelComposePage::Show() {
    GetNode().SetActive(true);
    SetTabIndex(0);
}

void UISkillStonePanelComposePage::Hide() {
    GetNode().SetActive(false);
}

// Changing the tab drops the choice. The rows are all drawn and composed with the one current
// grade, so a choice must not span two tabs.
void UISkillStonePanelComposePage::SetTabIndex(int index) {
    curTabIndex = index;
    UITabButton::Choose(TabBtnList, index);
    SetUI(true);
}

// The full rebuild: forgets the choice and reads the player's stones again. Use Redraw instead
// where the choice should survive.
void UISkillStonePanelComposePage::SetUI(bool reset) {
    selectedStoneDBKeySet.Clear();
    sortedComposeDataList.clear();
    MakeStoneList();
    for (size_t i = 0; i < TabBtnImageList.size(); ++i) {
        // Tabs count from 0 and grades from 1, so tab 0 takes the colour of grade 1.
        CommonUI::SetGradeColor(TabBtnImageList[i], static_cast<int>(i) + 1);
    }
    OptionBtn->DoClick(CommonGame::IsSkillStoneOptionSelected(OPTION_INDEX));
    RefreshUI(reset);
}

// Rebuilds the candidates but keeps each chosen stone that can still be composed. Survivors are
// gathered in a second set, so the one being walked is not changed under the loop, and the rows
// are recut only after it has been replaced.
void UISkillStonePanelComposePage::Redraw() {
    MakeStoneList();
    OrderedSet<int64_t> stillChosen;
    for (const int64_t dbKey : selectedStoneDBKeySet) {
        if (CanCompose(dbKey, false)) {
            stillChosen.Add(dbKey);
        }
    }
    selectedStoneDBKeySet = std::move(stillChosen);
    UpdateComposeDataList();
    OptionBtn->DoClick(CommonGame::IsSkillStoneOptionSelected(OPTION_INDEX));
    RefreshUI(false);
}

// Copies the stones that may be offered, in the order in which the player's data gives them; no
// sorting happens here.
void UISkillStonePanelComposePage::MakeStoneList() {
    sortedStoneList.clear();
    const SkillStoneRules& stones = Player().SkillStones();
    const SkillStoneFilter filter(OPTION_INDEX);
    for (const UserSkillStoneData& stone : stones.GetSkillStoneDataList()) {
        const SkillStoneInfoData* row = TableManager::SkillStoneInfoTable().GetValue(stone.StoneId);
        // The test for a missing table row must stay ahead of the filter and the grade, which both
        // read through the pointer.
        if (stone.DBKey == 0 || !row || stones.IsEquippedSkillStone(stone.DBKey) || stone.IsLocked ||
            !filter.Lets(*row) || row->Grade != CurGrade()) {
            continue;
        }
        sortedStoneList.push_back(stone);
    }
}

// Draws from the two lists and rebuilds neither, so callers must bring them up to date first.
void UISkillStonePanelComposePage::RefreshUI(bool reset) {
    ComposeSlotListView->Refresh(reset);
    StoneSlotListView->Refresh(reset);
    EmptyComposeListText->SetActive(sortedComposeDataList.empty());
    EmptyStoneListText->SetActive(sortedStoneList.empty());
    if (sortedStoneList.empty()) {
        EmptyStoneListText->SetText(
            Localization::Dev(NO_STONES_OF_GRADE_TEXT, CommonUI::GetGradeString(CurGrade())));
    }
    // Counts rows, not stones, and a row that is not yet full counts as one.
    ComposeSlotCountText->SetText(Format("{0}/{1}", sortedComposeDataList.size(), MAX_ROWS));
    if (CurGrade() == MYTH_GRADE) {
        StoneComposeChanceText->SetText(Localization::Dev(MYTH_CHANCE_TEXT));
    } else {
        StoneComposeChanceText->SetText(
            Localization::Dev(COMPOSE_CHANCE_TEXT, GameVariables::SkillStoneComposeSuccessChance));
    }
}

void UISkillStonePanelComposePage::OnUpdateSkillStone(int index, UISkillStoneSlot& slot) {
    const UserSkillStoneData& stone = sortedStoneList[index];
    slot.SetUI(stone.StoneId, stone.DBKey,
               Callback(this, &UISkillStonePanelComposePage::OnSkillStoneSlotClick),
               Callback(this, &UISkillStonePanelComposePage::OnSkillStoneSlotHold));
    // Set on every update, checked or not, because the list reuses its slots for other stones.
    slot.SetCheckObj(selectedStoneDBKeySet.Contains(stone.DBKey));
}

void UISkillStonePanelComposePage::OnUpdateComposeItem(int index, UISkillStonePanelComposeSlot& row) {
    row.SetUI(CurGrade(), sortedComposeDataList[index].StoneList,
              Callback(this, &UISkillStonePanelComposePage::RemoveComposeSlot));
}

// Choosing

bool UISkillStonePanelComposePage::CanCompose(int64_t dbKey, bool showNotice) const {
    // The error is read only after a refusal. Loops and repeated checks pass false for showNotice,
    // so that only a direct click on a stone brings up a notice.
    ComposeSkillStoneErrorType error{};
    if (Player().SkillStones().CanComposeSkillStone(dbKey, error)) {
        return true;
    }
    if (showNotice) {
        ShowComposeError(error);
    }
    return false;
}

void UISkillStonePanelComposePage::OnSkillStoneSlotClick(UISkillStoneSlot& slot) {
    const int64_t dbKey = slot.SkillStoneDBKey();
    if (!CanCompose(dbKey, true)) {
        return;
    }
    // Remove doubles as the test for a chosen stone, which makes the click a toggle. The limit is
    // checked only on the way in, so a stone can still be taken out when the selection is full.
    if (!selectedStoneDBKeySet.Remove(dbKey)) {
        if (IsMaxComposeSkillStoneCount()) {
            UINoticeManager::ShowDefaultNotice(SELECTION_FULL_TEXT);
            return;
        }
        selectedStoneDBKeySet.Add(dbKey);
    }
    UpdateComposeDataList();
    RefreshUI(false);
}

// Looks at the rows as well as the set, so the answer holds only if the rows were recut after the
// last change to the set.
bool UISkillStonePanelComposePage::IsMaxComposeSkillStoneCount() const {
    return ComposeRows::IsFull(selectedStoneDBKeySet.Count(), sortedComposeDataList,
                               &ComposeSkillStoneData::StoneList, PER_ROW, MAX_ROWS);
}

// The rows hold copies of the stones' data, looked up by key at this moment; call this after every
// change to the chosen set.
void UISkillStonePanelComposePage::UpdateComposeDataList() {
    sortedComposeDataList =
        ComposeRows::Cut(selectedStoneDBKeySet, PER_ROW, &ComposeSkillStoneData::StoneList,
                         [](int64_t dbKey) { return Player().SkillStones().GetSkillStoneData(dbKey); });
}

void UISkillStonePanelComposePage::RemoveComposeSlot(int64_t dbKey) {
    if (!selectedStoneDBKeySet.Remove(dbKey)) {
        return;
    }
    UpdateComposeDataList();
    RefreshUI(false);
}

// Starts from an empty choice, so stones picked by hand are kept only if this pass picks them
// again.
void UISkillStonePanelComposePage::OnAutoSelectBtnClick() {
    selectedStoneDBKeySet.Clear();
    sortedComposeDataList.clear();
    for (const UserSkillStoneData& stone : sortedStoneList) {
        if (!CanCompose(stone.DBKey, false)) {
            continue;
        }
        selectedStoneDBKeySet.Add(stone.DBKey);
        // Recut inside the loop because the check for a full selection below reads the rows.
        UpdateComposeDataList();
        if (IsMaxComposeSkillStoneCount()) {
            break;
        }
    }
    UpdateComposeDataList();
    RefreshUI(false);
}

void UISkillStonePanelComposePage::OnSkillStoneSlotHold(UISkillStoneSlot& slot) {
    const int64_t dbKey = slot.SkillStoneDBKey();
    // Captures the key and not the slot, which may show another stone by the time the popup
    // closes. If the stone can still be composed, nothing is redrawn and the choice stays;
    // otherwise SetUI clears the whole choice.
    const auto onClose = Callback(this, [this, dbKey] {
        if (!CanCompose(dbKey, false)) {
            UINoticeManager::ShowDefaultNotice(NO_LONGER_COMPOSABLE_TEXT);
            SetUI(false);
        }
    });
    if (Ref<UISkillStoneInfoPopup> popup = PushPanel<UISkillStoneInfoPopup>({}, {.onClose = onClose})) {
        popup->SetUI(dbKey, true, nullptr);
    }
}

void UISkillStonePanelComposePage::OnOptionBtnClick() {
    // Closing the options rebuilds the candidates through the filter and drops the choice.
    if (Ref<UISkillStoneOptionPopup> popup =
            PushPanel<UISkillStoneOptionPopup>({}, {.onClose = Callback(this, [this] { SetUI(false); })})) {
        popup->SetUI(OPTION_INDEX);
    }
}

// Composing the rows

void UISkillStonePanelComposePage::OnComposeBtnClick() {
    if (IsLocked()) {
        return;
    }
    // Looking at the first row is enough: rows are filled from the front, so if the first is
    // short, no full one follows.
    if (sortedComposeDataList.empty() ||
        static_cast<int>(sortedComposeDataList.front().StoneList.size()) < PER_ROW) {
        UINoticeManager::ShowDefaultNotice(NOTHING_TO_COMPOSE_TEXT);
        return;
    }
    std::vector<SummonData> results;
    for (const ComposeSkillStoneData& row : sortedComposeDataList) {
        if (static_cast<int>(row.StoneList.size()) < PER_ROW) {
            continue;
        }
        // A composition that gives no result is left out, and the remaining rows still go ahead.
        if (std::optional<SummonData> result =
                Player().SkillStones().ComposeSkillStone(CurGrade(), row.StoneList)) {
            results.push_back(*result);
        }
    }
    StoneSlotListView->GetNode().SetActive(false);
    const auto onClose = Callback(this, [this] {
        StoneSlotListView->GetNode().SetActive(true);
        SetUI(false);
    });
    if (Ref<UISummonPopup> popup = PushPanel<UISummonPopup>({}, {.onClose = onClose})) {
        popup->SetUI(SummonType::COMPOSE_SKILL_STONE, 0, std::move(results));
    }
}

// Counts the stones listed under the current grade and filter, not all that the player holds, and
// shows the notice itself.
bool UISkillStonePanelComposePage::HasEnoughToComposeAll() const {
    if (static_cast<int>(sortedStoneList.size()) >= PER_ROW) {
        return true;
    }
    UINoticeManager::ShowDefaultNotice(TOO_FEW_FOR_ALL_TEXT);
    return false;
}

void UISkillStonePanelComposePage::OnComposeAllBtn() {
    if (IsLocked() || !HasEnoughToComposeAll()) {
        return;
    }
    // Only the left button is given a callback, so declining starts nothing here.
    const Ref<UIConfirmPopup> popup = UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(COMPOSE_ALL_QUESTION_TEXT), BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, &UISkillStonePanelComposePage::ComposeSkillStones)});
    if (popup) {
        popup->SetBtnLabel(0, COMPOSE_ALL_LABEL_TEXT);
        popup->SetBtnLabel(1, DECLINE_TEXT);
    }
}

void UISkillStonePanelComposePage::ComposeSkillStones() {
    RestartRoutine(composeAllRoutine, ComposeAllRoutine());
}

Routine UISkillStonePanelComposePage::ComposeAllRoutine() {
    // Checked again because the player may have taken any time to answer the question, and the
    // list or the lock may have changed since.
    if (IsLocked() || !HasEnoughToComposeAll()) {
        co_return;
    }
    // The rows picked by hand are replaced: composing all works on the whole list, whatever was
    // chosen.
    sortedComposeDataList.clear();
    // Only full rows are cut, with no cap from MAX_ROWS. With 10 stones and 4 to a row, starts 0
    // and 4 give two rows; start 8 would need 12 stones, so the last 2 are left alone.
    for (size_t start = 0; start + PER_ROW <= sortedStoneList.size(); start += PER_ROW) {
        const auto first = sortedStoneList.begin() + static_cast<std::ptrdiff_t>(start);
        sortedComposeDataList.push_back({{first, first + PER_ROW}});
    }
    std::vector<int64_t> madeIds;
    for (const ComposeSkillStoneData& row : sortedComposeDataList) {
        if (std::optional<SummonData> result =
                Player().SkillStones().ComposeSkillStone(CurGrade(), row.StoneList)) {
            madeIds.push_back(result->Id);
        }
    }
    // Each result was reduced to its id, as the results are shown as counts by kind. The page is
    // rebuilt only after this wait ends.
    co_await SkillStoneResults::AsyncSaveAndShowComposed(SkillStoneResults::CountByKind(madeIds));
    composeAllRoutine.Clear();
    SetUI(true);
}

}  // namespace ember
