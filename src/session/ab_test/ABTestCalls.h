#pragma once

#include <string>

#include "sdk/cloud/ab_test/ABTestRecords.h"
#include "session/SessionCalls.h"

namespace ember {

/// The A/B experiments' variations that the server keeps for the player.
class ABTestCalls : public SessionCalls {
public:
    using SessionCalls::SessionCalls;

    Task<vantel::ResponseGetVariation> AsyncGetVariation();

    /// `variation` by name, "A" to "G".
    Task<vantel::ResponseSuccessCodeBase> AsyncPostSetVariation(int experimentKey,
                                                                const std::string& variation,
                                                                const std::string& reason);
};

}  // namespace ember
