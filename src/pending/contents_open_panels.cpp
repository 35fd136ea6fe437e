/*
 * Accepts the call to open the shock troop panel and returns with nothing changed.
 */
#include "player/ports/ContentsOpenScreens.h"

namespace ember {

void ContentsOpenScreens::OpenShockTroopPanel() {}

}  // namespace ember
