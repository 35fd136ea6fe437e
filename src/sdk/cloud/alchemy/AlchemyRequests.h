#pragma once

#include <optional>
#include <vector>

#include "sdk/cloud/CloudRequests.h"
#include "sdk/cloud/alchemy/AlchemyRecords.h"

namespace ember::vantel {

/// Alchemy: the player's state, and a craft of a recipe some times at once. A read whose transfer fails
/// gives nothing and raises no event.
class AlchemyRequests : public CloudRequests {
public:
    using CloudRequests::CloudRequests;

    Task<std::optional<ResponseGetMyAlchemy>> RequestGetMyAlchemy(CancellationToken token) const;
    /// Only the orbs and carriages travel, by their ids; the recipe's items are the server's to take.
    Task<ResponseAlchemyCraft> RequestAlchemyCraft(int alchemyId, int quantity, std::vector<int> orbPkIds,
                                                   std::vector<int> carriageIds,
                                                   CancellationToken token) const;
};

}  // namespace ember::vantel
