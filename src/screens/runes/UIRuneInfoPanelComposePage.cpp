/*
 * Lets the player choose runes of one grade and compose them, either in chosen rows or the whole
 * grade at once. selectedRuneDBKeySet holds the choice, and UpdateComposeDataList cuts it into the
 * rows that are shown and composed, so a change to the set has to be followed by that call and
 * then by RefreshUI. SetUI starts afresh, emptying the choice and reading the grade's runes again,
 * while Redraw keeps the chosen runes that can still be used. UIRuneInfoPanelComposeSlot draws a
 * single row and hands the key of a tapped rune back to the page for removal.
 */
#include "screens/runes/UIRuneInfoPanelComposePage.h"

#include "core/input/InputManager.h"
#include "core/log/DebugWrapper.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/runes/RuneDrawRules.h"
#include "player/rules/runes/RuneRules.h"
#include "screens/runes/RuneNeighbours.h"
#include "screens/runes/UIRuneSlot.h"
#include "screens/summon/UISummonPopup.h"
#include "screens/widgets/ComposeRows.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/RuneRows.h"
#include "tables/types/ContentsLockType.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/GradeColors.h"
#include "tables/wording/NameTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UITabButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

constexpr TextId NO_RUNES_OF_GRADE_TEXT{9662};
constexpr TextId CHANCE_TEXT{9531};
constexpr TextId SELECTION_FULL_TEXT{10475};
constexpr TextId NO_LONGER_COMPOSABLE_TEXT{9967};
constexpr TextId NO_FULL_COMPOSITION_TEXT{9906};
constexpr TextId TOO_FEW_RUNES_TEXT{9586};
constexpr TextId COMPOSE_ALL_CONFIRM_TEXT{9823};
constexpr TextId COMPOSE_ALL_BUTTON_TEXT{10275};
constexpr TextId DECLINE_TEXT{10803};
constexpr TextId NOTHING_MADE_TEXT{10476};
constexpr TextId COMPOSED_TITLE_TEXT{10006};
constexpr TextId COMPOSED_DESC_TEXT{9773};

constexpr int MYTH_GRADE = 6;
constexpr int PER_COMPOSITION = GameVariables::RuneForComposeCount;
// The most rows one choice may hold. IsMaxComposeRuneCount tests against it, and the counter shows
// it as the total.
constexpr int MAX_COMPOSITIONS = GameVariables::MaxSummonCount;

UserInfoManager& Player() {
    return UserInfoManager::Instance();
}

}  // namespace

REGISTER_COMPONENT(UIRuneInfoPanelComposeSlot);
REGISTER_COMPONENT(UIRuneInfoPanelComposePage);

// One composition

void UIRuneInfoPanelComposeSlot::Bind(Bindings& b) {
    UIComposeSlotBase::Bind(b);
    b("RuneSlotList", RuneSlotList);
}

// Draws the row's runes first and empty places after them. The grades are checked before anything
// is drawn, so a mismatch is logged and leaves the slot as it was. A rune without a table row
// passes the check.
void UIRuneInfoPanelComposeSlot::SetUI(int grade, const std::vector<UserRuneInfo>& runeInfoList,
                                       std::function<void(int64_t)> onRemove) {
    for (const UserRuneInfo& rune : runeInfoList) {
        const RuneInfoData* row = TableManager::RuneInfoTable().GetValue(rune.RuneId);
        if (row && row->Grade != grade) {
            DebugWrapper::LogErrorFormat("{0} 와 {1} 가 일치하지 않음", grade, row->Grade);
            return;
        }
    }

    for (size_t i = 0; i < RuneSlotList.size(); ++i) {
        if (i < runeInfoList.size()) {
            const UserRuneInfo& rune = runeInfoList[i];
            RuneSlotList[i]->SetUI(
                rune.DBKey, rune.RuneId, rune.Upgrade, [onRemove](UIRuneSlot& slot) { onRemove(slot.DBKey); },
                nullptr, 0);
        } else {
            // An empty place gets no callback, as there is no key to remove. The same ring place
            // is used for it whatever runes the row holds.
            RuneSlotList[i]->SetDefaultUI(RuneEquipType::RING_1, nullptr);
        }
    }

    ShowGrade(grade, MYTH_GRADE);
}

// The page

