/*
 * Sends no system message, whatever the summon type and number.
 */
#include "player/ports/CompanionScreens.h"

namespace ember::CompanionScreens {

void SendDemonPowerSystemMessage(SummonItemType, int) {}

}  // namespace ember::CompanionScreens
