#pragma once

#include <functional>

namespace ember {

/// A summon of runes is refused once the player holds as many runes as the storage takes.
bool IsRuneStorageFull();

/// Says that the rune storage is full and, when `composeAll` is set, offers to compose runes to make room:
/// its first answer runs `composeAll`.
void TellRuneStorageFull(std::function<void()> composeAll);

}  // namespace ember
