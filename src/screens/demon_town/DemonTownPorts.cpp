/*
 * Opens a town building's panel by type and closes the one in front, looking both up through the
 * town panel.
 */
#include "player/ports/DemonTownScreens.h"
#include "screens/demon_town/DemonTownScreens.h"
#include "screens/demon_town/IDemonTownPanel.h"
#include "screens/demon_town/UIDemonTownPanel.h"
#include "ui/ports/BackKey.h"

namespace ember {

bool CloseDemonTownBuilding(UIManagedPanel& top) {
    auto* town = dynamic_cast<UIDemonTownPanel*>(&top);
    // The null test comes first, so a top panel that isn't the town returns false before its type
    // is read.
    if (!town || !HasOwnContent(town->TargetContentType)) {
        return false;
    }
    IDemonTownPanel* panel = town->GetDemonTownBuildingByType(town->TargetContentType);
    if (!panel) {
        return false;
    }
    panel->Close();
    return true;
}

void OpenDemonTownScreen(DemonTownBuildingType type) {
    Ref<UIDemonTownPanel> town = UIManagedPanel::Get<UIDemonTownPanel>();
    if (!town) {
        return;
    }
    town->Open(type, true);
    // The panel takes the map's place once its load is heard; a refusal leaves the map.
    if (IDemonTownPanel* panel = town->GetDemonTownBuildingByType(type)) {
        // The enum's number doubles as the building id, so the panel records the type's own value.
        panel->Show(static_cast<int>(type));
    }
}

}  // namespace ember
