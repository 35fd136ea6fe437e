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

/// Where a virtual clock keeps its time when another process must see it too.
class ClockSource {
public:
    virtual ~ClockSource() = default;
    virtual DateTime UtcNow() const = 0;
    virtual void SetUtcNow(DateTime utc) = 0;
};

/// Stands in for the device's clock for as long as it lives, and moves only when told to. Where there are
/// several, the newest counts.
class VirtualClock {
public:
    /// A fixed Monday, so that every run sees the same calendar.
    static DateTime DefaultStart();

    explicit VirtualClock(DateTime utcStart = DefaultStart(), TimeSpan utcOffset = {});
    /// Reads its time from the source, and moves the source when told to. The source must outlive it.
    explicit VirtualClock(ClockSource& source, TimeSpan utcOffset = {});
    ~VirtualClock();
    VirtualClock(const VirtualClock&) = delete;
    VirtualClock& operator=(const VirtualClock&) = delete;

    void Advance(TimeSpan span);
    void SetUtcNow(DateTime utc);
    void SetUtcOffset(TimeSpan offset);

private:
    friend DateTime Clock::UtcNow();
    friend TimeSpan Clock::UtcOffsetAt(DateTime utc);

    DateTime Read() const;
    void Write(DateTime utc);

    DateTime utcNow;
    ClockSource* source = nullptr;
    TimeSpan utcOffset;
};

}  // namespace ember
