#include "screens/soul/SoulNeighbours.h"

namespace ember {

bool HasDemonTrackPanels() {
    return false;
}

void OpenDemonDealPanel() {}

void OpenDemonWingPanel() {}

void OpenDemonEgoPanel() {}

}  // namespace ember
