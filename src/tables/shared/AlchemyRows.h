#pragma once

#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/TextId.h"
#include "tables/shared/ContentGate.h"
#include "tables/shared/ResetType.h"

namespace ember {
class Fields;
}

namespace ember::vantel {

/// The top level of the recipe book.
NAMED_ENUM(AlchemyBigCategory,
    Undefined = -1,
    BigCategory1 = 0,
    BigCategory2 = 1,
);

/// The second level of the recipe book.
NAMED_ENUM(AlchemyMiddleCategory,
    Undefined = -1,
    MiddleCategory1 = 0,
    MiddleCategory2 = 1,
    MiddleCategory3 = 2,
    MiddleCategory4 = 3,
    MiddleCategory5 = 4,
    MiddleCategory6 = 5,
    MiddleCategory7 = 6,
    MiddleCategory8 = 7,
);

/// When alchemy opens.
struct AlchemyConstData : ContentGate {
    float ductilitySeconds = 0;

    void Describe(Fields& f);
};

/// A top-level category of recipes.
struct AlchemyBigCategoryData {
    AlchemyBigCategory bigCategoryType{};
    bool enable = false;
    std::string memo;
    std::vector<AlchemyMiddleCategory> middleCategoryTypes;
    TextId nameLmk;

    void Describe(Fields& f);
};

/// A second-level category and its recipes.
struct AlchemyMiddleCategoryData {
    std::vector<int> alchemyIds;
    bool enable = false;
    std::string memo;
    AlchemyMiddleCategory middleCategoryType{};
    TextId nameLmk;

    void Describe(Fields& f);
};

/// A recipe.
struct AlchemyData {
    int id = 0;
    bool enable = false;
    int greatSuccessMailBundleId = 0;
    float greatSuccessRate = 0;
    int materialMailBundleId = 0;
    int maxProduceCount = 0;  // most productions; the remaining quantity is this less the quantity produced
    std::string memo;
    int minAlchemyLevel = 0;  // alchemy level needed
    int minLevel = 0;
    double obtainExp = 0;           // alchemy experience gained per production
    int quantityPerProduction = 0;  // results per production
    ResetType resetType{};          // when the produced quantity starts again from 0
    int resultMailBundleId = 0;

    void Describe(Fields& f);
};

/// An alchemy level, in ascending order from 1.
struct AlchemyLevelData {
    int id = 0;
    bool isMaxLevel = false;
    int level = 0;
    TextId nameLmk;
    int needExpForNextLevel = 0;  // experience needed for the next level

    void Describe(Fields& f);
};

}  // namespace ember::vantel
