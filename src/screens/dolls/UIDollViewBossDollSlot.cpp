/*
 * Draws one boss doll card in one of two states: owned, with level, worn equipment and an info
 * button, or not yet owned, with a darkened icon, a price and an acquire button. Equipment appears
 * on a basic or an expanded page, and IsExpanded decides which one for the drawing, the slot
 * levels and the list of worn pieces alike. Acquiring adds the doll, takes the material and calls
 * SetUI again with the stored type and handlers, which moves the card to its owned state.
 */
#include "screens/dolls/UIDollViewBossDollSlot.h"

#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/boss_dolls/BossDollEquipmentRules.h"
#include "player/rules/boss_dolls/BossDollRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "screens/boss_dolls/BossDollSlots.h"
#include "screens/equipment/UIEquipmentSlot.h"
#include "tables/TableManager.h"
#include "tables/rows/DollRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/LackOfResource.h"
#include "ui/controls/UIButton.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {

namespace {

constexpr TextId ALREADY_OWNED_TEXT{10618};
constexpr TextId ACQUIRED_TEXT{10717};
constexpr float OWNED_ICON_ALPHA = 0.48f;
// A slot's position is its item type's value minus this one, so the weapon sits at 0. The loops
// here step through the values one by one, so the types from first to last must stay consecutive
// and in the order of the slots on the page.
constexpr int FIRST_SLOT_TYPE = static_cast<int>(ItemType::WEAPON);
constexpr int LAST_SLOT_TYPE = static_cast<int>(ItemType::CHAKRAM);
constexpr int BASIC_SLOT_COUNT = 3;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

BossDollEquipmentRules& DollEquipment() {
    return User().BossDollEquipment();
}

}  // namespace

REGISTER_COMPONENT(UIDollViewBossDollSlot);

void UIDollViewBossDollSlot::Bind(Bindings& b) {
    b("IconImage", IconImage);
    b("NameText", NameText);
    b("CostImage", CostImage);
    b("CostText", CostText);
    b("AcquireBtn", AcquireBtn);
    b("AcquireReddot", AcquireReddot);
    b("InfoBtn", InfoBtn);
    b("InfoReddot", InfoReddot);
    b("slotPage1", slotPage1);
    b("slotPage2", slotPage2);
    b("SlotList", SlotList);
    b("SlotList2", SlotList2);
    b("starObjList", starObjList);
    b("starNumList", starNumList);
    b("lockObjList", lockObjList);
    b("disableObjList", disableObjList);
    b.Handler("OnAcquireBtnClick", &UIDollViewBossDollSlot::OnAcquireBtnClick);
    b.Handler("OnInfoBtnClick", &UIDollViewBossDollSlot::OnInfoBtnClick);
}

void UIDollViewBossDollSlot::SetUI(BossDollType type, OnInfoBtnClickHandler onInfo,
                                   OnEquipmentItemClickHandler onEquipmentItem) {
    const auto* rows = TableManager::CachedBossDollInfoTable().GetValue(type);
    // A type without rows leaves the card as it was, including its type and handlers.
    if (!rows || rows->empty()) {
        return;
    }
    // The type and the handlers are stored before anything is drawn, because the slot methods
    // below read them from the members: the level lookup uses CurType, and a worn piece gets
    // onEquipmentItemClick.
    CurType = type;
    onInfoBtnClick = std::move(onInfo);
    onEquipmentItemClick = std::move(onEquipmentItem);
    BossDollRules& dolls = User().BossDolls();
    const bool isExpanded = IsExpanded();
    slotPage1->SetActive(!isExpanded);
    slotPage2->SetActive(isExpanded);

    if (const UserBossDollData* doll = dolls.GetBossDollData(type)) {
        const BossDollInfoData* row = TableManager::BossDollInfoTable().TryGetValue(doll->DollId);
        if (!row) {
            return;
        }
        ResourceManager::SetSprite(IconImage, ResourceType::ATLAS_PUBLIC, row->IconResName);
        IconImage->SetColor(CommonUI::SetAlpha(Color::White(), OWNED_ICON_ALPHA));
        NameText->SetText(
            Localization::Dev("Lv.{0}\n{1}", dolls.GetBossDollLevel(type), Localization::Dev(row->Name)));
        SetEquipmentSlots(*doll);
        AcquireBtn->GetNode().SetActive(false);
        InfoBtn->GetNode().SetActive(true);
        const BossDollEquipmentRules& equipment = DollEquipment();
        // A possible slot upgrade lights the dot only while GetSlotUpgradeBtnRedDotState is false.
        // The other three reasons, unspent stat points, a level-up and an evolution, each light it
        // on their own.
        const bool hasNewSlotUpgrade = equipment.CanUseBossDollSlotUpgrade(type, /*showNotice=*/false) &&
                                       !equipment.GetSlotUpgradeBtnRedDotState();
        InfoReddot->Show(dolls.GetRemainBossDollStat(type) > 0 || dolls.CanLevelUpBossDoll(type) ||
                         dolls.CanEvolveBossDoll(type) || hasNewSlotUpgrade);
        return;
    }

    // With no doll held there is no DollId to look up, so the first row of the type supplies the
    // icon and the name.
    const BossDollInfoData& first = *rows->front();
    ResourceManager::SetSprite(IconImage, ResourceType::ATLAS_PUBLIC, first.IconResName);
    IconImage->SetColor(Color::Black());
    NameText->SetText(Localization::Dev(first.Name));
    SetEmptySlots();
    AcquireBtn->GetNode().SetActive(true);
    InfoBtn->GetNode().SetActive(false);
    const bool canAdd = dolls.CanAddBossDoll(type);
    // The button and its dot follow the same answer, and OnAcquireBtnClick asks the same question
    // again when pressed.
    AcquireBtn->DoClick(canAdd);
    AcquireReddot->Show(canAdd);
    // Acquiring is paid with the level-up material at the level-up cost. OnAcquireBtnClick reads
    // the same two values, so a change to the price must be made in both places.
    const int64_t heart = BossDollRules::GetBossDollLevelUpMaterialId(type);
    if (const ItemInfoData* item = TableManager::ItemInfoTable().TryGetValue(heart)) {
        ResourceManager::SetSprite(CostImage, ResourceType::ATLAS_PUBLIC, item->ResName);
    }
    CommonUI::SetCostText(CostText, dolls.GetBossDollLevelUpCost(type));
}

