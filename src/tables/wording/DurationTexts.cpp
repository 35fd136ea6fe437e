/*
 * Turns time spans into text, either in localized units or as clock digits.
 * GetRemainTimeText(TimeSpan) is the common ground: the tick overload, SetRemainTimeText, the
 * simple form outside its minutes range and the HH:MM:SS form from a whole day on all end in it.
 * The functions differ mainly in where one unit gives way to the next and in whether a smaller
 * unit follows.
 */
#include "tables/wording/DurationTexts.h"

#include <cmath>

#include "core/texts/Localization.h"
#include "tables/wording/ColorHelpers.h"

namespace ember::CommonUI {

namespace {

constexpr TextId SECONDS_TEXT{10605};
constexpr TextId MINUTES_TEXT{10679};
constexpr TextId MINUTES_SECONDS_TEXT{9601};
constexpr TextId HOURS_TEXT{10615};
constexpr TextId HOURS_MINUTES_TEXT{9824};
constexpr TextId DAYS_TEXT{10099};
constexpr TextId DAYS_HOURS_TEXT{10396};
constexpr const char* DAY_PATTERN = "yyyy-MM-dd";
constexpr TextId SALE_ENDED_TEXT{12400};
constexpr TextId SALE_SOON_TEXT{969013};

// Only the next unit down is looked at: 2 hours, 0 minutes and 30 seconds read as 2 hours, without
// the seconds.
std::string InUnits(TextId largeOnly, TextId both, int large, int small) {
    return small == 0 ? Localization::Dev(largeOnly, large) : Localization::Dev(both, large, small);
}

// A countdown may be asked once more after its end, before the server has said so: it reads none left.
TimeSpan NotPast(TimeSpan left) {
    return std::max(left, TimeSpan::Zero());
}

std::string RoundedDown(TextId unit, double total) {
    return Localization::Dev(unit, static_cast<int64_t>(std::floor(total)));
}

}  // namespace

std::string GetRemainTimeText(TimeSpan time) {
    time = NotPast(time);
    if (time.Days() > 0) {
        return InUnits(DAYS_TEXT, DAYS_HOURS_TEXT, time.Days(), time.Hours());
    }
    if (time.Hours() > 0) {
        return InUnits(HOURS_TEXT, HOURS_MINUTES_TEXT, time.Hours(), time.Minutes());
    }
    if (time.Minutes() > 0) {
        return InUnits(MINUTES_TEXT, MINUTES_SECONDS_TEXT, time.Minutes(), time.Seconds());
    }
    if (time.Seconds() > 0) {
        return Localization::Dev(SECONDS_TEXT, time.Seconds());
    }
    // Below one second the fraction is shown, so 450 milliseconds give 0.45. Dividing by a float
    // keeps it from becoming 0.
    return Localization::Dev(SECONDS_TEXT, time.Milliseconds() / 1000.f);
}

std::string GetRemainTimeBeyondUnitText(TimeSpan time) {
    // Strictly greater, so exactly one day falls through to 24 hours, while 36 hours is 1.5 days
    // and reads as 1 day.
    if (time > TimeSpan::FromDays(1)) {
        return RoundedDown(DAYS_TEXT, time.TotalDays());
    }
    if (time > TimeSpan::FromHours(1)) {
        return RoundedDown(HOURS_TEXT, time.TotalHours());
    }
    if (time > TimeSpan::FromMinutes(1)) {
        return RoundedDown(MINUTES_TEXT, time.TotalMinutes());
    }
    // A negative span fails each comparison above and arrives here, so this is the one place that
    // needs the clamp.
    return RoundedDown(SECONDS_TEXT, std::max(time, TimeSpan::Zero()).TotalSeconds());
}

std::string GetRemainTimeText(int64_t tickTime) {
    return GetRemainTimeText(TimeSpan(tickTime));
}

void SetRemainTimeText(Ref<Text> text, int64_t remainTime) {
    SetText(text, GetRemainTimeText(remainTime));
}

std::string GetRemainTimeSimpleText(TimeSpan time) {
    // From one minute up to, but not including, one hour: 5 minutes 30 seconds read as 5 minutes.
    // Shorter and longer spans keep the two-unit form.
    const bool isMinutes = time.TotalMinutes() >= 1 && time.TotalHours() < 1;
    return isMinutes ? Localization::Dev(MINUTES_TEXT, time.Minutes()) : GetRemainTimeText(time);
}

// Unlike GetRemainTimeBeyondUnitText, a unit is taken from exactly one whole of it: 24 hours read
// as 1 day.
std::string GetTimeSpanStringSimple(TimeSpan ts) {
    if (ts.TotalDays() >= 1) {
        return RoundedDown(DAYS_TEXT, ts.TotalDays());
    }
    if (ts.TotalHours() >= 1) {
        return RoundedDown(HOURS_TEXT, ts.TotalHours());
    }
    if (ts.TotalMinutes() >= 1) {
        return RoundedDown(MINUTES_TEXT, ts.TotalMinutes());
    }
    return RoundedDown(SECONDS_TEXT, ts.TotalSeconds());
}

std::string TimeToStringMMSS(TimeSpan timeSpan) {
    timeSpan = NotPast(timeSpan);
    // 1 hour, 2 minutes and 3 seconds give "02:03".
    return Format("{0:D2}:{1:D2}", timeSpan.Minutes(), timeSpan.Seconds());
}

std::string TimeToStringHHMMSS(TimeSpan timeSpan) {
    timeSpan = NotPast(timeSpan);
    if (timeSpan >= TimeSpan::FromDays(1)) {
        return GetRemainTimeText(timeSpan);
    }
    // Under 24 at this point, since longer spans have returned above.
    const auto hours = static_cast<int>(timeSpan.TotalHours());
    return Format("{0:D2}:{1:D2}:{2:D2}", hours, timeSpan.Minutes(), timeSpan.Seconds());
}

std::string TimeToStringCountdown(TimeSpan timeSpan) {
    // The clamp serves only the choice of format. The original span is passed on because both
    // functions clamp it again. 59:59 stays in the short form, and one second more reads
    // "01:00:00".
    return NotPast(timeSpan).TotalHours() >= 1 ? TimeToStringHHMMSS(timeSpan) : TimeToStringMMSS(timeSpan);
}

std::string GetDayText(DateTime day) {
    return day.ToString(DAY_PATTERN);
}

// Only the start is compared, so from the very moment of saleStart the answer is that the sale has
// ended. Ask only for a product already known to be off sale.
std::string OffSaleText(DateTime saleStart, DateTime now) {
    return Localization::Dev(now < saleStart ? SALE_SOON_TEXT : SALE_ENDED_TEXT);
}

}  // namespace ember::CommonUI
