#pragma once

#include <optional>
#include <vector>

#include "sdk/cloud/CloudRequests.h"
#include "sdk/cloud/hidden_temple/HiddenTempleRecords.h"

namespace ember::vantel {

/// The hidden temple: its altars, and the orbs offered to raise one. A read whose transfer fails gives
/// nothing and raises no event.
class HiddenTempleRequests : public CloudRequests {
public:
    using CloudRequests::CloudRequests;

    Task<std::optional<ResponseGetMyHiddenTemple>> RequestGetMyHiddenTemple(CancellationToken token) const;
    /// `altarLevelDataIndex` is the id of the level row that the offering reaches. The answer is the bare
    /// envelope: the caller raises the altar on a success.
    Task<ResponseBase> RequestHiddenTempleRegister(int altarId, int altarLevelDataIndex,
                                                   std::vector<int> orbPkIds, CancellationToken token) const;
};

}  // namespace ember::vantel
