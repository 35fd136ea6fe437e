/*
 * Lists the pieces a player may break down, keeps the chosen ones as a set of keys and turns them
 * into gold after a confirmation. Keys enter the set by a tap on a slot or through the option
 * view, whose grade, level and socket lists are saved in SecuredPrefs and matched against the
 * listed pieces. A changed choice goes through RefreshUI, which rebuilds the list and draws it
 * from the set. The disassembly itself is the confirm popup's callback, and it checks the set and
 * the gold row again before it touches a piece.
 */
#include "screens/equipment/UIEquipmentDisassemblePopup.h"

#include <algorithm>
#include <numeric>

#include "core/log/DebugWrapper.h"
#include "core/save/SecuredPrefs.h"
#include "core/texts/Localization.h"
#include "engine/json/Json.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "player/UserInfoManager.h"
#include "player/records/ItemRecords.h"
#include "player/rules/boss_dolls/BossDollEquipmentRules.h"
#include "player/rules/collection/CollectionRules.h"
#include "player/rules/crafting/CraftingRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "screens/equipment/UIEquipmentSlot.h"
#include "screens/hud/PopupStatusBar.h"
#include "screens/rewards/RewardScreens.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/wording/NameTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UIToggleBtn.h"
#include "ui/events/EventData.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/popups/UICostConfirmPopup.h"

namespace ember {

namespace {

/// The currencies this popup spends, shown on the status bar while it is on top.
const std::vector<int64_t> STATUS_BAR_ITEMS{GameVariables::GoldItemId};

// The first three keys hold JSON lists of numbers, the last two a bool. Under a changed key the
// choices a player has already saved would no longer be found.
constexpr const char* GRADE_KEY = "UIEquipmentDisassemblePopup_Grade_2";
constexpr const char* UPGRADE_KEY = "UIEquipmentDisassemblePopup_Upgrade_2";
constexpr const char* SOCKET_KEY = "UIEquipmentDisassemblePopup_SocketCount_2";
constexpr const char* INCLUDE_BLESS_KEY = "UIEquipmentDisassemblePopup_IncludeBless_2";
constexpr const char* INCLUDE_INCOMPLETE_KEY = "UIEquipmentDisassemblePopup_IncludeNotCompleteCollection_2";
constexpr const char* MISSING_RECORD_ERROR = "문제 발생";
constexpr TextId NO_GRADE_TEXT{10198};
constexpr TextId NO_LEVEL_TEXT{10296};
constexpr TextId NO_SOCKET_TEXT{9724};
constexpr TextId CONFIRM_TEXT{9453};
constexpr TextId DISASSEMBLE_TEXT{9656};
constexpr TextId KEEP_TEXT{10803};
constexpr TextId NOTHING_SELECTED_TEXT{10604};
constexpr TextId NO_GOLD_ROW_TEXT{9898};
constexpr TextId RESULT_TITLE_TEXT{9733};
constexpr TextId RESULT_TEXT{10574};
constexpr TextId NOT_EXIST_TEXT{10547};
constexpr TextId LOCKED_TEXT{10815};
constexpr TextId EQUIPPED_TEXT{9578};
constexpr TextId OTHER_REFUSAL_TEXT{9904};
constexpr float RESULT_DELAY_SECONDS = 0.1f;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

// Gives the whole numbers from first to last, both included: UpTo(1, 3) is {1, 2, 3} and UpTo(0,
// 0) is {0}.
std::vector<int> UpTo(int first, int last) {
    // Must come before the vector is sized: UpTo(1, -1) would ask for -1 elements, which becomes a
    // huge unsigned count.
    if (last < first) {
        return {};
    }
    std::vector<int> values(last - first + 1);
    std::iota(values.begin(), values.end(), first);
    return values;
}

bool Contains(const std::vector<int>& values, int value) {
    return std::ranges::find(values, value) != values.end();
}

// With nothing saved under the key, the list keeps what it already holds.
void LoadList(const char* key, std::vector<int>& list) {
    if (SecuredPrefs::HasKey(key)) {
        list = Json::Parse<std::vector<int>>(SecuredPrefs::GetString(key));
    }
}

void ShowRefusal(DisassembleEquipmentErrorType error) {
    switch (error) {
        case DisassembleEquipmentErrorType::NOT_EXIST:
            return UINoticeManager::ShowDefaultNotice(NOT_EXIST_TEXT);
        case DisassembleEquipmentErrorType::LOCKED:
            return UINoticeManager::ShowDefaultNotice(LOCKED_TEXT);
        case DisassembleEquipmentErrorType::IS_EQUIPPED:
            return UINoticeManager::ShowDefaultNotice(EQUIPPED_TEXT);
        // Takes each refusal that has no text of its own.
        default:
            return UINoticeManager::ShowDefaultNotice(OTHER_REFUSAL_TEXT);
    }
}

}  // namespace

REGISTER_COMPONENT(UIEquipmentDisassemblePopup);

// The two include toggles have no handler here, because RefreshUI hands them their callbacks
// together with their state.
void UIEquipmentDisassemblePopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("SlotListView", SlotListView);
    b("EmptyTextObj", EmptyTextObj);
    b("SelectOptionObj", SelectOptionObj);
    b("GradeSelectBtnList", GradeSelectBtnList);
    b("UpgradeSelectBtnList", UpgradeSelectBtnList);
    b("SocketCountBtnList", SocketCountBtnList);
    b("DisassembleBtn", DisassembleBtn);
    b("SelectOptionBtn", SelectOptionBtn);
    b("IncludeBlessItemBtn", IncludeBlessItemBtn);
    b("IncludeNotCompleteCollectionItemBtn", IncludeNotCompleteCollectionItemBtn);
    b.Handler("OnSelectAllBtnClick", &UIEquipmentDisassemblePopup::OnSelectAllBtnClick);
    b.Handler("OnHideSelectOptionViewBtnClick", &UIEquipmentDisassemblePopup::OnHideSelectOptionViewBtnClick);
    b.Handler("OnSelectGradeBtnClick", &UIEquipmentDisassemblePopup::OnSelectGradeBtnClick);
    b.Handler("OnSelectUpgradeBtnClick", &UIEquipmentDisassemblePopup::OnSelectUpgradeBtnClick);
    b.Handler("OnSocketCountBtnClick", &UIEquipmentDisassemblePopup::OnSocketCountBtnClick);
    b.Handler("OnSelectOptionBtnClick", &UIEquipmentDisassemblePopup::OnSelectOptionBtnClick);
    b.Handler("OnDisassembleBtnClick", &UIEquipmentDisassemblePopup::OnDisassembleBtnClick);
}

