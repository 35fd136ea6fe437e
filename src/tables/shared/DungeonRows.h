#pragma once

#include "tables/shared/ContentGate.h"

namespace ember {
class Fields;
}

namespace ember::vantel {

/// The settings of the boss raid.
struct RaidConstData {
    float raidResultTimeLimit = 0;  // countdown in seconds of the boss raid result popup

    void Describe(Fields& f);
};

/// The final tower's tries, tickets and ranking.
struct FinalTowerConstData : ContentGate {
    int adTryCount = 0;  // a day
    int chargeTicketCount = 0;
    int limitedTimeSeconds = 0;
    int maxRank = 0;            // last rank of the list, from 1
    int minRank = 0;            // first rank of the list, from 1
    float resultTimeLimit = 0;  // countdown in seconds of the tower's result popup

    void Describe(Fields& f);
};

/// A floor of the final tower, in ascending order.
struct FinalTowerDungeonData {
    int id = 0;
    int enterCostId = 0;
    int enterCostValue = 0;
    int fastSweepMinStage = 0;
    int floor = 0;
    int mailBundleId = 0;
    int repeatMailBundleId = 0;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
