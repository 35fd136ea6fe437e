#pragma once

#include "engine/base/Enum.h"

namespace ember {

/// What using an item opens or grants, and so what its `LinkId` points at.
NAMED_ENUM(ItemLinkType,
    NONE = 0,
    SUMMON_ITEM = 1,
    SUMMON_RUNE = 2,
    SKILL_BOOK = 3,
    GACHA_ITEM = 4,
    GACHA_RUNE = 5,
    BUFF_POTION = 6,
    OFFLINE_REWARD = 7,
    OFFLINE_REWARD_QUARTER = 8,
    GACHA_DOLL = 9,
    RESET_RELIC = 10,
    STAT_BOOK = 11,
    GACHA_ARTIFACT = 12,
    ADD_SOCKET_TO_EQUIPMENT = 13,
    BLESSED_EQUIPMENT_UPGRADE = 14,
    OFFLINE_EXP_POTION_1_HOUR = 15,
    OFFLINE_EXP_POTION_100_HOUR = 16,
    RESET_ORDEAL_DUNGEON = 17,
    NORMAL_EQUIPMENT_UPGRADE = 18,
    GACHA_FOOD = 19,
    SKILL_STONE = 20,
    ServerRandomBox = 21,
    ServerFixedBox = 22,
    ORB_SCROLL = 23,
    RUNE = 24);

}  // namespace ember
