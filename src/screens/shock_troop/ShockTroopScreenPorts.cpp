/*
 * Opens the shock troop panel by pushing it when the port is asked.
 */
#include "player/ports/ContentsOpenScreens.h"
#include "screens/shock_troop/UIShockTroopPanel.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

void ContentsOpenScreens::OpenShockTroopPanel() {
    PushPanel<UIShockTroopPanel>();
}

}  // namespace ember
