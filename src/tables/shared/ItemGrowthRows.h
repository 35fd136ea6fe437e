#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Enum.h"

namespace ember {
class Fields;
}

namespace ember::vantel {

/// The grade of a boss doll.
NAMED_ENUM(BossDollType,
    Undefined = -1,
    NONE = 0,
    UNCOMMON = 1,
    RARE = 2,
    HERO = 3,
    LEGENDARY = 4,
);

/// An inherit level above the plain maximum, in ascending order.
struct AccessoryInheritUpgradeData {
    int breakLevel = 0;
    float inheritEfficiency = 0;
    int inheritLevel = 0;
    std::vector<float> materialCurrencyAmounts;  // price amounts, paired with `materialCurrencyKeys`
    std::vector<int> materialCurrencyKeys;

    void Describe(Fields& f);
};

/// The chance and the price of one limit break of an accessory.
struct AccessoryLimitBreakData {
    int breakLevel = 0;
    float chance = 0;              // 0 to 1
    int materialMailbundleId = 0;  // the materials of one try
    int maxInherit = 0;            // highest inherit level once broken
    int maxTryCount = 0;           // failed-try count at which the next try succeeds
    int minStageLevel = 0;         // adventure stage needed for the break level

    void Describe(Fields& f);
};

/// A step of a bag's expansion, at the position of its number.
struct BagExpansionData {
    int id = 0;
    int bagCount = 0;
    int costKey = 0;
    int costValue = 0;  // amount of the price; below 1: no further step

    void Describe(Fields& f);
};

/// An item that needs room in the bag.
struct BagFilterData {
    int itemId = 0;

    void Describe(Fields& f);
};

/// When an equipment slot of a boss doll opens.
struct BossDollEquipmentSlotOpenData {
    int id = 0;
    int clearStage = 0;  // stage that must be cleared; -1: none
    int itemType = 0;
    BossDollType monsterType{};
    int targetItemType = 0;  // item type of the slot that must be raised first; -1: none
    int targetLevel = 0;
    BossDollType targetMonsterType{};

    void Describe(Fields& f);
};

/// One upgrade of a boss doll's equipment slot. The slots are upgraded in table order.
struct BossDollEquipmentSlotUpgradeData {
    int id = 0;
    BossDollType bossDollType{};
    int equipGrade = 0;
    int itemType = 0;
    int maxUpgradeCnt = 0;  // tries at a level after which the next try succeeds
    int requireMailBundleId = 0;
    int star = 0;
    double successRates = 0;  // success chance in percent; 0 marks a row that is never used

    void Describe(Fields& f);
};

/// The terms of one special equipment's costs: anvils and gold to upgrade it, magic sticks to enchant it.
struct SpecialEquipmentEnchantCostData {
    int id = 0;
    float anvilBaseAmount = 0;
    float anvilGradeDivValue = 0;
    float goldGradeMultipleValue = 0;
    float goldOrderDivValue = 0;
    float goldOrderMultipleValue = 0;
    float goldTypeDivValue = 0;
    float goldTypeMultilpleValue = 0;
    float magicStickBaseValue = 0;
    float magicStickFinalAddValue = 0;
    float magicStickMultipleValue = 0;
    std::string memo;
    int64_t minStageId = 0;  // adventure stage needed; below 0: none
    int targetSpecialEquipmentId = 0;

    void Describe(Fields& f);
};

/// The upgrade cost on a page of special relics, in page order.
struct SpecialRelicCostData {
    int id = 0;
    int64_t costValue = 0;
    std::string memo;
    int64_t minStageId = 0;  // adventure stage needed; below 0: none
    int targetPageNo = 0;

    void Describe(Fields& f);
};

/// The settings of mysteric power.
struct MystericPowerConstData {
    int rewardMailBundleId = 0;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
