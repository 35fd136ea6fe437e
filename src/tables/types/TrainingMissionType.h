#pragma once

#include "engine/base/Enum.h"

namespace ember {

/// What a step of the training asks for. `COMPLETE` ends the chain.
NAMED_ENUM(TrainingMissionType,
    LEVEL_UP = 10,
    USE_STAT_POINT = 20,
    ACQUIRE_ABILITY = 21,
    UPGRADE_STAT = 22,
    STAT_AGI_LEVEL = 23,
    MANUFACTURE_ITEM = 30,
    EQUIP_ITEM = 31,
    UPGRADE_ITEM = 32,
    UPGRADE_ITEM_ALL_PLUS_4 = 33,
    EQUIP_ITEM_PLUS_4 = 34,
    GACHA_SKILL = 40,
    LEARN_SKILL = 41,
    EQUIP_SKILL = 42,
    EQUIP_SKILL_ALL = 43,
    GACHA_DOLL = 50,
    SUMMON_DOLL = 51,
    GACHA_RUNE = 60,
    EQUIP_RUNE = 61,
    ENCHANT_RUNE = 63,
    ENCHANT_RUNE_ALL_PLUS = 64,
    ENCHANT_RUNE2 = 65,
    CLEAR_SIEGE = 72,
    CLEAR_PROMOTION = 73,
    CLEAR_THEME_BOSS = 74,
    ACQUIRE_MYSTERIC_POWER = 90,
    ARRIVE_STAGE = 100,
    KILL_MONSTER = 110,
    USE_EXCHANGE = 120,
    ADD_BOSS_DOLL = 130,
    USER_PASSIVE = 140,
    BUY_ITEM = 150,
    START_PRODUCE_SIEGE_ITEM = 160,
    COMPLETE = 9999);

}  // namespace ember
