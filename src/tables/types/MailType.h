#pragma once

#include "engine/base/Enum.h"

namespace ember {

/// What kind of thing a reward line grants. `Normal` is an item.
NAMED_ENUM(MailType,
    Normal = 0,
    Soul = 1,
    Vip = 2,
    Wing = 3,
    Orb = 4,
    Ego = 5,
    Carriage = 6,
    SeasonPass = 7,
    SpecialAppearance = 8,
    MissionPass = 9,
    BeastDemon = 10,
    PackageItem = 11,
    NewUserGuideEvent = 12);

}  // namespace ember
