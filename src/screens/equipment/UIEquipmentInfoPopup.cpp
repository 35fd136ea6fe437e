/*
 * Shows one piece of equipment, either an owned piece that can be upgraded, locked and equipped,
 * or a bare item and level with no owned piece behind it. The db key ties the code together: the
 * button handlers look the piece up again by it, because an upgrade or a screen opened from here
 * can remove the piece, and a key of 0 marks the bare item. Both kinds of opening end in
 * RefreshUI, which repaints the page from item id, level and lock state. The owner type decides
 * which stat list is shown, what counts as equipped and where the equip button sends the piece. A
 * risky upgrade runs as a coroutine that spends first, plays the strike, and then either repaints
 * or closes the popup.
 */
#include "screens/equipment/UIEquipmentInfoPopup.h"

#include <algorithm>

#include "core/log/DebugWrapper.h"
#include "core/math/Numbers.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/async/Wait.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/records/ItemRecords.h"
#include "player/rules/boss_dolls/BossDollEquipmentRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/crafting/CraftingRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/equipment/EquipmentUpgradeRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/showcase/ShowcaseRules.h"
#include "player/rules/soldiers/SoldierRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/common_popups/UICommonPopupManager.h"
#include "screens/crafting/CraftingScreens.h"
#include "screens/equipment/EquipmentNeighbours.h"
#include "screens/equipment/UIEquipmentInfoPopupStatSlot.h"
#include "screens/equipment/UIEquipmentSlot.h"
#include "screens/equipment/UpgradeStrike.h"
#include "screens/exchange/UIExchangePanel.h"
#include "screens/hud/PopupStatusBar.h"
#include "screens/items/UIItemSlot.h"
#include "screens/rewards/RewardScreens.h"
#include "screens/showcase/UIShowcaseEquipmentInfoPopup.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/types/BossDollType.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/LackOfResource.h"
#include "tables/wording/NameTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/events/EventData.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/ports/IconNotices.h"

namespace ember {

namespace {

/// The currencies this popup spends, shown on the status bar while it is on top.
const std::vector<int64_t> STATUS_BAR_ITEMS{GameVariables::GoldItemId, GameVariables::MystericPowderId};

constexpr TextId SAFE_UPGRADE_TEXT{10514};
constexpr TextId UPGRADE_CHANCE_TEXT{9725};
constexpr TextId DESTRUCTION_WARNING_TEXT{11775};
constexpr TextId EQUIPPED_LABEL_TEXT{10069};
constexpr TextId EQUIP_LABEL_TEXT{9545};
constexpr TextId LOCKED_PIECE_TEXT{10552};
constexpr TextId MAX_LEVEL_TEXT{10216};
constexpr TextId RISKY_UPGRADE_QUESTION_TEXT{22341};
constexpr TextId UPGRADED_TEXT{9427};
constexpr TextId UNEQUIPPED_TEXT{10005};
constexpr TextId EQUIPPED_TEXT{9543};
constexpr TextId DOLL_SLOT_TOO_LOW_TEXT{32155};
constexpr TextId NOW_LOCKED_TEXT{9957};
constexpr TextId NOW_UNLOCKED_TEXT{9703};
constexpr TextId PIECE_GONE_TEXT{10732};
constexpr TextId TAKE_OUT_LABEL_TEXT{9519};
constexpr TextId PLACE_LABEL_TEXT{10081};
// Default-constructed action handed to both equipment slots for their two action arguments, so the
// slots on this popup carry no handler of its own.
const UIEquipmentSlot::SlotAction NO_ACTION;
constexpr const char* LOCKED_SPRITE = "NX_icon_lock_red";
constexpr const char* UNLOCKED_SPRITE = "NX_icon_lock_green";
// Log text: no equipment has the db key {0}.
constexpr const char* NOT_OWNED_ERROR = "{0} 의 dbkey 를 가진 장비 없음";
// Log text: {0} is an unknown type.
constexpr const char* UNKNOWN_OWNER_ERROR = "{0} 은 알 수 없는 타입";
// Log text: the item cannot be equipped because the owner type is unknown.
constexpr const char* UNKNOWN_OWNER_EQUIP_ERROR = "알 수 없는 ownertype 으로 아이템 장착 불가";
// Log text: the upgrade failed for lack of upgrade stones. UpgradeEquipment logs it for the gold
// check as well.
constexpr const char* NO_STONE_ERROR = "강화석 부족하여 강화 실패";
// Log text: {0} is wrong, so no condition value can be found. The number filled in is the row
// index.
constexpr const char* NO_CONDITION_ERROR = "{0}가 잘못되어 conditionValue를 찾을 수 없음";
constexpr double PERCENT = 100;
/// Server saves are kept for the upgrades that can destroy a piece.
constexpr int SERVER_SAVE_CHANCE = 100;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

// Gives null for an id without a table row, so callers test the result before they read from it.
const ItemInfoData* RowOf(int64_t itemId) {
    return TableManager::ItemInfoTable().TryGetValue(itemId);
}

// Maps an owner to its doll by distance from the first one: BOSS_DOLL_1 gives UNCOMMON,
// BOSS_DOLL_3 gives the value two above UNCOMMON. This holds only while both enums list the dolls
// consecutively and in the same order, and it is meaningful only for the BOSS_DOLL owners.
BossDollType DollOf(EquipmentOwnerType owner) {
    return static_cast<BossDollType>(static_cast<int>(owner) -
                                     static_cast<int>(EquipmentOwnerType::BOSS_DOLL_1) +
                                     static_cast<int>(BossDollType::UNCOMMON));
}

}  // namespace

REGISTER_COMPONENT(UIEquipmentInfoPopup);

// Ties the names used by the scene to the fields and click handlers. The strings are looked up as
// text, so renaming one here without the scene, or the reverse, breaks the link without a compile
// error.
void UIEquipmentInfoPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("UpgradePage", UpgradePage);
    b("upgradeButtons", upgradeButtons);
    b("DefaultPage", DefaultPage);
    b("_uiButtonLeft", _uiButtonLeft);
    b("_uiButtonRight", _uiButtonRight);
    b("UpgradeEquipmentSlot", UpgradeEquipmentSlot);
    b("DefaultItemSlot", DefaultItemSlot);
    b("UpgradeMaterialSlot", UpgradeMaterialSlot);
    b("EquipBtn", EquipBtn);
    b("LeftUpgradeBtn", LeftUpgradeBtn);
    b("LockBtn", LockBtn);
    b("CraftingBtn", CraftingBtn);
    b("UpgradeAllBtn", UpgradeAllBtn);
    b("CollectionBtn", CollectionBtn);
    b("LockIconImage", LockIconImage);
    b("UpgradeCostImage", UpgradeCostImage);
    b("UpgradeCostText", UpgradeCostText);
    b("NameText", NameText);
    b("StatDescListView", StatDescListView);
    b("ShowcaseStatListView", ShowcaseStatListView);
    b("UpgradeDescText", UpgradeDescText);
    b.Handler("OnUpgradeBtnClick", &UIEquipmentInfoPopup::OnUpgradeBtnClick);
    b.Handler("OnEquipBtnClick", &UIEquipmentInfoPopup::OnEquipBtnClick);
    b.Handler("OnLockBtnClick", &UIEquipmentInfoPopup::OnLockBtnClick);
    b.Handler("OnExchangeBtnClick", &UIEquipmentInfoPopup::OnExchangeBtnClick);
    b.Handler("OnCraftingBtnClick", &UIEquipmentInfoPopup::OnCraftingBtnClick);
    b.Handler("OnUpgradeAllBtnClick", &UIEquipmentInfoPopup::OnUpgradeAllBtnClick);
    b.Handler("OnCollectionBtnClick", &UIEquipmentInfoPopup::OnCollectionBtnClick);
    b.Handler("OnLeftArrow", &UIEquipmentInfoPopup::OnLeftArrow);
    b.Handler("OnRightArrow", &UIEquipmentInfoPopup::OnRightArrow);
}