bool UIDollViewBossDollSlot::IsExpanded() const {
    return User().Contents().CheckContentsActivate(ContentsLockType::BOSSDOLL_EXPAND_SLOT, false);
}

// The slots of the page that SetUI made visible. The result refers to a member, so it lasts only
// as long as this card.
const std::vector<Ref<UIEquipmentSlot>>& UIDollViewBossDollSlot::ShownSlots() const {
    return IsExpanded() ? SlotList2 : SlotList;
}

// Walks the types in slot order and numbers only the pieces found. With a weapon, an empty second
// slot and a worn third, the indexes are 0, -1 and 1, which are the places of those two pieces in
// the list from WornPieces.
void UIDollViewBossDollSlot::SetEquipmentSlots(const UserBossDollData& doll) {
    const EquipmentRules& equipment = User().Equipment();
    int worn = 0;
    for (int value = FIRST_SLOT_TYPE; value <= LAST_SLOT_TYPE; ++value) {
        const auto type = static_cast<ItemType>(value);
        const int64_t dbKey = doll.EquippedItemMap.ValueOr(type);
        // A key below 1 means nothing is worn. A key that finds no equipment is treated the same
        // way, and the slot gets its default look.
        const UserEquipmentInfo* piece = dbKey >= 1 ? equipment.GetEquipment(dbKey) : nullptr;
        SetEquipmentSlot(type, piece, piece ? worn : -1);
        if (piece) {
            ++worn;
        }
    }
}

void UIDollViewBossDollSlot::SetEmptySlots() {
    if (!IsExpanded()) {
        // The size check lets a page with fewer than three slots bound be filled as far as it
        // goes.
        for (int i = 0; i < BASIC_SLOT_COUNT && i < static_cast<int>(SlotList.size()); ++i) {
            SlotList[i]->SetDefaultUI(static_cast<ItemType>(FIRST_SLOT_TYPE + i), {});
        }
        return;
    }
    for (size_t i = 0; i < SlotList2.size(); ++i) {
        const auto type = static_cast<ItemType>(FIRST_SLOT_TYPE + static_cast<int>(i));
        SlotList2[i]->SetDefaultUI(type, {});
        // Slot levels belong to the boss doll's type and not to a worn piece, so they are shown
        // even while the doll is not owned; the null says that no piece is there.
        SetSlotLevel(i, DollEquipment().GetBossDollSlotLevel(CurType, type), nullptr);
    }
}

