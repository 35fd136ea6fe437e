#pragma once

#include "engine/base/Enum.h"

namespace ember {

/// What kind of thing one summon result is.
NAMED_ENUM(SummonItemType,
    ITEM = 0,
    DOLL = 1,
    RUNE = 2,
    SKILL = 3,
    SKILL_STONE = 4,
    ARTIFACT = 5,
    PHANTOM = 6,
    MONSTER_RELATIONSHIP = 7,
    SOUL_STONE = 8,
    FOOD = 9,
    SOUL = 10,
    WING = 11,
    EGO = 12,
    ORB = 13,
    CARRIAGE = 14,
    BEAST_DEMON = 15);

}  // namespace ember
