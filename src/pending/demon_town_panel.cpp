#include "player/ports/DemonTownScreens.h"
#include "ui/ports/BackKey.h"

namespace ember {

bool CloseDemonTownBuilding(UIManagedPanel&) {
    return false;
}

void OpenDemonTownScreen(DemonTownBuildingType) {}

}  // namespace ember
