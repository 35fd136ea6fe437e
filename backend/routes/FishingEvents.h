#pragma once

#include "backend/framework/Context.h"
#include "backend/framework/SqlText.h"

/// What the fishing event's routes and the world's anglers share: the season by the clock, the boards, and
/// the settlements that the first call after their time makes.
namespace ember::backend::FishingEvents {

constexpr int FISHING_DAYS = 7;
/// Each day fishes from its Korean midnight for these hours; its jackpot is drawn at their end.
constexpr int FISHING_HOURS = 21;
/// After the last day, the season stays on for the rewards.
constexpr int CLOSING_DAYS = 1;
constexpr int SEASON_DAYS = FISHING_DAYS + CLOSING_DAYS;

/// The season of a time, from 1, and when it began.
struct Season {
    int id = 0;
    DateTime start;

    DateTime DayStart(int day) const { return start + TimeSpan::FromDays(day - 1); }
    DateTime DayEnd(int day) const { return DayStart(day) + TimeSpan::FromHours(FISHING_HOURS); }
    DateTime End() const { return start + TimeSpan::FromDays(SEASON_DAYS); }
};

Season SeasonAt(Context& context, DateTime at);
Season SeasonOf(Context& context);

/// The boards' (character, points) rows of a season (?1): players and world anglers together.
inline constexpr SqlPart SCORES_SQL{
    "SELECT character, points FROM fishing_characters WHERE season = ?1 AND points > 0 "
    "UNION ALL SELECT character, points FROM fishing_world_scores WHERE season = ?1 AND points > 0"};
/// The troops' (troop, points) rows of a season (?1), by their members' points.
inline constexpr SqlPart TROOP_SCORES_SQL{
    "SELECT m.troop AS troop, sum(s.points) AS points FROM shock_troop_members m JOIN ("
    "SELECT character, points FROM fishing_characters WHERE season = ?1 AND points > 0 "
    "UNION ALL SELECT character, points FROM fishing_world_scores WHERE season = ?1 AND points > 0"
    ") s ON s.character = m.character GROUP BY m.troop"};

// The world's half, in backend/world/WorldFishing.cpp.

/// Moves the world's anglers on the boards, at most once a growth step.
void GrowWorldAnglers(Context& context, const Season& season);
/// Draws each past day's jackpot winner by the day's jackpot points, and mails the winner's and the others'
/// rewards.
void SettleJackpots(Context& context, const Season& season);
/// Mails the players' places of the last season that ended, once.
void SettleLastSeason(Context& context);

}  // namespace ember::backend::FishingEvents
