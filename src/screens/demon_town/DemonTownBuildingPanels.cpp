/*
 * Backs buildings that only remember which one was shown. Closing goes through the town panel when
 * there is one, and the forge's Show runs straight into that close.
 */
#include "screens/demon_town/DemonTownBuildingPanels.h"

#include "screens/demon_town/UIDemonTownPanel.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

REGISTER_COMPONENT(DemonTownBuildingForge);
REGISTER_COMPONENT(DemonTownBuildingLumberMill);

void DemonTownBuildingPlain::Record(int buildingId) {
    initOnce = true;
    targetBuildingId = buildingId;
}

void DemonTownBuildingPlain::Show(int buildingId) {
    Record(buildingId);
}

void DemonTownBuildingPlain::Hide() {
    GetNode().SetActive(false);
}

// The town hides the panel once the map's load is heard.
void DemonTownBuildingPlain::Close() {
    if (UIDemonTownPanel* town = UIManagedPanel::Get<UIDemonTownPanel>().Get()) {
        // The type comes from the subclass, so this shared body closes the right building; false
        // is the closing counterpart of the true in OpenDemonTownScreen.
        town->Open(TargetContentType(), false);
    } else {
        Hide();
    }
}

void DemonTownBuildingForge::Show(int buildingId) {
    Record(buildingId);
    Close();
}

}  // namespace ember
