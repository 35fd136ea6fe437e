/*
 * Checks the JSON that reaches the server when a device is synced and when a push token is
 * registered. Each test first installs its own source of ids or tokens, then runs the call to its
 * end with Await and compares the last request sent.
 */
#include "engine/base/Clock.h"
#include "player/models/devices/SingularXsolla.h"
#include "player/models/notifications/FirebaseCloudMessaging.h"
#include "services/analytics/FirebaseLogger.h"
#include "services/notifications/NotificationService.h"
#include "tests/support/SessionTest.h"

namespace ember {
namespace {

/// A device that knows its advertising id but has no app-set id.
class AdvertisedDevice : public DeviceIdentifiers {
public:
    std::string AdvertisingId() override { return "gaid-1"; }
    // Throws where an id is missing, so the sync test shows that this error ends as an empty asid
    // in the body and does not stop the request.
    std::string AppSetId() override { throw InvalidOperationError("no meta-data"); }
};

/// A push service with a fixed token.
class TokenPush : public LocalPush {
public:
    std::optional<std::string> GetToken() override { return "token-1"; }
};

using DeviceRegistrationTest = SessionTest;

TEST_F(DeviceRegistrationTest, TheDeviceIdsAreSentWithEmptyTextsForThoseItLacks) {
    SingularXsolla::InstallIdentifiers(std::make_unique<AdvertisedDevice>());
    const std::string instanceId = FirebaseLogger::Instance().Service().AppInstanceId();

    Await(SingularXsolla::SyncDevice());

    ExpectLastSent("POST /user/sync-device",
                   R"({"instanceId":")" + instanceId + R"(","gaid":"gaid-1","asid":"","idfa":"","idfv":""})");
}

TEST_F(DeviceRegistrationTest, ThePushTokenIsRegisteredWithTheOffsetAndTheLanguage) {
    // The offset is 5 * 60 + 30 = 330 minutes, but the body carries whole hours: utcOffsetHour is
    // 5 and the half hour is dropped.
    WallClock().SetUtcOffset(TimeSpan::FromMinutes(5 * 60 + 30));
    FirebaseCloudMessaging::InstallService(std::make_unique<TokenPush>());

    Await(FirebaseCloudMessaging::Init());

    ExpectLastSent("POST /fcm/7/register/token",
                   R"({"fcmToken":"token-1","utcOffsetHour":5,"language":"english"})");
}

}  // namespace
}  // namespace ember
