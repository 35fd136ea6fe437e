#pragma once

#include <cstdint>

#include "engine/base/Enum.h"

namespace ember {

/// The kind of a hit. The first four are landed blows.
NAMED_ENUM(DamageType,
    NORMAL_DAMAGE = 0,
    CRITICAL_DAMAGE = 1,
    DOUBLE_DAMAGE = 2,
    DOUBLE_CRITICAL_DAMAGE = 3,
    HEAL = 4,
    CRITICAL_HEAL = 5,
    EVADE = 6,
    IMMUNE = 7);

/// Whether the blow struck, so that life steal and on-hit effects may follow.
bool IsLandedBlow(DamageType type);

/// Whatever can deal or take a hit. The hit queue tells the kinds apart by their class.
class IHittableObject {
public:
    virtual ~IHittableObject() = default;
};

/// One queued hit. Its damage is fixed when the blow is struck; what changes before it lands applies then.
struct MissileData {
    int64_t SkillId = 0;  // 0 is the normal attack.
    IHittableObject* Owner = nullptr;
    IHittableObject* Target = nullptr;
    int MissileIndex = 0;
    float CreateDelayTime = 0;  // Until the hit's effect shows.
    float DamageDelayTime = 0;  // From then until it lands.
    ember::DamageType DamageType = DamageType::NORMAL_DAMAGE;
    double DamageToTarget = 0;
    double DamageToOwner = 0;
    double HealToOwner = 0;
    float KnockBackPower = 0;
    double FiexdDamageToTarget = 0;  // Above 0, it replaces the damage to a monster.

    /// What the hit takes from a monster, given what the monster makes of `DamageToTarget`: a fixed blow
    /// replaces that, and takes nothing when it misses.
    double DealtToMonster(double targetDamage) const;
};

}  // namespace ember
