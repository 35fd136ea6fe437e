#include "player/ports/ItemSpending.h"

namespace ember {

Task<bool> RequestItemConsume(int64_t, int, int, bool, std::string) {
    co_return true;
}

void CountChallengeKeysForMissionPass(int64_t) {}

void CountChallengeKeysForBeastDemonEvent(int64_t) {}

}  // namespace ember
