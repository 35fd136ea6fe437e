/*
 * Drives the reminder managers against a noted service or the desktop one, under a wall clock that
 * the tests set by hand. Reminders created in play wait in LocalPushManager until the game pauses
 * or SendAllNotifications is called, and only then reach the installed service.
 * LocalNotificationManager schedules the offline reward reminder when focus is lost, and shows
 * pushed messages a few seconds after they arrive. Pause and focus changes are followed by a Step
 * before anything is checked, and the notification option decides whether reminders go out.
 */
#include <gmock/gmock.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/options/OptionManager.h"
#include "core/time/TimeManager.h"
#include "engine/base/Clock.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "player/UserInfoManager.h"
#include "player/models/notifications/FirebaseCloudMessaging.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/account/AccountRules.h"
#include "player/rules/offline_rewards/OfflineRewardRules.h"
#include "sdk/static_data/VantelStaticData.h"
#include "services/log/ServiceLog.h"
#include "services/notifications/DesktopNotifications.h"
#include "services/notifications/LocalPushManager.h"
#include "services/ports/Player.h"
#include "tables/GameVariables.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"

namespace ember {
namespace {

using vantel::LocalPushType;

/// Keeps what is scheduled, and answers the permission question as the test says.
class NotedNotifications : public NotificationService {
public:
    void RegisterChannel(const std::string& id, const std::string&, const std::string&, int) override {
        channels.push_back(id);
    }
    // Notes each call in scheduled, and keeps out as the set still pending. A nonzero id replaces
    // the pending notification with the same id on the same channel; id 0 replaces nothing, so two
    // such notifications stand side by side.
    void Schedule(const Notification& notification, const std::string& channel) override {
        scheduled.push_back(notification);
        if (notification.id != 0) {
            std::erase_if(out, [&](const auto& sent) {
                return sent.first == channel && sent.second.id == notification.id;
            });
        }
        out.emplace_back(channel, notification);
    }
    // Empties what is pending but leaves scheduled alone, so a test can still see what was sent
    // before the cancel.
    void CancelAll() override {
        ++cancels;
        out.clear();
    }
    void CancelChannel(const std::string& channel) override {
        std::erase_if(out, [&channel](const auto& sent) { return sent.first == channel; });
    }
    bool IsPermissionGranted() const override { return granted; }
    // Answers before it returns, so a test can check the outcome straight after the call that
    // asked.
    void RequestPermission(std::function<void(PermissionAnswer)> onAnswer) override {
        ++questions;
        onAnswer(answer);
    }

    std::vector<std::string> channels;
    // The whole history of Schedule calls, including those since replaced or cancelled.
    std::vector<Notification> scheduled;
    /// What is still to be shown, by channel.
    std::vector<std::pair<std::string, Notification>> out;
    // Counts CancelAll only; cancelling a single channel does not raise it.
    int cancels = 0;
    bool granted = false;
    int questions = 0;
    PermissionAnswer answer = PermissionAnswer::Denied;
};

// Starts each test at ten in the morning on 2 March 2026 at UTC+9, with notifications on and a
// NotedNotifications installed. Due times in the tests are reckoned from that moment unless they
// move the clock.
class NotificationsTest : public EngineTest {
protected:
    NotificationsTest() {
        LoadShippedTexts();
        // Ten in the morning in Korea, on a device in the same zone.
        WallClock().SetUtcOffset(TimeSpan::FromHours(9));
        WallClock().SetUtcNow(DateTime(2026, 3, 2, 1, 0, 0, DateTimeKind::Utc));
        auto owned = std::make_unique<NotedNotifications>();
        // The raw pointer is taken before the move, since LocalPushManager owns the service from
        // the next line on.
        service = owned.get();
        LocalPushManager::InstallService(std::move(owned));
        Make<OptionManager>();
        Step();
        // The option starts on, because with it off nothing would be scheduled; tests of the off
        // state set it to 0 themselves.
        OptionManager::SetOption(OptionType::NOTIFICATION, 1);
    }

    static vantel::LocalPush Row(LocalPushType type, uint32_t hour, uint32_t minute) {
        vantel::LocalPush row;
        row.type = type;
        row.hour = hour;
        row.minute = minute;
        row.isActivated = true;
        return row;
    }

    /// The titles of what is out, with the minutes from the leave until each fires.
    std::vector<std::pair<std::string, long>> Out() const {
        std::vector<std::pair<std::string, long>> titles;
        for (const auto& [channel, notification] : service->out) {
            titles.emplace_back(notification.title,
                                std::lround((notification.fireTime - leftAt).TotalMinutes()));
        }
        return titles;
    }

