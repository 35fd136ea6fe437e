/*
 * Opens the time-deal popup, or tells whether one can be found, for callers that know only the
 * port.
 */
#include "player/ports/StoreScreens.h"
#include "screens/time_deal/UITimedealPopup.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

void OpenTimedealPopup() {
    PushPanel<UITimedealPopup>();
}

bool HasTimedealPopup() {
    return UIManagedPanel::Get<UITimedealPopup>() != nullptr;
}

}  // namespace ember
