#pragma once

#include "sdk/cloud/DemonGrowthRecords.h"

namespace ember {
class Fields;
}

// What the server keeps of this feature for a player, as the load of another player brings it.

namespace ember::vantel {

/// One soul.
struct SoulDto {
    int soulId = 0;
    int count = 0;
    int level = 0;
    int expeditionExp = 0;
    int expeditionLevel = 0;

    void Describe(Fields& f);
};

/// The demon deal, which grows the souls.
struct DemonDealDto : DemonGrowthDto {};

}  // namespace ember::vantel
