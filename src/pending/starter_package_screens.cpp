/*
 * Offers zero icon slots, so a loop over them runs no pass, and ignores popup and icon requests.
 */
#include "player/ports/PackageScreens.h"

namespace ember::StarterPackageScreens {

void OpenStarterPackagePopup(int) {}

int IconSlotCount() {
    return 0;
}

void SetActiveIcon(int, bool, int, bool) {}

}  // namespace ember::StarterPackageScreens