void UIEquipmentDisassemblePopup::OnCreate() {
    // The view is given the member list itself, so what MakeSortedList leaves there is what the
    // next Refresh draws, and the index passed to OnUpdateSlot counts into it.
    SlotListView->Init<UIEquipmentSlot>(this, &UIEquipmentDisassemblePopup::OnUpdateSlot,
                                        &UIEquipmentDisassemblePopup::sortedEquipmentList);
}

void UIEquipmentDisassemblePopup::OnOpen() {
    ShowSelectOptionView(false);
    RefreshUI(true);
    PopupStatusBar::Show(*this, STATUS_BAR_ITEMS);
}

void UIEquipmentDisassemblePopup::Redraw() {
    RefreshUI(false);
}

// With reset the choice is dropped before anything is drawn, so the button and the slots already
// show the empty set. Without it the choice survives the rebuilt list, since it is held by key and
// not by position.
void UIEquipmentDisassemblePopup::RefreshUI(bool reset) {
    if (reset) {
        selectedEquipmentDBKeySet.clear();
    }
    MakeSortedList();
    EmptyTextObj->SetActive(sortedEquipmentList.empty());
    DisassembleBtn->DoClick(!selectedEquipmentDBKeySet.empty());
    SlotListView->Refresh(reset);
    // A key that was never saved counts as off, here and in IsPicked.
    IncludeBlessItemBtn->SetUI(
        SecuredPrefs::HasKey(INCLUDE_BLESS_KEY) && SecuredPrefs::GetBool(INCLUDE_BLESS_KEY),
        Callback(this, &UIEquipmentDisassemblePopup::OnIncludeBlessedItemBtnClick));
    IncludeNotCompleteCollectionItemBtn->SetUI(
        SecuredPrefs::HasKey(INCLUDE_INCOMPLETE_KEY) && SecuredPrefs::GetBool(INCLUDE_INCOMPLETE_KEY),
        Callback(this, &UIEquipmentDisassemblePopup::OnIncludeNotCompletedCollectionItemBtnClick));
}

