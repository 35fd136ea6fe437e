#pragma once

#include "sdk/cloud/CloudRequests.h"
#include "sdk/cloud/final_tower/FinalTowerRecords.h"

namespace ember::vantel {

/// The final tower's global ranking: a slice of it, and the report of a new highest floor. Both share one
/// path, told apart by the verb. A failed read ends with an error.
class FinalTowerRequests : public CloudRequests {
public:
    using CloudRequests::CloudRequests;

    /// Both ends count from 0 and are included.
    Task<ResponseFinalTowerRank> RequestFinalTowerRank(int start, int stop, CancellationToken token) const;
    Task<ResponseFinalTowerRank> RequestSaveFinalTowerRank(int pFloor, CancellationToken token) const;
};

}  // namespace ember::vantel
