/*
 * Reports that there is no demon power level info, and the matching open call has no effect.
 */
#include "screens/soul/SoulNeighbours.h"

namespace ember {

bool HasDemonPowerLevelInfo() {
    return false;
}

void OpenDemonPowerLevelInfo(MailType, int, bool) {}

}  // namespace ember
