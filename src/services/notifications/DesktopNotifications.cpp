/*
 * Holds scheduled notifications in memory, ordered by fire time, and shows them from a check that
 * runs every frame. Scheduling and cancelling go to the base class first, which keeps its record,
 * and then change the waiting list in the same way. The order by time lets the check take the due
 * ones off the front.
 */
#include "services/notifications/DesktopNotifications.h"

#include <algorithm>

#include "engine/base/Clock.h"

namespace ember {

DesktopNotifications::DesktopNotifications(Poster post)
    : post(std::move(post)), ticking(FramePhase::INPUT, [this] { PostDue(Clock::Now()); }) {}

void DesktopNotifications::Schedule(const Notification& notification, const std::string& channelId) {
    LocalNotifications::Schedule(notification, channelId);
    // An id of 0 replaces nothing, so several such notifications can wait side by side.
    if (notification.id != 0) {
        std::erase_if(waiting, [&](const Waiting& other) {
            return other.channelId == channelId && other.notification.id == notification.id;
        });
    }
    const auto firesLater = [&notification](const Waiting& other) {
        return other.notification.fireTime > notification.fireTime;
    };
    // Goes before the first later entry, so equal times keep their order of scheduling: with 9:00
    // and 10:00 waiting, another 10:00 goes last.
    waiting.insert(std::find_if(waiting.begin(), waiting.end(), firesLater), {notification, channelId});
}

void DesktopNotifications::CancelAll() {
    LocalNotifications::CancelAll();
    waiting.clear();
}

void DesktopNotifications::CancelChannel(const std::string& channelId) {
    LocalNotifications::CancelChannel(channelId);
    std::erase_if(waiting, [&channelId](const Waiting& other) { return other.channelId == channelId; });
}

void DesktopNotifications::PostDue(DateTime now) {
    const auto due = std::find_if(waiting.begin(), waiting.end(),
                                  [now](const Waiting& other) { return other.notification.fireTime > now; });
    // Copied and taken off the list before any is shown, so a poster that schedules or cancels
    // cannot disturb the loop, and none is shown twice.
    const std::vector<Waiting> posted(waiting.begin(), due);
    waiting.erase(waiting.begin(), due);
    // A game that is not minimised is in front, even behind another window: as on a phone, what is not for
    // the foreground is dropped when its time comes then.
    const bool inFront = !Engine::IsPaused();
    for (const Waiting& shown : posted) {
        if (!inFront || shown.notification.showInForeground) {
            post(shown.notification.title, shown.notification.text);
        }
    }
}

}  // namespace ember
