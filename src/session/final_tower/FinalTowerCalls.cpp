/*
 * Reads a range of the final tower's ranking and sends in a floor; both answer with the same
 * record type, so one handler can serve both.
 */
#include "session/final_tower/FinalTowerCalls.h"

#include "sdk/cloud/final_tower/FinalTowerRequests.h"

namespace ember {

Task<vantel::ResponseFinalTowerRank> FinalTowerCalls::AsyncFinalTowerRank(int start, int stop) {
    return Cloud<vantel::FinalTowerRequests>().RequestFinalTowerRank(start, stop, Token());
}

Task<vantel::ResponseFinalTowerRank> FinalTowerCalls::AsyncSaveFinalTowerRank(int floor) {
    return Cloud<vantel::FinalTowerRequests>().RequestSaveFinalTowerRank(floor, Token());
}

}  // namespace ember
