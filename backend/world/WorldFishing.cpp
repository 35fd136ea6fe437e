#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <vector>

#include "backend/common/Contenders.h"
#include "backend/routes/FishingEvents.h"
#include "backend/routes/ShockTroops.h"
#include "engine/base/Random.h"
#include "tables/shared/FishingEventRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

// The fishing event's world: the generated characters who fish at a pace of their own by the clock and so
// fill the boards, and the settlements of each day's jackpot and of the season's places. Every draw comes
// from a source seeded by the world's seed, so a seed replays the same boards and jackpots.

namespace ember::backend::FishingEvents {
namespace {

using namespace vantel;

/// One world character in this many takes part.
constexpr uint64_t WORLD_ANGLER_SHARE = 3;
/// A world angler's points an hour of fishing lie between these.
constexpr double WORLD_LEAST_POINTS_PER_HOUR = 20;
constexpr double WORLD_MOST_POINTS_PER_HOUR = 400;
/// The world's anglers move on the boards at most this often.
constexpr TimeSpan WORLD_GROWTH_STEP = TimeSpan::FromMinutes(10);
/// Keeps the anglers' streams apart from the world's other streams of the same seed.
constexpr uint64_t ANGLER_SALT = 0x6a09e667f3bcc908ULL;
constexpr uint64_t JACKPOT_SALT = 0xbb67ae8584caa73bULL;
constexpr const char* JACKPOT_TAG = "fishing event jackpot";
constexpr const char* RANK_TAG = "fishing event ranking";

const FishingEventConstData& Constants(Context& context) {
    return *context.Shared().fishingEventConstData;
}

/// Hours fished in the season up to the time.
double FishedHours(const Season& season, DateTime at) {
    double hours = 0;
    for (int day = 1; day <= FISHING_DAYS; ++day) {
        const DateTime until = std::min(at, season.DayEnd(day));
        hours += std::max((until - season.DayStart(day)).TotalHours(), 0.0);
    }
    return hours;
}

uint64_t WorldSeed(Context& context) {
    const std::optional<Row> world = context.db.First("SELECT seed FROM world");
    return world ? static_cast<uint64_t>(world->Int64("seed")) : 0;
}

/// Each world angler fishes at a pace of its own, drawn each season from its own stream, for the hours
/// fished up to the time.
void ScoreWorldAnglers(Context& context, const Season& season, DateTime at) {
    const uint64_t seed = WorldSeed(context) ^ ANGLER_SALT ^ static_cast<uint64_t>(season.id);
    const double hours = FishedHours(season, at);
    for (const Row& row : context.db.Rows("SELECT character FROM world_characters")) {
        const int characterId = row.Int("character");
        SeededRandom angler(seed ^ static_cast<uint64_t>(characterId) * ANGLER_SALT);
        if (static_cast<uint64_t>(angler.NextDouble() * WORLD_ANGLER_SHARE) != 0) {
            continue;
        }
        const double pace = WORLD_LEAST_POINTS_PER_HOUR +
                            angler.NextDouble() * (WORLD_MOST_POINTS_PER_HOUR - WORLD_LEAST_POINTS_PER_HOUR);
        context.db.Run("REPLACE INTO fishing_world_scores VALUES (?, ?, ?)",
                       {characterId, season.id, static_cast<int64_t>(std::floor(pace * hours))});
    }
}

/// The rows of a reward table for a place, from 0; a row whose `maxRank` is below 0 pays every place from its
/// `minRank` on.
void MailPlaceReward(Context& context, const Table<SummonEventRankingRewardData>& rewards, int characterId,
                     int place) {
    for (const SummonEventRankingRewardData& row : rewards) {
        if (row.minRank <= place && (row.maxRank < 0 || place <= row.maxRank)) {
            for (const int bundle : row.mailBundleIds) {
                Contenders::MailBundle(context, characterId, bundle, RANK_TAG);
            }
        }
    }
}

/// The jackpot's bonus grows with the season's fish points: its bundle this many times, as the game shows it.
int BonusTimes(Context& context, const Season& season) {
    const std::optional<Row> total = context.db.First(
        "SELECT coalesce(sum(points), 0) AS total FROM fishing_characters WHERE season = ?", {season.id});
    const float points = static_cast<float>(total ? total->Int64("total") : 0);
    return static_cast<int>(static_cast<int64_t>(Constants(context).jackpotBonusRate * points));
}

}  // namespace

void GrowWorldAnglers(Context& context, const Season& season) {
    const std::optional<Row> grown =
        context.db.First("SELECT at FROM fishing_world_grown WHERE season = ?", {season.id});
    if (grown && context.now - grown->Time("at") < WORLD_GROWTH_STEP) {
        return;
    }
    context.db.Run("REPLACE INTO fishing_world_grown VALUES (?, ?)", {season.id, context.now});
    ScoreWorldAnglers(context, season, context.now);
}

void SettleJackpots(Context& context, const Season& season) {
    const FishingEventConstData& constants = Constants(context);
    for (int day = 1; day <= FISHING_DAYS && season.DayEnd(day) < context.now; ++day) {
        if (context.db.First("SELECT 1 FROM fishing_jackpots WHERE season = ? AND day = ?",
                             {season.id, day})) {
            continue;
        }
        const std::vector<Row> entrants = context.db.Rows(
            "SELECT character, points FROM fishing_jackpot_points WHERE season = ? AND day = ? AND points > "
            "0 "
            "ORDER BY character",
            {season.id, day});
        if (entrants.empty()) {
            context.db.Run("INSERT INTO fishing_jackpots VALUES (?, ?, 0, 0)", {season.id, day});
            continue;
        }
        std::vector<int> weights;
        for (const Row& entrant : entrants) {
            weights.push_back(entrant.Int("points"));
        }
        SeededRandom draw(WorldSeed(context) ^ JACKPOT_SALT ^ static_cast<uint64_t>(season.id * 100 + day));
        double roll = draw.NextDouble() * std::accumulate(weights.begin(), weights.end(), 0.0);
        size_t winner = 0;
        while (winner + 1 < weights.size() && (roll -= weights[winner]) >= 0) {
            ++winner;
        }
        const int bonusTimes = BonusTimes(context, season);
        const int winnerId = entrants[winner].Int("character");
        context.db.Run("INSERT INTO fishing_jackpots VALUES (?, ?, ?, ?)",
                       {season.id, day, winnerId, std::max(bonusTimes, 0)});
        for (const Row& entrant : entrants) {
            const int characterId = entrant.Int("character");
            if (characterId != winnerId) {
                Contenders::MailBundle(context, characterId, constants.jackpotFailRewardMailBundleId,
                                       JACKPOT_TAG);
            }
        }
        Contenders::MailBundle(context, winnerId, constants.jackpotDefaultRewardMailBundleId, JACKPOT_TAG);
        if (bonusTimes >= 1) {
            Contenders::MailBundle(context, winnerId, constants.jackpotBonusRewardMailBundleId, JACKPOT_TAG,
                                   bonusTimes);
        }
    }
}

void SettleLastSeason(Context& context) {
    const Season now = SeasonOf(context);
    if (now.id <= 1) {
        return;
    }
    const int last = now.id - 1;
    if (context.db.First("SELECT 1 FROM fishing_settled_seasons WHERE season = ?", {last})) {
        return;
    }
    context.db.Run("INSERT INTO fishing_settled_seasons VALUES (?)", {last});
    const Season ended = SeasonAt(context, now.start - TimeSpan::FromDays(1));
    ScoreWorldAnglers(context, ended, ended.End());
    int place = 0;
    for (const Row& row :
         context.db.Rows(JOINED_SQL<SCORES_SQL, " ORDER BY points DESC, character">, {last})) {
        const int characterId = row.Int("character");
        if (!Contenders::IsGenerated(characterId)) {
            MailPlaceReward(context, context.Shared().fishingEventSoloRankRewardData, characterId, place);
        }
        ++place;
    }
    place = 0;
    for (const Row& row :
         context.db.Rows(JOINED_SQL<TROOP_SCORES_SQL, " ORDER BY points DESC, troop">, {last})) {
        for (const int member : ShockTroops::Members(context, row.Int("troop"))) {
            if (!Contenders::IsGenerated(member)) {
                MailPlaceReward(context, context.Shared().fishingEventShookTroopRankRewardData, member,
                                place);
            }
        }
        ++place;
    }
}

}  // namespace ember::backend::FishingEvents
