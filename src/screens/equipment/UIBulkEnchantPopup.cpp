/*
 * Enchants several pieces at once toward a target level, either in one pass over the chosen slots
 * or automatically, pass after pass, until the list, the materials or the player ends it.
 * RefreshUI builds the candidate list, RegisterEquipments or a click moves keys from it into the
 * slots, and UpgradeRoutine drives each pass through CheckPass, OpenPass, TryPass, SavePass,
 * ShowPass and ClosePass. The list and the slots hold keys, with 0 for an empty slot, because a
 * piece can be destroyed by a failed try and has to be looked up again. CancelUpgrading is the
 * common way out of a run and restores the buttons, flags and displays.
 */
#include "screens/equipment/UIBulkEnchantPopup.h"

#include <algorithm>
#include <string>

#include "core/options/OptionManager.h"
#include "core/save/SecuredPrefs.h"
#include "core/sound/SoundManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/records/ItemRecords.h"
#include "player/rules/boss_dolls/BossDollEquipmentRules.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/collection/CollectionRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/collection/UICollectionPanel.h"
#include "screens/common_popups/UICommonPopupManager.h"
#include "screens/equipment/EquipmentNeighbours.h"
#include "screens/equipment/UIBulkEnchantFilterView.h"
#include "screens/equipment/UIBulkEnchantTargetChooser.h"
#include "screens/equipment/UIEquipmentSlot.h"
#include "screens/exchange/UIExchangePanel.h"
#include "screens/hud/PopupStatusBar.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/Icons.h"
#include "tables/wording/LackOfResource.h"
#include "tables/wording/NameTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/effects/UIAnimationInOrder.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopup.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/ports/IconNotices.h"
#include "ui/tweens/TweenBase.h"

namespace ember {
namespace {

constexpr TextId NO_EQUIPMENT_TEXT{10325};
constexpr TextId TARGET_LABEL_TEXT{10331};
constexpr TextId STOP_LABEL_TEXT{10332};
constexpr TextId UPGRADE_LABEL_TEXT{10419};
constexpr TextId STONES_HELD_TEXT{10594};
constexpr TextId CANDIDATE_COUNT_TEXT{9788};
constexpr TextId PIECE_GONE_TEXT{10507};
constexpr TextId NOTHING_TO_ENCHANT_TEXT{10441};
constexpr TextId ALL_AT_TARGET_TEXT{10050};
constexpr TextId NO_FREE_SLOT_TEXT{10813};
constexpr TextId BUSY_TEXT{9774};
constexpr TextId AUTO_MYTH_QUESTION_TEXT{10268};
constexpr TextId AUTO_QUESTION_TEXT{10203};
constexpr TextId AUTO_START_LABEL_TEXT{10014};
constexpr TextId MYTH_QUESTION_TEXT{9676};
constexpr TextId PASS_CUT_SHORT_TEXT{10606};
constexpr TextId SUCCESS_COUNT_TEXT{10677};
constexpr TextId POWDER_TEXT{10278};
constexpr TextId PASSED_LEVEL_TEXT{9628};
constexpr TextId NOTHING_PASSED_TEXT{10004};
constexpr TextId RUN_ENDED_TEXT{9459};
constexpr TextId PIECE_MISSING_TEXT{10523};
constexpr TextId MAX_LEVEL_TEXT{9915};
constexpr int MYTH_GRADE = 6;
constexpr int HIGH_GRADE = 6;
constexpr int MAX_INCREASE_COUNT = 10;
constexpr int SUMMARY_LOWEST_LEVEL = 5;
constexpr double PASS_SECONDS = 0.1;
constexpr double SHORT_MATERIAL_SECONDS = 0.05;
constexpr const char* SLOT_EFFECT = "UI_Fx_Universal";
constexpr const char* SUCCESS_SOUND = "ZR_UI_open";
constexpr const char* FAIL_SOUND = "Low_Heal_02";
constexpr float SUCCESS_VOLUME = 0.5f;
constexpr float FAIL_VOLUME = 1;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

const ItemInfoData* RowOf(int64_t itemId) {
    return TableManager::ItemInfoTable().TryGetValue(itemId);
}

bool GetStoredBool(std::string_view key) {
    return SecuredPrefs::HasKey(key) && SecuredPrefs::GetBool(key);
}

// Not a silent test: when the contents are locked it also shows the notice, so callers need not
// add their own.
bool IsItemViewLocked() {
    return User().Contents().IsLockedContents(ContentsLockType::ITEM_VIEW, /*showNotice=*/true);
}

// A piece without an item id or a table row counts as grade 0, which keeps it below both grade
// limits.
int GradeOf(const UserEquipmentInfo& piece) {
    const ItemInfoData* row = piece.ItemId != 0 ? RowOf(piece.ItemId) : nullptr;
    return row ? row->Grade : 0;
}

}  // namespace

REGISTER_COMPONENT(UIBulkEnchantPopup);

void UIBulkEnchantPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("EquipmentSlotList", EquipmentSlotList);
    b("EquipmentListView", EquipmentListView);
    b("EmptyListText", EmptyListText);
    b("RemainMaterialText", RemainMaterialText);
    b("SlotListViewportObj", SlotListViewportObj);
    b("AutoUpgradingObj", AutoUpgradingObj);
    b("AutoUpgradingText", AutoUpgradingText);
    b("AutoUpgradingTextTweener", AutoUpgradingTextTweener);
    b("AutoUpgradingTextAnimation", AutoUpgradingTextAnimation);
    b("SelectViewObj", SelectViewObj);
    b("SelectGradeBtn", SelectGradeBtn);
    b("RegisterBtn", RegisterBtn);
    b("UpgradeBtn", UpgradeBtn);
    b("AutoEnchantObj", AutoEnchantObj);
    b("UpgradeSafeOnceObj", UpgradeSafeOnceObj);
    b("FilterViewObj", FilterViewObj);
    b("ItemCountObj", ItemCountObj);
    b("ItemCountText", ItemCountText);
    b("CostImage", CostImage);
    b("CostText", CostText);
    b.Handler("OnSelectBtnClick", &UIBulkEnchantPopup::OnSelectBtnClick);
    b.Handler("OnRegisterBtnClick", &UIBulkEnchantPopup::OnRegisterBtnClick);
    b.Handler("OnUpgradeBtnClick", &UIBulkEnchantPopup::OnUpgradeBtnClick);
    b.Handler("OnAutoEnchantBtnClick", &UIBulkEnchantPopup::OnAutoEnchantBtnClick);
    b.Handler("OnUpgradeSafeOnceBtnClick", &UIBulkEnchantPopup::OnUpgradeSafeOnceBtnClick);
    b.Handler("OnShowFilterViewBtnClick", &UIBulkEnchantPopup::OnShowFilterViewBtnClick);
    b.Handler("OnCollectionBtnClick", &UIBulkEnchantPopup::OnCollectionBtnClick);
    b.Handler("OnExchangeBtnClick", &UIBulkEnchantPopup::OnExchangeBtnClick);
    b.Handler("OnStartAutoUpgradingTextAnimation", &UIBulkEnchantPopup::OnStartAutoUpgradingTextAnimation);
}

