#pragma once

#include "engine/base/Enum.h"

// The settings that the options popup shows as rows of their own, in the order of both lists. Their names
// stand once, here, for `OptionType` and for the popup's rows alike.
#define OPTIONS_SHOWN_AS_ROWS                                                                                \
    FRAME_RATE, BGM, SFX, NOTIFICATION, SHAKE_POWER, SKILL_IMPACT, ITEM_ACQUIRE_INFO, AUTO_USE_EXP_POTION,   \
        AUTO_USE_GOLD_POTION, TURN_ON_ENCHANT_EFFECT, TURN_ON_REDDOT_SYSTEM, SHOW_RANKING,                   \
        TURN_ON_DAMAGE_TEXT, TURN_ON_QUEST_INFO, TURN_ON_AUTO_SLEEP, TURN_ON_SKILL_EFFECT, TURN_ON_WEB_VIEW, \
        MAX_EQUIPMENT_COUNT, TURN_ON_PHANTOM_SKILL
#define LOBBY_OPTIONS_SHOWN_AS_ROWS \
    TURN_ON_LOBBY_ARTICLE, TURN_ON_LOBBY_MAIL, TURN_ON_SKILL_UI_LOCK, AUTO_EQUIP_SKILL

/// A `NAMED_ENUM` whose list takes in the names above, which are expanded before they are named.
#define NAMED_ENUM_EXPANDED(Name, ...) NAMED_ENUM(Name, __VA_ARGS__)

namespace ember {

/// The player's settings. Switches are 1 or 0; the volumes and the shake power run from 0 to 1.
NAMED_ENUM_EXPANDED(OptionType, NONE, RESOLUTION, OPTIONS_SHOWN_AS_ROWS, NUMBER_FORMAT,
                    LOBBY_OPTIONS_SHOWN_AS_ROWS, );

}  // namespace ember
