#pragma once

#include <string>

namespace ember {

/// What an ad network tells of one ad.
struct AdInfo {
    std::string adUnitId;
    std::string networkName;
    std::string placement;
    double revenue = 0;
};

/// The reports of the ads mediation SDK, on the main thread.
class AdNetworkListener {
public:
    virtual ~AdNetworkListener() = default;

    virtual void OnSdkInitialized() = 0;
    virtual void OnRewardedAdLoadedEvent(const std::string& adUnitId, const AdInfo& info) = 0;
    virtual void OnRewardedAdLoadFailedEvent(const std::string& adUnitId, const std::string& error) = 0;
    virtual void OnRewardedAdDisplayFailedEvent(const std::string& adUnitId, const std::string& error) = 0;
    virtual void OnRewardedAdDisplayedEvent(const std::string& adUnitId, const AdInfo& info) = 0;
    virtual void OnRewardedAdClickedEvent(const std::string& adUnitId, const AdInfo& info) = 0;
    virtual void OnRewardedAdHiddenEvent(const std::string& adUnitId, const AdInfo& info) = 0;
    virtual void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const AdInfo& info) = 0;
    virtual void OnRewardedAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& info) = 0;
};

/// The ads mediation SDK: it loads rewarded ads for a unit and shows them.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    /// The listener must outlive the network.
    virtual void SetListener(AdNetworkListener* listener) = 0;
    virtual void SetSdkKey(const std::string& sdkKey) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void InitializeSdk() = 0;
    virtual void SetCreativeDebuggerEnabled(bool enabled) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;
};

}  // namespace ember
