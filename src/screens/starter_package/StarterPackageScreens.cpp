/*
 * Opens the starter package popup and drives the package icons on the game panel. A slot is an
 * index into the icons found under the named list node, which is searched for again on each call,
 * so no pointer to an icon outlives it.
 */
#include <vector>

#include "engine/scene/Node.h"
#include "player/ports/PackageScreens.h"
#include "screens/hud/UIGamePanel.h"
#include "screens/starter_package/UIStarterPackageIcon.h"
#include "screens/starter_package/UIStarterPackagePopup.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember::StarterPackageScreens {
namespace {

constexpr const char* ICON_LIST_NAME = "starterPackageIconList";

Node* IconList() {
    UIGamePanel* panel = UIGamePanel::Find();
    return panel ? panel->GetNode().FindDescendant(ICON_LIST_NAME) : nullptr;
}

std::vector<UIStarterPackageIcon*> Icons() {
    // Hidden icons count too: leaving them out would shift the slots behind them.
    Node* list = IconList();
    return list ? list->GetComponentsInChildren<UIStarterPackageIcon>(Inactive::INCLUDE)
                : std::vector<UIStarterPackageIcon*>{};
}

}  // namespace

void OpenStarterPackagePopup(int packageId) {
    if (!UIGamePanel::Find()) {
        return;
    }
    if (Ref<UIStarterPackagePopup> popup = PushPanel<UIStarterPackagePopup>()) {
        popup->SetUI(packageId);
    }
}

int IconSlotCount() {
    return static_cast<int>(Icons().size());
}

void SetActiveIcon(int slot, bool active, int packageId, bool needRedDot) {
    const std::vector<UIStarterPackageIcon*> icons = Icons();
    // Without a game panel there are no icons, so each slot stops here and IconList() below is not
    // null.
    if (slot < 0 || slot >= static_cast<int>(icons.size())) {
        return;
    }
    if (active) {
        IconList()->SetActive(true);
    }
    icons[static_cast<size_t>(slot)]->SetActiveIcon(active, packageId, needRedDot);
}

}  // namespace ember::StarterPackageScreens
