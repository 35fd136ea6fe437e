#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "services/ads/AdNetwork.h"
#include "services/ads/AdsManager.h"

namespace ember {

/// The ads manager over the mediation SDK that the game uses. Where no SDK can serve, the placeholder
/// network stands in.
class ApplovinMaxManager : public AdsManager, public AdNetworkListener {
public:
    /// The placeholder network needs neither; a real SDK takes them from the build's settings.
    static constexpr const char* SDK_KEY = "local";
    static constexpr const char* REWARDED_AD_UNIT_ID = "0000000000000000";
    static constexpr const char* PLATFORM_NAME = "AppLovin";

    ApplovinMaxManager();
    ~ApplovinMaxManager() override;

    /// The network that serves; the placeholder unless another is installed before the first use.
    static void InstallNetwork(std::unique_ptr<AdNetwork> network);

    AdsMediationType MediationType() const override { return AdsMediationType::ApplovinMax; }
    bool IsNoAds() const override { return isNoAds; }
    void SetIsNoAds(bool noAds) override { isNoAds = noAds; }
    bool IsRewardAdReady() const override;
    void InitSdk() override;
    void InitRewardAdCallback() override;
    void LoadRewardedAd() override;
    void ProcessShowRewardAd() override;
    void RequestATT(std::function<void()> callBack) override;
    void OnATTResponse(const std::string& statusText) override;
    int GetATTState() const override;
    void AppSettings() override;

    // The SDK's reports
    void OnSdkInitialized() override;
    void OnRewardedAdLoadedEvent(const std::string& adUnitId, const AdInfo& info) override;
    void OnRewardedAdLoadFailedEvent(const std::string& adUnitId, const std::string& error) override;
    void OnRewardedAdDisplayFailedEvent(const std::string& adUnitId, const std::string& error) override;
    void OnRewardedAdDisplayedEvent(const std::string& /*adUnitId*/, const AdInfo& /*info*/) override {}
    void OnRewardedAdClickedEvent(const std::string& /*adUnitId*/, const AdInfo& /*info*/) override {}
    void OnRewardedAdHiddenEvent(const std::string& adUnitId, const AdInfo& info) override;
    void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const AdInfo& info) override;
    void OnRewardedAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& info) override;

private:
    Task<> StartSdk();
    Task<> AskForTracking(std::function<void()> callBack);

    std::unique_ptr<AdNetwork> network;
    bool isNoAds = false;
    bool reportsSubscribed = false;
    std::function<void()> attCallBack;
};

}  // namespace ember
