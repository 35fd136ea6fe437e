/*
 * Hands the device's push token to the backend and turns incoming push messages into local
 * notifications. Init wires the callbacks to the push service, asks for a token and registers it
 * unless it is still the placeholder, then starts a poll that nothing waits for. Messages arrive
 * through OnMessageReceived, which notes whether a tap on a notification brought the player in and
 * then builds the texts. That note is shared state in `statics`: the message callback and the
 * setter write it, and the poll consumes it.
 */
#include "player/models/notifications/FirebaseCloudMessaging.h"

#include <array>

#include "core/log/DebugWrapper.h"
#include "core/texts/Localization.h"
#include "core/texts/LocalizationReader.h"
#include "engine/async/Wait.h"
#include "engine/base/Clock.h"
#include "engine/base/Parse.h"
#include "engine/base/Resettable.h"
#include "engine/json/Json.h"
#include "services/notifications/LocalPushManager.h"
#include "services/notifications/NotificationService.h"
#include "services/ports/Player.h"
#include "session/QXVantelManager.h"
#include "session/devices/DeviceCalls.h"
#include "tables/shared/NotificationRows.h"

namespace ember {
namespace {

using vantel::LocalPushType;

constexpr const char* PUSH_TYPE_KEY = "pushMessageType";
constexpr const char* TITLE_KEY = "titleLmk";
constexpr const char* BODY_KEY = "bodyLmk";

struct Statics {
    std::unique_ptr<PushService> service;
    bool userExecuteFromFcm = false;
    CancellationSource models;
};

Resettable<Statics> statics;

PushService& Service() {
    // The local service is created on first use, so an installed service has to be in place before
    // Init. Init sets its callbacks on the instance it finds here, and a service put in later
    // would have none of them.
    if (!statics->service) {
        statics->service = std::make_unique<LocalPush>();
    }
    return *statics->service;
}

/// The number under the key, or absent after a debug line that names what was wrong.
std::optional<int> NumberOf(const PushMessage& message, const char* key, const char* parseName) {
    // A missing key and a value that does not parse both come back as absent; only the debug line
    // tells them apart.
    const auto found = message.data.find(key);
    if (found == message.data.end()) {
        DebugWrapper::LogFormat("[FCM] key error : {0}:", key);
        return std::nullopt;
    }
    const std::optional<int> number = TryParseInt(found->second);
    if (!number) {
        DebugWrapper::LogFormat("[FCM] parse error : {0}:", parseName);
    }
    return number;
}

}  // namespace

void FirebaseCloudMessaging::InstallService(std::unique_ptr<PushService> service) {
    statics->service = std::move(service);
}

Task<> FirebaseCloudMessaging::Init() {
    PushService& service = Service();
    if (service.CheckDependencies()) {
        // The callbacks are set before auto-init is switched on and the token is asked for, so a
        // token or message that either step brings finds its handler.
        service.SetTokenReceived(&FirebaseCloudMessaging::OnTokenRecived);
        service.SetMessageReceived([](const PushMessage& message) { OnMessageReceived(message); });
        service.SetAutoInitEnabled(true);

        // Starting from the placeholder gives one test for two failures: an absent token and a
        // thrown error both leave `token` equal to `defaultToken`, and the registration is
        // skipped.
        std::string token = defaultToken;
        try {
            token = service.GetToken().value_or(defaultToken);
        } catch (const std::exception& error) {
            DebugWrapper::LogFormat("[FCM] no token: {0}", error.what());
        }
        if (token != defaultToken) {
            co_await SetFcmToken(token);
        }
    }
    // Not awaited, so Init finishes without the poll's delays. It runs even when the dependency
    // check fails, and its waits end with the cancellation source in `statics`.
    CheckUseExecuteFromFcm(statics->models.Token());
}

void FirebaseCloudMessaging::OnTokenRecived(const std::string& token) {
    SetFcmToken(token);
}

Task<> FirebaseCloudMessaging::SetFcmToken(std::string fcmToken) {
    // The language is read at each registration, so a later change of language reaches the backend
    // only when this runs again.
    const std::string language = LocalizationReader::GetServerLanguage(LocalizationReader::GetLanguage());
    co_await QXVantelManager::Instance().Of<DeviceCalls>().RegisterFcmTokenAsync(fcmToken, UtcOffsetHour(),
                                                                                 language);
}

void FirebaseCloudMessaging::OnMessageReceived(const std::optional<PushMessage>& message) {
    DebugWrapper::Log("[FCM] OnMessageReceived");
    if (!message) {
        return;
    }
    // Set before the data is looked at, so a tapped notification without data still counts as
    // opening the game. A message that was not tapped sets the flag back to false.
    statics->userExecuteFromFcm = message->notificationOpened;
    if (message->data.empty()) {
        return;
    }
    DebugWrapper::LogFormat("[FCM] data: {0}", Json::Write(message->data));

    const std::optional<int> pushType = NumberOf(*message, PUSH_TYPE_KEY, "pushTypeStr");
    // Each number is read only if the one before it was found, so a bad message logs its first
    // fault alone, and a present `body` proves that all three are present.
    const std::optional<int> title = pushType ? NumberOf(*message, TITLE_KEY, "titleLmkStr") : std::nullopt;
    const std::optional<int> body = title ? NumberOf(*message, BODY_KEY, "bodyLmkStr") : std::nullopt;
    if (!body) {
        return;
    }

    std::string titleText;
    std::string bodyText;
    switch (static_cast<LocalPushType>(*pushType)) {
        case LocalPushType::InvadeStart:
        case LocalPushType::InvadeDefenseSuccess:
            titleText = Localization::Dev(TextId{*title});
            // The invasion bodies take the player's nickname as an argument; the support bodies
            // below take none.
            bodyText = Localization::Dev(TextId{*body}, PlayerNickname());
            break;
        case LocalPushType::GuildSupport:
        case LocalPushType::ShockTroopSupport:
            titleText = Localization::Dev(TextId{*title});
            bodyText = Localization::Dev(TextId{*body});
            break;
        default:
            // A kind that this game has no texts for would show a blank notification.
            return;
    }
    if (LocalNotificationManager* notifications = LocalNotificationManager::Find()) {
        notifications->RunNotification(titleText, bodyText, LocalNotificationManager::PUSH_ICON);
    }
}

Task<> FirebaseCloudMessaging::CheckUseExecuteFromFcm(CancellationToken cancellation) {
    // Checks at 0, 2, 4 and so on up to 18 seconds, and gives up after the last delay at 20. The
    // first true flag is cleared and ends the poll, so one opening is consumed once.
    for (int check = 0; check < EXECUTE_CHECKS; ++check) {
        if (statics->userExecuteFromFcm) {
            statics->userExecuteFromFcm = false;
            co_return;
        }
        co_await DelayRealtime(EXECUTE_CHECK_SECONDS, cancellation);
    }
}

bool FirebaseCloudMessaging::UserExecuteFromFcm() {
    return statics->userExecuteFromFcm;
}

void FirebaseCloudMessaging::SetUserExecuteFromFcm(bool executed) {
    statics->userExecuteFromFcm = executed;
}

int FirebaseCloudMessaging::UtcOffsetHour() {
    // Truncated toward zero, as the whole-hour part of the offset.
    return static_cast<int>(Clock::UtcOffset().TotalHours());
}

}  // namespace ember
