#pragma once

#include <string>
#include <vector>

namespace ember {

struct PlayerRecords;

/// The counts of what the player owns that have fallen below zero, one line each, as "item 10001: -3". No
/// rule may leave one, so whatever plays at random, a walk over the rules or a monkey on the screens, looks
/// here after it has played.
std::vector<std::string> FindNegativeCounts(const PlayerRecords& records);

}  // namespace ember
