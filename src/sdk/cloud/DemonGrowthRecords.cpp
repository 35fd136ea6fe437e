/*
 * Binds the grade, the level and the two currency amounts to their JSON names.
 */
#include "sdk/cloud/DemonGrowthRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void DemonGrowthDto::Describe(Fields& f) {
    f("grade", grade);
    f("level", level);
    f("usedCurrencyAmount", usedCurrencyAmount);
    f("totalCurrencyAmount", totalCurrencyAmount);
}

}  // namespace ember::vantel
