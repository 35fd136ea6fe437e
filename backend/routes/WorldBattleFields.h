#pragma once

#include "backend/framework/Context.h"
#include "sdk/cloud/world_battle_field/WorldBattleFieldRecords.h"

// The world battle field: for each season the servers of the world are put in groups, and each group's map
// holds monsters that its players and generated characters fight within a Korean day's entries and seconds.
// Monsters rank their fighters, and the season ranks the group's characters, shock troops and servers; once a
// season has ended each player of it collects the rewards of its places by mail.

namespace ember::backend::WorldBattleFields {

/// The codes of the world battle field's refusals.
enum RefusalCode {
    NO_SUCH_MONSTER = 401,
    MONSTER_GONE = 402,
    ALREADY_ATTACKED = 403,
    TRY_COOLING = 404,
    NO_ENTRIES = 405,
    NO_SECONDS = 406,
    SETTLING = 407,
    NO_FIGHT = 408,
    NO_REWARD = 409,
};

/// Servers that play one world battle field together.
constexpr int GROUP_SIZE = 4;

/// The group of a server, counted from 1.
int GroupOf(int server);

/// Plays the group's map up to the clock, at most the last day of it: departures settle and mail their
/// places, a running season fills the regions, and the world fights.
void Advance(Context& context, int group);

/// The status answer: the season, the day's counters and whether a season's reward waits.
vantel::ResponseGetWorldBattleFieldStatus StatusAnswer(Context& context, int characterId);

}  // namespace ember::backend::WorldBattleFields
