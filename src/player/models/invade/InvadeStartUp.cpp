/*
 * Passes the start-up call for raids on to Invade::Init.
 */
#include "player/models/invade/Invade.h"
#include "player/ports/StartUpFeatures.h"

namespace ember::StartUpFeatures {

void InitInvade() {
    Player::Invade::Init();
}

}  // namespace ember::StartUpFeatures