// Pieces worn in the boss doll equipment or locked in crafting are taken out here, so neither a
// tap nor the options can choose them. Of the sort orders the earlier ones weigh more; the piece's
// key comes last and settles the order of pieces alike in all else.
void UIEquipmentDisassemblePopup::MakeSortedList() {
    sortedEquipmentList = User().Equipment().GetUserEquipmentList();
    std::erase_if(sortedEquipmentList, [](const UserEquipmentInfo* piece) {
        return User().BossDollEquipment().IsEquippedAnyContents(piece->DBKey) ||
               User().Crafting().GetEquipmentLock(piece->DBKey);
    });
    User().Equipment().SortEquipmentList(
        sortedEquipmentList, 0,
        {EquipmentSortOrderType::RARITY_DES, EquipmentSortOrderType::TYPE_ASC, EquipmentSortOrderType::ID_ASC,
         EquipmentSortOrderType::UPGRADE_DES, EquipmentSortOrderType::DBKEY_ASC});
}

void UIEquipmentDisassemblePopup::OnUpdateSlot(int index, UIEquipmentSlot& slot) {
    const UserEquipmentInfo* piece = sortedEquipmentList[index];
    // An empty entry is logged and its slot is left undrawn.
    if (!piece) {
        DebugWrapper::LogError(MISSING_RECORD_ERROR);
        return;
    }
    slot.SetUI(piece->DBKey, piece->ItemId, piece->Upgrade, false,
               Callback(this, &UIEquipmentDisassemblePopup::OnEquipmentSlotClick), {}, index);
    slot.SetSelectObj(selectedEquipmentDBKeySet.contains(piece->DBKey));
}

void UIEquipmentDisassemblePopup::OnEquipmentSlotClick(UIEquipmentSlot& slot) {
    // erase returns how many keys it removed: 0 means the piece was not chosen yet, so it is
    // added, and a second tap takes it out again.
    if (!selectedEquipmentDBKeySet.erase(slot.DBKey())) {
        selectedEquipmentDBKeySet.insert(slot.DBKey());
    }
    RefreshUI(false);
}

void UIEquipmentDisassemblePopup::OnSelectAllBtnClick() {
    ShowSelectOptionView(true);
}

void UIEquipmentDisassemblePopup::OnHideSelectOptionViewBtnClick() {
    ShowSelectOptionView(false);
}

void UIEquipmentDisassemblePopup::ShowSelectOptionView(bool shown) {
    SelectOptionObj->SetActive(shown);
    // The saved lists are read each time the view is shown, before the buttons are drawn from
    // them. Hiding the view leaves the lists and the chosen pieces alone.
    if (shown) {
        LoadOptions();
        RedrawOptionButtons();
    }
}

void UIEquipmentDisassemblePopup::LoadOptions() {
    LoadList(GRADE_KEY, selectedGradeList);
    LoadList(UPGRADE_KEY, selectedUpgradeList);
    LoadList(SOCKET_KEY, selectedSocketCountList);
}

void UIEquipmentDisassemblePopup::SaveOptions() const {
    SecuredPrefs::SetString(GRADE_KEY, Json::Write(selectedGradeList));
    SecuredPrefs::SetString(UPGRADE_KEY, Json::Write(selectedUpgradeList));
    SecuredPrefs::SetString(SOCKET_KEY, Json::Write(selectedSocketCountList));
}

void UIEquipmentDisassemblePopup::OnSelectGradeBtnClick(int grade) {
    // A click takes the grade and all below it, and replaces the earlier list: 3 gives {1, 2, 3},
    // and 1 after that narrows it to {1}. Grades count from 1, levels and sockets from 0.
    selectedGradeList = UpTo(1, grade);
    SaveOptions();
    RedrawOptionButtons();
}

void UIEquipmentDisassemblePopup::OnSelectUpgradeBtnClick(int upgrade) {
    // Starting at 0 keeps pieces that were never upgraded in the choice: a click on 2 gives {0, 1,
    // 2}.
    selectedUpgradeList = UpTo(0, upgrade);
    SaveOptions();
    RedrawOptionButtons();
}

void UIEquipmentDisassemblePopup::OnSocketCountBtnClick(int socket) {
    selectedSocketCountList = UpTo(0, socket);
    SaveOptions();
    RedrawOptionButtons();
}

