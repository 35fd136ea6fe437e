/*
 * Reports no appearance popup, and the call to show it does nothing.
 */
#include "screens/boss_dolls/BossDollAppearanceScreens.h"

namespace ember::BossDollAppearanceScreens {

bool HasBossDollAppearancePopup() {
    return false;
}

void ShowBossDollAppearancePopup() {}

}  // namespace ember::BossDollAppearanceScreens
