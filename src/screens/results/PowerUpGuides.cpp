/*
 * Picks growth steps to suggest to the player and opens the screen where a chosen one is done.
 * `Find` walks the guide types in enum order, asks `Holds` about each until the slots are full,
 * and tops the list up with fillers. `Holds` answers through a red dot, a rule or one of the
 * helpers here, and nothing is stored between calls. Icons and words come from a table indexed by
 * the type's number, apart from the promotion icon. `Leads` and `Open` share one destination
 * lookup, so a guide that does not lead anywhere is also one that `Open` ignores.
 */
#include "screens/results/PowerUpGuides.h"

#include <algorithm>
#include <array>

#include "engine/scene/Node.h"
#include "player/UserInfoManager.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/boss_dolls/BossDollAbilityRules.h"
#include "player/rules/boss_dolls/BossDollRules.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/dolls/DollRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/red_dots/ReddotRules.h"
#include "player/rules/runes/RuneEquipmentRules.h"
#include "player/rules/runes/RuneRules.h"
#include "player/rules/skills/SkillRules.h"
#include "player/rules/stages/StageStartRules.h"
#include "screens/character/UICharacterView.h"
#include "screens/hud/MainEntries.h"
#include "screens/hud/UIMainTabView.h"
#include "screens/inventory/UIItemView.h"
#include "screens/store/UIStoreView.h"
#include "screens/tutorial/GuideControls.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/DollRows.h"
#include "tables/rows/GrowthRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/RuneRows.h"
#include "tables/types/BossDollType.h"
#include "tables/types/ItemType.h"
#include "tables/types/RuneEquipType.h"
#include "tables/wording/Icons.h"
#include "ui/red_dots/ReddotType.h"