void UIRuneInfoPanelComposePage::Bind(Bindings& b) {
    b("ComposeSlotListView", ComposeSlotListView);
    b("RuneSlotListView", RuneSlotListView);
    b("TabBtnList", TabBtnList);
    b("TabBtnImageList", TabBtnImageList);
    b("EmptyComposeListText", EmptyComposeListText);
    b("EmptyRuneListText", EmptyRuneListText);
    b("ComposeSlotCountText", ComposeSlotCountText);
    b("RuneComposeChanceText", RuneComposeChanceText);
    b.Handler("SetTabIndex", &UIRuneInfoPanelComposePage::SetTabIndex);
    b.Handler("OnAutoSelectBtnClick", &UIRuneInfoPanelComposePage::OnAutoSelectBtnClick);
    b.Handler("OnComposeBtnClick", &UIRuneInfoPanelComposePage::OnComposeBtnClick);
    b.Handler("OnComposeAllBtnClick", &UIRuneInfoPanelComposePage::OnComposeAllBtnClick);
}

void UIRuneInfoPanelComposePage::OnCreate() {
    ComposeSlotListView->Init<UIRuneInfoPanelComposeSlot>(this,
                                                          &UIRuneInfoPanelComposePage::OnUpdateComposeItem,
                                                          &UIRuneInfoPanelComposePage::OnGetComposeItemCount);
    RuneSlotListView->Init<UIRuneSlot>(this, &UIRuneInfoPanelComposePage::OnUpdateRune,
                                       &UIRuneInfoPanelComposePage::OnGetRuneCount);
}

// Opening starts at the first tab with nothing chosen, since SetTabIndex leads through SetUI to
// MakeSortRuneList.
void UIRuneInfoPanelComposePage::Show() {
    GetNode().SetActive(true);
    SetTabIndex(0);
}

void UIRuneInfoPanelComposePage::Hide() {
    GetNode().SetActive(false);
}

void UIRuneInfoPanelComposePage::SetTabIndex(int index) {
    curTabIndex = index;
    UITabButton::Choose(TabBtnList, index);
    SetUI(true);
}

void UIRuneInfoPanelComposePage::SetUI(bool reset) {
    MakeSortRuneList();
    for (size_t i = 0; i < TabBtnImageList.size(); ++i) {
        // Images count from 0 and grades from 1, so image 0 gets the colour of grade 1.
        CommonUI::SetGradeColor(TabBtnImageList[i], static_cast<int>(i) + 1);
    }
    RefreshUI(reset);
}

void UIRuneInfoPanelComposePage::RefreshUI(bool reset) {
    ComposeSlotListView->Refresh(reset);
    RuneSlotListView->Refresh(reset);
    EmptyComposeListText->SetActive(sortedComposeDataList.empty());
    EmptyRuneListText->SetActive(sortedRuneList.empty());
    if (sortedRuneList.empty()) {
        EmptyRuneListText->SetText(
            Localization::Dev(NO_RUNES_OF_GRADE_TEXT, CommonUI::GetGradeString(CurGrade())));
    }
    // The first number counts rows, not runes.
    ComposeSlotCountText->SetText(Format("{0}/{1}", sortedComposeDataList.size(), MAX_COMPOSITIONS));
    // Mythic runes compose into mythic runes: no grade lies above to promise a chance of.
    const bool hasHigherGrade = CurGrade() < MYTH_GRADE;
    RuneComposeChanceText->GetNode().SetActive(hasHigherGrade);
    if (hasHigherGrade) {
        RuneComposeChanceText->SetText(
            Localization::Dev(CHANCE_TEXT, GameVariables::RuneComposeSuccessChance));
    }
}

// Brings the page up to date while keeping the choice. The keys that still qualify go into a new
// set, so the old one is not changed while it is walked. The rows are cut again before drawing, or
// they could show runes that were dropped.
void UIRuneInfoPanelComposePage::Redraw() {
    sortedRuneList = Player().RuneDraws().MakeSortedRuneListForCompose(CurGrade());
    OrderedSet<int64_t> stillChosen;
    for (const int64_t dbKey : selectedRuneDBKeySet) {
        if (Player().RuneDraws().CanComposeRune(dbKey, false)) {
            stillChosen.Add(dbKey);
        }
    }
    selectedRuneDBKeySet = std::move(stillChosen);
    UpdateComposeDataList();
    RefreshUI(false);
}

void UIRuneInfoPanelComposePage::OnUpdateComposeItem(int index, UIRuneInfoPanelComposeSlot& slot) {
    slot.SetUI(CurGrade(), sortedComposeDataList[index].RuneList,
               Callback(this, &UIRuneInfoPanelComposePage::RemoveComposeSlot));
}

