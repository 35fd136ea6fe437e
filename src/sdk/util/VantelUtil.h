#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/Color.h"
#include "engine/base/Format.h"

namespace ember::vantel {

/// The characters that a nickname may hold.
enum class RegexCondition {
    /// Despite the names, Number allows only Latin letters, and English only digits.
    Number = 0,
    English = 1,
    Korean = 2,
    NumberEnglish = 3,
    NumberEnglishKorean = 4,
    EnglishKorean = 5,
    /// Also Chinese characters and kana.
    All = 6,
};

/// Patterns with one placeholder each.
struct TimeUnitFormats {
    std::string seconds;
    std::string minutes;
    std::string hours;
    std::string days;
};

/// Small helpers for texts and times. VantelUtilGeometry.h and VantelUtilScene.h have the rest.
namespace VantelUtil {

/// False for an empty nickname and for an unknown condition.
bool CheckNicknameCondition(RegexCondition type, std::string_view nickname);

/// Whether the text holds any of ~!@#$%^&*()=+|\/:;?"<>'
bool CheckingSpecialText(std::string_view text);

/// Whether the text holds any Latin, Korean, Japanese or Chinese letter.
bool CheckingText(std::string_view text);

/// The largest unit that fits, rounded down.
std::string GetTimeSpanStringSimple(TimeSpan span, const TimeUnitFormats& formats);

/// All units when `isFull`, and otherwise at most two.
std::string GetTimeSpanString(TimeSpan span, const TimeUnitFormats& formats, bool isFull, bool containSecond);

/// The date's next day with that weekday (Sunday is 0), counting itself, or so many weeks from there.
DateTime AddDayTargetWeek(DateTime date, int targetDayOfWeek, int nextCount);

/// The number of weeks since 1970, for weeks that begin on the weekday `targetWeek`.
int GlobalWeekIndex(DateTime now, int targetWeek);

/// Such as 20240305.
int GetYmd(DateTime date);

/// Draws a position from ascending cumulative weights.
int GetRandomIndex(std::span<const float> weights);

/// Calls back after a delay in game time, unless the source is cancelled first.
Task<> PushAfter(int delayMilliSeconds, std::function<void()> callback, CancellationSource source);

/// #RRGGBBAA
std::string ColorToHex(Color color);
std::string ColorString(std::string_view text, Color color);

template <class T>
std::string ToArrayString(const std::vector<T>& array) {
    return "[" + JoinValues(", ", array) + "]";
}

}  // namespace VantelUtil

}  // namespace ember::vantel
