#include "player/ports/DemonTownScreens.h"
#include "screens/demon_town/IDemonTownPanel.h"
#include "screens/demon_town/UIDemonTownPanel.h"
#include "ui/ports/BackKey.h"

namespace ember {

namespace {

/// The buildings whose panel the back key closes in place of the town.
bool HasOwnContent(DemonTownBuildingType type) {
    return type == DemonTownBuildingType::Mine || type == DemonTownBuildingType::Labyrinth ||
           type == DemonTownBuildingType::MagicLaboratory || type == DemonTownBuildingType::Laboratory;
}

}  // namespace

bool CloseDemonTownBuilding(UIManagedPanel& top) {
    auto* town = dynamic_cast<UIDemonTownPanel*>(&top);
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
    if (IDemonTownPanel* panel = town->GetDemonTownBuildingByType(type)) {
        town->TargetContentType = type;
        panel->Show(static_cast<int>(type));
    }
}

}  // namespace ember
