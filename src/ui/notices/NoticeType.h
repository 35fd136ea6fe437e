/*
 * Numbers the kinds of toast, by which UINoticeManager picks a template and a pool.
 */
#pragma once

#include "engine/base/Enum.h"

namespace ember {

NAMED_ENUM(NoticeType,
    DEFAULT = 0,
    ITEM = 1,
    SKILL = 2,
    DOLL = 3,
    BOSS_DOLL = 4,
    USER_PASSIVE = 5,
    RUNE = 7,
    STAT_UPGRADE = 8,
    LEVEL_UP = 9,
    IMAGE = 10,
    ENTER_WAIT = 11);

}  // namespace ember
