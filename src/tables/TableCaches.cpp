/*
 * Builds lookups over the loaded tables: one pass over a table gathers its rows into lists by a
 * key, so that later reads find a whole group at once. A single `Caches` object holds every
 * lookup, and the accessors hand out const references into it. The row lists hold addresses, not
 * copies, so they are good only while the tables keep those rows in place. `MakeCacheTable`
 * therefore has to follow the loading of the tables, and has to run again after one is replaced.
 */
#include "tables/TableCaches.h"

#include "core/log/DebugWrapper.h"
#include "engine/base/Format.h"
#include "engine/base/OrderedSet.h"
#include "engine/base/Resettable.h"
#include "tables/ItemKinds.h"
#include "tables/rows/AllRows.h"
#include "tables/types/BossRaidType.h"

namespace ember {

namespace {

// A key gets its list together with its first entry, so no list is ever empty and an unused key
// has none at all. This only appends: filling a cache twice would list each entry twice.
template <class Key, class Value>
void AddDataToDictionary(CustomDictionary<Key, std::vector<Value>>& cachedDictionary, Key key, Value data) {
    std::vector<Value>* list = cachedDictionary.GetValue(key);
    if (!list) {
        list = &cachedDictionary.Add(key, {});
    }
    list->push_back(data);
}

// `Field` is deduced apart from `Key`, so a column may have another type than the key of its
// cache; the cast bridges the two.
template <class Key, class Row, class Field>
void Group(RowGroups<Key, Row>& cache, const Table<Row>& table, Field Row::* keyColumn) {
    for (const auto& [id, row] : table) {
        AddDataToDictionary(cache, static_cast<Key>(row.*keyColumn), &row);
    }
}

// Ascending by the column. The sort is stable, so rows with equal values stay in table order:
// levels 2, 1, 2 become 1, then the first 2, then the second.
template <class Key, class Row, class Field>
void SortGroups(RowGroups<Key, Row>& cache, Field Row::* sortColumn) {
    // Entries are read-only while walked, so each list is fetched again by its key to be changed.
    // Only the order inside a list changes, never the keys, which keeps the walk valid.
    for (const auto& entry : cache) {
        std::ranges::stable_sort(*cache.GetValue(entry.first), {}, sortColumn);
    }
}

bool IsSkillBook(const ItemInfoData& item) {
    return item.LinkType == ItemLinkType::SKILL_BOOK;
}

// Tests the item's type, while `IsSkillBook` tests its link, so one item can pass both. `listDrop`
// asks for the book first and then files the item as a book only.
bool IsMaterial(const ItemInfoData& item) {
    return item.Type == ItemType::MATERIAL || item.Type == ItemType::CONSUMABLE ||
           item.Type == ItemType::NORMAL;
}

/// By drop group, the skill books and materials in it.
RowGroups<int64_t, ItemInfoData> FindBookAndMaterialDrops() {
    RowGroups<int64_t, ItemInfoData> itemsByGroup;
    for (const auto& [id, drop] : GameTables::DropInfoTable()) {
        const ItemInfoData* item = GameTables::ItemInfoTable().TryGetValue(drop.ItemId);
        // Drops of unknown items are left out, and so is group 0, so a stage whose drop column
        // holds 0 finds nothing. An item with two rows in one group is entered twice.
        if (item && drop.GroupNo > 0 && (IsSkillBook(*item) || IsMaterial(*item))) {
            AddDataToDictionary(itemsByGroup, drop.GroupNo, item);
        }
    }
    return itemsByGroup;
}

// Stages of unknown themes are left out too. The lock is read only while the caches are built, so
// a change to it shows after the next `MakeCacheTable`.
std::vector<const StageInfoData*> FindStagesOfOpenThemes() {
    std::vector<const StageInfoData*> stages;
    for (const auto& [id, stage] : GameTables::StageInfoTable()) {
        const ThemeInfoData* theme = GameTables::ThemeInfoTable().TryGetValue(stage.ThemeId);
        if (theme && !theme->IsLock) {
            stages.push_back(&stage);
        }
    }
    return stages;
}

/// Holds the caches and fills them. It derives from the tables only to name them shortly.
struct Caches : GameTables {
#define STORE_CACHE(Cache, Key, Row) RowGroups<Key, Row> Cache;
    // Each entry of the macro list becomes a member here and an accessor of the same name below. A
    // new entry has its storage at once, but stays empty until one of these methods fills it.
    TABLE_CACHES(STORE_CACHE)
#undef STORE_CACHE
    IdLists CachedMaterialThemeListMap;
    IdLists CachedSkillBookStageListMap;

    void GroupItems();
    void GroupGrowth();
    void GroupCompanions();
    void GroupStagesAndEvents();
    void GroupGachaLevels();
    void GroupSiegeRewards();
    void MakeSkillAndMaterialDropInfo();

