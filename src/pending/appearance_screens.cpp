/*
 * Ignores the id and opens no popup.
 */
#include "player/ports/AppearanceScreens.h"

namespace ember::AppearanceScreens {

void OpenSpecialAppearanceInfoPopup(int) {}

}  // namespace ember::AppearanceScreens
