/*
 * Answers the notification, push and device-id calls on a computer, where no phone service exists.
 * Each notification call becomes one entry in the service log and nothing is kept in memory, so
 * replacing by id and cancelling leave only their own entries there. The push token is derived
 * from the kept installation id, and both device identifiers throw.
 */
#include "services/notifications/NotificationService.h"

#include "core/time/KoreanTime.h"
#include "engine/base/Errors.h"
#include "services/log/InstallationId.h"
#include "services/log/ServiceLog.h"

namespace ember {

void LocalNotifications::RegisterChannel(const std::string& id, const std::string& name,
                                         const std::string& description, int importance) {
    ServiceLog::Write(SERVICE, "channel",
                      {{"id", id}, {"name", name}, {"description", description}, {"importance", importance}});
}

// The id is logged as given, 0 included; an earlier entry with the same id stays in the log.
void LocalNotifications::Schedule(const Notification& notification, const std::string& channelId) {
    ServiceLog::Write(SERVICE, "schedule",
                      {{"channel", channelId},
                       {"title", notification.title},
                       {"text", notification.text},
                       {"smallIcon", notification.smallIcon},
                       {"largeIcon", notification.largeIcon},
                       {"fireTime", GameExtensions::ToIsoString(notification.fireTime)},
                       {"showInForeground", notification.showInForeground},
                       {"id", notification.id}});
}

void LocalNotifications::CancelAll() {
    ServiceLog::Write(SERVICE, "cancel_all");
}

void LocalNotifications::CancelChannel(const std::string& channelId) {
    ServiceLog::Write(SERVICE, "cancel_channel", {{"channel", channelId}});
}

std::optional<std::string> LocalPush::GetToken() {
    return KeptInstallationId(TOKEN_KEY, TOKEN_PREFIX);
}

// Throws instead of returning an empty string, so a caller must catch it to go on without an id.
std::string LocalDeviceIdentifiers::AdvertisingId() {
    throw InvalidOperationError("This device has no advertising id");
}

std::string LocalDeviceIdentifiers::AppSetId() {
    throw InvalidOperationError("This app has no app-set id");
}

}  // namespace ember
