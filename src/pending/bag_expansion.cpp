/*
 * Opens no popup, whatever the bag category.
 */
#include "screens/bags/BagExpansionScreens.h"

namespace ember::BagExpansionScreens {

void OpenBagExpansionPopup(BagCategory) {}

}  // namespace ember::BagExpansionScreens
