/*
 * Names the controls that the tutorial points at as compile-time pairs of screen and path, and
 * gathers them in one array that can be walked. A path has meaning only together with its screen,
 * since several screens use the same path. Name steps are searched at any depth below the previous
 * step, while number steps take a direct child, counted from 0. Renaming a node in a layout, or
 * reordering children that are reached by number, therefore calls for a change here.
 */
#pragma once

#include <array>
#include <string_view>

namespace ember {

/// A control of another screen that the tutorial points at: the class, and template, of the screen that
/// holds it, and its path below the screen's node (see `GuideControls::FindPath`).
struct ScreenControl {
    // A list's slot or a popup counts as a screen of its own: the store's buy button is held by
    // UIStoreViewSlot, not by UIStoreView, so its path starts at the slot.
    std::string_view screen;
    // Steps are separated by slashes. The views must point at text that outlives them, as the
    // literals below do.
    std::string_view path;
};

/// Every control that a page of the tutorial highlights or reads, by the names that their screens' layouts
/// give them. A test holds each against its layout.
namespace TutorialControls {

// A control inside a slot template names the button but not which slot of the list is meant; that
// choice lies with whoever uses the entry.
inline constexpr ScreenControl STAT_LEVEL_UP_10{"UICharacterViewStatSlot", "LevelUp10Btn"};
inline constexpr ScreenControl STAT_LEVEL_UP_ALL{"UICharacterViewStatSlot", "LevelUp100Btn"};
inline constexpr ScreenControl CharacterViewStatUpgradeTabObj{"UICharacterView", "tabUpgrade"};
inline constexpr ScreenControl UPGRADE_10{"UICharacterViewStatUpgradeSlot", "Upgrade10Btn"};
inline constexpr ScreenControl CharacterViewAbilityTabObj{"UICharacterView", "tabAbility"};
inline constexpr ScreenControl ABILITY_BTN{"UICharacterViewPromotionSlot", "AbilityBtn"};
inline constexpr ScreenControl ABILITY_RESET{"UIAbilityInfoPopup", "ResetBtn"};
inline constexpr ScreenControl CharacterViewPromotionBtnObj{"UICharacterView", "tabPromotion"};
inline constexpr ScreenControl PROMOTION_BTN{"UICharacterView", "PromotionBtn"};
/// The user passives are learnt in the dark power panel, which this button opens.
inline constexpr ScreenControl CharacterViewPassiveBtnObj{"UICharacterView", "darkPowerBtn"};
inline constexpr ScreenControl CharacterViewMystericBtnObj{"UICharacterView", "mystericPowerBtn"};

// The second child of pageTabs. Hidden children count towards the number.
inline constexpr ScreenControl ItemViewManufactureTabObj{"UIItemView", "pageTabs/1"};
inline constexpr ScreenControl MANUFACTURE_SLOT_BTN{"UIItemViewManufactureSlot", "ManufactureBtn"};
// The step through ManufactureBtnSet narrows the search to that node. A bare name would take the
// first match anywhere in the popup.
inline constexpr ScreenControl MANUFACTURE_BTN{"UIManufactureInfoPopup", "ManufactureBtnSet/ManufactureBtn"};
// This and ItemViewEquipmentTabObj differ only in the child number, 2 against 0, so swapping the
// tabs in the layout would swap what they point at without any name failing.
inline constexpr ScreenControl ItemViewConsumableTabObj{"UIItemView", "ItemTabObj/2"};
inline constexpr ScreenControl ITEM_LIST{"UIItemView", "ItemListView"};
inline constexpr ScreenControl ItemViewEquipmentTabObj{"UIItemView", "ItemTabObj/0"};
inline constexpr ScreenControl ITEM_USE_ONE{"UIItemInfoPopup", "oneUseBtn"};
inline constexpr ScreenControl SKILL_BOOK_USE_ALL{"UIItemInfoPopup", "allUseBtn"};
inline constexpr ScreenControl WORN_SLOTS{"UIItemView", "wornRow"};
inline constexpr ScreenControl EQUIPMENT_LIST{"UIItemView", "EquipmentListView"};
inline constexpr ScreenControl EQUIP_BTN{"UIEquipmentInfoPopup", "upgradeButtons/EquipBtn"};
inline constexpr ScreenControl LEFT_UPGRADE_BTN{"UIEquipmentInfoPopup", "upgradeButtons/upgradeBtn"};

// The same path text also serves UIStoreView and UIAdventurePanel below; only the screen tells
// them apart.
inline constexpr ScreenControl SkillViewBuffTabObj{"UISkillView", "tabs/1"};
inline constexpr ScreenControl SKILL_LIST{"UISkillView", "SkillListView"};
inline constexpr ScreenControl SKILL_EQUIP_BTN{"UISkillInfoPopup", "EquipBtn"};
// Shares its path with SKILL_LIST but belongs to another screen.
inline constexpr ScreenControl BATTLE_SKILL_LIST{"UIGamePanelSkillListView", "SkillListView"};

inline constexpr ScreenControl DOLL_AUTO_EQUIP{"UIDollView", "autoEquipBtn"};
inline constexpr ScreenControl DollViewBossTabBtnObj{"UIDollView", "tabBossDolls"};
inline constexpr ScreenControl BOSS_DOLL_ACQUIRE{"UIDollViewBossDollSlot", "AcquireBtn"};

inline constexpr ScreenControl ItemViewRunePanelBtnObj{"UIItemView", "ItemViewRunePanelBtnObj"};
inline constexpr ScreenControl RUNE_AUTO_EQUIP{"UIRuneInfoPanel", "autoEquipBtn"};
inline constexpr ScreenControl RUNE_EQUIPPED_SLOTS{"UIRuneInfoPanel", "equipped"};
inline constexpr ScreenControl RUNE_UPGRADE_BTN{"UIRuneInfoPopup", "UpgradeBtn"};

// Read step by step: find gachaSlots, take its first child, find buttons below that, take the
// second child, then find _buttonSummon below it. The next two entries change only the slot
// number, to 1 and 2.
inline constexpr ScreenControl DOLL_SUMMON{"UIStoreView", "gachaSlots/0/buttons/1/_buttonSummon"};
inline constexpr ScreenControl RUNE_SUMMON{"UIStoreView", "gachaSlots/1/buttons/1/_buttonSummon"};
inline constexpr ScreenControl SKILL_SUMMON{"UIStoreView", "gachaSlots/2/buttons/1/_buttonSummon"};
inline constexpr ScreenControl StoreViewNormalItemTabObj{"UIStoreView", "tabs/1"};
inline constexpr ScreenControl STORE_LIST{"UIStoreView", "StoreSlotListView"};
inline constexpr ScreenControl STORE_BUY_BTN{"UIStoreViewSlot", "BuyBtn"};
inline constexpr ScreenControl STORE_CONFIRM_BTN{"UIStoreConfirmPopup", "ConfirmBtn"};

inline constexpr ScreenControl StageBossBtnObj{"UIGamePanel", "StageBossBtn"};
/// Shown while the player fights stage by stage, hidden while a boss is challenged again and again.
inline constexpr ScreenControl AdventureBtnObj{"UIGamePanel", "AdventureBtnObj"};
inline constexpr ScreenControl stopAutoBtn{"UIGamePanel", "stopAutoBtn"};
inline constexpr ScreenControl ADVENTURE_MAP_BTN{"UIGamePanel", "AdventureMapBtn"};
inline constexpr ScreenControl SIEGE_TAB{"UIAdventurePanel", "tabs/1"};
inline constexpr ScreenControl BOSS_TAB{"UIAdventurePanel", "tabs/2"};
inline constexpr ScreenControl TOTAL_BOSS_BTN{"UIThemeBossConfirmPopup", "totalBossBtn"};
inline constexpr ScreenControl TOTAL_BOSS_CONFIRM{"UITotalThemeBossPopup", "ConfirmBtn"};

// The size is deduced from the entries, so a control declared above but left out here raises no
// compile error and is simply missed by code that walks the array. The order is not quite that of
// the declarations, so an entry's position carries no meaning.
inline constexpr std::array ALL = {
    STAT_LEVEL_UP_10,
    STAT_LEVEL_UP_ALL,
    CharacterViewStatUpgradeTabObj,
    UPGRADE_10,
    CharacterViewAbilityTabObj,
    ABILITY_BTN,
    ABILITY_RESET,
    CharacterViewPassiveBtnObj,
    CharacterViewPromotionBtnObj,
    PROMOTION_BTN,
    CharacterViewMystericBtnObj,
    ItemViewManufactureTabObj,
    MANUFACTURE_SLOT_BTN,
    MANUFACTURE_BTN,
    ItemViewConsumableTabObj,
    ITEM_LIST,
    ItemViewEquipmentTabObj,
    ITEM_USE_ONE,
    SKILL_BOOK_USE_ALL,
    WORN_SLOTS,
    EQUIPMENT_LIST,
    EQUIP_BTN,
    LEFT_UPGRADE_BTN,
    SkillViewBuffTabObj,
    SKILL_LIST,
    SKILL_EQUIP_BTN,
    BATTLE_SKILL_LIST,
    DOLL_AUTO_EQUIP,
    DollViewBossTabBtnObj,
    BOSS_DOLL_ACQUIRE,
    ItemViewRunePanelBtnObj,
    RUNE_AUTO_EQUIP,
    RUNE_EQUIPPED_SLOTS,
    RUNE_UPGRADE_BTN,
    DOLL_SUMMON,
    RUNE_SUMMON,
    SKILL_SUMMON,
    StoreViewNormalItemTabObj,
    STORE_LIST,
    STORE_BUY_BTN,
    STORE_CONFIRM_BTN,
    StageBossBtnObj,
    AdventureBtnObj,
    stopAutoBtn,
    ADVENTURE_MAP_BTN,
    SIEGE_TAB,
    BOSS_TAB,
    TOTAL_BOSS_BTN,
    TOTAL_BOSS_CONFIRM,
};

}  // namespace TutorialControls
}  // namespace ember
