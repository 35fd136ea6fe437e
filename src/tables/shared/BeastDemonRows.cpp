/*
 * Lists the members of the beast demon row types for a Fields object, key by key. Two of the types
 * build on a shared base and visit the base's members first. Values pass through unchecked: list
 * lengths, row order and ids that must equal positions are rules the table data has to keep.
 */
#include "tables/shared/BeastDemonRows.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void BeastDemonConstData::Describe(Fields& f) {
    // This Describe takes the place of the base's, so the gate's members are visited only through
    // this call. Without the qualifier it would call itself without end.
    ContentGate::Describe(f);
    f("dailyBasicSummonCountLimit", dailyBasicSummonCountLimit);
    f("dailyBasicSummonCurrencyAmount", dailyBasicSummonCurrencyAmount);
    f("dailyBasicSummonCurrencyKey", dailyBasicSummonCurrencyKey);
    f("fixedAwakeningCount", fixedAwakeningCount);
    f("fixedSummonCount", fixedSummonCount);
    f("legendaryGradeReplaceCount", legendaryGradeReplaceCount);
}

void BeastDemonData::Describe(Fields& f) {
    CollectibleData::Describe(f);
    // The member has the same name as its enum and hides it inside the struct, which is why the
    // declaration spells the type with its namespace.
    f("beastDemonType", beastDemonType);
    f("isLock", isLock);
    f("orbCount", orbCount);
    f("resId", resId);
}

void BeastDemonUpgradeData::Describe(Fields& f) {
    f("id", id);
    f("beastDemonId", beastDemonId);
    f("equipEffecttTypes", equipEffecttTypes);
    f("equipEffecttValues", equipEffecttValues);
    f("skillId", skillId);
    f("skillParams", skillParams);
    f("starGrade", starGrade);
    f("upgradePieceAmount", upgradePieceAmount);
}

void BeastDemonPieceCraftData::Describe(Fields& f) {
    f("id", id);
    f("beastDemonId", beastDemonId);
    f("obtainBeastDemonId", obtainBeastDemonId);
    f("upgradePieceAmount", upgradePieceAmount);
}

void BeastDemonPromoteData::Describe(Fields& f) {
    f("id", id);
    f("grade", grade);
    f("promoteType", promoteType);
    // Index i in the amounts, grades and star grades describes one material, so an entry added to
    // one list must be added to all three.
    f("promotionMaterialAmounts", promotionMaterialAmounts);
    f("promotionMaterialGrades", promotionMaterialGrades);
    f("promotionMaterialStarGrades", promotionMaterialStarGrades);
    f("starGrade", starGrade);
}

void BeastDemonReplaceData::Describe(Fields& f) {
    // The price is found by row position: after two replacements the row at position 2 applies, so
    // reordering rows changes prices.
    f("replaceCount", replaceCount);
    f("replaceCurrencyAmount", replaceCurrencyAmount);
    f("replaceCurrencyKey", replaceCurrencyKey);
}

void BeastDemonSummonData::Describe(Fields& f) {
    f("beastDemonId", beastDemonId);
    // A weight need not be a percentage: two rows with rates 1 and 3 come up 25% and 75% of the
    // time.
    f("rate", rate);
    f("tag", tag);
}

void BeastDemonCollectionData::Describe(Fields& f) {
    f("id", id);
    f("beastDemonId", beastDemonId);
    f("effectTypes", effectTypes);
    f("effectValues", effectValues);
    f("starGrade", starGrade);
}

void BeastDemonAwakeningData::Describe(Fields& f) {
    f("awakeningCurrencyAmount", awakeningCurrencyAmount);
    f("awakeningCurrencyKey", awakeningCurrencyKey);
    f("extraSlots", extraSlots);
    f("extraSlotStarGrades", extraSlotStarGrades);
    f("grade", grade);
    // With two entries, slot indexes 0 and 1 exist and index 2 is locked.
    f("slots", slots);
}

void BeastDemonAwakeningChanceData::Describe(Fields& f) {
    f("chance", chance);
    f("grade", grade);
}

void BeastDemonAwakeningEffectData::Describe(Fields& f) {
    f("effectTypes", effectTypes);
    f("elementType", elementType);
    f("grade", grade);
    f("maxEffectValues", maxEffectValues);
    f("minEffectValues", minEffectValues);
    f("precision", precision);
}

}  // namespace ember::vantel
