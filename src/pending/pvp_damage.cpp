/*
 * Adds no invade damage bonus for any combination of flags: a bonus sum of 0.3 stays 0.3.
 */
#include "battle/damage/PlayerUserDamage.h"

namespace ember {

double CommonGame::InvadeFinalDamageBonus(bool, bool) {
    return 0;
}

}  // namespace ember