void UIEquipmentDisassemblePopup::OnIncludeBlessedItemBtnClick(bool include) {
    // Only saved, with no change to the pieces already chosen: the new value counts when IsPicked
    // next reads it.
    SecuredPrefs::SetBool(INCLUDE_BLESS_KEY, include);
}

void UIEquipmentDisassemblePopup::OnIncludeNotCompletedCollectionItemBtnClick(bool include) {
    SecuredPrefs::SetBool(INCLUDE_INCOMPLETE_KEY, include);
}

// A button's place in its list is its value: the grade button at place 0 stands for grade 1, while
// the level and socket buttons at place 0 stand for 0. The order of the bound lists must therefore
// match.
void UIEquipmentDisassemblePopup::RedrawOptionButtons() {
    for (int i = 0; i < static_cast<int>(GradeSelectBtnList.size()); ++i) {
        GradeSelectBtnList[i]->DoClick(Contains(selectedGradeList, i + 1));
        GradeSelectBtnList[i]->SetBtnText(CommonUI::GetGradeString(i + 1));
    }
    for (int i = 0; i < static_cast<int>(UpgradeSelectBtnList.size()); ++i) {
        UpgradeSelectBtnList[i]->DoClick(Contains(selectedUpgradeList, i));
    }
    for (int i = 0; i < static_cast<int>(SocketCountBtnList.size()); ++i) {
        SocketCountBtnList[i]->DoClick(Contains(selectedSocketCountList, i));
    }
    // True under the same condition that OnSelectOptionBtnClick checks before it picks anything.
    SelectOptionBtn->DoClick(!selectedGradeList.empty() && !selectedUpgradeList.empty() &&
                             !selectedSocketCountList.empty());
}

// A piece has to pass all five tests. With grades {1, 2}, levels {0, 1, 2, 3} and sockets {0}, a
// grade 2 piece at +3 without crafting stats passes the first three, and the same piece at +4
// fails.
bool UIEquipmentDisassemblePopup::IsPicked(const UserEquipmentInfo& piece) const {
    const ItemInfoData* row = TableManager::ItemInfoTable().TryGetValue(piece.ItemId);
    // Grade and blessing come from the table row, so a piece without one is never picked.
    if (!row) {
        return false;
    }
    const bool includesBlessed =
        SecuredPrefs::HasKey(INCLUDE_BLESS_KEY) && SecuredPrefs::GetBool(INCLUDE_BLESS_KEY);
    const bool includesIncomplete =
        SecuredPrefs::HasKey(INCLUDE_INCOMPLETE_KEY) && SecuredPrefs::GetBool(INCLUDE_INCOMPLETE_KEY);
    // Judged by the item and not by this piece: the highest level its collection has recorded is
    // still below the collection's maximum. Such pieces are left out unless the toggle is on, as
    // they could still serve the collection.
    const bool isCollectionIncomplete = User().Collection().GetMaxEquipmentUpgradeValue(piece.ItemId) <
                                        GameVariables::MaxCollectionUpgradeLevel;
    // The socket count is the number of crafting stats the piece carries.
    return Contains(selectedGradeList, row->Grade) && Contains(selectedUpgradeList, piece.Upgrade) &&
           Contains(selectedSocketCountList, static_cast<int>(piece.CraftingStatIdList.size())) &&
           !(isCollectionIncomplete && !includesIncomplete) && !(row->IsBlessed && !includesBlessed);
}

void UIEquipmentDisassemblePopup::OnSelectOptionBtnClick() {
    // Each list needs an entry, as an empty one would match no piece. The first one missing gives
    // the notice, and the current choice stays.
    if (selectedGradeList.empty()) {
        UINoticeManager::ShowDefaultNotice(NO_GRADE_TEXT);
        return;
    }
    if (selectedUpgradeList.empty()) {
        UINoticeManager::ShowDefaultNotice(NO_LEVEL_TEXT);
        return;
    }
    if (selectedSocketCountList.empty()) {
        UINoticeManager::ShowDefaultNotice(NO_SOCKET_TEXT);
        return;
    }
    MakeSortedList();
    // The options replace the choice, including pieces tapped by hand.
    selectedEquipmentDBKeySet.clear();
    for (const UserEquipmentInfo* piece : sortedEquipmentList) {
        if (IsPicked(*piece)) {
            selectedEquipmentDBKeySet.insert(piece->DBKey);
        }
    }
    // Must not reset, as that would clear the keys just picked.
    RefreshUI(false);
    ShowSelectOptionView(false);
}

