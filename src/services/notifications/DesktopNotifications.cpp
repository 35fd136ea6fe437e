#include "services/notifications/DesktopNotifications.h"

#include <algorithm>

#include "engine/base/Clock.h"

namespace ember {
namespace {

bool FiresEarlier(const Notification& a, const Notification& b) {
    return a.fireTime < b.fireTime;
}

}  // namespace

DesktopNotifications::DesktopNotifications(Poster post)
    : post(std::move(post)), ticking(FramePhase::INPUT, [this] { PostDue(Clock::Now()); }) {}

void DesktopNotifications::Schedule(const Notification& notification, const std::string& channelId) {
    LocalNotifications::Schedule(notification, channelId);
    waiting.insert(std::upper_bound(waiting.begin(), waiting.end(), notification, FiresEarlier),
                   notification);
}

void DesktopNotifications::CancelAll() {
    LocalNotifications::CancelAll();
    waiting.clear();
}

void DesktopNotifications::PostDue(DateTime now) {
    const auto due = std::find_if(waiting.begin(), waiting.end(), [now](const Notification& notification) {
        return notification.fireTime > now;
    });
    const std::vector<Notification> posted(waiting.begin(), due);
    waiting.erase(waiting.begin(), due);
    for (const Notification& notification : posted) {
        post(notification.title, notification.text);
    }
}

}  // namespace ember
