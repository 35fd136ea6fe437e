/*
 * Lets the attribution step pass straight through to its continuation, while the three offers drop
 * theirs unrun. The approval request completes with no value, so its optional must be tested
 * first.
 */
#include "player/ports/SpiritBlessing.h"

namespace ember {

Task<std::optional<RespenseAppTrackingIsRewardDto>> RequestAppTrackingApproval(bool) {
    co_return std::nullopt;
}

void CheckSpiritBlessingAttribution(std::function<void()> then) {
    // Runs the continuation before this function returns, on the caller's stack. It must hold a
    // target, because calling an empty std::function throws.
    then();
}

void OfferSpiritBlessingAfterTutorial(std::function<void()>) {}

void OfferSpiritBlessingAfterLoading(std::function<void()>) {}

void OfferSpiritBlessingForAd(std::function<void()>) {}

}  // namespace ember
