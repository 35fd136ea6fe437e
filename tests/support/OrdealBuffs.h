#pragma once

namespace ember {

/// Leaves the ordeal dungeon two buff levels, which the first and the second clear open: 5 strength for 10
/// blue gems, then 7 for 20.
void UseTwoOrdealBuffLevels();

}  // namespace ember
