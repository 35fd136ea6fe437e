/*
 * Plays the part of an ad SDK with a timer and a local screen. LoadRewardedAd puts the unit into
 * the loaded set after a short wait, ShowRewardedAd takes it out and plays, and OnClosed turns the
 * result into reports to the listener.
 */
#include "services/ads/PlaceholderAdNetwork.h"

#include "engine/async/Wait.h"
#include "services/ports/AdScreen.h"

namespace ember {

PlaceholderAdNetwork::PlaceholderAdNetwork() : PlaceholderAdNetwork(&PlayPlaceholderAd) {}

PlaceholderAdNetwork::PlaceholderAdNetwork(Play play) : play(std::move(play)) {}

void PlaceholderAdNetwork::InitializeSdk() {
    if (listener) {
        listener->OnSdkInitialized();
    }
}

bool PlaceholderAdNetwork::IsRewardedAdReady(const std::string& adUnitId) const {
    return loaded.contains(adUnitId);
}

void PlaceholderAdNetwork::LoadRewardedAd(const std::string& adUnitId) {
    Load(adUnitId);
}

// Owns its copy of the id, since the caller's reference may be gone when the delay ends.
Task<> PlaceholderAdNetwork::Load(std::string adUnitId) {
    co_await DelayRealtime(LOAD_SECONDS);
    loaded.insert(adUnitId);
    if (listener) {
        listener->OnRewardedAdLoadedEvent(adUnitId, InfoOf(adUnitId));
    }
}

void PlaceholderAdNetwork::ShowRewardedAd(const std::string& adUnitId) {
    // Showing uses the ad up: another show needs another load first.
    if (!loaded.erase(adUnitId)) {
        listener->OnRewardedAdDisplayFailedEvent(adUnitId, "No ad is loaded");
        return;
    }
    listener->OnRewardedAdDisplayedEvent(adUnitId, InfoOf(adUnitId));
    play(Callback(this, [this, adUnitId](bool rewarded) { OnClosed(adUnitId, rewarded); }));
}

void PlaceholderAdNetwork::OnClosed(const std::string& adUnitId, bool rewarded) {
    const AdInfo info = InfoOf(adUnitId);
    // The reward must be reported before the hidden event, because AdsManager takes a hidden ad
    // without a reward as closed early.
    if (rewarded) {
        listener->OnRewardedAdReceivedRewardEvent(adUnitId, info);
        listener->OnRewardedAdRevenuePaidEvent(adUnitId, info);
    }
    listener->OnRewardedAdHiddenEvent(adUnitId, info);
}

AdInfo PlaceholderAdNetwork::InfoOf(const std::string& adUnitId) const {
    return {.adUnitId = adUnitId, .networkName = NETWORK_NAME, .placement = {}, .revenue = 0};
}

}  // namespace ember
