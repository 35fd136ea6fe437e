#pragma once

#include "engine/base/Enum.h"

namespace ember {

/// Where a batch of results came from: a summon, a box, a craft or a composition.
NAMED_ENUM(SummonType,
    MANUFACTURE = 0,
    DOLL = 1,
    RUNE = 2,
    SKILL = 3,
    SKILL_STONE = 4,
    UNBOX_ITEM = 5,
    UNBOX_RUNE = 6,
    UNBOX_GACHA_RUNE = 7,
    UNBOX_GACHA_ITEM = 8,
    UNBOX_GACHA_DOLL = 9,
    COMPOSE_RUNE = 10,
    COMPOSE_SKILL_STONE = 11,
    UNBOX_GACHA_ARTIFACT = 12,
    PHANTOM = 13,
    MONSTER_RELATIONSHIP = 14,
    SOUL_STONE = 15,
    UNBOX_GACHA_FOOD = 16,
    BEAST_DEMON = 17);

}  // namespace ember