void UIRuneInfoPanelComposePage::OnUpdateRune(int index, UIRuneSlot& slot) {
    const UserRuneInfo& rune = sortedRuneList[index];
    slot.SetUI(rune.DBKey, rune.RuneId, rune.Upgrade,
               Callback(this, &UIRuneInfoPanelComposePage::OnRuneSlotClick),
               Callback(this, &UIRuneInfoPanelComposePage::OnRuneSlotHold), 0);
    // The mark is read from the set at each draw, so a slot that the list reuses for another rune
    // shows that rune's state.
    slot.SetCheckObj(selectedRuneDBKeySet.Contains(rune.DBKey));
}

// The rows are cleared with the set because they are only its cut form. Left behind, they would
// show and compose runes that are no longer chosen.
void UIRuneInfoPanelComposePage::MakeSortRuneList() {
    selectedRuneDBKeySet.Clear();
    sortedComposeDataList.clear();
    sortedRuneList = Player().RuneDraws().MakeSortedRuneListForCompose(CurGrade());
}

// Choosing

bool UIRuneInfoPanelComposePage::IsMaxComposeRuneCount() const {
    // Judges by the number of chosen runes and by the rows already cut, so the rows must be up to
    // date before this is asked.
    return ComposeRows::IsFull(SelectedCount(), sortedComposeDataList, &ComposeRuneData::RuneList,
                               PER_COMPOSITION, MAX_COMPOSITIONS);
}

// Adds a rune to the choice or takes it out. The test for an already chosen rune comes before the
// test for a full choice, so a rune can still be taken out when no more fit.
void UIRuneInfoPanelComposePage::OnRuneSlotClick(UIRuneSlot& slot) {
    if (!Player().RuneDraws().CanComposeRune(slot.DBKey, true)) {
        return;
    }
    if (selectedRuneDBKeySet.Contains(slot.DBKey)) {
        selectedRuneDBKeySet.Remove(slot.DBKey);
    } else if (IsMaxComposeRuneCount()) {
        UINoticeManager::ShowDefaultNotice(SELECTION_FULL_TEXT);
        return;
    } else {
        selectedRuneDBKeySet.Add(slot.DBKey);
    }
    UpdateComposeDataList();
    RefreshUI(false);
}

// Receives the key of a rune tapped in a row. If the key is not in the set, nothing is cut or
// redrawn.
void UIRuneInfoPanelComposePage::RemoveComposeSlot(int64_t dbKey) {
    if (!selectedRuneDBKeySet.Remove(dbKey)) {
        return;
    }
    UpdateComposeDataList();
    RefreshUI(false);
}

// Rebuilds all the rows from the set. Each key is looked up in the player's runes, not in
// sortedRuneList, which was read earlier.
void UIRuneInfoPanelComposePage::UpdateComposeDataList() {
    sortedComposeDataList =
        ComposeRows::Cut(selectedRuneDBKeySet, PER_COMPOSITION, &ComposeRuneData::RuneList,
                         [](int64_t dbKey) { return Player().Runes().GetUserRuneInfo(dbKey); });
}

// Replaces the choice with usable runes, taken in the order of sortedRuneList until the choice is
// full or the list ends. Runes that cannot be composed are passed over.
void UIRuneInfoPanelComposePage::OnAutoSelectBtnClick() {
    selectedRuneDBKeySet.Clear();
    sortedComposeDataList.clear();
    for (const UserRuneInfo& rune : sortedRuneList) {
        if (IsMaxComposeRuneCount()) {
            break;
        }
        if (Player().RuneDraws().CanComposeRune(rune.DBKey, false)) {
            selectedRuneDBKeySet.Add(rune.DBKey);
            // The rows are cut after every added rune because IsMaxComposeRuneCount reads them at
            // the top of the next turn; otherwise it would judge by the emptied list.
            UpdateComposeDataList();
        }
    }
    UpdateComposeDataList();
    RefreshUI(false);
}

