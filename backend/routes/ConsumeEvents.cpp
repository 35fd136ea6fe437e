/*
 * Counts red gem spending per character, kind and day as currency events arrive, and turns those
 * counts into mission progress that a player can claim by mail. Listeners write the spends, while
 * the routes and the integrated load read them back through StateOf. Progress is never stored:
 * MissionState works it out from the spend rows at each read, and only the fact of a reward is
 * saved. Every path starts at RunOf, whose start time keys both tables, so reads and writes must
 * agree on it to meet the same rows.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "backend/common/Contenders.h"
#include "backend/common/Currencies.h"
#include "backend/common/EventCalendar.h"
#include "backend/common/Integrated.h"
#include "backend/framework/Call.h"
#include "backend/framework/Listener.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "sdk/cloud/consume_event/ConsumeEventRecords.h"
#include "tables/GameVariables.h"
#include "tables/shared/EventRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/SummonEventRows.h"

// The two accumulation events. Each runs the first row of its event table that holds now, from the Korean
// midnight of the character's first day plus its delay, for its days, or by the operator's calendar. The
// seven-day event's missions each count the red gems spent on their own day of the run; the amount event's
// count all that the run has seen. A cleared mission's reward is mailed once.

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

// Both tables carry run_start in their key, so a later run with another start begins with no
// spends and no rewards. The inserts below give values by position, so the column order here must
// match theirs.
const Schema SCHEMA{"consume_events",
                    {R"(
    CREATE TABLE consume_event_spends (
        character INTEGER NOT NULL REFERENCES characters,
        kind INTEGER NOT NULL,
        run_start INTEGER NOT NULL,
        day INTEGER NOT NULL,
        spent INTEGER NOT NULL,
        PRIMARY KEY (character, kind, run_start, day)
    ) STRICT
)",
                     R"(
    CREATE TABLE consume_event_rewards (
        character INTEGER NOT NULL REFERENCES characters,
        kind INTEGER NOT NULL,
        run_start INTEGER NOT NULL,
        mission INTEGER NOT NULL,
        PRIMARY KEY (character, kind, run_start, mission)
    ) STRICT
)"}};

// The numbers are stored in the `kind` column, so changing one would cut the saved rows off from
// their event.
enum class Kind {
    SevenDay = 0,
    Amount = 1,
};

constexpr Kind KINDS[] = {Kind::SevenDay, Kind::Amount};

// Both kinds use the same row types, so the rest of the code takes a kind and differs only where
// the rules do.
const Table<AccumulateConsumeEventData>& EventsOf(Context& context, Kind kind) {
    return kind == Kind::SevenDay ? context.Shared().accumulateConsumeEventData
                                  : context.Shared().accumulateAmountEventData;
}

const Table<AccumulateConsumeEventRewardData>& RewardsOf(Context& context, Kind kind) {
    return kind == Kind::SevenDay ? context.Shared().accumulateConsumeEventRewardData
                                  : context.Shared().accumulateAmountEventRewardData;
}

// One character's current run. `event` points into the shared table's row and is not owned; `end`
// is the first moment past the run.
struct Run {
    const AccumulateConsumeEventData* event = nullptr;
    DateTime start;
    DateTime end;

    /// 1 on the run's first Korean day.
    int DayOf(DateTime utc) const { return static_cast<int>((utc - start).TotalDays()) + 1; }
};

DateTime CreatedOf(Context& context, int characterId) {
    return context.db.One("SELECT created FROM characters WHERE id = ?", {characterId}).Time("created");
}

/// The amount event's runs that the operator's calendar holds, the same for every character.
std::optional<Run> CalendarRun(const AccumulateConsumeEventData& event, Kind kind, DateTime now) {
    // The seven-day event has no calendar entry here, so its NoneCreate rows never run.
    if (kind != Kind::Amount) {
        return std::nullopt;
    }
    const std::optional<EventCalendar::Run> run =
        EventCalendar::LatestRun(EventCalendar::Kind::AmountEvent, event.id, now);
    // The latest run found may not be listed at this moment, and then it counts as none.
    if (!run || !run->IsListed(now)) {
        return std::nullopt;
    }
    return Run{.event = &event, .start = run->start, .end = run->end};
}

// Takes the first row in table order that holds now, so when two rows overlap the earlier one
// hides the later. A row that fails only passes the turn to the next.
std::optional<Run> RunOf(Context& context, int characterId, Kind kind) {
    for (const AccumulateConsumeEventData& event : EventsOf(context, kind)) {
        if (event.addPivotType == EventAddPivotType::NoneCreate) {
            if (std::optional<Run> run = CalendarRun(event, kind, context.now)) {
                return run;
            }
            continue;
        }
        const bool pivoted = event.addPivotType == EventAddPivotType::CharacterCreatedTime ||
                             event.addPivotType == EventAddPivotType::ServerCreatedTime;
        // Rows with any other pivot are skipped, as are those without a positive duration, which
        // have no day to run.
        if (!pivoted || event.eventDurationDay <= 0) {
            continue;
        }
        // The local server opens with the character's first day.
        const DateTime start =
            Contenders::KoreanDayStart(CreatedOf(context, characterId)).AddDays(event.startDelayDay);
        const DateTime end = start.AddDays(event.eventDurationDay);
        // The start is included and the end is not. With a delay of 1 and a duration of 7, the run
        // opens one day after the first day's midnight; at exactly start plus 7 days DayOf would
        // say 8, and that moment is already outside.
        if (!(context.now < start) && context.now < end) {
            return Run{.event = &event, .start = start, .end = end};
        }
    }
    return std::nullopt;
}

// Keeps the table's order, and points into the shared table instead of copying its rows.
std::vector<const AccumulateConsumeEventRewardData*> MissionsOf(Context& context, Kind kind, const Run& run) {
    std::vector<const AccumulateConsumeEventRewardData*> missions;
    for (const AccumulateConsumeEventRewardData& row : RewardsOf(context, kind)) {
        if (row.eventId == run.event->id) {
            missions.push_back(&row);
        }
    }
    return missions;
}

// With a day it reads that day's spends, without one the whole run's. The coalesce turns the null
// sum of no rows into 0.
int64_t SpentOn(Context& context, int characterId, Kind kind, const Run& run, std::optional<int> day) {
    const std::optional<Row> row =
        day ? context.db.First(
                  "SELECT coalesce(sum(spent), 0) AS spent FROM consume_event_spends WHERE character = ? AND "
                  "kind = ? AND run_start = ? AND day = ?",
                  {characterId, static_cast<int>(kind), run.start, *day})
            : context.db.First(
                  "SELECT coalesce(sum(spent), 0) AS spent FROM consume_event_spends WHERE character = ? AND "
                  "kind = ? AND run_start = ?",
                  {characterId, static_cast<int>(kind), run.start});
    return row ? row->Int64("spent") : 0;
}

bool IsRewarded(Context& context, int characterId, Kind kind, const Run& run, int missionId) {
    return context.db
        .First(
            "SELECT 1 FROM consume_event_rewards WHERE character = ? AND kind = ? AND run_start = ? AND "
            "mission = ?",
            {characterId, static_cast<int>(kind), run.start, missionId})
        .has_value();
}

// Derives a mission's state afresh, so a spend that is counted or taken back shows at the next
// read with nothing else to update.
ResponseConsumeQuestInfo MissionState(Context& context, int characterId, Kind kind, const Run& run,
                                      const AccumulateConsumeEventRewardData& row) {
    const bool daily = kind == Kind::SevenDay;
    const int64_t spent = SpentOn(context, characterId, kind, run,
                                  daily ? std::optional<int>(row.dayMissionProgress) : std::nullopt);
    ResponseConsumeQuestInfo mission;
    mission.missionId = row.missionId;
    mission.day = daily ? row.dayMissionProgress : 0;
    mission.maxProgressAmount = row.missionProgress;
    // The cap comes before the narrowing, so a large 64-bit total cannot overflow the int. With a
    // goal of 1000 and 1500 spent the progress reads 1000, while isCleared compares the uncapped
    // total.
    mission.progressAmount = static_cast<int>(std::min<int64_t>(spent, row.missionProgress));
    mission.isCleared = spent >= row.missionProgress;
    mission.isRewarded = IsRewarded(context, characterId, kind, run, row.missionId);
    return mission;
}

// Outside a run the answer keeps its default values. Within one, missions and rewardMailBundleIds
// are filled in step, so the same index in both means the same mission.
ResponseConsumeDto StateOf(Context& context, int characterId, Kind kind) {
    ResponseConsumeDto answer;
    const std::optional<Run> run = RunOf(context, characterId, kind);
    if (!run) {
        return answer;
    }
    answer.eventId = run->event->id;
    answer.eventStartTime = run->start.ToString("o");
    answer.eventEndTime = run->end.ToString("o");
    for (const AccumulateConsumeEventRewardData* row : MissionsOf(context, kind, *run)) {
        answer.missions.push_back(MissionState(context, characterId, kind, *run, *row));
        answer.rewardMailBundleIds.push_back(row->rewardMailBundleId);
    }
    return answer;
}

struct RewardBody {
    int eventId = 0;
    int missionId = 0;

    void Describe(Fields& f) {
        f.Required("eventId", eventId);
        f.Required("missionId", missionId);
    }
};

// A reward can be claimed on any later day of the run, but not after it: once RunOf finds no run,
// the claim is refused even for a cleared mission.
ResponseConsumeDto Receive(Call& call, Kind kind, const RewardBody& body) {
    const std::optional<Run> run = RunOf(call, call.characterId, kind);
    // The id check keeps a request meant for another event from claiming a mission of the one
    // running now.
    if (!run || run->event->id != body.eventId) {
        throw Refusal::ByRule("The event is not running");
    }
    const std::vector<const AccumulateConsumeEventRewardData*> missions = MissionsOf(call, kind, *run);
    const auto found = std::ranges::find_if(missions, [&body](const AccumulateConsumeEventRewardData* row) {
        return row->missionId == body.missionId;
    });
    if (found == missions.end()) {
        throw Refusal::ByRule("No such mission");
    }
    const ResponseConsumeQuestInfo mission = MissionState(call, call.characterId, kind, *run, **found);
    if (!mission.isCleared || mission.isRewarded) {
        throw Refusal::ByRule("The mission has no reward to take");
    }
    // The seven-day event's missions open on their day.
    if (kind == Kind::SevenDay && run->DayOf(call.now) < mission.day) {
        throw Refusal::ByRule("The mission's day has not come");
    }
    // The row is what makes IsRewarded true from here on. The insert has no conflict clause, so
    // the primary key admits one row per mission and run.
    call.db.Run("INSERT INTO consume_event_rewards VALUES (?, ?, ?, ?)",
                {call.characterId, static_cast<int>(kind), run->start, body.missionId});
    Contenders::MailBundle(call, call.characterId, (*found)->rewardMailBundleId, "consume_event");
    // Read after the insert, so the answer already shows the mission as rewarded.
    return StateOf(call, call.characterId, kind);
}

ResponseConsumeDto GetSevenDay(Call& call) {
    return StateOf(call, call.characterId, Kind::SevenDay);
}

ResponseConsumeDto GetAmount(Call& call) {
    return StateOf(call, call.characterId, Kind::Amount);
}

ResponseConsumeDto ReceiveSevenDay(Call& call, const RewardBody& body) {
    return Receive(call, Kind::SevenDay, body);
}

ResponseConsumeDto ReceiveAmount(Call& call, const RewardBody& body) {
    return Receive(call, Kind::Amount, body);
}

// One spend counts towards both events when both are running. A spend made while an event is not
// running is not recorded for it and cannot count later.
void CountRedGems(Context& context, const CurrencySpent& spent) {
    if (spent.itemId != GameVariables::GemItemId || spent.amount <= 0) {
        return;
    }
    for (const Kind kind : KINDS) {
        const std::optional<Run> run = RunOf(context, spent.characterId, kind);
        if (!run) {
            continue;
        }
        // Each day of a run has one row that grows: spends of 300 and then 200 on the same day
        // leave 500.
        context.db.Run(
            "INSERT INTO consume_event_spends VALUES (?, ?, ?, ?, ?) ON CONFLICT DO UPDATE SET spent = spent "
            "+ "
            "excluded.spent",
            {spent.characterId, static_cast<int>(kind), run->start, run->DayOf(context.now), spent.amount});
    }
}

/// A spend given back leaves the day that counted it, unless a mission was rewarded on it.
void TakeBackRedGems(Context& context, const CurrencyReturned& returned) {
    if (returned.itemId != GameVariables::GemItemId || returned.amount <= 0) {
        return;
    }
    for (const Kind kind : KINDS) {
        const std::optional<Run> run = RunOf(context, returned.characterId, kind);
        // A spend from before the run was never counted in it. DayOf truncates towards zero, so a
        // time half a day before the start would also give day 1 and wrongly lower that day's row.
        if (!run || returned.spentAt < run->start) {
            continue;
        }
        // The amount leaves the day of the original spend, not today's, and the total stops at 0.
        context.db.Run(
            "UPDATE consume_event_spends SET spent = max(0, spent - ?) WHERE character = ? AND kind = ? AND "
            "run_start = ? AND day = ?",
            {returned.amount, returned.characterId, static_cast<int>(kind), run->start,
             run->DayOf(returned.spentAt)});
        // Runs after the update, so MissionState sees the lowered totals. A return is refused only
        // if it drops a rewarded mission below its goal: with a goal of 300 and 500 spent, giving
        // back 100 passes at 400, while giving back 300 leaves 200 and is refused.
        for (const AccumulateConsumeEventRewardData* row : MissionsOf(context, kind, *run)) {
            const ResponseConsumeQuestInfo mission =
                MissionState(context, returned.characterId, kind, *run, *row);
            if (mission.isRewarded && !mission.isCleared) {
                throw Refusal::ByRule("A consume event's reward was taken on that spend");
            }
        }
    }
}

// Uses the same StateOf as the GET routes, so the load and the routes report the same state.
void AddToLoad(Context& context, const IntegratedLoad& load) {
    load.answer.accumulateConsumeEvent = JsonValue(StateOf(context, load.characterId, Kind::SevenDay));
    load.answer.accumulateAmountEvent = JsonValue(StateOf(context, load.characterId, Kind::Amount));
}

const Listener<CurrencySpent> ON_SPEND{CountRedGems};
const Listener<CurrencyReturned> ON_RETURN{TakeBackRedGems};
const Listener<IntegratedLoad> ON_LOAD{AddToLoad};

// The path alone decides the kind, through the thin handlers above; the request body names only
// the event and the mission.
const Route ROUTES[] = {
    {GET, "/accumulate-consume-event/{character}/", Access::OwnCharacter, GetSevenDay},
    {POST, "/accumulate-consume-event/{character}/receive/reward/", Access::OwnCharacter, ReceiveSevenDay},
    {GET, "/accumulate-amount-event/{character}/", Access::OwnCharacter, GetAmount},
    {POST, "/accumulate-amount-event/{character}/receive/reward/", Access::OwnCharacter, ReceiveAmount},
};

}  // namespace
}  // namespace ember::backend
