#pragma once

#include <span>

#include "player/stats/StatMap.h"

namespace ember {

/// The two stats that an attribute gives.
struct RawStats {
    StatData first;
    StatData second;
};

/// For strength, dexterity, agility or luck. Any other stat gives two empty ones.
RawStats GetRawStatFromOriginal(StatData original);

/// The two steps from a player's totals to the one number that says how strong they are.
namespace BattlePower {

/// The stats that `GetBattlePowerStatMap` fills, in the order in which they are listed.
std::span<const StatType> Stats();

/// Turns the attributes into what they give, and applies the percentages to the stats that they raise.
StatMap GetBattlePowerStatMap(const StatMap& totals);

/// Whether critical damage, hit points and speed below those of a new character lower the power.
enum class Shortfalls {
    IGNORED,
    COUNTED
};

double GetFinalPower(const StatMap& stats, int level, Shortfalls shortfalls);

}  // namespace BattlePower
}  // namespace ember
