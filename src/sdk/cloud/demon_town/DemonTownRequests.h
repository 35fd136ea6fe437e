/*
 * Gives callers one asynchronous method per demon town call, each taking its cancellation token
 * last and yielding a typed answer through a Task. The methods are const and the class adds no
 * fields, so any state sits in CloudRequests, whose constructors are taken over. The mine's read
 * and actions share one answer type, and so do the golem's, so one handler can serve both.
 */
#pragma once

#include <vector>

#include "sdk/cloud/CloudRequests.h"
#include "sdk/cloud/demon_town/DemonTownRecords.h"

namespace ember::vantel {

/// The player's demon town: its buildings and their production, the mine, the laboratory and the golem.
class DemonTownRequests : public CloudRequests {
public:
    using CloudRequests::CloudRequests;

    Task<ResponseGetMyDemonTown> RequestGetMyDemonTown(CancellationToken token) const;
    /// Builds a building of level 0.
    Task<ResponseDemonTownBuildingUpgrade> RequestDemonTownBuildingUpgrade(int buildingId,
                                                                           CancellationToken token) const;
    // The keys travel in the query string of a read, not in a body.
    Task<ResponseDemonTownProductionSync> RequestGetDemonTownProduction(const std::vector<int>& currencyKeys,
                                                                        CancellationToken token) const;
    Task<ResponseGetDemonTownBuildingMine> RequestGetDemonTownBuildingMine(CancellationToken token) const;
    Task<ResponseGetDemonTownBuildingMine> RequestDemonTownMining(int row, int col,
                                                                  CancellationToken token) const;
    /// `type` 0 free, 1 by an advert.
    Task<ResponseGetDemonTownBuildingMine> RequestDemonTownMineChargingStart(int type,
                                                                             CancellationToken token) const;
    // `type` must be given again, since nothing here remembers the one passed at the start.
    Task<ResponseGetDemonTownBuildingMine> RequestDemonTownMineChargingFinish(int type,
                                                                              CancellationToken token) const;
    Task<ResponseGetDemonTownBuildingMine> RequestDemonTownAutoMining(int type,
                                                                      CancellationToken token) const;
    Task<ResponseGetDemonTownBuildingLaboratory> RequestGetDemonTownBuildingLaboratory(
        CancellationToken token) const;
    Task<ResponseLaboratoryResearch> RequestDemonTownLaboratoryResearch(int nodeId,
                                                                        CancellationToken token) const;
    /// `type` 0 free, 1 by an advert, 2 with `useAmount` speed-up tickets.
    Task<ResponseLaboratoryResearch> RequestDemonTownLaboratoryResearchAcceleration(
        int nodeId, int useAmount, int type, CancellationToken token) const;
    // Takes no `type`, unlike the laboratory's acceleration, and answers with the same record as
    // the upgrade itself.
    Task<ResponseDemonTownBuildingUpgrade> RequestDemonTownBuildingUpgradeAcceleration(
        int buildingId, int useAmount, CancellationToken token) const;
    Task<ResponseDemonTownMagicLabGolem> RequestGetDemonTownMagicLabGolem(CancellationToken token) const;
    // The only golem call that carries an amount.
    Task<ResponseDemonTownMagicLabGolem> RequestDemonTownMagicLabGolemInput(int inputAmount,
                                                                            CancellationToken token) const;
    Task<ResponseDemonTownMagicLabGolem> RequestDemonTownMagicLabGolemUpgrade(CancellationToken token) const;
    // A separate call from the upgrade, with its own path.
    Task<ResponseDemonTownMagicLabGolem> RequestDemonTownMagicLabGolemPromote(CancellationToken token) const;
};

}  // namespace ember::vantel
