/*
 * Pairs the hidden temple's rows with their JSON keys. The rows form a chain by id: a group lists
 * its altars in `altarIds`, and an altar lists its levels in `altarLevelIds`.
 */
#include "tables/shared/HiddenTempleRows.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void HiddenTemleConstData::Describe(Fields& f) {
    ContentGate::Describe(f);
    f("minStageId", minStageId);
}

void HiddenTempleWrapperData::Describe(Fields& f) {
    f("id", id);
    f("altarIds", altarIds);
    f("descLmk", descLmk);
    f("nameLmk", nameLmk);
    // A value of 0.5 opens this group once half of the previous one is complete.
    f("unlockPreWrapperProgress", unlockPreWrapperProgress);
}

void HiddenTempleData::Describe(Fields& f) {
    f("id", id);
    f("altarLevelIds", altarLevelIds);
    f("memo", memo);
    f("nameLmk", nameLmk);
    f("resName", resName);
}

void HiddenTempleLevelData::Describe(Fields& f) {
    f("id", id);
    f("effectType", effectType);
    f("effectValue", effectValue);
    f("memo0", memo0);
    f("memo1", memo1);
    f("orbSetIds", orbSetIds);
    // Read the three lists by position, so keep them equally long: slot 0 takes the orb with the
    // first grade, first level and first type.
    f("upgradeOrbGrades", upgradeOrbGrades);
    f("upgradeOrbLevels", upgradeOrbLevels);
    f("upgradeOrbTypes", upgradeOrbTypes);
}

}  // namespace ember::vantel
