#pragma once

#include "engine/base/Enum.h"

namespace ember::vantel {

/// What a pass mission or an event quest counts.
NAMED_ENUM(MissionPassMissionType,
    Undefined = -1,
    UseServerCurrency = 0,
    UseChallengeKey = 1,
    SummonDoll = 2,
    SummonSkill = 3,
    SummonAccessory = 4,
    InputChat = 5,
    ChallengeBattlefield = 6,
    ClearSoulDungeon = 7,
    ClearBossRaid = 8,
    Fishing = 9,
    UseLure = 10,
    GetFishingPoint = 11,
    UseFancyWine = 12,
    ReachLevel = 13,
    ChallengeArena = 14,
    UseSpeedMode = 15,
    Mining = 16,
    GuildDonation = 17,
    ClearGuildDungeon = 18,
    UseHotTime = 19,
    ClearStage = 20,
    Promote = 21,
    KillAdBird = 22,
    ClearFieldBoss = 23,
    ExpPotion = 24,
    ClearExpDungeon = 25,
    EquipLegendAccessory = 26,
    EquipHeroEquipment = 27,
    UseDemonDeal1 = 28,
    EquipSoul = 29,
    UseSleepingPill = 30,
    OwnLegendDoll = 31,
    OwnMythSkill = 32,
    OwnMythDoll = 33,
);

}  // namespace ember::vantel