void UIEquipmentInfoPopup::OnCreate() {
    // The two lists get their length differently: this one asks StatLineCount, since its rows sit
    // inside desc, while the showcase list is pointed straight at its vector. Both sources must
    // therefore be filled before Refresh is called.
    StatDescListView->Init<UIEquipmentInfoPopupStatSlot>(this, &UIEquipmentInfoPopup::OnUpdateStatSlot,
                                                         &UIEquipmentInfoPopup::StatLineCount);
    ShowcaseStatListView->Init<UIShowcaseEquipmentInfoPopupSlot>(
        this, &UIEquipmentInfoPopup::OnUpdateShowcaseStatSlot,
        &UIEquipmentInfoPopup::sortedShowcaseStatDataList);
    // These three buttons lead to screens that may not be available, so each is shown only if its
    // screen reports itself present. This is decided once, at creation, and not again on a redraw.
    CraftingBtn->SetActive(CraftingScreens::HasCraftingPopup());
    UpgradeAllBtn->SetActive(EquipmentNeighbours::HasBulkEnchantPopup());
    CollectionBtn->SetActive(EquipmentNeighbours::HasCollectionPanel());
}

void UIEquipmentInfoPopup::SetUI(EquipmentOwnerType owner, int64_t dbKey,
                                 std::function<void(int64_t)> equipAction) {
    // The popup stays as it was, so that its buttons keep acting on the piece that it shows.
    if (!User().Equipment().HasEquipment(dbKey)) {
        DebugWrapper::LogErrorFormat(NOT_OWNED_ERROR, dbKey);
        return;
    }
    // Arrows are hidden for a piece opened alone. ShowListed turns them on again after this call,
    // so the order there matters.
    ShowArrows(false);
    ownerType = owner;
    // The action is taken by value, which lets ShowListed pass the popup's own onEquip back in:
    // the argument is a copy, and moving it into the field loses nothing.
    onEquip = std::move(equipAction);
    equipmentDBKey = dbKey;
    // An owned piece is shown with its plain stat rows; comparison with the worn piece belongs to
    // SetDefaultInfoUI.
    isCompareMode = false;
    ShowUpgradePage(true);
    // An opening shows the showcase rows from their top; a redraw leaves them where the finger left them.
    ShowcaseStatListView->ResetPosition();
    SetUpgradePage();
}

