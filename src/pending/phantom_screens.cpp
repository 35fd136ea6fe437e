/*
 * States that there is no phantom info panel and does nothing when asked to show it.
 */
#include "screens/phantoms/PhantomScreens.h"

namespace ember::PhantomScreens {

bool HasPhantomInfoPanel() {
    return false;
}

void ShowPhantomInfoPanel() {}

}  // namespace ember::PhantomScreens
