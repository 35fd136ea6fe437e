#include "battle/damage/MissileData.h"

namespace ember {

bool IsLandedBlow(DamageType type) {
    return type == DamageType::NORMAL_DAMAGE || type == DamageType::CRITICAL_DAMAGE ||
           type == DamageType::DOUBLE_DAMAGE || type == DamageType::DOUBLE_CRITICAL_DAMAGE;
}

}  // namespace ember
