#pragma once

#include "engine/base/DateTime.h"

namespace ember {

/// The device's wall clock and time zone, or those of the `VirtualClock` if there is one. Any thread may
/// read it.
namespace Clock {

DateTime UtcNow();
/// Local time.
DateTime Now();

/// How far local time is ahead of UTC, now or at a given UTC time.
TimeSpan UtcOffset();
TimeSpan UtcOffsetAt(DateTime utc);

}  // namespace Clock

/// Stands in for the device's clock for as long as it lives, and moves only when told to. Where there are
/// several, the newest counts.
class VirtualClock {
public:
    /// A fixed Monday, so that every run sees the same calendar.
    static DateTime DefaultStart();

    explicit VirtualClock(DateTime utcStart = DefaultStart(), TimeSpan utcOffset = {});
    ~VirtualClock();
    VirtualClock(const VirtualClock&) = delete;
    VirtualClock& operator=(const VirtualClock&) = delete;

    void Advance(TimeSpan span);
    void SetUtcNow(DateTime utc);
    void SetUtcOffset(TimeSpan offset);

private:
    friend DateTime Clock::UtcNow();
    friend TimeSpan Clock::UtcOffsetAt(DateTime utc);

    DateTime utcNow;
    TimeSpan utcOffset;
};

}  // namespace ember
