#pragma once

#include <vector>

#include "tables/GameTables.h"

/// Calls `X(cache, key, row)` for each cache of grouped rows.
// clang-format off
#define TABLE_CACHES(X) \
    X(CachedMystericPowerTable, int, MystericPowerInfoData) \
    X(CachedDropInfoTable, int64_t, DropInfoData) \
    X(CachedSummonItemInfoTable, int, SummonItemInfoData) \
    X(CachedStageInfoTable, int64_t, StageInfoData) \
    X(CachedAttendanceInfoTable, int64_t, AttendanceInfoData) \
    X(CachedAbilityStatInfoTable, StatType, AbilityStatInfoData) \
    X(CachedRuneStatTable, StatType, RuneStatInfoData) \
    X(CachedRuneInfoTable, int, RuneInfoData) \
    X(CachedSummonRuneInfoTable, int, SummonRuneInfoData) \
    X(CachedPromotionInfoTable, PromotionType, PromotionInfoData) \
    X(CachedAchievementInfoTable, AchievementType, AchievementInfoData) \
    X(CachedBossDollInfoTable, BossDollType, BossDollInfoData) \
    X(CachedArousalStatInfoTable, ArousalStatType, SkillArousalStatInfoData) \
    X(CachedCraftingStatInfoTable, StatType, CraftingStatInfoData) \
    X(CachedSiegeRewardInfoTable, SiegeRewardType, SiegeRewardInfoData) \
    X(CachedEventInfoTable, GameEventType, EventInfoData) \
    X(CachedGachaDollLevelTable, int, GachaLevelInfoData) \
    X(CachedGachaRuneLevelTable, int, GachaLevelInfoData) \
    X(CachedGachaSkillLevelTable, int, GachaLevelInfoData) \
    X(CachedTraitInfoTable, int, TraitInfoData) \
    X(CachedRaidRewardInfoTable, BossRaidType, RaidRewardInfoData) \
    X(CachedGachaItemBoxInfoTable, int, GachaItemBoxInfoData) \
    X(CachedGachaDollBoxInfoTable, int, GachaDollBoxInfoData) \
    X(CachedSkillStoneInfoTable, int, SkillStoneInfoData) \
    X(CachedRelicInfoTable, int, RelicInfoData) \
    X(CachedStatBookInfoTable, StatType, StatBookInfoData) \
    X(CachedArtifactInfoTable, int, ArtifactInfoData) \
    X(CachedBossDollPassiveInfoTable, BossDollType, BossDollPassiveInfoData) \
    X(CachedPhantomPassiveInfoTable, StatType, PhantomPassiveInfoData) \
    X(CachedSpecialEquipmentInfoTable, SpecialEquipmentType, SpecialEquipmentInfoData) \
    X(CachedMonsterRelationshipInfoTable, int, MonsterRelationshipInfoData) \
    X(CachedGachaMonsterRelationshipTable, int, GachaLevelInfoData) \
    X(CachedSoulStoneInfoTable, int64_t, SoulStoneInfoData) \
    X(CachedDrawEventInfoTable, int, DrawEventInfoData) \
    X(CachedUseItemEventInfoTable, UseItemEventType, UseItemEventInfoData) \
    X(CachedShowcaseInfoTable, int, ShowcaseInfoData) \
    X(CachedSoldierTraitInfoTable, int64_t, SoldierTraitInfoData) \
    X(CachedPotionInfoTable, int, PotionInfoData) \
    X(CachedFoodInfoTable, int, FoodInfoData) \
    X(CachedSpecialRelicInfoTable, int, SpecialRelicInfoData)
// clang-format on

namespace ember {

enum class AchievementType;
enum class ArousalStatType;
enum class BossDollType;
enum class BossRaidType;
enum class GameEventType;
enum class PromotionType;
enum class SiegeRewardType;
enum class SpecialEquipmentType;
enum class StatType;
enum class UseItemEventType;

/// A table's rows, grouped by one of their columns.
template <class Key, class Row>
using RowGroups = CustomDictionary<Key, std::vector<const Row*>>;

using IdLists = CustomDictionary<int64_t, std::vector<int64_t>>;

/// The lookups that are derived from the tables; read them through `TableManager`. A group keeps table
/// order, unless `MakeCacheTable` sorts it. They do not follow a reloaded table until they are made again.
class TableCaches {
public:
#define DECLARE_CACHE(Cache, Key, Row) static const RowGroups<Key, Row>& Cache();
    TABLE_CACHES(DECLARE_CACHE)
#undef DECLARE_CACHE

    /// By item id, the themes that drop the material, each once.
    static const IdLists& CachedMaterialThemeListMap();
    /// By skill id, the stages that drop its book, once for each drop.
    static const IdLists& CachedSkillBookStageListMap();

    static void MakeCacheTable();
    static void ClearCacheTable();
};

}  // namespace ember
