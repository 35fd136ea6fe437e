#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Engine.h"
#include "services/notifications/NotificationService.h"

namespace ember {

/// The notification service of a game on a desktop. The log records each scheduled notification as a
/// phone would have been sent it, and the desktop shows it when its time comes, unless the game is in front
/// then and the notification is not for the foreground. Window focus is not a leave here: a game behind
/// another window still plays, and reminds of no time away.
class DesktopNotifications : public LocalNotifications {
public:
    /// Shows a title and a text at once.
    using Poster = std::function<void(const std::string&, const std::string&)>;

    explicit DesktopNotifications(Poster post);

    void Schedule(const Notification& notification, const std::string& channelId) override;
    void CancelAll() override;
    void CancelChannel(const std::string& channelId) override;

    /// Shows, oldest first, those whose local time has come by then, each once.
    void PostDue(DateTime now);
    size_t WaitingCount() const { return waiting.size(); }

private:
    struct Waiting {
        Notification notification;
        std::string channelId;
    };

    Poster post;
    /// By fire time.
    std::vector<Waiting> waiting;
    FrameSystem ticking;
};

}  // namespace ember
