/*
 * Reports no bulk rune upgrade and lets go of the callback unrun when asked to open one.
 */
#include "screens/runes/RuneNeighbours.h"

namespace ember {

bool HasBulkRuneUpgrade() {
    return false;
}

void OpenBulkRuneUpgrade(std::function<void()>) {}

}  // namespace ember
