// The EQUIPMENT page of the boss doll panel: the doll's slots with their levels, the pieces that it may wear,
// auto-equip, and the way to the slot upgrade.
#include "core/log/DebugWrapper.h"
#include "engine/base/Format.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/records/ItemRecords.h"
#include "player/rules/boss_dolls/BossDollEquipmentRules.h"
#include "player/rules/boss_dolls/BossDollRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "player/wording/Appraisal.h"
#include "screens/boss_dolls/BossDollSlotUpgrade.h"
#include "screens/boss_dolls/BossDollSlots.h"
#include "screens/boss_dolls/UIBossDollInfoPanel.h"
#include "screens/equipment/UIEquipmentInfoPopup.h"
#include "screens/equipment/UIEquipmentSlot.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/types/ContentsLockType.h"
#include "tables/wording/Icons.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UITabButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {

namespace {

constexpr TextId AUTO_EQUIPPED_TEXT{11373};
/// The filter tabs name the slot types from 101 on; the first stands for the three basic ones.
constexpr int FILTER_TAB_BASE = 100;
/// Tabs from this one on are of the further slots.
constexpr int FIRST_FURTHER_TAB = 4;
constexpr const char* MISSING_PIECE_ERROR = "{0} 에 해당하는 장비가 없습니다";
// Logged with the filter's number when the rules give no list for it, and with a slot index when
// the widget lists are too short for that slot.
constexpr const char* UNKNOWN_FILTER_ERROR = "{0} 은 알 수 없는 타입";

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

BossDollEquipmentRules& DollEquipment() {
    return User().BossDollEquipment();
}

// Asked anew on each refresh rather than stored, because the further slots can open while the
// panel exists.
bool IsExpansionOpen() {
    return User().Contents().CheckContentsActivate(ContentsLockType::BOSSDOLL_EXPAND_SLOT, false);
}

// Turns a tab position into its filter: 0 gives SPECIAL and 3 gives the type numbered 103.
// SetEquipmentTabType does the reverse, so the two must change together.
ItemType FilterOfTab(int index) {
    return index == 0 ? ItemType::SPECIAL : static_cast<ItemType>(FILTER_TAB_BASE + index);
}

}  // namespace

// Stores the filter and paints the tabs but does not load pieces. Callers follow it with
// RefreshEquipmentUI, or the list would still show the earlier filter.
void UIBossDollInfoPanel::SetEquipmentTabType(ItemType itemType) {
    curEquipmentTabType = itemType;
    // Type 104 selects tab 4. SPECIAL needs its own case because its tab is not found by
    // subtracting the base.
    const int selected = itemType == ItemType::SPECIAL ? 0 : static_cast<int>(itemType) - FILTER_TAB_BASE;
    UITabButton::Choose(EquipmentTabBtnList, selected);
    for (int i = 0; i < static_cast<int>(EquipmentTabBtnList.size()) &&
                    i < static_cast<int>(EquipmentTabIconList.size());
         ++i) {
        CommonUI::SetDefaultEquipmentIcon(EquipmentTabIconList[i], FilterOfTab(i));
    }
    ShowFilterTabs(IsExpansionOpen());
}

// The further filters come and go with the further slots, which a stage cleared in the fight can open.
void UIBossDollInfoPanel::ShowFilterTabs(bool isExpansionOpen) {
    // Tabs 0 to 3 are shown in either case; those from 4 on need the expansion.
    for (int i = 0; i < static_cast<int>(EquipmentTabBtnList.size()); ++i) {
        EquipmentTabBtnList[i]->GetNode().SetActive(i < FIRST_FURTHER_TAB || isExpansionOpen);
    }
}

// The button sends the number of an ItemType, not a tab position as in OnTabBtnClick: for tab 4
// the value is 104.
void UIBossDollInfoPanel::OnEquipmentTabBtnClick(int itemType) {
    SetEquipmentTabType(static_cast<ItemType>(itemType));
    RefreshEquipmentUI(true);
}

