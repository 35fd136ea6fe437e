/*
 * Draws one showcase case at a time and handles placing pieces in it. Almost every action ends in
 * RefreshUI, which redraws the slots, then the list of the chosen tab, then the arrows and red
 * dots, all for curGroupId. The slots and the candidate list share one click handler, which opens
 * the piece's popup; when a popup for an owned piece closes, the placed key is compared with the
 * one noted before to choose the notice and effect. The map behind the red dots is rebuilt on each
 * refresh and also handed to the list of cases.
 */
#include "screens/showcase/UIShowcaseInfoPanel.h"

#include <algorithm>

#include "core/log/DebugWrapper.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/records/ItemRecords.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/manufacture/ManufactureRules.h"
#include "player/rules/showcase/ShowcaseRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "screens/common_popups/UICommonInfoPopup.h"
#include "screens/equipment/UIEquipmentInfoPopup.h"
#include "screens/equipment/UIEquipmentSlot.h"
#include "screens/showcase/UIShowcaseListPopup.h"
#include "screens/top_bar/UITopBar.h"
#include "screens/widgets/SmallWidgets.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/StatTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UITabButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopup.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

constexpr TextId LAST_CASE_TEXT{9888};
constexpr TextId FIRST_CASE_TEXT{9489};
constexpr TextId FILL_QUESTION_TEXT{10642};
constexpr TextId FILL_LABEL_TEXT{10810};
constexpr TextId CANCEL_LABEL_TEXT{10803};
constexpr TextId NOTHING_TO_FILL_TEXT{11745};
constexpr TextId TAKEN_OUT_TEXT{9911};
constexpr TextId PLACED_TEXT{9742};
constexpr const char* NO_ITEM_OF_TYPE_LOG = "{0}의 그룹 id에 {1} 아이템 타입에 해당하는 아이템 없음";
constexpr const char* PLACED_EFFECT = "UI_Fx_Universal";
const Color PLACED_EFFECT_COLOR{1, 1, 1, 1};
// Slot i stands for the item type FIRST_TYPE + i, and ShowEquipmentFx goes the other way. The
// bound slots must therefore follow the order of ItemType from WEAPON on, without gaps.
constexpr int FIRST_TYPE = static_cast<int>(ItemType::WEAPON);

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

// An unknown case and a case without rows both give null, so a caller with a non-null result may
// call front() at once.
const std::vector<const ShowcaseInfoData*>* RowsOf(int groupId) {
    const auto* rows = TableManager::CachedShowcaseInfoTable().GetValue(groupId);
    return rows && !rows->empty() ? rows : nullptr;
}

/// The first row of the case whose item is of that type.
const ShowcaseInfoData* RowOfType(int groupId, ItemType type) {
    const auto* rows = RowsOf(groupId);
    if (!rows) {
        return nullptr;
    }
    for (const ShowcaseInfoData* row : *rows) {
        const ItemInfoData* item = TableManager::ItemInfoTable().TryGetValue(row->Id);
        if (item && item->Type == type) {
            return row;
        }
    }
    return nullptr;
}

// Asking also shows the notice when the content is locked, so this belongs in click handlers and
// not in drawing code.
bool IsLocked() {
    return User().Contents().IsLockedContents(ContentsLockType::SHOWCASE_PANEL, /*showNotice=*/true);
}

// Gives 0 when nothing is placed for the item. Callers compare the result with a piece's own key
// to learn whether that exact piece is the placed one, not merely one of the same item.
int64_t PlacedKey(int64_t itemId) {
    const UserEquipmentInfo* placed = User().Showcase().GetShowcaseEquipmentInfo(itemId);
    return placed ? placed->DBKey : 0;
}

}  // namespace

REGISTER_COMPONENT(UIShowcaseInfoPanel);