void UIBulkEnchantPopup::OnCreate() {
    UIManagedPanel::OnCreate();
    targetUpgradeValue = DEFAULT_TARGET;
    EquipmentListView->Init<UIEquipmentSlot>(this, &UIBulkEnchantPopup::OnUpdateItem,
                                             &UIBulkEnchantPopup::OnGetItemCount);
    // One entry per slot, matched by index throughout the class; 0 marks a free slot. TryPass,
    // ShowPass and ShowSlot rely on the two lists lining up.
    selectedEquipments.assign(EquipmentSlotList.size(), 0);
    SelectViewObj->SetOnChoose(Callback(this, &UIBulkEnchantPopup::OnSelectViewBtnClick));
    // A confirmed filter also empties the slots, since a piece chosen earlier may no longer pass
    // it.
    FilterViewObj->SetOnConfirm(Callback(this, [this] { RefreshUI(true); }));
}

void UIBulkEnchantPopup::Open(std::function<void()> onClose) {
    const EquipmentRules::EquipmentList pieces = User().Equipment().GetUserEquipmentList();
    if (pieces.empty()) {
        UINoticeManager::ShowDefaultNotice(NO_EQUIPMENT_TEXT);
        return;
    }
    // Taken by value, so nothing that happens while the panel opens can change or remove the
    // record before SetUI reads it.
    const UserEquipmentInfo first = *pieces.front();
    if (const Ref<UIBulkEnchantPopup> popup =
            PushPanel<UIBulkEnchantPopup>({}, {.onClose = std::move(onClose)})) {
        popup->SetUI(first);
    }
}

// Brings the popup to its resting state: both side views closed, the auto panel hidden, no piece
// chosen. The last call passes the current target through the normal selection path, which also
// writes the target on its button.
void UIBulkEnchantPopup::SetUI(const UserEquipmentInfo& info) {
    StartItemId = info.ItemId;
    FilterViewObj->Close();
    SelectViewObj->Close();
    AutoUpgradingObj->SetActive(false);
    RefreshUI(true);
    OnSelectViewBtnClick(targetUpgradeValue);
}

// Preferences

bool UIBulkEnchantPopup::IsAutoEnchantMode() {
    return GetStoredBool(AutoEnchantSaveKey);
}

bool UIBulkEnchantPopup::IsUpgradeSafeOnceMode() {
    return GetStoredBool(UpgradeSafeOnceSaveKey);
}

void UIBulkEnchantPopup::SetAutoEnchantMove(bool isOn) {
    SecuredPrefs::SetBool(AutoEnchantSaveKey, isOn);
}

void UIBulkEnchantPopup::SetUpgradeSafeOnceMode(bool isOn) {
    SecuredPrefs::SetBool(UpgradeSafeOnceSaveKey, isOn);
}

// The list and the displays

void UIBulkEnchantPopup::RefreshUI(bool reset) {
    sortedEquipmentList.clear();
    if (reset) {
        std::ranges::fill(selectedEquipments, 0);
    }
    const ItemInfoData* start = RowOf(StartItemId);
    if (!start) {
        return;
    }
    // Used for the picture of empty slots and for the collection panel. It does not narrow the
    // list; the stored type filter does that.
    itemType = start->Type;
    const bool onlyCompleted = UIBulkEnchantFilterView::IsFilterOnlyIncludeCompletedCollection();
    const bool includesMyth = UIBulkEnchantFilterView::IsIncludeMythItem();

    EquipmentRules::EquipmentList candidates;
    for (const auto& [dbKey, piece] : User().Equipment().GetUserEquipmentMap()) {
        const ItemInfoData* row = RowOf(piece->ItemId);
        // A piece is left out if it is equipped in any contents, has no table row, is of another
        // type than the filter's, is locked, or already stands at the target. Mythic pieces need
        // their switch, and with the collection switch on, the item's collection must have reached
        // its highest level.
        const bool skip = User().BossDollEquipment().IsEquippedAnyContents(dbKey) || !row ||
                          !UIBulkEnchantFilterView::ListsType(row->Type) ||
                          (onlyCompleted && User().Collection().GetMaxEquipmentUpgradeValue(piece->ItemId) <
                                                GameVariables::MaxCollectionUpgradeLevel) ||
                          piece->IsLocked || (row->Grade >= MYTH_GRADE && !includesMyth) ||
                          !IsReachableBelowTarget(piece->Upgrade);
        if (!skip) {
            candidates.push_back(piece);
        }
    }
    using enum EquipmentSortOrderType;
    // The order matters beyond display: RegisterEquipments fills the slots from the front of this
    // list, so it also decides which pieces are tried first.
    User().Equipment().SortEquipmentList(candidates, StartItemId,
                                         {RARITY_DES, ID_DES, UPGRADE_DES, TYPE_ASC, DBKEY_ASC});
    for (const UserEquipmentInfo* piece : candidates) {
        sortedEquipmentList.push_back(piece->DBKey);
    }

    UpdateEquipmentSlotList(true);
    ShowDisplays();
    AutoEnchantObj->SetActive(IsAutoEnchantMode());
    UpgradeSafeOnceObj->SetActive(IsUpgradeSafeOnceMode());
    SelectGradeBtn->DoClick(!sortedEquipmentList.empty());
    RegisterBtn->DoClick(!sortedEquipmentList.empty());
    ShowUpgradeLook();
    EmptyListText->SetActive(sortedEquipmentList.empty());
    EquipmentListView->Refresh(reset);
}

