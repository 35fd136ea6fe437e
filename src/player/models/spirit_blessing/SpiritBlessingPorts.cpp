/*
 * Passes the user state's calls through to the model and carries the tracking consent to the
 * server, giving the answer back in the type that the port declares.
 */
#include "player/models/spirit_blessing/SpiritBlessing.h"
#include "player/ports/SpiritBlessing.h"
#include "session/QXVantelManager.h"
#include "session/app_tracking/AppTrackingCalls.h"

// Where the user state reaches the spirit blessing's model.

namespace ember {

// The task is not awaited, so this may return before `then` has run.
void CheckSpiritBlessingAttribution(std::function<void()> then) {
    Player::SpiritBlessing::InitCheck(std::move(then));
}

void OfferSpiritBlessingAfterTutorial(std::function<void()> callBack) {
    Player::SpiritBlessing::TutorialOpenSpiritBlessingUI(std::move(callBack));
}

void OfferSpiritBlessingAfterLoading(std::function<void()> callBack) {
    Player::SpiritBlessing::LoadingEndOpenSpiritBlessingUI(std::move(callBack));
}

void OfferSpiritBlessingForAd(std::function<void()> callBack) {
    Player::SpiritBlessing::ADOpenSpiritBlessingUI(std::move(callBack));
}

Task<std::optional<RespenseAppTrackingIsRewardDto>> RequestAppTrackingApproval(bool approval) {
    QXVantelManager* session = QXVantelManager::Find();
    // No value means that no request was sent; a request that the server refused still gives a
    // value, with its successCode.
    if (!session) {
        co_return std::nullopt;
    }
    const vantel::RespenseAppTrackingIsRewardDto answer =
        co_await session->Of<AppTrackingCalls>().RequestAppTrackingApproval(approval);
    co_return RespenseAppTrackingIsRewardDto{.successCode = answer.successCode,
                                             .isRewarded = answer.isRewarded};
}

}  // namespace ember