namespace ember::PowerUpGuides {
namespace {

// Materials must cover this many makings of a recipe before the guide is shown: a recipe that
// takes 3 of an item needs 30 in stock.
constexpr int MATERIAL_TIMES = 10;
constexpr int LOWEST_GOOD_RUNE_GRADE = 4;
constexpr int BEST_DOLL_GRADE = 4;
constexpr int BEST_ABILITY_GRADE = 5;
constexpr int FIRST_ABILITY_PAGE = 0;
// Must stay equal to the number of guide types. With a larger count than rows, the rest of the
// array would be zeroed and `IconOf` would build a string from a null pointer.
constexpr int TYPE_COUNT = 24;

/// What the table says of each guide: its icon (empty for the promotion's) and its words.
struct GuideRow {
    const char* icon;
    TextId desc;
};

// Rows are read by the enum's number, so their order must follow PowerUpGuideType: CRAFT_EQUIPMENT
// is 10 and reads the eleventh row, the monster eye. A type put in the middle of the enum needs
// its row at the same place.
constexpr std::array<GuideRow, TYPE_COUNT> ROWS{{
    {"", TextId{9651}},
    {"ui_icon_misc_stat_15", TextId{9533}},
    {"ui_icon_misc_stat_10", TextId{10610}},
    {"", TextId{10762}},
    {"ui_icon_misc_stat_2", TextId{10429}},
    {"ui_icon_misc_powder_1", TextId{10471}},
    {"ui_icon_darkpower_1", TextId{9594}},
    {"icon_weapon_1", TextId{9600}},
    {"icon_armor_1", TextId{10100}},
    {"icon_helmet_1_blessing", TextId{9914}},
    {"ui_icon_monster_eye_1", TextId{9767}},
    {"icon_weapon_1_blessing", TextId{10590}},
    {"icon_ring_17", TextId{9779}},
    {"icon_necklace_39", TextId{10342}},
    {"icon_necklace_2", TextId{9657}},
    {"icon_ear_ring_19", TextId{9679}},
    {"ui_icon_effect_fireball_3", TextId{9843}},
    {"ui_icon_effect_creativekind8_2", TextId{9633}},
    {"ui_icon_commander", TextId{10564}},
    {"Barbarian2_idle_0", TextId{10114}},
    {"ui_icon_misc_stat_mod_power", TextId{10079}},
    {"icon_armor_3_blessing", TextId{10371}},
    {"ui_icon_misc_stat_8", TextId{10733}},
    {"ui_icon_map", TextId{9694}},
}};

/// Where a guide leads: a main tab, and the page of its view.
struct Destination {
    PowerUpGuideType type;
    MainTabType tab;
    int page = 0;
};

constexpr int CHARACTER_INFO_PAGE = 0;
constexpr int CHARACTER_UPGRADE_PAGE = 1;
constexpr int CHARACTER_PROMOTION_PAGE = 2;
constexpr int CHARACTER_ABILITY_PAGE = 3;
constexpr int ITEM_EQUIPMENT_PAGE = 0;
constexpr int ITEM_MANUFACTURE_PAGE = 1;
// The store's pages are numbered by StoreItemType, so this follows the enum rather than a number
// of its own.
constexpr int STORE_SUMMON_PAGE = static_cast<int>(StoreItemType::SUMMON);

// Looked up by type, so the order is free here. LEVEL_UP, ACQUIRE_MYSTERIC_POWER,
// ACQUIRE_USER_PASSIVE and CLEAR_STAGE have no row and so lead nowhere. The skill and doll rows
// leave the page at 0, which `Open` does not read for those tabs.
constexpr Destination DESTINATIONS[] = {
    {PowerUpGuideType::USE_STAT_POINT, MainTabType::CHARACTER, CHARACTER_INFO_PAGE},
    {PowerUpGuideType::UPGRADE_STAT, MainTabType::CHARACTER, CHARACTER_UPGRADE_PAGE},
    {PowerUpGuideType::TRY_PROMOTION, MainTabType::CHARACTER, CHARACTER_PROMOTION_PAGE},
    {PowerUpGuideType::RESET_ABILITY, MainTabType::CHARACTER, CHARACTER_ABILITY_PAGE},
    {PowerUpGuideType::MANUFACTURE_ITEM, MainTabType::ITEM, ITEM_MANUFACTURE_PAGE},
    {PowerUpGuideType::EQUIP_EQUIPMENT, MainTabType::ITEM, ITEM_EQUIPMENT_PAGE},
    {PowerUpGuideType::UPGRADE_EQUIPMENT, MainTabType::ITEM, ITEM_EQUIPMENT_PAGE},
    {PowerUpGuideType::CRAFT_EQUIPMENT, MainTabType::ITEM, ITEM_EQUIPMENT_PAGE},
    {PowerUpGuideType::REGISTER_EQUIPMENT_COLLECTION, MainTabType::ITEM, ITEM_EQUIPMENT_PAGE},
    {PowerUpGuideType::EQUIP_RUNE, MainTabType::ITEM, ITEM_EQUIPMENT_PAGE},
    {PowerUpGuideType::UPGRADE_RUNE, MainTabType::ITEM, ITEM_EQUIPMENT_PAGE},
    {PowerUpGuideType::GACHA_RUNE, MainTabType::SHOP, STORE_SUMMON_PAGE},
    {PowerUpGuideType::EQUIP_SKILL, MainTabType::SKILL},
    {PowerUpGuideType::UPGRADE_SKILL, MainTabType::SKILL},
    {PowerUpGuideType::AROUSE_SKILL, MainTabType::SKILL},
    {PowerUpGuideType::EQUIP_DOLL, MainTabType::DOLL},
    {PowerUpGuideType::GACHA_DOLL, MainTabType::SHOP, STORE_SUMMON_PAGE},
    {PowerUpGuideType::USE_BOSS_DOLL_STAT_POINT, MainTabType::DOLL},
    {PowerUpGuideType::EQUIP_BOSS_DOLL_EQUIPMENT, MainTabType::DOLL},
    {PowerUpGuideType::RESET_BOSS_DOLL_ABILITY, MainTabType::DOLL},
};

const Destination* DestinationOf(PowerUpGuideType type) {
    const auto* found = std::ranges::find(DESTINATIONS, type, &Destination::type);
    // The end test must come first, as `found` may not be read when nothing matched. A tab that
    // MainEntries does not have counts as no destination, which keeps `Leads` from promising a
    // screen that `Open` cannot reach.
    return found == std::end(DESTINATIONS) || !MainEntries::HasTab(found->tab) ? nullptr : found;
}

template <class View>
void OpenPage(int page) {
    // When the view is not found the tab stays open and just the choice of page is dropped.
    if (View* view = Node::FindComponent<View>()) {
        view->OnTabBtnClick(page);
    }
}

// In the order they are added, which is not that of the enum. CLEAR_STAGE and LEVEL_UP can enter
// the list only from here, because `Holds` answers false for both.
constexpr PowerUpGuideType FILLERS[] = {PowerUpGuideType::CLEAR_STAGE, PowerUpGuideType::LEVEL_UP,
                                        PowerUpGuideType::MANUFACTURE_ITEM};
constexpr ItemType BOSS_DOLL_SLOTS[] = {ItemType::WEAPON, ItemType::HELMET, ItemType::ARMOR};

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

bool ShowsReddot(ReddotType type) {
    return User().Reddots().ShowReddot(type, /*forcedCheck=*/true);
}

// One recipe that passes is enough, so the walk ends at the first. A recipe has five material
// places; a place with an id of 0 or below is unused and counts as met.
bool CanManufacture() {
    const ItemRules& items = User().Items();
    for (const auto& [id, row] : TableManager::ManufactureInfoTable()) {
        const std::array<std::pair<int64_t, int64_t>, 5> materials{{{row.MatId1, row.MatValue1},
                                                                    {row.MatId2, row.MatValue2},
                                                                    {row.MatId3, row.MatValue3},
                                                                    {row.MatId4, row.MatValue4},
                                                                    {row.MatId5, row.MatValue5}}};
        const bool owned = std::ranges::all_of(materials, [&](const auto& material) {
            return material.first <= 0 ||
                   items.CheckItemEnough(material.first, material.second * MATERIAL_TIMES);
        });
        if (owned) {
            return true;
        }
    }
    return false;
}

// Gives one entry for each slot from WEAPON to CHAKRAM and keeps the null of a slot with nothing
// in it. `LacksEquipment` depends on those nulls, and the other callers must test for them. The
// loop steps through the enum's numbers, so a type placed between the two ends becomes a slot here
// too.
std::vector<UserEquipmentInfo*> EquippedEquipment() {
    std::vector<UserEquipmentInfo*> worn;
    for (int slot = static_cast<int>(ItemType::WEAPON); slot <= static_cast<int>(ItemType::CHAKRAM); ++slot) {
        worn.push_back(User().Equipment().GetEquippedEquipmentInfo(static_cast<ItemType>(slot)));
    }
    return worn;
}

bool LacksEquipment() {
    return std::ranges::any_of(EquippedEquipment(), [](const UserEquipmentInfo* piece) { return !piece; });
}

bool CanUpgradeEquipment() {
    return std::ranges::any_of(EquippedEquipment(), [](const UserEquipmentInfo* piece) {
        // A piece that has reached SafeEquipmentUpgrade no longer counts, even if it could be
        // upgraded further.
        return piece && piece->Upgrade < GameVariables::SafeEquipmentUpgrade;
    });
}

bool CanCraftEquipment() {
    // Crafting takes at least one monster eye, so without it the equipment need not be looked at.
    if (!User().Items().CheckItemEnough(GameVariables::MonsterEyeId, 1)) {
        return false;
    }
    return std::ranges::any_of(EquippedEquipment(), [](const UserEquipmentInfo* piece) {
        // An id of 0 in the list marks a crafting place without a stat; one such place on any worn
        // piece is enough.
        return piece && std::ranges::find(piece->CraftingStatIdList, 0) != piece->CraftingStatIdList.end();
    });
}

// Unlike `EquippedEquipment`, this leaves out empty slots and keys without a rune, so the result
// holds no null and the callers read each rune without a test.
std::vector<const UserRuneInfo*> EquippedRunes() {
    std::vector<const UserRuneInfo*> runes;
    for (const auto& [slot, dbKey] : User().RuneEquipment().GetEquippedRuneMap()) {
        if (dbKey != 0) {
            if (const UserRuneInfo* rune = User().Runes().GetUserRuneInfo(dbKey)) {
                runes.push_back(rune);
            }
        }
    }
    return runes;
}

bool LacksRune() {
    // Kept in a local because `Find` returns a pointer into the map, which must live as long as
    // the loop.
    const auto equipped = User().RuneEquipment().GetEquippedRuneMap();
    // Goes by the slots and not by the map's entries, since a slot may have no entry at all; that
    // and a key of 0 both count as empty.
    for (int slot = static_cast<int>(RuneEquipType::EAR_RING_1);
         slot <= static_cast<int>(RuneEquipType::NECKLACE); ++slot) {
        const int64_t* dbKey = equipped.Find(static_cast<RuneEquipType>(slot));
        if (!dbKey || *dbKey == 0) {
            return true;
        }
    }
    return false;
}

// With no rune worn there is nothing to test and the answer is false; the empty slots are what
// `LacksRune` reports.
bool CanUpgradeRune() {
    return std::ranges::any_of(EquippedRunes(), [](const UserRuneInfo* rune) {
        return rune->Upgrade < GameVariables::MaxRuneUpgradeLevel;
    });
}

bool CanDrawBetterRune() {
    return std::ranges::any_of(EquippedRunes(), [](const UserRuneInfo* rune) {
        const RuneInfoData* row = TableManager::RuneInfoTable().TryGetValue(rune->RuneId);
        // A worn rune of grade 3 asks for a draw and one of grade 4 does not. A rune without a
        // table row is passed over.
        return row && row->Grade < LOWEST_GOOD_RUNE_GRADE;
    });
}

bool LacksSkill() {
    const SkillRules& skills = User().Skills();
    const auto& slots = skills.GetEquippedSkills();
    // The opened index is itself included: with an index of 2, slots 0, 1 and 2 are checked. The
    // size test keeps the read inside the list should the index run past it.
    for (int index = 0; index <= skills.GetOpenedSkillSlotIndex() && index < static_cast<int>(slots.size());
         ++index) {
        if (!slots[static_cast<size_t>(index)] || slots[static_cast<size_t>(index)]->SkillId == 0) {
            return true;
        }
    }
    return false;
}

bool CanDrawBetterDoll() {
    const DollInfoData* doll = TableManager::DollInfoTable().TryGetValue(User().Dolls().GetSummonedDollId());
    // An id without a row gives false, so having no doll is left to EQUIP_DOLL and does not also
    // ask for a better one.
    return doll && doll->Grade < BEST_DOLL_GRADE;
}

// Runs the test on each boss doll type that has data and stops at the first that passes. Types
// without data are skipped, so the test always gets a real record.
template <class Test>
bool AnyBossDoll(Test test) {
    for (const BossDollType type : EnumValues<BossDollType>()) {
        if (UserBossDollData* doll = User().BossDolls().GetBossDollData(type); doll && test(type, *doll)) {
            return true;
        }
    }
    return false;
}

bool CanResetBossDollAbility() {
    BossDollAbilityRules& abilities = User().BossDollAbilities();
    for (const BossDollType type : EnumValues<BossDollType>()) {
        for (const UserAbilityStatInfo* line : abilities.GetBossDollAbilityList(type, FIRST_ABILITY_PAGE)) {
            const AbilityStatInfoData* row =
                line ? TableManager::AbilityStatInfoTable().TryGetValue(line->StatId) : nullptr;
            // A missing line, one with stat 0, one without a table row and one below grade 5 all
            // count as worth replacing. The null test stands before the reads of `line` and `row`,
            // and whether the reset can be done is then left to the rules.
            if (!line || line->StatId == 0 || !row || row->Grade < BEST_ABILITY_GRADE) {
                return abilities.CanResetBossDollAbilityStat(type, FIRST_ABILITY_PAGE);
            }
        }
    }
    return false;
}

}  // namespace

bool Holds(PowerUpGuideType type) {
    // Serves only as the argument of CanStartPromotionStage; its value is not read afterwards.
    int64_t nextPromotion = 0;
    switch (type) {
        case PowerUpGuideType::LEVEL_UP:
        // These are never found by a test and reach the player as fillers.
        case PowerUpGuideType::CLEAR_STAGE:
            return false;
        case PowerUpGuideType::USE_STAT_POINT:
            return ShowsReddot(ReddotType::CAN_USE_STAT_POINT);
        case PowerUpGuideType::UPGRADE_STAT:
            return ShowsReddot(ReddotType::CAN_STAT_UPGRADE);
        case PowerUpGuideType::TRY_PROMOTION:
            return User().StageStarts().CanStartPromotionStage(nextPromotion);
        case PowerUpGuideType::RESET_ABILITY:
            return ShowsReddot(ReddotType::CAN_RESET_ABILITY);
        case PowerUpGuideType::ACQUIRE_MYSTERIC_POWER:
            return ShowsReddot(ReddotType::CAN_ACQUIRE_MYSTERIC_POWER);
        case PowerUpGuideType::ACQUIRE_USER_PASSIVE:
            return ShowsReddot(ReddotType::CAN_ACQUIRE_USER_PASSIVE);
        case PowerUpGuideType::MANUFACTURE_ITEM:
            return CanManufacture();
        case PowerUpGuideType::EQUIP_EQUIPMENT:
            return LacksEquipment();
        case PowerUpGuideType::UPGRADE_EQUIPMENT:
            return CanUpgradeEquipment();
        case PowerUpGuideType::CRAFT_EQUIPMENT:
            return CanCraftEquipment();
        case PowerUpGuideType::REGISTER_EQUIPMENT_COLLECTION:
            return ShowsReddot(ReddotType::CAN_ADD_COLLECTION);
        case PowerUpGuideType::EQUIP_RUNE:
            return LacksRune();
        case PowerUpGuideType::UPGRADE_RUNE:
            return CanUpgradeRune();
        case PowerUpGuideType::GACHA_RUNE:
            return CanDrawBetterRune();
        case PowerUpGuideType::EQUIP_SKILL:
            return LacksSkill();
        case PowerUpGuideType::UPGRADE_SKILL:
            return ShowsReddot(ReddotType::CAN_UPGRADE_SKILL);
        case PowerUpGuideType::AROUSE_SKILL:
            return ShowsReddot(ReddotType::CAN_AROUSE_SKILL);
        case PowerUpGuideType::EQUIP_DOLL:
            // An id of 0 or below means that no doll is summoned.
            return User().Dolls().GetSummonedDollId() <= 0;
        case PowerUpGuideType::GACHA_DOLL:
            return CanDrawBetterDoll();
        case PowerUpGuideType::USE_BOSS_DOLL_STAT_POINT:
            return AnyBossDoll([](BossDollType doll, const UserBossDollData&) {
                return User().BossDolls().GetRemainBossDollStat(doll) > 0;
            });
        case PowerUpGuideType::EQUIP_BOSS_DOLL_EQUIPMENT:
            return AnyBossDoll([](BossDollType, const UserBossDollData& doll) {
                // True when a doll lacks at least one of weapon, helmet and armour in its map.
                return std::ranges::any_of(
                    BOSS_DOLL_SLOTS, [&](ItemType slot) { return !doll.EquippedItemMap.Contains(slot); });
            });
        case PowerUpGuideType::RESET_BOSS_DOLL_ABILITY:
            return CanResetBossDollAbility();
    }
    // Reached by a value outside the named types, which then holds nothing.
    return false;
}

std::vector<PowerUpGuideType> Find(int slotCount) {
    std::vector<PowerUpGuideType> guides;
    // A negative count becomes 0 and gives an empty list; cast as it is, -1 would turn into a huge
    // size and let every guide through.
    const auto count = static_cast<size_t>(std::max(slotCount, 0));
    // Enum order is the priority, and the tests stop once the list is full: with two slots and
    // types 1, 7 and 12 holding, the result is 1 and 7.
    for (const PowerUpGuideType type : EnumValues<PowerUpGuideType>()) {
        if (guides.size() >= count) {
            break;
        }
        if (Holds(type)) {
            guides.push_back(type);
        }
    }
    // With three slots and one guide found, CLEAR_STAGE and LEVEL_UP fill the rest. There are
    // three fillers, so a large count can still give a shorter list.
    for (const PowerUpGuideType filler : FILLERS) {
        if (guides.size() >= count) {
            break;
        }
        guides.push_back(filler);
    }
    return guides;
}

std::string IconOf(PowerUpGuideType type) {
    // Both show the icon of the player's present promotion, which changes as they advance, so
    // their table rows hold an empty icon. A promotion without a row gives an empty string.
    if (type == PowerUpGuideType::LEVEL_UP || type == PowerUpGuideType::TRY_PROMOTION) {
        const int64_t promotion = User().Character().GetPromotion();
        return TableManager::PromotionInfoTable().TryGetValue(promotion)
                   ? CommonUI::GetPromotionIcon(promotion)
                   : std::string{};
    }
    return ROWS[static_cast<size_t>(type)].icon;
}

TextId DescOf(PowerUpGuideType type) {
    return ROWS[static_cast<size_t>(type)].desc;
}

bool Leads(PowerUpGuideType type) {
    return DestinationOf(type) != nullptr;
}

void Open(PowerUpGuideType type) {
    const Destination* destination = DestinationOf(type);
    if (!destination) {
        return;
    }
    // The tab is opened before the page is chosen, because the page is set on that tab's own view.
    GuideControls::OpenTab(destination->tab);
    switch (destination->tab) {
        case MainTabType::CHARACTER:
            OpenPage<UICharacterView>(destination->page);
            break;
        case MainTabType::ITEM:
            OpenPage<UIItemView>(destination->page);
            break;
        case MainTabType::SHOP:
            OpenPage<UIStoreView>(destination->page);
            break;
        // The skill and doll tabs come here: opening the tab is all they need.
        default:
            break;
    }
}

}  // namespace ember::PowerUpGuides
