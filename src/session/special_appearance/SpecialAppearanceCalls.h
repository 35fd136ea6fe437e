/*
 * Declares the calls that list and upgrade the player's special looks; it adds no state to
 * SessionCalls, so callers keep the answers they need.
 */
#pragma once

#include "sdk/cloud/special_appearance/SpecialAppearanceRecords.h"
#include "session/SessionCalls.h"

namespace ember {

/// The player's special looks on the server.
class SpecialAppearanceCalls : public SessionCalls {
public:
    using SessionCalls::SessionCalls;

    Task<vantel::ResponseGetSpecialAppearanceList> AsyncGetSpecialAppearanceList();
    Task<vantel::ResponseUpgradeSpecialAppearance> AsyncUpgradeSpecialAppearance(int specialAppearanceId,
                                                                                 int level);
};

}  // namespace ember
