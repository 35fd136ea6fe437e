#pragma once

#include "engine/base/Enum.h"

namespace ember {

/// When a piece of equipment may fire its skill.
NAMED_ENUM(EquipmentSkillTriggerType,
    NORMAL_ATTACK = 1,
    GET_DAMAGE = 2);

}  // namespace ember
