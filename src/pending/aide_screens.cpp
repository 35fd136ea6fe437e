/*
 * Reports no aide panel, and showing one does nothing.
 */
#include "screens/aides/AideScreens.h"

namespace ember::AideScreens {

bool HasAidePanel() {
    return false;
}

void ShowAidePanel() {}

}  // namespace ember::AideScreens
