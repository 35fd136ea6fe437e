/*
 * Runs the inventory tab: it gathers the pieces or item stacks to show, sorts them into two
 * vectors and lets two reusable lists draw from these. Tab clicks set the page, the item tab and
 * the equipment filter, and RefreshListView turns that state into rows, pages and buttons. The
 * vectors hold raw pointers to the player's records, so they are rebuilt before the lists redraw.
 * Several popups report back through AfterPopup, which redraws what they may have changed.
 * AutoEquip starts from the same equipment vector, so the chosen filter affects which pieces it
 * weighs.
 */
#include "screens/inventory/UIItemView.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "core/camera/CameraHandler.h"
#include "core/log/DebugWrapper.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/records/ItemRecords.h"
#include "player/rules/boss_dolls/BossDollEquipmentRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/crafting/CraftingRules.h"
#include "player/rules/equipment/EquipmentChoice.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/exchange/ExchangeRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/showcase/ShowcaseRules.h"
#include "player/rules/soldiers/SoldierRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "screens/collection/UICollectionPanel.h"
#include "screens/crafting/CraftingScreens.h"
#include "screens/equipment/UIAutoUpgradePopup.h"
#include "screens/equipment/UIBulkEnchantPopup.h"
#include "screens/equipment/UIEquipmentDisassemblePopup.h"
#include "screens/equipment/UIEquipmentSlot.h"
#include "screens/hud/UIGamePanel.h"
#include "screens/inventory/UISelectBeastDemonInventoryPopup.h"
#include "screens/items/UIItemInfoPopup.h"
#include "screens/items/UIItemSlot.h"
#include "screens/manufacture/UIItemViewManufacture.h"
#include "screens/rewards/RewardScreens.h"
#include "screens/runes/UIRuneInfoPanel.h"
#include "screens/showcase/UIShowcaseInfoPanel.h"
#include "screens/special_equipment/UISpecialEquipmentPanel.h"
#include "screens/store/UIServerRandomBoxInfoPopUp.h"
#include "tables/GameVariables.h"
#include "tables/ItemKinds.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/types/BossDollType.h"
#include "tables/wording/Icons.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UITabButton.h"
#include "ui/events/EventData.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/red_dots/UIReddot.h"
#include "ui/tweens/TweenBase.h"

