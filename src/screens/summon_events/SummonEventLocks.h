#pragma once

// What decides whether the summon events exist for the player at all.
namespace ember::SummonEventLocks {

/// The server has locked the summon events.
bool IsLocked();
/// The player level from which the summon events exist.
int MinLevel();

}  // namespace ember::SummonEventLocks
