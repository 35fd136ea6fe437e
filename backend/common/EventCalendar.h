#pragma once

#include <optional>
#include <vector>

#include "engine/base/DateTime.h"

/// The operator's calendar: the events whose runs the backend schedules itself, by its own clock, rather than
/// from a row's fixed times or a character's first day. Every character sees the same runs, so they share
/// their rankings, and the calendar's rows follow one another so that some event is always on.
namespace ember::backend::EventCalendar {

/// What a row of the calendar runs; its id is a row of that kind's table.
enum class Kind {
    SummonEvent,
    AmountEvent,
};

struct Run {
    Kind kind{};
    int eventId = 0;
    /// The run's number since the calendar's first, 0 for the first.
    int turn = 0;
    DateTime start;
    /// Its pages end here: drawing, attending, playing and claiming.
    DateTime contentEnd;
    /// It leaves the list here; its shop and ranking may stay until then.
    DateTime end;

    bool IsListed(DateTime now) const { return start <= now && now < end; }
    bool IsPlayable(DateTime now) const { return start <= now && now < contentEnd; }
};

/// True when the calendar runs the event.
bool Schedules(Kind kind, int eventId);

/// The event's run that has begun last by `now`, ended or not; none before its first or when the calendar
/// does not run it.
std::optional<Run> LatestRun(Kind kind, int eventId, DateTime now);

/// The runs of a kind that are listed at `now`, in the calendar's order.
std::vector<Run> Listed(Kind kind, DateTime now);

}  // namespace ember::backend::EventCalendar
