/*
 * Passes the icon's state to the hot time popup; without a popup the call does nothing.
 */
#include "player/ports/HotTimeScreens.h"

#include "screens/hot_time/UIHotTimePopup.h"

namespace ember {

void HotTimeScreens::SetActiveIcon(bool active, bool needRedDot) {
    if (const Ref<UIHotTimePopup> popup = UIManagedPanel::Get<UIHotTimePopup>()) {
        popup->SetActiveIcon(active, needRedDot);
    }
}

}  // namespace ember