void UIShowcaseInfoPanel::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("EquipmentSlotList", EquipmentSlotList);
    b("NameText", NameText);
    b("StatListView", StatListView);
    b("EquipmentListView", EquipmentListView);
    b("TabBtnList", TabBtnList);
    b("EmptyEquipmentObj", EmptyEquipmentObj);
    b("EmptyStatObj", EmptyStatObj);
    b("LeftBtn", LeftBtn);
    b("RightBtn", RightBtn);
    b("EquipAllBtn", EquipAllBtn);
    b("LeftBtnReddot", LeftBtnReddot);
    b("RightBtnReddot", RightBtnReddot);
    b("EquipAllBtnReddot", EquipAllBtnReddot);
    b("ListBtnReddot", ListBtnReddot);
    b.Handler("OnTabBtnClick", &UIShowcaseInfoPanel::OnTabBtnClick);
    b.Handler("OnLeftBtnClick", &UIShowcaseInfoPanel::OnLeftBtnClick);
    b.Handler("OnRightBtnClick", &UIShowcaseInfoPanel::OnRightBtnClick);
    b.Handler("OnEquipAllBtnClick", &UIShowcaseInfoPanel::OnEquipAllBtnClick);
    b.Handler("OnEquipmentListBtnClick", &UIShowcaseInfoPanel::OnEquipmentListBtnClick);
    b.Handler("OnInfoBtnClick", &UIShowcaseInfoPanel::OnInfoBtnClick);
}

void UIShowcaseInfoPanel::OnCreate() {
    UIManagedPanel::OnCreate();
    // Both views are tied to member vectors, so the Show methods refill those vectors and then
    // call Refresh.
    StatListView->Init<UIDefaultStatSlot>(this, &UIShowcaseInfoPanel::OnUpdateStat,
                                          &UIShowcaseInfoPanel::sortedStatList);
    EquipmentListView->Init<UIEquipmentSlot>(this, &UIShowcaseInfoPanel::OnUpdateEquipment,
                                             &UIShowcaseInfoPanel::sortedEquipmentDBKeyList);
}

void UIShowcaseInfoPanel::SetUI() {
    RefreshUI(true);
}

int UIShowcaseInfoPanel::CaseCount() const {
    return static_cast<int>(TableManager::CachedShowcaseInfoTable().Count());
}

void UIShowcaseInfoPanel::RefreshUI(bool reset) {
    User().Manufacture().MakeUpgradeMap();
    const auto* rows = RowsOf(curGroupId);
    // Leaves the previous page on screen for a case without rows. ShowCandidates dereferences its
    // rows unchecked and relies on this test having passed.
    if (!rows) {
        return;
    }
    ShowSlots();
    NameText->SetText(Localization::Dev(rows->front()->GroupName));
    if (curTabType == TabType::INFO) {
        ShowStats(reset);
    } else {
        ShowCandidates(reset);
    }
    // The arrows use the same test as MovePage, so their look and what a click does agree.
    LeftBtn->DoClick(CanMovePage(false));
    RightBtn->DoClick(CanMovePage(true));
    EquipAllBtn->DoClick(User().Showcase().CanUpdateShowcaseEquipment(curGroupId, nullptr));
    UpdateReddot();
}

void UIShowcaseInfoPanel::ShowSlots() {
    const auto onClick = Callback(this, &UIShowcaseInfoPanel::OnEquipmentSlotClick);
    for (size_t i = 0; i < EquipmentSlotList.size(); ++i) {
        const ItemType type = static_cast<ItemType>(FIRST_TYPE + static_cast<int>(i));
        UIEquipmentSlot& slot = *EquipmentSlotList[i];
        const ShowcaseInfoData* row = RowOfType(curGroupId, type);
        // Without a table row for this type the slot is drawn empty and gets no click callback,
        // unlike an ordinary empty slot, which opens the item's info.
        if (!row || row->Id == 0) {
            DebugWrapper::LogErrorFormat(NO_ITEM_OF_TYPE_LOG, curGroupId, EnumName(type));
            slot.SetDefaultUI(type, nullptr);
            continue;
        }
        UserEquipmentInfo* placed = nullptr;
        if (User().Showcase().IsEquippedShowcase(row->Id, placed)) {
            slot.SetUI(placed->DBKey, placed->ItemId, placed->Upgrade, /*isEquipped=*/false, onClick, nullptr,
                       0);
            slot.AdditionalShowcaseEquipmentUI(placed->DBKey);
        } else {
            slot.SetDefaultUI(type, onClick);
        }
    }
}

