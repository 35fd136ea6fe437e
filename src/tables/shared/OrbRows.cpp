/*
 * Each orb row type hands its members one by one to the Fields object it is given, under a literal
 * key spelled like the member. Because the key is a string, renaming a member leaves it unchanged.
 * No values are checked along the way, and OrbConstData adds nothing of its own here since it only
 * inherits ContentGate.
 */
#include "tables/shared/OrbRows.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void OrbData::Describe(Fields& f) {
    f("id", id);
    f("activeCraftingEffectWrapperId", activeCraftingEffectWrapperId);
    f("deactiveCraftingEffectWrapperId", deactiveCraftingEffectWrapperId);
    f("decomposeAmount", decomposeAmount);
    f("decomposePriceCurrencyId", decomposePriceCurrencyId);
    f("enchantPerAmount", enchantPerAmount);
    f("grade", grade);
    f("mainEffect", mainEffect);
    f("mainEffectValues", mainEffectValues);
    f("maxEnchantLevel", maxEnchantLevel);
    f("nameLmk", nameLmk);
    f("openEnchantLevels", openEnchantLevels);
    f("orbType", orbType);
    f("subEffect", subEffect);
    f("subEffectValues", subEffectValues);
}

void OrbUpgradeData::Describe(Fields& f) {
    f("id", id);
    f("composeRate", composeRate);
    f("firstEnchantCount", firstEnchantCount);
    f("grade", grade);
    f("orbType", orbType);
    f("priceCurrencyAmount", priceCurrencyAmount);
    f("priceCurrencyId", priceCurrencyId);
    f("successRates", successRates);
}

// There is no id member in this row, so grade is what tells one price from another.
void OrbCraftingData::Describe(Fields& f) {
    f("grade", grade);
    f("priceCurrencyAmount", priceCurrencyAmount);
    f("priceCurrencyId", priceCurrencyId);
}

void OrbCraftingEffectData::Describe(Fields& f) {
    f("id", id);
    f("effectType", effectType);
    f("effectValue", effectValue);
    f("grade", grade);
}

void OrbCraftingEffectWrapperData::Describe(Fields& f) {
    f("id", id);
    f("effectIds", effectIds);
    f("rates", rates);
}

// The lists do not share one index: openOrbCount and effectValues run per step, coolTimes and
// param0 per orb count. With openOrbCount 2 and 4, three orbs reach only the first step, so
// effectValues[0] applies.
void OrbSetData::Describe(Fields& f) {
    f("id", id);
    f("coolTimes", coolTimes);
    f("effectType", effectType);
    f("effectValues", effectValues);
    f("memo", memo);
    f("nameLmk", nameLmk);
    f("openOrbCount", openOrbCount);
    f("param0", param0);
    f("setType", setType);
}

void OrbSetChanceData::Describe(Fields& f) {
    f("id", id);
    f("memo", memo);
    f("obtainSetIdChances", obtainSetIdChances);
    f("obtainSetIds", obtainSetIds);
    f("orbGrade", orbGrade);
}

}  // namespace ember::vantel