void UIBulkEnchantPopup::ShowDisplays() {
    CommonUI::SetCostImage(CostImage, GameVariables::GoldItemId);
    CommonUI::SetCostText(CostText, GetTotalUpgradeCost());
    RemainMaterialText->SetText(Localization::Dev(
        STONES_HELD_TEXT, CommonUI::GetItemName(GameVariables::UpgradeStoneItemId),
        CommonUI::GetCostText(User().Items().GetItemCount(GameVariables::UpgradeStoneItemId))));
    UpgradeBtn->SetBtnText(isUpgrading ? STOP_LABEL_TEXT : UPGRADE_LABEL_TEXT);
    ItemCountObj->SetActive(!sortedEquipmentList.empty());
    if (!sortedEquipmentList.empty()) {
        ItemCountText->SetText(
            Localization::Dev(CANDIDATE_COUNT_TEXT, static_cast<int>(sortedEquipmentList.size())));
    }
}

// Needs at least one chosen piece and the gold for one try of each piece below the target. Upgrade
// stones are not looked at here; CheckPass tests them when a pass is about to start.
void UIBulkEnchantPopup::ShowUpgradeLook() {
    UpgradeBtn->DoClick(GetSelectedEquipemntCount() > 0 &&
                        User().Items().CheckItemEnough(GameVariables::GoldItemId, GetTotalUpgradeCost()));
}

void UIBulkEnchantPopup::UpdateEquipmentSlotList(bool resetPositions) {
    // A destroyed or otherwise lost piece frees its slot here, before ShowSlot draws it and before
    // the count of chosen pieces is used again.
    for (int64_t& dbKey : selectedEquipments) {
        if (dbKey != 0 && !User().Equipment().HasEquipment(dbKey)) {
            dbKey = 0;
        }
    }
    for (size_t i = 0; i < EquipmentSlotList.size(); ++i) {
        ShowSlot(i);
        // The resting positions are recorded when a run starts its first pass, so until then there
        // is nothing to restore. Afterwards this puts back slots that a shake has moved.
        if (resetPositions && i < slotOriginalPosList.size()) {
            EquipmentSlotList[i]->GetNode().SetLocalPosition(slotOriginalPosList[i]);
        }
    }
}

void UIBulkEnchantPopup::ShowSlot(size_t index) {
    UIEquipmentSlot& slot = *EquipmentSlotList[index];
    const UserEquipmentInfo* piece = index < selectedEquipments.size()
                                         ? User().Equipment().GetEquipment(selectedEquipments[index])
                                         : nullptr;
    if (piece) {
        slot.SetUI(piece->DBKey, piece->ItemId, piece->Upgrade, /*isEquipped=*/false,
                   Callback(this, &UIBulkEnchantPopup::OnEquipmentSlotClick), nullptr,
                   static_cast<int>(index));
    } else {
        slot.SetDefaultUI(itemType, nullptr);
    }
}

// The list may still hold the key of a piece destroyed in the current pass, since ClosePass
// removes such keys only at its end. Those rows are drawn as empty.
void UIBulkEnchantPopup::OnUpdateItem(int index, UIEquipmentSlot& slot) {
    const UserEquipmentInfo* piece = User().Equipment().GetEquipment(sortedEquipmentList[index]);
    if (!piece) {
        slot.SetDefaultUI(itemType, nullptr);
        return;
    }
    slot.SetUI(piece->DBKey, piece->ItemId, piece->Upgrade, /*isEquipped=*/false,
               Callback(this, &UIBulkEnchantPopup::OnEquipmentSlotClick), nullptr, index);
    slot.SetSelectObj(IsSelectedEquipment(piece));
}

bool UIBulkEnchantPopup::IsReachableBelowTarget(int upgrade) const {
    // A level below zero comes only from a damaged save; the count of the levels reached has no place for it.
    return upgrade >= 0 && upgrade < targetUpgradeValue;
}

int UIBulkEnchantPopup::OnGetItemCount() const {
    return static_cast<int>(sortedEquipmentList.size());
}

// The gold for one try of each chosen piece below the target. Pieces costing 100 and 250 give 350,
// and a third that already stands at the target adds nothing. In safe-once mode a piece may take
// several paid steps in one pass, so the sum can be less than what the pass spends.
int UIBulkEnchantPopup::GetTotalUpgradeCost() const {
    int total = 0;
    for (const UserEquipmentInfo* piece : SelectedBelowTarget()) {
        if (piece->ItemId != 0) {
            total += EquipmentUpgradeRules::GetEquipmentUpgradeCost(piece->ItemId);
        }
    }
    return total;
}

