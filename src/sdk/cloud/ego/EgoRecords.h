#pragma once

#include "sdk/cloud/DemonGrowthRecords.h"

namespace ember {
class Fields;
}

// What the server keeps of this feature for a player, as the load of another player brings it.

namespace ember::vantel {

/// One ego.
struct EgoDto {
    int egoId = 0;
    int count = 0;
    int level = 0;

    void Describe(Fields& f);
};

/// The demon ego, which grows the egos.
struct DemonEgoDto : DemonGrowthDto {};

}  // namespace ember::vantel
