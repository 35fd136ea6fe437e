#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/base/DateTime.h"

namespace ember {

/// What is handed to the notification service.
struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    /// Local time.
    DateTime fireTime;
    std::string largeIcon;
    bool showInForeground = false;
    /// One scheduled later with the same id on the same channel replaces it, as a phone does; 0 replaces
    /// none.
    int id = 0;
};

/// How the player answered the question whether the game may post notifications.
enum class PermissionAnswer {
    Granted,
    Denied,
    DeniedAndDontAskAgain
};

/// The phone's local notification service.
class NotificationService {
public:
    static constexpr int DEFAULT_IMPORTANCE = 3;

    virtual ~NotificationService() = default;

    virtual void RegisterChannel(const std::string& id, const std::string& name,
                                 const std::string& description, int importance) = 0;
    virtual void Schedule(const Notification& notification, const std::string& channelId) = 0;
    /// The scheduled ones and those on show.
    virtual void CancelAll() = 0;
    /// Those of one channel alone, so that one manager can send its own afresh.
    virtual void CancelChannel(const std::string& channelId) = 0;
    virtual bool IsPermissionGranted() const = 0;
    virtual void RequestPermission(std::function<void(PermissionAnswer)> onAnswer) = 0;
};

/// The notification service of a game on a computer: it writes each scheduled notification to the local
/// service log. It may always post.
class LocalNotifications : public NotificationService {
public:
    static constexpr const char* SERVICE = "notifications";

    void RegisterChannel(const std::string& id, const std::string& name, const std::string& description,
                         int importance) override;
    void Schedule(const Notification& notification, const std::string& channelId) override;
    void CancelAll() override;
    void CancelChannel(const std::string& channelId) override;
    bool IsPermissionGranted() const override { return true; }
    void RequestPermission(std::function<void(PermissionAnswer)> onAnswer) override {
        onAnswer(PermissionAnswer::Granted);
    }
};

/// A message from the remote push service.
struct PushMessage {
    std::map<std::string, std::string> data;
    /// The player opened the app through it.
    bool notificationOpened = false;
};

/// The remote push service: a registration token, and the messages that arrive while the game runs.
class PushService {
public:
    virtual ~PushService() = default;

    virtual bool CheckDependencies() = 0;
    virtual void SetAutoInitEnabled(bool enabled) = 0;
    /// Absent when the service has none.
    virtual std::optional<std::string> GetToken() = 0;
    virtual void SetTokenReceived(std::function<void(const std::string&)> handler) = 0;
    virtual void SetMessageReceived(std::function<void(const PushMessage&)> handler) = 0;
};

/// The push service of a game that no remote service reaches: its token names this installation, and no
/// message arrives.
class LocalPush : public PushService {
public:
    static constexpr const char* TOKEN_KEY = "LocalPushToken";
    static constexpr const char* TOKEN_PREFIX = "local-";

    bool CheckDependencies() override { return true; }
    void SetAutoInitEnabled(bool /*enabled*/) override {}
    std::optional<std::string> GetToken() override;
    void SetTokenReceived(std::function<void(const std::string&)> /*handler*/) override {}
    void SetMessageReceived(std::function<void(const PushMessage&)> /*handler*/) override {}
};

/// The ids by which partners know the device.
class DeviceIdentifiers {
public:
    virtual ~DeviceIdentifiers() = default;

    /// These throw when the platform cannot tell.
    virtual std::string AdvertisingId() = 0;
    virtual std::string AppSetId() = 0;
};

/// A computer has neither id.
class LocalDeviceIdentifiers : public DeviceIdentifiers {
public:
    std::string AdvertisingId() override;
    std::string AppSetId() override;
};

}  // namespace ember
