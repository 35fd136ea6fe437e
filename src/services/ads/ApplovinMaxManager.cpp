/*
 * Connects AdsManager to an AdNetwork for one rewarded ad unit, passing calls down to the network
 * and its reports up to the base class. InitSdk registers this object as the listener and starts a
 * wait for SingularEventManager; after that the network is initialised, and its OnSdkInitialized
 * report sets reportsSubscribed and asks for the first ad. Rewarded-ad reports that come before
 * the flag is set are dropped.
 */
#include "services/ads/ApplovinMaxManager.h"

#include "core/log/DebugWrapper.h"
#include "engine/async/Wait.h"
#include "engine/base/Parse.h"
#include "engine/base/Resettable.h"
#include "services/ads/PlaceholderAdNetwork.h"
#include "services/ads/TrackingConsentPrompt.h"
#include "services/analytics/SingularEventManager.h"
#include "tables/GameVariables.h"

namespace ember {
namespace {

Resettable<std::unique_ptr<AdNetwork>> installedNetwork;

}  // namespace

// Takes the installed network out of the slot, so a manager built later gets the placeholder
// unless another network is installed in between.
ApplovinMaxManager::ApplovinMaxManager()
    : network(*installedNetwork ? std::move(*installedNetwork) : std::make_unique<PlaceholderAdNetwork>()) {}

ApplovinMaxManager::~ApplovinMaxManager() {
    // The network holds a plain pointer to this object, so the link is cut before the members are
    // destroyed.
    network->SetListener(nullptr);
}

void ApplovinMaxManager::InstallNetwork(std::unique_ptr<AdNetwork> newNetwork) {
    *installedNetwork = std::move(newNetwork);
}

bool ApplovinMaxManager::IsRewardAdReady() const {
    return network->IsRewardedAdReady(REWARDED_AD_UNIT_ID);
}

void ApplovinMaxManager::InitSdk() {
    // HasInit holds from here on, before the network has reported; until an ad is loaded, it is
    // the readiness check in ShowAd that turns requests away.
    SetHasInit(true);
    // Must come before StartSdk: the placeholder reports from inside InitializeSdk, and without a
    // listener that report, and the first load with it, would be lost.
    network->SetListener(this);
    network->SetSdkKey(SDK_KEY);
    network->SetUserId(GameVariables::DefaultAuthKey());
    StartSdk();
}

Task<> ApplovinMaxManager::StartSdk() {
    co_await WaitUntil(&SingularEventManager::IsInitialized);
    network->InitializeSdk();
    network->SetCreativeDebuggerEnabled(false);
}

void ApplovinMaxManager::OnSdkInitialized() {
    DebugWrapper::Log("The ads SDK is initialised");
    InitRewardAdCallback();
    SetHasInit(true);
}

void ApplovinMaxManager::InitRewardAdCallback() {
    // Set before the load, so that a network that answers at once is heard too.
    reportsSubscribed = true;
    LoadRewardedAd();
}

void ApplovinMaxManager::LoadRewardedAd() {
    network->LoadRewardedAd(REWARDED_AD_UNIT_ID);
}

void ApplovinMaxManager::ProcessShowRewardAd() {
    network->ShowRewardedAd(REWARDED_AD_UNIT_ID);
}

void ApplovinMaxManager::RequestATT(std::function<void()> callBack) {
    AskForTracking(std::move(callBack));
}

// Takes the callback by value because the coroutine can still be waiting after its caller has
// returned.
Task<> ApplovinMaxManager::AskForTracking(std::function<void()> callBack) {
    co_await WaitUntil(&SingularEventManager::IsInitialized);
    TrackingConsentPrompt::Request(std::move(callBack));
}

int ApplovinMaxManager::GetATTState() const {
    return TrackingConsentPrompt::State();
}

void ApplovinMaxManager::OnATTResponse(const std::string& statusText) {
    DebugWrapper::LogFormat("The tracking consent is {0}", TryParseInt(statusText).value_or(0));
    std::function<void()> callback = std::move(attCallBack);
    attCallBack = nullptr;
    if (callback) {
        callback();
    }
}

void ApplovinMaxManager::AppSettings() {
    DebugWrapper::Log("iOS 디바이스에서만 설정 열기 동작 가능");
}

void ApplovinMaxManager::OnRewardedAdLoadedEvent(const std::string& /*adUnitId*/, const AdInfo& /*info*/) {
    if (reportsSubscribed) {
        OnRewardedAdLoaded();
    }
}

void ApplovinMaxManager::OnRewardedAdLoadFailedEvent(const std::string& /*adUnitId*/,
                                                     const std::string& error) {
    if (reportsSubscribed) {
        DebugWrapper::LogFormat("A rewarded ad failed to load: {0}", error);
        OnRewardedAdFail();
    }
}

// Ends the request with NOT_PAID unless the reward was earned, and schedules a fresh load just as
// a failed load does.
void ApplovinMaxManager::OnRewardedAdDisplayFailedEvent(const std::string& /*adUnitId*/,
                                                        const std::string& error) {
    if (reportsSubscribed) {
        DebugWrapper::LogFormat("A rewarded ad failed to show: {0}", error);
        OnRewardedAdFail();
    }
}

void ApplovinMaxManager::OnRewardedAdHiddenEvent(const std::string& /*adUnitId*/, const AdInfo& /*info*/) {
    if (reportsSubscribed) {
        OnRewardAdHidden();
    }
}

void ApplovinMaxManager::OnRewardedAdReceivedRewardEvent(const std::string& /*adUnitId*/,
                                                         const AdInfo& /*info*/) {
    if (reportsSubscribed) {
        OnRewardAdReceivedReward();
    }
}

void ApplovinMaxManager::OnRewardedAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& info) {
    if (reportsSubscribed) {
        OnRewardAdRevenuePaid(adUnitId, info.networkName, info.placement, info.revenue);
    }
}

}  // namespace ember
