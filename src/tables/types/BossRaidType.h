#pragma once

#include "engine/base/Enum.h"

namespace ember {

/// The boss raids.
NAMED_ENUM(BossRaidType,
    NONE = 0,
    RAID_1 = 1,
    RAID_2 = 2,
    RAID_3 = 3,
    RAID_4 = 4,
    RAID_5 = 5,
    RAID_6 = 6,
    RAID_100 = 100,
    GUILD_RAID_1 = 200);

}  // namespace ember
