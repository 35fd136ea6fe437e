#include <gtest/gtest.h>

#include "core/input/InputManager.h"
#include "core/time/TimeManager.h"
#include "player/UserInfoManager.h"
#include "player/models/spirit_blessing/SpiritBlessing.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/flags/FlagRules.h"
#include "sdk/static_data/VantelStaticData.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AttributionService.h"
#include "services/analytics/SingularEventManager.h"
#include "tables/shared/ContentsRows.h"
#include "tables/shared/EventRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"

namespace ember::Player {
namespace {

// The consent state that the ads service itself takes as authorised, so the tests follow that
// constant.
constexpr int AUTHORISED = AdsManager::AUTHORIZED_ATT_STATE;
constexpr int REOPEN_MINUTES = 30;

/// An ads service that reports the consent it is given.
class ConsentAds final : public AdsManager {
public:
    // The state is fixed for the object's life. A test changes the consent by installing another
    // service.
    explicit ConsentAds(int state) : state(state) {}

    AdsMediationType MediationType() const override { return AdsMediationType::ApplovinMax; }
    bool IsNoAds() const override { return false; }
    void SetIsNoAds(bool) override {}
    bool IsRewardAdReady() const override { return false; }
    void InitSdk() override {}
    void InitRewardAdCallback() override {}
    void LoadRewardedAd() override {}
    void ProcessShowRewardAd() override {}
    int GetATTState() const override { return state; }

private:
    int state;
};

/// An attribution service that is ready only some frames after it was started.
class SlowAttribution final : public LocalAttribution {
public:
    // Starting does not make the service ready. The test sets `ready` itself and so chooses the
    // frame in which the wait ends.
    void Initialize() override { started = true; }
    bool IsInitialized() const override { return ready; }

    bool started = false;
    bool ready = false;
};

class SpiritBlessingTest : public SessionTest {
protected:
    // The tables are edited before they are shared, so the model sees the changed lock and delay.
    // `tables` and `user` are declared below but initialised before this body runs.
    SpiritBlessingTest() {
        LoadShippedTables();
        Edit(tables->contentsLock, [](auto& lock) { lock.spiritBlessing = false; });
        Edit(tables->spiritBlessingConstData, [](auto& data) { data.reopenPopupDelayMin = REOPEN_MINUTES; });
        vantel::VantelStaticData::Get().SetShared(tables);
        user->Records().hasTrainingMission = true;
    }

    void ConsentIs(int state) { AdsManager::Install(std::make_unique<ConsentAds>(state)); }

    void LastShownMinutesAgo(double minutes) {
        user->Flags().SetLastShowTimeSpiritBlessing(TimeManager::ServerTimeKstNow() -
                                                    TimeSpan::FromMinutes(minutes));
    }

    // The callback holds a pointer to the fixture and must not outlive the test.
    std::function<void()> Counted() {
        return [this] { ++calls; };
    }

    std::shared_ptr<vantel::SharedStaticDataWrapper> tables = SharedTables();
    Ref<UserInfoManager> user = Make<UserInfoManager>();
    int calls = 0;
};

TEST_F(SpiritBlessingTest, TheAdGateCallsBackWhateverItOffers) {
    struct Case {
        int consent;
        bool applied;
        double minutesAgo;
    };
    // The cases cover consent not yet asked, the delay of 30 minutes just reached, one minute
    // short of it at 29, and an application already made. The gate's caller waits for the
    // callback, so it must come in each of them.
    const Case cases[] = {{SpiritBlessing::NOT_ASKED, false, 0},
                          {AUTHORISED, false, REOPEN_MINUTES},
                          {AUTHORISED, false, REOPEN_MINUTES - 1},
                          {AUTHORISED, true, REOPEN_MINUTES * 2}};
    for (const Case& c : cases) {
        ConsentIs(c.consent);
        user->Records().userSubDataInfo.IsAttApply = c.applied;
        LastShownMinutesAgo(c.minutesAgo);
        // The counter runs on through the loop, so each case is compared with its value just
        // before the call. Exactly one more call is allowed.
        const int before = calls;
        SpiritBlessing::ADOpenSpiritBlessingUI(Counted());
        EXPECT_EQ(calls, before + 1) << c.consent << " " << c.minutesAgo;
    }
    // An empty callback is permitted and must not be invoked.
    SpiritBlessing::ADOpenSpiritBlessingUI({});
}

TEST_F(SpiritBlessingTest, TheOtherGatesLeaveTheirCallBackAlone) {
    // These two gates must not report back under either consent state, unlike the gate for ads.
    for (const int consent : {SpiritBlessing::NOT_ASKED, AUTHORISED}) {
        ConsentIs(consent);
        SpiritBlessing::TutorialOpenSpiritBlessingUI(Counted());
        SpiritBlessing::LoadingEndOpenSpiritBlessingUI(Counted());
    }
    EXPECT_EQ(calls, 0);
}

TEST_F(SpiritBlessingTest, TheCheckCallsAtOnceWhenTheAttributionIsReady) {
    Await(SpiritBlessing::InitCheck(Counted()));
    EXPECT_EQ(calls, 1);
    // No lock may be left behind on the path that has nothing to wait for.
    EXPECT_FALSE(InputManager::IsLocked());
}

TEST_F(SpiritBlessingTest, TheCheckHoldsTheInputUntilTheAttributionIsReady) {
    Make<InputManager>();
    auto service = std::make_unique<SlowAttribution>();
    // Taken before the service is moved away. Moving the unique_ptr leaves the object where it is,
    // so the reference stays good while the service is installed.
    SlowAttribution& attribution = *service;
    SingularEventManager::Install(std::move(service));

    // Not awaited here, since the check cannot finish until the service is ready. Awaiting it
    // would keep the test from ever setting that.
    const Task<> check = SpiritBlessing::InitCheck(Counted());
    // Several frames pass with the service started but not ready: the input stays locked and
    // nothing is called.
    Step(3);
    EXPECT_TRUE(attribution.started);
    EXPECT_TRUE(InputManager::IsLocked());
    EXPECT_EQ(calls, 0);

    attribution.ready = true;
    // One frame after the service turns ready is enough both to call back and to release the
    // input.
    Step();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(InputManager::IsLocked());
}

}  // namespace
}  // namespace ember::Player
