#include "backend/common/EventCalendar.h"

#include <cmath>

#include "engine/base/TimeSpan.h"

namespace ember::backend {
namespace {

using EventCalendar::Kind;
using EventCalendar::Run;

/// A row of the calendar. Its event first runs from the Korean midnight of its date, and again every
/// `everyDays`; each run's pages stay open for `contentDays` and the run is listed for `listedDays`.
struct Entry {
    Kind kind;
    int eventId;
    int year;
    int month;
    int day;
    int contentDays;
    int listedDays;
    int everyDays;
};

/// The Korean date of the calendar's first run is long before any game, so every clock finds it going.
/// The two summon events take turns of two weeks, each listed two days more for its shop and its ranking;
/// the amount event runs a week at a time.
constexpr Entry CALENDAR[] = {
    {Kind::SummonEvent, 1, 2024, 1, 1, 14, 16, 28},
    {Kind::SummonEvent, 2, 2024, 1, 15, 14, 16, 28},
    {Kind::AmountEvent, 1, 2024, 1, 1, 7, 7, 7},
};

constexpr TimeSpan KOREAN_OFFSET = TimeSpan::FromHours(9);

const Entry* EntryOf(Kind kind, int eventId) {
    for (const Entry& entry : CALENDAR) {
        if (entry.kind == kind && entry.eventId == eventId) {
            return &entry;
        }
    }
    return nullptr;
}

DateTime FirstStart(const Entry& entry) {
    return DateTime(entry.year, entry.month, entry.day, 0, 0, 0, DateTimeKind::Utc) - KOREAN_OFFSET;
}

Run RunOf(const Entry& entry, int turn) {
    const DateTime start = FirstStart(entry).AddDays(static_cast<double>(turn) * entry.everyDays);
    return Run{.kind = entry.kind,
               .eventId = entry.eventId,
               .turn = turn,
               .start = start,
               .contentEnd = start.AddDays(entry.contentDays),
               .end = start.AddDays(entry.listedDays)};
}

std::optional<Run> LatestOf(const Entry& entry, DateTime now) {
    const DateTime first = FirstStart(entry);
    if (now < first) {
        return std::nullopt;
    }
    const int turn = static_cast<int>(std::floor((now - first).TotalDays() / entry.everyDays));
    return RunOf(entry, turn);
}

}  // namespace

bool EventCalendar::Schedules(Kind kind, int eventId) {
    return EntryOf(kind, eventId) != nullptr;
}

std::optional<Run> EventCalendar::LatestRun(Kind kind, int eventId, DateTime now) {
    const Entry* entry = EntryOf(kind, eventId);
    return entry ? LatestOf(*entry, now) : std::nullopt;
}

std::vector<Run> EventCalendar::Listed(Kind kind, DateTime now) {
    std::vector<Run> runs;
    for (const Entry& entry : CALENDAR) {
        if (entry.kind != kind) {
            continue;
        }
        const std::optional<Run> latest = LatestOf(entry, now);
        // A run listed longer than its turn may still be listed when the next has begun.
        for (int back = 0; latest && back <= latest->turn; ++back) {
            const Run run = RunOf(entry, latest->turn - back);
            if (run.end <= now) {
                break;
            }
            runs.push_back(run);
        }
    }
    return runs;
}

}  // namespace ember::backend
