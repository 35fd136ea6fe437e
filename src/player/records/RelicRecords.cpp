/*
 * Stores the relic records and, after a load, brings each special relic page to its full length.
 */
#include "player/records/RelicRecords.h"

namespace ember {

void UserRelicData::Describe(Fields& f) {
    f("RelicType", RelicType);
    f("RelicId", RelicId);
}

void UserSpecialRelicData::Describe(Fields& f) {
    f("TotalUpgradeCount", TotalUpgradeCount);
    f("UsedUpgradeCount", UsedUpgradeCount);
    f("CachedResultList", CachedResultList);
    f("RelicLevels", RelicLevels);
}

// Makes every relic position on a page valid to index: five stored levels gain two zeros, and nine
// would lose the last two.
void UserSpecialRelicDatabase::AfterLoad() {
    for (auto& [number, page] : dataMap) {
        page.RelicLevels.resize(UserSpecialRelicData::RELIC_COUNT);
    }
}

void UserSpecialRelicDatabase::Describe(Fields& f) {
    f("dataMap", dataMap);
}

}  // namespace ember
