/*
 * Registers a device's push token, with its UTC offset in hours and its language, through one
 * account request that returns the server's answer.
 */
#include "session/push/PushCalls.h"

#include "sdk/cloud/account/AccountRequests.h"

namespace ember {

Task<vantel::ResponseBase> PushCalls::RegisterFcmTokenAsync(const std::string& fcmToken, int utcOffsetHour,
                                                            const std::string& language) {
    return Cloud<vantel::AccountRequests>().RegisterFcmToken(fcmToken, utcOffsetHour, language, Token());
}

}  // namespace ember