void UIRuneInfoPanelComposePage::OnRuneSlotHold(UIRuneSlot& slot) {
    if (slot.DBKey == 0) {
        return;
    }
    // Copied now because the callback runs later, when the scrolling list may have given this slot
    // to another rune.
    const int64_t dbKey = slot.DBKey;
    OpenRuneInfoPopup(dbKey, 0, {}, Callback(this, [this, dbKey] {
                          // The rune may have changed in the popup, so the list is read again and
                          // the choice is emptied. The notice then tells the player if this rune
                          // can no longer be composed.
                          SetUI(false);
                          if (!Player().RuneDraws().CanComposeRune(dbKey, false)) {
                              UINoticeManager::ShowDefaultNotice(NO_LONGER_COMPOSABLE_TEXT);
                          }
                      }));
}

// Composing

void UIRuneInfoPanelComposePage::OnComposeBtnClick() {
    if (Player().Contents().IsLockedContents(ContentsLockType::RUNE_PANEL, true)) {
        return;
    }
    // Only the first row is tested: rows are taken to fill from the front, so a short first row
    // means that no full one follows.
    if (sortedComposeDataList.empty() ||
        static_cast<int>(sortedComposeDataList.front().RuneList.size()) < PER_COMPOSITION) {
        UINoticeManager::ShowDefaultNotice(NO_FULL_COMPOSITION_TEXT);
        return;
    }

    std::vector<SummonData> results;
    for (const ComposeRuneData& row : sortedComposeDataList) {
        // An incomplete row is passed over, and its runes are not spent.
        if (static_cast<int>(row.RuneList.size()) < PER_COMPOSITION) {
            continue;
        }
        if (std::optional<SummonData> result = Player().RuneDraws().ComposeRune(CurGrade(), row.RuneList)) {
            results.push_back(*result);
        }
    }
    if (Ref<UISummonPopup> popup = PushPanel<UISummonPopup>()) {
        // The 0 stands where a rune summon passes its cost item.
        popup->SetUI(SummonType::COMPOSE_RUNE, 0, std::move(results));
    }
    // The rows still name runes that were just spent, so the choice is dropped and the list read
    // again. Runes from an incomplete row have to be chosen anew.
    SetUI(false);
}

// Asks before composing from the whole list of this grade, whether runes are chosen or not. The
// upgrade filter used by the rune window's bulk composing is not applied here.
void UIRuneInfoPanelComposePage::OnComposeAllBtnClick() {
    if (Player().Contents().IsLockedContents(ContentsLockType::RUNE_PANEL, true)) {
        return;
    }
    if (static_cast<int>(sortedRuneList.size()) < PER_COMPOSITION) {
        UINoticeManager::ShowDefaultNotice(TOO_FEW_RUNES_TEXT);
        return;
    }
    const Ref<UIConfirmPopup> popup = UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(COMPOSE_ALL_CONFIRM_TEXT), BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, &UIRuneInfoPanelComposePage::ComposeAllRunes)});
    if (popup && popup->BtnList.size() >= 2) {
        popup->BtnList[0]->SetBtnText(COMPOSE_ALL_BUTTON_TEXT);
        popup->BtnList[1]->SetBtnText(DECLINE_TEXT);
    }
}

void UIRuneInfoPanelComposePage::ComposeAllRunes() {
    RestartRoutine(composeAllRoutine, ComposeAllRoutine());
}

// Hands the grade's list to ComposeRuneAll with saving turned on, so no save call follows here as
// it does in the rune window's routine. A missing result ends without a message, while an empty
// one gives a notice after the wait.
Routine UIRuneInfoPanelComposePage::ComposeAllRoutine() {
    // Counted again because the list may have been redrawn with fewer runes while the question was
    // open.
    if (static_cast<int>(sortedRuneList.size()) < PER_COMPOSITION) {
        UINoticeManager::ShowDefaultNotice(TOO_FEW_RUNES_TEXT);
        co_return;
    }
    std::optional<std::vector<SummonData>> results =
        Player().RuneDraws().ComposeRuneAll(CurGrade(), sortedRuneList, true);
    if (!results) {
        co_return;
    }

    {
        // Input is closed only within this block, for the length of the save delay, and is open
        // again before the results are shown.
        const InputLock lock;
        co_await WaitSecondsRealtime(GameVariables::SaveDataToServerDelay);
    }
    if (results->empty()) {
        UINoticeManager::ShowDefaultNotice(NOTHING_MADE_TEXT);
    } else {
        ShowRuneResultGrid(std::move(*results), Localization::Dev(COMPOSED_TITLE_TEXT),
                           Localization::Dev(COMPOSED_DESC_TEXT));
    }
    composeAllRoutine.Clear();
    // Until this call the list still holds the runes that were spent.
    SetUI(true);
}

}  // namespace ember
