/*
 * Keeps the one list from which table names, row declarations and storage are generated. A table
 * is one `X(table, row, holder)` line; each user defines a macro with those three parameters,
 * passes it to `GAME_TABLES` and undefines it again. Adding a line therefore declares the row
 * struct and the getter, and in the source file creates the storage, the getter's body and the
 * entry that `Adopt` looks up by name. `StringInfoTable` stands outside the list because its key
 * is a string, while `Table` fixes the key type. Rows come in through `Adopt` and go out by const
 * reference.
 */
#pragma once

#include <any>
#include <string>

#include "core/containers/CustomDictionary.h"

/// Calls `X(table, row, holder)` for each of the game tables, in the order in which they load.
// clang-format off
#define GAME_TABLES(X) \
    X(ItemInfoTable, ItemInfoData, ItemInfoDataSO) \
    X(CollectionInfoTable, CollectionInfoData, CollectionInfoDataSO) \
    X(ManufactureInfoTable, ManufactureInfoData, ManufactureInfoDataSO) \
    X(LevelInfoTable, LevelInfoData, LevelInfoDataSO) \
    X(DollInfoTable, DollInfoData, DollInfoDataSO) \
    X(MystericPowerInfoTable, MystericPowerInfoData, MystericPowerInfoDataSO) \
    X(DarkPowerInfoTable, DarkPowerInfoData, DarkPowerInfoDataSO) \
    X(UserPassiveInfoTable, UserPassiveInfoData, UserPassiveInfoDataSO) \
    X(StageInfoTable, StageInfoData, StageInfoDataSO) \
    X(StageArrangeInfoTable, StageArrangeInfoData, StageArrangeInfoDataSO) \
    X(MonsterInfoTable, MonsterInfoData, MonsterInfoDataSO) \
    X(SkillInfoTable, SkillInfoData, SkillInfoDataSO) \
    X(MonsterLevelInfoTable, MonsterLevelInfoData, MonsterLevelInfoDataSO) \
    X(EffectInfoTable, EffectInfoData, EffectInfoDataSO) \
    X(StoreInfoTable, StoreInfoData, StoreInfoDataSO) \
    X(GachaLevelInfoTable, GachaLevelInfoData, GachaLevelInfoDataSO) \
    X(DropInfoTable, DropInfoData, DropInfoDataSO) \
    X(SummonItemInfoTable, SummonItemInfoData, SummonItemInfoDataSO) \
    X(ThemeInfoTable, ThemeInfoData, ThemeInfoDataSO) \
    X(PromotionInfoTable, PromotionInfoData, PromotionInfoDataSO) \
    X(PromotionStatInfoTable, PromotionStatInfoData, PromotionStatInfoDataSO) \
    X(AttendanceInfoTable, AttendanceInfoData, AttendanceInfoDataSO) \
    X(AbilityStatInfoTable, AbilityStatInfoData, AbilityStatInfoDataSO) \
    X(RuneInfoTable, RuneInfoData, RuneInfoDataSO) \
    X(RuneStatInfoTable, RuneStatInfoData, RuneStatInfoDataSO) \
    X(SummonRuneInfoTable, SummonRuneInfoData, SummonRuneInfoDataSO) \
    X(QuestInfoTable, QuestInfoData, QuestInfoDataSO) \
    X(MissionInfoTable, MissionInfoData, MissionInfoDataSO) \
    X(TrainingMissionInfoTable, TrainingMissionInfoData, TrainingMissionInfoDataSO) \
    X(StatUpgradeInfoTable, StatUpgradeInfoData, StatUpgradeInfoDataSO) \
    X(AchievementInfoTable, AchievementInfoData, AchievementInfoDataSO) \
    X(BossDollInfoTable, BossDollInfoData, BossDollInfoDataSO) \
    X(RuneCollectionInfoTable, RuneCollectionInfoData, RuneCollectionInfoDataSO) \
    X(DollCollectionInfoTable, DollCollectionInfoData, DollCollectionInfoDataSO) \
    X(SkillArousalStatInfoTable, SkillArousalStatInfoData, SkillArousalStatInfoDataSO) \
    X(CraftingStatInfoTable, CraftingStatInfoData, CraftingStatInfoDataSO) \
    X(SiegeRewardInfoTable, SiegeRewardInfoData, SiegeRewardInfoDataSO) \
    X(EventInfoTable, EventInfoData, EventInfoDataSO) \
    X(LevelMissionInfoTable, LevelMissionInfoData, LevelMissionInfoDataSO) \
    X(TraitInfoTable, TraitInfoData, TraitInfoDataSO) \
    X(RaidRewardInfoTable, RaidRewardInfoData, RaidRewardInfoDataSO) \
    X(GachaItemBoxInfoTable, GachaItemBoxInfoData, GachaItemBoxInfoDataSO) \
    X(GachaDollBoxInfoTable, GachaDollBoxInfoData, GachaDollBoxInfoDataSO) \
    X(SkillStoneInfoTable, SkillStoneInfoData, SkillStoneInfoDataSO) \
    X(SkillStoneCollectionInfoTable, SkillStoneCollectionInfoData, SkillStoneCollectionInfoDataSO) \
    X(RelicInfoTable, RelicInfoData, RelicInfoDataSO) \
    X(BlackMarketInfoTable, BlackMarketInfoData, BlackMarketInfoDataSO) \
    X(StatBookInfoTable, StatBookInfoData, StatBookInfoDataSO) \
    X(AideInfoTable, AideInfoData, AideInfoDataSO) \
    X(ArtifactInfoTable, ArtifactInfoData, ArtifactInfoDataSO) \
    X(BossDollPassiveInfoTable, BossDollPassiveInfoData, BossDollPassiveInfoDataSO) \
    X(PhantomInfoTable, PhantomInfoData, PhantomInfoDataSO) \
    X(PhantomPassiveInfoTable, PhantomPassiveInfoData, PhantomPassiveInfoDataSO) \
    X(SpecialEquipmentInfoTable, SpecialEquipmentInfoData, SpecialEquipmentInfoDataSO) \
    X(OrdealDungeonBuffInfoTable, OrdealDungeonBuffInfoData, OrdealDungeonBuffInfoDataSO) \
    X(MonsterRelationshipInfoTable, MonsterRelationshipInfoData, MonsterRelationshipInfoDataSO) \
    X(SoldierInfoTable, SoldierInfoData, SoldierInfoDataSO) \
    X(SoulStoneInfoTable, SoulStoneInfoData, SoulStoneInfoDataSO) \
    X(DrawEventInfoTable, DrawEventInfoData, DrawEventInfoDataSO) \
    X(UseItemEventInfoTable, UseItemEventInfoData, UseItemEventInfoDataSO) \
    X(ShowcaseInfoTable, ShowcaseInfoData, ShowcaseInfoDataSO) \
    X(SoldierTraitInfoTable, SoldierTraitInfoData, SoldierTraitInfoDataSO) \
    X(PotionInfoTable, PotionInfoData, PotionInfoDataSO) \
    X(FoodInfoTable, FoodInfoData, FoodInfoDataSO) \
    X(SpecialRelicInfoTable, SpecialRelicInfoData, SpecialRelicInfoDataSO)
