#pragma once

#include <functional>
#include <set>

#include "engine/async/Object.h"
#include "engine/async/Task.h"
#include "services/ads/AdNetwork.h"

namespace ember {

/// The ad network of a game that shows no one else's ads: its ad is a placeholder screen that plays for a few
/// seconds and rewards the player who watches it to the end. It loads in a moment and earns nothing.
class PlaceholderAdNetwork : public AdNetwork, public Object {
public:
    /// Plays the ad, and answers at its close whether it was watched to the end.
    using Play = std::function<void(std::function<void(bool)>)>;

    static constexpr double LOAD_SECONDS = 0.5;
    static constexpr const char* NETWORK_NAME = "Placeholder";

    /// By default the placeholder ad screen plays.
    PlaceholderAdNetwork();
    explicit PlaceholderAdNetwork(Play play);

    void SetListener(AdNetworkListener* newListener) override { listener = newListener; }
    void SetSdkKey(const std::string& /*sdkKey*/) override {}
    void SetUserId(const std::string& /*userId*/) override {}
    void InitializeSdk() override;
    void SetCreativeDebuggerEnabled(bool /*enabled*/) override {}
    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    void LoadRewardedAd(const std::string& adUnitId) override;
    void ShowRewardedAd(const std::string& adUnitId) override;

private:
    Task<> Load(std::string adUnitId);
    void OnClosed(const std::string& adUnitId, bool rewarded);
    AdInfo InfoOf(const std::string& adUnitId) const;

    Play play;
    AdNetworkListener* listener = nullptr;
    std::set<std::string> loaded;
};

}  // namespace ember
