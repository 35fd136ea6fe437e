#pragma once

#include <string>

#include "engine/async/Ref.h"
#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"

namespace ember {
class Text;
}

namespace ember::CommonUI {

/// The largest unit, and the next one unless it is 0: "2h 5m". What has passed is 0 seconds.
std::string GetRemainTimeText(TimeSpan time);
std::string GetRemainTimeText(int64_t tickTime);
void SetRemainTimeText(Ref<Text> text, int64_t remainTime);
/// The largest unit alone, rounded down, taken only beyond one whole of it: a day is "24h", a minute "60s".
/// It fits a narrow box in every language.
std::string GetRemainTimeBeyondUnitText(TimeSpan time);
/// The same, but minutes come without their seconds.
std::string GetRemainTimeSimpleText(TimeSpan time);
/// One unit, rounded down.
std::string GetTimeSpanStringSimple(TimeSpan ts);

/// Drops the hours and days.
std::string TimeToStringMMSS(TimeSpan timeSpan);
/// HH:MM:SS within a day; from a whole day on, the days and hours as every other time left reads ("6d 1h"),
/// never a count of hours past 24.
std::string TimeToStringHHMMSS(TimeSpan timeSpan);
/// MM:SS, with the hours in front once there are any, so that a long countdown never reads as a short one;
/// days as above.
std::string TimeToStringCountdown(TimeSpan timeSpan);

/// A day as the news, the chat and the event lists show it.
std::string GetDayText(DateTime day);

/// Why a product is not sold now: its sale has yet to start, or it has ended.
std::string OffSaleText(DateTime saleStart, DateTime now);

}  // namespace ember::CommonUI
