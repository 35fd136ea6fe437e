/*
 * Lets a character start a timed buff while a row of the shared tables is open, and reports the
 * buff's state. OpenWindow picks the row from the Korean time, and UseOf reads what the character
 * started last and how often today. Start checks both, writes the use and announces it; StateOf
 * joins both into the answer for the two routes and the integrated load. The database keeps the
 * row's table and index, not its values, so these are looked up again at every read.
 */
#include <optional>

#include "backend/common/Contenders.h"
#include "backend/common/Integrated.h"
#include "backend/common/ReportedActions.h"
#include "backend/framework/Call.h"
#include "backend/framework/Listener.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "sdk/cloud/hot_time/HotTimeRecords.h"
#include "tables/shared/HotTimeRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

// The hot time, which the game calls the blessing event: the row of `hotTime` (or of `hotTimeEvent` in its
// period) whose day and hours hold the Korean time now, the highest priority first, may be started by each
// character its limit of times a Korean day. A started buff keeps the values of its row until it ends.

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

constexpr TimeSpan KST_OFFSET = TimeSpan::FromHours(9);
constexpr int DAYS_A_WEEK = 7;
/// The look of the fighter that the buff lends.
constexpr int APPEARANCE_TYPE = 1;

// One row per character: a new start replaces the last one, along with its day and count.
const Schema SCHEMA{"hot_times", {R"(
    CREATE TABLE hot_times (
        character INTEGER PRIMARY KEY REFERENCES characters,
        day INTEGER NOT NULL,
        used INTEGER NOT NULL,
        is_event INTEGER NOT NULL,
        row INTEGER NOT NULL,
        start INTEGER NOT NULL,
        end INTEGER NOT NULL
    ) STRICT
)"}};

// Points into the shared tables without owning the row. The index means nothing without isEvent,
// which tells the table it counts in.
struct Window {
    const HotTime* row = nullptr;
    bool isEvent = false;
    int index = 0;
};

// The two times are compared with Korean time, and both ends belong to the period. A time that
// does not parse means no event.
bool IsEventPeriod(Context& context, DateTime kstNow) {
    const HotTimeDurationData& duration = *context.Shared().hotTimeDurationData;
    const std::optional<DateTime> start = DateTime::TryParse(duration.startEventTime);
    const std::optional<DateTime> end = DateTime::TryParse(duration.endEventTime);
    return duration.isHotTimeEventActivate && start && end && start->Ticks() <= kstNow.Ticks() &&
           kstNow.Ticks() <= end->Ticks();
}

/// Monday first, as the rows' days are.
size_t DayIndex(DateTime kstNow) {
    // With Sunday as 0 and Monday as 1, Monday gives 7 % 7 = 0 and Sunday 6. Adding the week
    // before taking 1 keeps the unsigned value from wrapping on Sunday.
    return (static_cast<size_t>(kstNow.DayOfWeek()) + DAYS_A_WEEK - 1) % DAYS_A_WEEK;
}

bool IsOpenNow(const HotTime& row, DateTime kstNow) {
    const size_t day = DayIndex(kstNow);
    const bool onDay = day < row.dayCheck.size() && row.dayCheck[day];
    // The end hour is excluded: a row from 20 to 22 is open from 20:00 until just before 22:00.
    // The start must be below the end, so a row from 22 to 2 never opens.
    return row.isActivated && onDay && row.startTimeHour <= kstNow.Hour() && kstNow.Hour() < row.endTimeHour;
}

// In the event period the event rows take the place of the usual ones; the two are not mixed.
const Table<HotTime>& RowsOf(Context& context, bool isEvent) {
    return isEvent ? context.Shared().hotTimeEvent : context.Shared().hotTime;
}

std::optional<Window> OpenWindow(Context& context) {
    const DateTime kstNow = context.now + KST_OFFSET;
    const bool isEvent = IsEventPeriod(context, kstNow);
    std::optional<Window> best;
    int index = 0;
    for (const HotTime& row : RowsOf(context, isEvent)) {
        // Among rows of equal priority the earlier one stays, since only a higher priority
        // replaces it.
        if (IsOpenNow(row, kstNow) && (!best || row.priority > best->row->priority)) {
            best = Window{.row = &row, .isEvent = isEvent, .index = index};
        }
        // Closed rows are counted too, so that the index is the row's place in the table.
        ++index;
    }
    return best;
}

struct Use {
    int used = 0;  // today's
    std::optional<Window> started;
    DateTime start;
    DateTime end;
};

Use UseOf(Context& context, int characterId) {
    const std::optional<Row> row = context.db.First(
        "SELECT day, used, is_event, row, start, end FROM hot_times WHERE character = ?", {characterId});
    if (!row) {
        return {};
    }
    Use use{.start = row->Time("start"), .end = row->Time("end")};
    // A count from an earlier Korean day reads as 0 without a write; the next Start stores the new
    // day with 1.
    use.used = row->Time("day") == Contenders::KoreanDayStart(context.now) ? row->Int("used") : 0;
    const bool isEvent = row->Bool("is_event");
    const auto& rows = RowsOf(context, isEvent);
    const int index = row->Int("row");
    // An index outside the table leaves the use without a started row, which StateOf and Start
    // treat as not running.
    if (index >= 0 && index < static_cast<int>(rows.size())) {
        use.started = Window{.row = &rows[index], .isEvent = isEvent, .index = index};
    }
    return use;
}

void Describe(HotTimeDto& status, const HotTime& row) {
    status.buffTitle = row.buffTitle;
    status.stageValue = static_cast<int>(row.stageValue);
    status.limitCount = row.limitCount;
    status.baseGoldBuffValue = row.baseGoldBuffValue;
    status.baseExpBuffValue = row.baseExpBuffValue;
    status.addGoldBuffValue = row.addGoldBuffValue;
    status.addExpBuffValue = row.addExpBuffValue;
    status.durationSecond = row.durationSecond;
    status.hotTimeType = row.hotTimeType;
}

HotTimeDto StateOf(Context& context, int characterId) {
    const Use use = UseOf(context, characterId);
    const std::optional<Window> open = OpenWindow(context);
    // At the very moment of its end the buff no longer runs.
    const bool running = use.started && use.end > context.now;
    HotTimeDto status;
    if (running) {
        Describe(status, *use.started->row);
        status.activeStartTime = use.start.ToString("o");
        status.activeEndTime = use.end.ToString("o");
    } else if (open) {
        Describe(status, *open->row);
    }
    status.appearanceType = APPEARANCE_TYPE;
    status.usedCount = use.used;
    // This must follow Describe, which sets the limit of the running row. With no window open the
    // limit is 0, even during a buff.
    status.isActive = running;
    // The day's starts belong to the window that is open now, even while an earlier buff runs.
    status.limitCount = open ? open->row->limitCount : 0;
    return status;
}

HotTimeDto Get(Call& call) {
    return StateOf(call, call.characterId);
}

HotTimeDto Start(Call& call) {
    const std::optional<Window> open = OpenWindow(call);
    if (!open) {
        throw Refusal::ByRule("No hot time is open now");
    }
    const Use use = UseOf(call, call.characterId);
    if (use.started && use.end > call.now) {
        throw Refusal::ByRule("The hot time runs already");
    }
    // The count is for the day, not per window: after 2 starts in one window, a later one with a
    // limit of 2 is refused and one with 3 allows another.
    if (use.used >= open->row->limitCount) {
        throw Refusal::ByRule("No hot time start is left today");
    }
    // The length counts from the start and is not cut at the window's end: 1800 seconds begun at
    // 21:50 run until 22:20, even if the row closes at 22.
    const DateTime end = call.now + TimeSpan::FromSeconds(open->row->durationSecond);
    call.db.Run("REPLACE INTO hot_times VALUES (?, ?, ?, ?, ?, ?, ?)",
                {call.characterId, Contenders::KoreanDayStart(call.now), use.used + 1, open->isEvent,
                 open->index, call.now, end});
    Announce(call, ActionSeen{call.characterId, MissionPassMissionType::UseHotTime, 1});
    return StateOf(call, call.characterId);
}

void AddHotTime(Context& context, const IntegratedLoad& load) {
    load.answer.blessingEvent = StateOf(context, load.characterId);
}

const Listener<IntegratedLoad> ON_LOAD{AddHotTime};

const Route ROUTES[] = {
    {GET, "/blessing-event/{character}/", Access::OwnCharacter, Get},
    {POST, "/blessing-event/{character}/start", Access::OwnCharacter, Start},
};

}  // namespace
}  // namespace ember::backend
