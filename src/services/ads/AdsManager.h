#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/Object.h"
#include "engine/async/Task.h"
#include "engine/base/Enum.h"
#include "services/analytics/AnalyticsKinds.h"

namespace ember {

class Fields;

NAMED_ENUM(AdsMediationType, None, ApplovinMax, GoogleAdmob);

/// How one ad request ended. Callers grant the reward on `NONE` and show the message otherwise.
NAMED_ENUM(AdNetworkErrorType,
    NONE,                    // the reward was earned
    NOT_INITIALIZED,         // no ad was ready
    INTERNET_NOT_REACHABLE,  // the ad was closed before the reward
    NOW_WATCHING,            // another ad is playing
    NOT_LOAD,
    NOT_PAID,  // the ad failed to load or to show
);

/// The answer of `RequestUpsertAdViewCount`.
struct ResponseAdViewData {
    int adViewCount = 0;

    void Describe(Fields& f);
};

/// The one door of every feature that rewards the player for watching an ad. It hides the mediation SDK
/// behind a few operations and ends each request with exactly one callback. It reports ad revenue to the
/// attribution and analytics services, and carries the tracking-consent operations. It lives for the whole
/// run.
class AdsManager : public Object {
public:
    using Completion = std::function<void(AdNetworkErrorType, const std::string&)>;

    static constexpr double REWARD_DELAY_SECONDS = 0.5;
    static constexpr int MOST_RETRY_EXPONENT = 6;
    static constexpr int AUTHORIZED_ATT_STATE = 3;

    ~AdsManager() override;

    /// Made on first use, with the one mediation in use, and started.
    static AdsManager& Instance();
    static AdsManager* Find();
    /// Puts this manager in place of any other, as another platform's mediation would be.
    static void Install(std::unique_ptr<AdsManager> manager);
    /// Does nothing when a manager exists.
    static void InjectionSdkType(AdsMediationType mediationType);

    virtual void OnAwake() {}
    virtual AdsMediationType MediationType() const = 0;
    virtual bool HasInit() const { return hasInit; }
    virtual void SetHasInit(bool isInit) { hasInit = isInit; }
    virtual bool IsNoAds() const = 0;
    virtual void SetIsNoAds(bool noAds) = 0;
    virtual bool IsRewardAdReady() const = 0;
    virtual void InitSdk() = 0;
    virtual void InitRewardAdCallback() = 0;
    virtual void LoadRewardedAd() = 0;
    virtual void ProcessShowRewardAd() = 0;
    virtual void OnRewardAdNotReady();
    virtual void ProcessGiveReward();
    /// While another ad plays, this one ends at once with `NOW_WATCHING` and the other goes on.
    virtual void ShowAd(Completion callback, bool isForce, LogAdType logAdType);
    /// For a player with the ad pass: the reward, with no ad.
    virtual void IsAdPassActivatedEvent(const std::function<void()>& callBack);
    virtual void OnRewardedAdLoaded();
    virtual void OnRewardedAdFail();
    virtual void OnRewardAdReceivedReward();
    virtual void OnRewardAdRevenuePaid(const std::string& adUnitId, const std::string& networkName,
                                       const std::string& placement, double revenue);
    /// No backend keeps the count: the callback hears that there is none.
    virtual void RequestUpsertAdViewCount(
        const std::function<void(std::optional<ResponseAdViewData>)>& callback);
    virtual void RequestATT(std::function<void()> callBack) { (void)callBack; }
    virtual void OnATTResponse(const std::string& statusText) { (void)statusText; }
    virtual int GetATTState() const { return 0; }
    virtual void AppSettings() {}

    static std::string GetNotEnoughAdsMsg();

    bool IsShowing() const { return static_cast<bool>(showAdsComplete); }
    int RewardRetryAttemptCount() const { return rewardRetryAttemptCount; }
    LogAdType CurrentLogAdType() const { return currentLogAdType; }
    /// The wait before the next load after the failures so far.
    double RetryDelaySeconds() const;

protected:
    void Complete(AdNetworkErrorType error, const std::string& message);
    void OnRewardAdHidden();
    Task<> GiveRewardLater();
    Task<> RetryLoadLater(double seconds);

    Completion showAdsComplete;
    bool isRewardFlag = false;
    int rewardRetryAttemptCount = 0;
    LogAdType currentLogAdType = LogAdType::none;

private:
    bool hasInit = false;
};

}  // namespace ember
