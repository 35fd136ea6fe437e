/*
 * Answers what time it is and how far local time is from UTC, either from the system or from the
 * newest living virtual clock. Virtual clocks enter a shared list when constructed and leave it
 * when destroyed. One mutex guards both the list and the clocks' contents.
 */
#include "engine/base/Clock.h"

#include <chrono>
#include <ctime>
#include <mutex>
#include <vector>

namespace ember {
namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TICKS_PER_SECOND>>;

// Not recursive: code that holds it must not call `Clock::UtcNow` or `Clock::UtcOffsetAt`, which
// lock it again. That binds a `ClockSource` too, as its methods run under the lock.
constinit std::mutex mutex;
constinit std::vector<VirtualClock*> virtualClocks;

}  // namespace

DateTime Clock::UtcNow() {
    const std::lock_guard lock(mutex);
    if (!virtualClocks.empty()) {
        return virtualClocks.back()->Read();
    }
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpoch().AddTicks(std::chrono::duration_cast<Ticks>(sinceEpoch).count());
}

DateTime Clock::Now() {
    // `UtcNow` has released the lock by the time `ToLocalTime` takes it again for the offset.
    return UtcNow().ToLocalTime();
}

TimeSpan Clock::UtcOffset() {
    return UtcOffsetAt(UtcNow());
}

TimeSpan Clock::UtcOffsetAt(DateTime utc) {
    const std::lock_guard lock(mutex);
    if (!virtualClocks.empty()) {
        return virtualClocks.back()->utcOffset;
    }
    // Marking the time as UTC keeps `ToUnixSeconds` from converting a local one, which would come
    // back to this function while the lock is held.
    const std::time_t seconds = utc.WithKind(DateTimeKind::Utc).ToUnixSeconds();
    std::tm local{};
    localtime_r(&seconds, &local);
    // Whole minutes, because that is all that the text of a date can carry.
    return TimeSpan(0, static_cast<int>(local.tm_gmtoff / 60), 0);
}

DateTime VirtualClock::DefaultStart() {
    return {2026, 1, 5, 3, 0, 0, DateTimeKind::Utc};
}

VirtualClock::VirtualClock(DateTime utcStart, TimeSpan utcOffset)
    : utcNow(utcStart.WithKind(DateTimeKind::Utc)), utcOffset(utcOffset) {
    const std::lock_guard lock(mutex);
    virtualClocks.push_back(this);
}

VirtualClock::VirtualClock(ClockSource& source, TimeSpan utcOffset) : source(&source), utcOffset(utcOffset) {
    const std::lock_guard lock(mutex);
    virtualClocks.push_back(this);
}

VirtualClock::~VirtualClock() {
    const std::lock_guard lock(mutex);
    // Removes by address, not from the end, so clocks may be destroyed in any order.
    std::erase(virtualClocks, this);
}

void VirtualClock::Advance(TimeSpan span) {
    const std::lock_guard lock(mutex);
    Write(Read() + span);
}

void VirtualClock::SetUtcNow(DateTime utc) {
    const std::lock_guard lock(mutex);
    Write(utc);
}

void VirtualClock::SetUtcOffset(TimeSpan offset) {
    const std::lock_guard lock(mutex);
    utcOffset = offset;
}

// The caller holds the lock, here and in `Write`.
DateTime VirtualClock::Read() const {
    return source ? source->UtcNow() : utcNow;
}

void VirtualClock::Write(DateTime utc) {
    const DateTime time = utc.WithKind(DateTimeKind::Utc);
    if (source) {
        source->SetUtcNow(time);
    } else {
        utcNow = time;
    }
}

}  // namespace ember
