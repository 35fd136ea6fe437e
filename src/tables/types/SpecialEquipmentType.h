#pragma once

#include "engine/base/Enum.h"

namespace ember {

/// The families of special equipment.
NAMED_ENUM(SpecialEquipmentType,
    CLOAK_1 = 0,
    BELT_1 = 1,
    CLOAK_2 = 2,
    BELT_2 = 3,
    WAND_1 = 4,
    WAND_2 = 5,
    GUN_1 = 6,
    GUN_2 = 7,
    ETC_1 = 8,
    NEW_ETC0 = 9,
    NEW_ETC1 = 10,
    CLOAK_3 = 11,
    BELT_3 = 12,
    CLOAK_4 = 13,
    BELT_4 = 14,
    WAND_3 = 15,
    WAND_4 = 16,
    GUN_3 = 17,
    GUN_4 = 18,
    ETC_2 = 19);

}  // namespace ember
