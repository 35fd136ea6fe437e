#pragma once

#include <optional>
#include <vector>

#include "sdk/cloud/alchemy/AlchemyRecords.h"
#include "sdk/cloud/hidden_temple/HiddenTempleRecords.h"
#include "session/SessionCalls.h"

namespace ember {

/// Alchemy and the hidden temple on the server: a read and one action each. The reads give nothing when
/// their transfer fails.
class AlchemyCalls : public SessionCalls {
public:
    using SessionCalls::SessionCalls;

    Task<std::optional<vantel::ResponseGetMyAlchemy>> AsyncGetMyAlchemy();
    Task<vantel::ResponseAlchemyCraft> AsyncAlchemyCraft(int alchemyId, int quantity,
                                                         std::vector<int> orbPkIds,
                                                         std::vector<int> carriageIds);
    Task<std::optional<vantel::ResponseGetMyHiddenTemple>> AsyncGetMyHiddenTemple();
    Task<vantel::ResponseBase> AsyncHiddenTempleRegister(int altarId, int altarLevelDataIndex,
                                                         std::vector<int> orbPkIds);
};

}  // namespace ember
