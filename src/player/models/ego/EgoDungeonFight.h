#pragma once

namespace ember {

/// How much harder monsters of the current ego dungeon level strike: its power difficulty to the power of
/// its level, times its debuff.
double EgoDungeonMonsterDamageMultiplier();

}  // namespace ember
