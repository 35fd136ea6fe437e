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

void DemonTownBuildingPlain::Close() {
    Hide();
    if (UIDemonTownPanel* town = UIManagedPanel::Get<UIDemonTownPanel>().Get()) {
        town->Open(TargetContentType(), false);
    }
}

void DemonTownBuildingForge::Show(int buildingId) {
    Record(buildingId);
    Close();
}

}  // namespace ember
