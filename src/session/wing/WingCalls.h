#pragma once

#include "sdk/cloud/wing/WingRecords.h"
#include "session/SessionCalls.h"

namespace ember {

/// The player's wings and demon wing on the server. The look that a wing lends is changed with the soul's
/// look call.
class WingCalls : public SessionCalls {
public:
    using SessionCalls::SessionCalls;

    Task<vantel::ResponseGetDemonWing> AsyncGetDemonWing();
    Task<vantel::ResponseApplyDemonWing> AsyncApplyDemonWing();
    Task<vantel::ResponseApplyDemonWing> AsyncPartialApplyDemonWing(int costAmount);
    Task<vantel::ResponseGetWingList> AsyncGetWingList();
    Task<vantel::ResponseUpgradeWing> AsyncUpgradeWing(int wingId, int level);
    Task<vantel::ResponseBase> AsyncEquipWing(int wingId);
    Task<vantel::ResponseBase> AsyncUnEquipWing(int wingId);
};

}  // namespace ember
