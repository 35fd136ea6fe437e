#pragma once

#include <string>

#include "sdk/web/ResponseRecords.h"
#include "session/SessionCalls.h"

namespace ember {

/// Where the server sends the character's push notifications.
class PushCalls : public SessionCalls {
public:
    using SessionCalls::SessionCalls;

    Task<vantel::ResponseBase> RegisterFcmTokenAsync(const std::string& fcmToken, int utcOffsetHour,
                                                     const std::string& language);
};

}  // namespace ember
