#pragma once

#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/TextId.h"
#include "tables/shared/ContentGate.h"
#include "tables/shared/RankRange.h"
#include "tables/shared/SoulEffectType.h"

namespace ember {
class Fields;
}

namespace ember::vantel {

/// What a block of the mine holds.
NAMED_ENUM(MineBlockType,
    Undefined = -1,
    Empty = 0,
    DemonOre = 1,
    RandomOre = 2,
    BloodDia = 3,
    Bomb = 4,
);

/// When the demon town opens.
struct DemonTownConstData : ContentGate {};

/// A building of the town.
struct DemonTownBuildingData {
    int id = 0;
    bool isService = false;  // else shown locked and nameless
    TextId nameLmk;
    std::string tag;

    void Describe(Fields& f);
};

/// One level of a building: what it gives, and what the next one takes. A building's rows stand in level
/// order.
struct DemonTownBuildingUpgradeData {
    int id = 0;
    std::vector<SoulEffectType> buffTypes;
    std::vector<float> buffValues;
    int buildingId = 0;
    std::vector<int> etcConditions;
    std::vector<SoulEffectType> holdingEffectTypes;
    std::vector<float> holdingEffectValues;
    std::vector<int> leadTimeSeconds;  // for each output currency, of one production step
    int level = 0;
    std::vector<int> maxCurrencyAmounts;  // per produced currency: the most that the building stores
    int minStageId = 0;                   // stage that the upgrade requires; below 1: no stage condition
    int minUserLevel = 0;
    std::vector<int> outputCurrencyAmounts;  // per produced currency: amount produced per step
    std::vector<int> outputCurrencyIds;
    std::string tag;
    int totemCount = 0;
    // Buildings that must stand at the paired level before the upgrade.
    std::vector<int> upgradeConditionBuildingIds;
    std::vector<int> upgradeConditionBuildingLevels;  // levels paired with `upgradeConditionBuildingIds`
    std::vector<double> upgradeCostCurrencyAmounts;   // amounts paired with `upgradeCostCurrencyIds`
    std::vector<int> upgradeCostCurrencyIds;
    int upgradeSeconds = 0;

    void Describe(Fields& f);
};

/// A shorter form of `DemonTownBuildingUpgradeData`, held by no table.
struct DemonTownBuildinUpgradeData {
    int id = 0;
    int buildingId = 0;
    int level = 0;
    int minStageId = 0;
    int minUserLevel = 0;
    std::string tag;
    std::vector<int> upgradeConditionBuildingIds;
    std::vector<int> upgradeConditionBuildingLevels;
    std::vector<int> upgradeCostCurrencyIds;
    std::vector<double> upgradeCostCurrnecyAmounts;

    void Describe(Fields& f);
};

/// The rules for raiding another player's town.
struct DemonTownInvadeConstData : ContentGate {
    int invadeActiveLimitCount = 0;
    int invadeCoolDownSecond = 0;
    float invadeCriterionRate = 0;  // share of its cap that a town's store must hold to be invaded
    int invadeDefenseBattleSecond = 0;
    int invadeSecond = 0;
    int invadeServerLimitCount = 0;
    int invadeWeight = 0;  // how much an invader can carry, against `CurrencyData::weight`
    int invadeWorldLimitCount = 0;
    int refreshSeconds = 0;  // between two refreshes of the target list
    int worldInvadeActiveLimitCount = 0;

    void Describe(Fields& f);
};

/// How long a town is shielded, for a range of invasion counts.
struct DemonTownInvadeBarrierData {
    int barrierSecond = 0;
    int invadeCountEnd = 0;
    int invadeCountStart = 0;

    void Describe(Fields& f);
};

/// A kind of mine block and what digging it yields.
struct DemonTownMineBlockData {
    int id = 0;
    MineBlockType blockType{};
    float chance = 0;
    int currencyAmount = 0;
    int currencyId = 0;
    std::string iconResName;
    std::string tag;

    void Describe(Fields& f);
};

/// The mine's offer of extra pickaxes.
struct DemonTownMineChargingData {
    int id = 0;
    int adLimitCount = 0;
    int freeLimitCount = 0;
    int minFloor = 0;
    int minMineLevel = 0;
    int obtainAmount = 0;
    std::string tag;

    void Describe(Fields& f);
};

/// The conditions and rewards of automatic mining.
struct DemonTownMineAutoMiningData {
    int id = 0;
    int adLimitCount = 0;
    int divideAmount = 0;
    int freeLimitCount = 0;
    int minFloor = 0;      // mine floor from which automatic mining is offered
    int minMineLevel = 0;  // mine level from which automatic mining is offered
    std::vector<int> rewardCurrencyAmounts;
    std::vector<int> rewardCurrencyIds;
    std::string tag;

    void Describe(Fields& f);
};

/// The limits of an offer of the mine, held by no table.
struct DemonTownMineConstData {
    int id = 0;
    std::vector<int> additionalParams;
    int adLimitCount = 0;
    int freeLimitCount = 0;
    int minFloor = 0;
    int minMineLevel = 0;
    std::string tag;

    void Describe(Fields& f);
};

/// The town's reward for a range of ranks, held by no table.
struct DemonTownRewardByRankData : RankRange {
    int mailBundleId = 0;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
