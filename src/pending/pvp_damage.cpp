#include "battle/damage/PlayerUserDamage.h"

namespace ember {

double CommonGame::GetPlayerUserDamage(int64_t, int64_t, const StatMap&, GamePlayerUser&, GamePlayerUser&,
                                       bool, DamageType& type) {
    type = DamageType::EVADE;
    return 0;
}

double CommonGame::GetLogDamage(double) {
    return 0;
}

double CommonGame::GetContentDebuffValue(int64_t, ContentDebuffType, bool, bool) {
    return 1;
}

double CommonGame::InvadeFinalDamageBonus(bool, bool) {
    return 0;
}

}  // namespace ember
