#include "sdk/cloud/wing/WingRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void WingDto::Describe(Fields& f) {
    f("wingId", wingId);
    f("count", count);
    f("level", level);
}

void DemonWingDto::Describe(Fields& f) {
    f("grade", grade);
    f("level", level);
    f("usedCurrencyAmount", usedCurrencyAmount);
    f("totalCurrencyAmount", totalCurrencyAmount);
}

}  // namespace ember::vantel