// Empty slots and lost pieces are dropped by the lookup. The pointers are for immediate use: an
// upgrade try can destroy a piece, so they must not be kept across one.
std::vector<const UserEquipmentInfo*> UIBulkEnchantPopup::SelectedBelowTarget() const {
    std::vector<const UserEquipmentInfo*> pieces;
    for (const int64_t dbKey : selectedEquipments) {
        const UserEquipmentInfo* piece = User().Equipment().GetEquipment(dbKey);
        if (piece && piece->Upgrade < targetUpgradeValue) {
            pieces.push_back(piece);
        }
    }
    return pieces;
}

int UIBulkEnchantPopup::GetSelectedEquipemntCount() const {
    return static_cast<int>(
        std::ranges::count_if(selectedEquipments, [](int64_t dbKey) { return dbKey != 0; }));
}

bool UIBulkEnchantPopup::IsSelectedEquipment(const UserEquipmentInfo* info) const {
    return info && info->DBKey != 0 &&
           std::ranges::find(selectedEquipments, info->DBKey) != selectedEquipments.end();
}

// Looks at the slots alone for a single pass, but at the whole list for an auto run, which refills
// its slots from that list. For whole grades the test means 6 and above, the same limit that
// RefreshUI applies to the mythic switch.
bool UIBulkEnchantPopup::IsIncludeMythGradeEquipment(bool onlySelectedEquipment) const {
    const std::vector<int64_t>& pieces = onlySelectedEquipment ? selectedEquipments : sortedEquipmentList;
    return std::ranges::any_of(pieces, [](int64_t dbKey) {
        const UserEquipmentInfo* piece = User().Equipment().GetEquipment(dbKey);
        return piece && GradeOf(*piece) > MYTH_GRADE - 1;
    });
}

// Tells the player that a run is going on as well as returning the fact, so it belongs in answers
// to a click and not in drawing code.
bool UIBulkEnchantPopup::CheckIsUpgrading() const {
    if (isUpgrading) {
        UINoticeManager::ShowDefaultNotice(BUSY_TEXT);
    }
    return isUpgrading;
}

bool UIBulkEnchantPopup::IsSelectMode() const {
    return SelectViewObj->IsOpened();
}

bool UIBulkEnchantPopup::IsFilterViewOpened() const {
    return FilterViewObj->IsOpened();
}

// Choosing

void UIBulkEnchantPopup::OnSelectBtnClick() {
    SelectViewObj->Open();
}

// The target decides which pieces are candidates, so changing it rebuilds the list and empties the
// slots. The target must be set before RefreshUI, which filters by it.
void UIBulkEnchantPopup::OnSelectViewBtnClick(int upgrade) {
    SelectViewObj->Close();
    targetUpgradeValue = upgrade;
    SelectGradeBtn->SetBtnText(Localization::Dev(TARGET_LABEL_TEXT, targetUpgradeValue));
    RefreshUI(true);
}

void UIBulkEnchantPopup::OnRegisterBtnClick() {
    RegisterEquipments(true);
}

// Replaces the whole choice with the first pieces of the sorted list that are still below the
// target, as many as there are slots. Auto runs call it before each pass and pass false, which
// leaves the list view as it is.
void UIBulkEnchantPopup::RegisterEquipments(bool refreshList) {
    std::ranges::fill(selectedEquipments, 0);
    size_t next = 0;
    bool tookAny = false;
    for (const int64_t dbKey : sortedEquipmentList) {
        if (next >= selectedEquipments.size()) {
            break;
        }
        // A key without a piece means the list is out of date. RefreshUI(true) rebuilds it and
        // empties the slots again, so a half-filled choice is not left behind.
        const UserEquipmentInfo* piece = User().Equipment().GetEquipment(dbKey);
        if (!piece) {
            UINoticeManager::ShowDefaultNotice(PIECE_GONE_TEXT);
            RefreshUI(true);
            return;
        }
        // Needed even though RefreshUI filters by target: between passes only destroyed pieces are
        // taken off the list. With a target of 7, a piece that has just gone from 6 to 7 is still
        // listed and has to be passed over here.
        if (piece->Upgrade < targetUpgradeValue) {
            selectedEquipments[next++] = dbKey;
            tookAny = true;
        }
    }
    if (sortedEquipmentList.empty()) {
        UINoticeManager::ShowDefaultNotice(NOTHING_TO_ENCHANT_TEXT);
    } else if (!tookAny) {
        UINoticeManager::ShowDefaultNotice(ALL_AT_TARGET_TEXT);
    }
    UpdateEquipmentSlotList(true);
    ShowDisplays();
    UpgradeBtn->DoClick(GetSelectedEquipemntCount() > 0);
    if (refreshList) {
        EquipmentListView->Refresh(false);
    }
}

// Serves both the list and the slots, and toggles the piece by its key. With slots A, empty, C, a
// click on D gives A, D, C, and a click on C then gives A, D, empty; the others keep their places.
// The key is tested first, so a click on an empty slot gives no busy notice.
void UIBulkEnchantPopup::OnEquipmentSlotClick(UIEquipmentSlot& slot) {
    if (slot.DBKey() == 0 || CheckIsUpgrading()) {
        return;
    }
    const UserEquipmentInfo* piece = User().Equipment().GetEquipment(slot.DBKey());
    if (!piece) {
        RefreshUI(true);
        UINoticeManager::ShowDefaultNotice(PIECE_GONE_TEXT);
        return;
    }
    const auto selected = std::ranges::find(selectedEquipments, piece->DBKey);
    if (selected != selectedEquipments.end()) {
        *selected = 0;
    } else {
        const auto empty = std::ranges::find(selectedEquipments, 0);
        if (empty == selectedEquipments.end()) {
            UINoticeManager::ShowDefaultNotice(NO_FREE_SLOT_TEXT);
            return;
        }
        *empty = piece->DBKey;
    }
    UpdateEquipmentSlotList(true);
    ShowDisplays();
    UpgradeBtn->DoClick(GetSelectedEquipemntCount() > 0);
    EquipmentListView->Refresh(false);
}