// Opens a piece as one of a list that the arrows walk through. Only the db keys are kept, not the
// pointers, because a piece in the list can disappear while the popup is open and a stored pointer
// would then dangle.
void UIEquipmentInfoPopup::SetUI(EquipmentOwnerType owner, int64_t dbKey, int index,
                                 std::vector<UserEquipmentInfo*> list) {
    sortedEquipmentList.clear();
    for (const UserEquipmentInfo* piece : list) {
        sortedEquipmentList.push_back(piece->DBKey);
    }
    ShowListed(owner, dbKey, index);
}

// Shared by the list opening and the arrows. The index is set before SetUI because the redraw
// inside it works out from the index which arrows have a neighbour.
void UIEquipmentInfoPopup::ShowListed(EquipmentOwnerType owner, int64_t dbKey, int index) {
    _currentIndex = index;
    SetUI(owner, dbKey, onEquip);
    ShowArrows(true);
}

void UIEquipmentInfoPopup::SetDefaultUI(EquipmentOwnerType owner, int64_t itemId, int upgrade) {
    isCompareMode = false;
    ShowDefaultPage(owner, itemId, upgrade, false);
}

void UIEquipmentInfoPopup::SetDefaultInfoUI(EquipmentOwnerType owner, int64_t itemId, int upgrade) {
    // Asks for comparison with the worn piece of the same type. ShowStats takes the request back
    // when nothing of that type is worn.
    isCompareMode = true;
    ShowDefaultPage(owner, itemId, upgrade, true);
}

// Clears everything that belongs to an owned piece before painting. With key 0 the equip and
// upgrade buttons get a false state, and with an empty list and index 0 neither arrow finds a
// neighbour; a stale key would leave the buttons acting on the piece shown before.
void UIEquipmentInfoPopup::ShowDefaultPage(EquipmentOwnerType owner, int64_t itemId, int upgrade,
                                           bool isInfo) {
    ShowArrows(false);
    ownerType = owner;
    equipmentDBKey = 0;
    sortedEquipmentList.clear();
    _currentIndex = 0;
    ShowUpgradePage(false);
    RefreshUI(itemId, upgrade, false, true, isInfo);
}

void UIEquipmentInfoPopup::ShowUpgradePage(bool isUpgrade) {
    UpgradePage->SetActive(isUpgrade);
    upgradeButtons->SetActive(isUpgrade);
    DefaultPage->SetActive(!isUpgrade);
}

// Repaints from the current state of the owned piece, so it is the call to make after anything
// that may have changed its level or lock. It does nothing when the key no longer leads to a
// piece. The stat lists are refreshed without a reset.
void UIEquipmentInfoPopup::SetUpgradePage() {
    const UserEquipmentInfo* piece = User().Equipment().GetEquipment(equipmentDBKey);
    if (!piece) {
        return;
    }
    RefreshUI(piece->ItemId, piece->Upgrade, User().Crafting().GetEquipmentLock(equipmentDBKey), false,
              false);
}

// The one place that paints the whole popup, for both pages. An item id without a table row leaves
// the former picture untouched. The reset flag is handed to the stat lists, and isInfo changes
// which stats ShowStats lists.
void UIEquipmentInfoPopup::RefreshUI(int64_t itemId, int upgrade, bool isLocked, bool reset, bool isInfo) {
    if (!RowOf(itemId)) {
        return;
    }
    CommonUI::SetItemName(NameText, itemId, upgrade);
    LockBtn->DoClick(isLocked);
    ResourceManager::SetSprite(LockIconImage, ResourceType::ATLAS_PUBLIC,
                               isLocked ? LOCKED_SPRITE : UNLOCKED_SPRITE);
    _uiButtonLeft->DoClick(_currentIndex > 0);
    // The size is cast to int before 1 is taken off. For an empty list this gives 0 < -1, which is
    // false; in unsigned arithmetic the right side would wrap to a huge number and the arrow would
    // come on. With three pieces, index 1 has a right neighbour and index 2 has none.
    _uiButtonRight->DoClick(_currentIndex < static_cast<int>(sortedEquipmentList.size()) - 1);

    const bool equipped = IsEquippedItem();
    // Both slots are filled whichever page is visible, so ShowUpgradePage only has to switch nodes
    // on and off.
    UpgradeEquipmentSlot->SetUI(equipmentDBKey, itemId, upgrade, equipped, NO_ACTION, NO_ACTION, 0);
    DefaultItemSlot->SetUI(equipmentDBKey, itemId, upgrade, equipped, NO_ACTION, NO_ACTION, 0);
    ShowUpgradeCost(itemId, upgrade);
    // Showcase pieces have their own rows with unlock levels, so exactly one of the two lists is
    // visible, and the button speaks of placing and taking out instead of equipping.
    const bool isShowcase = ownerType == EquipmentOwnerType::SHOWCASE;
    StatDescListView->GetNode().SetActive(!isShowcase);
    ShowcaseStatListView->GetNode().SetActive(isShowcase);
    if (isShowcase) {
        ShowShowcaseStats(itemId, upgrade, reset);
        EquipBtn->SetBtnText(equipped ? TAKE_OUT_LABEL_TEXT : PLACE_LABEL_TEXT);
    } else {
        ShowStats(itemId, upgrade, reset, isInfo);
        EquipBtn->SetBtnText(equipped ? EQUIPPED_LABEL_TEXT : EQUIP_LABEL_TEXT);
    }
    EquipBtn->DoClick(equipmentDBKey > 0);
}

