#pragma once

#include "engine/base/Enum.h"
#include "player/records/ItemRecords.h"
#include "player/rules/Rules.h"
#include "tables/values/StatData.h"

namespace ember {

namespace vantel {
struct SpecialEquipmentEnchantCostData;
struct SpecialRelicCostData;
}  // namespace vantel

NAMED_ENUM(CanAddSpecialEquipmentErrorType,
    NONE = 0,
    NOT_MAX_LEVEL_PREV_EQUIPMENT = 1,
    ACQUIRE_ALL_EQUIPMENT = 2,
    TABLE_ERROR = 3,
    UNKONW_ERROR = 4,
);

NAMED_ENUM(CanUpgradeSpecialEquipmentErrorType,
    NONE = 0,
    DONT_HAVE_SPECIAL_EQUIPMENT = 1,
    MAX_LEVEL = 2,
    NOT_ENOUGH_MATERIAL = 3,
    NOT_ENOUGH_COST = 4,
    TABLE_ERROR = 5,
    UNKNOWN_ERROR = 6,
);

NAMED_ENUM(CanEnchantSpecialEquipmentErrorType,
    NONE = 0,
    DONT_HAVE_SPECIAL_EQUIPMENT = 1,
    IS_NOT_MAX_UPGRADE_LEVEL = 2,
    IS_MAX_ENCHANT_LEVEL = 3,
    NOT_ENOUGH_MATERIAL = 4,
    IS_NOT_ACHIEVED_CONDITION = 5,
    TABLE_ERROR = 6,
    UNKNOWN_ERROR = 7,
);

/// Cloaks, belts, wands and the other special equipment, kept apart from the normal pieces.
///
/// Each type is a chain of pieces. The player holds the chain up to its current piece, whose upgrade is a
/// gamble above +5; reaching +10 acquires the next piece at +0, and the pieces passed stay at +10. Pieces at
/// +10 can be enchanted six times, once the type before has 72 enchant levels in all, or all that its chain
/// holds. The player's costs come from the backend's table; a snapshot reckons its own.
class SpecialEquipmentRules : public Rules {
public:
    static constexpr int ENCHANT_CONDITION_COUNT = 72;

    using Rules::Rules;

    static const vantel::SpecialEquipmentEnchantCostData* GetSpecialEquipmentEnchantCostDataById(int64_t id);
    /// The page of special relics, kept within the rows. Null when there are none.
    static const vantel::SpecialRelicCostData* GetSpecialRelicCostDataById(int64_t index);

    // The chain
    bool CanAddNewSpecialEquipment(SpecialEquipmentType type, CanAddSpecialEquipmentErrorType& error) const;
    /// Acquires the next piece of the type, at +0.
    bool AddNewSpecialEquipment(SpecialEquipmentType type, CanAddSpecialEquipmentErrorType& error);
    UserSpecialEquipmentInfoData* GetSpecialEquipmentData(SpecialEquipmentType type) const;
    bool HasSpecialEquipment(int64_t id) const;
    int GetSpecialEquipmentUpgradeValue(int64_t id) const;
    int GetAcquiredSpecialEquipmentCount(SpecialEquipmentType type) const;
    static int GetTotalSpecialEquipmentCount(SpecialEquipmentType type);
    bool IsCompletedSpecialEquipment(SpecialEquipmentType type) const;

    // Upgrading
    Decimal GetSpecialEquipmentUpgradeMaterialCount(int64_t id) const;
    Decimal GetSpecialEquipmentUpgradeCostValue(int64_t id) const;
    int GetUpgradeSpecialEquipmentChance(int64_t id) const;
    bool CanUpgradeSpecialEquipmentSafe(int64_t id) const;
    bool CanUpgradeSpecialEquipment(int64_t id, CanUpgradeSpecialEquipmentErrorType& error) const;
    /// True when a try was made; `isSuccess` tells whether the piece rose or fell.
    bool UpgradeSpecialEquipment(int64_t id, bool& isSuccess, CanUpgradeSpecialEquipmentErrorType& error);
    void ShowUpgradeSpecialEquipmentErrorNotice(CanUpgradeSpecialEquipmentErrorType error) const;

    // Enchanting
    int GetSpecialEquipmentEnchantLevel(int64_t id) const;
    bool IsMaxSpecialEquipmentEnchantLevel(int64_t id) const;
    Decimal GetNeedEnchantSpecialEquipmentMaterialCount(int64_t id) const;
    bool IsSpeicalEquipmentEnchantConditionActivated(int64_t id) const;
    /// The enchant levels of the type before that open enchanting for the piece's type: 72, or every level
    /// of that chain when it holds fewer. 0 for the first type, which is always open.
    static int GetSpecialEquipmentEnchantConditionCount(int64_t id);
    int GetSpecialEquipmentTotalEnchantCount(SpecialEquipmentType type) const;
    bool CanEnchantSpecialEquipment(int64_t id, CanEnchantSpecialEquipmentErrorType& error) const;
    bool EnchantSpecialEquipment(int64_t id, CanEnchantSpecialEquipmentErrorType& error);
    /// `id` is the piece that was refused, whose type the condition names.
    void ShowEnchantSpecialEquipemntErrorNotice(CanEnchantSpecialEquipmentErrorType error, int64_t id) const;

    // Stats
    StatData GetSpecialEquipmentStatData(int64_t id) const;
    static StatData GetSpecialEquipmentStatData(int64_t id, int upgrade);
    static StatData GetSpecialEquipmentBonusStatData(int64_t id);
    StatData GetSpecialEquipmentAcquireStat(SpecialEquipmentType type) const;
    static StatData GetSpecialEquipmentEnchantStatData(int64_t id, int enchantLevel);

    void UpdateSpecialEquipmentStat();
    double GetSpecialEquipmentStatValue(StatType type) const;

private:
    // Where a snapshot differs.
    bool UsesServerCosts() const { return !services.IsSnapshot(); }

    void SaveSpecialEquipment();
};

}  // namespace ember
