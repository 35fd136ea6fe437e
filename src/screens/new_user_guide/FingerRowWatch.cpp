/*
 * Takes the guide's finger away at the first redraw where the test given to Watch fails.
 */
#include "screens/new_user_guide/FingerRowWatch.h"

#include <utility>

#include "screens/new_user_guide/UINewUserGuideEventPopup.h"

namespace ember {

REGISTER_COMPONENT(FingerRowWatch);

void FingerRowWatch::Watch(Ref<UINewUserGuideEventPopup> owner, std::function<bool()> showsTheTarget) {
    popup = std::move(owner);
    showsTarget = std::move(showsTheTarget);
    CountAsDrawn();
}

void FingerRowWatch::Redraw() {
    if (showsTarget && !showsTarget() && popup) {
        // Emptied before the call, so later redraws do not remove a finger again.
        showsTarget = {};
        popup->RemoveFinger();
    }
}

}  // namespace ember
