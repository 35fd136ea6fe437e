/*
 * Sends the device's push token and its identifiers to the server through the account requests,
 * keeping none of them here.
 */
#include "session/devices/DeviceCalls.h"

#include "sdk/cloud/account/AccountRequests.h"

namespace ember {

Task<vantel::ResponseBase> DeviceCalls::RegisterFcmTokenAsync(const std::string& fcmToken, int utcOffsetHour,
                                                              const std::string& language) {
    return Cloud<vantel::AccountRequests>().RegisterFcmToken(fcmToken, utcOffsetHour, language, Token());
}

// Five strings of one type stand in a row, so a swapped pair would compile; callers must keep to
// this order.
Task<vantel::ResponseBase> DeviceCalls::SyncDeviceAsync(const std::string& instanceId,
                                                        const std::string& gaid, const std::string& asid,
                                                        const std::string& idfa, const std::string& idfv) {
    return Cloud<vantel::AccountRequests>().SyncDevice(instanceId, gaid, asid, idfa, idfv, Token());
}

}  // namespace ember