// Switches and the filter

void UIBulkEnchantPopup::OnAutoEnchantBtnClick() {
    if (isUpgrading) {
        return;
    }
    // The switch lives in the preferences, not in a member, so it outlasts the popup. It is
    // blocked during a run because CheckPass, SavePass and CancelUpgrading read it again on the
    // way.
    SetAutoEnchantMove(!IsAutoEnchantMode());
    AutoEnchantObj->SetActive(IsAutoEnchantMode());
}

void UIBulkEnchantPopup::OnUpgradeSafeOnceBtnClick() {
    if (isUpgrading) {
        return;
    }
    SetUpgradeSafeOnceMode(!IsUpgradeSafeOnceMode());
    UpgradeSafeOnceObj->SetActive(IsUpgradeSafeOnceMode());
}

void UIBulkEnchantPopup::OnShowFilterViewBtnClick() {
    if (isUpgrading) {
        return;
    }
    FilterViewObj->Open();
}

// Neighbours and leaving

void UIBulkEnchantPopup::OnCollectionBtnClick() {
    if (CheckIsUpgrading()) {
        return;
    }
    if (const Ref<UICollectionPanel> panel = PushPanel<UICollectionPanel>()) {
        panel->SetUI(itemType, true);
    }
}

void UIBulkEnchantPopup::OnExchangeBtnClick() {
    if (CheckIsUpgrading()) {
        return;
    }
    if (const Ref<UIExchangePanel> panel = PushPanel<UIExchangePanel>()) {
        panel->SetUI();
    }
}

// Back peels off one layer at a time: the target chooser, then the filter, then the popup itself.
// A run in progress refuses to be left, and changed item data is sent to the server before the
// panel closes.
void UIBulkEnchantPopup::OnBackBtnClick() {
    if (IsSelectMode()) {
        SelectViewObj->Close();
        return;
    }
    if (IsFilterViewOpened()) {
        FilterViewObj->Close();
        return;
    }
    if (CheckIsUpgrading()) {
        return;
    }
    SaveLoadManager::SaveChangedDataToServer(100, {LocalSaveDataType::ITEM});
    UIManagedPanel::OnBackBtnClick();
}

void UIBulkEnchantPopup::OnStartAutoUpgradingTextAnimation() {
    AutoUpgradingTextTweener->StartTween();
}

// The run

void UIBulkEnchantPopup::OnUpgradeBtnClick() {
    if (IsItemViewLocked() || reserveStopUpgrading) {
        return;
    }
    if (isUpgrading) {
        reserveStopUpgrading = true;
        return;
    }
    if (IsAutoEnchantMode()) {
        upgradeRoutine.StopAndClear();
        const TextId question =
            IsIncludeMythGradeEquipment(false) ? AUTO_MYTH_QUESTION_TEXT : AUTO_QUESTION_TEXT;
        const Ref<UIConfirmPopup> popup = UIConfirmPopupManager::CreateConfirmPopup(
            Localization::Dev(question), BtnType::TWO_BTN,
            {.onLeftClick = Callback(this, &UIBulkEnchantPopup::StartRun)});
        if (popup) {
            popup->SetBtnLabel(0, AUTO_START_LABEL_TEXT);
        }
        return;
    }
    if (IsIncludeMythGradeEquipment(true)) {
        upgradeRoutine.StopAndClear();
        UIConfirmPopupManager::CreateConfirmPopup(
            Localization::Dev(MYTH_QUESTION_TEXT), BtnType::TWO_BTN,
            {.onLeftClick = Callback(this, &UIBulkEnchantPopup::StartRun)});
        return;
    }
    StartRun();
}

void UIBulkEnchantPopup::StartRun() {
    RestartRoutine(upgradeRoutine, UpgradeRoutine());
}

// Decides whether another pass may start, and tells the player why when it may not. Each failed
// test ends the run, as UpgradeRoutine answers false with CancelUpgrading. In an auto run the
// slots are refilled first, because the costs tested below depend on them.
bool UIBulkEnchantPopup::CheckPass(int passesStarted) {
    if (IsItemViewLocked() || reserveStopUpgrading) {
        return false;
    }
    if (IsAutoEnchantMode()) {
        RegisterEquipments(false);
    }
    const int cost = GetTotalUpgradeCost();
    // Chosen pieces that all stand at the target cost nothing; the pass below says so in its own words.
    const bool allAtTarget = GetSelectedEquipemntCount() > 0 && SelectedBelowTarget().empty();
    // This is also how an auto run ends when its work is done: with no listed piece below the
    // target, RegisterEquipments leaves the slots empty and the cost is 0.
    if (cost == 0 && !allAtTarget) {
        UINoticeManager::ShowDefaultNotice(NOTHING_TO_ENCHANT_TEXT);
        return false;
    }
    ItemRules& items = User().Items();
    // One stone for each piece to be tried. Before the first pass the player is offered the store;
    // later a plain notice is enough, so that a run which simply used up its stones does not end
    // in a question.
    if (!items.CheckItemEnough(GameVariables::UpgradeStoneItemId,
                               static_cast<int>(SelectedBelowTarget().size()))) {
        if (passesStarted == 0) {
            UICommonPopupManager::ShowNormalStoreConfirmPopup(GameVariables::UpgradeStoneItemId,
                                                              Callback(this, [this] { RefreshUI(false); }));
        } else {
            CommonUI::ShowLackOfResourceNotice(GameVariables::UpgradeStoneItemId);
        }
        return false;
    }
    if (!items.CheckItemEnough(GameVariables::GoldItemId, cost)) {
        CommonUI::ShowLackOfResourceNotice(GameVariables::GoldItemId);
        return false;
    }
    return true;
}

