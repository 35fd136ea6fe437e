#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Signal.h"
#include "engine/async/Task.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Resettable.h"
#include "sdk/cloud/demon_town/DemonTownRecords.h"
#include "tables/shared/DemonTownRows.h"

namespace ember::Player {

class ProductionCurrencyChache;

/// A kind of mine block and what it yields.
class MineBlockCache {
public:
    explicit MineBlockCache(const vantel::DemonTownMineBlockData& row) : row(&row) {}

    int Id() const { return row->id; }
    vantel::MineBlockType BlockType() const { return row->blockType; }
    float Chance() const { return row->chance; }
    int CurrencyId() const { return row->currencyId; }
    float CurrencyAmount() const { return static_cast<float>(row->currencyAmount); }
    const std::string& IconResName() const { return row->iconResName; }

private:
    const vantel::DemonTownMineBlockData* row;
};

/// The last mine answer of the server: the floor, its blocks and the charges used and allowed. Without an
/// answer the floor and the counts read 0.
class MineStatusCache {
public:
    MineStatusCache() = default;
    explicit MineStatusCache(std::optional<vantel::ResponseGetDemonTownBuildingMine> data);

    bool HasData() const { return data.has_value(); }
    const vantel::ResponseGetDemonTownBuildingMine& Data() const;
    int Floor() const;
    /// One `MineBlockType` a cell, row after row. These two throw without an answer.
    const std::vector<int>& MineMap() const;
    bool IsCleared() const;
    int AdCountAutoMining() const;
    int AdLimitCountAutoMining() const;
    int FreeCountAutoMining() const;
    int FreeLimitCountAutoMining() const;
    int AdCountCharging() const;
    int AdLimitCountCharging() const;
    int FreeCountCharging() const;
    int FreeLimitCountCharging() const;
    int ChargingAmount() const;

    void UpdateChargingCount(int adCount, int adLimitCount, int freeCount, int freeLimitCount);

private:
    int Read(int vantel::ResponseGetDemonTownBuildingMine::* field) const;

    std::optional<vantel::ResponseGetDemonTownBuildingMine> data;
};

/// The demon town's mine, dug floor by floor with pickaxes. The server holds the floor and draws what each
/// block holds; this keeps its last answer and the block kinds, and runs the mine calls.
class Mine {
public:
    static inline Resettable<std::vector<std::shared_ptr<MineBlockCache>>> MineBlockCaches;
    static inline Resettable<OrderedMap<vantel::MineBlockType, std::shared_ptr<MineBlockCache>>>
        MineBlockByBlockTypeMap;
    /// Absent until the login has read the mine.
    static inline Resettable<std::optional<MineStatusCache>> LastMineStatusCache;
    static inline Resettable<Signal<>> OnChange;

    static void Init(std::optional<vantel::ResponseGetDemonTownBuildingMine> res);
    static void InitMineStatus();
    static MineBlockCache* GetMineBlockCacheByBlockType(vantel::MineBlockType type);
    static void OnChangeEvent();
    /// The mine building's pickaxes; null while the town holds no mine.
    static ProductionCurrencyChache* GetPickaxeCache();
    /// The mine season pass's buff lifts the floor, level and daily limits of auto mining.
    static bool IsAutoMiningUnlimited();

    static Task<vantel::ResponseGetDemonTownBuildingMine> AsyncGetDemonTownBuildingMine();
    static Task<vantel::ResponseGetDemonTownBuildingMine> AsyncDemonTownMining(int row, int col);
    /// `type` 0 is a free charge, 1 one paid by an advert.
    static Task<vantel::ResponseGetDemonTownBuildingMine> AsyncDemonTownMineChargingStart(int type);
    static Task<vantel::ResponseGetDemonTownBuildingMine> AsyncDemonTownMineChargingFinish(int type);
    /// `pickaxCount` is what the run spends; the quests count it, the server is not told.
    static Task<vantel::ResponseGetDemonTownBuildingMine> AsyncDemonTownAutoMining(int type, int pickaxCount);

private:
    static void UpdateChargingCount(const vantel::ResponseGetDemonTownBuildingMine& res);
};

}  // namespace ember::Player
