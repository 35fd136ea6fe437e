/*
 * Ignores both flags, so the lucky pig icon keeps whatever state it had.
 */
#include "player/ports/LuckyPigScreens.h"

namespace ember {

void LuckyPigScreens::SetActiveIcon(bool, bool) {}

}  // namespace ember
