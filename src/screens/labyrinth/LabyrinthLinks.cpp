/*
 * Reaches from the labyrinth into two panels that live elsewhere, the mini chat and the town
 * panel, and quietly does nothing when the panel or the building is not there.
 */
#include "screens/labyrinth/LabyrinthLinks.h"

#include "screens/chat/UIChatMiniPanel.h"
#include "screens/demon_town/IDemonTownPanel.h"
#include "screens/demon_town/UIDemonTownPanel.h"

namespace ember {

void SetChatChannel(ChatPanelType type) {
    if (UIChatMiniPanel* chat = UIChatMiniPanel::Find()) {
        chat->SetChatPanelType(type);
    }
}

void RedrawLabyrinthPanel() {
    Ref<UIDemonTownPanel> town = UIManagedPanel::Get<UIDemonTownPanel>();
    if (!town) {
        return;
    }
    if (IDemonTownPanel* labyrinth = town->GetDemonTownBuildingByType(DemonTownBuildingType::Labyrinth)) {
        labyrinth->SetUI();
    }
}

}  // namespace ember