namespace ember {

namespace {

constexpr TextId EQUIPMENT_COUNT_TEXT{9788};
constexpr TextId NO_MATERIALS_TEXT{9539};
constexpr TextId NO_CONSUMABLES_TEXT{9765};
constexpr TextId AUTO_EQUIPPED_TEXT{11373};
constexpr const char* NOT_IN_VIEW_ERROR = "아이템 뷰에 데이터가 존재하지 않음";
constexpr const char* UNKNOWN_TYPE_ERROR = "알 수 없는 타입입니다 ";

// Equipment types are walked as a numeric range from WEAPON to CHAKRAM, so the values between the
// two must stay consecutive and stand for wearable pieces.
constexpr int FIRST_EQUIPMENT_TYPE = static_cast<int>(ItemType::WEAPON);
constexpr int LAST_EQUIPMENT_TYPE = static_cast<int>(ItemType::CHAKRAM);
/// Filter tab i stands for type 100 + i; tab 0 for all.
constexpr int FILTER_TAB_BASE = 100;

const ItemType MATERIAL_TYPES[] = {ItemType::MATERIAL, ItemType::NORMAL};
const ItemType CONSUMABLE_TYPES[] = {ItemType::CONSUMABLE, ItemType::SERVER_RANDOM_BOX,
                                     ItemType::SERVER_FIXED_BOX};

// RefreshListView reads this map with at(), which throws for a missing key, so a type added to the
// filter tabs needs an entry here too. SPECIAL holds the wording for the unfiltered list.
const std::map<ItemType, TextId> EMPTY_EQUIPMENT_TEXTS = {
    {ItemType::SPECIAL, TextId{9479}}, {ItemType::WEAPON, TextId{10424}},  {ItemType::HELMET, TextId{9474}},
    {ItemType::ARMOR, TextId{10406}},  {ItemType::LEGGINGS, TextId{9772}}, {ItemType::GLOVE, TextId{9673}},
    {ItemType::SHIELD, TextId{9790}},  {ItemType::BOOTS, TextId{9965}},    {ItemType::CHAKRAM, TextId{10214}},
};

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

// Gives null for an id that the table does not have; callers check for it before they read the
// type.
const ItemInfoData* RowOf(int64_t itemId) {
    return TableManager::ItemInfoTable().TryGetValue(itemId);
}

bool IsFilterType(ItemType type) {
    const int value = static_cast<int>(type);
    // SPECIAL is let through beside the numeric range because this view uses it as the filter for
    // pieces of every type.
    return type == ItemType::SPECIAL || (value >= FIRST_EQUIPMENT_TYPE && value <= LAST_EQUIPMENT_TYPE);
}

// The order matters as well as the content: RefreshUseEquipmentSlots gives slot i the type at
// index i, and worn pieces are browsed in the same order.
std::vector<ItemType> EquipmentTypes() {
    std::vector<ItemType> types;
    for (int type = FIRST_EQUIPMENT_TYPE; type <= LAST_EQUIPMENT_TYPE; ++type) {
        types.push_back(static_cast<ItemType>(type));
    }
    return types;
}

/// The order of the item lists: boxes first, then consumables, materials and the rest.
int ItemTypePriority(ItemType type) {
    switch (type) {
        case ItemType::SERVER_RANDOM_BOX:
            return 0;
        case ItemType::SERVER_FIXED_BOX:
            return 1;
        case ItemType::CONSUMABLE:
            return 2;
        case ItemType::MATERIAL:
            return 3;
        default:
            return 4;
    }
}

/// Pieces that a boss doll or a soldier wears, or that stand in the showcase, belong to those.
std::set<int64_t> PiecesWornElsewhere() {
    // These are keys of single pieces, not item ids, so a second copy of the same item still shows
    // up in the list.
    std::set<int64_t> keys;
    const auto dolls = User().BossDollEquipment().GetTotalBossDollEquipmentDBKeyList(
        {BossDollType::UNCOMMON, BossDollType::RARE, BossDollType::HERO, BossDollType::LEGENDARY});
    keys.insert(dolls.begin(), dolls.end());
    const auto soldiers = User().Soldiers().GetEquippedSoldierEquipmentDBKeySet({});
    keys.insert(soldiers.begin(), soldiers.end());
    for (const int64_t key : User().Showcase().GetShowcaseDBKeySet()) {
        keys.insert(key);
    }
    return keys;
}

/// The fight behind the tab stands where the tab leaves room for it.
void RefreshCameraOffset() {
    if (CameraHandler* camera = CameraHandler::Find()) {
        camera->RefreshResolutionOffset();
    }
}

void LeaveOut(std::vector<UserEquipmentInfo*>& pieces, const std::set<int64_t>& keys) {
    // Only the pointers leave the vector; the player's pieces themselves are not touched.
    std::erase_if(pieces, [&](const UserEquipmentInfo* piece) { return keys.contains(piece->DBKey); });
}

}  // namespace

REGISTER_COMPONENT(UIItemView);

void UIItemView::Bind(Bindings& b) {
    IViewBase::Bind(b);
    b("EquipmentPage", EquipmentPage);
    b("ItemPage", ItemPage);
    b("ManufacturePage", ManufacturePage);
    b("ManufactureInfo", ManufactureInfo);
    b("ItemTabObj", ItemTabObj);
    b("DisassembleBtnObj", DisassembleBtnObj);
    b("CraftAllBtnObj", CraftAllBtnObj);
    b("ShowcaseBtnObj", ShowcaseBtnObj);
    b("BulkEnchantBtnObj", BulkEnchantBtnObj);
    b("SpecialEquipmentBtnObj", SpecialEquipmentBtnObj);
    b("TabBtnList", TabBtnList);
    b("ItemTypeTabBtnList", ItemTypeTabBtnList);
    b("ReddotList", ReddotList);
    b("EquipmentTabBtnList", EquipmentTabBtnList);
    b("EquipmentTabIconList", EquipmentTabIconList);
    b("EquipmentSlotList", EquipmentSlotList);
    b("EquipmentListView", EquipmentListView);
    b("ItemListView", ItemListView);
    b("EmptyEquipmentText", EmptyEquipmentText);
    b("EmptyItemText", EmptyItemText);
    b("EquipmentCountObj", EquipmentCountObj);
    b("EquipmentCountText", EquipmentCountText);
    b("EquipmentCountTweenList", EquipmentCountTweenList);
    b("checkBox", checkBox);
    b("autoEquipBtn", autoEquipBtn);
    // The starting state of the check box is bound like the widgets, and OnCreate then draws the
    // mark to match it.
    b("isNonSlot", isNonSlot);
    b.Handler("OnTabBtnClick", &UIItemView::OnTabBtnClick);
    b.Handler("OnItemTabBtnClick", &UIItemView::OnItemTabBtnClick);
    b.Handler("OnEquipmentTabBtnClick", &UIItemView::OnEquipmentTabBtnClick);
    b.Handler("OnClickAutoEquip", &UIItemView::OnClickAutoEquip);
    b.Handler("OnDisassembleBtnClick", &UIItemView::OnDisassembleBtnClick);
    b.Handler("OnCraftAllBtnClick", &UIItemView::OnCraftAllBtnClick);
    b.Handler("OnCollectionBtnClick", &UIItemView::OnCollectionBtnClick);
    b.Handler("OnEnchantBtnClick", &UIItemView::OnEnchantBtnClick);
    b.Handler("OnAutoUpgradeBtnClick", &UIItemView::OnAutoUpgradeBtnClick);
    b.Handler("OnSpecialEquipmentPanelBtnClick", &UIItemView::OnSpecialEquipmentPanelBtnClick);
    b.Handler("OnShowcaseBtnClick", &UIItemView::OnShowcaseBtnClick);
    b.Handler("OnRuneInfoBtnClick", &UIItemView::OnRuneInfoBtnClick);
    b.Handler("OnClickNonSlotCheckBox", &UIItemView::OnClickNonSlotCheckBox);
}

void UIItemView::OnCreate() {
    curItemTabType = ItemTabType::EQUIPMENT;
    // Show selects whatever filter is stored here, so it needs a value before the first opening;
    // SPECIAL opens the unfiltered list.
    curEquipmentTabType = ItemType::SPECIAL;
    // The lists are tied to the member vectors, not to copies. A vector must therefore be rebuilt
    // before its list is refreshed, and the index passed to the update handler is a position in
    // that vector.
    ItemListView->Init<UIItemSlot>(this, &UIItemView::OnUpdateItemSlot, &UIItemView::sortedItemList);
    EquipmentListView->Init<UIEquipmentSlot>(this, &UIItemView::OnUpdateEquipmentSlot,
                                             &UIItemView::sortedEquipmentList);
    ManufactureInfo->Init();
    checkBox->SetColor(isNonSlot ? Color::White() : Color::Clear());
}

void UIItemView::OnEnable() {
    if (UIGamePanel* panel = UIGamePanel::Find()) {
        panel->HideSkillView();
    }
    RefreshCameraOffset();
}

void UIItemView::OnDisable() {
    // The tab no longer takes up its room once it is disabled, so the camera offset is worked out
    // again, as it is on enabling.
    RefreshCameraOffset();
}

void UIItemView::Show() {
    GetNode().SetActive(true);
    // Opens on the equipment list again, but keeps the filter of the last visit: AfterTabClick
    // already builds the list from the stored type, and SelectEquipmentTab below then marks the
    // matching tab.
    AfterTabClick(TabType::ITEM);
    RefreshItemTabReddot();
    SelectEquipmentTab(curEquipmentTabType);
    RefreshUseEquipmentSlots();
    CountAsDrawn();
}

void UIItemView::Hide() {
    GetNode().SetActive(false);
    // Leaving a list counts its stacks as seen. On the equipment list nothing is cleared, because
    // sortedItemList is empty there.
    ItemNewReddotOff();
}

void UIItemView::OnTabBtnClick(int index) {
    // Must come before the tab changes, since the refresh that follows rebuilds sortedItemList and
    // the stacks just seen could no longer be told from the others.
    ItemNewReddotOff();
    AfterTabClick(static_cast<TabType>(index));
}

void UIItemView::OnItemTabBtnClick(int index) {
    ItemNewReddotOff();
    AfterItemTabClick(static_cast<ItemTabType>(index));
    RefreshListView(true);
}

// Takes the number of an ItemType, not the position of a tab. Clicks on empty equipment slots come
// through here too, with the type of the slot.
void UIItemView::OnEquipmentTabBtnClick(int itemType) {
    SelectEquipmentTab(static_cast<ItemType>(itemType));
    RefreshUseEquipmentSlots();
    RefreshListView(false);
}

void UIItemView::OnDisassembleBtnClick() {
    PushPanel<UIEquipmentDisassemblePopup>({}, {.onClose = Callback(this, &UIItemView::AfterPopup)});
}

void UIItemView::OnCraftAllBtnClick() {
    CraftingScreens::OpenCraftAllPopup(Callback(this, &UIItemView::AfterPopup));
}

void UIItemView::OnCollectionBtnClick() {
    if (const Ref<UICollectionPanel> panel =
            PushPanel<UICollectionPanel>({}, {.onClose = Callback(this, &UIItemView::AfterPopup)})) {
        panel->SetUI(ItemType::WEAPON, true);
    }
}

void UIItemView::OnEnchantBtnClick() {
    UIBulkEnchantPopup::Open(Callback(this, &UIItemView::AfterPopup));
}

void UIItemView::OnAutoUpgradeBtnClick() {
    PushPanel<UIAutoUpgradePopup>({}, {.onClose = Callback(this, &UIItemView::AfterPopup)});
}

void UIItemView::OnSpecialEquipmentPanelBtnClick() {
    if (const Ref<UISpecialEquipmentPanel> panel = PushPanel<UISpecialEquipmentPanel>()) {
        panel->SetUI();
    }
}

void UIItemView::OnShowcaseBtnClick() {
    // While the showcase is locked, the check itself tells the player so, and nothing opens.
    if (!User().Contents().CheckContentsActivate(ContentsLockType::SHOWCASE_PANEL, /*showNotice=*/true)) {
        return;
    }
    if (const Ref<UIShowcaseInfoPanel> panel =
            PushPanel<UIShowcaseInfoPanel>({}, {.onClose = Callback(this, &UIItemView::AfterShowcase)})) {
        panel->SetUI();
        // Hidden only once the panel exists, because its closing is what brings this view back
        // through AfterShowcase. Hiding without a panel would leave nothing to show it again.
        Hide();
    }
}

void UIItemView::AfterShowcase() {
    // The view was hidden for the showcase, so a redraw as after other popups would not be enough:
    // it has to be switched on again.
    Show();
}

void UIItemView::OnRuneInfoBtnClick() {
    PushPanel<UIRuneInfoPanel>({}, {.onClose = Callback(this, &UIItemView::AfterPopup)});
}

void UIItemView::OnClickAutoEquip() {
    AutoEquip();
}

void UIItemView::OnClickNonSlotCheckBox() {
    // While this is set, AutoEquip fills empty slots and leaves the worn pieces alone.
    isNonSlot = !isNonSlot;
    checkBox->SetColor(isNonSlot ? Color::White() : Color::Clear());
}

void UIItemView::RefreshView(bool reset) {
    RefreshListView(reset);
}

void UIItemView::AfterTabClick(TabType type) {
    curTabType = type;
    UITabButton::Choose(TabBtnList, static_cast<int>(type));
    if (type == TabType::ITEM) {
        // Coming to the item page starts at the equipment list. Going to the manufacture page
        // leaves the item tab as it was.
        AfterItemTabClick(ItemTabType::EQUIPMENT);
    }
    RefreshListView(true);
}

void UIItemView::AfterItemTabClick(ItemTabType type) {
    curItemTabType = type;
    // The enum value serves as the button's index, so the buttons must be bound in the order of
    // ItemTabType.
    UITabButton::Choose(ItemTypeTabBtnList, static_cast<int>(type));
}

void UIItemView::SelectEquipmentTab(ItemType type) {
    curEquipmentTabType = type;
    // A type numbered 103 chooses tab 3, and the loop below draws icon 3 for type 103. Both
    // directions use the same base and both treat tab 0 apart, so they have to change together.
    const int chosen = type == ItemType::SPECIAL ? 0 : static_cast<int>(type) - FILTER_TAB_BASE;
    UITabButton::Choose(EquipmentTabBtnList, chosen);
    for (int i = 0; i < static_cast<int>(EquipmentTabIconList.size()); ++i) {
        const ItemType shown = i == 0 ? ItemType::SPECIAL : static_cast<ItemType>(FILTER_TAB_BASE + i);
        CommonUI::SetDefaultEquipmentIcon(EquipmentTabIconList[i], shown);
    }
}

void UIItemView::RefreshListView(bool reset) {
    // The data comes first because the lists and the empty texts read the vectors. It is rebuilt
    // on the manufacture page as well, so ItemNewReddotOff does not walk pointers from an earlier
    // refresh when that page is left.
    MakeSortedDataList();
    SortDataList();

    const bool isManufacture = curTabType == TabType::MANUFACTURE;
    DisassembleBtnObj->SetActive(true);
    // Craft-all stays beside the showcase on the item page: no other screen leads to it.
    CraftAllBtnObj->SetActive(!isManufacture);
    ShowcaseBtnObj->SetActive(!isManufacture);
    BulkEnchantBtnObj->SetActive(isManufacture);
    // Asked again at each refresh, without a notice, so the button appears at the first redraw
    // after the content opens.
    SpecialEquipmentBtnObj->SetActive(User().Contents().CheckContentsActivate(
        ContentsLockType::SPECIAL_EQUIPMENT_PANEL, /*showNotice=*/false));
    ManufacturePage->SetActive(isManufacture);
    ItemTabObj->SetActive(!isManufacture);
    if (isManufacture) {
        EquipmentPage->SetActive(false);
        ItemPage->SetActive(false);
        ManufactureInfo->SetUI(reset);
        // The item lists are hidden on this page, so their redraw and the page switching below are
        // skipped.
        return;
    }

    const bool isEquipment = curItemTabType == ItemTabType::EQUIPMENT;
    ShowPages(isEquipment);
    if (isEquipment) {
        EquipmentListView->Refresh(reset);
        EmptyEquipmentText->GetNode().SetActive(sortedEquipmentList.empty());
        EmptyEquipmentText->SetText(Localization::Dev(EMPTY_EQUIPMENT_TEXTS.at(curEquipmentTabType)));
        ShowEquipmentCount(reset);
    } else {
        ItemListView->Refresh(reset);
        EmptyItemText->GetNode().SetActive(sortedItemList.empty());
        EmptyItemText->SetText(Localization::Dev(
            curItemTabType == ItemTabType::MATERIAL ? NO_MATERIALS_TEXT : NO_CONSUMABLES_TEXT));
    }
}

void UIItemView::ShowPages(bool isEquipment) {
    EquipmentPage->SetActive(isEquipment);
    ItemPage->SetActive(!isEquipment);
}

void UIItemView::ShowEquipmentCount(bool reset) {
    const bool hasAny = !sortedEquipmentList.empty();
    EquipmentCountObj->SetActive(hasAny);
    // Stores the new count and hands back the former one. This happens before the early return, so
    // an empty list is remembered as 0 and the next piece gained plays the tweens.
    const size_t shown = std::exchange(shownEquipmentCount, sortedEquipmentList.size());
    if (!hasAny) {
        return;
    }
    // Going from 12 pieces to 11 replays the tweens; a redraw that still finds 12 does not, unless
    // the list is reset.
    if (reset || shown != sortedEquipmentList.size()) {
        for (const Ref<TweenBase>& tween : EquipmentCountTweenList) {
            tween->StartTween();
        }
    }
    EquipmentCountText->SetText(Localization::Dev(EQUIPMENT_COUNT_TEXT, sortedEquipmentList.size()));
}

void UIItemView::MakeSortedDataList() {
    switch (curItemTabType) {
        case ItemTabType::CONSUMABLE:
            sortedItemList = User().Items().GetUserItemList(
                std::vector<ItemType>(std::begin(CONSUMABLE_TYPES), std::end(CONSUMABLE_TYPES)));
            break;
        case ItemTabType::MATERIAL:
            sortedItemList = User().Items().GetUserItemList(
                std::vector<ItemType>(std::begin(MATERIAL_TYPES), std::end(MATERIAL_TYPES)));
            break;
        case ItemTabType::EQUIPMENT:
            if (!IsFilterType(curEquipmentTabType)) {
                DebugWrapper::LogError(UNKNOWN_TYPE_ERROR + std::string(EnumName(curEquipmentTabType)));
                return;
            }
            // SPECIAL is not looked up as a type here: it asks for the owned equipment without a
            // filter.
            sortedEquipmentList = curEquipmentTabType == ItemType::SPECIAL
                                      ? User().Equipment().GetUserEquipmentList()
                                      : User().Equipment().GetUserEquipmentList({curEquipmentTabType});
            // ItemNewReddotOff walks this list when the tab is left, so stacks from an item tab
            // opened earlier must not linger in it.
            sortedItemList.clear();
            LeaveOut(sortedEquipmentList, PiecesWornElsewhere());
            break;
    }
}

void UIItemView::SortDataList() {
    if (curItemTabType == ItemTabType::EQUIPMENT) {
        // The orders apply from first to last, each settling ties of the one before. The key comes
        // last, so two copies with the same id and upgrade keep their places from one refresh to
        // the next.
        User().Equipment().SortEquipmentList(
            sortedEquipmentList, 0,
            {EquipmentSortOrderType::EQUIPPED_AND_LOCKED_FIRST, EquipmentSortOrderType::TYPE_ASC,
             EquipmentSortOrderType::RARITY_DES, EquipmentSortOrderType::ID_DES,
             EquipmentSortOrderType::UPGRADE_DES, EquipmentSortOrderType::DBKEY_ASC});
        return;
    }
    std::ranges::stable_sort(sortedItemList, [](const UserItemInfo* a, const UserItemInfo* b) {
        const ItemInfoData* rowA = RowOf(a->ItemId);
        const ItemInfoData* rowB = RowOf(b->ItemId);
        // A stack without a table row gets 0 and sorts among the random boxes at the front. Equal
        // priorities fall back to the item id, so a consumable with id 500 comes after a fixed box
        // with id 900, but before a consumable with id 501.
        const int priorityA = rowA ? ItemTypePriority(rowA->Type) : 0;
        const int priorityB = rowB ? ItemTypePriority(rowB->Type) : 0;
        return priorityA != priorityB ? priorityA < priorityB : a->ItemId < b->ItemId;
    });
}

void UIItemView::RefreshUseEquipmentSlots() {
    const std::vector<ItemType> types = EquipmentTypes();
    // Stops at the shorter of the two lists, so a layout with fewer slots than types leaves the
    // last types out.
    for (int i = 0; i < static_cast<int>(EquipmentSlotList.size()) && i < static_cast<int>(types.size());
         ++i) {
        UIEquipmentSlot& slot = *EquipmentSlotList[i];
        const UserEquipmentInfo* worn = User().Equipment().GetEquippedEquipmentInfo(types[i]);
        if (worn) {
            slot.SetUI(worn->DBKey, worn->ItemId, worn->Upgrade, true,
                       Callback(this, &UIItemView::OnUseEquipmentSlotClick), {}, i);
        } else {
            // An empty slot still knows its type and takes clicks: it has no key, which the
            // handler takes as a wish to filter the list by that type.
            slot.SetDefaultUI(types[i], Callback(this, &UIItemView::OnUseEquipmentSlotClick));
        }
    }
}

void UIItemView::RefreshItemTabReddot() {
    bool newMaterial = false;
    bool newConsumable = false;
    // Goes through the whole inventory, not the list on screen, so a tab can show its dot while
    // another one is open.
    for (const UserItemInfo* item : User().Items().GetUserItemList()) {
        const ItemInfoData* row = RowOf(item->ItemId);
        if (!row || !item->IsNew) {
            continue;
        }
        newMaterial = newMaterial || row->Type == ItemType::MATERIAL || row->Type == ItemType::NORMAL;
        newConsumable = newConsumable || row->Type == ItemType::CONSUMABLE;
    }
    // The dots are indexed by the value of ItemTabType, so the bound list must follow the order of
    // that enum.
    ReddotList[static_cast<int>(ItemTabType::MATERIAL)]->GetNode().SetActive(newMaterial);
    ReddotList[static_cast<int>(ItemTabType::CONSUMABLE)]->GetNode().SetActive(newConsumable);
}

void UIItemView::ItemNewReddotOff() {
    for (UserItemInfo* item : sortedItemList) {
        if (item->IsNew) {
            User().Items().SetItemNew(item, false);
        }
    }
    RefreshItemTabReddot();
}

void UIItemView::AutoEquip() {
    EquipmentRules& equipment = User().Equipment();
    // Pieces are grouped from the list as shown, which keeps its sorted order within each type.
    // That order decides which pieces are reached below when there are more than the limit.
    std::map<ItemType, std::vector<UserEquipmentInfo*>> shownByType;
    for (UserEquipmentInfo* piece : sortedEquipmentList) {
        if (const ItemInfoData* row = RowOf(piece->ItemId)) {
            shownByType[row->Type].push_back(piece);
        }
    }
    const std::set<int64_t> elsewhere = PiecesWornElsewhere();

    for (const ItemType type : EquipmentTypes()) {
        const auto shown = shownByType.find(type);
        // A type with nothing in the shown list falls back to the owned pieces of that type. With
        // the filter on weapons, for example, the weapons come from the list and helmets from the
        // player's records.
        std::vector<UserEquipmentInfo*> candidates = shown != shownByType.end() && !shown->second.empty()
                                                         ? shown->second
                                                         : equipment.GetUserEquipmentList({type});
        // The shown list has already lost these pieces, but the fallback list has not. Without
        // this step, auto-equip could take a piece from a doll, a soldier or the showcase.
        LeaveOut(candidates, elsewhere);
        const UserEquipmentInfo* worn = equipment.GetEquippedEquipmentInfo(type);
        if (worn && isNonSlot) {
            continue;
        }

        std::optional<EquipmentCandidate> best;
        // The worn piece is the one to beat, so a candidate replaces it only when it is judged
        // better. With an empty slot, the first candidate that has a table row sets the mark.
        if (const ItemInfoData* row = worn ? RowOf(worn->ItemId) : nullptr) {
            best = WeighEquipment(User(), *worn, *row);
        }
        // Candidates past the limit are not weighed at all. In a shown list, equipped and locked
        // pieces come first and higher rarities follow, so what is cut off is the end of that
        // order.
        const int examined = std::min(static_cast<int>(candidates.size()), MAX_AUTO_EQUIP_CNT);
        for (int i = 0; i < examined; ++i) {
            const ItemInfoData* row = RowOf(candidates[i]->ItemId);
            if (!row) {
                continue;
            }
            const EquipmentCandidate candidate = WeighEquipment(User(), *candidates[i], *row);
            if (!best || IsBetterEquipment(candidate, *best)) {
                best = candidate;
            }
        }
        // Stays empty when nothing is worn and no candidate has a table row. Otherwise it may be
        // the piece already worn, which is then simply passed on again.
        if (best) {
            equipment.EquipEquipment(best->piece->DBKey);
        }
    }

    UINoticeManager::ShowDefaultNotice(AUTO_EQUIPPED_TEXT);
    // Battle power is updated once after the loop, so the player sees one change for the whole set
    // and not one for each type.
    User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    RefreshUseEquipmentSlots();
    // The sort puts equipped pieces first, so the list has to be rebuilt after the change and not
    // merely redrawn.
    RefreshListView(true);
}

void UIItemView::OnUpdateItemSlot(int index, UIItemSlot& slot) {
    const UserItemInfo& item = *sortedItemList[index];
    slot.SetUI(item.ItemId, item.Count, Callback(this, &UIItemView::OnItemSlotClick));
    slot.RefreshReddot();
}

void UIItemView::OnUpdateEquipmentSlot(int index, UIEquipmentSlot& slot) {
    const UserEquipmentInfo& piece = *sortedEquipmentList[index];
    slot.SetUI(piece.DBKey, piece.ItemId, piece.Upgrade, User().Equipment().IsEquippedEquipment(piece.DBKey),
               Callback(this, &UIItemView::OnEquipmentSlotClick), {}, index);
}

void UIItemView::OnItemSlotClick(UIItemSlot& slot) {
    const int64_t itemId = slot.ItemId();
    // The count comes from the player's records, since a slot may still show a stack that has been
    // used up meanwhile. In that case the view redraws itself and opens nothing.
    if (User().Items().GetItemCount(itemId) <= 0) {
        DebugWrapper::LogError(NOT_IN_VIEW_ERROR);
        RefreshUseEquipmentSlots();
        RefreshListView(false);
        return;
    }
    const ItemInfoData* row = RowOf(itemId);
    if (!row) {
        return;
    }

    if (row->Type == ItemType::SERVER_RANDOM_BOX) {
        PushPanel<UIServerRandomBoxInfoPopUp>({}, {.onClose = Callback(this, &UIItemView::AfterPopup)})
            ->SetUI(itemId, 1, /*canUse=*/true);
    } else if (row->Type == ItemType::SERVER_FIXED_BOX) {
        OpenFixedBox(itemId);
    } else {
        PushPanel<UIItemInfoPopup>({}, {.onClose = Callback(this, &UIItemView::AfterPopup)})
            ->SetUI(itemId, slot.ItemCount(), /*canUseItem=*/true, /*isCustom=*/false);
    }
    // Clicking a stack counts it as seen, and that one alone; the rest of the tab loses its marks
    // when the tab is left.
    User().Items().SetItemNew(User().Items().GetUserItemInfo(itemId), false);
    RefreshItemTabReddot();
    // The list is not refreshed here, so the clicked slot has to redraw its own dot.
    slot.RefreshReddot();
}

void UIItemView::OpenFixedBox(int64_t itemId) {
    // Other fixed boxes open nothing here.
    if (!UISelectBeastDemonInventoryPopup::Opens(itemId)) {
        return;
    }
    if (Ref<UISelectBeastDemonInventoryPopup> popup =
            UIManagedPanel::Get<UISelectBeastDemonInventoryPopup>()) {
        popup->Open(itemId, Callback(this, &UIItemView::AfterPopup));
    }
}

void UIItemView::OnEquipmentSlotClick(UIEquipmentSlot& slot) {
    if (slot.DBKey() == 0) {
        OnEquipmentTabBtnClick(static_cast<int>(slot.EquipmentType()));
        return;
    }
    // OnUpdateEquipmentSlot gave the slot its position in sortedEquipmentList, so index and list
    // belong together. The list is passed by value, and a later rebuild does not disturb the copy.
    OpenEquipmentInfo(slot, sortedEquipmentList, slot.Index);
}

void UIItemView::OnUseEquipmentSlotClick(UIEquipmentSlot& slot) {
    if (slot.DBKey() == 0) {
        OnEquipmentTabBtnClick(static_cast<int>(slot.EquipmentType()));
        return;
    }
    std::vector<UserEquipmentInfo*> worn;
    int position = 0;
    // The position is counted among the worn pieces and not taken from the slot, because empty
    // slots are left out of the browsing list. With slots 0 and 2 filled and slot 1 empty, the
    // piece in slot 2 gets position 1.
    for (const ItemType type : EquipmentTypes()) {
        if (UserEquipmentInfo* piece = User().Equipment().GetEquippedEquipmentInfo(type)) {
            if (piece->DBKey == slot.DBKey()) {
                position = static_cast<int>(worn.size());
            }
            worn.push_back(piece);
        }
    }
    OpenEquipmentInfo(slot, std::move(worn), position);
}

void UIItemView::OpenEquipmentInfo(const UIEquipmentSlot& slot, std::vector<UserEquipmentInfo*> browsing,
                                   int position) {
    // Looked up again by key, since the piece may be gone although its slot is still drawn.
    const UserEquipmentInfo* piece = User().Equipment().GetEquipment(slot.DBKey());
    if (!piece) {
        DebugWrapper::LogError(NOT_IN_VIEW_ERROR);
        RefreshUseEquipmentSlots();
        RefreshListView(false);
        return;
    }
    // The crafting screens browse the same pieces while the info is open. The list they had before
    // is kept, so that AfterEquipmentInfo can hand it back.
    craftingListBefore = CraftingScreens::SetCraftingBrowseList(browsing);
    std::vector<int64_t> keys;
    for (const UserEquipmentInfo* entry : browsing) {
        // Keys follow the order of the browsing list, so the position fits both. They also stay
        // meaningful if a record goes away while the info is open, which a pointer would not.
        keys.push_back(entry->DBKey);
    }
    RewardScreens::OpenOwnedEquipmentInfo(piece->DBKey, position, std::move(keys),
                                          Callback(this, &UIItemView::AfterEquipmentInfo));
}

void UIItemView::AfterEquipmentInfo() {
    // The exchange empties the stored list as it is handed back, so the same list is not returned
    // twice.
    CraftingScreens::HandBackCraftingBrowseList(std::exchange(craftingListBefore, {}));
    AfterPopup();
}

void UIItemView::AfterPopup() {
    // Worn slots and list are both redrawn, because a popup may have upgraded, equipped or used up
    // something that either of them shows.
    RefreshUseEquipmentSlots();
    RefreshListView(false);
    // A box opened or an item used there may have brought new stacks.
    RefreshItemTabReddot();
}

void UIItemView::Redraw() {
    // A stack gained for the first time comes new, and its tab says so at once.
    RefreshItemTabReddot();
    // The manufacture page has its own redraw, and the lists behind it are hidden, so it returns
    // before they are rebuilt. The dots above are refreshed on both pages.
    if (curTabType == TabType::MANUFACTURE) {
        ManufactureInfo->RefreshUI();
        return;
    }
    RefreshUseEquipmentSlots();
    RefreshListView(false);
}

}  // namespace ember
