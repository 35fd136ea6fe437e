#include "core/time/TimeManager.h"

#include "core/log/DebugWrapper.h"
#include "core/ports/Player.h"
#include "core/ports/Session.h"
#include "core/states/StateChanges.h"
#include "core/time/Calendar.h"
#include "core/time/KoreanTime.h"
#include "engine/base/Clock.h"
#include "engine/base/Resettable.h"

namespace ember {
namespace {

constexpr double DAY_CHECK_SECONDS = 5;
constexpr double CLOCK_CHECK_SECONDS = 1;

/// This close to midnight, the day is checked on every frame.
constexpr TimeSpan MIDNIGHT_WATCH = TimeSpan::FromSeconds(10);

/// No server of the game keeps a time outside these years. One that does has a broken clock or a forged
/// header: near the calendar's end no day, week or month would turn, and far in the past every wait would
/// seem long over.
constexpr int EARLIEST_SERVER_YEAR = 2000;
constexpr int LATEST_SERVER_YEAR = 2999;

struct ServerClock {
    TimeSpan timeDiff;
    /// The server date at the last day check; absent until the first server time.
    std::optional<DateTime> lastDay;
};

Resettable<ServerClock> serverClock;

int64_t RemainTimeOf(DayOffsetType period) {
    const DateTime now = TimeManager::ServerTimeKstNow();
    return (Common::GetEndOfPeriod(now, period) - now).Ticks();
}

}  // namespace

REGISTER_COMPONENT(TimeManager);

TimeSpan TimeManager::TimeDiff() {
    return serverClock->timeDiff;
}

bool TimeManager::HasSetFirst() {
    return serverClock->lastDay.has_value();
}

bool TimeManager::HasSeenToday() {
    return HasSetFirst() && serverClock->lastDay == ServerTimeKstNow().Date();
}

DateTime TimeManager::ServerTimeKstNow() {
    // The device's clock can be set to any date.
    return Clock::Now().AddClamped(TimeDiff()).WithKind(DateTimeKind::Utc);
}

int64_t TimeManager::ServerTimeTick() {
    return ServerTimeKstNow().Ticks();
}

int64_t TimeManager::NextDayTick() {
    return Common::GetEndOfPeriod(ServerTimeKstNow(), DayOffsetType::DAY).Ticks();
}

int64_t TimeManager::RemainTimeUntilNextDay() {
    return RemainTimeOf(DayOffsetType::DAY);
}

int64_t TimeManager::RemainTimeUntilNextWeek() {
    return RemainTimeOf(DayOffsetType::WEEK);
}

int64_t TimeManager::RemainTimeUntilNextMonth() {
    return RemainTimeOf(DayOffsetType::MONTH);
}

void TimeManager::SetServerTickByDateTime(DateTime kstTime) {
    if (kstTime.Year() < EARLIEST_SERVER_YEAR || kstTime.Year() > LATEST_SERVER_YEAR) {
        DebugWrapper::LogWarningFormat("The server's time {0} is not believed: it keeps the one before",
                                       kstTime.ToString("o"));
        return;
    }
    serverClock->timeDiff = kstTime - Clock::Now();
    if (!serverClock->lastDay) {
        serverClock->lastDay = kstTime.Date();
    }
    RefreshConnectionTimes();
}

void TimeManager::SetServerTickByDateTime(std::string_view utcText) {
    // A text with an offset is read into the device's zone, from which it has to come back.
    const DateTime time = GameExtensions::ToDateTime(utcText);
    SetServerTickByDateTime(time.Kind() == DateTimeKind::Local ? GameExtensions::ConvertLocalToKST(time)
                                                               : GameExtensions::ConvertUtcToKST(time));
}

void TimeManager::SetServerTickByIsoString(std::string_view utcText) {
    SetServerTickByDateTime(utcText);
}

void TimeManager::StartInitTimer() {
    RestartRoutine(initDayTimerRoutine, RunDayTimer());
    RestartRoutine(initHourTimerRoutine, RunClockTimer(&DateTime::Hour, &TimeManager::nextHourDelegateList));
    RestartRoutine(initMinTimerRoutine, RunClockTimer(&DateTime::Minute, &TimeManager::nextMinDelegateList));
    RestartRoutine(initSecondTimerRoutine,
                   RunClockTimer(&DateTime::Second, &TimeManager::nextSecondDelegateList));
}

void TimeManager::OnApplicationFocus(bool) {
    // The engine tells only of changes, so there is no notice at launch to pass over.
    ++focuseTime;
    CheckMailIfLoaded();
}

Routine TimeManager::RunDayTimer() {
    while (true) {
        const DateTime today = ServerTimeKstNow().Date();
        if (HasSetFirst() && serverClock->lastDay != today) {
            RunDayCallbacks(*std::exchange(serverClock->lastDay, today), today);
        }

        if (RemainTimeUntilNextDay() < MIDNIGHT_WATCH.Ticks()) {
            co_await NextFrame();
        } else {
            co_await WaitSecondsRealtime(DAY_CHECK_SECONDS);
        }
    }
}

void TimeManager::RunDayCallbacks(DateTime lastDay, DateTime today) {
    std::vector<DayOffsetType> passed{DayOffsetType::DAY};
    for (const DayOffsetType period : {DayOffsetType::WEEK, DayOffsetType::MONTH}) {
        if (today >= Common::GetEndOfPeriod(lastDay, period)) {
            passed.push_back(period);
        }
    }
    // What the day's turn resets shows as such, whether or not a callback marks it.
    StateChanges::Note();
    nextDayDelegateList.Run(passed);
}

Routine TimeManager::RunClockTimer(ClockHand hand, TimerCallbacks TimeManager::* callbacks) {
    std::optional<int> last;
    while (true) {
        const int value = std::invoke(hand, ServerTimeKstNow());
        if (std::exchange(last, value) != value) {
            (this->*callbacks).Run();
        }
        co_await WaitSecondsRealtime(CLOCK_CHECK_SECONDS);
    }
}

}  // namespace ember
