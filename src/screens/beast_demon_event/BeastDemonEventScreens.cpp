#include "player/ports/BeastDemonEventScreens.h"

#include "engine/scene/Node.h"
#include "screens/beast_demon_event/UIBeastDemonEventIcon.h"

namespace ember {

// The icon sits in its own slot of the main screen's side buttons, which stays hidden until the event opens.
void BeastDemonEventScreens::SetActiveIcon(bool active) {
    UIBeastDemonEventIcon* icon = Node::FindComponent<UIBeastDemonEventIcon>(Inactive::INCLUDE);
    if (!icon) {
        return;
    }
    if (active && icon->GetNode().Parent()) {
        icon->GetNode().Parent()->SetActive(true);
    }
    icon->SetActiveIcon(active);
}

}  // namespace ember
