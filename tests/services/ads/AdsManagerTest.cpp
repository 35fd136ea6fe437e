/*
 * Checks the life of a rewarded ad, from loading to the one callback that the asker receives. The
 * test plays the ad network: it sets whether an ad is ready, starts an ad with Show and then fires
 * the listener events by hand. Outcomes pile up in a list, so a missing or a second callback shows
 * in its size. Reward and retry run on delays, which StepSeconds passes.
 */
#include <string>
#include <utility>
#include <vector>

#include "core/texts/Localization.h"
#include "services/ads/AdNetwork.h"
#include "services/ads/ApplovinMaxManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScriptedAdNetwork.h"
#include "tests/support/Tables.h"

namespace ember {
namespace {

class AdsManagerTest : public EngineTest {
protected:
    AdsManagerTest() {
        LoadShippedTexts();
        // The manager takes ownership, and the raw pointer kept here stays usable as long as the
        // network is installed. It is installed before the first call of ads(), so the instance
        // finds it.
        auto owned = std::make_unique<ScriptedAdNetwork>();
        network = owned.get();
        ApplovinMaxManager::InstallNetwork(std::move(owned));
        Step();
    }

    // Many tests begin with a bare call of this, because the instance has to exist before the
    // network's listener can be used.
    AdsManager& ads() { return AdsManager::Instance(); }
    AdNetworkListener& sdk() { return *network->listener; }

    void Show() {
        ads().ShowAd([this](AdNetworkErrorType error,
                            const std::string& message) { outcomes.emplace_back(error, message); },
                     false, LogAdType::buff);
    }

    ScriptedAdNetwork* network = nullptr;
    std::vector<std::pair<AdNetworkErrorType, std::string>> outcomes;
    const AdInfo info{.adUnitId = "unit", .networkName = "network", .placement = "buff", .revenue = 0.01};
};

TEST_F(AdsManagerTest, WithNoAdReadyTheCallerHearsAtOnceAndALoadBegins) {
    ads();
    Step();
    // Starting up may already have begun a load, so the test compares with this count and not with
    // 0.
    const int loadsBefore = network->loads;
    Show();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].first, AdNetworkErrorType::NOT_INITIALIZED);
    // The text comes from the shipped tables loaded in the constructor, and its line break is part
    // of it.
    EXPECT_EQ(outcomes[0].second, "No ad is ready right now.\nPlease try again in a moment.");
    EXPECT_EQ(network->loads, loadsBefore + 1);
}

TEST_F(AdsManagerTest, AnEarnedRewardIsPaidHalfASecondLaterAndTheCloseAddsNothing) {
    ads();
    network->ready = true;
    Show();
    EXPECT_EQ(network->shows, 1);

    // The reward arrives before the close, and the payment waits for the delay. The close in
    // between must not be taken for an ad left early; the single outcome at the end shows that it
    // adds none.
    sdk().OnRewardedAdReceivedRewardEvent("unit", info);
    sdk().OnRewardedAdHiddenEvent("unit", info);
    EXPECT_TRUE(outcomes.empty());
    StepSeconds(AdsManager::REWARD_DELAY_SECONDS + 0.1);

    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].first, AdNetworkErrorType::NONE);
}

TEST_F(AdsManagerTest, EachFailureEndsInOneCallback) {
    ads();
    network->ready = true;
    Show();
    // Closed without a reward: the asker hears of a failure with an empty message.
    sdk().OnRewardedAdHiddenEvent("unit", info);
    EXPECT_EQ(outcomes.back(), std::pair(AdNetworkErrorType::INTERNET_NOT_REACHABLE, std::string()));

    Show();
    // The network reports the failed display and then the close. The first one answers the asker,
    // the second finds nobody waiting, so two shows give two outcomes.
    sdk().OnRewardedAdDisplayFailedEvent("unit", "broken");
    sdk().OnRewardedAdHiddenEvent("unit", info);
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(outcomes.back().first, AdNetworkErrorType::NOT_PAID);
}

TEST_F(AdsManagerTest, AnAdAskedForWhileOneRunsIsRefusedAndTheRunningRewardIsStillPaid) {
    ads();
    network->ready = true;
    Show();
    // The reward is earned but still within its delay, so the ad counts as running. The second
    // asker is refused at once through its own callback, and the first is paid when the delay
    // ends.
    sdk().OnRewardedAdReceivedRewardEvent("unit", info);

    std::vector<AdNetworkErrorType> second;
    ads().ShowAd([&](AdNetworkErrorType error, const std::string&) { second.push_back(error); }, false,
                 LogAdType::mission);
    EXPECT_EQ(second, std::vector<AdNetworkErrorType>{AdNetworkErrorType::NOW_WATCHING});

    StepSeconds(1);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].first, AdNetworkErrorType::NONE);
}

TEST_F(AdsManagerTest, FailedLoadsAreRetriedEverLongerUntilOneSucceeds) {
    ads();
    const int loadsBefore = network->loads;
    sdk().OnRewardedAdLoadFailedEvent("unit", "no fill");
    // The first retry is due after 2 seconds: not yet at 1.9, done at 2.1.
    StepSeconds(1.9);
    EXPECT_EQ(network->loads, loadsBefore);
    StepSeconds(0.2);
    EXPECT_EQ(network->loads, loadsBefore + 1);

    // The delay doubles with each failure in a row: 2 after the first, 64 after the sixth, and it
    // stays at 64 from then on. A successful load sets the count back to 0.
    std::vector<double> delays{ads().RetryDelaySeconds()};
    for (int failure = 0; failure < 7; ++failure) {
        sdk().OnRewardedAdLoadFailedEvent("unit", "no fill");
        delays.push_back(ads().RetryDelaySeconds());
    }
    EXPECT_EQ(delays, (std::vector<double>{2, 4, 8, 16, 32, 64, 64, 64}));

    sdk().OnRewardedAdLoadedEvent("unit", info);
    EXPECT_EQ(ads().RewardRetryAttemptCount(), 0);
}

TEST_F(AdsManagerTest, ThePlayerWithoutAdsGetsTheRewardAndAskersAreAlwaysAnswered) {
    ads().SetIsNoAds(true);
    Show();
    // The reward is granted without an ad being shown, and without the half-second delay.
    EXPECT_EQ(outcomes.back().first, AdNetworkErrorType::NONE);
    EXPECT_EQ(network->shows, 0);

    bool counted = false;
    // The flag turns true only if the callback runs and gets no count, so silence would fail the
    // test too.
    ads().RequestUpsertAdViewCount([&](std::optional<ResponseAdViewData> count) { counted = !count; });
    EXPECT_TRUE(counted);

    int passRewards = 0;
    ads().IsAdPassActivatedEvent([&] { ++passRewards; });
    // A missing callback is allowed and does nothing.
    ads().IsAdPassActivatedEvent(nullptr);
    EXPECT_EQ(passRewards, 1);
    EXPECT_EQ(ads().GetATTState(), AdsManager::AUTHORIZED_ATT_STATE);
}

}  // namespace
}  // namespace ember