// Runs one pass, or pass after pass in auto mode. The tries are made and saved before the first
// wait, so the waits only delay the display, and a run stopped during one has no half-tried piece.
// From ClosePass to the next OpenPass there is no wait, so clicks cannot slip in while isUpgrading
// is briefly false.
Routine UIBulkEnchantPopup::UpgradeRoutine() {
    const bool isAuto = IsAutoEnchantMode();
    if (isAuto) {
        SlotListViewportObj->SetActive(false);
        AutoUpgradingObj->SetActive(true);
        AutoUpgradingTextTweener->Ready();
        AutoUpgradingText->SetAlpha(1);
        AutoUpgradingText->SetText("");
    }
    tryCount = 0;
    Run run;
    while (true) {
        if (!CheckPass(tryCount)) {
            CancelUpgrading(true);
            co_return;
        }
        // Recorded once, before the first pass can shake a slot. Taken any later, a displaced
        // position could be stored as the resting one.
        if (slotOriginalPosList.empty()) {
            for (const Ref<UIEquipmentSlot>& slot : EquipmentSlotList) {
                slotOriginalPosList.push_back(slot->GetNode().LocalPosition());
            }
        }
        const bool belowTarget = !SelectedBelowTarget().empty();
        // Worked out before the tries, since a piece destroyed by one could no longer be asked for
        // its grade. The test is strict: grade 7 counts, grade 6 does not.
        const bool hasHighGrade = std::ranges::any_of(selectedEquipments, [](int64_t dbKey) {
            const UserEquipmentInfo* piece = User().Equipment().GetEquipment(dbKey);
            return piece && GradeOf(*piece) > HIGH_GRADE;
        });
        if (GetSelectedEquipemntCount() == 0) {
            UINoticeManager::ShowDefaultNotice(NOTHING_TO_ENCHANT_TEXT);
            CancelUpgrading(true);
            co_return;
        }
        // Reached when slots are filled but each chosen piece already stands at the target, the
        // case that CheckPass lets through for this notice.
        if (!belowTarget) {
            UINoticeManager::ShowDefaultNotice(ALL_AT_TARGET_TEXT);
            CancelUpgrading(false);
            co_return;
        }

        Pass pass;
        pass.hasHighGrade = hasHighGrade;
        OpenPass(pass);
        TryPass(run, pass);
        pass.enoughMaterial = pass.enoughEnchantStone && pass.enoughGold;
        SavePass(run, pass);

        co_await WaitSecondsRealtime(PASS_SECONDS);
        ShowPass(pass);
        if (!pass.enoughMaterial) {
            co_await WaitSecondsRealtime(SHORT_MATERIAL_SECONDS);
        }
        // One notice per pass: cut short comes first, then the number of pieces passed, and the
        // powder is named only if none passed.
        if (!pass.enoughEnchantStone || !pass.enoughGold || reserveStopUpgrading) {
            UINoticeManager::ShowDefaultNotice(PASS_CUT_SHORT_TEXT);
        } else if (!pass.successSet.empty()) {
            const UserEquipmentInfo* first = User().Equipment().GetEquipment(pass.successSet.front());
            IconNotices::ShowItemNotice(
                first ? first->ItemId : 0, 0,
                Localization::Dev(SUCCESS_COUNT_TEXT, static_cast<int>(pass.successSet.size())));
        } else {
            IconNotices::ShowItemNotice(GameVariables::MystericPowderId, pass.totalMystericPowderCount,
                                        Localization::Dev(POWDER_TEXT));
        }
        // The request is honoured here, after the results have been shown, and not in the middle
        // of the tries. ClosePass is skipped because CancelUpgrading brings back the buttons and
        // displays itself.
        if (reserveStopUpgrading) {
            CancelUpgrading(true);
            co_return;
        }
        ClosePass(run);
        if (!isAuto) {
            CancelUpgrading(false);
            co_return;
        }
    }
}

// From here until ClosePass or CancelUpgrading, isUpgrading holds off the other clicks. The
// upgrade button stays usable, as it now serves to stop the run. Results start at 0, meaning
// nothing to show; 1 will mean risen and -1 destroyed.
void UIBulkEnchantPopup::OpenPass(Pass& pass) {
    ++tryCount;
    isUpgrading = true;
    UpgradeBtn->SetBtnText(STOP_LABEL_TEXT);
    SetButtonsReacting(false);
    pass.results.assign(selectedEquipments.size(), 0);
}

