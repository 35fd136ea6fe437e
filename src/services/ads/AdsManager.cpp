/*
 * Runs each rewarded-ad request from ShowAd to its completion callback, whichever mediation plays
 * the ad. ShowAd stores the callback and either ends the request at once or hands over to
 * ProcessShowRewardAd; after that the SDK's reports reach the On... handlers, which finish through
 * Complete. The stored callback doubles as the busy mark, and isRewardFlag tells the fail and
 * hidden handlers that a reward is already on its way.
 */
#include "services/ads/AdsManager.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/texts/Localization.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/base/Resettable.h"
#include "engine/json/Fields.h"
#include "services/ads/ApplovinMaxManager.h"
#include "services/analytics/AttributionService.h"
#include "services/analytics/FirebaseLogger.h"
#include "services/analytics/SingularEventManager.h"

namespace ember {
namespace {

constexpr TextId NOT_ENOUGH_ADS_TEXT{9962};

using MakeManager = std::unique_ptr<AdsManager> (*)();

// Null until InjectionSdkType or Install fills it. Find hands out that null, while Instance fills
// it first.
Resettable<std::unique_ptr<AdsManager>> instance;

/// The manager of each mediation that has one.
const std::map<AdsMediationType, MakeManager>& MediationTypeDic() {
    static const std::map<AdsMediationType, MakeManager> managers{
        {AdsMediationType::ApplovinMax,
         []() -> std::unique_ptr<AdsManager> { return std::make_unique<ApplovinMaxManager>(); }},
    };
    return managers;
}

}  // namespace

void ResponseAdViewData::Describe(Fields& f) {
    f("adViewCount", adViewCount);
}

AdsManager::~AdsManager() = default;

// A manager put in by Install is returned as it is; InitSdk runs here only when the slot was
// empty.
AdsManager& AdsManager::Instance() {
    if (!*instance) {
        InjectionSdkType(AdsMediationType::ApplovinMax);
        (*instance)->InitSdk();
    }
    return **instance;
}

AdsManager* AdsManager::Find() {
    return instance->get();
}

void AdsManager::Install(std::unique_ptr<AdsManager> manager) {
    *instance = std::move(manager);
}

void AdsManager::InjectionSdkType(AdsMediationType mediationType) {
    if (*instance) {
        return;
    }
    const auto found = MediationTypeDic().find(mediationType);
    if (found != MediationTypeDic().end()) {
        *instance = found->second();
        (*instance)->OnAwake();
    }
}

void AdsManager::ShowAd(Completion callback, bool isForce, LogAdType logAdType) {
    if (IsShowing()) {
        if (callback) {
            callback(AdNetworkErrorType::NOW_WATCHING, GetNotEnoughAdsMsg());
        }
        return;
    }

    // Stored only after the busy check, so a refused request leaves the running one's callback,
    // flag and placement untouched.
    showAdsComplete = std::move(callback);
    isRewardFlag = false;
    currentLogAdType = logAdType;
    // The order matters: a no-ads player is paid without an ad only once HasInit holds, and
    // isForce skips that shortcut so that an ad has to play.
    if (!HasInit()) {
        OnRewardAdNotReady();
    } else if (!isForce && IsNoAds()) {
        ProcessGiveReward();
    } else if (IsRewardAdReady()) {
        ProcessShowRewardAd();
    } else {
        OnRewardAdNotReady();
    }
}

void AdsManager::OnRewardAdNotReady() {
    LoadRewardedAd();
    Complete(AdNetworkErrorType::NOT_INITIALIZED, GetNotEnoughAdsMsg());
}

void AdsManager::ProcessGiveReward() {
    Complete(AdNetworkErrorType::NONE, "");
}

void AdsManager::IsAdPassActivatedEvent(const std::function<void()>& callBack) {
    if (callBack) {
        callBack();
    }
}

void AdsManager::OnRewardedAdLoaded() {
    rewardRetryAttemptCount = 0;
}

// Serves failed loads as well as failed shows; with no request waiting, Complete does nothing and
// only the retry remains.
void AdsManager::OnRewardedAdFail() {
    // An ad that failed after earning its reward still pays it.
    if (!isRewardFlag) {
        Complete(AdNetworkErrorType::NOT_PAID, GetNotEnoughAdsMsg());
    }
    // Counted before the wait is worked out: the first failure waits 2 seconds, the second 4, and
    // from the sixth in a row on 64.
    ++rewardRetryAttemptCount;
    RetryLoadLater(RetryDelaySeconds());
}

void AdsManager::OnRewardAdReceivedReward() {
    isRewardFlag = true;
    // The callback stays stored during the delay, so a new ShowAd still gets NOW_WATCHING until
    // the reward is paid.
    GiveRewardLater();
}

void AdsManager::OnRewardAdHidden() {
    if (!isRewardFlag) {
        Complete(AdNetworkErrorType::INTERNET_NOT_REACHABLE, "");
    }
    LoadRewardedAd();
}

void AdsManager::OnRewardAdRevenuePaid(const std::string& adUnitId, const std::string& networkName,
                                       const std::string& placement, double revenue) {
    SingularEventManager::Sdk().AdRevenue(ApplovinMaxManager::PLATFORM_NAME, FirebaseLogger::AD_CURRENCY,
                                          revenue, adUnitId, networkName, placement);
    FirebaseLogger::Instance().LogAdImpression(currentLogAdType, revenue);
}

void AdsManager::RequestUpsertAdViewCount(
    const std::function<void(std::optional<ResponseAdViewData>)>& callback) {
    if (callback) {
        callback(std::nullopt);
    }
}

std::string AdsManager::GetNotEnoughAdsMsg() {
    return Localization::Dev(NOT_ENOUGH_ADS_TEXT);
}

double AdsManager::RetryDelaySeconds() const {
    return std::pow(2.0, std::min(MOST_RETRY_EXPONENT, rewardRetryAttemptCount));
}

void AdsManager::Complete(AdNetworkErrorType error, const std::string& message) {
    // Emptied before the call, so the callback may start the next ad from inside itself, and a
    // second Complete for the same request finds nothing to call.
    Completion callback = std::move(showAdsComplete);
    showAdsComplete = nullptr;
    if (callback) {
        callback(error, message);
    }
}

Task<> AdsManager::GiveRewardLater() {
    co_await Delay(REWARD_DELAY_SECONDS);
    ProcessGiveReward();
}

Task<> AdsManager::RetryLoadLater(double seconds) {
    co_await Delay(seconds);
    LoadRewardedAd();
}

}  // namespace ember
