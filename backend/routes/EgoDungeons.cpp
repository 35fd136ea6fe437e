/*
 * Serves the ego dungeon from one row per character in ego_dungeons. StateOf reads the row into a
 * record that fits today, Clear and ReceiveReward check the request against that record and change
 * it, Store writes the whole of it back, and Currencies::Add then pays the amount. Both reward
 * routes end in ReceiveReward, so they share its checks and the day's counts. A write has to start
 * from StateOf: Store stamps the row with today, and counts carried over from an earlier day would
 * otherwise pass for today's. The ranking reads the same table and changes nothing.
 */
#include <optional>
#include <vector>

#include "backend/common/Contenders.h"
#include "backend/common/Currencies.h"
#include "backend/common/Nicknames.h"
#include "backend/common/Server.h"
#include "backend/framework/Call.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "engine/json/Fields.h"
#include "sdk/cloud/ego/EgoRecords.h"
#include "tables/shared/EgoRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

// The ego dungeon: levels cleared one after another, each from the server day its row opens, paying the
// reward item; the last level cleared pays a daily reward, taken for free or by advertisement a few times a
// Korean day; and a board of the highest levels.

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

/// A daily reward counts free takes and advertised takes, in this order.
constexpr size_t REWARD_KINDS = 2;
// These are positions in the request's list of counts and also the values of `rewardType`: 0 asks
// for a free take, 1 for an advertised one.
constexpr size_t FREE = 0;
constexpr size_t AD = 1;
/// The places that the board shows.
constexpr int RANKING_SIZE = 100;

