/*
 * Stores one row per character with the highest floor cleared and the free and advertised tries
 * used on one Korean day, and settles the tower's clears. Both clear routes end in the same code,
 * which loads the state through `StateOf`, checks the request against it, charges the paid
 * entries, stores the new state and only then announces and lists the rewards. Checks come before
 * the first write or charge. The stored counts mean something only together with their day, so
 * they are read through `StateOf` and written through `Store`.
 */
#include "backend/routes/SoulDungeons.h"

#include <numeric>
#include <vector>

#include "backend/common/Contenders.h"
#include "backend/common/Currencies.h"
#include "backend/common/ReportedActions.h"
#include "backend/common/Rewards.h"
#include "backend/framework/Call.h"
#include "backend/framework/Listener.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "engine/json/Fields.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/SoulRows.h"

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

/// Nothing cleared yet: the first floor is the next.
constexpr int NONE_CLEARED = -1;
/// A clear counts free tries, advertised tries and paid entries, in this order.
constexpr size_t PLAY_KINDS = 3;
constexpr size_t FREE = 0;
constexpr size_t AD = 1;
constexpr size_t PAID = 2;
/// Far above a day's tries and any player's keys.
constexpr int MAX_PLAYS = 10000;

// A character has no row until its first clear. `max_clear` lasts, while `free_used` and `ad_used`
// hold for the stored `day` alone.
const Schema SCHEMA{"soul_dungeons", {R"(
    CREATE TABLE soul_dungeons (
        character INTEGER PRIMARY KEY REFERENCES characters,
        max_clear INTEGER NOT NULL,
        day INTEGER NOT NULL,
        free_used INTEGER NOT NULL,
        ad_used INTEGER NOT NULL
    ) STRICT
)"}};

// Tries are kept as used, not as left, so a changed limit in the shared data applies to the
// current day too.
struct State {
    int maxClear = NONE_CLEARED;
    int freeUsed = 0;
    int adUsed = 0;
};

// The start of the current Korean day in ticks. Two moments of one day give the same number, so
// days can be compared for equality.
int64_t Today(Context& context) {
    return Contenders::KoreanDayStart(context.now).Ticks();
}

/// The day's tries count from 0 again once a Korean midnight has passed since they were stored.
State StateOf(Context& context, int characterId) {
    const std::optional<Row> row =
        context.db.First("SELECT * FROM soul_dungeons WHERE character = ?", {characterId});
    if (!row) {
        return {};
    }
    // The highest floor is taken whatever the stored day is; only the tries below depend on it.
    State state{.maxClear = row->Int("max_clear")};
    if (row->Int64("day") == Today(context)) {
        state.freeUsed = row->Int("free_used");
        state.adUsed = row->Int("ad_used");
    }
    return state;
}

// Writes the whole row under today's date, so the state must come from `StateOf`: counts carried
// over from an earlier day would otherwise pass for today's.
void Store(Context& context, int characterId, const State& state) {
    context.db.Run("REPLACE INTO soul_dungeons VALUES (?, ?, ?, ?, ?)",
                   {characterId, state.maxClear, Today(context), state.freeUsed, state.adUsed});
}

// Turns used tries into tries left, held at 0 when the limit is below what was used: a limit of 2
// with 3 used gives 0, not -1.
SoulDungeonDto RecordOf(Context& context, const State& state) {
    const SoulConstData& limits = *context.Shared().soulConstData;
    return {.dailyFreePlayCount = std::max(limits.freeTryCount - state.freeUsed, 0),
            .dailyAdPlayCount = std::max(limits.adTryCount - state.adUsed, 0),
            .maxClearDungeonId = state.maxClear};
}

// `playCount` is indexed by `FREE`, `AD` and `PAID`. Its length is checked in `Clear`, not while
// reading.
struct ClearBody {
    std::vector<int> playCount;
    int dungeonId = 0;

    void Describe(Fields& f) {
        f.Required("playCount", playCount);
        f.Required("dungeonId", dungeonId);
    }
};

// `playType` is an index of the same order: 0 free, 1 advertised, 2 paid.
struct SingleClearBody {
    int playType = 0;
    int dungeonId = 0;

    void Describe(Fields& f) {
        f.Required("playType", playType);
        f.Required("dungeonId", dungeonId);
    }
};

/// A clear of the next floor is one fight; a sweep repeats a cleared floor as many times as it pays for.
ResponseSoulDungeonClear Clear(Call& call, const ClearBody& body) {
    Require(body.playCount.size() == PLAY_KINDS, "The play counts are not three");
    // A negative count would give tries back when it is added to the used ones. The upper bound
    // keeps the sum at 30000 or less, well within an int.
    for (const int count : body.playCount) {
        Require(count >= 0 && count <= MAX_PLAYS, "A play count is out of range");
    }
    const int plays = std::accumulate(body.playCount.begin(), body.playCount.end(), 0);
    Require(plays > 0, "Nothing is played");
    const auto& floors = call.Shared().soulTowerDungeonData;
    // The id also serves as the index into `floors` further down, so it must be in range first.
    Require(body.dungeonId >= 0 && body.dungeonId < static_cast<int>(floors.size()), "No such floor");

    State state = StateOf(call, call.characterId);
    // With `maxClear` 4, floor 5 is next, floors 0 to 4 can be swept and floor 6 is refused. A new
    // character stands at -1, which makes floor 0 the next.
    const bool isNext = body.dungeonId == state.maxClear + 1;
    if (body.dungeonId > state.maxClear + 1) {
        throw Refusal::ByRule("The floor below is not cleared");
    }
    if (isNext && plays != 1) {
        throw Refusal::ByRule("A new floor is cleared by one fight");
    }
    // Free and advertised tries are checked apart, so one kind can't stand in for the other. Paid
    // entries have no daily limit here.
    const SoulDungeonDto left = RecordOf(call, state);
    if (body.playCount[FREE] > left.dailyFreePlayCount || body.playCount[AD] > left.dailyAdPlayCount) {
        throw Refusal::ByRule("No such tries are left today");
    }
    const SoulConstData& constants = *call.Shared().soulConstData;
    Currencies::Spend(call, call.characterId, constants.dungeonCostId, body.playCount[PAID]);

    state.freeUsed += body.playCount[FREE];
    state.adUsed += body.playCount[AD];
    // A sweep of a lower floor must not lower the record.
    state.maxClear = std::max(state.maxClear, body.dungeonId);
    Store(call, call.characterId, state);
    Announce(call, ActionSeen{call.characterId, MissionPassMissionType::ClearSoulDungeon, plays});

    ResponseSoulDungeonClear answer;
    for (MailBundleDto reward :
         Contenders::BundleItems(call, floors[static_cast<size_t>(body.dungeonId)].mailBundleId)) {
        // The floor's bundle is for one fight: an item count of 50 with 3 plays becomes 150.
        // Listeners and the answer both get the multiplied count.
        reward.itemCount *= plays;
        // Tracked currencies and companions are counted by their features; the game adds its own items.
        Announce(call, RewardGranted{call.characterId, reward});
        answer.receivedBundles.push_back(reward);
    }
    answer.dungeonStatus = RecordOf(call, state);
    return answer;
}

// Rewrites the single play as counts, so play type 1 becomes {0, 1, 0}, and lets `Clear` do the
// rest. The type is checked first because it indexes the vector.
ResponseSoulDungeonClear ClearOnce(Call& call, const SingleClearBody& body) {
    Require(body.playType >= 0 && body.playType < static_cast<int>(PLAY_KINDS), "No such play type");
    ClearBody counted{.playCount = std::vector<int>(PLAY_KINDS, 0), .dungeonId = body.dungeonId};
    counted.playCount[static_cast<size_t>(body.playType)] = 1;
    return Clear(call, counted);
}

const Route ROUTES[] = {
    {POST, "/soul/{character}/dungeon/clear", Access::OwnCharacter, ClearOnce},
    {POST, "/soul/{character}/dungeon/clear/v2", Access::OwnCharacter, Clear},
};

}  // namespace

// Only reads: after a Korean midnight the tries show as unused although the stored row still holds
// the old day.
SoulDungeonDto SoulDungeons::StatusOf(Context& context, int characterId) {
    return RecordOf(context, StateOf(context, characterId));
}

}  // namespace ember::backend
