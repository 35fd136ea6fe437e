#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"

namespace ember {

struct PushMessage;
class PushService;

/// Joins the remote push service to the backend and to the local notifications: it registers the device's
/// push token with the device's UTC offset and the player's language, so that pushes come at local hours in
/// the player's words, and shows the messages that arrive while the game runs as notifications.
class FirebaseCloudMessaging {
public:
    /// No token was obtained; it is never registered.
    static constexpr const char* defaultToken = "StubToken";
    static constexpr int EXECUTE_CHECKS = 10;
    static constexpr double EXECUTE_CHECK_SECONDS = 2;

    /// The service that serves; the local one unless another is installed before the first use.
    static void InstallService(std::unique_ptr<PushService> service);

    /// Started near the end of the start-up, without waiting.
    static Task<> Init();
    static void OnTokenRecived(const std::string& token);
    static Task<> SetFcmToken(std::string fcmToken);
    static void OnMessageReceived(const std::optional<PushMessage>& message);
    static Task<> CheckUseExecuteFromFcm(CancellationToken cancellation);

    static bool UserExecuteFromFcm();
    static void SetUserExecuteFromFcm(bool executed);

    /// The whole hours of the device's UTC offset now: +5:30 gives 5, -3:30 gives -3.
    static int UtcOffsetHour();
};

}  // namespace ember
