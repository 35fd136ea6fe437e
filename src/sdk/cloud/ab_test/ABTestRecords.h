#pragma once

#include <string>
#include <vector>

#include "sdk/cloud/CloudRecords.h"

namespace ember::vantel {

/// The variation of one A/B experiment that the player was given.
struct ExperimentDto {
    int experimentKey = 0;
    /// By name, "A" to "G".
    std::string variation;
    /// The A/B service's reason, or "byStaticData" when the experiment's table decided.
    std::string reason;

    void Describe(Fields& f);
};

/// Every variation that the server keeps for the player.
struct ResponseGetVariation : ResponseSuccessCodeBase {
    std::vector<ExperimentDto> list;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
