/*
 * Groups the town's calls by the part of the town they act on. The mine calls share one record
 * type and the golem calls another, so a caller can take in a read and an action through the same
 * path. Buildings and laboratory differ: the read has a record of its own, while the action and
 * its acceleration share one. No order between calls is enforced here.
 */
#pragma once

#include <vector>

#include "sdk/cloud/demon_town/DemonTownRecords.h"
#include "session/SessionCalls.h"

namespace ember {

/// The player's demon town on the server: buildings, production, the mine, the laboratory and the golem.
/// Each call passes its arguments through and returns the server's record as it came.
class DemonTownCalls : public SessionCalls {
public:
    using SessionCalls::SessionCalls;

    Task<vantel::ResponseGetMyDemonTown> AsyncGetMyDemonTown();
    Task<vantel::ResponseDemonTownBuildingUpgrade> AsyncDemonTownBuildingUpgrade(int buildingId);
    Task<vantel::ResponseDemonTownBuildingUpgrade> AsyncDemonTownBuildingUpgradeAcceleration(int buildingId,
                                                                                             int useAmount);
    // Takes the list by value, so a caller may pass a temporary or move its own list in.
    Task<vantel::ResponseDemonTownProductionSync> AsyncGetDemonTownProduction(std::vector<int> currencyKeys);

    Task<vantel::ResponseGetDemonTownBuildingMine> AsyncGetDemonTownBuildingMine();
    // Row comes before column: (2, 5) is row 2, column 5. Neither is checked against the mine's
    // size on this side.
    Task<vantel::ResponseGetDemonTownBuildingMine> AsyncDemonTownMining(int row, int col);
    Task<vantel::ResponseGetDemonTownBuildingMine> AsyncDemonTownMineChargingStart(int type);
    Task<vantel::ResponseGetDemonTownBuildingMine> AsyncDemonTownMineChargingFinish(int type);
    Task<vantel::ResponseGetDemonTownBuildingMine> AsyncDemonTownAutoMining(int type);

    Task<vantel::ResponseGetDemonTownBuildingLaboratory> AsyncGetDemonTownBuildingLaboratory();
    Task<vantel::ResponseLaboratoryResearch> AsyncDemonTownLaboratoryResearch(int nodeId);
    Task<vantel::ResponseLaboratoryResearch> AsyncDemonTownLaboratoryResearchAcceleration(int nodeId,
                                                                                          int useAmount,
                                                                                          int type);

    Task<vantel::ResponseDemonTownMagicLabGolem> AsyncGetDemonTownMagicLabGolem();
    Task<vantel::ResponseDemonTownMagicLabGolem> AsyncDemonTownMagicLabGolemInput(int inputAmount);
    Task<vantel::ResponseDemonTownMagicLabGolem> AsyncDemonTownMagicLabGolemUpgrade();
    Task<vantel::ResponseDemonTownMagicLabGolem> AsyncDemonTownMagicLabGolemPromote();
};

}  // namespace ember