// Tries the slots in order. An error ends the pass at once and leaves the later slots untried,
// while a lost roll only moves on to the next slot. The gold and stone flags tell UpgradeRoutine
// whether materials ran out on the way.
void UIBulkEnchantPopup::TryPass(Run& run, Pass& pass) {
    for (size_t i = 0; i < selectedEquipments.size(); ++i) {
        const int64_t dbKey = selectedEquipments[i];
        const UserEquipmentInfo* piece = User().Equipment().GetEquipment(dbKey);
        if (!piece) {
            continue;
        }
        // A piece already at the target is not tried, yet it counts as passed for the notice and
        // the sound. Its result stays 0, so its slot shows no effect.
        if (piece->Upgrade >= targetUpgradeValue) {
            pass.successSet.push_back(dbKey);
            continue;
        }
        // Copied before the try, because a failed one can destroy the piece and the powder count
        // below still needs its item id.
        const int64_t itemId = piece->ItemId;
        UpgradeEquipmentErrorType error{};
        if (UpgradeEquipment(dbKey, error)) {
            pass.successSet.push_back(dbKey);
            pass.results[i] = 1;
            if (const UserEquipmentInfo* after = User().Equipment().GetEquipment(dbKey)) {
                // Counts arrivals at a level, not pieces: one piece going from 5 to 6 and then to
                // 7 in two passes adds one to both. The level is the index, so it must never be
                // negative.
                ++run.upgradeResultArr[static_cast<size_t>(after->Upgrade)];
            }
            continue;
        }
        switch (error) {
            case UpgradeEquipmentErrorType::NOT_ENOUGH_COST:
                pass.enoughGold = false;
                CommonUI::ShowLackOfResourceNotice(GameVariables::GoldItemId);
                return;
            case UpgradeEquipmentErrorType::NOT_ENOUGH_ENCHANT_STONE:
                pass.enoughEnchantStone = false;
                CommonUI::ShowLackOfResourceNotice(GameVariables::UpgradeStoneItemId);
                return;
            case UpgradeEquipmentErrorType::DONT_HAVE_EQUIPMENT:
                UINoticeManager::ShowDefaultNotice(PIECE_MISSING_TEXT);
                return;
            case UpgradeEquipmentErrorType::IS_MAX_UPGRADE_LEVEL:
                UINoticeManager::ShowDefaultNotice(MAX_LEVEL_TEXT);
                return;
            case UpgradeEquipmentErrorType::NONE:
                break;
        }
        // No error and no rise means a lost roll. A piece that survived keeps its slot and a
        // result of 0; a destroyed one frees the slot, and its powder is added up for the notice.
        if (!User().Equipment().HasEquipment(dbKey)) {
            pass.totalMystericPowderCount +=
                EquipmentUpgradeRules::GetMystericPowderCountByEquipmentUpgradeFail(itemId);
            selectedEquipments[i] = 0;
            pass.results[i] = -1;
        }
    }
}

// A single pass saves at once, as does one with a high-grade piece, a shortage or a requested
// stop. Other auto passes are spaced out: if increaseCount is 1 and maxSaveDelayCount 5, a save
// raises the count to 2 and the next falls due 10 passes later. The count stops growing at
// MAX_INCREASE_COUNT, and CancelUpgrading saves whatever is still waiting.
void UIBulkEnchantPopup::SavePass(Run& run, const Pass& pass) {
    --run.saveDelayCount;
    if (pass.hasHighGrade || !IsAutoEnchantMode() || reserveStopUpgrading || !pass.enoughMaterial ||
        run.saveDelayCount <= 0) {
        run.increaseCount = std::min(run.increaseCount + 1, MAX_INCREASE_COUNT);
        SaveLoadManager::SaveDataToServer(LocalSaveDataType::ITEM);
        run.saveDelayCount = run.maxSaveDelayCount * run.increaseCount;
    }
}

// Shows the outcome slot by slot, with one sound for the whole pass: a single success is enough
// for the success sound. With the option off, both outcomes share one colour. ShowSlot comes after
// the effects and draws the new level, or an empty slot for a destroyed piece.
void UIBulkEnchantPopup::ShowPass(const Pass& pass) {
    const bool showsResult = OptionManager::GetOption(OptionType::TURN_ON_ENCHANT_EFFECT) == 1;
    for (size_t i = 0; i < EquipmentSlotList.size() && i < pass.results.size(); ++i) {
        const int result = pass.results[i];
        if (result != 0) {
            if (result < 0) {
                EquipmentSlotList[i]->StartShake();
            }
            const CustomColorType color = !showsResult ? CustomColorType::DARK_BLUE
                                          : result > 0 ? CustomColorType::BLUE
                                                       : CustomColorType::RED;
            CommonUI::AddRectangeFx(SLOT_EFFECT, CommonUI::GetCustomColor(color),
                                    &EquipmentSlotList[i]->GetNode());
        }
        ShowSlot(i);
    }
    if (pass.successSet.empty()) {
        SoundManager::Instance().PlaySoundEffect(FAIL_SOUND, 0, FAIL_VOLUME);
    } else {
        SoundManager::Instance().PlaySoundEffect(SUCCESS_SOUND, 0, SUCCESS_VOLUME);
    }
}

// Ends the pass but not the run. Destroyed pieces leave the list, while those that reached the
// target stay in it until the next RefreshUI.
void UIBulkEnchantPopup::ClosePass(const Run& run) {
    isUpgrading = false;
    SetButtonsReacting(true);
    std::erase_if(sortedEquipmentList,
                  [](int64_t dbKey) { return dbKey == 0 || !User().Equipment().HasEquipment(dbKey); });
    ShowDisplays();

    std::string summary;
    // The counts cover the whole run so far, highest level first, and skip levels below
    // SUMMARY_LOWEST_LEVEL. With two arrivals at 7 and one at 6, the text has a line for 7 and
    // below it one for 6.
    for (int level = GameVariables::MaxEquipmentUpgrade; level >= SUMMARY_LOWEST_LEVEL; --level) {
        const int count = run.upgradeResultArr[static_cast<size_t>(level)];
        if (count > 0) {
            summary += (summary.empty() ? "" : "\n") + Localization::Dev(PASSED_LEVEL_TEXT, level, count);
        }
    }
    AutoUpgradingText->SetText(summary.empty() ? Localization::Dev(NOTHING_PASSED_TEXT) : summary);
}