// Adds up the gold for the question only; nothing is destroyed until the popup calls
// DisassembleEquipment, which counts its own total.
void UIEquipmentDisassemblePopup::OnDisassembleBtnClick() {
    Decimal total;
    for (const int64_t key : selectedEquipmentDBKeySet) {
        // A chosen key can outlive its piece, and one no longer held adds nothing to the sum.
        if (User().Equipment().HasEquipment(key)) {
            total += User().Crafting().GetDisassembleEquipmentReward(key);
        }
    }
    const ItemInfoData* gold = TableManager::ItemInfoTable().TryGetValue(GameVariables::GoldItemId);
    if (!gold) {
        return;
    }
    // A total of 0 also covers a choice whose pieces have all gone, so the popup never offers 0
    // gold.
    if (selectedEquipmentDBKeySet.empty() || total == 0) {
        UINoticeManager::ShowDefaultNotice(NOTHING_SELECTED_TEXT);
        return;
    }
    Ref<UICostConfirmPopup> popup = UIConfirmPopupManager::CreateCostConfirmPopup(
        Localization::Dev(CONFIRM_TEXT, CommonUI::GetItemName(GameVariables::GoldItemId)), gold->ResName,
        total, Callback(this, &UIEquipmentDisassemblePopup::DisassembleEquipment));
    // The labels are set only if a popup was really created.
    if (popup) {
        popup->SetBtnLabel(0, DISASSEMBLE_TEXT);
        popup->SetBtnLabel(1, KEEP_TEXT);
    }
}

void UIEquipmentDisassemblePopup::DisassembleEquipment() {
    // Checked again because this runs later, as the popup's callback, when the choice may have
    // changed.
    if (selectedEquipmentDBKeySet.empty()) {
        UINoticeManager::ShowDefaultNotice(NOTHING_SELECTED_TEXT);
        return;
    }
    if (!TableManager::ItemInfoTable().TryGetValue(GameVariables::GoldItemId)) {
        UINoticeManager::ShowDefaultNotice(NO_GOLD_ROW_TEXT);
        return;
    }
    Decimal total;
    std::optional<DisassembleEquipmentErrorType> firstRefusal;
    // Walks a copy of the keys, so a change to the set while pieces are being destroyed cannot
    // break the loop.
    for (const int64_t key :
         std::vector<int64_t>(selectedEquipmentDBKeySet.begin(), selectedEquipmentDBKeySet.end())) {
        Decimal gold;
        DisassembleEquipmentErrorType error = DisassembleEquipmentErrorType::NONE;
        if (User().Crafting().DisassembleEquipment(key, gold, error)) {
            // Only gold from pieces that were really broken down is counted. One refusal does not
            // stop the rest, and the first is kept for the notice.
            total += gold;
        } else if (!firstRefusal) {
            firstRefusal = error;
        }
    }
    // Any gold gained means the result is shown and refusals stay silent: two pieces giving 100
    // each and one locked show 200. A refusal is told only when nothing was gained.
    if (total > 0) {
        RewardScreens::ShowItemResults(
            {.rewards = {DropItemData(GameVariables::GoldItemId, total)},
             .title = Localization::Dev(RESULT_TITLE_TEXT),
             .desc = Localization::Dev(RESULT_TEXT, CommonUI::GetItemName(GameVariables::GoldItemId)),
             .delaySeconds = RESULT_DELAY_SECONDS});
        // Resets because the set still holds the keys of destroyed pieces; keys that were refused
        // are dropped with them. After a run with refusals alone the choice stays.
        RefreshUI(true);
    } else if (firstRefusal) {
        ShowRefusal(*firstRefusal);
    }
}

// The bar is shown on opening and on coming back to the top, and hidden on minimizing and closing,
// so each way out has to give it up.
void UIEquipmentDisassemblePopup::OnMaximize() {
    PopupStatusBar::Show(*this, STATUS_BAR_ITEMS);
}

void UIEquipmentDisassemblePopup::OnClose() {
    PopupStatusBar::Hide(*this);
}

void UIEquipmentDisassemblePopup::OnMinimize() {
    PopupStatusBar::Hide(*this);
}

}  // namespace ember
