/*
 * Passes the alchemy and hidden temple calls to two request classes, both built on the session's
 * current client. The answers go straight to the caller: an action updates no state here, and the
 * matching read has to be called again for a fresh record.
 */
#include "session/alchemy/AlchemyCalls.h"

#include "sdk/cloud/alchemy/AlchemyRequests.h"
#include "sdk/cloud/hidden_temple/HiddenTempleRequests.h"

namespace ember {

Task<std::optional<vantel::ResponseGetMyAlchemy>> AlchemyCalls::AsyncGetMyAlchemy() {
    return Cloud<vantel::AlchemyRequests>().RequestGetMyAlchemy(Token());
}

Task<vantel::ResponseAlchemyCraft> AlchemyCalls::AsyncAlchemyCraft(int alchemyId, int quantity,
                                                                   std::vector<int> orbPkIds,
                                                                   std::vector<int> carriageIds) {
    // Both lists are taken by value and moved on, so a caller that is done with its own can move
    // it in and avoid a copy.
    return Cloud<vantel::AlchemyRequests>().RequestAlchemyCraft(alchemyId, quantity, std::move(orbPkIds),
                                                                std::move(carriageIds), Token());
}

Task<std::optional<vantel::ResponseGetMyHiddenTemple>> AlchemyCalls::AsyncGetMyHiddenTemple() {
    return Cloud<vantel::HiddenTempleRequests>().RequestGetMyHiddenTemple(Token());
}

// Takes the altar's level as a data index, separate from the altar's id; both are plain ints, so
// swapped arguments would still compile.
Task<vantel::ResponseBase> AlchemyCalls::AsyncHiddenTempleRegister(int altarId, int altarLevelDataIndex,
                                                                   std::vector<int> orbPkIds) {
    return Cloud<vantel::HiddenTempleRequests>().RequestHiddenTempleRegister(altarId, altarLevelDataIndex,
                                                                             std::move(orbPkIds), Token());
}

}  // namespace ember
