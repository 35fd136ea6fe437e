#pragma once

#include "engine/base/Enum.h"

namespace ember::vantel {

/// What a ranking event or a time-attack mission counts.
NAMED_ENUM(RankingEventMissionType,
    Undefined = -1,
    None = 0,
    NormalStageClear = 1,
    UseCurrency = 2,
    SummonSkill = 3,
    SummonDoll = 4,
    SummonRune = 5,
    SummonSkillStone = 6,
    SummonPantom = 7,
    LevelUpRelic = 8,
    LevelUpSpecialWeapon = 9,
    SummonCook = 10,
    SummonEvent = 11,
    ETC = 12,
    EgoDungeon = 13,
    SoulTower = 14,
);

}  // namespace ember::vantel
