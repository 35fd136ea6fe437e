/*
 * Lets callers ask for the lumber mill popup while leaving the screen as it was.
 */
#include "screens/demon_town/DemonTownScreens.h"

namespace ember {

void OpenLumberMillPopup() {}

}  // namespace ember
