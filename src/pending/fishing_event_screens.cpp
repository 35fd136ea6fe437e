#include "player/ports/FishingEventScreens.h"

namespace ember {

void FishingEventScreens::SetActiveIcon(bool) {}

}  // namespace ember
