#pragma once

#include "sdk/cloud/DemonGrowthRecords.h"

namespace ember {
class Fields;
}

// What the server keeps of this feature for a player, as the load of another player brings it.

namespace ember::vantel {

/// One wing.
struct WingDto {
    int wingId = 0;
    int count = 0;
    int level = 0;

    void Describe(Fields& f);
};

/// The demon wing, which grows the wings.
struct DemonWingDto : DemonGrowthDto {};

}  // namespace ember::vantel
