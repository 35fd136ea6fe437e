/*
 * Checks texts against character sets, words time spans, counts weeks, draws weighted indices and
 * wraps text in colour tags. The functions keep no state of their own between calls, apart from
 * one pattern that is built once. Span texts use FormatWhole for rounded totals and plain Format
 * for the parts below a larger unit, and the week index rests on AddDayTargetWeek.
 */
#include "sdk/util/VantelUtil.h"

#include <cmath>

#include "engine/async/Wait.h"
#include "engine/base/Errors.h"
#include "engine/base/MathUtil.h"
#include "engine/base/Parse.h"
#include "engine/base/Random.h"
#include "engine/base/Regex.h"

namespace ember::vantel {
namespace {

constexpr int DAYS_PER_WEEK = 7;

/// By RegexCondition.
constexpr std::array NICKNAME_PATTERNS = {
    "^[a-zA-Z]*$",
    "^[0-9]*$",
    "^[가-힣]*$",
    "^[a-zA-Z0-9]*$",
    "^[a-zA-Z0-9가-힣]*$",
    "^[a-zA-Z가-힣]*$",
    "^[a-zA-Z0-9가-힣一-龥ぁ-ゔァ-ヴー々〆〤]*$",
};

// A raw string, so the backslash and the double quote stand for themselves. A closing parenthesis
// directly before a double quote would end it early.
constexpr std::string_view SPECIAL_CHARACTERS = R"(~!@#$%^&*()=+|\/:;?"<>')";

std::string FormatWhole(const std::string& format, double count) {
    return Format(format, ToInt64(std::floor(count)));
}

std::string FullTimeText(TimeSpan span, const TimeUnitFormats& formats, bool containSecond) {
    if (containSecond && span.TotalMinutes() < 1) {
        return FormatWhole(formats.seconds, span.TotalSeconds());
    }

    std::string text;
    if (span.TotalDays() >= 1) {
        text += FormatWhole(formats.days, span.TotalDays()) + " ";
    }
    // Tests the total, not the part, so that a zero between two units is kept: 24 hours and 5
    // minutes give 1 day, 0 hours and 5 minutes.
    if (span.TotalHours() >= 1) {
        text += Format(formats.hours, span.Hours()) + " ";
    }
    text += Format(formats.minutes, span.Minutes()) + " ";
    return containSecond ? text + Format(formats.seconds, span.Seconds()) : text;
}

std::string ShortTimeText(TimeSpan span, const TimeUnitFormats& formats, bool containSecond) {
    if (span.TotalDays() >= 1) {
        return FormatWhole(formats.days, span.TotalDays());
    }
    // Seconds are left out here even when asked for, which holds the text to two units.
    if (span.TotalHours() >= 1) {
        return FormatWhole(formats.hours, span.TotalHours()) + " " + Format(formats.minutes, span.Minutes());
    }

    const std::string minutes = FormatWhole(formats.minutes, span.TotalMinutes());
    if (containSecond) {
        return minutes + " " + Format(formats.seconds, span.Seconds());
    }
    return span.TotalMinutes() >= 1 ? minutes : FullTimeText(span, formats, containSecond);
}

}  // namespace

bool VantelUtil::CheckNicknameCondition(RegexCondition type, std::string_view nickname) {
    const auto index = static_cast<size_t>(type);
    // The range is checked before the array is read, so a value outside the enum gives false, even
    // a negative one, which turns into a huge index. The empty check is needed because each
    // pattern ends in a star and would match an empty text.
    return index < NICKNAME_PATTERNS.size() && !nickname.empty() &&
           Regex(NICKNAME_PATTERNS[index]).IsMatch(nickname);
}

bool VantelUtil::CheckingSpecialText(std::string_view text) {
    return text.find_first_of(SPECIAL_CHARACTERS) != std::string_view::npos;
}

bool VantelUtil::CheckingText(std::string_view text) {
    // Static, so the pattern is built on the first call and reused by later ones.
    static const Regex LETTER("[a-zA-Z가-힇ㄱ-ㅎㅏ-ㅣぁ-ゔァ-ヴー々〆〤一-龥]");
    return LETTER.IsMatch(text);
}

std::string VantelUtil::GetTimeSpanStringSimple(TimeSpan span, const TimeUnitFormats& formats) {
    if (span.TotalDays() >= 1) {
        return FormatWhole(formats.days, span.TotalDays());
    }
    if (span.TotalHours() >= 1) {
        return FormatWhole(formats.hours, span.TotalHours());
    }
    if (span.TotalMinutes() >= 1) {
        return FormatWhole(formats.minutes, span.TotalMinutes());
    }
    return FormatWhole(formats.seconds, span.TotalSeconds());
}

std::string VantelUtil::GetTimeSpanString(TimeSpan span, const TimeUnitFormats& formats, bool isFull,
                                          bool containSecond) {
    return isFull ? FullTimeText(span, formats, containSecond) : ShortTimeText(span, formats, containSecond);
}

DateTime VantelUtil::AddDayTargetWeek(DateTime date, int targetDayOfWeek, int nextCount) {
    int days = targetDayOfWeek + DAYS_PER_WEEK * nextCount - static_cast<int>(date.DayOfWeek());
    if (nextCount < 0 && days > 0) {
        days -= DAYS_PER_WEEK;
    } else if (nextCount >= 0 && days < 0) {
        // From a Wednesday (3) to a Monday (1) with a count of 0, the difference is -2, and adding
        // a week gives the Monday 5 days ahead.
        days += DAYS_PER_WEEK;
    }
    return date.AddDays(days);
}

int VantelUtil::GlobalWeekIndex(DateTime now, int targetWeek) {
    // The epoch was a Thursday (4), so for Monday (1) the origin is 5 January 1970, and the 5th to
    // the 11th have index 0. Division rounds toward zero, so the few days before the origin have
    // index 0 too.
    const DateTime origin = AddDayTargetWeek(DateTime::UnixEpoch(), targetWeek, 0);
    return (now.Date() - origin).Days() / DAYS_PER_WEEK;
}

int VantelUtil::GetYmd(DateTime date) {
    // Month and day are padded to two digits, so these numbers sort as their dates do.
    return ParseInt(date.ToString("yyyyMMdd"));
}

int VantelUtil::GetRandomIndex(std::span<const float> weights) {
    // An infinite total times a zero draw is no number, and no weight would qualify.
    if (weights.empty() || !std::isfinite(weights.back()) || weights.back() < 0) {
        throw ArgumentError("The weights have no total to draw from");
    }
    // The last weight always qualifies, so one draw is enough.
    const float drawn = weights.back() * Random::Value();
    // With weights 1, 3 and 6, a random value of 0.5 draws 3. The first weight that is not below
    // it is the second, so the index is 1.
    return static_cast<int>(std::ranges::find_if(weights, [&](float weight) { return drawn <= weight; }) -
                            weights.begin());
}

Task<> VantelUtil::PushAfter(int delayMilliSeconds, std::function<void()> callback,
                             CancellationSource source) {
    co_await Delay(TimeSpan::FromMilliseconds(delayMilliSeconds).TotalSeconds(), source.Token());
    if (callback) {
        callback();
    }
}

std::string VantelUtil::ColorToHex(Color color) {
    return "#" + color.ToHexRgba();
}

std::string VantelUtil::ColorString(std::string_view text, Color color) {
    return Format("<color={0}>{1}</color>", ColorToHex(color), text);
}

}  // namespace ember::vantel
