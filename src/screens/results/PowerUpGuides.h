#pragma once

#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/TextId.h"

namespace ember {

/// A growth step that a lost fight may point the player to.
NAMED_ENUM(PowerUpGuideType,
    LEVEL_UP = 0,
    USE_STAT_POINT = 1,
    UPGRADE_STAT = 2,
    TRY_PROMOTION = 3,
    RESET_ABILITY = 4,
    ACQUIRE_MYSTERIC_POWER = 5,
    ACQUIRE_USER_PASSIVE = 6,
    MANUFACTURE_ITEM = 7,
    EQUIP_EQUIPMENT = 8,
    UPGRADE_EQUIPMENT = 9,
    CRAFT_EQUIPMENT = 10,
    REGISTER_EQUIPMENT_COLLECTION = 11,
    EQUIP_RUNE = 12,
    UPGRADE_RUNE = 13,
    GACHA_RUNE = 14,
    EQUIP_SKILL = 15,
    UPGRADE_SKILL = 16,
    AROUSE_SKILL = 17,
    EQUIP_DOLL = 18,
    GACHA_DOLL = 19,
    USE_BOSS_DOLL_STAT_POINT = 20,
    EQUIP_BOSS_DOLL_EQUIPMENT = 21,
    RESET_BOSS_DOLL_ABILITY = 22,
    CLEAR_STAGE = 23);

namespace PowerUpGuides {

/// Those that the player can take now, in the order of the type, then the fillers, up to `slotCount`.
std::vector<PowerUpGuideType> Find(int slotCount);

bool Holds(PowerUpGuideType type);

/// Empty when it has none.
std::string IconOf(PowerUpGuideType type);
TextId DescOf(PowerUpGuideType type);

/// Whether the guide leads to a screen of the game, which `Open` brings up; the others mean fighting on.
bool Leads(PowerUpGuideType type);
void Open(PowerUpGuideType type);

}  // namespace PowerUpGuides
}  // namespace ember
