#pragma once

#include "backend/framework/Context.h"
#include "sdk/cloud/battle_field/BattleFieldRecords.h"

namespace ember::vantel {
struct BattleFieldConstData;
}

// The battle field of each server: monsters that the server spawns in four regions by the clock and that stay
// a while, fought by the server's players and generated characters within a Korean day's entries and seconds.
// Each monster ranks its fighters by score, a boss its shock troops too, and when it leaves every player is
// mailed the reward of its place.

namespace ember::backend::BattleFields {

/// The codes of the battle field's refusals.
enum RefusalCode {
    NO_SUCH_MONSTER = 401,
    MONSTER_GONE = 402,
    ALREADY_ATTACKED = 403,
    TRY_COOLING = 404,
    NO_ENTRIES = 405,
    NO_SECONDS = 406,
    SETTLING = 407,
    NO_FIGHT = 408,
};

const vantel::BattleFieldConstData& Rules(Context& context);

/// Plays the server's map up to the clock, at most the last day of it: departures settle, free places fill,
/// the world fights.
void Advance(Context& context, int server);

/// What the day allows the character and what is left of it, with the battle pass's effects.
vantel::BattleFieldStatusDto StatusOf(Context& context, int characterId);

/// The status answer: the day's counters and the next Korean midnight.
vantel::ResponseGetBattleFieldStatus StatusAnswer(Context& context, int characterId);

/// A character's score on one of a monster's rankings and its place there, counted from 0; unranked when it
/// is not on that ranking. The world battle field's are alike.
struct OwnPlace {
    static constexpr int NO_PLACE = -1;

    int score = 0;
    int place = NO_PLACE;
};

/// The seconds and entries that an active battle pass adds, and its score bonus in percent.
struct PassEffects {
    int entries = 0;
    int seconds = 0;
    double scorePercent = 0;
};

PassEffects PassEffectsOf(Context& context, int characterId);

/// The most that a fighter of this power scores in these seconds: a blow fells its wave and, by its overflow,
/// the few after it, and a power takes only so many waves.
double ScoreBound(Context& context, double power, double seconds);

}  // namespace ember::backend::BattleFields
