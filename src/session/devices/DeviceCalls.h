#pragma once

#include <string>

#include "sdk/web/ResponseRecords.h"
#include "session/SessionCalls.h"

namespace ember {

/// The device's registrations on the server: its push token, and the ids that partners know it by.
class DeviceCalls : public SessionCalls {
public:
    using SessionCalls::SessionCalls;

    Task<vantel::ResponseBase> RegisterFcmTokenAsync(const std::string& fcmToken, int utcOffsetHour,
                                                     const std::string& language);
    Task<vantel::ResponseBase> SyncDeviceAsync(const std::string& instanceId, const std::string& gaid,
                                               const std::string& asid, const std::string& idfa,
                                               const std::string& idfv);
};

}  // namespace ember
