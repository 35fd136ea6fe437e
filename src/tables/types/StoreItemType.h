#pragma once

#include "engine/base/Enum.h"

namespace ember {

/// The store tab that a product is listed under.
NAMED_ENUM(StoreItemType,
    SUMMON = 0,
    NORMAL = 1,
    CASH = 2,
    GEM = 3,
    BOSS_RAID = 4,
    SKILL_STONE = 5,
    EVENT = 6,
    BOSS_RAID_2 = 7,
    THANKS_GIVING_EVENT = 8,
    BOSS_RAID_3 = 9,
    SPECIAL_EVENT_2022_WINTER = 10,
    MONSTER_RELATIONSHIP = 11,
    MILEAGE = 12,
    BOSS_RAID_4 = 13,
    BOSS_RAID_5 = 14,
    BOSS_RAID_6 = 15,
    INSTANTPACKAGE = 16,
    GUILDSTORE = 17,
    SUPERNOVA_STORE = 18,
    SUPERNOVA_REDGEM_STORE = 19,
    BLOODSTORE = 20,
    BATTLEPASS_STORE = 21);

}  // namespace ember
