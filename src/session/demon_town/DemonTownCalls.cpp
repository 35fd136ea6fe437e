/*
 * Forwards each demon town action to the server as one request, with Token() asked for at every
 * call and passed last. None of the methods is a coroutine: each returns the request's own Task,
 * so no step here runs after the answer. No town state is kept and no argument is checked, which
 * leaves it to the caller to apply the returned record to the game.
 */
#include "session/demon_town/DemonTownCalls.h"

#include "sdk/cloud/demon_town/DemonTownRequests.h"

namespace ember {

Task<vantel::ResponseGetMyDemonTown> DemonTownCalls::AsyncGetMyDemonTown() {
    return Cloud<vantel::DemonTownRequests>().RequestGetMyDemonTown(Token());
}

Task<vantel::ResponseDemonTownBuildingUpgrade> DemonTownCalls::AsyncDemonTownBuildingUpgrade(int buildingId) {
    return Cloud<vantel::DemonTownRequests>().RequestDemonTownBuildingUpgrade(buildingId, Token());
}

// Returns the same record type as the plain upgrade, so both answers can be handled alike. Both
// arguments are ints: building 3 with an amount of 20 is (3, 20), and a swapped pair would still
// compile.
Task<vantel::ResponseDemonTownBuildingUpgrade> DemonTownCalls::AsyncDemonTownBuildingUpgradeAcceleration(
    int buildingId, int useAmount) {
    return Cloud<vantel::DemonTownRequests>().RequestDemonTownBuildingUpgradeAcceleration(buildingId,
                                                                                          useAmount, Token());
}

// The keys go on as given; an empty list is not caught here and still makes a request.
Task<vantel::ResponseDemonTownProductionSync> DemonTownCalls::AsyncGetDemonTownProduction(
    std::vector<int> currencyKeys) {
    return Cloud<vantel::DemonTownRequests>().RequestGetDemonTownProduction(currencyKeys, Token());
}

Task<vantel::ResponseGetDemonTownBuildingMine> DemonTownCalls::AsyncGetDemonTownBuildingMine() {
    return Cloud<vantel::DemonTownRequests>().RequestGetDemonTownBuildingMine(Token());
}

Task<vantel::ResponseGetDemonTownBuildingMine> DemonTownCalls::AsyncDemonTownMining(int row, int col) {
    return Cloud<vantel::DemonTownRequests>().RequestDemonTownMining(row, col, Token());
}

// Start and finish are two separate requests. Nothing here times the charge or checks that a
// finish follows a start of the same type.
Task<vantel::ResponseGetDemonTownBuildingMine> DemonTownCalls::AsyncDemonTownMineChargingStart(int type) {
    return Cloud<vantel::DemonTownRequests>().RequestDemonTownMineChargingStart(type, Token());
}

Task<vantel::ResponseGetDemonTownBuildingMine> DemonTownCalls::AsyncDemonTownMineChargingFinish(int type) {
    return Cloud<vantel::DemonTownRequests>().RequestDemonTownMineChargingFinish(type, Token());
}

Task<vantel::ResponseGetDemonTownBuildingMine> DemonTownCalls::AsyncDemonTownAutoMining(int type) {
    return Cloud<vantel::DemonTownRequests>().RequestDemonTownAutoMining(type, Token());
}

Task<vantel::ResponseGetDemonTownBuildingLaboratory> DemonTownCalls::AsyncGetDemonTownBuildingLaboratory() {
    return Cloud<vantel::DemonTownRequests>().RequestGetDemonTownBuildingLaboratory(Token());
}

Task<vantel::ResponseLaboratoryResearch> DemonTownCalls::AsyncDemonTownLaboratoryResearch(int nodeId) {
    return Cloud<vantel::DemonTownRequests>().RequestDemonTownLaboratoryResearch(nodeId, Token());
}

// Takes one int more than the building acceleration: the type comes last, after the node and the
// amount.
Task<vantel::ResponseLaboratoryResearch> DemonTownCalls::AsyncDemonTownLaboratoryResearchAcceleration(
    int nodeId, int useAmount, int type) {
    return Cloud<vantel::DemonTownRequests>().RequestDemonTownLaboratoryResearchAcceleration(
        nodeId, useAmount, type, Token());
}

Task<vantel::ResponseDemonTownMagicLabGolem> DemonTownCalls::AsyncGetDemonTownMagicLabGolem() {
    return Cloud<vantel::DemonTownRequests>().RequestGetDemonTownMagicLabGolem(Token());
}

Task<vantel::ResponseDemonTownMagicLabGolem> DemonTownCalls::AsyncDemonTownMagicLabGolemInput(
    int inputAmount) {
    return Cloud<vantel::DemonTownRequests>().RequestDemonTownMagicLabGolemInput(inputAmount, Token());
}

Task<vantel::ResponseDemonTownMagicLabGolem> DemonTownCalls::AsyncDemonTownMagicLabGolemUpgrade() {
    return Cloud<vantel::DemonTownRequests>().RequestDemonTownMagicLabGolemUpgrade(Token());
}

Task<vantel::ResponseDemonTownMagicLabGolem> DemonTownCalls::AsyncDemonTownMagicLabGolemPromote() {
    return Cloud<vantel::DemonTownRequests>().RequestDemonTownMagicLabGolemPromote(Token());
}

}  // namespace ember
