/*
 * Accepts the popup and icon calls and changes nothing.
 */
#include "player/ports/PackageScreens.h"

namespace ember::AdRemovePackageScreens {

void OpenAdRemoveDiscountPopup() {}

void SetActiveIcon(bool, bool) {}

}  // namespace ember::AdRemovePackageScreens
