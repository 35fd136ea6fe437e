/*
 * Finishes with nullopt whatever the flag, so no reward reaches the caller.
 */
#include "player/ports/SpiritBlessing.h"

namespace ember {

Task<std::optional<RespenseAppTrackingIsRewardDto>> RequestAppTrackingApproval(bool) {
    co_return std::nullopt;
}

}  // namespace ember
