#pragma once

#include "core/time/DayOffsetType.h"
#include "player/rules/Rules.h"

namespace ember {

/// What starts afresh with the server's calendar: as it turns during play, and at the start of play for the
/// time away.
class CalendarRules : public Rules {
public:
    using Rules::Rules;

    // During play

    /// Starts a new period for the stages and the products that are limited by it.
    void RefillLimits(DayOffsetType period);

    void OnNextDay();
    void OnNextMinute();
    void OnNextSecond();

    // At the start

    /// The last day of play is known from the store log, in which each day leaves an entry.
    void InitLimitedTimeContents();
    void InitDayMission();

    /// Forgets the raid scores of earlier days. When forced, also today's, but for the seasonal raid.
    void InitTodayBossRaidScore(bool forced = false);

    /// Forgets the progress in an earlier seasonal event.
    void InitThanksGivingEventValue();
    void SaveThanksGivingEventInfo();

private:
    // Where a snapshot differs.
    bool KeepsDailyCounters() const { return !services.IsSnapshot(); }
    bool LogsItsFirstDay() const { return !services.IsSnapshot(); }
    bool ResetsOrdealMonthly() const { return services.IsSnapshot(); }

    /// 0 when the log has none. Entries from the future are dropped.
    int64_t TakeLastLoggedTime(int64_t now);
    void LogToday();
    void ResetDailyCounters();
    void ForgetTodaysRaids();
};

}  // namespace ember
