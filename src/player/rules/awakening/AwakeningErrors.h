#pragma once

#include "engine/base/Enum.h"

namespace ember {

/// Why a class is not open to awakening.
NAMED_ENUM(CheckActivatedAwakeCharacterErrorType,
    NONE = 0,
    NEED_OPEN_CHARACTER_ABILITY_ALL = 1,
    NEED_TO_CLEAR_STAGE = 2,
    NEED_TO_AWAKE_PREV_CHARACTER = 3,
);

/// Why a class cannot gain an awakening level. It begins with the reasons above, under the same numbers.
NAMED_ENUM(CanAwakeCharacterErrorType,
    NONE = 0,
    NEED_OPEN_CHARACTER_ABILITY_ALL = 1,
    NEED_TO_CLEAR_STAGE = 2,
    NEED_TO_AWAKE_PREV_CHARACTER = 3,
    NOT_AWAKEN_CHARACTER = 4,
    NOT_ENOUGH_COST = 5,
    IS_MAX_AWAKE = 6,
    TABLE_ERROR = 7,
    UNKOWN_ERROR = 8,
);

/// Why a class cannot draw an awakening ability.
NAMED_ENUM(CanResetCharacterAwakeAbilityErrorType,
    NONE = 0,
    NEED_TO_AWAKE_CHARACTER = 1,
    NOT_ENOUGH_COST = 2,
    IS_MAX_ABILITY_LEVEL = 3,
    TABLE_ERROR = 4,
    UNKOWN_ERROR = 5,
);

}  // namespace ember
