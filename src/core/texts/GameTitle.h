#pragma once

#include <array>

namespace ember {

/// The ids of the texts that name the game, ascending. The reader puts the product's title into them.
inline constexpr std::array GAME_TITLE_TEXTS{7984,  9179,  10051, 10318, 11376,
                                             11770, 14129, 15445, 15730, 21849};

}  // namespace ember
