#pragma once

#include "engine/base/Enum.h"

namespace ember {

/// What kind of thing an item is. `WEAPON` to `CHAKRAM` are the equipment slots.
NAMED_ENUM(ItemType,
    COST = 1,
    MATERIAL = 2,
    CONSUMABLE = 3,
    NORMAL = 4,
    SPECIAL = 99,
    WEAPON = 101,
    HELMET = 102,
    ARMOR = 103,
    LEGGINGS = 104,
    GLOVE = 105,
    SHIELD = 106,
    BOOTS = 107,
    CHAKRAM = 108,
    SKILL_STONE = 109,
    SERVER_RANDOM_BOX = 200,
    SERVER_FIXED_BOX = 210,
    RUNE = 300);

}  // namespace ember
