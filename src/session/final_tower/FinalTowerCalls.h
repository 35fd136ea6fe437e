#pragma once

#include "sdk/cloud/final_tower/FinalTowerRecords.h"
#include "session/SessionCalls.h"

namespace ember {

/// The final tower's global ranking on the server.
class FinalTowerCalls : public SessionCalls {
public:
    using SessionCalls::SessionCalls;

    Task<vantel::ResponseFinalTowerRank> AsyncFinalTowerRank(int start, int stop);
    Task<vantel::ResponseFinalTowerRank> AsyncSaveFinalTowerRank(int floor);
};

}  // namespace ember
