/*
 * Hands the given state to the lucky pig's icon, found even while inactive; without an icon
 * nothing happens.
 */
#include "player/ports/LuckyPigScreens.h"

#include "engine/scene/Node.h"
#include "screens/lucky_pig/UILuckyPigIcon.h"

namespace ember {

void LuckyPigScreens::SetActiveIcon(bool active, bool needRedDot) {
    if (UILuckyPigIcon* icon = Node::FindComponent<UILuckyPigIcon>(Inactive::INCLUDE)) {
        icon->SetActiveIcon(active, needRedDot);
    }
}

}  // namespace ember
