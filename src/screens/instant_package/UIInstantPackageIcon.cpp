/*
 * Asks the manager to redo the icon's state and countdown each time the icon is enabled.
 */
#include "screens/instant_package/UIInstantPackageIcon.h"

#include "screens/instant_package/InstantPackageManager.h"

namespace ember {

REGISTER_COMPONENT(UIInstantPackageIcon);

void UIInstantPackageIcon::OnEnable() {
    UIShortCutBtnBase::OnEnable();
    InstantPackageManager::Instance().CheckInstantPackageIcon();
}

}  // namespace ember
