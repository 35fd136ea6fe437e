/*
 * Adds the wings' own fields to inherited rows. A derived `Describe` does not run its base's by
 * itself, so the explicit base call brings in the inherited keys.
 */
#include "tables/shared/WingRows.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void WingData::Describe(Fields& f) {
    CollectibleData::Describe(f);
    f("isLock", isLock);
    f("orbCount", orbCount);
}

void WingUpgradeData::Describe(Fields& f) {
    CompanionUpgradeData::Describe(f);
    f("soulSkillId", soulSkillId);
    f("wingId", wingId);
}

void DemonWingData::Describe(Fields& f) {
    DemonGradeData::Describe(f);
    f("rewardWingId", rewardWingId);
}

}  // namespace ember::vantel
