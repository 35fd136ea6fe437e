#pragma once

#include "engine/base/Enum.h"

namespace ember {

/// The daily missions. A value is also the id of its mission row.
NAMED_ENUM(MissionType,
    NONE = 0,
    CLEAR_DAY_MISSION = 10,
    PLAY_TIME = 20,
    ENCHANT_EQUIPMENT = 30,
    KILL_MONSTER = 40,
    GACHA_DOLL = 50,
    GACHA_RUNE = 60,
    GACHA_SKILL = 61,
    CLEAR_STAGE = 70,
    WATCH_AD = 80,
    MAX_GOLD_DUNGEON_VALUE = 90,
    CLEAR_NORMAL_STAGE = 100);

}  // namespace ember