void UIEquipmentInfoPopup::ShowArrows(bool shown) {
    _uiButtonLeft->GetNode().SetActive(shown);
    _uiButtonRight->GetNode().SetActive(shown);
}

void UIEquipmentInfoPopup::ShowUpgradeCost(int64_t itemId, int upgrade) {
    const Decimal stones = User().Items().GetItemCount(GameVariables::UpgradeStoneItemId);
    UpgradeMaterialSlot->SetUI(GameVariables::UpgradeStoneItemId, stones, {});
    // One upgrade takes a single stone, so the count is shown against 1, the same amount that
    // UpgradeEquipment spends.
    UpgradeMaterialSlot->SetCountText(stones, 1);

    // The comparison is strict: a piece one level under SafeEquipmentUpgrade gets the reassuring
    // text, a piece exactly at it already gets the chance and the destruction warning.
    // OnUpgradeBtnClick and UpgradeRoutine draw the line at the same point, and the three must
    // agree.
    if (upgrade < GameVariables::SafeEquipmentUpgrade) {
        UpgradeDescText->SetText(Localization::Dev(SAFE_UPGRADE_TEXT, GameVariables::SafeEquipmentUpgrade));
        CommonUI::SetCustomColor(UpgradeDescText, CustomColorType::BLUE);
    } else {
        // The chance is a fraction and is shown as a percentage without decimals: 0.35 becomes 35.
        const double chance =
            Common::GetTruncateValue(User().EquipmentUpgrades().GetEquipmentUpgradeChance() * PERCENT, 0);
        UpgradeDescText->SetText(Localization::Dev(UPGRADE_CHANCE_TEXT, chance) + "\n" +
                                 Localization::Dev(DESTRUCTION_WARNING_TEXT));
        CommonUI::SetCustomColor(UpgradeDescText, CustomColorType::RED);
    }

    if (const ItemInfoData* gold = RowOf(GameVariables::GoldItemId)) {
        ResourceManager::SetSprite(UpgradeCostImage, ResourceType::ATLAS_PUBLIC, gold->ResName);
    }
    UpgradeCostText->SetText(ToString(EquipmentUpgradeRules::GetEquipmentUpgradeCost(itemId), "N0"));
    // Needs an owned piece and at least one stone. Gold is left out of this state;
    // OnUpgradeBtnClick checks it and shows a notice when it is short.
    LeftUpgradeBtn->DoClick(equipmentDBKey >= 1 && stones >= 1);
}

void UIEquipmentInfoPopup::ShowStats(int64_t itemId, int upgrade, bool reset, bool isInfo) {
    desc = CommonGame::GetEquipmentStatDesc(User(), itemId, equipmentDBKey, upgrade, ownerType);
    // Emptied first, so that stats of a piece worn earlier do not linger when nothing of this type
    // is worn now.
    myStatMap.Clear();
    const ItemInfoData* row = RowOf(itemId);
    const UserEquipmentInfo* worn = row ? User().Equipment().GetEquippedEquipmentInfo(row->Type) : nullptr;
    if (worn) {
        myStatMap = User().BossDollEquipment().GetEquipmentTotalStatMap(worn->DBKey, worn->Upgrade);
    } else {
        // With no worn piece there is nothing to compare with, so the rows fall back to the plain
        // form. The flag stays off until SetDefaultInfoUI sets it again.
        isCompareMode = false;
    }
    // The information view lists what the item gives at the level shown, so the list is rebuilt
    // from statMap with the positive values only: stats of 12, 0 and 5 leave two rows. It must
    // happen before Refresh, because StatLineCount reads the length of this very list.
    if (isInfo) {
        desc.sortedNextStatList.clear();
        for (const auto& [type, value] : desc.statMap) {
            if (value > 0) {
                desc.sortedNextStatList.push_back({.Type = type, .Value = value});
            }
        }
    }
    StatDescListView->Refresh(reset);
}

void UIEquipmentInfoPopup::ShowShowcaseStats(int64_t itemId, int upgrade, bool reset) {
    sortedShowcaseStatDataList =
        ShowcaseRules::GetShowcaseEquipmentStatMapByItemId(itemId, upgrade, /*allStats=*/true);
    ShowcaseStatListView->Refresh(reset);
}

