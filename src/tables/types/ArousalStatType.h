#pragma once

#include "engine/base/Enum.h"

namespace ember {

/// What awakening a skill can unlock.
NAMED_ENUM(ArousalStatType,
    NONE = 0,
    ADD_SKILL_DMG = 20,
    REDUCE_SKILL_COOLTIME = 30,
    INCREASE_ATTACK_COUNT = 40,
    INCREASE_SKILL_RANGE = 50,
    RESET_ENEMY_ATTACK_COOLTIME = 60,
    ADD_MIN_POWER = 1000,
    ADD_MAX_POWER = 1010,
    FINAL_DMG = 1020,
    ADD_POWER = 1030,
    ADD_ACC = 1040,
    ADD_EVA = 1050,
    CRI_CHANCE = 1060,
    CRI_DMG = 1070,
    ADD_FIRE_POWER = 1080,
    ADD_WATER_POWER = 1090,
    ADD_EARTH_POWER = 1100,
    ADD_WIND_POEWR = 1110,
    MOD_SKILL_DMG = 1120,
    MOD_ELEMENTAL_POWER = 1130,
    MOD_STR = 1140,
    MOD_DEX = 1150,
    MOD_AGI = 1160,
    MOD_LUK = 1170,
    ADD_DOUBLE_CRITICAL_CHANCE = 1180,
    ELEMENT_COUNTER_DAMAGE = 1190);

}  // namespace ember
