/*
 * Hands the settings of the boss raid and the final tower to a `Fields` visitor under their key
 * names.
 */
#include "tables/shared/DungeonRows.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void RaidConstData::Describe(Fields& f) {
    f("raidResultTimeLimit", raidResultTimeLimit);
}

void FinalTowerConstData::Describe(Fields& f) {
    // Adds the opening conditions; `RaidConstData` has no such base and so no gate of its own.
    ContentGate::Describe(f);
    f("adTryCount", adTryCount);
    f("chargeTicketCount", chargeTicketCount);
    f("limitedTimeSeconds", limitedTimeSeconds);
    // Both ends count: ranks 1 to 100 make a list of 100.
    f("maxRank", maxRank);
    f("minRank", minRank);
    f("resultTimeLimit", resultTimeLimit);
}

void FinalTowerDungeonData::Describe(Fields& f) {
    f("id", id);
    f("enterCostId", enterCostId);
    f("enterCostValue", enterCostValue);
    f("fastSweepMinStage", fastSweepMinStage);
    f("floor", floor);
    f("mailBundleId", mailBundleId);
    f("repeatMailBundleId", repeatMailBundleId);
}

}  // namespace ember::vantel
