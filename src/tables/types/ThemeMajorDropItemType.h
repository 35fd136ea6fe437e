#pragma once

#include "engine/base/Enum.h"

namespace ember {

/// The drop that a theme is advertised by.
NAMED_ENUM(ThemeMajorDropItemType,
    NONE = 0,
    GOLD = 10,
    MATERIAL = 20,
    DARK_STONE = 30,
    SKILL_BOOK = 40,
    EQUIPMENT = 50,
    RUNE_PARTS = 60,
    BOSS_HEART = 70);

}  // namespace ember
