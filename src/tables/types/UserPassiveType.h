#pragma once

#include "engine/base/Enum.h"

namespace ember {

/// The passives that dark power grants. A value is also the id of its passive row.
NAMED_ENUM(UserPassiveType,
    NONE = 0,
    MOD_STR = 100,
    MOD_DEX = 200,
    MOD_AGI = 300,
    MOD_LUK = 400,
    MOD_POWER = 500,
    MOD_ACC = 800,
    MOD_HP = 900,
    MOD_EVASION = 1000,
    CRI_CHANCE = 1100,
    CRI_DMG = 1200,
    ATTACK_SPEED = 1300,
    MOVE_SPEED = 1400,
    DOUBLE_CHANCE = 1500,
    DAMAGE_REDUCTION = 1600,
    MOD_SKILL_DMG = 1700,
    MOD_ELEMENTAL_DMG = 1800,
    RESURRECTION_CHANCE = 1900,
    HEAD_SHOT_CHANCE = 2000,
    LIFE_STEAL = 2100,
    DOUBLE_CRITICAL_CHANCE = 2200);

}  // namespace ember
