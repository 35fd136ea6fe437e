/*
 * Plans the game's local notifications, hands them to one shared service when the player leaves,
 * and cancels them on return. One manager acts on pause, resume and quit: it rebuilds the pushes
 * of the static data, adds those planned by key, and schedules what still lies ahead. The other
 * acts on focus and schedules a reminder of offline rewards. Each registers its channel at start.
 * Both obey the notification option, which the answer to the permission question sets; that the
 * question was settled is kept in a save file, read at first need.
 */
#include "services/notifications/LocalPushManager.h"

#include "core/log/DebugWrapper.h"
#include "core/options/OptionManager.h"
#include "core/singletons/RunLongManager.h"
#include "core/texts/Localization.h"
#include "core/time/KoreanTime.h"
#include "core/time/TimeManager.h"
#include "engine/base/Clock.h"
#include "engine/base/Resettable.h"
#include "engine/json/Fields.h"
#include "engine/json/Json.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "sdk/static_data/VantelStaticData.h"
#include "services/ports/Player.h"
#include "tables/GameVariables.h"
#include "tables/wording/SharedRowTexts.h"

namespace ember {
namespace {

constexpr TextId OFFLINE_REWARD_TITLE_TEXT{10051};
constexpr TextId OFFLINE_REWARD_TEXT{10391};
constexpr int HOURS_PER_DAY = 24;
constexpr int MINUTES_PER_HOUR = 60;
// `IsOn` takes any value but this as on, while the reminder and `RunNotification` need exactly
// `OPTION_ON`.
constexpr float OPTION_OFF = 0;
constexpr float OPTION_ON = 1;

// Shared by both managers through the static methods, so it does not depend on either object being
// alive.
struct Statics {
    std::unique_ptr<NotificationService> service;
    /// Set when the manager starts.
    std::string saveFilePath;
    // Empty until `LoadState` has run; whoever dereferences it must have loaded it first.
    std::optional<LocalPushManager::SaveData> saveData;
};

Resettable<Statics> statics;

/// Its moment came while the game ran: a phone would show it at once, long after the fact.
bool IsPast(const Notification& push, DateTime now) {
    return push.fireTime <= now;
}

float NotificationOption() {
    return OptionManager::GetOption(OptionType::NOTIFICATION);
}

const std::string& SaveFilePath() {
    // The state can be asked for before the manager has started, so the path is also worked out
    // here on demand.
    if (statics->saveFilePath.empty()) {
        statics->saveFilePath = DataFolder::PathOf(LocalPushManager::SAVE_FILE_NAME);
    }
    return statics->saveFilePath;
}

}  // namespace

REGISTER_COMPONENT(LocalPushManager);

void LocalPushManager::OnCreate() {
    if (KeepFirstForTheRun(*this)) {
        SingletonObject::OnCreate();
    }
}
REGISTER_COMPONENT(LocalNotificationManager);

void LocalNotificationManager::OnCreate() {
    if (KeepFirstForTheRun(*this)) {
        SingletonObject::OnCreate();
    }
}

void LocalPushManager::SaveData::Describe(Fields& f) {
    f("notificationPermissionAsked", notificationPermissionAsked);
}

void LocalPushManager::InstallService(std::unique_ptr<NotificationService> service) {
    // The earlier service is destroyed, so a reference taken from `Service()` must not be kept
    // across this call. Channels registered before went to the old service.
    statics->service = std::move(service);
}

NotificationService& LocalPushManager::Service() {
    if (!statics->service) {
        statics->service = std::make_unique<LocalNotifications>();
    }
    return *statics->service;
}

void LocalPushManager::OnStart() {
    // Clears what an earlier run left scheduled, since the player is now back in the game.
    Service().CancelAll();
    DebugWrapper::Log("로컬 푸시 취소");
    statics->saveFilePath = DataFolder::PathOf(SAVE_FILE_NAME);
    Service().RegisterChannel(channelId, channelId, channelId, NotificationService::DEFAULT_IMPORTANCE);
}

void LocalPushManager::OnApplicationPause(bool paused) {
    if (paused) {
        SendAllNotifications();
    } else {
        CancelNotifications();
    }
}

void LocalPushManager::OnApplicationQuit() {
    // A quit may come without a pause before it, so the notifications are sent from here too.
    SendAllNotifications();
}

bool LocalPushManager::IsOn() {
    return NotificationOption() != OPTION_OFF;
}

void LocalPushManager::RefreshLocalPushes() {
    if (!IsOn()) {
        return;
    }
    // Only the pushes built from rows start afresh; those planned by key in `androidLocalPusheMap`
    // stay.
    androidLocalPushes.clear();
    const auto& data = vantel::VantelStaticData::Get();
    localPushes = data.HasShared() ? std::vector<vantel::LocalPush>(data.Shared().localPush.begin(),
                                                                    data.Shared().localPush.end())
                                   : std::vector<vantel::LocalPush>{};
    for (const vantel::LocalPush& row : localPushes) {
        if (row.isActivated) {
            CreateLocalPush(row);
        }
    }
    DebugWrapper::LogFormat("로컬 푸시 생성 완료 - {0} 개 생성", androidLocalPushes.size());
}

// Empty means that no push is to be made: the row is of another type, or its time runs past the
// end of the calendar.
std::optional<DateTime> LocalPushManager::FireTimeOf(const vantel::LocalPush& row) {
    using enum vantel::LocalPushType;
    if (row.type == AbsoluteTime) {
        const DateTime todayKst = TimeManager::ServerTimeKstNow().Date();
        // Hours wrap within a day and minutes are added whole: hour 33 with minute 30 is 09:30
        // Korean time, and hour 23 with minute 90 is 00:30 on the next day.
        const TimeSpan sinceMidnight = TimeSpan::FromHours(static_cast<double>(row.hour % HOURS_PER_DAY)) +
                                       TimeSpan::FromMinutes(static_cast<double>(row.minute));
        const std::optional<DateTime> fireKst = LaterBy(todayKst, sinceMidnight);
        if (!fireKst) {
            return std::nullopt;
        }
        const DateTime fireLocal = GameExtensions::ConvertKSTToLocal(*fireKst);
        // A time already gone today moves to tomorrow. On a device at UTC, 09:30 in Korea is
        // 00:30; at 05:00 local that has passed, so the push fires at 00:30 a day later.
        return fireLocal < Clock::Now() ? LaterBy(fireLocal, TimeSpan::FromDays(1)) : fireLocal;
    }
    // Counted from now with no wrap at a day: hour 2 with minute 30 is 150 minutes ahead, and hour
    // 48 is two days ahead.
    if (row.type == RelativeTime) {
        // Counted apart from the row's unsigned figures, which would wrap round.
        const double minutes =
            static_cast<double>(row.hour) * MINUTES_PER_HOUR + static_cast<double>(row.minute);
        return FireTimeAfter(TimeSpan::FromMinutes(minutes));
    }
    return std::nullopt;
}

std::optional<DateTime> LocalPushManager::LaterBy(DateTime from, TimeSpan span) {
    const DateTime later = from.AddClamped(span);
    // The addition stops at the calendar's last moment instead of overflowing. Reaching it means
    // the span was too long, so the caller gets no time rather than a false one.
    if (later == DateTime::MaxValue()) {
        return std::nullopt;
    }
    return later;
}

std::optional<DateTime> LocalPushManager::FireTimeAfter(TimeSpan delay) {
    return LaterBy(Clock::Now(), delay);
}

void LocalPushManager::CreateLocalPush(const vantel::LocalPush& row) {
    // Caught for each row, so one whose time or texts fail is logged and the remaining rows still
    // get their pushes.
    try {
        const std::optional<DateTime> fireTime = FireTimeOf(row);
        if (!fireTime) {
            return;
        }
        androidLocalPushes.push_back({.title = GameExtensions::GetTitle(row),
                                      .text = GameExtensions::GetDesc(row),
                                      .smallIcon = row.smallIcon,
                                      .fireTime = *fireTime,
                                      .largeIcon = row.largeIcon,
                                      .showInForeground = false});
    } catch (const std::exception& error) {
        DebugWrapper::LogFormat("로컬 푸시 생성 실패 - {0}", error.what());
    }
}

// Plans a push under a key and sends nothing yet: it reaches the service at the next leave, if its
// time is still ahead then. Until that moment `RemoveLocalPush` can withdraw it by the same key.
void LocalPushManager::CreateLocalPush(const std::string& localPushType, DateTime fireTime,
                                       const std::string& title, const std::string& desc,
                                       const std::string& smallIcon, const std::string& largeIcon) {
    androidLocalPusheMap.Set(localPushType, {.title = title,
                                             .text = desc,
                                             .smallIcon = smallIcon,
                                             .fireTime = fireTime,
                                             .largeIcon = largeIcon,
                                             .showInForeground = false});
}

void LocalPushManager::RemoveLocalPush(const std::string& localPushType) {
    androidLocalPusheMap.Remove(localPushType);
}

void LocalPushManager::RemoveLocalPushSeries(std::string_view localPushType) {
    // The underscore keeps the match to one series: "raid" removes "raid_1" and "raid_2", but
    // neither "raid" itself nor "raids_1".
    const std::string prefix = std::string(localPushType) + "_";
    for (const std::string& key : androidLocalPusheMap.Keys()) {
        if (key.starts_with(prefix)) {
            androidLocalPusheMap.Remove(key);
        }
    }
}

void LocalPushManager::SendNotifications() {
    if (!IsOn()) {
        return;
    }
    // One reading of the clock serves the whole loop, so all pushes are judged against the same
    // moment.
    const DateTime now = Clock::Now();
    for (const Notification& push : androidLocalPushes) {
        if (IsPast(push, now)) {
            continue;
        }
        DebugWrapper::LogFormat("로컬 푸시 설정 - 푸시 시간 : {0}, 푸시 제목 : {1}",
                                GameExtensions::ToIsoString(push.fireTime), push.title);
        Service().Schedule(push, channelId);
    }
}

void LocalPushManager::SendCustomNotifications() {
    if (!IsOn()) {
        return;
    }
    const DateTime now = Clock::Now();
    // These were planned during play, perhaps long ago, so a time that has passed since is common
    // here. The entry is skipped but stays in the map.
    for (const auto& [type, push] : androidLocalPusheMap) {
        if (IsPast(push, now)) {
            continue;
        }
        DebugWrapper::LogFormat("커스텀 로컬 푸시 설정 - 푸시 시간 : {0}, 푸시 타입 : {1}",
                                GameExtensions::ToIsoString(push.fireTime), type);
        Service().Schedule(push, channelId);
    }
}

void LocalPushManager::SendAllNotifications() {
    // A quit after a pause leaves again: what the first leave sent goes, so that none is out twice.
    Service().CancelChannel(channelId);
    // What was planned in play may have come about or changed since: it is reckoned again from now.
    RefreshLocalPushes();
    SetArenaLocalPush();
    SetPlayerLocalPushes();
    SendNotifications();
    SendCustomNotifications();
}

void LocalPushManager::CancelNotifications() {
    // Reaches beyond this manager's channel, unlike the cancelling at a leave, so the other
    // manager's reminder goes as well.
    Service().CancelAll();
}

void LocalPushManager::LoadState() {
    // The file is read at most once while the state is held; from then on the copy in memory
    // counts.
    if (statics->saveData) {
        return;
    }
    try {
        const std::optional<std::string> text = Files::ReadIfExists(SaveFilePath());
        // No file, as on a first run, gives the default record.
        statics->saveData = text ? Json::Parse<SaveData>(*text) : SaveData{};
    } catch (const std::exception&) {
        // An unreadable file only means that the question is asked again.
        statics->saveData = SaveData{};
    }
}

void LocalPushManager::SaveState() {
    // Loading first makes sure there is a record to write, and keeps a save from replacing a file
    // that was not yet read.
    LoadState();
    Files::Write(SaveFilePath(), Json::Write(*statics->saveData));
}

const LocalPushManager::SaveData& LocalPushManager::State() {
    LoadState();
    return *statics->saveData;
}

// Asks the player at most until an answer is stored. A permission already granted is recorded
// without a question and leaves the option as it is. If no answer comes back, nothing is saved,
// and the next call asks again.
void LocalPushManager::NotificationPermission() {
    LoadState();
    if (statics->saveData->notificationPermissionAsked) {
        return;
    }
    if (Service().IsPermissionGranted()) {
        statics->saveData->notificationPermissionAsked = true;
        SaveState();
        return;
    }
    Service().RequestPermission(Callback(this, &LocalPushManager::OnPermissionAnswer));
}

// Relies on `NotificationPermission` having loaded the state before it asked. A refusal also
// counts as asked, and it turns the option off, so the leaves that follow schedule nothing.
void LocalPushManager::OnPermissionAnswer(PermissionAnswer answer) {
    OptionManager::SetOption(OptionType::NOTIFICATION,
                             answer == PermissionAnswer::Granted ? OPTION_ON : OPTION_OFF);
    statics->saveData->notificationPermissionAsked = true;
    SaveState();
}

void LocalNotificationManager::OnStart() {
    LocalPushManager::Service().RegisterChannel(channelId, channelId, channelId,
                                                NotificationService::DEFAULT_IMPORTANCE);
}

// Follows focus, where `LocalPushManager` follows pause. Gaining focus clears the whole service,
// not just this manager's channel.
void LocalNotificationManager::OnApplicationFocus(bool focused) {
    if (focused) {
        LocalPushManager::Service().CancelAll();
    } else {
        RegisterNotification();
    }
}

std::optional<DateTime> LocalNotificationManager::ReminderTime(DateTime now, int maxMinutes,
                                                               int accumulatedMinutes) {
    // Built from the start of today plus one day, so the moment is on the next date even just
    // after midnight.
    const std::optional<DateTime> tomorrowNoon =
        LocalPushManager::LaterBy(now.Date(), TimeSpan::FromDays(1) + TimeSpan::FromHours(REMINDER_HOUR));
    if (!tomorrowNoon) {
        return std::nullopt;
    }
    // Taken wide: the minutes come from a save.
    const int64_t remainingMinutes = int64_t{maxMinutes} - accumulatedMinutes;
    // Compares the wait until that moment with the minutes left up to the maximum. With the moment
    // 1560 minutes off, a maximum of 1440 and none gathered leaves 1440, so it stands; a maximum
    // of 2000 with 200 gathered leaves 1800, so the reminder moves a day on. More gathered than
    // the maximum gives a negative rest and keeps the first moment.
    const bool fullBefore = (*tomorrowNoon - now).TotalMinutes() < static_cast<double>(remainingMinutes);
    return fullBefore ? LocalPushManager::LaterBy(*tomorrowNoon, TimeSpan::FromDays(1)) : tomorrowNoon;
}

void LocalNotificationManager::RegisterNotification() {
    // The reminder needs a loaded player and a known server time, which are absent before login;
    // losing focus then schedules nothing.
    if (!HasUserState() || !TimeManager::IsState() || TimeManager::ServerTimeTick() < 1 ||
        PlayerNickname().empty() || NotificationOption() == OPTION_OFF) {
        return;
    }
    const std::optional<DateTime> fireTime =
        ReminderTime(Clock::Now(), GameVariables::MaxOfflineRewardTimeMin, AccumulatedOfflineMinutes());
    if (fireTime && NotificationOption() == OPTION_ON) {
        // The fixed id stands for this one reminder, so a service that replaces by id, as
        // `DesktopNotifications` does for ids other than 0, does not hold it twice after repeated
        // losses of focus.
        LocalPushManager::Service().Schedule({.title = Localization::Dev(OFFLINE_REWARD_TITLE_TEXT),
                                              .text = Localization::Dev(OFFLINE_REWARD_TEXT),
                                              .smallIcon = REMINDER_ICON,
                                              .fireTime = *fireTime,
                                              .id = REMINDER_ID},
                                             channelId);
    }
}

// Sends a notification a fixed few seconds from now instead of at once. It carries no id of its
// own, and nothing goes out while the option is off.
void LocalNotificationManager::RunNotification(const std::string& title, const std::string& body,
                                               const std::string& smallIcon) {
    const std::optional<DateTime> fireTime =
        LocalPushManager::FireTimeAfter(TimeSpan::FromSeconds(RUN_DELAY_SECONDS));
    if (!fireTime || NotificationOption() != OPTION_ON) {
        return;
    }
    LocalPushManager::Service().Schedule(
        {.title = title, .text = body, .smallIcon = smallIcon, .fireTime = *fireTime}, channelId);
}

void LocalNotificationManager::TestNotification() {
    RunNotification(Localization::Dev(OFFLINE_REWARD_TITLE_TEXT), Localization::Dev(OFFLINE_REWARD_TEXT),
                    PUSH_ICON);
}

}  // namespace ember
