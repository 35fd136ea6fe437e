#pragma once

#include "engine/base/TextId.h"
#include "tables/format/ITableData.h"
#include "tables/types/EquipmentSkillTriggerType.h"
#include "tables/types/ItemLinkType.h"
#include "tables/types/ItemType.h"
#include "tables/types/SpecialEquipmentType.h"
#include "tables/types/StatType.h"

namespace ember {

/// An item: a currency, material, consumable, box or piece of equipment. Each stat of a piece of equipment
/// is a pair of a base value and its increase by upgrading.
struct ItemInfoData : ITableData<ItemInfoData> {
    int64_t Id = 0;
    TextId Name;
    TextId Desc;
    std::string ResName;
    ItemType Type{};
    int Grade = 0;
    double Weight = 0;                // Ranks equipment when the best piece is chosen automatically.
    double MultipleCraftingStat = 0;  // Multiplies the socket stats when above 1.
    bool IsBlessed = false;
    ItemLinkType LinkType{};
    int LinkId = 0;  // The row or group that `LinkType` speaks of.

    double BaseStr = 0;
    double AddStrUp = 0;
    double BaseModStr = 0;
    double AddModStr = 0;
    double BaseDex = 0;
    double AddDexUp = 0;
    double BaseLuk = 0;
    double AddLukUp = 0;
    double BaseMinPower = 0;
    double MinPowerUp = 0;
    double BaseMaxPower = 0;
    double MaxPowerUp = 0;
    double SkillDmg = 0;
    double AddSkillDmg = 0;
    double BaseAcc = 0;
    double AccUp = 0;
    double BaseModPower = 0;
    double ModPowerUp = 0;
    double BaseAddTime = 0;
    double AddTimeUp = 0;
    double BaseModTime = 0;
    double AddModTime = 0;
    double BaseEva = 0;
    double EvaUp = 0;
    double BaseCriChance = 0;
    double CriChanceUp = 0;
    double BaseCriDmg = 0;
    double CriDmgUp = 0;
    double BaseAtkSpeed = 0;
    double AtkSpeedUp = 0;
    double BaseMoveSpeed = 0;
    double MoveSpeedUp = 0;
    double BaseBlockNockback = 0;
    double BlockNockbackUp = 0;
    double BaseDouble = 0;
    double AddDoubleUp = 0;
    double BasePenetrationChance = 0;
    double AddPenetrationChance = 0;
    double BasePenetrationDmg = 0;
    double AddPenetrationDamage = 0;
    double BaseElementCounterDamage = 0;
    double AddElementCounterDamage = 0;

    int SellPrice = 0;
    int64_t SkillId = 0;
    EquipmentSkillTriggerType SkillTriggerType{};
    float SkillChance = 0;
    float AddSkillChance = 0;
    bool IsOnCurrencyPanel = false;
    int ChanceGroupId = 0;  // Negative hides the chance button.
};

/// The bonus for registering a piece of equipment, by the upgrade level that it was registered at.
struct CollectionInfoData : ITableData<CollectionInfoData> {
    int64_t ItemId = 0;
    ember::StatType StatType{};
    double StatValue0 = 0;
    double StatValue4 = 0;
    double StatValue5 = 0;
    double StatValue6 = 0;
    double StatValue7 = 0;
    double StatValue8 = 0;
    double StatValue9 = 0;
    double StatValue10 = 0;
    bool Show = false;

    int64_t GetKey() const { return ItemId; }
};

/// The recipe of the item with this id: up to five materials, each with a count and an upgrade level.
struct ManufactureInfoData : ITableData<ManufactureInfoData> {
    int64_t Id = 0;
    int64_t MatId1 = 0;
    int64_t MatValue1 = 0;
    int MatUpgrade1 = 0;
    int64_t MatId2 = 0;
    int64_t MatValue2 = 0;
    int MatUpgrade2 = 0;
    int64_t MatId3 = 0;
    int64_t MatValue3 = 0;
    int MatUpgrade3 = 0;
    int64_t MatId4 = 0;
    int64_t MatValue4 = 0;
    int MatUpgrade4 = 0;
    int64_t MatId5 = 0;
    int64_t MatValue5 = 0;
    int MatUpgrade5 = 0;
    bool Show = false;
};

/// A stat that a socket can roll.
struct CraftingStatInfoData : ITableData<CraftingStatInfoData> {
    int64_t Id = 0;
    int Level = 0;
    int Grade = 0;
    std::vector<int> EquipmentTypes;  // `ItemType` values; 0 is ignored.
    ember::StatType StatType{};
    double StatValue = 0;
    int Chance = 0;           // Draw weight.
    double ModSellPrice = 0;  // Percent added to the exchange price.
};

/// A cloak, belt, wand, gun or other piece of special equipment, with its stat at each enchant step.
struct SpecialEquipmentInfoData : ITableData<SpecialEquipmentInfoData> {
    int64_t Id = 0;
    TextId Name;
    std::string ResName;
    SpecialEquipmentType Type{};
    int Order = 0;
    int Grade = 0;
    ember::StatType StatType{};
    double StatValue = 0;
    double AddStatValue = 0;
    double BonusStatValue = 0;
    ember::StatType EnchantStatType{};
    double EnchantStatValue1 = 0;
    double EnchantStatValue2 = 0;
    double EnchantStatValue3 = 0;
    double EnchantStatValue4 = 0;
    double EnchantStatValue5 = 0;
    double EnchantStatValue6 = 0;
};

/// The bonus for showing the item with this id. Further stats come at upgrade levels 5, 7, 9 and 11.
struct ShowcaseInfoData : ITableData<ShowcaseInfoData> {
    int64_t Id = 0;
    int GroupId = 0;
    TextId GroupName;
    StatType BaseStatType{};
    double BaseStatValue = 0;
    double AddBaseStatValue = 0;
    StatType StatType5{};
    double StatValue5 = 0;
    StatType StatType7{};
    double StatValue7 = 0;
    StatType StatType9{};
    double StatValue9 = 0;
    StatType StatType11{};
    double StatValue11 = 0;
};

/// One entry of a drop group.
struct DropInfoData : ITableData<DropInfoData> {
    int64_t Id = 0;
    int64_t GroupNo = 0;
    int64_t ItemId = 0;
    int MinCount = 0;
    int MaxCount = 0;
    float Chance = 0;  // Percent, before bonuses.
};

}  // namespace ember
