#pragma once

#include "engine/base/Enum.h"

namespace ember {

/// The timed buffs to gold, experience and drops.
NAMED_ENUM(BuffEffectType,
    NONE = 0,
    POTION_GOLD_AMOUNT_UP = 1,
    POTION_EXP_UP = 2,
    POTION_ITEM_CHANCE_UP = 3,
    AD_GOLD_AMOUNT_UP = 100,
    AD_EXP_UP = 101,
    NEWBIE_GOLD_AMOUNT_UP = 200,
    NEWBIE_EXP_UP = 201,
    NEW_SERVER_GOLD_AMOUNT_UP = 300,
    NEW_SERVER_EXP_AMOUNT_UP = 301,
);

}  // namespace ember