void UIEquipmentInfoPopup::OnUpdateShowcaseStatSlot(int index, UIShowcaseEquipmentInfoPopupSlot& slot) {
    const auto& unlockLevels = UIShowcaseEquipmentInfoPopup::UNLOCK_LEVELS;
    // There is one unlock level per row. A row beyond that table is logged and left as it is,
    // which keeps the lookup below inside the array.
    if (index >= static_cast<int>(std::size(unlockLevels))) {
        DebugWrapper::LogErrorFormat(NO_CONDITION_ERROR, index);
        return;
    }
    const UserEquipmentInfo* piece = User().Equipment().GetEquipment(equipmentDBKey);
    const int unlockLevel = unlockLevels[index];
    const StatData& stat = sortedShowcaseStatDataList[index];
    // A row counts as locked while the piece is below its unlock level: a row that unlocks at 5 is
    // locked at level 4 and open at level 5. Without an owned piece every row filled here is
    // locked.
    slot.SetUI(stat.Type, stat.Value, !piece || piece->Upgrade < unlockLevel, unlockLevel);
}

int UIEquipmentInfoPopup::StatLineCount() const {
    return static_cast<int>(desc.sortedNextStatList.size());
}

// Fills one row from desc, which ShowStats has prepared. In compare mode myStatMap, the stats of
// the worn piece, goes along as the other side of the comparison.
void UIEquipmentInfoPopup::OnUpdateStatSlot(int index, UIEquipmentInfoPopupStatSlot& slot) {
    if (isCompareMode) {
        CommonGame::SetEquipmentStatCompareSlot(User(), equipmentDBKey, index, slot, desc, myStatMap);
    } else {
        CommonGame::SetEquipmentStatSlot(User(), equipmentDBKey, index, slot, desc);
    }
}

// "Equipped" depends on the owner for whom the popup was opened: a piece worn by the player is not
// reported as equipped when the popup was opened for a soldier, unless the soldier rules say so
// too. A key without a piece is never equipped.
bool UIEquipmentInfoPopup::IsEquippedItem() const {
    if (!User().Equipment().HasEquipment(equipmentDBKey)) {
        return false;
    }
    switch (ownerType) {
        case EquipmentOwnerType::PLAYER:
            return User().Equipment().IsEquippedEquipment(equipmentDBKey);
        case EquipmentOwnerType::BOSS_DOLL_1:
        case EquipmentOwnerType::BOSS_DOLL_2:
        case EquipmentOwnerType::BOSS_DOLL_3:
        case EquipmentOwnerType::BOSS_DOLL_4:
            return User().BossDollEquipment().IsEquippedBossDollEquipment(DollOf(ownerType), equipmentDBKey);
        case EquipmentOwnerType::SOLDIER:
            return User().Soldiers().IsEquippedSolderEquipment(equipmentDBKey);
        case EquipmentOwnerType::SHOWCASE:
            return User().Showcase().IsEquippedShowcaseByDBKey(equipmentDBKey);
        case EquipmentOwnerType::NONE:
            return false;
    }
    // Reached only by a value that none of the cases names. The switch has no default, so a
    // compiler can warn when a new owner type is added and not handled.
    DebugWrapper::LogErrorFormat(UNKNOWN_OWNER_ERROR, EnumName(ownerType));
    return false;
}

// Checks in order: content lock, lock on the piece, stone, gold. The first that fails ends the
// click with its own message, or for the stone with an offer to buy, after which the popup
// repaints. Only then does the level decide whether to start at once or ask first.
void UIEquipmentInfoPopup::OnUpgradeBtnClick() {
    const UserEquipmentInfo* piece = User().Equipment().GetEquipment(equipmentDBKey);
    if (!piece || User().Contents().IsLockedContents(ContentsLockType::ITEM_VIEW, /*showNotice=*/true)) {
        return;
    }
    const int cost = EquipmentUpgradeRules::GetEquipmentUpgradeCost(piece->ItemId);
    if (User().Crafting().GetEquipmentLock(equipmentDBKey)) {
        UINoticeManager::ShowDefaultNotice(LOCKED_PIECE_TEXT);
        return;
    }
    if (!User().Items().CheckItemEnough(GameVariables::UpgradeStoneItemId, 1)) {
        UICommonPopupManager::ShowNormalStoreConfirmPopup(
            GameVariables::UpgradeStoneItemId, Callback(this, &UIEquipmentInfoPopup::SetUpgradePage));
        return;
    }
    if (!User().Items().CheckItemEnough(GameVariables::GoldItemId, cost)) {
        CommonUI::ShowLackOfResourceNotice(GameVariables::GoldItemId, false);
        return;
    }
    if (piece->Upgrade < GameVariables::SafeEquipmentUpgrade) {
        StartUpgrade();
        User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
        return;
    }
    // From this level on the piece can be lost, so the upgrade starts only from the confirm
    // button. UpgradeEquipment repeats the lock and resource checks, since the state may have
    // changed while the question was open.
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(RISKY_UPGRADE_QUESTION_TEXT, CommonUI::GetItemName(piece->ItemId, piece->Upgrade)),
        BtnType::TWO_BTN, {.onLeftClick = Callback(this, &UIEquipmentInfoPopup::StartUpgrade)});
}

void UIEquipmentInfoPopup::StartUpgrade() {
    RestartRoutine(upgradeRoutine, UpgradeRoutine());
}

