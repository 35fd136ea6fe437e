#include "sdk/cloud/ego/EgoRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void EgoDto::Describe(Fields& f) {
    f("egoId", egoId);
    f("count", count);
    f("level", level);
}

void DemonEgoDto::Describe(Fields& f) {
    f("grade", grade);
    f("level", level);
    f("usedCurrencyAmount", usedCurrencyAmount);
    f("totalCurrencyAmount", totalCurrencyAmount);
}

}  // namespace ember::vantel
