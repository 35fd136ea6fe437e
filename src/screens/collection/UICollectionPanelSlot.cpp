/*
 * Draws one row of the equipment collection, an item with one cell for each collectible level, and
 * registers a level when its cell is clicked. The row creates its cells once and refills them in
 * SetUI, so a cell's collectionId changes as the list reuses the row. A click asks CollectionRules
 * to register the level and then reports the reward; a hold only sends an event that asks for the
 * item's info popup.
 */
#include "screens/collection/UICollectionPanelSlot.h"

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/collection/CollectionRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "screens/equipment/UIEquipmentSlot.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/NameTexts.h"
#include "tables/wording/StatTexts.h"
#include "ui/events/EventData.h"
#include "ui/events/UIEventManager.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/ports/IconNotices.h"

namespace ember {
namespace {

constexpr TextId NOT_REGISTRABLE_TEXT{9635};
constexpr TextId REGISTERED_TEXT{10760};
constexpr TextId REFUSED_TEXT{10678};
constexpr float REWARD_ICON_GAP = 5;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

// A cell needs both the collection row and the item row under the same id; if either is missing,
// SetUI leaves its earlier content in place.
bool HasRows(int64_t collectionId) {
    return TableManager::CollectionInfoTable().TryGetValue(collectionId) &&
           TableManager::ItemInfoTable().TryGetValue(collectionId);
}

}  // namespace

REGISTER_COMPONENT(UICollectionPanelSlotItem);
REGISTER_COMPONENT(UICollectionPanelSlot);

void UICollectionPanelSlotItem::Bind(Bindings& b) {
    Component::Bind(b);
    b("EquipmentSlot", EquipmentSlot);
    b("BgImage", BgImage);
    b("StatText", StatText);
    b("RewardIconRt", RewardIconRt);
    b("RewardText", RewardText);
    b("CompleteObj", CompleteObj);
}

void UICollectionPanelSlotItem::SetUI(int64_t id, int upgrade) {
    collectionId = id;
    if (!HasRows(id)) {
        return;
    }
    // The slot carries the level as its upgrade, and the click and hold handlers read it back from
    // there. The cell itself remembers only collectionId.
    EquipmentSlot->SetUI(0, id, upgrade, /*isEquipped=*/false,
                         Callback(this, &UICollectionPanelSlotItem::OnItemSlotClick),
                         Callback(this, &UICollectionPanelSlotItem::OnItemSlotHold), 0);
    // A level without a stat shows as +0.
    const std::optional<StatData> stat = CollectionRules::GetCollectionStat(id, upgrade);
    StatText->SetText("+" + ToString(stat ? stat->Value : 0.0));

    const CollectionRules& collection = User().Collection();
    const bool isRegistered = collection.IsRegisteredCollection(id, upgrade);
    // The two states exclude each other: a registered cell gets the complete mark on dark blue, a
    // registrable one gets dark green, and one that is neither stays dark blue without the mark.
    const bool canRegister = !isRegistered && collection.CanRegisterCollection(id, upgrade);
    CommonUI::SetCustomColor(BgImage, canRegister ? CustomColorType::DARK_GREEN : CustomColorType::DARK_BLUE);
    CompleteObj->SetActive(isRegistered);

    CommonUI::SetCostText(RewardText, collection.GetCollectionReward(id, upgrade));
    // The icon is placed to the left of the text by half the text's preferred width plus the gap,
    // so the text must be set first. A width of 40 gives -(20 + 5) = -25.
    RewardIconRt->SetAnchoredPosition({-(RewardText->PreferredWidth() / 2 + REWARD_ICON_GAP), 0});
}

void UICollectionPanelSlotItem::OnItemSlotClick(UIEquipmentSlot& slot) {
    if (User().Contents().IsLockedContents(ContentsLockType::COLLECTION_PANEL, /*showNotice=*/true)) {
        return;
    }
    CollectionRules& collection = User().Collection();
    // Checked again at the click, whatever the cell's colour says, because the state may have
    // changed since it was drawn.
    if (!collection.CanRegisterCollection(collectionId, slot.Upgrade())) {
        UINoticeManager::ShowDefaultNotice(NOT_REGISTRABLE_TEXT);
        return;
    }
    int64_t rewardId = 0;
    Decimal rewardCount;
    // AddCollection can still refuse after the check above; the player then gets a popup, and
    // neither battle power nor the reward notice follows. invokeEvent is on here, as this is a
    // single registration.
    if (!collection.AddCollection(collectionId, slot.Upgrade(), /*invokeEvent=*/true, rewardId,
                                  rewardCount)) {
        UIConfirmPopupManager::CreateConfirmPopup(Localization::Dev(REFUSED_TEXT), BtnType::ONE_BTN);
        return;
    }
    User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    IconNotices::ShowItemNotice(rewardId, rewardCount, Localization::Dev(REGISTERED_TEXT));
}

void UICollectionPanelSlotItem::OnItemSlotHold(UIEquipmentSlot& slot) {
    if (slot.Id() == 0) {
        return;
    }
    // The cell does not open the popup itself; UICollectionPanel listens for this event while it
    // is enabled and pushes the panel.
    UIEventManager::Call(UIEventType::EVENT_SHOW_COLLECTION_EQUIPMENT_INFO,
                         ShowCollectionEquipmentInfo{.ItemId = slot.Id(), .Upgrade = slot.Upgrade()});
}

void UICollectionPanelSlot::Bind(Bindings& b) {
    Component::Bind(b);
    b("itemPrefab", itemPrefab);
    b("RootPrefab", RootPrefab);
    b("NameText", NameText);
    b("StatValueText", StatValueText);
    b.State(itemList);
}

void UICollectionPanelSlot::OnCreate() {
    // A copy of a row keeps the cells of its original; only a fresh row makes its own.
    if (!itemList.empty()) {
        return;
    }
    // One cell is made for each collectible level, in the order of CollectionItemUpgradeValues,
    // and SetUI pairs cells with levels by that same index.
    for (size_t i = 0; i < GameVariables::CollectionItemUpgradeValues.size(); ++i) {
        itemList.emplace_back(itemPrefab.Instantiate<UICollectionPanelSlotItem>(RootPrefab.Get()));
    }
}

void UICollectionPanelSlot::SetUI(int64_t collectionId) {
    const CollectionInfoData* row = TableManager::CollectionInfoTable().TryGetValue(collectionId);
    if (!row || !TableManager::ItemInfoTable().TryGetValue(collectionId)) {
        return;
    }
    NameText->SetText(CommonUI::GetItemName(collectionId));
    // This is the item's stat from the collection as a whole, while each cell below shows the stat
    // of its own level.
    StatValueText->SetText(
        CommonUI::GetStatValueText(row->StatType, User().Collection().GetCollectionStatById(collectionId)));
    const auto& levels = GameVariables::CollectionItemUpgradeValues;
    // Both sizes bound the loop, so a row that holds fewer cells than there are levels fills just
    // the cells it has.
    for (size_t i = 0; i < levels.size() && i < itemList.size(); ++i) {
        itemList[i]->SetUI(collectionId, levels[i]);
    }
}

}  // namespace ember