void UIShowcaseInfoPanel::ShowStats(bool reset) {
    sortedStatList.clear();
    for (const auto& [type, value] : User().Showcase().GetShowcaseStatMap(curGroupId)) {
        sortedStatList.push_back({type, value});
    }
    // The two lists and their empty signs share one area. Each Show method turns its own list on
    // and the other list and the other sign off, so a new element must be handled in both.
    StatListView->GetNode().SetActive(true);
    EquipmentListView->GetNode().SetActive(false);
    EmptyEquipmentObj->SetActive(false);
    StatListView->Refresh(reset);
    EmptyStatObj->SetActive(sortedStatList.empty());
}

void UIShowcaseInfoPanel::ShowCandidates(bool reset) {
    using enum EquipmentSortOrderType;

    EquipmentRules::EquipmentList pieces = User().Equipment().GetUserEquipmentList();
    // The sort runs before the filter below, and the filter keeps the order, so the keys come out
    // by type first, then by highest upgrade.
    User().Equipment().SortEquipmentList(pieces, 0, {TYPE_ASC, UPGRADE_DES, RARITY_DES, ID_DES, DBKEY_DES});
    const auto* rows = RowsOf(curGroupId);
    sortedEquipmentDBKeyList.clear();
    for (const UserEquipmentInfo* piece : pieces) {
        const bool isNamed =
            std::ranges::any_of(*rows, [&](const auto* row) { return row->Id == piece->ItemId; });
        CanAddEquipmentToShowcaseErrorType error{};
        // A piece already in the case is kept without asking whether it could be added, so it
        // stays in the list with its equipped mark. Others need both a row of this case naming
        // their item and the rules' consent.
        if (isNamed && (PlacedKey(piece->ItemId) == piece->DBKey ||
                        User().Showcase().CanAddEquipmentToShowcase(piece->DBKey, error))) {
            sortedEquipmentDBKeyList.push_back(piece->DBKey);
        }
    }
    EquipmentListView->GetNode().SetActive(true);
    StatListView->GetNode().SetActive(false);
    EmptyStatObj->SetActive(false);
    EquipmentListView->Refresh(reset);
    EmptyEquipmentObj->SetActive(sortedEquipmentDBKeyList.empty());
}

// Static and built only from the tables and the player's state, so the list of cases can call it
// for its own redraw without this panel.
UIShowcaseInfoPanel::RegistableMap UIShowcaseInfoPanel::CollectRegistable() {
    RegistableMap registable;
    for (const int groupId : TableManager::CachedShowcaseInfoTable().Keys()) {
        OrderedSet<int64_t> candidates;
        // Passing a set collects the candidates, while RefreshUI passes null because it needs only
        // the yes or no for the fill button.
        User().Showcase().CanUpdateShowcaseEquipment(groupId, &candidates);
        if (!candidates.empty()) {
            registable[groupId] = std::move(candidates);
        }
    }
    return registable;
}

void UIShowcaseInfoPanel::UpdateReddot() {
    registableEquipmentMap = CollectRegistable();
    // Both ends are included, and a range whose first exceeds its last is empty. On case 1 the
    // left arrow asks for 1 to 0 and gets false.
    const auto anyBetween = [this](int first, int last) {
        for (int groupId = first; groupId <= last; ++groupId) {
            if (registableEquipmentMap.Find(groupId)) {
                return true;
            }
        }
        return false;
    };
    // On case 3 of 5 the left dot covers cases 1 and 2 and the right dot 4 and 5. This counts on
    // case ids running from 1 to CaseCount without gaps, as do the limits in CanMovePage.
    LeftBtnReddot->Show(anyBetween(1, curGroupId - 1));
    RightBtnReddot->Show(anyBetween(curGroupId + 1, CaseCount()));
    EquipAllBtnReddot->Show(registableEquipmentMap.Find(curGroupId) != nullptr);
    // The current case is left out, since its own dot is on the fill button.
    ListBtnReddot->Show(std::ranges::any_of(registableEquipmentMap.Keys(),
                                            [this](int groupId) { return groupId != curGroupId; }));
}

void UIShowcaseInfoPanel::OnTabBtnClick(int index) {
    AfterTabBtnClick(index);
    RefreshUI(true);
}

