/*
 * Finds the sprite names of elements, stats, equipment slots, items, monsters, emblems and
 * portraits, and puts many of them on images. Names come from fixed lists keyed by type, from
 * table rows, or from patterns filled with numbers. Nearly all the setters go through
 * SetPublicSprite; only the monster relationships use another atlas. Setters that take an id check
 * the row before touching the image, while the default-icon setters go on with an empty name for
 * an unlisted type.
 */
#include "tables/wording/Icons.h"

#include "core/log/DebugWrapper.h"
#include "core/ports/Player.h"
#include "core/resources/ResourceManager.h"
#include "engine/widgets/Image.h"
#include "tables/TableManager.h"
#include "tables/rows/GrowthRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/MonsterRelationshipRows.h"
#include "tables/rows/StageRows.h"
#include "tables/rows/StoreRows.h"
#include "tables/types/ElementType.h"
#include "tables/types/RuneEquipType.h"
#include "tables/wording/Lookup.h"

namespace ember::CommonUI {

namespace {

constexpr std::pair<ElementType, const char*> ELEMENT_ICONS[] = {
    {ElementType::FIRE, "ui_icon_element_fire"},
    {ElementType::WATER, "ui_icon_element_water"},
    {ElementType::EARTH, "ui_icon_element_earth"},
    {ElementType::WIND, "ui_icon_element_wind"},
};

// A stat that is not listed has no icon, and GetStatIconResName returns the empty name for it
// without logging. ADD_HP and MOD_HP share one picture.
constexpr std::pair<StatType, const char*> STAT_ICONS[] = {
    {StatType::ADD_STR, "ui_icon_misc_stat_15"},
    {StatType::ADD_DEX, "ui_icon_misc_stat_21"},
    {StatType::ADD_POWER, "ui_icon_misc_stat_12"},
    {StatType::MOD_POWER, "ui_icon_misc_stat_mod_power"},
    {StatType::ADD_MIN_POWER, "ui_icon_misc_stat_8"},
    {StatType::ADD_MAX_POWER, "ui_icon_misc_stat_6"},
    {StatType::ADD_ACC, "ui_icon_misc_stat_2"},
    {StatType::ADD_EVA, "ui_icon_misc_stat_1"},
    {StatType::CRI_DMG, "ui_icon_misc_stat_13"},
    {StatType::ATK_SPEED, "ui_icon_misc_stat_atkspeed"},
    {StatType::MOVE_SPEED, "ui_icon_misc_stat_3"},
    {StatType::ADD_FIRE_POWER, "ui_icon_misc_stat_19"},
    {StatType::ADD_WATER_POWER, "ui_icon_misc_stat_17"},
    {StatType::ADD_EARTH_POWER, "ui_icon_misc_stat_11"},
    {StatType::ADD_WIND_POWER, "ui_icon_misc_stat_10"},
    {StatType::MOD_ELEMENTAL_POWER, "ui_icon_misc_stat_18"},
    {StatType::PENETRATION_CHANCE, "ui_icon_misc_stat_5"},
    {StatType::PENETRATION_DAMAGE, "ui_icon_misc_stat_20"},
    {StatType::BOSS_DOLL_MULTIPLE_STAT1, "ui_icon_misc_stat_22"},
    {StatType::BOSS_DOLL_MULTIPLE_STAT2, "ui_icon_misc_stat_23"},
    {StatType::ADD_HP, "ui_icon_misc_stat_hp"},
    {StatType::MOD_HP, "ui_icon_misc_stat_hp"},
    {StatType::MOD_SKILL_DMG, "ui_icon_misc_stat_skill"},
    {StatType::FINAL_DMG, "ui_icon_misc_stat_final"},
};

// Keyed by item type. COST, MATERIAL, CONSUMABLE and NORMAL share one gem picture, while each
// listed piece of equipment has its own.
constexpr std::pair<ItemType, const char*> EMPTY_SLOT_ICONS[] = {
    {ItemType::COST, "icon_bluegem_1"},       {ItemType::MATERIAL, "icon_bluegem_1"},
    {ItemType::CONSUMABLE, "icon_bluegem_1"}, {ItemType::NORMAL, "icon_bluegem_1"},
    {ItemType::SPECIAL, "ui_icon_all"},       {ItemType::WEAPON, "icon_weapon_1"},
    {ItemType::HELMET, "icon_helmet_1"},      {ItemType::ARMOR, "icon_armor_1"},
    {ItemType::LEGGINGS, "icon_leggings_10"}, {ItemType::GLOVE, "icon_glove_2"},
    {ItemType::SHIELD, "icon_shield_1"},      {ItemType::BOOTS, "icon_boots_1"},
    {ItemType::CHAKRAM, "icon_chakram_1"},
};

// Slots of the same kind share a picture, yet each needs its own entry: SetDefaultRuneIcon logs a
// slot that is missing here.
constexpr std::pair<RuneEquipType, const char*> EMPTY_RUNE_ICONS[] = {
    {RuneEquipType::EAR_RING_1, "icon_ear_ring_1"}, {RuneEquipType::EAR_RING_2, "icon_ear_ring_1"},
    {RuneEquipType::RING_1, "icon_ring_1"},         {RuneEquipType::RING_2, "icon_ring_1"},
    {RuneEquipType::RING_3, "icon_ring_1"},         {RuneEquipType::RING_4, "icon_ring_1"},
    {RuneEquipType::NECKLACE, "icon_necklace_1"},
};

void SetPublicSprite(Ref<Image> image, std::string_view name) {
    ResourceManager::SetSprite(image, ResourceType::ATLAS_PUBLIC, name);
}

// The enum's number becomes part of the sprite name, so a type numbered 3 gives "icon_player_3".
// Renumbering PromotionType would change which portraits are asked for.
std::string PortraitOf(PromotionType type) {
    return Format("{0}_{1}", "icon_player", static_cast<int>(type));
}

}  // namespace

std::string GetElementIconResName(ElementType type) {
    return Lookup(ELEMENT_ICONS, type).value_or("");
}

void SetElementIconImage(Ref<Image> image, ElementType type) {
    // Set in both directions, so an image hidden earlier for NONE appears again once it gets a
    // real element.
    image->SetActive(type != ElementType::NONE);
    if (type != ElementType::NONE) {
        SetPublicSprite(image, GetElementIconResName(type));
    }
}

std::string GetStatIconResName(StatType type) {
    return Lookup(STAT_ICONS, type).value_or("");
}

void SetCostImage(Ref<Image> image, int64_t itemId) {
    // Without a row the image keeps its former sprite, so a reused image can still show the
    // previous item.
    if (const ItemInfoData* item = TableManager::ItemInfoTable().TryGetValue(itemId)) {
        SetPublicSprite(image, item->ResName);
    }
}

void SetDefaultEquipmentIcon(Ref<Image> image, ItemType type) {
    // An unlisted type passes the empty name on without logging, unlike SetDefaultRuneIcon.
    SetPublicSprite(image, Lookup(EMPTY_SLOT_ICONS, type).value_or(""));
}

void SetDefaultRuneIcon(Ref<Image> image, RuneEquipType type) {
    const auto name = Lookup(EMPTY_RUNE_ICONS, type);
    if (!name) {
        // Logging does not end the function: the empty name is still handed to SetPublicSprite.
        DebugWrapper::LogErrorFormat(UNKNOWN_TYPE_MESSAGE, type);
    }
    SetPublicSprite(image, name.value_or(""));
}

void SetBlackMarketItemIcon(Ref<Image> iconImage, int64_t blackMarketId) {
    const BlackMarketInfoData* offer = TableManager::BlackMarketInfoTable().TryGetValue(blackMarketId);
    // The item is looked up only through an existing offer, so a found item also proves that offer
    // is not null in the block below.
    const ItemInfoData* item = offer ? TableManager::ItemInfoTable().TryGetValue(offer->ItemId) : nullptr;
    if (item) {
        // An offer's own picture wins over the item's. Both an empty ResName and the text "0" mean
        // that it has none. The item must exist even when the offer's picture is used.
        const bool hasOwnIcon = !offer->ResName.empty() && offer->ResName != "0";
        SetPublicSprite(iconImage, hasOwnIcon ? offer->ResName : item->ResName);
    }
}

void SetMonsterRelationshipUI(Ref<Image> image, int64_t id) {
    // Two steps: the id names a relationship, whose MonsterId leads to the monster that supplies
    // the sprite name. If either row is missing, the image stays as it was.
    const auto* relationship = TableManager::MonsterRelationshipInfoTable().TryGetValue(id);
    if (!relationship) {
        return;
    }

    if (const auto* monster = TableManager::MonsterInfoTable().TryGetValue(relationship->MonsterId)) {
        ResourceManager::SetSprite(image, ResourceType::ATLAS_MONSTER_RELATIONSHIP,
                                   Format("ui_icon_relationship_{0}", monster->ResName));
    }
}

// The id is the monster's own here, not that of a relationship as in SetMonsterRelationshipUI.
void SetMonsterIconUI(Ref<Image> image, int64_t id) {
    if (const MonsterInfoData* monster = TableManager::MonsterInfoTable().TryGetValue(id)) {
        SetPublicSprite(image, Format("ui_icon_{0}_extended", monster->ResName));
    }
}

// Both numbers go into the name unchecked: type 2 and index 5 give "qx_guildsimbol_2_5_single".
std::string GetGuildMarkIdIcon(int type, int index) {
    return Format("qx_guildsimbol_{0}_{1}_single", type, index);
}

std::string GetShockTroopdMarkIdIcon(int type, int index) {
    return Format("qx_ui_party_mark_{0}_{1}", type, index);
}

// Takes a row id. A plain integer selects this overload, because PromotionType is a scoped enum
// and does not convert; passing an appearance's number here would look up a row instead.
std::string GetPromotionIcon(int64_t promotionId) {
    const PromotionInfoData* promotion = TableManager::PromotionInfoTable().TryGetValue(promotionId);
    return PortraitOf(promotion ? promotion->PromotionType : PromotionType::RED1);
}

std::string GetPromotionIcon(PromotionType promotionType) {
    // The value is checked first, so a number outside the known appearances, such as one cast from
    // stored data, does not end up in a sprite name.
    return PortraitOf(IsKnownAppearance(static_cast<int>(promotionType)) ? promotionType
                                                                         : PromotionType::RED1);
}

}  // namespace ember::CommonUI
