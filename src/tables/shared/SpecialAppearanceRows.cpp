/*
 * Binds the special appearance rows to their JSON keys, base keys first. The const row adds no
 * members, so it needs no Describe here.
 */
#include "tables/shared/SpecialAppearanceRows.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void SpecialAppearanceData::Describe(Fields& f) {
    CollectibleData::Describe(f);
    f("appearanceType", appearanceType);
    f("isSpecialAppearance", isSpecialAppearance);
}

void SpecialAppearanceUpgradeData::Describe(Fields& f) {
    CollectibleUpgradeData::Describe(f);
    f("appearanceId", appearanceId);
}

}  // namespace ember::vantel
