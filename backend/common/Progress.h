#pragma once

#include <cstdint>

#include "backend/framework/Context.h"
#include "backend/framework/SqlText.h"

/// What the server believes of a character: the adventure stage from the saves that it has seen, raised no
/// faster than fights can clear stages, and the power that follows from that stage. Every board, bound and
/// matcher reads these, never what an upload claims.
namespace ember::backend::Progress {

/// The adventure has 9,179 boss stages, and a player's stage counts those passed, plus one.
constexpr int MAX_STAGE = 10'000;
/// A counted stage takes an ordinary fight and a boss fight, each with its walk-in and its fall, even at the
/// speed mode's double speed.
constexpr TimeSpan SHORTEST_STAGE = TimeSpan::FromSeconds(3);
/// Time away from the game banks no more fights than this: a game uploads every few minutes while it plays,
/// so an honest one never needs more, and a claim after a long absence is believed only an hour's climb
/// further.
constexpr TimeSpan LONGEST_CREDIT = TimeSpan::FromHours(1);
/// The most that a demon's blows, skills and companions deal in a second, in multiples of its power. Far
/// above any fight, so that only a claim that no fight could make is refused.
constexpr double DAMAGE_PER_POWER_SECOND = 1000;
/// A power for a character that has saved no stage yet, so that bounds never multiply or divide by 0.
constexpr double LEAST_POWER = 1;

/// The characters that the server believes past the adventure's first stage, as a part of a statement: those
/// that have been played, whatever their uploads hold. A database from before the believed stages kept them
/// on the stage board.
constexpr SqlPart PLAYED_CHARACTERS{
    "(SELECT character FROM seen_stages WHERE stage > 1 "
    "UNION SELECT character FROM scores WHERE board = 'Stage' AND score > 1)"};

/// The stage that the server believes; 0 for a character that has saved none.
int StageOf(Context& context, int characterId);

/// The power of the believed stage; a generated character's is that of the save it has reached.
double PowerOf(Context& context, int characterId);

/// The highest level that a character at the believed stage can hold: experience comes from the stages'
/// monsters, so a level far past what the stage gives is no level that the server believes. Generous, as a
/// player who farms a stage a long time levels past the steady curve.
int LevelReach(Context& context, int characterId);
/// Refuses, by rule, what asks for a level beyond the character's reach, such as a shop's product below its
/// `minLevel`.
void RequireLevel(Context& context, int characterId, int64_t level);

/// The most damage that the character's believed power deals in that many seconds.
double DamageReach(Context& context, int characterId, double seconds);

/// Takes a stage that a save claims, as far as the time since the stage last rose allows (at most
/// `LONGEST_CREDIT` of it), and answers the stage now believed. The rest comes with a later save, once time
/// allows it.
int See(Context& context, int characterId, int claimed);

/// An operator's power: believes a stage as it stands, as when a player's own progress is restored. A stage
/// beyond the adventure's reach is no progress, and changes nothing.
void Vouch(Context& context, int characterId, int64_t stage);

}  // namespace ember::backend::Progress
