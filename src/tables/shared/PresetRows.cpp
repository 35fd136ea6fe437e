/*
 * Hands the preset limits, slots and contents to Fields under keys equal to the member names.
 * PresetConstData carries no id, unlike the slot and content rows.
 */
#include "tables/shared/PresetRows.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void PresetConstData::Describe(Fields& f) {
    f("presetDemonCount", presetDemonCount);
    f("presetSkillCount", presetSkillCount);
    f("presetTransportCount", presetTransportCount);
}

void PresetData::Describe(Fields& f) {
    f("id", id);
    f("minLevel", minLevel);
}

void PresetContentData::Describe(Fields& f) {
    f("id", id);
    f("iconResName", iconResName);
    f("isService", isService);
    f("memo", memo);
    f("nameLmk", nameLmk);
    f("sortingOrder", sortingOrder);
}

}  // namespace ember::vantel
