/*
 * Switches the node itself off once it is no longer active in the hierarchy.
 */
#include "ui/effects/UIAutoDisableTimer.h"

namespace ember {

REGISTER_COMPONENT(UIAutoDisableTimer);

void UIAutoDisableTimer::OnDisable() {
    if (!ActiveInHierarchy()) {
        SetActive(false);
    }
}

}  // namespace ember
