#pragma once

#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "tables/shared/CompanionRows.h"
#include "tables/shared/ContentGate.h"
#include "tables/shared/SoulEffectType.h"

namespace ember {
class Fields;
}

namespace ember::vantel {

/// Whether a row is a whole beast demon or a piece of one.
NAMED_ENUM(beastDemonType,
    Undefined = -1,
    Piece = 0,
    CompleteItem = 1,
);

/// What a promotion raises.
NAMED_ENUM(PromoteType,
    Undefined = -1,
    StarGrade = 0,
    Grade = 1,
);

/// When beast demons open, and the limits of summoning and replacing them.
struct BeastDemonConstData : ContentGate {
    int dailyBasicSummonCountLimit = 0;
    float dailyBasicSummonCurrencyAmount = 0;
    int dailyBasicSummonCurrencyKey = 0;
    int fixedAwakeningCount = 0;
    int fixedSummonCount = 0;
    int legendaryGradeReplaceCount = 0;  // most replacements of one beast demon

    void Describe(Fields& f);
};

/// A beast demon, or a piece of one.
struct BeastDemonData : CollectibleData {
    vantel::beastDemonType beastDemonType{};
    bool isLock = false;  // left out of every list
    int orbCount = 0;     // orb slots
    int resId = 0;        // number from which the resource name of the beast demon's images is formed

    void Describe(Fields& f);
};

/// One star grade of a beast demon. Its rows stand in star order.
struct BeastDemonUpgradeData {
    int id = 0;
    int beastDemonId = 0;
    std::vector<SoulEffectType> equipEffecttTypes;
    std::vector<float> equipEffecttValues;
    int skillId = 0;  // the skill at this star grade; below 0: none
    std::vector<float> skillParams;
    int starGrade = 0;
    int upgradePieceAmount = 0;

    void Describe(Fields& f);
};

/// The recipe for a beast demon from its pieces.
struct BeastDemonPieceCraftData {
    int id = 0;
    int beastDemonId = 0;
    int obtainBeastDemonId = 0;
    int upgradePieceAmount = 0;

    void Describe(Fields& f);
};

/// The recipe for a promotion. The three material lists are parallel.
struct BeastDemonPromoteData {
    int id = 0;
    int grade = 0;
    PromoteType promoteType{};
    std::vector<int> promotionMaterialAmounts;
    std::vector<int> promotionMaterialGrades;
    std::vector<int> promotionMaterialStarGrades;
    int starGrade = 0;

    void Describe(Fields& f);
};

/// The price of a replacement, at the position of the number already made.
struct BeastDemonReplaceData {
    int replaceCount = 0;
    int replaceCurrencyAmount = 0;
    int replaceCurrencyKey = 0;

    void Describe(Fields& f);
};

/// A beast demon that a summon can yield.
struct BeastDemonSummonData {
    int beastDemonId = 0;
    float rate = 0;  // its weight among the summon rows
    std::string tag;

    void Describe(Fields& f);
};

/// An entry of the collection, at the position of its id.
struct BeastDemonCollectionData {
    int id = 0;
    int beastDemonId = 0;
    std::vector<SoulEffectType> effectTypes;
    std::vector<float> effectValues;
    int starGrade = 0;

    void Describe(Fields& f);
};

/// The ability slots and the price of awakening, for one beast demon grade.
struct BeastDemonAwakeningData {
    int awakeningCurrencyAmount = 0;
    int awakeningCurrencyKey = 0;
    std::vector<int> extraSlots;
    std::vector<int> extraSlotStarGrades;  // star grade at which each extra slot opens
    int grade = 0;
    std::vector<int> slots;  // the ordinary ability slots; a slot index beyond the list is locked

    void Describe(Fields& f);
};

/// The chance that awakening yields an ability grade.
struct BeastDemonAwakeningChanceData {
    float chance = 0;
    int grade = 0;

    void Describe(Fields& f);
};

/// The effects that an ability of one element and grade can have. The lists are parallel.
struct BeastDemonAwakeningEffectData {
    std::vector<SoulEffectType> effectTypes;
    int elementType = 0;
    int grade = 0;
    std::vector<float> maxEffectValues;
    std::vector<float> minEffectValues;
    std::vector<int> precision;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