// The index has the board's order, highest level first and then the lower character id, so the top
// places need no sort of the table. It also serves the count of the characters above a given
// level.
const Schema SCHEMA{"ego_dungeons", {R"(
    CREATE TABLE ego_dungeons (
        character INTEGER PRIMARY KEY REFERENCES characters,
        max_clear INTEGER NOT NULL,
        last_clear INTEGER NOT NULL,
        day INTEGER NOT NULL,
        free_rewarded INTEGER NOT NULL,
        ad_rewarded INTEGER NOT NULL
    ) STRICT;
    CREATE INDEX ego_dungeons_by_level ON ego_dungeons (max_clear DESC, character)
)"}};

// The start of the Korean day stands for the whole day, so two moments fall on one day exactly
// when these ticks are equal.
int64_t Today(Context& context) {
    return Contenders::KoreanDayStart(context.now).Ticks();
}

/// The day's rewards count from 0 again once a Korean midnight has passed since they were stored.
EgoDungeonDto StateOf(Context& context, int characterId) {
    EgoDungeonDto state;
    const std::optional<Row> row =
        context.db.First("SELECT * FROM ego_dungeons WHERE character = ?", {characterId});
    // A character without a row has cleared nothing yet. It gets the record's defaults, and its
    // row is first made by Store.
    if (!row) {
        return state;
    }
    state.maxClearLevel = row->Int("max_clear");
    state.lastClearLevel = row->Int("last_clear");
    // The levels outlast the day, the counts do not. Nothing is written here: a stale row stays as
    // it is until the next Store.
    if (row->Int64("day") == Today(context)) {
        state.freeRewardedCount = row->Int("free_rewarded");
        state.adRewardedCount = row->Int("ad_rewarded");
    }
    return state;
}

void Store(Context& context, int characterId, const EgoDungeonDto& state) {
    // The values go in by position, so their order must follow the columns of SCHEMA. REPLACE
    // swaps the whole row, which is why callers pass a complete state and not just the changed
    // fields.
    context.db.Run("REPLACE INTO ego_dungeons VALUES (?, ?, ?, ?, ?, ?)",
                   {characterId, state.maxClearLevel, state.lastClearLevel, Today(context),
                    state.freeRewardedCount, state.adRewardedCount});
}

/// Whole Korean days since the server opened; its first day is day 0.
int ServerDay(Context& context) {
    // Both times are cut to their Korean midnights before subtracting. A server opened at 23:50 is
    // therefore on day 1 twenty minutes later, not after a full 24 hours.
    const DateTime opened = context.db.One("SELECT opened FROM server").Time("opened");
    return (Contenders::KoreanDayStart(context.now) - Contenders::KoreanDayStart(opened)).Days();
}

// Expects the state after the change: the counts are the day's totals, while `rewardAmount` is
// what this one call paid.
ResponseEgoDungeonClear AnswerOf(const EgoDungeonDto& state, int rewardAmount) {
    ResponseEgoDungeonClear answer;
    answer.rewardAmount = rewardAmount;
    answer.maxClearLevel = state.maxClearLevel;
    answer.freeRewardedCount = state.freeRewardedCount;
    answer.adRewardedCount = state.adRewardedCount;
    return answer;
}

EgoDungeonDto Get(Call& call) {
    return StateOf(call, call.characterId);
}

struct ClearBody {
    int level = 0;

    void Describe(Fields& f) { f.Required("level", level); }
};

// Clears one level and pays its reward once. As the level must be exactly one above the highest
// cleared, a repeated request for the same level is refused and pays nothing more.
ResponseEgoDungeonClear Clear(Call& call, const ClearBody& body) {
    const auto& levels = call.Shared().egoDungeonData;
    EgoDungeonDto state = StateOf(call, call.characterId);
    // Tested first because the level indexes the table below. Levels count from 1 and rows from 0,
    // so level 5 reads row 4.
    Require(body.level >= 1 && body.level <= static_cast<int>(levels.size()), "No such level");
    if (body.level != state.maxClearLevel + 1) {
        throw Refusal::ByRule("Only the level after the highest cleared can be cleared");
    }
    const EgoDungeonData& row = levels[static_cast<size_t>(body.level - 1)];
    // A lock of 3 refuses the level on server days 0, 1 and 2 and opens it on day 3.
    if (ServerDay(call) < row.serverCreatedTimeLock) {
        throw Refusal::ByRule("The server is too young for that level");
    }
    state.maxClearLevel = body.level;
    state.lastClearLevel = body.level;
    Store(call, call.characterId, state);
    Currencies::Add(call, call.characterId, call.Shared().egoConstData->rewardCostKey, row.clearRewardAmount);
    return AnswerOf(state, row.clearRewardAmount);
}

struct RewardBody {
    std::vector<int> rewardCount;

    void Describe(Fields& f) { f.Required("rewardCount", rewardCount); }
};

struct SingleRewardBody {
    int rewardType = 0;

    void Describe(Fields& f) { f.Required("rewardType", rewardType); }
};

/// Takes the daily reward of the last level cleared, as many times as asked of each kind and left today.
ResponseEgoDungeonClear ReceiveReward(Call& call, const RewardBody& body) {
    // The size is tested before the two positions are read.
    Require(body.rewardCount.size() == REWARD_KINDS, "The reward counts are not two");
    const int free = body.rewardCount[FREE];
    const int ad = body.rewardCount[AD];
    // One kind may be 0, as in {0, 2}, but not both. Each is tested by itself, so a negative count
    // cannot be hidden by a positive one in the sum below.
    Require(free >= 0 && ad >= 0 && (free > 0 || ad > 0), "The reward counts are not positive");
    EgoDungeonDto state = StateOf(call, call.characterId);
    // Also keeps the index below from going under 0 when 1 is taken from the level.
    if (state.lastClearLevel < 1) {
        throw Refusal::ByRule("No level is cleared");
    }
    const EgoConstData& constants = *call.Shared().egoConstData;
    // Against what is left, since the day's count plus a caller's count could overflow.
    if (free > constants.freeRewardCount - state.freeRewardedCount ||
        ad > constants.adRewardCount - state.adRewardedCount) {
        // The request is refused as a whole: asking for 3 free takes with 2 left pays none, even
        // if the advertised ones would fit.
        throw Refusal::ByRule("No such rewards are left today");
    }
    const auto& levels = call.Shared().egoDungeonData;
    // A stored level beyond the end of the table falls back to its last row: level 30 with 25 rows
    // reads row 24.
    const size_t index = std::min(static_cast<size_t>(state.lastClearLevel), levels.size()) - 1;
    // Both kinds pay the same amount. With a daily amount of 50, one free and two advertised takes
    // pay 150.
    const int amount = levels[index].dailyRewardAmount * (free + ad);
    state.freeRewardedCount += free;
    state.adRewardedCount += ad;
    Store(call, call.characterId, state);
    Currencies::Add(call, call.characterId, constants.rewardCostKey, amount);
    return AnswerOf(state, amount);
}

ResponseEgoDungeonClear ReceiveOneReward(Call& call, const SingleRewardBody& body) {
    Require(body.rewardType >= 0 && body.rewardType < static_cast<int>(REWARD_KINDS), "No such reward type");
    // One take of the named kind in the two-count form: type 1 becomes {0, 1}.
    RewardBody counted{.rewardCount = std::vector<int>(REWARD_KINDS, 0)};
    counted.rewardCount[static_cast<size_t>(body.rewardType)] = 1;
    return ReceiveReward(call, counted);
}

// `rank` counts from 0, so the first place is 0.
EgoDungeonRankingData PlaceOf(Context& context, const Row& row, int rank) {
    const int characterId = row.Int("character");
    return {.characterId = characterId,
            .score = row.Int("max_clear"),
            .rank = rank,
            .nickName = Nicknames::Of(context, characterId).name,
            .languageDivisionServerId = Server::ID};
}

EgoDungeonRankingDto GetRanking(Call& call) {
    EgoDungeonRankingDto answer;
    const std::vector<Row> rows = call.db.Rows(
        "SELECT * FROM ego_dungeons WHERE max_clear > 0 ORDER BY max_clear DESC, character LIMIT ?",
        {RANKING_SIZE});
    for (const Row& row : rows) {
        // The size before the push is the row's place: 0 for the first row, 99 for the hundredth.
        answer.ranking.push_back(PlaceOf(call, row, static_cast<int>(answer.ranking.size())));
        if (row.Int("character") == call.characterId) {
            answer.myRanking = answer.ranking.back();
        }
    }
    // Reached by a character below the shown places, and by one that has cleared no level, since
    // the query leaves out level 0.
    if (!answer.myRanking) {
        const EgoDungeonDto mine = StateOf(call, call.characterId);
        // The number of characters with a higher level is a place counted from 0, like the places
        // on the board: with 150 ahead, the rank is 150.
        const int ahead = static_cast<int>(
            call.db.One("SELECT COUNT(*) AS n FROM ego_dungeons WHERE max_clear > ?", {mine.maxClearLevel})
                .Int64("n"));
        answer.myRanking = EgoDungeonRankingData{.characterId = call.characterId,
                                                 .score = mine.maxClearLevel,
                                                 .rank = ahead,
                                                 .nickName = Nicknames::Of(call, call.characterId).name,
                                                 .languageDivisionServerId = Server::ID};
    }
    return answer;
}

const Route ROUTES[] = {
    {GET, "/ego/{character}/dungeon", Access::OwnCharacter, Get},
    {POST, "/ego/{character}/dungeon/clear", Access::OwnCharacter, Clear},
    {POST, "/ego/{character}/dungeon/receive/reward", Access::OwnCharacter, ReceiveOneReward},
    {POST, "/ego/{character}/dungeon/receive/reward/v2", Access::OwnCharacter, ReceiveReward},
    {GET, "/ego/{character}/dungeon/ranking", Access::OwnCharacter, GetRanking},
};

}  // namespace
}  // namespace ember::backend
