#include "session/app_tracking/AppTrackingCalls.h"

#include "player/ports/SpiritBlessing.h"
#include "sdk/cloud/app_tracking/AppTrackingRequests.h"
#include "session/QXVantelManager.h"

namespace ember {

Task<vantel::RespenseAppTrackingApprovalDto> AppTrackingCalls::AsyncAppTrackingApproval() {
    return Cloud<vantel::AppTrackingRequests>().AsyncAppTrackingApproval(Token());
}

Task<vantel::RespenseAppTrackingIsRewardDto> AppTrackingCalls::RequestAppTrackingApproval(bool approval) {
    return Cloud<vantel::AppTrackingRequests>().RequestAppTrackingApproval(approval, Token());
}

Task<std::optional<RespenseAppTrackingIsRewardDto>> RequestAppTrackingApproval(bool approval) {
    QXVantelManager* session = QXVantelManager::Find();
    if (!session) {
        co_return std::nullopt;
    }
    const vantel::RespenseAppTrackingIsRewardDto answer =
        co_await session->Of<AppTrackingCalls>().RequestAppTrackingApproval(approval);
    co_return RespenseAppTrackingIsRewardDto{.successCode = answer.successCode,
                                             .isRewarded = answer.isRewarded};
}

}  // namespace ember
