/*
 * Follows a player's VIP level through the three ways it can rise: bought with gems, bought for
 * money through the store, and received as a mail reward. The fixture publishes two levels, and
 * the tests compare the status, the gem balance and the mail count after each step. A daily reward
 * depends on the level held: it can be taken once a day, and reaching a higher level makes it
 * available again on the same day.
 */
#include <gmock/gmock.h>

#include "backend/common/Mails.h"
#include "engine/base/Clock.h"
#include "sdk/cloud/currency/CurrencyRecords.h"
#include "sdk/cloud/mail/MailRequests.h"
#include "sdk/cloud/season_pass/SeasonPassRequests.h"
#include "sdk/cloud/vip/VipRequests.h"
#include "tables/types/MailType.h"
#include "tests/support/BackendTest.h"

namespace ember::backend {
namespace {

using namespace vantel;

constexpr int PAID_GEM = 20300;
// The two prices repeat priceCurrencyAmount in vipData below and must change with it.
constexpr int FIRST_PRICE = 300;
constexpr int SECOND_PRICE = 500;
constexpr TimeSpan DAY = TimeSpan::FromDays(1);

/// The VIP levels as the server sells them: one after another, paid once, with a daily reward a Korean day.
class BackendVipsTest : public BackendTest {
protected:
    BackendVipsTest() {
        Publish("currencyData", R"([{"key": 20300, "isSync": true}])");
        Publish("mailBundleData",
                R"([{"id": 0, "isGroup": false, "bundle": "{\"itemId\": 101, \"itemCount\": 5}"},
                    {"id": 1, "isGroup": false, "bundle": "{\"itemId\": 102, \"itemCount\": 7}"}])");
        // Row ids count from 0 and levels from 1, so row 0 is level 1. Only the first row has a
        // first-purchase reward, and the second pays two bundles a day.
        Publish("vipData", R"([{"id": 0, "level": 1, "priceCurrencyId": 20300, "priceCurrencyAmount": 300,
                                "dailyRewardMailBundleIds": [0], "firstPurchaseRewardMailBundleIds": [1]},
                               {"id": 1, "level": 2, "priceCurrencyId": 20300, "priceCurrencyAmount": 500,
                                "dailyRewardMailBundleIds": [0, 1]}])");
    }

    static VipRequests Vip(const TestPlayer& player) { return CloudOf(player).Of<VipRequests>(); }

    ResponseGetVipStatus StatusOf(const TestPlayer& player) {
        return Await(Vip(player).AsyncGetVipStatus({}));
    }

    // The request names no level; the server sells the one after the level held.
    bool Buy(const TestPlayer& player) { return Await(Vip(player).AsyncPostPurchaseVip({})).IsSuccess(); }

    bool Receive(const TestPlayer& player) {
        return Await(Vip(player).AsyncPostReceiveVipDailyReward({})).IsSuccess();
    }

    size_t MailCountOf(const TestPlayer& player) {
        return Await(CloudOf(player).Of<MailRequests>().GetMailList(100, {}))->receivableMails.size();
    }

    /// Mails a VIP reward for each row position and receives them all.
    void ReceiveVipRewards(const std::vector<int>& rowPositions) {
        // Sent from inside the backend, because these mails are not the result of a purchase.
        // itemId carries the position of the row in vipData, not the level.
        backend->Operate([&](Context& context) {
            for (const int position : rowPositions) {
                Mails::Send(context, ann.characterId,
                            NewMail{.bundle = {.itemId = position,
                                               .mailType = static_cast<int>(MailType::Vip),
                                               .itemCount = 1}});
            }
        });
        std::vector<int> ids;
        const std::optional<ResponseMailUnitListDto> box =
            Await(CloudOf(ann).Of<MailRequests>().GetMailList(100, {}));
        // Takes every mail in the box, so rewards left over from earlier steps are received too.
        for (const MailUnitDto& unit : box->receivableMails) {
            ids.push_back(static_cast<int>(unit.id));
        }
        // A failed ASSERT returns from this helper alone, and GoogleTest allows it only in a
        // function that returns void.
        ASSERT_TRUE(Await(CloudOf(ann).Of<MailRequests>().ReceiveMailList(ids, 100, {})));
    }

    const TestPlayer ann = SignUp("ann");
};

