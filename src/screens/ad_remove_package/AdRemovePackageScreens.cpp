/*
 * Opens the discount popup and switches its icon on the game panel; either call does nothing when
 * its popup or icon can't be had.
 */
#include "screens/ad_remove_package/AdRemovePackageScreens.h"

#include "engine/scene/Node.h"
#include "screens/ad_remove_package/UIAdRemoveDiscountPopup.h"
#include "screens/ad_remove_package/UIAdRemovePackageIcon.h"
#include "screens/hud/UIGamePanel.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember::AdRemovePackageScreens {
namespace {

// Looked up afresh at each call, so no pointer outlives the panel. Hidden icons are included,
// since otherwise an icon once switched off could not be found to switch on again.
UIAdRemovePackageIcon* Icon() {
    UIGamePanel* panel = UIGamePanel::Find();
    return panel ? panel->GetNode().GetComponentInChildren<UIAdRemovePackageIcon>(Inactive::INCLUDE)
                 : nullptr;
}

}  // namespace

void OpenAdRemoveDiscountPopup() {
    if (Ref<UIAdRemoveDiscountPopup> popup = PushPanel<UIAdRemoveDiscountPopup>()) {
        popup->SetUI();
    }
}

void SetActiveIcon(bool active, bool needRedDot) {
    if (UIAdRemovePackageIcon* icon = Icon()) {
        icon->SetActiveIcon(active, needRedDot);
    }
}

}  // namespace ember::AdRemovePackageScreens
