#pragma once

#include "engine/base/Enum.h"

namespace ember {

/// The player's settings. Switches are 1 or 0; the volumes and the shake power run from 0 to 1.
NAMED_ENUM(OptionType,
    NONE,
    RESOLUTION,
    FRAME_RATE,
    BGM,
    SFX,
    NOTIFICATION,
    SHAKE_POWER,
    SKILL_IMPACT,
    ITEM_ACQUIRE_INFO,
    AUTO_USE_EXP_POTION,
    AUTO_USE_GOLD_POTION,
    TURN_ON_ENCHANT_EFFECT,
    TURN_ON_REDDOT_SYSTEM,
    SHOW_RANKING,
    TURN_ON_DAMAGE_TEXT,
    TURN_ON_QUEST_INFO,
    TURN_ON_AUTO_SLEEP,
    TURN_ON_SKILL_EFFECT,
    TURN_ON_WEB_VIEW,
    MAX_EQUIPMENT_COUNT,
    TURN_ON_PHANTOM_SKILL,
    NUMBER_FORMAT,
    TURN_ON_LOBBY_ARTICLE,
    TURN_ON_LOBBY_MAIL,
    TURN_ON_SKILL_UI_LOCK,
    AUTO_EQUIP_SKILL,
);

}  // namespace ember