// Makes one attempt and pays for it. The return value tells whether an attempt took place,
// upgradeResult whether it succeeded: a lost roll returns true with upgradeResult false, while a
// locked piece returns false and costs nothing.
bool UIEquipmentInfoPopup::UpgradeEquipment(bool& upgradeResult) {
    upgradeResult = false;
    const UserEquipmentInfo* piece = User().Equipment().GetEquipment(equipmentDBKey);
    if (!piece) {
        return false;
    }
    // Id, cost and level are copied out now because the attempt can destroy the piece, after which
    // the pointer must not be read.
    const int64_t itemId = piece->ItemId;
    const int cost = EquipmentUpgradeRules::GetEquipmentUpgradeCost(itemId);
    const int levelBefore = piece->Upgrade;
    if (User().Crafting().GetEquipmentLock(equipmentDBKey)) {
        UINoticeManager::ShowDefaultNotice(LOCKED_PIECE_TEXT);
        return false;
    }
    ItemRules& items = User().Items();
    if (!items.CheckItemEnough(GameVariables::UpgradeStoneItemId, 1) ||
        !items.CheckItemEnough(GameVariables::GoldItemId, 1)) {
        DebugWrapper::LogError(NO_STONE_ERROR);
        return false;
    }
    // Tested before anything is spent, so a piece already at the top level does not use up a
    // stone.
    if (levelBefore >= GameVariables::MaxEquipmentUpgrade) {
        UINoticeManager::ShowDefaultNotice(MAX_LEVEL_TEXT);
        return false;
    }

    UpgradeEquipmentErrorType error = UpgradeEquipmentErrorType::NONE;
    upgradeResult =
        User().EquipmentUpgrades().UpgradeEquipment(equipmentDBKey, /*updateStatValue=*/true, error);
    // Gold and stone are spent whether the attempt succeeded or not.
    items.UseItem(GameVariables::GoldItemId, cost, LogSourceType::enhance);
    items.UseItem(GameVariables::UpgradeStoneItemId, 1, LogSourceType::enhance);
    // Uses the level from before the attempt: a failed piece may no longer exist to be asked, and
    // its loss has to reach the server as well.
    if (levelBefore >= GameVariables::ServerSaveEquipmentUpgrade) {
        SaveLoadManager::SaveChangedDataToServer(SERVER_SAVE_CHANCE, {LocalSaveDataType::ITEM});
    }
    return true;
}

// Runs the attempt and then shows its outcome. Whether the piece was equipped, its id and its
// level are read at the start, because a failed attempt can remove the piece and these answers
// with it.
Routine UIEquipmentInfoPopup::UpgradeRoutine() {
    const bool equipped = IsEquippedItem();
    const UserEquipmentInfo* before = User().Equipment().GetEquipment(equipmentDBKey);
    if (!before) {
        co_return;
    }
    const int64_t itemId = before->ItemId;
    const int levelBefore = before->Upgrade;
    bool succeeded = false;
    if (!UpgradeEquipment(succeeded) || !RowOf(itemId)) {
        co_return;
    }

    // Low levels skip the strike and the result screen: a short notice and a repaint are enough,
    // so the player can tap again at once.
    if (levelBefore < GameVariables::SafeEquipmentUpgrade) {
        IconNotices::ShowItemNotice(itemId, 0,
                                    Localization::Dev(UPGRADED_TEXT, CommonUI::GetItemName(itemId)));
        SetUpgradePage();
        co_return;
    }

    // The result is already decided and paid for at this point; the animation only delays showing
    // it.
    co_await UpgradeStrike::Play(&UpgradeEquipmentSlot->GetNode(), &UpgradeMaterialSlot->GetNode(),
                                 !equipped);

    if (succeeded) {
        const UserEquipmentInfo* after = User().Equipment().GetEquipment(equipmentDBKey);
        // The new level is read from the piece, since it need not be just one higher. If the piece
        // cannot be found, one above the old level is shown: 7 becomes 8.
        RewardScreens::ShowUpgradeSuccess(itemId, after ? after->Upgrade : levelBefore + 1);
        SetUpgradePage();
    } else {
        const int powder = EquipmentUpgradeRules::GetMystericPowderCountByEquipmentUpgradeFail(itemId);
        // The popup closes itself before the failure screen opens. In the other order the back
        // step would meet the failure screen on top, not this popup, which no longer has a piece
        // to show.
        OnBackBtnClick();
        RewardScreens::ShowUpgradeFail(powder);
    }
    // A piece that nobody wears does not change battle power, so the update is kept for equipped
    // ones.
    if (equipped) {
        User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    }
}

