/*
 * Tells the kinds of hit that struck from the rest, and settles what a monster loses when a fixed
 * amount overrides the computed one.
 */
#include "battle/damage/MissileData.h"

namespace ember {

bool IsLandedBlow(DamageType type) {
    return type == DamageType::NORMAL_DAMAGE || type == DamageType::CRITICAL_DAMAGE ||
           type == DamageType::DOUBLE_DAMAGE || type == DamageType::DOUBLE_CRITICAL_DAMAGE;
}

double MissileData::DealtToMonster(double targetDamage) const {
    if (FiexdDamageToTarget > 0) {
        return DamageType == ember::DamageType::EVADE ? 0 : FiexdDamageToTarget;
    }
    return targetDamage;
}

}  // namespace ember