    void LeaveTheGame() {
        // Taken before the pause, so that the minutes in Out count from the leave itself.
        leftAt = Clock::Now();
        Engine::SetPaused(true);
        Step();
    }

    DateTime leftAt;

    NotedNotifications* service = nullptr;
};

TEST_F(NotificationsTest, RemindersFireAtTheirHourOrAfterTheirDelay) {
    const DateTime now = Clock::Now();
    // It is ten now, so nine o'clock has passed today and the reminder moves to tomorrow.
    EXPECT_EQ(LocalPushManager::FireTimeOf(Row(LocalPushType::AbsoluteTime, 9, 0)),
              now.Date().AddDays(1).AddHours(9));
    // Hours wrap round the day: 35 less 24 is 11, and 11:30 is still ahead today.
    EXPECT_EQ(LocalPushManager::FireTimeOf(Row(LocalPushType::AbsoluteTime, 35, 30)),
              now.Date().AddHours(11).AddMinutes(30));
    EXPECT_EQ(LocalPushManager::FireTimeOf(Row(LocalPushType::RelativeTime, 1, 30)), now.AddMinutes(90));
    // A kind that names neither an hour nor a delay has no fire time of its own.
    EXPECT_EQ(LocalPushManager::FireTimeOf(Row(LocalPushType::ArenaCanChallenge, 1, 0)), std::nullopt);
}

TEST_F(NotificationsTest, ADelayPastTheLastDateIsSkippedRatherThanWrappedRoundToMinutes) {
    // Its hours in minutes pass 2^32 by 44.
    constexpr uint32_t HOURS_PAST_EVERY_DATE = 71'582'789;
    constexpr uint32_t A_THOUSAND_HOURS = 1000;
    LocalPushManager& pushes = *Make<LocalPushManager>();
    Step();
    // Wrapped to 32 bits, the delay would come out as 44 minutes and look like a sound reminder.
    // Unwrapped, it is over eight thousand years, past the year 9999, so no push may be made.
    pushes.CreateLocalPush(Row(LocalPushType::RelativeTime, HOURS_PAST_EVERY_DATE, 0));
    EXPECT_TRUE(pushes.AndroidLocalPushes().empty());
    pushes.CreateLocalPush(Row(LocalPushType::RelativeTime, A_THOUSAND_HOURS, 0));
    ASSERT_EQ(pushes.AndroidLocalPushes().size(), 1u);
    EXPECT_EQ(pushes.AndroidLocalPushes()[0].fireTime, Clock::Now().AddHours(A_THOUSAND_HOURS));
}

TEST_F(NotificationsTest, TheOfflineReminderWaitsUntilTheRewardIsFull) {
    const DateTime lateEvening(2026, 3, 2, 23, 0, 0);
    // 720 less 300 leaves 420 minutes, which end at 06:00 on the 3rd, so noon that day will do. In
    // the next case 900 minutes end at 14:00, past noon, and the reminder moves to the 4th.
    EXPECT_EQ(LocalNotificationManager::ReminderTime(lateEvening, 720, 300), DateTime(2026, 3, 3, 12, 0, 0));
    EXPECT_EQ(LocalNotificationManager::ReminderTime(lateEvening, 900, 0), DateTime(2026, 3, 4, 12, 0, 0));
    // Taking the smallest int from 600 does not fit an int; the answer must still be a noon close
    // by.
    EXPECT_EQ(LocalNotificationManager::ReminderTime(lateEvening, 600, std::numeric_limits<int>::min()),
              DateTime(2026, 3, 4, 12, 0, 0));
}

TEST_F(NotificationsTest, AReminderPastTheLastDateIsLeftOutAndTheOthersAreScheduled) {
    const DateTime lastMorning(9999, 12, 31, 10, 0, 0);
    const DateTime dayBefore(9999, 12, 30, 23, 0, 0);
    // Twelve hours from ten end at 22:00 on the last day, and the next noon would fall on a date
    // that DateTime cannot hold.
    EXPECT_EQ(LocalNotificationManager::ReminderTime(lastMorning, 720, 0), std::nullopt);
    EXPECT_EQ(LocalNotificationManager::ReminderTime(dayBefore, 900, 0), std::nullopt);
    // The 420 minutes left end at 06:00 on the last day, whose noon can still be reached.
    EXPECT_EQ(LocalNotificationManager::ReminderTime(dayBefore, 720, 300), DateTime(9999, 12, 31, 12, 0, 0));

    // A device clock set to the last morning, in the same zone as Korea.
    WallClock().SetUtcNow(DateTime(9999, 12, 31, 1, 0, 0, DateTimeKind::Utc));
    LocalPushManager& pushes = *Make<LocalPushManager>();
    Step();
    constexpr uint32_t AN_HOUR_AGO = 9;
    constexpr uint32_t IN_AN_HOUR = 11;
    // Nine o'clock has passed and there is no tomorrow to move it to.
    EXPECT_EQ(LocalPushManager::FireTimeOf(Row(LocalPushType::AbsoluteTime, AN_HOUR_AGO, 0)), std::nullopt);
    // Fourteen hours from ten reach midnight exactly, the first moment past the last date.
    EXPECT_EQ(LocalPushManager::FireTimeOf(Row(LocalPushType::RelativeTime, 14, 0)), std::nullopt);
    pushes.CreateLocalPush(Row(LocalPushType::AbsoluteTime, IN_AN_HOUR, 0));
    ASSERT_EQ(pushes.AndroidLocalPushes().size(), 1u);
    EXPECT_EQ(pushes.AndroidLocalPushes()[0].fireTime, DateTime(9999, 12, 31, 11, 0, 0));

    // Five seconds before the end, a pushed message has no time left to be shown at.
    WallClock().SetUtcNow(DateTime(9999, 12, 31, 14, 59, 57, DateTimeKind::Utc));
    // The clock stands at 23:59:57 in the device's zone, so five seconds on lies past the last
    // date. The push created above does not count in scheduled, since creating it only queues it
    // in the manager.
    Make<LocalNotificationManager>()->TestNotification();
    EXPECT_TRUE(service->scheduled.empty());
}

TEST_F(NotificationsTest, TheReminderCountsASavedTimeAsTheRewardWouldPayIt) {
    UserInfoManager& user = *Make<UserInfoManager>();
    // A reference into the live record, so each assignment in the loop changes what
    // AccumulatedOfflineMinutes reads.
    int& saved = user.Records().userSubDataInfo.TotalOfflineTimeMin;
    // Negative times count as nothing, 5000 is cut to the largest reward time, and 120 lies in
    // range and stays as it is.
    for (const auto& [stored, counted] :
         {std::pair{-1000, 0}, std::pair{std::numeric_limits<int>::min(), 0},
          std::pair{5000, GameVariables::MaxOfflineRewardTimeMin}, std::pair{120, 120}}) {
        saved = stored;
        EXPECT_EQ(AccumulatedOfflineMinutes(), counted) << stored;
    }
}

TEST_F(NotificationsTest, EverythingIsScheduledInTheBackgroundAndCancelledOnReturn) {
    LocalPushManager& pushes = *Make<LocalPushManager>();
    Step();
    EXPECT_EQ(service->channels, std::vector<std::string>{LocalPushManager::channelId});

    pushes.CreateLocalPush("CovenantOfBloodMax", Clock::Now().AddHours(1), "first", "", "icon", "");
    // The same name as the push before, so it takes that one's place: three calls leave two
    // reminders, and "second" is the one sent.
    pushes.CreateLocalPush("CovenantOfBloodMax", Clock::Now().AddHours(2), "second", "", "icon", "");
    pushes.CreateLocalPush("OffLineRewardMax", Clock::Now().AddHours(3), "third", "", "icon", "");

    pushes.SendAllNotifications();
    ASSERT_EQ(service->scheduled.size(), 2u);
    EXPECT_EQ(service->scheduled[0].title, "second");

    // Compared with a count taken here, since sending may cancel earlier notifications too.
    const int cancels = service->cancels;
    pushes.CancelNotifications();
    EXPECT_EQ(service->cancels, cancels + 1);

    OptionManager::SetOption(OptionType::NOTIFICATION, 0);
    pushes.SendAllNotifications();
    // Still the two from the first sending: with the option off, sending adds nothing.
    EXPECT_EQ(service->scheduled.size(), 2u);
}

// A quit after a pause, or the quit popup's own sending before the quit, sends nothing twice; a reminder
// whose moment passed in play is not sent, and a delay runs from the leave.
TEST_F(NotificationsTest, EachLeaveSendsTheRemindersAsTheyStandOnceEach) {
    vantel::VantelStaticData::Get().SetShared(SharedTables(
        {{"localPush", R"([{"type": 1, "isActivated": true, "hour": 1, "minute": 30, "title": "Back"}])"}}));
    LocalPushManager& pushes = *Make<LocalPushManager>();
    Step();
    pushes.RefreshLocalPushes();
    pushes.CreateLocalPush("BuildingUpgradeComplete_3", Clock::Now().AddHours(1), "Built", "", "", "");
    pushes.CreateLocalPush("ResearchComplete_4", Clock::Now().AddHours(3), "Researched", "", "", "");

    // Two hours on, "Built" was due an hour ago and is dropped, while "Researched" has 60 minutes
    // left of its three hours. "Back" is a delay of 1 h 30 min, so it fires 90 minutes after the
    // leave and not after the refresh.
    WallClock().SetUtcNow(Clock::UtcNow().AddHours(2));
    LeaveTheGame();
    // The pause has already sent everything; this second sending must not double what is out.
    pushes.SendAllNotifications();
    EXPECT_THAT(Out(),
                testing::UnorderedElementsAre(testing::Pair("Back", 90), testing::Pair("Researched", 60)));
}

// Taking the reward empties the hoard: the leave reminds of it when the time away fills it again.
TEST_F(NotificationsTest, TheFullHoardIsRemindedOfFromTheMinutesStoredAtTheLeave) {
    constexpr int STORED = 590;
    constexpr int SLACK_MINUTES = 2;
    vantel::VantelStaticData::Get().SetShared(
        SharedTables({{"localPush", R"([{"type": 6, "isActivated": true, "title": "Full"}])"}}));
    LocalPushManager& pushes = *Make<LocalPushManager>();
    UserInfoManager& user = *Make<UserInfoManager>();
    Step();
    user.OfflineRewards().AddTotalOfflineTimeMin(STORED);
    // With the 590 minutes cleared, the wait is the whole reward time again. Had the reminder kept
    // the old count, it would come 590 minutes too early.
    user.OfflineRewards().ClearTotalOfflineTimeMin();

    WallClock().SetUtcNow(Clock::UtcNow().AddMinutes(30));
    LeaveTheGame();
    EXPECT_THAT(Out(), testing::ElementsAre(
                           testing::Pair("Full", GameVariables::MaxOfflineRewardTimeMin + SLACK_MINUTES)));
    // Reckoning the reminder again at the leave replaces it, so only one is held.
    EXPECT_EQ(pushes.CustomPushes().size(), 1u);
}

// Losing focus reminds of the offline reward tomorrow at noon, once however often it is reckoned, and only a
// named player who has notifications on.
TEST_F(NotificationsTest, LosingFocusRemindsOfTheOfflineRewardOnce) {
    Make<TimeManager>();
    UserInfoManager& user = *Make<UserInfoManager>();
    LocalNotificationManager& reminders = *Make<LocalNotificationManager>();
    Step();
    const DateTime tomorrowNoon =
        Clock::Now().Date().AddDays(1).AddHours(LocalNotificationManager::REMINDER_HOUR);
    // Only the first case may be reminded: the second player has no name, and the options 0 and 2
    // both count as off.
    for (const auto& [name, option, expected] : {std::tuple{"Ash", 1, 1u}, std::tuple{"", 1, 0u},
                                                 std::tuple{"Ash", 0, 0u}, std::tuple{"Ash", 2, 0u}}) {
        service->out.clear();
        user.Account().SetUserName(name);
        OptionManager::SetOption(OptionType::NOTIFICATION, static_cast<float>(option));
        Engine::SetFocused(false);
        Step();
        // Losing focus has registered the reminder already; registering it again must replace it
        // and not add a second.
        reminders.RegisterNotification();
        ASSERT_EQ(service->out.size(), expected) << name << option;
        if (expected > 0) {
            EXPECT_EQ(service->out[0].first, LocalNotificationManager::channelId);
            EXPECT_EQ(service->out[0].second.fireTime, tomorrowNoon);
        }
        // Focus has to return before the next case, or losing it again would be no change.
        Engine::SetFocused(true);
        Step();
    }
}

TEST_F(NotificationsTest, TheFirstManagersLastForTheRunAndATitleLoadedAgainKeepsThem) {
    LocalPushManager* pushes = Make<LocalPushManager>();
    LocalNotificationManager* reminders = Make<LocalNotificationManager>();
    Step();
    // A Ref and not a plain pointer, because the second manager does not outlive the Step below
    // and the Ref then tests false.
    Ref<LocalPushManager> later = Make<LocalPushManager>();
    Step();

    EXPECT_EQ(LocalPushManager::Find(), pushes);
    EXPECT_TRUE(pushes->GetNode().IsPersistent());
    EXPECT_TRUE(reminders->GetNode().IsPersistent());
    EXPECT_FALSE(later);
}

TEST_F(NotificationsTest, ThePermissionIsAskedOnceAndTheAnswerSetsTheOption) {
    LocalPushManager& pushes = *Make<LocalPushManager>();
    pushes.NotificationPermission();
    EXPECT_EQ(service->questions, 1);
    // The fixture turned the option on, so the 0 comes from the denied answer.
    EXPECT_EQ(OptionManager::GetOption(OptionType::NOTIFICATION), 0);
    EXPECT_EQ(Files::Read(DataFolder::PathOf(LocalPushManager::SAVE_FILE_NAME)),
              R"({"notificationPermissionAsked":true})");

    // The saved mark stops a second question, even though the first answer was a denial.
    pushes.NotificationPermission();
    EXPECT_EQ(service->questions, 1);
}

TEST_F(NotificationsTest, AGrantedPermissionIsNotAskedFor) {
    service->granted = true;
    Make<LocalPushManager>()->NotificationPermission();
    EXPECT_EQ(service->questions, 0);
    // Marked as asked although no question was put, so a player who already granted it is not
    // asked later.
    EXPECT_TRUE(LocalPushManager::State().notificationPermissionAsked);
}

TEST_F(NotificationsTest, APushMessageBecomesANotificationInFiveSeconds) {
    Make<LocalNotificationManager>();
    FirebaseCloudMessaging::OnMessageReceived(
        PushMessage{.data = {{"pushMessageType", "11"}, {"titleLmk", "10051"}, {"bodyLmk", "10391"}}});
    FirebaseCloudMessaging::OnMessageReceived(
        PushMessage{.data = {{"pushMessageType", "13"}, {"titleLmk", "10051"}, {"bodyLmk", "10391"}}});
    // The title key is not a number, so this message posts nothing either.
    FirebaseCloudMessaging::OnMessageReceived(
        PushMessage{.data = {{"pushMessageType", "9"}, {"titleLmk", "abc"}, {"bodyLmk", "10391"}}});

    // A kind that this game has no texts for would post a blank notification, so it posts none.
    ASSERT_EQ(service->scheduled.size(), 1u);
    EXPECT_EQ(service->scheduled[0].title, "Your offline reward is waiting");
    EXPECT_EQ(service->scheduled[0].smallIcon, LocalNotificationManager::PUSH_ICON);
    EXPECT_EQ(service->scheduled[0].fireTime, Clock::Now().AddSeconds(5));
}

// A message that came in play is shown five seconds on, though the game loses focus in between.
TEST_F(NotificationsTest, APushMessageShownSoonOutlastsTheFocusLostJustAfter) {
    Make<TimeManager>();
    UserInfoManager& user = *Make<UserInfoManager>();
    Make<LocalNotificationManager>();
    Step();
    // Without a name there would be no offline reminder, and losing focus would put nothing beside
    // the message.
    user.Account().SetUserName("Ash");
    const DateTime arrived = Clock::Now();
    FirebaseCloudMessaging::OnMessageReceived(
        PushMessage{.data = {{"pushMessageType", "11"}, {"titleLmk", "10051"}, {"bodyLmk", "10391"}}});

    Engine::SetFocused(false);
    Step();
    // Both are pending: registering the offline reminder must not cancel or replace the message
    // that is still to be shown.
    ASSERT_EQ(service->out.size(), 2u);
    EXPECT_EQ(service->out[0].second.fireTime, arrived.AddSeconds(5));
    EXPECT_EQ(service->out[1].second.id, LocalNotificationManager::REMINDER_ID);
}

TEST_F(NotificationsTest, TheOffsetHourIsTheWholeHoursOfTheZone) {
    WallClock().SetUtcOffset(TimeSpan::FromMinutes(9 * 60 + 30));
    EXPECT_EQ(FirebaseCloudMessaging::UtcOffsetHour(), 9);
    // Minus 3:30 gives -3 and not -4: the hours are cut towards zero, not rounded down.
    WallClock().SetUtcOffset(TimeSpan::FromMinutes(-(3 * 60 + 30)));
    EXPECT_EQ(FirebaseCloudMessaging::UtcOffsetHour(), -3);
}

/// The desktop's service, with what it showed noted in place of a real one.
class DesktopNotificationsTest : public NotificationsTest {
protected:
    // The base fixture has installed its noted service by now, and this one takes its place. Tests
    // here look at desktop and shown, since service no longer points at the installed one.
    DesktopNotificationsTest() {
        auto owned =
            std::make_unique<DesktopNotifications>([this](const std::string& title, const std::string& text) {
                shown.push_back(title + ": " + text);
            });
        desktop = owned.get();
        LocalPushManager::InstallService(std::move(owned));
    }