// Order matters here: the pieces and the record of what is worn are rebuilt first, since the slots
// and the scroll list are drawn from them. The reset flag goes on to the scroll list, where false
// keeps its place.
void UIBossDollInfoPanel::RefreshEquipmentUI(bool reset) {
    BossDollEquipmentRules& equipment = DollEquipment();
    // An empty result means that the rules do not know the filter. It is logged, and
    // sortedEquipmentList keeps its earlier content.
    if (auto list = equipment.GetBossDollEquipmentList(curDollType, curEquipmentTabType)) {
        sortedEquipmentList = std::move(*list);
    } else {
        DebugWrapper::LogErrorFormat(UNKNOWN_FILTER_ERROR, static_cast<int>(curEquipmentTabType));
    }

    // Two views of the worn pieces: the map finds the piece for a slot type, the set marks worn
    // pieces in the list. Both are emptied first, or a piece taken off would still count as worn.
    equippedEquipmentDBKeyMap.Clear();
    equippedEquipmentDBkeySet.Clear();
    for (const int64_t dbKey : equipment.GetTotalBossDollEquipmentDBKeyList({curDollType})) {
        const UserEquipmentInfo* piece = User().Equipment().GetEquipment(dbKey);
        // A key without a piece is logged and skipped, so one bad entry does not keep the others
        // from being drawn.
        if (!piece) {
            DebugWrapper::LogErrorFormat(MISSING_PIECE_ERROR, dbKey);
            continue;
        }
        if (const ItemInfoData* row = TableManager::ItemInfoTable().TryGetValue(piece->ItemId)) {
            equippedEquipmentDBKeyMap.Set(row->Type, dbKey);
            equippedEquipmentDBkeySet.Add(dbKey);
        }
    }

    // Both pages go off before the branch below switches one on, so they never show together after
    // a refresh.
    slotPage1->SetActive(false);
    slotPage2->SetActive(false);
    RefreshEquipmentTabRedDot();
    const std::vector<ItemType> slotTypes = equipment.GetBossDollSlotTypes();
    const bool isExpansionOpen = IsExpansionOpen();
    ShowFilterTabs(isExpansionOpen);
    SlotUpgradeBtn->GetNode().SetActive(isExpansionOpen && BossDollScreens::HasBossDollSlotUpgradePopup());
    if (isExpansionOpen) {
        equipment.OpenBossDollSlot(true);
        slotPage2->SetActive(true);
        BindEquippedSlots(EquipmentSlotList2, slotTypes);
        // Levels are drawn on the expanded page alone; the basic page has no star or lock widgets
        // to fill.
        for (size_t i = 0; i < slotTypes.size(); ++i) {
            ShowSlotLevel(i, slotTypes[i]);
        }
    } else {
        slotPage1->SetActive(true);
        BindEquippedSlots(EquipmentSlotList, slotTypes);
    }
    // Comes after the list and the set are complete, because the count and fill callbacks read
    // both.
    EquipmentListView->Refresh(reset);
    EmptyEquipmentText->SetActive(sortedEquipmentList.empty());
}

// Starts from a dark dot and lights it only through RefreshSlotUpgradeBtn, so with the expansion
// closed the tab shows none.
void UIBossDollInfoPanel::RefreshEquipmentTabRedDot() {
    EquipmentTabRedDot->Show(false);
    if (IsExpansionOpen()) {
        RefreshSlotUpgradeBtn();
    }
}

void UIBossDollInfoPanel::RefreshSlotUpgradeBtn() {
    const BossDollEquipmentRules& equipment = DollEquipment();
    // The dot needs an upgrade that can be used and a button not yet tapped. The stored state is
    // asked without a doll, so a tap made for one doll also puts the dot out for the others.
    const bool isNew =
        equipment.CanUseBossDollSlotUpgrade(curDollType, false) && !equipment.GetSlotUpgradeBtnRedDotState();
    SlotUpgradeBtnRedDot->Show(isNew);
    EquipmentTabRedDot->Show(isNew);
}

void UIBossDollInfoPanel::BindEquippedSlots(const std::vector<Ref<UIEquipmentSlot>>& slots,
                                            const std::vector<ItemType>& types) {
    // Counts filled slots, not positions: with slots 0 and 2 filled and 1 empty, the pieces get 0
    // and 1. These numbers match the order of EquippedPieces, where the info popup looks them up.
    int bound = 0;
    for (size_t i = 0; i < slots.size() && i < types.size(); ++i) {
        UIEquipmentSlot& slot = *slots[i];
        const int64_t* dbKey = equippedEquipmentDBKeyMap.Find(types[i]);
        const UserEquipmentInfo* piece = dbKey ? User().Equipment().GetEquipment(*dbKey) : nullptr;
        if (!piece) {
            // An empty slot shows the default look of its type and gets no click callback.
            slot.SetDefaultUI(types[i], {});
            continue;
        }
        slot.SetUI(piece->DBKey, piece->ItemId, piece->Upgrade, true,
                   Callback(this, &UIBossDollInfoPanel::OnEquippedEquipmentSlotClick), {}, bound);
        ++bound;
    }
}

// The index must fit five parallel lists. One that is too short is logged and skipped, which
// leaves the remaining slots to be drawn.
void UIBossDollInfoPanel::ShowSlotLevel(size_t index, ItemType type) {
    if (index >= EquipmentSlotList2.size() || index >= starObjList.size() || index >= starNumList.size() ||
        index >= lockObjList.size() || index >= disableObjList.size()) {
        DebugWrapper::LogErrorFormat(UNKNOWN_FILTER_ERROR, static_cast<int>(index));
        return;
    }
    const int64_t* dbKey = equippedEquipmentDBKeyMap.Find(type);
    const UserEquipmentInfo* piece = dbKey ? User().Equipment().GetEquipment(*dbKey) : nullptr;
    ShowBossDollSlotLevel(*EquipmentSlotList2[index], *starObjList[index], *starNumList[index],
                          *lockObjList[index], *disableObjList[index],
                          DollEquipment().GetBossDollSlotLevel(curDollType, type), piece);
}

