/*
 * Spends red gems as one signed-up player and checks how two accumulation events, set up with the
 * same run, count that spending. The fixture publishes the tables and fills the purse; the tests
 * then spend, read the event state and claim rewards through the cloud requests. Which day a spend
 * counts for depends on the clock, so the order of clock moves and spends matters. Rewards arrive
 * as mail, so claims are judged by the mail count as well as by the answer's code.
 */
#include <gmock/gmock.h>

#include "backend/common/Currencies.h"
#include "engine/base/Clock.h"
#include "sdk/cloud/consume_event/ConsumeEventRequests.h"
#include "sdk/cloud/currency/CurrencyRequests.h"
#include "sdk/cloud/integrated/IntegratedRecords.h"
#include "sdk/cloud/integrated/IntegratedRequests.h"
#include "tests/support/BackendTest.h"

namespace ember::backend {
namespace {

using namespace vantel;

// Must equal the key published in currencyData, where isSync marks a currency that the server
// counts.
constexpr int RED_GEM = 102;
constexpr int FUNDS = 1000;

/// The accumulation events as the backend runs them: a seven-day event whose days each count their own
/// spending, and an amount event that counts all of it.
class BackendConsumeEventsTest : public BackendTest {
protected:
    // Ann is a member with an initializer, so she is signed up before this body runs and publishes
    // the tables.
    BackendConsumeEventsTest() {
        Publish("currencyData", R"([{"key": 102, "isSync": true}])");
        Publish("mailBundleData", R"([{"id": 0, "bundle": "{\"itemId\": 101, \"itemCount\": 5}"}])");
        const std::string run =
            R"([{"id": 4, "addPivotType": 3, "eventDurationDay": 7, "startDelayDay": 0}])";
        Publish("accumulateConsumeEventData", run);
        Publish("accumulateAmountEventData", run);
        // Mission 3 belongs to event 9, which has no run here, so it must be neither listed nor
        // claimable.
        Publish("accumulateConsumeEventRewardData", R"([
            {"eventId": 4, "missionId": 1, "dayMissionProgress": 1, "missionProgress": 50, "rewardMailBundleId": 0},
            {"eventId": 4, "missionId": 2, "dayMissionProgress": 2, "missionProgress": 50, "rewardMailBundleId": 0},
            {"eventId": 9, "missionId": 3, "dayMissionProgress": 1, "missionProgress": 1, "rewardMailBundleId": 0}])");
        // The goal of 80 lies above the first day's 60 and below 60 + 30 = 90, so the mission
        // clears only if both days are added up.
        Publish("accumulateAmountEventRewardData", R"([
            {"eventId": 4, "missionId": 1, "missionProgress": 80, "rewardMailBundleId": 0}])");
        GiveItem(ann, RED_GEM, FUNDS);
    }

    ConsumeEventRequests Events() { return CloudOf(ann).Of<ConsumeEventRequests>(); }
    ResponseConsumeDto SevenDay() { return Await(Events().RequestConsumeEventInfo({})); }
    ResponseConsumeDto Amount() { return Await(Events().RequestAmountEventInfo({})); }
    // In the published rows mission 1 belongs to day 1 and mission 2 to day 2, so the mission id
    // doubles as the day.
    ResponseConsumeDto ClaimDay(int missionId) {
        return Await(Events().RequestConsumeEventGetReward(4, missionId, {}));
    }

    // A failed ASSERT leaves just this helper: the failure is recorded, but the test that called
    // it goes on.
    void Spend(int amount) {
        ASSERT_TRUE(
            Await(CloudOf(ann).Of<CurrencyRequests>().ItemConsume(RED_GEM, amount, 0, false, "test", {}))
                .IsSuccess());
    }

    const TestPlayer ann = SignUp("ann");
};

TEST_F(BackendConsumeEventsTest, EachDayCountsItsOwnSpendingAndTheAmountEventAllOfIt) {
    ResponseConsumeDto state = SevenDay();
    ASSERT_EQ(state.missions.size(), 2U) << "only the run's own missions";
    EXPECT_EQ(state.eventId, 4);
    EXPECT_EQ(DateTime::Parse(state.eventEndTime) - DateTime::Parse(state.eventStartTime),
              TimeSpan::FromDays(7));
    Spend(60);
    state = SevenDay();
    EXPECT_TRUE(state.missions[0].isCleared);
    EXPECT_EQ(state.missions[0].progressAmount, 50) << "at most the goal";
    EXPECT_FALSE(state.missions[1].isCleared);
    EXPECT_EQ(state.missions[1].day, 2);

    // The second day begins here, so the next 30 go to mission 2 alone and leave it short of its
    // 50.
    WallClock().Advance(TimeSpan::FromDays(1));
    Spend(30);
    state = SevenDay();
    EXPECT_EQ(state.missions[1].progressAmount, 30);
    const ResponseConsumeDto amount = Amount();
    EXPECT_TRUE(amount.missions[0].isCleared);
    // The amount event's rows name no day, which reads as 0.
    EXPECT_EQ(amount.missions[0].day, 0);
}

