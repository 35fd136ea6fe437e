#pragma once

#include <string>
#include <vector>

#include "engine/base/TextId.h"
#include "tables/shared/SoulEffectType.h"

namespace ember {
class Fields;
}

namespace ember::vantel {

/// An ability that research grants.
struct DemonTownLaboratoryAbilityData {
    int id = 0;
    SoulEffectType abilityType{};
    std::string memo;
    std::string resName;
    int type = 0;

    void Describe(Fields& f);
};

/// One level of a research node: what it gives, and what the next one takes. A node's rows stand in level
/// order.
struct DemonTownLaboratoryUpgradeData {
    int id = 0;
    int abilityId = 0;
    float abilityValue = 0;
    std::vector<int> conditionNodeIds;     // nodes that must stand at the paired level first
    std::vector<int> conditionNodeLevels;  // levels paired with `conditionNodeIds`
    std::vector<int> costIds;
    std::vector<double> costValues;  // amounts paired with `costIds`
    bool isMaxLevel = false;
    int level = 0;
    int nodeId = 0;
    int posX = 0;  // horizontal position of the node in the research tree
    int posY = 0;
    // Town buildings that must stand at the paired level first.
    std::vector<int> researchConditionBuildingIds;
    std::vector<int> researchConditionBuildingLevels;  // levels paired with `researchConditionBuildingIds`
    float researchTime = 0;

    void Describe(Fields& f);
};

/// The offer to speed up research.
struct DemonTownLaboratoryAccelerationData {
    int id = 0;
    int accelerationSecond = 0;
    int adLimitCount = 0;
    int freeLimitCount = 0;

    void Describe(Fields& f);
};

/// A shorter form of `DemonTownLaboratoryUpgradeData`, held by no table.
struct DemonTownLaboratoryData {
    int abilityId = 0;
    std::vector<int> conditionNodeIds;
    std::vector<int> conditionNodeLevels;
    int maxLevel = 0;
    int nodeId = 0;
    int posX = 0;
    int poxY = 0;

    void Describe(Fields& f);
};

/// One level of a golem grade. The next and previous levels are the neighbouring rows.
struct MagicLabUpgradeData {
    int id = 0;
    std::vector<SoulEffectType> effectTypes;
    std::vector<float> effectValues;
    int fixedUpgradeCount = 0;
    int grade = 0;
    bool isMaxGrade = false;
    bool isMaxLevel = false;
    int level = 0;
    int materialCurrencyAmount = 0;
    int materialCurrencyKey = 0;
    TextId nameLmk;
    std::vector<double> upgradeCurrencyAmounts;  // amounts paired with `upgradeCurrencyKeys`
    std::vector<int> upgradeCurrencyKeys;
    float upgradeSuccessRate = 0;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
