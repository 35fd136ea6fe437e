#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "backend/framework/Call.h"
#include "backend/framework/SqlText.h"
#include "backend/routes/Contenders.h"
#include "engine/base/Random.h"

// What the battle field and the world battle field do alike, each on its own tables and rows.

namespace ember::backend::FieldRules {

constexpr TimeSpan KOREAN_OFFSET = TimeSpan::FromHours(9);

/// Draws a position by the rows' chances; -1 when no row has any.
template <class Data, class Matches>
int DrawByChance(Context& context, const std::vector<Data>& rows, Matches matches) {
    int total = 0;
    for (const Data& row : rows) {
        total += matches(row) ? std::max(row.appearanceChance, 0) : 0;
    }
    if (total <= 0) {
        return -1;
    }
    int roll = context.random.Range(0, total);
    for (size_t index = 0; index < rows.size(); ++index) {
        if (!matches(rows[index])) {
            continue;
        }
        roll -= std::max(rows[index].appearanceChance, 0);
        if (roll < 0) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

/// The event's times are Korean, as the game compares them.
template <class EventData>
bool IsEventOn(const EventData& event, DateTime now) {
    const std::optional<DateTime> start = DateTime::TryParse(event.startEventTime);
    const std::optional<DateTime> end = DateTime::TryParse(event.endEventTime);
    const DateTime koreanNow = now + KOREAN_OFFSET;
    return event.isEventActivate && start && end && *start <= koreanNow && koreanNow <= *end;
}

/// The character's place among the monster's fighters on the scores table, counted from 0.
template <SqlPart SCORES>
int RankOf(Context& context, int monster, int characterId, int score) {
    return context.db
        .One(JOINED_SQL<"SELECT count(*) AS n FROM ", SCORES,
                        " WHERE monster = ? AND (score > ? OR (score = ? AND character < ?))">,
             {monster, score, score, characterId})
        .Int("n");
}

/// Adds to what the character used of today's entries and seconds on the days table.
template <SqlPart DAYS>
void UseDay(Context& context, int characterId, int entries, int seconds) {
    context.db.Run(
        JOINED_SQL<"INSERT INTO ", DAYS,
                   " (character, day, entries, seconds) VALUES (?, ?, ?, ?) ON CONFLICT (character, "
                   "day) DO UPDATE SET entries = entries + excluded.entries, seconds = seconds + "
                   "excluded.seconds">,
        {characterId, Contenders::KoreanDayStart(context.now), entries, seconds});
}

}  // namespace ember::backend::FieldRules