TEST_F(BackendConsumeEventsTest, AClearedMissionIsMailedOnceAndOnlyOnItsDay) {
    const size_t before = MailCountOf(ann);
    EXPECT_NE(ClaimDay(1).successCode, 0) << "not cleared";
    // With 99 gems a spend of 100 is refused by a single gem, and a refused spend must not count.
    backend->Operate([&](Context& context) { Currencies::Set(context, ann.characterId, RED_GEM, 99); });
    EXPECT_FALSE(Await(CloudOf(ann).Of<CurrencyRequests>().ItemConsume(RED_GEM, 100, 0, false, "test", {}))
                     .IsSuccess());
    EXPECT_NE(ClaimDay(1).successCode, 0) << "gems never held fill no mission";
    GiveItem(ann, RED_GEM, 1);
    Spend(100);
    ResponseConsumeDto state = ClaimDay(1);
    ASSERT_EQ(state.successCode, 0);
    EXPECT_TRUE(state.missions[0].isRewarded);
    EXPECT_EQ(MailCountOf(ann), before + 1);
    EXPECT_NE(ClaimDay(1).successCode, 0) << "taken once";
    // Mission 3 asks for 1 and 100 have been spent, so lack of progress cannot be what refuses
    // this claim.
    EXPECT_NE(Await(Events().RequestConsumeEventGetReward(9, 3, {})).successCode, 0) << "another event";
    EXPECT_NE(ClaimDay(2).successCode, 0) << "its day has not come, nor its spending";
    EXPECT_EQ(MailCountOf(ann), before + 1);
}

TEST_F(BackendConsumeEventsTest, AfterItsDaysNoEventRunsAndTheLoadCarriesBoth) {
    const auto load = Await(CloudOf(ann).Of<IntegratedRequests>().RequestGetIntegrated({}));
    EXPECT_EQ(load.accumulateConsumeEvent.As<ResponseConsumeDto>().eventId, 4);
    EXPECT_EQ(load.accumulateAmountEvent.As<ResponseConsumeDto>().missions.size(), 1U);
    // Eight days pass the run's seven. That no event runs is told by an empty start time and an
    // empty mission list.
    WallClock().Advance(TimeSpan::FromDays(8));
    EXPECT_TRUE(SevenDay().eventStartTime.empty());
    EXPECT_TRUE(SevenDay().missions.empty());
}

TEST_F(BackendConsumeEventsTest, ASpendGivenBackLeavesTheCountUnlessAMissionWasRewardedOnIt) {
    const CurrencyRequests currency = CloudOf(ann).Of<CurrencyRequests>();
    const auto spend = [&](const std::string& spendId) {
        return Await(currency.Spend({.spendId = spendId, .key = RED_GEM, .amount = 60}, {})).IsSuccess();
    };
    ASSERT_TRUE(spend("first"));
    // The 60 had passed mission 1's goal of 50, so the return has to take back the count along
    // with the gems.
    ASSERT_TRUE(Await(currency.ReturnSpend("first", {})).IsSuccess());
    EXPECT_FALSE(SevenDay().missions[0].isCleared) << "a price returned fills no mission";
    EXPECT_FALSE(Amount().missions[0].isCleared);
    EXPECT_EQ(Balance(ann, RED_GEM), FUNDS);

    ASSERT_TRUE(spend("second"));
    ASSERT_EQ(ClaimDay(1).successCode, 0);
    // If this return went through, the player would keep the reward and have the gems back too.
    EXPECT_FALSE(Await(currency.ReturnSpend("second", {})).IsSuccess()) << "its reward was taken";
    EXPECT_EQ(Balance(ann, RED_GEM), FUNDS - 60);
    EXPECT_TRUE(SevenDay().missions[0].isRewarded);
}

}  // namespace
}  // namespace ember::backend
