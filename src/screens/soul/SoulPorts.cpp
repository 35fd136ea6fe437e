#include "player/ports/CompanionScreens.h"
#include "screens/soul/UISoulInventoryPanel.h"
#include "ui/panels/UIManagedPanel.h"

// The soul inventory, as the companion models open it.

namespace ember {

void CompanionScreens::OpenSoulPanel() {
    if (Ref<UISoulInventoryPanel> panel = UIManagedPanel::Get<UISoulInventoryPanel>()) {
        panel->Open();
    }
}

}  // namespace ember
