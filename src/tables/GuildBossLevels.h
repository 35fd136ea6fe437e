#pragma once

// The guild boss's levels, as the guild dungeon's level rows give them: the row of level g is the g-th, and a
// level beyond the rows reads the last.

namespace ember::GuildBossLevels {

/// How many levels the rows list; the boss can stand one beyond them.
int Count();
/// The hit points of the boss at a level, its row clamped to those there are. Throws without rows.
double HpOf(int level);

}  // namespace ember::GuildBossLevels