// clang-format on

namespace ember {

// For the first entry this gives `struct ItemInfoData;`. A declaration is enough for the
// references below, so the row headers need not be included here and a changed row does not
// rebuild each user of this header.
#define DECLARE_ROW(Name, Row, Holder) struct Row;
// The declarations land in `ember`, so a listed row must be a struct of that name in this
// namespace. No semicolon follows the list, because the macro already ends each entry with one.
GAME_TABLES(DECLARE_ROW)
#undef DECLARE_ROW
struct StringInfoData;

// Keyed by a 64-bit id, so a plain `int` id also works as a key without loss. Naming the alias
// does not instantiate the dictionary, which is why `Row` may still be incomplete here; creating
// or reading a table needs the full row type.
template <class Row>
using Table = CustomDictionary<int64_t, Row>;

/// The rows of every table; read them through `TableManager`, with the row's header from tables/rows/.
/// A table is empty until it loads. References to tables and pointers to rows last for the whole run.
class GameTables {
public:
// For the first entry this gives `static const Table<ItemInfoData>& ItemInfoTable();`. The holder
// parameter stays unused, but must be there because the list passes three arguments. The const
// reference keeps readers from changing rows, which leaves `Adopt` as the one member that replaces
// them.
#define DECLARE_TABLE(Name, Row, Holder) static const Table<Row>& Name();
    GAME_TABLES(DECLARE_TABLE)
#undef DECLARE_TABLE

    static const CustomDictionary<std::string, StringInfoData>& StringInfoTable();

    /// Makes the named table share the rows of a loaded container.
    static void Adopt(std::string_view tableName, const std::any& container);
};

}  // namespace ember
