#include "player/ports/ContentsOpenScreens.h"

namespace ember {

void ContentsOpenScreens::OpenGuildPanel() {}

void ContentsOpenScreens::OpenShockTroopPanel() {}

}  // namespace ember
