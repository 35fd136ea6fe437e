/*
 * Turns demon town actions into HTTP calls through the helpers inherited from CloudRequests. Reads
 * go through Get and changes through PostHmac, which also takes the body as key and value pairs.
 * Each method hands over its path template and returns the resulting task as it is, so the answer
 * is not looked at here. Nothing is stored between calls, and arguments are passed on unchanged.
 */
#include "sdk/cloud/demon_town/DemonTownRequests.h"

namespace ember::vantel {

// Only the town's own path ends with a slash.

Task<ResponseGetMyDemonTown> DemonTownRequests::RequestGetMyDemonTown(CancellationToken token) const {
    // {0} and {1} stay in the text for the base class to fill; no value for them is given here.
    return Get(token, "{0}/demon-town/{1}/");
}

Task<ResponseDemonTownBuildingUpgrade> DemonTownRequests::RequestDemonTownBuildingUpgrade(
    int buildingId, CancellationToken token) const {
    // The body key is a string of its own, so renaming the C++ parameter must not change it.
    return PostHmac(token, "{0}/demon-town/{1}/building/upgrade", {{"buildingId", buildingId}});
}

Task<ResponseDemonTownProductionSync> DemonTownRequests::RequestGetDemonTownProduction(
    const std::vector<int>& currencyKeys, CancellationToken token) const {
    // A method's own path values start at {2}. The whole list is the one value for that slot, not
    // one slot per key.
    return Get(token, {"{0}/demon-town/{1}/currency/production?currencyKeys={2}", currencyKeys});
}

Task<ResponseGetDemonTownBuildingMine> DemonTownRequests::RequestGetDemonTownBuildingMine(
    CancellationToken token) const {
    return Get(token, "{0}/demon-town/{1}/building/mine");
}

Task<ResponseGetDemonTownBuildingMine> DemonTownRequests::RequestDemonTownMining(
    int row, int col, CancellationToken token) const {
    // Row and column travel together in one body and count as a single request.
    return PostHmac(token, "{0}/demon-town/{1}/building/mining", {{"row", row}, {"col", col}});
}

Task<ResponseGetDemonTownBuildingMine> DemonTownRequests::RequestDemonTownMineChargingStart(
    int type, CancellationToken token) const {
    return PostHmac(token, "{0}/demon-town/{1}/building/charging/start", {{"type", type}});
}

Task<ResponseGetDemonTownBuildingMine> DemonTownRequests::RequestDemonTownMineChargingFinish(
    int type, CancellationToken token) const {
    // Differs from the charging start only in the last path segment; both send `type` under the
    // same key.
    return PostHmac(token, "{0}/demon-town/{1}/building/charging/finish", {{"type", type}});
}

Task<ResponseGetDemonTownBuildingMine> DemonTownRequests::RequestDemonTownAutoMining(
    int type, CancellationToken token) const {
    // No row or column is sent, unlike a single mining call.
    return PostHmac(token, "{0}/demon-town/{1}/building/auto-mining", {{"type", type}});
}

Task<ResponseGetDemonTownBuildingLaboratory> DemonTownRequests::RequestGetDemonTownBuildingLaboratory(
    CancellationToken token) const {
    return Get(token, "{0}/demon-town/{1}/building/laboratory");
}

Task<ResponseLaboratoryResearch> DemonTownRequests::RequestDemonTownLaboratoryResearch(
    int nodeId, CancellationToken token) const {
    return PostHmac(token, "{0}/demon-town/{1}/building/laboratory/research", {{"nodeId", nodeId}});
}

Task<ResponseLaboratoryResearch> DemonTownRequests::RequestDemonTownLaboratoryResearchAcceleration(
    int nodeId, int useAmount, int type, CancellationToken token) const {
    // All three values are sent whatever `type` is, so `useAmount` is in the body even for types 0
    // and 1.
    return PostHmac(token, "{0}/demon-town/{1}/building/laboratory/research/acceleration",
                    {{"nodeId", nodeId}, {"useAmount", useAmount}, {"type", type}});
}

Task<ResponseDemonTownBuildingUpgrade> DemonTownRequests::RequestDemonTownBuildingUpgradeAcceleration(
    int buildingId, int useAmount, CancellationToken token) const {
    return PostHmac(token, "{0}/demon-town/{1}/building/upgrade/acceleration",
                    {{"buildingId", buildingId}, {"useAmount", useAmount}});
}

Task<ResponseDemonTownMagicLabGolem> DemonTownRequests::RequestGetDemonTownMagicLabGolem(
    CancellationToken token) const {
    return Get(token, "{0}/demon-town/{1}/magic-lab/golem");
}

Task<ResponseDemonTownMagicLabGolem> DemonTownRequests::RequestDemonTownMagicLabGolemInput(
    int inputAmount, CancellationToken token) const {
    return PostHmac(token, "{0}/demon-town/{1}/magic-lab/golem/input/material",
                    {{"inputAmount", inputAmount}});
}

Task<ResponseDemonTownMagicLabGolem> DemonTownRequests::RequestDemonTownMagicLabGolemUpgrade(
    CancellationToken token) const {
    // Upgrade and promote send no values of their own, so the path alone tells them apart.
    return PostHmac(token, "{0}/demon-town/{1}/magic-lab/golem/upgrade");
}

Task<ResponseDemonTownMagicLabGolem> DemonTownRequests::RequestDemonTownMagicLabGolemPromote(
    CancellationToken token) const {
    return PostHmac(token, "{0}/demon-town/{1}/magic-lab/golem/promote");
}

}  // namespace ember::vantel
