/*
 * Opens the guild panel for callers that know only the player's port.
 */
#include "player/ports/ContentsOpenScreens.h"
#include "screens/guild/UIGuildPanel.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

void ContentsOpenScreens::OpenGuildPanel() {
    PushPanel<UIGuildPanel>();
}

}  // namespace ember
