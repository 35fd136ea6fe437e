#pragma once

#include "core/singletons/SingletonObject.h"
#include "core/time/TimerCallbacks.h"
#include "engine/base/DateTime.h"

namespace ember {

/// A server time as the backend once reported it, with the device's time when it arrived.
struct ServerTimeData {
    DateTime datetime;
    DateTime currentDateTime;

    std::string ToString() const { return datetime.ToString(); }
};

/// The game's clock: server time in Korean Standard Time, kept as an offset from the device's clock. Until
/// the first server time arrives it reads as local time. The clock is static and lasts the whole run; the
/// timers and their callbacks belong to the manager of the scene.
class TimeManager : public SingletonObject<TimeManager> {
public:
    /// Server time minus the device's local time.
    static TimeSpan TimeDiff();
    static bool HasSetFirst();
    /// Whether the day timer has looked at the server's date since it last turned, and so has run the
    /// callbacks of that day's turn. It looks every few seconds, and on every frame near midnight.
    static bool HasSeenToday();

    static DateTime ServerTimeKstNow();
    static int64_t ServerTimeTick();
    static int64_t NextDayTick();

    /// In ticks. A week begins on Sunday.
    static int64_t RemainTimeUntilNextDay();
    static int64_t RemainTimeUntilNextWeek();
    static int64_t RemainTimeUntilNextMonth();

    /// A time outside the years that the game can run in is not believed, and leaves the clock as it was.
    static void SetServerTickByDateTime(DateTime kstTime);

    /// These take universal time, as an HTTP date or in ISO 8601, and throw `ParseError` for anything else.
    static void SetServerTickByDateTime(std::string_view utcText);
    static void SetServerTickByIsoString(std::string_view utcText);

    /// Starts the timers anew, which runs every hour, minute and second callback once.
    void StartInitTimer();

    // A callback is a method or a lambda, and ends with its owner:
    // `AddActionForNextDay(DayOffsetType::WEEK, this, &Shop::Restock)`.

    template <class Owner, class Function>
    void AddActionForNextDay(DayOffsetType type, Owner* owner, Function callback) {
        nextDayDelegateList.Add(owner, callback, type);
    }

    template <class Owner, class Function>
    void AddActionForNextHour(Owner* owner, Function callback) {
        nextHourDelegateList.Add(owner, callback);
    }

    template <class Owner, class Function>
    void AddActionForNextMin(Owner* owner, Function callback) {
        nextMinDelegateList.Add(owner, callback);
    }

    template <class Owner, class Function>
    void AddActionForNextSecond(Owner* owner, Function callback) {
        nextSecondDelegateList.Add(owner, callback);
    }

    template <class Method>
    void RemoveActionForNextDay(const Object* owner, Method method) {
        nextDayDelegateList.Remove(*owner, AnyMethod(method));
    }

    template <class Method>
    void RemoveActionForNextHour(const Object* owner, Method method) {
        nextHourDelegateList.Remove(*owner, AnyMethod(method));
    }

    template <class Method>
    void RemoveActionForNextMin(const Object* owner, Method method) {
        nextMinDelegateList.Remove(*owner, AnyMethod(method));
    }

    template <class Method>
    void RemoveActionForNextSecond(const Object* owner, Method method) {
        nextSecondDelegateList.Remove(*owner, AnyMethod(method));
    }

private:
    using ClockHand = int (DateTime::*)() const;

    void OnApplicationFocus(bool focused) override;

    Routine RunDayTimer();
    Routine RunClockTimer(ClockHand hand, TimerCallbacks TimeManager::* callbacks);
    void RunDayCallbacks(DateTime lastDay, DateTime today);

    RoutineSlot initDayTimerRoutine;
    RoutineSlot initHourTimerRoutine;
    RoutineSlot initMinTimerRoutine;
    RoutineSlot initSecondTimerRoutine;

    TimerCallbacks nextDayDelegateList;
    TimerCallbacks nextHourDelegateList;
    TimerCallbacks nextMinDelegateList;
    TimerCallbacks nextSecondDelegateList;

    /// Nothing fills it: the clock lives in the offset alone.
    [[maybe_unused]] ServerTimeData lastSyncServerTime;
    int32_t focuseTime = 0;
};

}  // namespace ember
