#pragma once

#include "engine/base/TimeSpan.h"
#include "player/services/PlayerServices.h"

namespace ember {

namespace vantel {
struct LocalPush;
}

/// What the offline rewards need from outside the state.
class OfflineRewardServices : public FeatureServices {
public:
    static std::unique_ptr<OfflineRewardServices> MakeLive();

    /// Reminds the player, in that much time, that the offline time is full.
    virtual void ScheduleReminder(const vantel::LocalPush& /*row*/, TimeSpan /*delay*/) {}
    /// Takes the reminder back: the server has turned it off.
    virtual void WithdrawReminder() {}
};

}  // namespace ember
