#pragma once

#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/TextId.h"
#include "tables/shared/ContentGate.h"
#include "tables/shared/SoulEffectType.h"

namespace ember {
class Fields;
}

namespace ember::vantel {

/// The kinds of orb.
NAMED_ENUM(OrbType,
    Undefined = -1,
    Orb0 = 0,
    Orb1 = 1,
    Orb2 = 2,
    Orb3 = 3,
    Orb4 = 4,
    Orb5 = 5,
    Orb6 = 6,
    Orb7 = 7,
);

/// The sets that an orb can belong to.
NAMED_ENUM(OrbSetType,
    Undefined = -1,
    Set0 = 0,
    Set1 = 1,
    Set2 = 2,
    Set3 = 3,
    Set4 = 4,
    Set5 = 5,
    Set6 = 6,
    Set7 = 7,
);

/// When orbs open.
struct OrbConstData : ContentGate {};

/// The orb of one type and grade.
struct OrbData {
    int id = 0;
    int activeCraftingEffectWrapperId = 0;
    int deactiveCraftingEffectWrapperId = 0;
    int decomposeAmount = 0;
    int decomposePriceCurrencyId = 0;
    int enchantPerAmount = 0;
    int grade = 0;
    SoulEffectType mainEffect{};
    std::vector<float> mainEffectValues;  // main effect value per enchant level
    int maxEnchantLevel = 0;
    TextId nameLmk;
    std::vector<int> openEnchantLevels;
    OrbType orbType{};
    SoulEffectType subEffect{};
    std::vector<float> subEffectValues;

    void Describe(Fields& f);
};

/// The price and the chances of enchanting the orb of one type and grade.
struct OrbUpgradeData {
    int id = 0;
    double composeRate = 0;
    int firstEnchantCount = 0;
    int grade = 0;
    OrbType orbType{};
    int priceCurrencyAmount = 0;
    int priceCurrencyId = 0;
    std::vector<double> successRates;  // success rate per enchant level

    void Describe(Fields& f);
};

/// The price of crafting an orb of one grade.
struct OrbCraftingData {
    int grade = 0;
    int priceCurrencyAmount = 0;
    int priceCurrencyId = 0;

    void Describe(Fields& f);
};

/// An effect that crafting can give, at the position of its id.
struct OrbCraftingEffectData {
    int id = 0;
    SoulEffectType effectType{};
    double effectValue = 0;
    int grade = 0;

    void Describe(Fields& f);
};

/// A pool of crafted effects with their chances.
struct OrbCraftingEffectWrapperData {
    int id = 0;
    std::vector<int> effectIds;
    std::vector<float> rates;

    void Describe(Fields& f);
};

/// An orb set, at the position of its id. Only the highest step reached applies.
struct OrbSetData {
    int id = 0;
    std::vector<float> coolTimes;  // cool time per orb count
    SoulEffectType effectType{};
    std::vector<double> effectValues;  // set effect value per step
    std::string memo;
    TextId nameLmk;
    std::vector<int> openOrbCount;  // orbs needed for each step
    std::vector<double> param0;     // set parameter per orb count
    OrbSetType setType{};

    void Describe(Fields& f);
};

/// The chances of each set for a new orb of one grade.
struct OrbSetChanceData {
    int id = 0;
    std::string memo;
    std::vector<float> obtainSetIdChances;
    std::vector<int> obtainSetIds;
    int orbGrade = 0;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
