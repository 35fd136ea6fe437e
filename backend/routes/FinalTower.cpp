#include "backend/routes/FinalTower.h"

#include <algorithm>

#include "backend/common/Contenders.h"
#include "backend/common/Nicknames.h"
#include "backend/common/Progress.h"
#include "backend/common/Rankings.h"
#include "backend/common/Rewards.h"
#include "backend/framework/Call.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "backend/world/World.h"
#include "tables/shared/DungeonRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

// The final tower's board takes a floor that the player reports, but only as far as the player could have
// climbed: one floor a fight since the last report, or at once as far as the adventure allows a fast sweep.
// Each floor that the board rises past pays its first-clear reward here, which the game grants as it clears.

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

/// The longest list that the ranking popup asks for.
constexpr int MAX_PAGE_ROWS = 1000;
/// No floor is cleared faster: the floor's opening alone takes a few seconds before the first blow.
constexpr TimeSpan SHORTEST_FLOOR = TimeSpan::FromSeconds(10);
constexpr int NOT_RANKED = 0;

const Schema SCHEMA{"final_tower", {R"(
    -- When each player last raised its floor, which bounds how far it may climb by the next report.
    CREATE TABLE final_tower_reports (
        character INTEGER PRIMARY KEY REFERENCES characters,
        reported INTEGER NOT NULL
    ) STRICT
)"}};

struct SaveBody {
    int floor = 0;

    void Describe(Fields& f) { f.Required("floor", floor); }
};

int FloorOf(Context& context, int characterId) {
    return static_cast<int>(Rankings::ScoreOf(context, FinalTower::BOARD, characterId));
}

FinalTowerRankingDto EntryOf(Context& context, int characterId, int place, int floor) {
    return {.rank = place,
            .floor = floor,
            .characterId = characterId,
            .nickName = Nicknames::Of(context, characterId).name,
            .languageDivisionServerId = World::ServerOf(context, characterId),
            .isBot = Contenders::IsGenerated(characterId)};
}

FinalTowerRankingDto OwnEntry(Context& context, int characterId) {
    const int place = Rankings::PlaceOf(context, FinalTower::BOARD, characterId);
    if (place < 0) {
        return EntryOf(context, characterId, NOT_RANKED, 0);
    }
    return EntryOf(context, characterId, place, FloorOf(context, characterId));
}

ResponseFinalTowerRank GetRanking(Call& call) {
    const int start = call.QueryInt("start");
    const int stop = call.QueryInt("stop");
    Require(start >= 0 && stop >= start && stop - start < MAX_PAGE_ROWS, "The page is out of range");
    return FinalTower::Ranking(call, call.characterId, start, stop);
}

DateTime LastReport(Call& call) {
    const std::optional<Row> report =
        call.db.First("SELECT reported FROM final_tower_reports WHERE character = ?", {call.characterId});
    if (report) {
        return report->Time("reported");
    }
    return call.db.One("SELECT created FROM characters WHERE id = ?", {call.characterId}).Time("created");
}

/// How far the player may have climbed by now.
int ReachableFloor(Call& call, int floor) {
    const int64_t fights = (call.now - LastReport(call)).Ticks() / SHORTEST_FLOOR.Ticks();
    const int64_t climbed = FloorOf(call, call.characterId) + fights;
    const int swept = FinalTower::SweepableFloors(call, Progress::StageOf(call, call.characterId));
    return static_cast<int>(std::min<int64_t>(floor, std::max<int64_t>(climbed, swept)));
}

/// The first-clear rewards of the floors above `from` up to `to`, counted as the game grants them.
void PayFirstClears(Call& call, int from, int to) {
    for (const FinalTowerDungeonData& row : call.Shared().finalTowerDungeonData) {
        if (row.floor > from && row.floor <= to) {
            AnnounceRewards(call, call.characterId, Contenders::BundleItems(call, row.mailBundleId));
        }
    }
}

ResponseFinalTowerRank SaveRanking(Call& call, const SaveBody& body) {
    const int floors = static_cast<int>(call.Shared().finalTowerDungeonData.size());
    Require(body.floor >= 1, "A floor counts from 1");
    if (body.floor > floors) {
        throw Refusal::ByRule("The tower has no such floor");
    }
    if (body.floor > FloorOf(call, call.characterId)) {
        if (ReachableFloor(call, body.floor) < body.floor) {
            throw Refusal::ByRule("The floor is beyond what the time since the last report allows");
        }
        PayFirstClears(call, FloorOf(call, call.characterId), body.floor);
        Rankings::SetScore(call, FinalTower::BOARD, call.characterId, body.floor);
        call.db.Run(
            "INSERT INTO final_tower_reports VALUES (?, ?) ON CONFLICT DO UPDATE SET reported = "
            "excluded.reported",
            {call.characterId, call.now});
    }
    return {.myRanking = OwnEntry(call, call.characterId)};
}

const Route ROUTES[] = {
    {GET, "/final-tower/{character}/global-ranking", Access::OwnCharacter, GetRanking},
    {PUT, "/final-tower/{character}/global-ranking", Access::OwnCharacter, SaveRanking},
};

}  // namespace

int FinalTower::BestFloor(Context& context, int characterId) {
    return FloorOf(context, characterId);
}

int FinalTower::SweepableFloors(Context& context, int stage) {
    // The stage counts the boss stages passed, plus one.
    const int bossStagesPassed = stage - 1;
    int floors = 0;
    for (const FinalTowerDungeonData& row : context.Shared().finalTowerDungeonData) {
        if (row.fastSweepMinStage > bossStagesPassed) {
            break;
        }
        ++floors;
    }
    return floors;
}

ResponseFinalTowerRank FinalTower::Ranking(Context& context, int characterId, int start, int stop) {
    ResponseFinalTowerRank answer{.myRanking = OwnEntry(context, characterId)};
    int place = start;
    for (const Row& row : Rankings::Page(context, BOARD, start, stop)) {
        const int floor = static_cast<int>(row.Real("score"));
        answer.ranking.push_back(EntryOf(context, row.Int("character"), place++, floor));
    }
    return answer;
}

}  // namespace ember::backend
