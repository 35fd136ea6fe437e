#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/singletons/SingletonObject.h"
#include "engine/base/OrderedMap.h"
#include "services/notifications/NotificationService.h"
#include "tables/shared/NotificationRows.h"

namespace ember {

class Fields;

/// The reminders that the phone shows while the game is in the background: those of the server's push rows,
/// and those that features compute as they run, such as a building that finishes. They are all scheduled
/// when the app goes to the background and cancelled when it comes back; a feature that keeps one here
/// reckons it again at each leave (`SetPlayerLocalPushes`), so that none is out for a state gone by. It also
/// asks, once per installation, whether the game may post notifications.
class LocalPushManager : public SingletonObject<LocalPushManager> {
public:
    static constexpr const char* channelId = "Android_Channel";
    static constexpr const char* SAVE_FILE_NAME = "saveData.json";

    /// The question whether the game may post has been settled.
    struct SaveData {
        bool notificationPermissionAsked = false;

        void Describe(Fields& f);
    };

    /// The service that serves; the local one unless another is installed before the first use.
    static void InstallService(std::unique_ptr<NotificationService> service);
    static NotificationService& Service();

    void RefreshLocalPushes();
    void CreateLocalPush(const vantel::LocalPush& row);
    /// Replaces what was kept under the key, such as "CovenantOfBloodMax" or "ArenaCanChallenge_2".
    void CreateLocalPush(const std::string& localPushType, DateTime fireTime, const std::string& title,
                         const std::string& desc, const std::string& smallIcon, const std::string& largeIcon);
    /// Takes back what was kept under the key: the state that it reminded of has changed.
    void RemoveLocalPush(const std::string& localPushType);
    /// Takes back a series kept under the type's name and "_" with an index, such as "ArenaCanChallenge_2".
    void RemoveLocalPushSeries(std::string_view localPushType);
    void SendNotifications();
    void SendCustomNotifications();
    /// At each leave: the reminders are reckoned again from the state as it is and sent afresh, each once,
    /// none for a moment past.
    void SendAllNotifications();
    void CancelNotifications();

    static void LoadState();
    static void SaveState();
    static const SaveData& State();
    void NotificationPermission();

    const std::vector<Notification>& AndroidLocalPushes() const { return androidLocalPushes; }
    const OrderedMap<std::string, Notification>& CustomPushes() const { return androidLocalPusheMap; }

    /// When a static push row fires next, in local time; absent for a kind that features schedule, and past
    /// the last date.
    static std::optional<DateTime> FireTimeOf(const vantel::LocalPush& row);
    /// The local time after the delay from now; absent past the last date.
    static std::optional<DateTime> FireTimeAfter(TimeSpan delay);
    /// Absent past the last moment that a clock can tell, where a reminder would never come: the device
    /// clock may be set far ahead, and a span may come from the tables or a save.
    static std::optional<DateTime> LaterBy(DateTime from, TimeSpan span);

protected:
    /// It lives for the whole run, so that the game reminds in any scene.
    void OnCreate() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    static bool IsOn();
    void OnPermissionAnswer(PermissionAnswer answer);

    std::vector<vantel::LocalPush> localPushes;
    std::vector<Notification> androidLocalPushes;
    OrderedMap<std::string, Notification> androidLocalPusheMap;
};

/// The daily reminder of the offline reward, scheduled when the game loses focus, and the notifications
/// of push messages that arrive while it runs.
class LocalNotificationManager : public SingletonObject<LocalNotificationManager> {
public:
    static constexpr const char* channelId = "channel_id";
    static constexpr const char* PUSH_ICON = "app_icon_1024";
    static constexpr const char* REMINDER_ICON = "notification_icon_small";
    static constexpr double RUN_DELAY_SECONDS = 5;
    static constexpr int REMINDER_HOUR = 12;
    /// The offline reminder's own, so that a new reckoning replaces it and leaves the pushed messages of its
    /// channel out.
    static constexpr int REMINDER_ID = 1;

    void RegisterNotification();
    void RunNotification(const std::string& title, const std::string& body, const std::string& smallIcon);
    void TestNotification();

    /// The offline reminder's time: tomorrow at noon, or the day after when the reward is not full by then.
    /// Absent when that lies past the last date.
    static std::optional<DateTime> ReminderTime(DateTime now, int maxMinutes, int accumulatedMinutes);

protected:
    /// It lives for the whole run, so that the game reminds in any scene.
    void OnCreate() override;
    void OnStart() override;
    void OnApplicationFocus(bool focused) override;
};

}  // namespace ember