// Equips or takes off, depending on the current state. The cases that break go on to AfterEquip,
// which closes the popup; boss dolls and the showcase return instead, because their helpers call
// AfterEquip themselves and can refuse early and leave the popup open.
void UIEquipmentInfoPopup::OnEquipBtnClick() {
    const UserEquipmentInfo* piece = User().Equipment().GetEquipment(equipmentDBKey);
    if (!piece) {
        return;
    }
    const int64_t itemId = piece->ItemId;
    switch (ownerType) {
        case EquipmentOwnerType::PLAYER:
            if (User().Equipment().IsEquippedEquipment(equipmentDBKey)) {
                IconNotices::ShowItemNotice(itemId, 1, Localization::Dev(UNEQUIPPED_TEXT));
                User().Equipment().UnequipEquipment(equipmentDBKey);
            } else {
                IconNotices::ShowItemNotice(itemId, 1, Localization::Dev(EQUIPPED_TEXT));
                User().Equipment().EquipEquipment(equipmentDBKey);
            }
            break;
        case EquipmentOwnerType::BOSS_DOLL_1:
        case EquipmentOwnerType::BOSS_DOLL_2:
        case EquipmentOwnerType::BOSS_DOLL_3:
        case EquipmentOwnerType::BOSS_DOLL_4:
            EquipForBossDoll(*piece);
            return;
        case EquipmentOwnerType::SOLDIER:
            // Works on a copy of the callback, so the function stays alive during the call even if
            // it makes the popup replace onEquip. An empty callback is skipped.
            if (const std::function<void(int64_t)> equip = onEquip) {
                equip(equipmentDBKey);
            }
            break;
        case EquipmentOwnerType::SHOWCASE:
            EquipForShowcase(*piece);
            return;
        case EquipmentOwnerType::NONE:
            break;
        default:
            DebugWrapper::LogError(UNKNOWN_OWNER_EQUIP_ERROR);
            return;
    }
    AfterEquip();
}

void UIEquipmentInfoPopup::EquipForBossDoll(const UserEquipmentInfo& piece) {
    BossDollEquipmentRules& dolls = User().BossDollEquipment();
    const BossDollType doll = DollOf(ownerType);
    if (dolls.IsEquippedBossDollEquipment(doll, equipmentDBKey)) {
        IconNotices::ShowItemNotice(piece.ItemId, 1, Localization::Dev(UNEQUIPPED_TEXT));
        dolls.UnEquipBossDollEquipment(equipmentDBKey);
        AfterEquip();
        return;
    }
    const ItemInfoData* row = RowOf(piece.ItemId);
    if (!row) {
        return;
    }
    // A slot takes pieces up to one grade above its level: at slot level 2 grade 3 fits and grade
    // 4 is refused. The refusal leaves the popup open, and taking a piece off is not bound by this
    // rule.
    if (dolls.GetBossDollSlotLevel(doll, row->Type) + 1 < row->Grade) {
        UINoticeManager::ShowDefaultNotice(DOLL_SLOT_TOO_LOW_TEXT);
        return;
    }
    IconNotices::ShowItemNotice(piece.ItemId, 1, Localization::Dev(EQUIPPED_TEXT));
    dolls.EquipBossDollEquipment(doll, equipmentDBKey);
    AfterEquip();
}

void UIEquipmentInfoPopup::EquipForShowcase(const UserEquipmentInfo& piece) {
    if (User().Contents().IsLockedContents(ContentsLockType::SHOWCASE_PANEL, /*showNotice=*/true)) {
        return;
    }
    ShowcaseRules& showcase = User().Showcase();
    if (showcase.IsEquippedShowcaseByDBKey(equipmentDBKey)) {
        // The check goes by db key, but removal goes by item id. A refused placing shows its
        // reason and then still closes the popup through AfterEquip; only locked content keeps it
        // open.
        showcase.RemoveEquipmentFromShowcase(piece.ItemId);
    } else if (CanAddEquipmentToShowcaseErrorType error{};
               !showcase.AddEquipmentToShowcase(equipmentDBKey, error)) {
        showcase.ShowAddEquipmentToShowcaseErrorNotice(error);
    }
    AfterEquip();
}

void UIEquipmentInfoPopup::AfterEquip() {
    User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    OnBackBtnClick();
}

void UIEquipmentInfoPopup::OnLockBtnClick() {
    CraftingRules& crafting = User().Crafting();
    // Holds the new state, the opposite of the stored one. It is saved before SetUpgradePage,
    // which reads the lock back from the crafting rules.
    const bool isLocked = !crafting.GetEquipmentLock(equipmentDBKey);
    crafting.SetEquipmentLock(equipmentDBKey, isLocked);
    LockBtn->DoClick(isLocked);
    UINoticeManager::ShowDefaultNotice(isLocked ? NOW_LOCKED_TEXT : NOW_UNLOCKED_TEXT);
    SetUpgradePage();
}

// Opens the exchange on its selling tab. The piece may be gone on return, which is why closing
// leads to AfterLinkedScreen and not straight to a repaint.
void UIEquipmentInfoPopup::OnExchangeBtnClick() {
    PushPanel<UIExchangePanel>({}, {.onClose = Callback(this, &UIEquipmentInfoPopup::AfterLinkedScreen)})
        ->OnTabBtnClick(static_cast<int>(UIExchangePanel::TabType::SELL));
}

