#include "screens/demon_town/DemonTownScreens.h"

namespace ember {

void OpenLumberMillPopup() {}

void OpenOwnInvadeStatus() {}

}  // namespace ember
