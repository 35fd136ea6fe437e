#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "sdk/cloud/currency/CurrencyRequests.h"
#include "tests/support/BackendTest.h"

namespace ember::backend {
namespace {

using namespace vantel;

constexpr int RED_GEM = 102;
constexpr int DEMON_GEM = 20007;
constexpr int BLUE_GEM = 101;
constexpr TimeSpan DAY = TimeSpan::FromDays(1);

// Rows of the game's own tables, as they ship.
constexpr int MONTHLY_PASS_ATTENDANCE = 400;  // red gems on days 1 and 4, of a ladder of 7 days
constexpr int LADDER_DAYS = 7;
constexpr int RED_GEM_TRAINING_MISSION = 35000;  // 100 red gems beside the game's own rewards
constexpr int RED_GEM_PACK = 2010;               // 1,000 red gems for money
constexpr int BLUE_GEM_PACK = 3010;              // paid in red gems, so the store never reports it

/// The currencies that buy what the server delivers are counted with the shipped `currencyData`: every gain
/// that the game grants itself is reported by its row, and every spend is paid from the server's count.
class BackendCurrenciesTest : public BackendTest {
protected:
    static CurrencyRequests Currency(const TestPlayer& player) {
        return CloudOf(player).Of<CurrencyRequests>();
    }

    ResponseCurrencyGrant Grant(CurrencyGrantSource source, int64_t id) {
        return Await(Currency(ann).RequestGrant(source, id, {}));
    }

    ResponseBase Consume(int key, int amount) {
        return Await(Currency(ann).ItemConsume(key, amount, 0, false, "test", {}));
    }

    const TestPlayer ann = SignUp("ann");
};

TEST_F(BackendCurrenciesTest, TheAttendancePaysItsLadderStepByStepOnceAKoreanDay) {
    const ResponseCurrencyGrant first = Grant(CurrencyGrantSource::Attendance, MONTHLY_PASS_ATTENDANCE);
    ASSERT_TRUE(first.IsSuccess());
    EXPECT_THAT(first.currency.list,
                testing::Contains(testing::AllOf(testing::Field(&CurrencyKeyValue::key, RED_GEM),
                                                 testing::Field(&CurrencyKeyValue::value, 100))))
        << "the answer carries the balance";
    EXPECT_FALSE(Grant(CurrencyGrantSource::Attendance, MONTHLY_PASS_ATTENDANCE).IsSuccess()) << "once a day";

    for (int day = 2; day <= LADDER_DAYS + 1; ++day) {
        WallClock().Advance(DAY);
        ASSERT_TRUE(Grant(CurrencyGrantSource::Attendance, MONTHLY_PASS_ATTENDANCE).IsSuccess()) << day;
    }
    EXPECT_EQ(Balance(ann, RED_GEM), 300) << "days 1 and 4, and day 1 again as the ladder starts over";
    EXPECT_EQ(Balance(ann, BLUE_GEM), 0) << "the game counts its blue gems itself";
    EXPECT_FALSE(Grant(CurrencyGrantSource::Attendance, 999).IsSuccess()) << "no such group";
}

TEST_F(BackendCurrenciesTest, ATrainingMissionAndAProductForMoneyPayWhatTheirRowsSay) {
    ASSERT_TRUE(Grant(CurrencyGrantSource::TrainingMission, RED_GEM_TRAINING_MISSION).IsSuccess());
    EXPECT_FALSE(Grant(CurrencyGrantSource::TrainingMission, RED_GEM_TRAINING_MISSION).IsSuccess())
        << "once each";
    EXPECT_FALSE(Grant(CurrencyGrantSource::TrainingMission, 1).IsSuccess()) << "no such mission";
    EXPECT_EQ(Balance(ann, RED_GEM), 100);

    ASSERT_TRUE(Grant(CurrencyGrantSource::StorePurchase, RED_GEM_PACK).IsSuccess());
    EXPECT_FALSE(Grant(CurrencyGrantSource::StorePurchase, BLUE_GEM_PACK).IsSuccess())
        << "a product paid in gems comes from no store";
    EXPECT_EQ(Balance(ann, RED_GEM), 1100);
}

TEST_F(BackendCurrenciesTest, ASpendBeyondTheServersCountIsRefusedWithTheCurrency) {
    for (const int key : {RED_GEM, DEMON_GEM}) {
        const ResponseBase refused = Consume(key, 100);
        EXPECT_FALSE(refused.IsSuccess()) << key;
        EXPECT_EQ(refused.customErrorCode, ResponseBase::LACK_OF_CURRENCY) << key;
        EXPECT_EQ(refused.currencyKey, key);
    }

    GiveItem(ann, RED_GEM, 150);
    EXPECT_TRUE(Consume(RED_GEM, 100).IsSuccess());
    EXPECT_FALSE(Consume(RED_GEM, 100).IsSuccess());
    EXPECT_EQ(Balance(ann, RED_GEM), 50) << "a refusal takes nothing";
    EXPECT_FALSE(Consume(BLUE_GEM, 100).IsSuccess()) << "a currency that the server does not hold";
}

TEST_F(BackendCurrenciesTest, OnePlayersGainsAreTheirOwn) {
    const TestPlayer bob = SignUp("bob");
    ASSERT_TRUE(Grant(CurrencyGrantSource::TrainingMission, RED_GEM_TRAINING_MISSION).IsSuccess());
    EXPECT_EQ(Balance(bob, RED_GEM), 0);
    EXPECT_TRUE(
        Await(Currency(bob).RequestGrant(CurrencyGrantSource::TrainingMission, RED_GEM_TRAINING_MISSION, {}))
            .IsSuccess());
    EXPECT_EQ(Balance(ann, RED_GEM), 100);
}

}  // namespace
}  // namespace ember::backend
