#pragma once

namespace ember {

/// The largest summon of the store: this many draws, paid at once.
constexpr int LARGEST_SUMMON = 990;
/// Blue gems enough to pay for it.
constexpr int LARGEST_SUMMON_PRICE = 89'000;

}  // namespace ember