void UIShowcaseInfoPanel::AfterTabBtnClick(int index) {
    // The index is cast straight to TabType, so the order of TabBtnList must match the enum's
    // values.
    curTabType = static_cast<TabType>(index);
    UITabButton::Choose(TabBtnList, index);
}

bool UIShowcaseInfoPanel::CanMovePage(bool isRight) const {
    // With 5 cases, case 5 cannot go right (5 < 5 fails) and case 1 cannot go left (1 > 1 fails).
    return isRight ? curGroupId < CaseCount() : curGroupId > 1;
}

bool UIShowcaseInfoPanel::MovePage(bool isRight, bool showNotice) {
    if (!CanMovePage(isRight)) {
        if (showNotice) {
            UINoticeManager::ShowDefaultNotice(isRight ? LAST_CASE_TEXT : FIRST_CASE_TEXT);
        }
        return false;
    }
    // Changes the page only after the limit test, then redraws with reset because the lists now
    // belong to another case.
    curGroupId += isRight ? 1 : -1;
    RefreshUI(true);
    return true;
}

void UIShowcaseInfoPanel::OnLeftBtnClick() {
    MovePage(false, true);
}

void UIShowcaseInfoPanel::OnRightBtnClick() {
    MovePage(true, true);
}

void UIShowcaseInfoPanel::OnEquipAllBtnClick() {
    if (IsLocked()) {
        return;
    }
    const Ref<UIConfirmPopup> question = UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(FILL_QUESTION_TEXT), BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, &UIShowcaseInfoPanel::FillCase)});
    if (question) {
        question->SetBtnLabel(0, FILL_LABEL_TEXT);
        question->SetBtnLabel(1, CANCEL_LABEL_TEXT);
    }
}

void UIShowcaseInfoPanel::FillCase() {
    std::vector<ItemType> placedTypes;
    if (!User().Showcase().AddAllEquipmentToShowcase(curGroupId, placedTypes)) {
        UINoticeManager::ShowDefaultNotice(NOTHING_TO_FILL_TEXT);
        return;
    }
    // The slots are redrawn first and then flashed, one for each type the fill reports in
    // placedTypes. The lists are refreshed without a reset, as the case stays the same.
    RefreshUI(false);
    User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    for (const ItemType type : placedTypes) {
        ShowEquipmentFx(type);
    }
}

void UIShowcaseInfoPanel::ShowEquipmentFx(ItemType type) {
    const int index = static_cast<int>(type) - FIRST_TYPE;
    // A type outside the slots shown is ignored, so callers may pass an item's type unchecked.
    if (index < 0 || index >= static_cast<int>(EquipmentSlotList.size())) {
        return;
    }
    CommonUI::FlashOnce(PLACED_EFFECT, PLACED_EFFECT_COLOR, EquipmentSlotList[index]->GetNode());
}

void UIShowcaseInfoPanel::OnEquipmentSlotClick(UIEquipmentSlot& slot) {
    if (IsLocked()) {
        return;
    }
    // Slots of the case and of the candidate list both arrive here. A key other than 0 means a
    // real piece, whose popup is watched for changes; 0 means an empty slot, which shows the item
    // that belongs there.
    if (slot.DBKey() != 0) {
        const UserEquipmentInfo* piece = User().Equipment().GetEquipment(slot.DBKey());
        const ItemInfoData* item = piece ? TableManager::ItemInfoTable().TryGetValue(piece->ItemId) : nullptr;
        if (!item) {
            return;
        }
        const ItemType type = item->Type;
        const int64_t itemId = piece->ItemId;
        // Noted before the popup opens, because the player may place, swap or take out the piece
        // inside it. The callback captures plain values and not the piece pointer, so it does not
        // depend on the record outliving the popup.
        const int64_t placedBefore = PlacedKey(itemId);
        const Ref<UIEquipmentInfoPopup> popup = PushPanel<UIEquipmentInfoPopup>(
            {}, {.onClose = Callback(this, [this, type, itemId, placedBefore] {
                     AfterPieceInfo(type, itemId, placedBefore);
                 })});
        if (popup) {
            popup->SetUI(EquipmentOwnerType::SHOWCASE, slot.DBKey(), nullptr);
        }
        return;
    }
    // An empty slot has no piece to tell its type, so the type comes from its position in
    // EquipmentSlotList.
    const auto found = std::ranges::find_if(
        EquipmentSlotList, [&](const Ref<UIEquipmentSlot>& each) { return each.Get() == &slot; });
    if (found == EquipmentSlotList.end()) {
        return;
    }
    const auto type = static_cast<ItemType>(FIRST_TYPE + static_cast<int>(found - EquipmentSlotList.begin()));
    const ShowcaseInfoData* row = RowOfType(curGroupId, type);
    if (!row) {
        return;
    }
    if (const Ref<UIEquipmentInfoPopup> popup = PushPanel<UIEquipmentInfoPopup>()) {
        popup->SetDefaultUI(EquipmentOwnerType::SHOWCASE, row->Id, 0);
    }
}

