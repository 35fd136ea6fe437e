#pragma once

#include <array>
#include <vector>

#include "player/records/ItemRecords.h"
#include "player/rules/Rules.h"
#include "tables/GameVariables.h"
#include "tables/values/SummonData.h"

namespace ember {

/// Making items and equipment from materials, and raising many pieces of equipment at once.
///
/// A bulk upgrade does not roll each try: it draws once per level how many pieces end there, and hands the
/// levels out to the pieces in their order, paying from the gold and stones as it goes. The upgrade index
/// finds the pieces of one item at one level; it is made again where it is needed, and is stale in between.
class ManufactureRules : public Rules {
public:
    static constexpr int MATERIAL_SLOTS = 5;
    static constexpr int UPGRADE_LEVELS = GameVariables::MaxEquipmentUpgrade + 1;

    /// The keys of the pieces of one item, by upgrade.
    using UpgradeIndex = std::array<std::vector<int64_t>, UPGRADE_LEVELS>;
    /// By the levels passed: entry k counts the pieces that passed level k.
    using UpgradeResults = std::vector<int>;

    struct Material {
        int64_t itemId = 0;
        int64_t count = 0;
        int upgrade = 0;  // Of a piece of equipment.
    };
    using Materials = std::array<Material, MATERIAL_SLOTS>;

    /// What came of a bulk upgrade.
    struct BulkResult {
        std::vector<SummonData> summons;
        UpgradeResults upgrades;
        bool isNotEnoughCost = false;
        int64_t processedCount = 0;
    };

    using Rules::Rules;

    void OnRecordsReplaced() override { equipmentUpgradeMap.Clear(); }

    // The upgrade index
    void MakeUpgradeMap();
    /// Null for an item without pieces when the index was made.
    const UpgradeIndex* GetUpgradeIndex(int64_t itemId) const { return equipmentUpgradeMap.Find(itemId); }
    int GetUnlockedEquipmentCountById(int64_t itemId, int upgrade) const;
    int GetEquipmentCountById_NoOptimization(int64_t itemId) const;

    // Manufacture
    /// The product must have a recipe.
    static Materials GetManufactureMaterials(int64_t itemId);
    /// The caller makes the upgrade index first.
    bool CanManufactureItem(int64_t itemId, Decimal count) const;
    bool ManufactureItem(int64_t itemId, Decimal count, std::vector<SummonData>& summons);
    int64_t GetMaxManufactureCount(int64_t itemId, bool isLimitedByInventory = true) const;

    /// Makes new pieces already upgraded toward the target.
    bool ManufactureUpgradeItem(int64_t itemId, int64_t count, int targetUpgrade, BulkResult& result);

    // Bulk upgrades
    /// The pieces are all of the item and at the start upgrade. The caller saves.
    BulkResult AutoUpgrade(int64_t itemId, int startUpgrade, int targetUpgrade,
                           const std::vector<UserEquipmentInfo*>& pieces);
    /// Every free, unlocked piece below the target.
    BulkResult AutoUpgradeAll(int targetUpgrade);
    bool IsAutoUpgradeCandidate(const UserEquipmentInfo& piece, int targetUpgrade) const;

    /// One try of the gold upgrade, which also pays for itself.
    bool UpgradeEquipment(int64_t dbKey, bool& isUpgraded);

private:
    /// How one piece of a bulk upgrade ends.
    struct Outcome {
        int level = 0;
        bool survives = true;
    };

    struct BulkCosts;

    void ConsumeMaterials(int64_t itemId, int64_t count);
    void ConsumePieces(const Material& material, int64_t count);
    void CountManufacture(int64_t itemId, int64_t count);
    std::vector<Outcome> DrawBulkUpgrade(int64_t itemId, int count, int startUpgrade, int targetUpgrade,
                                         BulkResult& result, BulkCosts& costs);
    void SettleBulkUpgrade(int64_t itemId, const BulkCosts& costs);
    BulkResult ManufactureAutoUpgrade(int64_t itemId, int64_t count, int startUpgrade, int targetUpgrade);

    OrderedMap<int64_t, UpgradeIndex> equipmentUpgradeMap;
};

}  // namespace ember
