/*
 * Ties the alchemy settings, recipe book, recipes and levels to their JSON names. The book is a
 * chain: a big category lists middle category types, and a middle category lists the ids of its
 * recipes. Each struct describes itself, so a new member needs its own line here.
 */
#include "tables/shared/AlchemyRows.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void AlchemyConstData::Describe(Fields& f) {
    // This struct's Describe takes the place of the inherited one, so the gate's own members are
    // described only because of this call.
    ContentGate::Describe(f);
    f("ductilitySeconds", ductilitySeconds);
}

void AlchemyBigCategoryData::Describe(Fields& f) {
    f("bigCategoryType", bigCategoryType);
    f("enable", enable);
    f("memo", memo);
    f("middleCategoryTypes", middleCategoryTypes);
    f("nameLmk", nameLmk);
}

void AlchemyMiddleCategoryData::Describe(Fields& f) {
    f("alchemyIds", alchemyIds);
    f("enable", enable);
    f("memo", memo);
    f("middleCategoryType", middleCategoryType);
    f("nameLmk", nameLmk);
}

void AlchemyData::Describe(Fields& f) {
    f("id", id);
    f("enable", enable);
    f("greatSuccessMailBundleId", greatSuccessMailBundleId);
    f("greatSuccessRate", greatSuccessRate);
    f("materialMailBundleId", materialMailBundleId);
    f("maxProduceCount", maxProduceCount);
    f("memo", memo);
    f("minAlchemyLevel", minAlchemyLevel);
    f("minLevel", minLevel);
    f("obtainExp", obtainExp);
    f("quantityPerProduction", quantityPerProduction);
    f("resetType", resetType);
    f("resultMailBundleId", resultMailBundleId);
}

void AlchemyLevelData::Describe(Fields& f) {
    f("id", id);
    f("isMaxLevel", isMaxLevel);
    f("level", level);
    f("nameLmk", nameLmk);
    f("needExpForNextLevel", needExpForNextLevel);
}

}  // namespace ember::vantel
