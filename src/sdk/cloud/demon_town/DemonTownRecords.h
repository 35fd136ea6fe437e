#pragma once

#include <string>
#include <vector>

#include "engine/json/JsonValue.h"

namespace ember {
class Fields;
}

// What the server keeps of this feature for a player, as the load of another player brings it.

namespace ember::vantel {

/// One building of the demon town. What it produces stays JSON until its feature reads it.
struct ServerDataBuilding {
    int buildingId = 0;
    int level = 0;
    int status = 0;
    std::string upgradeEndTime;
    JsonValue productionCurrencies;

    void Describe(Fields& f);
};

/// One research of the laboratory.
struct ServerDataLaboratory {
    int nodeId = 0;
    int abilityId = 0;
    int currLevel = 0;
    int status = 0;
    std::string researchEndTime;
    int level = 0;

    void Describe(Fields& f);
};

/// The golem of the magic laboratory.
struct DemonTownMagicLabGolemDto {
    int grade = 0;
    int level = 0;
    int materialCurrencyKey = 0;
    int usedMaterialCurrencyAmount = 0;
    int totalMaterialCurrencyAmount = 0;
    bool canUpgrade = false;
    bool canPromote = false;
    bool isReachedMaxLevel = false;
    bool isReachedMaxGrade = false;
    std::vector<int> upgradeCurrencyKeys;
    std::vector<double> upgradeCurrencyAmounts;
    float upgradeSuccessRate = 0;
    int upgradeTryCount = 0;
    int fixedUpgradeCount = 0;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
