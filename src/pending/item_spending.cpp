#include "player/ports/ItemSpending.h"

namespace ember {

void CountChallengeKeysForMissionPass(int64_t) {}

void CountChallengeKeysForBeastDemonEvent(int64_t) {}

}  // namespace ember
