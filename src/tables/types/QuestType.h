#pragma once

#include "engine/base/Enum.h"

namespace ember {

/// What a quest counts. It is also the id of its row.
NAMED_ENUM(QuestType,
    LEVEL_UP = 10,
    GET_ITEM_COUNT = 20,
    GACHA_DOLL = 30,
    COMPOSE_DOLL = 40,
    MANUFACTURE_ITEM = 50,
    ENCHANT_ITEM = 60,
    USE_EXCHANGE = 70,
    KILL_MONSTER = 80,
    GACHA_RUNE = 90,
    COMPOSE_RUNE = 91,
    CLEAR_NORMAL_STAGE = 100,
    GACHA_SKILL = 110,
    UPGRADE_SKILL = 111,
    CLEAR_THEME_BOSS = 120,
    CLEAR_GOLD_DUNGEON = 130,
    CLEAR_MATERIAL_DUNGEON = 140,
    CLEAR_DARK_TOWER = 150,
    CLEAR_DRAGON_DUNGEON = 160,
    CLEAR_MIDDLE_BOSS = 170,
    CLEAR_RUNE_DUNGEON = 180,
    CLEAR_EXP_DUNGEON = 190,
    CLEAR_WORLD_BOSS = 200,
    PLAY_TIME = 210,
    CRAFTING_ITEM = 220,
    UPGRADE_STAT = 230,
);

}  // namespace ember
