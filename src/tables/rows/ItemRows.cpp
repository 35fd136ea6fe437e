/*
 * Names the columns of the tables for items, their recipes, bonuses and drops. Most of these
 * structs have an Id, but CollectionInfoData returns ItemId from its own GetKey. Its value columns
 * carry the upgrade level in their names and jump from 0 to 4, so the number is not a running
 * index. ShowcaseInfoData does the same with 5, 7, 9 and 11, and there each level has a stat type
 * of its own.
 */
#include "tables/rows/ItemRows.h"

#include "tables/format/Columns.h"

namespace ember {

// The names of the increases follow no single pattern: BaseStr goes with AddStrUp, BaseModStr with
// AddModStr and BaseMinPower with MinPowerUp. Take each name from the struct instead of deriving
// it from its base value.
TABLE_COLUMNS(ItemInfoData, Id, Name, Desc, ResName, Type, Grade, Weight, MultipleCraftingStat, IsBlessed,
              LinkType, LinkId, BaseStr, AddStrUp, BaseModStr, AddModStr, BaseDex, AddDexUp, BaseLuk,
              AddLukUp, BaseMinPower, MinPowerUp, BaseMaxPower, MaxPowerUp, SkillDmg, AddSkillDmg, BaseAcc,
              AccUp, BaseModPower, ModPowerUp, BaseAddTime, AddTimeUp, BaseModTime, AddModTime, BaseEva,
              EvaUp, BaseCriChance, CriChanceUp, BaseCriDmg, CriDmgUp, BaseAtkSpeed, AtkSpeedUp,
              BaseMoveSpeed, MoveSpeedUp, BaseBlockNockback, BlockNockbackUp, BaseDouble, AddDoubleUp,
              BasePenetrationChance, AddPenetrationChance, BasePenetrationDmg, AddPenetrationDamage,
              BaseElementCounterDamage, AddElementCounterDamage, SellPrice, SkillId, SkillTriggerType,
              SkillChance, AddSkillChance, IsOnCurrencyPanel, ChanceGroupId)

TABLE_COLUMNS(CollectionInfoData, ItemId, StatType, StatValue0, StatValue4, StatValue5, StatValue6,
              StatValue7, StatValue8, StatValue9, StatValue10, Show)

TABLE_COLUMNS(ManufactureInfoData, Id, MatId1, MatValue1, MatUpgrade1, MatId2, MatValue2, MatUpgrade2, MatId3,
              MatValue3, MatUpgrade3, MatId4, MatValue4, MatUpgrade4, MatId5, MatValue5, MatUpgrade5, Show)

TABLE_COLUMNS(CraftingStatInfoData, Id, Level, Grade, EquipmentTypes, StatType, StatValue, Chance,
              ModSellPrice)

TABLE_COLUMNS(SpecialEquipmentInfoData, Id, Name, ResName, Type, Order, Grade, StatType, StatValue,
              AddStatValue, BonusStatValue, EnchantStatType, EnchantStatValue1, EnchantStatValue2,
              EnchantStatValue3, EnchantStatValue4, EnchantStatValue5, EnchantStatValue6)

TABLE_COLUMNS(ShowcaseInfoData, Id, GroupId, GroupName, BaseStatType, BaseStatValue, AddBaseStatValue,
              StatType5, StatValue5, StatType7, StatValue7, StatType9, StatValue9, StatType11, StatValue11)

TABLE_COLUMNS(DropInfoData, Id, GroupNo, ItemId, MinCount, MaxCount, Chance)

}  // namespace ember