// Compares the placed key before and after the popup. From 12 to 0 the piece was taken out; from 0
// to 12, or from 12 to 15, one was placed; an unchanged key gives no notice, only the redraw.
void UIShowcaseInfoPanel::AfterPieceInfo(ItemType type, int64_t itemId, int64_t placedBefore) {
    const int64_t placedNow = PlacedKey(itemId);
    if (placedBefore != 0 && placedNow == 0) {
        UINoticeManager::ShowDefaultNotice(TAKEN_OUT_TEXT);
    } else if (placedNow != 0 && placedNow != placedBefore) {
        ShowEquipmentFx(type);
        UINoticeManager::ShowDefaultNotice(PLACED_TEXT);
    }
    RefreshUI(false);
}

void UIShowcaseInfoPanel::OnEquipmentListBtnClick() {
    if (IsLocked()) {
        return;
    }
    if (const Ref<UIShowcaseListPopup> popup = PushPanel<UIShowcaseListPopup>()) {
        popup->SetUI(registableEquipmentMap, Callback(this, [this](int groupId) {
                         // Picking the case already shown only closes the list. Another case is
                         // set directly, without the limit test of MovePage, and drawn before the
                         // popup is popped.
                         if (groupId != curGroupId) {
                             curGroupId = groupId;
                             RefreshUI(true);
                         }
                         PopPanel();
                     }));
    }
}

void UIShowcaseInfoPanel::OnInfoBtnClick() {
    if (const Ref<UICommonInfoPopup> popup = PushPanel<UICommonInfoPopup>()) {
        popup->SetShowcaseStatUI();
    }
}

void UIShowcaseInfoPanel::OnUpdateStat(int index, UIDefaultStatSlot& slot) {
    const StatData& stat = sortedStatList[index];
    slot.SetUI(CommonUI::GetStatValueText(stat.Type, stat.Value));
}

void UIShowcaseInfoPanel::OnUpdateEquipment(int index, UIEquipmentSlot& slot) {
    const UserEquipmentInfo* piece = User().Equipment().GetEquipment(sortedEquipmentDBKeyList[index]);
    // The list holds keys and not pointers, so a piece that has gone since the list was built is
    // simply not drawn.
    if (!piece) {
        return;
    }
    slot.SetUI(piece->DBKey, piece->ItemId, piece->Upgrade, PlacedKey(piece->ItemId) == piece->DBKey,
               Callback(this, &UIShowcaseInfoPanel::OnEquipmentSlotClick), nullptr, index);
    slot.AdditionalShowcaseEquipmentUI(piece->DBKey);
}

void UIShowcaseInfoPanel::OnOpen() {
    OnMaximize();
}

// Also called by OnOpen, as OnMinimize is by OnClose, so the top bar is shown and hidden in one
// place for both pairs of events. Find may give no bar, and then nothing happens.
void UIShowcaseInfoPanel::OnMaximize() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Show(TopBarType::SHOWCASE_INFO_PANEL);
    }
}

void UIShowcaseInfoPanel::OnMinimize() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Hide();
    }
}

void UIShowcaseInfoPanel::Redraw() {
    RefreshUI(false);
}

void UIShowcaseInfoPanel::OnClose() {
    OnMinimize();
}

}  // namespace ember
