#include "screens/carriage/CarriageNeighbours.h"

namespace ember {

bool HasBeastDemonSummon() {
    return false;
}

void OpenBeastDemonSummonPanel(bool) {}

bool HasBeastDemonPromote() {
    return false;
}

void OpenBeastDemonPromotePanel() {}

}  // namespace ember