// The index is a position in sortedEquipmentList and is handed to the slot, so that a click can
// open the popup at the same piece.
void UIBossDollInfoPanel::OnUpdateEquipmentItem(int index, UIEquipmentSlot& slot) {
    const UserEquipmentInfo& piece = *sortedEquipmentList[index];
    slot.SetUI(piece.DBKey, piece.ItemId, piece.Upgrade, equippedEquipmentDBkeySet.Contains(piece.DBKey),
               Callback(this, &UIBossDollInfoPanel::OnEquipmentSlotClick), {}, index);
}

int UIBossDollInfoPanel::OnGetEquipmentItemCont() const {
    return static_cast<int>(sortedEquipmentList.size());
}

// Walks the slot types in the order used by BindEquippedSlots and skips the same gaps; a different
// order would open the popup at the wrong piece.
std::vector<UserEquipmentInfo*> UIBossDollInfoPanel::EquippedPieces() const {
    std::vector<UserEquipmentInfo*> pieces;
    for (const ItemType type : DollEquipment().GetBossDollSlotTypes()) {
        if (const int64_t* dbKey = equippedEquipmentDBKeyMap.Find(type)) {
            if (UserEquipmentInfo* piece = User().Equipment().GetEquipment(*dbKey)) {
                pieces.push_back(piece);
            }
        }
    }
    return pieces;
}

void UIBossDollInfoPanel::OnEquippedEquipmentSlotClick(UIEquipmentSlot& slot) {
    OpenEquipmentInfo(slot, EquippedPieces());
}

// The list is passed by value, so the popup browses a copy and a refresh of this page does not
// reorder it.
void UIBossDollInfoPanel::OnEquipmentSlotClick(UIEquipmentSlot& slot) {
    OpenEquipmentInfo(slot, sortedEquipmentList);
}

// The slot's index has to belong to the list given as browsing, which is why the two click
// handlers pass different lists.
void UIBossDollInfoPanel::OpenEquipmentInfo(const UIEquipmentSlot& slot,
                                            std::vector<UserEquipmentInfo*> browsing) {
    const Ref<UIEquipmentInfoPopup> popup = PushPanel<UIEquipmentInfoPopup>(
        {}, {.onClose = Callback(this, &UIBossDollInfoPanel::AfterEquipmentInfo)});
    if (!popup) {
        return;
    }
    popup->SetUI(CommonGame::GetEquipmentOwnerTypeByBossDollType(curDollType), slot.DBKey(), slot.Index,
                 std::move(browsing));
}

// Pieces may have changed in the popup, so the page is rebuilt, with false so that the player
// returns to the same place in the list.
void UIBossDollInfoPanel::AfterEquipmentInfo() {
    RefreshEquipmentUI(false);
}

void UIBossDollInfoPanel::OnClickAutoEquip() {
    AutoEquip();
}

// Chooses from sortedEquipmentList, which holds the pieces of the current filter. Battle power is
// updated after the pieces are worn, and the page is drawn last from the new state.
void UIBossDollInfoPanel::AutoEquip() {
    DollEquipment().AutoEquipBossDoll(curDollType, sortedEquipmentList, isNonSlot);
    UINoticeManager::ShowDefaultNotice(AUTO_EQUIPPED_TEXT);
    User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    RefreshEquipmentUI(true);
}

// Changes the flag and its mark and nothing on the doll; the flag is read at the next AutoEquip.
void UIBossDollInfoPanel::OnClickNonSlotCheckBox() {
    isNonSlot = !isNonSlot;
    SetOnlyEmptySlotCheck(isNonSlot);
}

// Hides the mark by making it transparent, so the image node stays active.
void UIBossDollInfoPanel::SetOnlyEmptySlotCheck(bool active) {
    checkBox->SetColor(active ? Color::White() : Color::Clear());
}

void UIBossDollInfoPanel::OnSlotUpgradeBtnClick() {
    BossDollEquipmentRules& equipment = DollEquipment();
    if (!equipment.CanUseBossDollSlotUpgrade(curDollType, true) ||
        !BossDollScreens::HasBossDollSlotUpgradePopup()) {
        return;
    }
    // Saved before RefreshSlotUpgradeBtn, which reads it: the other way round, the dot would stay
    // lit after the tap.
    equipment.SetSlotUpgradeBtnRedDotState(true);
    RefreshSlotUpgradeBtn();
    BossDollScreens::OpenBossDollSlotUpgradePopup(
        curDollType, {.onClose = Callback(this, &UIBossDollInfoPanel::AfterSlotUpgrade)});
}

// Slot levels are drawn by the full refresh, so it has to run once the upgrade popup closes.
void UIBossDollInfoPanel::AfterSlotUpgrade() {
    RefreshEquipmentUI(true);
}

}  // namespace ember
