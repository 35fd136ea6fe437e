/*
 * Opens the mailbox by pushing its panel, and reports that one exists.
 */
#include "screens/mail/UIMailInfoPopup.h"
#include "screens/store/StoreNeighbours.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

void OpenMailPopup() {
    PushPanel<UIMailInfoPopup>();
}

bool HasMailPopup() {
    return true;
}

}  // namespace ember
