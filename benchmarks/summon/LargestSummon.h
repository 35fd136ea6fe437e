#pragma once

#include <vector>

#include "tables/types/SummonType.h"
#include "tables/values/SummonData.h"

namespace ember {

class PlayerState;

/// The largest summon of the store: this many draws, paid at once.
constexpr int LARGEST_SUMMON = 990;
/// Blue gems enough to pay for it.
constexpr int LARGEST_SUMMON_PRICE = 89'000;

/// Gives the player the gems and draws the largest summon of that kind; what the summon popup is then shown.
/// Empty when the draw was refused.
std::vector<SummonData> DrawLargestSummon(PlayerState& player, SummonType type);

}  // namespace ember
