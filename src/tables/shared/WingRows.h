#pragma once

#include "tables/shared/CompanionRows.h"
#include "tables/shared/ContentGate.h"

namespace ember {
class Fields;
}

namespace ember::vantel {

/// When wings open.
struct WingConstData : ContentGate {};

/// A pair of wings.
struct WingData : CollectibleData {
    bool isLock = false;  // left out of every list
    int orbCount = 0;     // orb slots

    void Describe(Fields& f);
};

/// One level of a pair of wings.
struct WingUpgradeData : CompanionUpgradeData {
    int soulSkillId = 0;  // below 0 for none
    int wingId = 0;

    void Describe(Fields& f);
};

/// One level of the demon wing, whose grades reward wings.
struct DemonWingData : DemonGradeData {
    int rewardWingId = 0;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