// Makes the tries for one piece and pays for them. A false return has two meanings, told apart by
// errorType: NONE is a lost roll, anything else a try that did not take place. That is why
// errorType is reset first.
bool UIBulkEnchantPopup::UpgradeEquipment(int64_t dbKey, UpgradeEquipmentErrorType& errorType) {
    errorType = UpgradeEquipmentErrorType::NONE;
    const UserEquipmentInfo* piece = User().Equipment().GetUserEquipmentInfo(dbKey);
    if (!piece || piece->ItemId == 0) {
        errorType = UpgradeEquipmentErrorType::DONT_HAVE_EQUIPMENT;
        return false;
    }
    const int64_t itemId = piece->ItemId;
    const auto step = [&] {
        const int cost = EquipmentUpgradeRules::GetEquipmentUpgradeCost(itemId);
        const bool rose =
            User().EquipmentUpgrades().UpgradeEquipment(dbKey, /*updateStatValue=*/false, errorType);
        // A refused try costs nothing. Otherwise one stone and the gold are taken whether the
        // piece rose or not.
        if (errorType != UpgradeEquipmentErrorType::NONE) {
            return false;
        }
        User().Items().UseItem(GameVariables::UpgradeStoneItemId, 1, LogSourceType::enhance);
        User().Items().UseItem(GameVariables::GoldItemId, cost, LogSourceType::enhance);
        return rose;
    };
    // Safe-once mode climbs to the safe level within one pass. Were that level 6, a piece at 2
    // would take up to four steps and pay for each. A lost roll or an error ends the climb, and
    // the levels already won remain. Pieces at or above the safe level get a single step.
    if (IsUpgradeSafeOnceMode() && piece->Upgrade < GameVariables::SafeEquipmentUpgrade) {
        while (true) {
            // Looked up again on each round, since the step before may have changed or removed the
            // record.
            const UserEquipmentInfo* now = User().Equipment().GetEquipment(dbKey);
            if (!now || now->Upgrade >= GameVariables::SafeEquipmentUpgrade) {
                return now != nullptr;
            }
            if (!step()) {
                return false;
            }
        }
    }
    return step();
}

void UIBulkEnchantPopup::SetButtonsReacting(bool isReacting) {
    for (const Ref<UIButton>& button : {SelectGradeBtn, RegisterBtn}) {
        if (Button* target = button->TargetButton()) {
            target->SetInteractable(isReacting);
        }
    }
}

// Ends a run from inside the routine, or from outside when the panel is disabled or maximized.
// Clearing reserveStopUpgrading is essential: while it is set, OnUpgradeBtnClick ignores presses
// and CheckPass refuses to start.
void UIBulkEnchantPopup::CancelUpgrading(bool showNotice) {
    isUpgrading = false;
    reserveStopUpgrading = false;
    SetButtonsReacting(true);
    SlotListViewportObj->SetActive(true);
    // Only an auto run shows its result panel, which the animation fades and hides.
    if (AutoUpgradingObj->ActiveInHierarchy()) {
        AutoUpgradingTextAnimation->StartAnimation();
    }
    upgradeRoutine.Stop();
    if (showNotice) {
        UINoticeManager::ShowDefaultNotice(RUN_ENDED_TEXT);
    }
    // SavePass may have put off the last saves of an auto run, so they are made up for here. A
    // single pass has already saved itself, and with no pass started there is nothing to store.
    if (tryCount >= 1 && IsAutoEnchantMode()) {
        SaveLoadManager::SaveDataToServer(LocalSaveDataType::ITEM);
    }
    RefreshUI(false);
}

// Opening and closing

void UIBulkEnchantPopup::OnOpen() {
    PopupStatusBar::Show(*this, {GameVariables::GoldItemId, GameVariables::MystericPowderId});
}

// A run still marked as active when the panel comes back is ended without a notice, so the popup
// returns at rest with its buttons working.
void UIBulkEnchantPopup::OnMaximize() {
    if (isUpgrading) {
        CancelUpgrading(false);
    }
    PopupStatusBar::Show(*this, {GameVariables::GoldItemId, GameVariables::MystericPowderId});
}

void UIBulkEnchantPopup::OnMinimize() {
    PopupStatusBar::Hide(*this);
}

void UIBulkEnchantPopup::OnClose() {
    PopupStatusBar::Hide(*this);
}

// The run is cancelled before the base class handles the disabling. Tries already made stand, as
// TryPass applies them at once.
void UIBulkEnchantPopup::OnDisable() {
    if (isUpgrading) {
        CancelUpgrading(false);
    }
    UIManagedPanel::OnDisable();
}

// A full RefreshUI during a pass would put shaking slots back in place and show destroyed pieces
// as gone before ShowPass has played, so only the cost, stone and count displays are updated then.
void UIBulkEnchantPopup::Redraw() {
    // A pass in flight draws its own steps.
    if (isUpgrading) {
        ShowDisplays();
        return;
    }
    RefreshUI(false);
}

namespace EquipmentNeighbours {

// Opens the popup with the given piece as the starting one, where Open takes the first piece
// owned. An unknown key opens nothing and gives no notice. The piece is copied before the panel is
// pushed, as in Open.
void OpenBulkEnchantPopup(int64_t dbKey, std::function<void()> onClose) {
    const UserEquipmentInfo* piece = User().Equipment().GetEquipment(dbKey);
    if (!piece) {
        return;
    }
    const UserEquipmentInfo shown = *piece;
    if (const Ref<UIBulkEnchantPopup> popup =
            PushPanel<UIBulkEnchantPopup>({}, {.onClose = std::move(onClose)})) {
        popup->SetUI(shown);
    }
}

bool HasBulkEnchantPopup() {
    return true;
}

}  // namespace EquipmentNeighbours

}  // namespace ember
