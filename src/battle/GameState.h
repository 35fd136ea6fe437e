#pragma once

#include "engine/base/Enum.h"

namespace ember {

/// Where the fight of the main scene stands. Only `GameManager::SetState` changes it.
NAMED_ENUM(GameState,
    NONE = 0,
    START = 1,
    ROUNDING = 2,
    CLEAR = 3,
    GAME_OVER = 4,
    RESURRECTION = 5,
    WAITING = 6,
    END = 7);

/// How a fight ended, as a state change carries it.
NAMED_ENUM(GameResult,
    FAIL = 0,
    SUCCESS = 1,
    CLEAR = 2,
    GIVE_UP = 3,
    NONE = 4);

/// The outcome of a fight of two player fighters.
NAMED_ENUM(PVPState,
    NONE = 0,
    USER_WIN = 1,
    ENEMY_WIN = 2);

}  // namespace ember