    /// Lets the wall clock run on by that many minutes, a frame at the end.
    void Wait(double minutes) {
        // The clock jumps in one go, so whatever fell due in between can only show in the single
        // frame that follows.
        WallClock().SetUtcNow(Clock::UtcNow().AddMinutes(minutes));
        Step();
    }

    DesktopNotifications* desktop = nullptr;
    std::vector<std::string> shown;
};

TEST_F(DesktopNotificationsTest, AMinimisedGamesRemindersShowOnTheDesktopOnceEachWhenDue) {
    LocalPushManager& pushes = *Make<LocalPushManager>();
    Step();
    pushes.CreateLocalPush("BuildingDone", Clock::Now().AddMinutes(20), "Built", "The forge", "", "");
    pushes.CreateLocalPush("OffLineRewardMax", Clock::Now().AddMinutes(10), "Full", "Come back", "", "");
    Engine::SetPaused(true);
    Step();
    EXPECT_NE(ServiceLog::ReadAll().find(R"("title":"Built")"), std::string::npos);

    // Nine minutes in, neither is due; the tenth brings "Full", so a reminder shows at its very
    // minute. At 40 minutes "Built", due at 20, has shown, and the last wait proves that neither
    // shows twice.
    Wait(9);
    EXPECT_TRUE(shown.empty());
    Wait(1);
    EXPECT_EQ(shown, std::vector<std::string>{"Full: Come back"});
    Wait(30);
    Wait(30);
    EXPECT_EQ(shown, (std::vector<std::string>{"Full: Come back", "Built: The forge"}));
}

TEST_F(DesktopNotificationsTest, NothingShowsAfterTheGameComesBackOrWithNotificationsOff) {
    LocalPushManager& pushes = *Make<LocalPushManager>();
    Step();
    pushes.CreateLocalPush("BuildingDone", Clock::Now().AddMinutes(10), "Built", "", "", "");
    Engine::SetPaused(true);
    Step();
    EXPECT_EQ(desktop->WaitingCount(), 1u);
    Engine::SetPaused(false);
    // The clock passes the due time in the same frame as the return, and the return has to win:
    // the waiting reminder is dropped, not shown late.
    Wait(20);
    EXPECT_EQ(desktop->WaitingCount(), 0u);

    OptionManager::SetOption(OptionType::NOTIFICATION, 0);
    pushes.CreateLocalPush("BuildingDone", Clock::Now().AddMinutes(10), "Built", "", "", "");
    Engine::SetPaused(true);
    Wait(20);
    EXPECT_TRUE(shown.empty());
}

// Another window in front leaves the game playing: the player is not away, and no reminder says so.
TEST_F(DesktopNotificationsTest, AGamePlayingBehindAnotherWindowShowsNoReminderOfTimeAway) {
    constexpr double TWO_DAYS_IN_MINUTES = 2 * 24 * 60;
    Make<TimeManager>();
    UserInfoManager& user = *Make<UserInfoManager>();
    Make<LocalNotificationManager>();
    Step();
    user.Account().SetUserName("Ash");
    Engine::SetFocused(false);
    Step();

    // The reminder would be for tomorrow noon, 26 hours from the start, so two days are enough for
    // it to show if it were going to.
    Wait(TWO_DAYS_IN_MINUTES);
    EXPECT_THAT(shown, testing::IsEmpty());

    // Minimised, the player is away, and is reminded.
    Engine::SetFocused(true);
    Step();
    Engine::SetFocused(false);
    Engine::SetPaused(true);
    Step();
    // It is ten in the morning again, two days later, so the next noon reminder falls inside this
    // wait, and just one is expected.
    Wait(TWO_DAYS_IN_MINUTES);
    EXPECT_THAT(shown, testing::ElementsAre(testing::HasSubstr("while you were away")));
}

}  // namespace
}  // namespace ember