void UIDollViewBossDollSlot::SetEquipmentSlot(ItemType type, const UserEquipmentInfo* piece, int slotIndex) {
    const std::vector<Ref<UIEquipmentSlot>>& slots = ShownSlots();
    const int position = static_cast<int>(type) - FIRST_SLOT_TYPE;
    // The caller goes through the whole range of types, but the basic page has fewer slots: with
    // three of them, the fourth type gets position 3 and is dropped. Dropped types come last, so
    // the indexes of the pieces shown keep their order.
    if (position < 0 || position >= static_cast<int>(slots.size())) {
        return;
    }
    UIEquipmentSlot& slot = *slots[position];
    if (piece) {
        slot.SetUI(piece->DBKey, piece->ItemId, piece->Upgrade, /*isEquipped=*/true, onEquipmentItemClick,
                   UIEquipmentSlot::SlotAction{}, slotIndex);
    } else {
        slot.SetDefaultUI(type, {});
    }
    // Only the expanded page shows levels. This runs for empty slots as well, since a slot has its
    // level with or without a piece.
    if (IsExpanded()) {
        SetSlotLevel(position, DollEquipment().GetBossDollSlotLevel(CurType, type), piece);
    }
}

void UIDollViewBossDollSlot::SetSlotLevel(size_t position, int64_t level, const UserEquipmentInfo* piece) {
    // The five lists are read at the same position, one entry per expanded slot. If one of them is
    // shorter, that slot's level is not drawn, while its equipment still is.
    if (position >= SlotList2.size() || position >= starObjList.size() || position >= starNumList.size() ||
        position >= lockObjList.size() || position >= disableObjList.size()) {
        return;
    }
    ShowBossDollSlotLevel(*SlotList2[position], *starObjList[position], *starNumList[position],
                          *lockObjList[position], *disableObjList[position], level, piece);
}

// Lists the pieces on the visible page in slot order, without gaps, and is empty when the doll is
// not owned. The pointers are borrowed from the equipment rules; the caller owns the vector but
// not the pieces.
std::vector<UserEquipmentInfo*> UIDollViewBossDollSlot::WornPieces() const {
    std::vector<UserEquipmentInfo*> pieces;
    const UserBossDollData* doll = User().BossDolls().GetBossDollData(CurType);
    if (!doll) {
        return pieces;
    }
    const EquipmentRules& equipment = User().Equipment();
    // Stops at the slots of the visible page, so a piece in a slot that only the expanded page has
    // is left out on the basic one.
    const int shown = static_cast<int>(ShownSlots().size());
    for (int position = 0; position < shown; ++position) {
        const int64_t dbKey =
            doll->EquippedItemMap.ValueOr(static_cast<ItemType>(FIRST_SLOT_TYPE + position));
        if (UserEquipmentInfo* piece = dbKey >= 1 ? equipment.GetEquipment(dbKey) : nullptr) {
            pieces.push_back(piece);
        }
    }
    return pieces;
}

void UIDollViewBossDollSlot::OnAcquireBtnClick() {
    BossDollRules& dolls = User().BossDolls();
    const int64_t heart = BossDollRules::GetBossDollLevelUpMaterialId(CurType);
    // Read before the doll is added, because the level-up cost may be another one once it is
    // owned. The amount taken has to be the price that the card showed.
    const int cost = dolls.GetBossDollLevelUpCost(CurType);
    // Asked before CanAddBossDoll, so that a press for a doll already held gets its own message
    // and not the one about missing material.
    if (dolls.HasBossDoll(CurType)) {
        UINoticeManager::ShowDefaultNotice(ALREADY_OWNED_TEXT);
        return;
    }
    if (!dolls.CanAddBossDoll(CurType)) {
        CommonUI::ShowLackOfResourceNotice(heart);
        return;
    }
    const std::optional<int64_t> id = dolls.AddBossDoll(CurType);
    // Without an id nothing was added, so this leaves before UseItem and the material is kept.
    if (!id) {
        return;
    }
    User().Items().UseItem(heart, cost, LogSourceType::boss_doll);
    if (const BossDollInfoData* row = TableManager::BossDollInfoTable().TryGetValue(*id)) {
        User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
        UINoticeManager::ShowBossDollNotice(*id,
                                            Localization::Dev(ACQUIRED_TEXT, Localization::Dev(row->Name)));
        // The parameters are taken by value, so the stored handlers are copied before SetUI writes
        // to the same members. The doll now has data, and the card comes out in its owned state.
        SetUI(CurType, onInfoBtnClick, onEquipmentItemClick);
    }
}

void UIDollViewBossDollSlot::OnInfoBtnClick() {
    // A copy is called, so the function stays alive even if the card is set up again while it
    // runs. An empty handler makes the press do nothing.
    if (const OnInfoBtnClickHandler handler = onInfoBtnClick) {
        handler(*this);
    }
}

}  // namespace ember
