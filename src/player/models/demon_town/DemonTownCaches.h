#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"
#include "sdk/cloud/demon_town/DemonTownRecords.h"
#include "tables/shared/DemonTownRows.h"
#include "tables/types/DemonTownBuildingType.h"

namespace ember::Player {

class DemonTownBuildingCache;

/// One condition of a building's upgrade.
struct BuildingConditionData {
    enum class BuildingConditionType {
        BUILDING = 0,
        USER_LEVEL = 1,
        STAGE_ID = 2,
        MINE_LEVEL = 3
    };

    BuildingConditionType type = BuildingConditionType::BUILDING;
    /// The building whose level is tested, for `BUILDING`.
    int buildingId = 0;
    /// The level, user level, stage or mine floor required.
    int value = 0;

    bool CanUpgrade() const;
};

/// One level of a building: what it gives, what it produces, and what its upgrade takes. An empty cache,
/// without a row, is a screen's placeholder and has no conditions.
class DemonTownBuildingUpgradeCache {
public:
    DemonTownBuildingUpgradeCache() = default;
    explicit DemonTownBuildingUpgradeCache(const vantel::DemonTownBuildingUpgradeData& row);

    int Id() const;
    int Level() const;
    int BuildingId() const;
    int Type() const { return BuildingId(); }
    const std::vector<int>& UpgradeConditionBuildingIds() const;
    const std::vector<int>& UpgradeConditionBuildingLevels() const;
    const std::vector<int>& EtcConditions() const;
    int MinUserLevel() const;
    int MinStageId() const;
    const std::vector<int>& UpgradeCostCurrencyIds() const;
    const std::vector<double>& UpgradeCostCurrencyAmounts() const;
    int UpgradeSeconds() const;
    int TotemCount() const;
    const std::vector<vantel::SoulEffectType>& HoldingEffectTypes() const;
    const std::vector<float>& HoldingEffectValues() const;
    const std::vector<vantel::SoulEffectType>& BuffTypes() const;
    const std::vector<float>& BuffValues() const;
    const std::vector<int>& OutputCurrencyIds() const;
    const std::vector<int>& OutputCurrencyAmounts() const;
    const std::vector<int>& MaxCurrencyAmounts() const;
    const std::vector<int>& LeadTimeSeconds() const;

    const std::vector<BuildingConditionData>& BuildingConditionDatas() const { return conditions; }

    void SetBuildConditionData();
    /// Every condition holds; true without any.
    bool CheckUpgradeCondition() const;
    /// The player holds the whole cost.
    bool CheckUpgradeCurrency() const;

private:
    const vantel::DemonTownBuildingUpgradeData& Row() const;

    const vantel::DemonTownBuildingUpgradeData* row = nullptr;
    std::vector<BuildingConditionData> conditions;
};

/// One currency that a building produces. Between two answers of the server it counts the production
/// itself, a batch per lead time up to the cap, into the player's item count.
class ProductionCurrencyChache : public std::enable_shared_from_this<ProductionCurrencyChache> {
public:
    static constexpr int PICKAXE = 20197;
    static constexpr int REFINED_TIMBER = 20200;
    static constexpr int ETERNAL_SAP = 20201;
    static constexpr int SACRED_TREE_ESSENCE = 20202;

    explicit ProductionCurrencyChache(DemonTownBuildingCache& building);
    ProductionCurrencyChache(const ProductionCurrencyChache&) = delete;
    ProductionCurrencyChache& operator=(const ProductionCurrencyChache&) = delete;
    ~ProductionCurrencyChache();

    const vantel::ProductionCurrencyDto& ServerData() const { return serverData; }
    int CurrencyKey() const { return serverData.currencyKey; }
    int ProductionType() const { return serverData.productionType; }
    /// What the player holds now: the cache keeps no count of its own.
    int64_t Amount() const;
    int LimitAmount() const { return GetLimitAmount(); }
    int LeadTime() const { return GetLeadTime(); }
    int ProductionPerLeadTime() const { return GetProductionPerLeadTime(); }
    DateTime LastChargedTime() const;
    DateTime NextProductionTime() const;
    TimeSpan LeftTimeNextProduction() const;

    /// A building's record: the loop starts again from it.
    void UpdateServerData(const vantel::ProductionCurrencyDto& record);
    /// A mine answer's pickaxes: the held count is set from it too.
    void UpdateCache(const vantel::ProductionCurrencyDto& record);
    void OnTimer();
    void StopTimer();

    int GetLimitAmount() const;
    int GetLeadTime() const;
    double GetProductionSpeed() const;
    int GetProductionPerLeadTime() const;
    /// The notice that the pickaxe store is full.
    void UpdateLocalPush() const;

private:
    static Task<> ProductionLoop(std::weak_ptr<ProductionCurrencyChache> self, CancellationToken token);
    /// One step of the loop; false once the cap is reached.
    bool Produce();
    /// Where the current level lists this currency, or -1.
    int OutputIndex() const;
    int OutputValue(const std::vector<int>& values) const;

    DemonTownBuildingCache& building;
    vantel::ProductionCurrencyDto serverData;
    CancellationSource timerCts;
};

/// One building of the town: its row, the server's record and what it produces.
class DemonTownBuildingCache : public std::enable_shared_from_this<DemonTownBuildingCache> {
public:
    using ProductionMap = OrderedMap<int, std::shared_ptr<ProductionCurrencyChache>>;

    explicit DemonTownBuildingCache(const vantel::DemonTownBuildingData& row);

    int Id() const { return row->id; }
    DemonTownBuildingType Type() const { return static_cast<DemonTownBuildingType>(row->id); }
    bool IsService() const { return row->isService; }
    TextId NameLmk() const { return row->nameLmk; }
    std::string Name() const;
    std::string IconResName() const;
    int Level() const { return serverData.level; }
    int Status() const { return serverData.status; }
    int MaxLevel() const;
    /// The row of the current level; a level past the last row keeps the last.
    const DemonTownBuildingUpgradeCache& CurDemonTownBuildingUpgradeCache() const;
    DateTime UpgradeEndTime() const;
    /// Negative once passed.
    TimeSpan LeftTimeUpgradeEnd() const;
    const vantel::ServerDataBuilding& ServerData() const { return serverData; }
    const ProductionMap& DemonTownProductionCurrencyKeyMap() const { return productions; }

    void UpdateServerData(vantel::ServerDataBuilding record);
    void UpdateProductionCurrency(const std::vector<vantel::ProductionCurrencyDto>& records);
    /// Null for a currency that the building never produced.
    ProductionCurrencyChache* GetProductionCurrencyCacheByCurrencyKey(int currencyKey) const;
    /// Applies an upgrade's or acceleration's answer.
    void UpdateBuildingData(const vantel::ResponseDemonTownBuildingUpgrade& res);
    /// The notice of the running upgrade's end.
    void UpdateLocalPush() const;

    Task<vantel::ResponseDemonTownBuildingUpgrade> AsyncDemonTownBuildingUpgrade();
    Task<vantel::ResponseDemonTownBuildingUpgrade> AsyncDemonTownBuildingUpgradeAcceleration(int useAmount);
    Task<vantel::ResponseDemonTownProductionSync> AsyncDemonTownProductionSync();

private:
    const vantel::DemonTownBuildingData* row;
    vantel::ServerDataBuilding serverData;
    ProductionMap productions;
};

}  // namespace ember::Player
