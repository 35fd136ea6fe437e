#pragma once

#include "tables/shared/CompanionRows.h"
#include "tables/shared/ContentGate.h"

namespace ember {
class Fields;
}

namespace ember::vantel {

/// When souls open, and the tries at the soul dungeon.
struct SoulConstData : ContentGate {
    int adTryCount = 0;  // most soul dungeon tries through an advertisement
    int dungeonCostId = 0;
    int freeTryCount = 0;           // most free soul dungeon tries
    float soulResultTimeLimit = 0;  // seconds that the soul dungeon's result screen counts down

    void Describe(Fields& f);
};

/// A soul.
struct SoulData : CollectibleData {
    int orbCount = 0;  // orb slots

    void Describe(Fields& f);
};

/// One level of a soul.
struct SoulUpgradeData : CompanionUpgradeData {
    int soulId = 0;
    int soulSkillId = 0;  // below 0 for none

    void Describe(Fields& f);
};

/// One level of the demon deal, whose grades reward souls.
struct DemonDealData : DemonGradeData {
    int rewardSoulId = 0;

    void Describe(Fields& f);
};

/// A level of the soul dungeon.
struct SoulTowerDungeonData {
    int id = 0;
    int mailBundleId = 0;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
