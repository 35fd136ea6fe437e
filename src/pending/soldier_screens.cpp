/*
 * Answers false for the soldier info panel and shows nothing when called to.
 */
#include "screens/soldiers/SoldierScreens.h"

namespace ember::SoldierScreens {

bool HasSoldierInfoPanel() {
    return false;
}

void ShowSoldierInfoPanel() {}

}  // namespace ember::SoldierScreens
