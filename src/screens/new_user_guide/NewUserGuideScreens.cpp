/*
 * Passes the guide icon's visibility to its component in the scene, found even while inactive;
 * without one, nothing happens.
 */
#include "player/ports/NewUserGuideScreens.h"

#include "engine/scene/Node.h"
#include "screens/new_user_guide/UINewUserGuideEventIcon.h"

namespace ember {

void NewUserGuideScreens::SetActiveIcon(bool active, bool needRedDot) {
    if (UINewUserGuideEventIcon* icon = Node::FindComponent<UINewUserGuideEventIcon>(Inactive::INCLUDE)) {
        icon->SetActiveIcon(active, needRedDot);
    }
}

}  // namespace ember
