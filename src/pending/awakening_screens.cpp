/*
 * Reports no awakening panel; showing one drops the callbacks without calling them.
 */
#include "screens/awakening/CharacterAwakeScreens.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember::CharacterAwakeScreens {

bool HasCharacterAwakePanel() {
    return false;
}

void ShowCharacterAwakePanel(PromotionType, PanelCallbacks) {}

}  // namespace ember::CharacterAwakeScreens
