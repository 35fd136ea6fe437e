#pragma once

namespace ember {

/// How much harder monsters of the current ego dungeon level strike: its power difficulty to the power of
/// its level, times its debuff.
double EgoDungeonMonsterDamageMultiplier();
/// How much more hit points its monsters have: its hit point difficulty to the power of its level, times its
/// debuff.
double EgoDungeonMonsterHpMultiplier();

}  // namespace ember