TEST_F(BackendVipsTest, LevelsAreSoldInTurnForTheirPriceAndTheLastIsNotSoldAgain) {
    EXPECT_EQ(StatusOf(ann).vipLevel, 0);
    EXPECT_FALSE(StatusOf(ann).canReceiveReward);
    // No gems have been given yet, so the first level cannot be paid for.
    EXPECT_FALSE(Buy(ann));
    EXPECT_EQ(StatusOf(ann).vipLevel, 0);

    // 801 gems: 501 remain after the first level and 1 after the second.
    GiveItem(ann, PAID_GEM, FIRST_PRICE + SECOND_PRICE + 1);
    const size_t mails = MailCountOf(ann);
    ASSERT_TRUE(Buy(ann));
    EXPECT_EQ(StatusOf(ann).vipLevel, 1);
    EXPECT_EQ(Balance(ann, PAID_GEM), SECOND_PRICE + 1);
    EXPECT_EQ(MailCountOf(ann), mails + 1);  // the first purchase's reward

    ASSERT_TRUE(Buy(ann));
    EXPECT_EQ(StatusOf(ann).vipLevel, 2);
    EXPECT_EQ(Balance(ann, PAID_GEM), 1);
    // The second level has no first-purchase reward, so buying it mails nothing.
    EXPECT_EQ(MailCountOf(ann), mails + 1);

    EXPECT_FALSE(Buy(ann));
    EXPECT_EQ(StatusOf(ann).vipLevel, 2);
    EXPECT_EQ(Balance(ann, PAID_GEM), 1);
}

TEST_F(BackendVipsTest, TheStoreSellsTheNextLevelWithoutGemsAgainstItsOpenedPurchase) {
    const auto grant = [&](int level) { return BuyForMoney(ann, CurrencyGrantSource::VipPurchase, level); };
    const size_t mails = MailCountOf(ann);
    EXPECT_FALSE(grant(2)) << "not before the first";
    ASSERT_TRUE(grant(1));
    EXPECT_EQ(StatusOf(ann).vipLevel, 1);
    // Nothing was given and nothing taken: a purchase for money leaves the gems alone.
    EXPECT_EQ(Balance(ann, PAID_GEM), 0);
    EXPECT_EQ(MailCountOf(ann), mails + 1);  // the first purchase's reward
    EXPECT_FALSE(grant(1)) << "a level held is not sold again";
    ASSERT_TRUE(grant(2));
    EXPECT_EQ(StatusOf(ann).vipLevel, 2);
    EXPECT_FALSE(grant(3)) << "past the last level";
}

TEST_F(BackendVipsTest, TheDailyRewardIsMailedOnceAKoreanDayAndANewLevelsWaitsAtOnce) {
    // Without a level there is no daily reward to take.
    EXPECT_FALSE(Receive(ann));
    GiveItem(ann, PAID_GEM, FIRST_PRICE + SECOND_PRICE);
    ASSERT_TRUE(Buy(ann));
    EXPECT_TRUE(StatusOf(ann).canReceiveReward);
    // The season pass reply repeats the flag of the VIP status, and both must change together.
    EXPECT_TRUE(Await(CloudOf(ann).Of<SeasonPassRequests>().RequestGetMySeasonPass({}))->canReceiveVipReward);

    const size_t mails = MailCountOf(ann);
    ASSERT_TRUE(Receive(ann));
    EXPECT_EQ(MailCountOf(ann), mails + 1);
    EXPECT_FALSE(StatusOf(ann).canReceiveReward);
    EXPECT_FALSE(
        Await(CloudOf(ann).Of<SeasonPassRequests>().RequestGetMySeasonPass({}))->canReceiveVipReward);
    EXPECT_FALSE(Receive(ann));

    // The day's reward was already taken at level 1; the new level opens it again without waiting
    // for the next day.
    ASSERT_TRUE(Buy(ann));
    ASSERT_TRUE(Receive(ann));
    // One mail from level 1 and two from level 2, with none for the purchase itself.
    EXPECT_EQ(MailCountOf(ann), mails + 3);  // the second level pays two bundles

    WallClock().Advance(DAY);
    EXPECT_TRUE(StatusOf(ann).canReceiveReward);
}

TEST_F(BackendVipsTest, AVipRewardRaisesTheLevelOfItsRowAndNeverLowersIt) {
    // Position 0 is level 1. Only positions 0 and 1 exist, so 2 changes nothing, yet the mails are
    // still received.
    ReceiveVipRewards({0, 2});  // the second names no row
    EXPECT_EQ(StatusOf(ann).vipLevel, 1);
    // Takes the day's reward now, so that the next steps can show whether a later VIP mail opens
    // it again.
    ASSERT_TRUE(Receive(ann));

    // The level held already changes nothing, and the day's reward stays taken.
    ReceiveVipRewards({0});
    EXPECT_EQ(StatusOf(ann).vipLevel, 1);
    EXPECT_FALSE(StatusOf(ann).canReceiveReward);

    // Level 2 and level 1 come together, and the higher one has to remain.
    ReceiveVipRewards({1, 0});
    EXPECT_EQ(StatusOf(ann).vipLevel, 2);
    EXPECT_TRUE(StatusOf(ann).canReceiveReward);
}

}  // namespace
}  // namespace ember::backend