    RowGroups<int, GachaLevelInfoData>* GachaLevelsOf(GachaType type);
};

void Caches::GroupItems() {
    Group(CachedDropInfoTable, DropInfoTable(), &DropInfoData::GroupNo);
    Group(CachedSummonItemInfoTable, SummonItemInfoTable(), &SummonItemInfoData::GroupNo);
    Group(CachedSummonRuneInfoTable, SummonRuneInfoTable(), &SummonRuneInfoData::GroupNo);
    Group(CachedCraftingStatInfoTable, CraftingStatInfoTable(), &CraftingStatInfoData::StatType);
    Group(CachedGachaItemBoxInfoTable, GachaItemBoxInfoTable(), &GachaItemBoxInfoData::GroupNo);
    Group(CachedGachaDollBoxInfoTable, GachaDollBoxInfoTable(), &GachaDollBoxInfoData::GroupNo);
    Group(CachedSpecialEquipmentInfoTable, SpecialEquipmentInfoTable(), &SpecialEquipmentInfoData::Type);
    Group(CachedShowcaseInfoTable, ShowcaseInfoTable(), &ShowcaseInfoData::GroupId);
}

void Caches::GroupGrowth() {
    Group(CachedRuneStatTable, RuneStatInfoTable(), &RuneStatInfoData::StatType);
    Group(CachedMystericPowerTable, MystericPowerInfoTable(), &MystericPowerInfoData::GroupNo);
    Group(CachedRuneInfoTable, RuneInfoTable(), &RuneInfoData::Grade);
    Group(CachedAbilityStatInfoTable, AbilityStatInfoTable(), &AbilityStatInfoData::StatType);
    Group(CachedPromotionInfoTable, PromotionInfoTable(), &PromotionInfoData::PromotionType);
    Group(CachedArousalStatInfoTable, SkillArousalStatInfoTable(), &SkillArousalStatInfoData::ArousalType);
    Group(CachedTraitInfoTable, TraitInfoTable(), &TraitInfoData::GroupId);
    Group(CachedSkillStoneInfoTable, SkillStoneInfoTable(), &SkillStoneInfoData::Grade);
    Group(CachedRelicInfoTable, RelicInfoTable(), &RelicInfoData::RelicType);
    Group(CachedStatBookInfoTable, StatBookInfoTable(), &StatBookInfoData::StatType);
    Group(CachedSpecialRelicInfoTable, SpecialRelicInfoTable(), &SpecialRelicInfoData::PageNo);

    SortGroups(CachedRuneStatTable, &RuneStatInfoData::Level);
}

void Caches::GroupCompanions() {
    Group(CachedBossDollInfoTable, BossDollInfoTable(), &BossDollInfoData::DollType);
    Group(CachedArtifactInfoTable, ArtifactInfoTable(), &ArtifactInfoData::GroupNo);
    Group(CachedBossDollPassiveInfoTable, BossDollPassiveInfoTable(), &BossDollPassiveInfoData::BossDollType);
    Group(CachedPhantomPassiveInfoTable, PhantomPassiveInfoTable(), &PhantomPassiveInfoData::StatType);
    Group(CachedMonsterRelationshipInfoTable, MonsterRelationshipInfoTable(),
          &MonsterRelationshipInfoData::Tier);
    Group(CachedSoulStoneInfoTable, SoulStoneInfoTable(), &SoulStoneInfoData::SoldierId);
    Group(CachedSoldierTraitInfoTable, SoldierTraitInfoTable(), &SoldierTraitInfoData::SoldierId);
    Group(CachedPotionInfoTable, PotionInfoTable(), &PotionInfoData::GroupNo);
    Group(CachedFoodInfoTable, FoodInfoTable(), &FoodInfoData::GroupNo);

    SortGroups(CachedMonsterRelationshipInfoTable, &MonsterRelationshipInfoData::Id);
}

void Caches::GroupStagesAndEvents() {
    Group(CachedStageInfoTable, StageInfoTable(), &StageInfoData::ThemeId);
    Group(CachedAttendanceInfoTable, AttendanceInfoTable(), &AttendanceInfoData::GroupId);
    Group(CachedAchievementInfoTable, AchievementInfoTable(), &AchievementInfoData::AchievementType);
    Group(CachedEventInfoTable, EventInfoTable(), &EventInfoData::EventType);
    Group(CachedRaidRewardInfoTable, RaidRewardInfoTable(), &RaidRewardInfoData::BossRaidType);
    Group(CachedDrawEventInfoTable, DrawEventInfoTable(), &DrawEventInfoData::Level);
    Group(CachedUseItemEventInfoTable, UseItemEventInfoTable(), &UseItemEventInfoData::EventType);

    // Both kinds of group run by rising id, so the first entry of each is the row with its lowest
    // id.
    SortGroups(CachedStageInfoTable, &StageInfoData::Id);
    SortGroups(CachedAttendanceInfoTable, &AttendanceInfoData::Id);
}

// Filling and sorting both go through this, so a gacha type is tied to its cache in one place. A
// type without a cache gives null.
RowGroups<int, GachaLevelInfoData>* Caches::GachaLevelsOf(GachaType type) {
    switch (type) {
        case GachaType::DOLL:
            return &CachedGachaDollLevelTable;
        case GachaType::RUNE:
            return &CachedGachaRuneLevelTable;
        case GachaType::ATTAK_SKILL:
            return &CachedGachaSkillLevelTable;
        case GachaType::MONSTER_RELATIONSHIP:
            return &CachedGachaMonsterRelationshipTable;
    }
    return nullptr;
}

// One table feeds four caches, parted by gacha type and then grouped by level. Rows of other types
// are passed over without a log.
void Caches::GroupGachaLevels() {
    for (const auto& [id, row] : GachaLevelInfoTable()) {
        if (auto* cache = GachaLevelsOf(row.Type)) {
            AddDataToDictionary(*cache, row.Level, &row);
        }
    }

    // Within a level these run by rising grade or tier, while the monster relationship groups keep
    // table order. A type named here must have a case in `GachaLevelsOf`, since the result is
    // dereferenced.
    for (const GachaType type : {GachaType::DOLL, GachaType::RUNE, GachaType::ATTAK_SKILL}) {
        SortGroups(*GachaLevelsOf(type), &GachaLevelInfoData::GradeOrTier);
    }
}

// The key is no column of the row but is worked out from the reward id, so `Group` cannot serve
// here. A row whose id gives no type is logged and left out, and the rest go on.
void Caches::GroupSiegeRewards() {
    for (const auto& [id, row] : SiegeRewardInfoTable()) {
        if (const auto type = GetSiegeRewardTypeBySiegeRewardItemId(row.RewardId)) {
            AddDataToDictionary(CachedSiegeRewardInfoTable, *type, &row);
        } else {
            DebugWrapper::LogError(Format("{0} 가 이상하여 siegeRewardType 값을 찾을 수 없음", row.RewardId));
        }
    }
}

// Joins drops to stages through the drop group number. It reads the tables themselves and none of
// the caches, so it does not depend on the steps before it.
void Caches::MakeSkillAndMaterialDropInfo() {
    const auto itemsByGroup = FindBookAndMaterialDrops();
    const auto stages = FindStagesOfOpenThemes();
    // The pairs of item and theme already listed. If material 5 drops in stages 11 and 12 of theme
    // 3, the pair (5, 3) is new only once, so theme 3 is listed once.
    OrderedSet<std::pair<int64_t, int64_t>> listedThemes;

    const auto listDrop = [&](const ItemInfoData& item, const StageInfoData& stage) {
        if (IsSkillBook(item)) {
            // Filed under the linked skill, not the item, so two books of one skill share a list.
            // The braces give the key the dictionary's exact type, which the template's deduction
            // needs.
            AddDataToDictionary(CachedSkillBookStageListMap, int64_t{item.LinkId}, stage.Id);
        } else if (listedThemes.Add({item.Id, stage.ThemeId})) {
            AddDataToDictionary(CachedMaterialThemeListMap, item.Id, stage.ThemeId);
        }
    };

    // The column is the outer loop, so the ordinary drops of all stages are listed before any boss
    // drop. A material that drops from a boss in theme 1 and ordinarily in theme 2 gets the list
    // 2, 1.
    for (const auto groupColumn : {&StageInfoData::DropItemGroupNo, &StageInfoData::BossDropItemGroupNo}) {
        for (const StageInfoData* stage : stages) {
            if (const auto* items = itemsByGroup.GetValue(stage->*groupColumn)) {
                for (const ItemInfoData* item : *items) {
                    listDrop(*item, *stage);
                }
            }
        }
    }
}

Resettable<Caches> caches;

}  // namespace

#define DEFINE_CACHE(Cache, Key, Row)                 \
    const RowGroups<Key, Row>& TableCaches::Cache() { \
        return caches->Cache;                         \
    }
TABLE_CACHES(DEFINE_CACHE)
#undef DEFINE_CACHE

const IdLists& TableCaches::CachedMaterialThemeListMap() {
    return caches->CachedMaterialThemeListMap;
}

const IdLists& TableCaches::CachedSkillBookStageListMap() {
    return caches->CachedSkillBookStageListMap;
}

// Clearing first is what allows repeated calls, because each step below appends to what is there.
void TableCaches::MakeCacheTable() {
    ClearCacheTable();

    caches->GroupItems();
    caches->GroupGrowth();
    caches->GroupCompanions();
    caches->GroupStagesAndEvents();
    caches->GroupGachaLevels();
    caches->GroupSiegeRewards();
    caches->MakeSkillAndMaterialDropInfo();
}

// Assigning a fresh object empties every lookup, so a new cache needs no line here. Groups looked
// up earlier must be looked up again afterwards.
void TableCaches::ClearCacheTable() {
    *caches = Caches();
}

}  // namespace ember
