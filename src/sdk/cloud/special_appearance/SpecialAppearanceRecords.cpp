/*
 * Binds the special appearance records to their JSON keys. Each answer describes its base first
 * and then its own fields, because its Describe hides the one it inherits.
 */
#include "sdk/cloud/special_appearance/SpecialAppearanceRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void SpecialAppearanceDto::Describe(Fields& f) {
    f("specialAppearanceId", specialAppearanceId);
    f("count", count);
    f("level", level);
}

void ResponseGetSpecialAppearanceList::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("specialAppearances", specialAppearances);
}

void ResponseUpgradeSpecialAppearance::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("currentSpecialAppearance", currentSpecialAppearance);
}

}  // namespace ember::vantel