void UIEquipmentInfoPopup::OnCraftingBtnClick() {
    if (!User().Equipment().HasEquipment(equipmentDBKey)) {
        UINoticeManager::ShowDefaultNotice(PIECE_GONE_TEXT);
        OnBackBtnClick();
        return;
    }
    CraftingScreens::OpenCraftingPopup(equipmentDBKey,
                                       Callback(this, &UIEquipmentInfoPopup::AfterLinkedScreen));
}

void UIEquipmentInfoPopup::OnUpgradeAllBtnClick() {
    if (User().Equipment().HasEquipment(equipmentDBKey)) {
        EquipmentNeighbours::OpenBulkEnchantPopup(equipmentDBKey,
                                                  Callback(this, &UIEquipmentInfoPopup::AfterLinkedScreen));
    }
}

void UIEquipmentInfoPopup::OnCollectionBtnClick() {
    const UserEquipmentInfo* piece = User().Equipment().GetEquipment(equipmentDBKey);
    if (!piece) {
        return;
    }
    if (const ItemInfoData* row = RowOf(piece->ItemId)) {
        EquipmentNeighbours::OpenCollectionPanel(row->Type);
    }
}

// Return point from the exchange, crafting and bulk enchant screens: repaints if the piece
// survived, otherwise closes the popup, whose buttons would have nothing left to act on.
void UIEquipmentInfoPopup::AfterLinkedScreen() {
    if (User().Equipment().HasEquipment(equipmentDBKey)) {
        SetUpgradePage();
    } else {
        OnBackBtnClick();
    }
}

void UIEquipmentInfoPopup::OnLeftArrow() {
    ForgetPiecesGone();
    OnClickLeft(_currentIndex);
}

void UIEquipmentInfoPopup::OnRightArrow() {
    ForgetPiecesGone();
    OnClickRight(_currentIndex);
}

void UIEquipmentInfoPopup::ForgetPiecesGone() {
    // A piece of the opener's list may have been sold or destroyed since: the arrows step over it.
    std::erase_if(sortedEquipmentList, [](int64_t dbKey) { return !User().Equipment().HasEquipment(dbKey); });
    // Removing keys shifts the rest, so the index is looked up again from the piece on screen.
    // With A, B, C and C shown at index 2, losing A leaves B, C and moves the index to 1, so the
    // left arrow leads to B and not back to C. If the shown piece is gone itself, the index stays
    // as it was.
    const auto shown = std::ranges::find(sortedEquipmentList, equipmentDBKey);
    if (shown != sortedEquipmentList.end()) {
        _currentIndex = static_cast<int>(shown - sortedEquipmentList.begin());
    }
}

void UIEquipmentInfoPopup::OnClickLeft(int index) {
    // An index equal to the size is allowed. It arises when the last piece was shown and has gone:
    // with A, B left and index 2, the step goes to index 1, which is B.
    if (index < 1 || index > static_cast<int>(sortedEquipmentList.size())) {
        return;
    }
    ShowListed(ownerType, sortedEquipmentList[index - 1], index - 1);
}

void UIEquipmentInfoPopup::OnClickRight(int index) {
    // Stops at the last piece; the list does not wrap round. The signed cast also makes an empty
    // list stop here.
    if (index < 0 || index >= static_cast<int>(sortedEquipmentList.size()) - 1) {
        return;
    }
    ShowListed(ownerType, sortedEquipmentList[index + 1], index + 1);
}

// Entry for an item that need not be owned, such as a reward. With owner NONE it takes the
// ordinary stat list, in compare mode.
void RewardScreens::OpenEquipmentInfo(int64_t itemId, int upgrade) {
    PushPanel<UIEquipmentInfoPopup>()->SetDefaultInfoUI(EquipmentOwnerType::NONE, itemId, upgrade);
}

void RewardScreens::OpenOwnedEquipmentInfo(int64_t dbKey, int position, std::vector<int64_t> browsing,
                                           std::function<void()> onClose) {
    // Keys that no longer lead to a piece are dropped, so the list holds no null pointer when
    // SetUI reads the key from each entry.
    std::vector<UserEquipmentInfo*> list;
    for (const int64_t key : browsing) {
        if (UserEquipmentInfo* piece = User().Equipment().GetEquipment(key)) {
            list.push_back(piece);
        }
    }
    PushPanel<UIEquipmentInfoPopup>({}, {.onClose = std::move(onClose)})
        ->SetUI(EquipmentOwnerType::PLAYER, dbKey, position, std::move(list));
}

void UIEquipmentInfoPopup::Redraw() {
    SetUpgradePage();
}

void UIEquipmentInfoPopup::OnOpen() {
    PopupStatusBar::Show(*this, STATUS_BAR_ITEMS);
}

// The bar is given back while another panel covers this one, so it has to be requested again here
// and not only on opening. Each Show has its Hide in OnMinimize or OnClose.
void UIEquipmentInfoPopup::OnMaximize() {
    PopupStatusBar::Show(*this, STATUS_BAR_ITEMS);
}

void UIEquipmentInfoPopup::OnClose() {
    PopupStatusBar::Hide(*this);
}

void UIEquipmentInfoPopup::OnMinimize() {
    PopupStatusBar::Hide(*this);
}

}  // namespace ember
