/*
 * Ignores the number it is given, so no challenge keys are counted towards the event.
 */
#include "player/ports/ItemSpending.h"

namespace ember {

void CountChallengeKeysForBeastDemonEvent(int64_t) {}

}  // namespace ember
