#pragma once

#include <optional>
#include <string>

#include "backend/framework/Context.h"
#include "engine/base/DateTime.h"

namespace ember::backend {
struct Call;
}

namespace ember::vantel {
struct SummonEventData;
struct ResponseGetSummonEventRank;
}  // namespace ember::vantel

/// The summon events' schedule, which their pages and their rankings share. An event runs from its row's
/// fixed times, or in turns of its days from the character's first Korean midnight; a run has an id of its
/// own.
namespace ember::backend::SummonEvents {

/// Announced for each draw that the server made, for what counts the summon event's draws.
struct Drawn {
    int characterId = 0;
    int count = 0;
};

struct Run {
    int runId = 0;
    const vantel::SummonEventData* event = nullptr;
    DateTime start;
    /// Attending, drawing and the dungeon end here.
    DateTime contentEnd;
    /// The event leaves the list here; its shop may stay open until then.
    DateTime end;

    bool IsListed(DateTime now) const { return start <= now && now < end; }
    bool IsPlayable(DateTime now) const { return start <= now && now <= contentEnd; }
};

/// The event's run that has begun last for the character, ended or not; none before the first.
std::optional<Run> LatestRun(Context& context, int characterId, int eventId);

/// The ranking boards of a run.
std::string DrawBoard(int runId);
std::string DungeonBoard(int runId);

/// A character takes part in a run once it draws or plays its dungeon; the run's ranking rewards reach it.
void Join(Context& context, int characterId, const Run& run);

/// A page of a board from the query's `start` to its `stop`, with the caller's own place; the ranking
/// events' boards are read so too.
vantel::ResponseGetSummonEventRank RankingPage(Call& call, const std::string& board);

/// Mails the caller the ranking rewards of each run that it took part in and that has ended, once.
void SettleEnded(Call& call);

}  // namespace ember::backend::SummonEvents
