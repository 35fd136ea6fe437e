/*
 * Checks that the cheaper ad removal is offered from its level on, runs for its set time and does
 * not start twice. The fixture fetches the experiment's variation first and sets up the package
 * after it, and each test then calls CreateEvent and reads the result from the user's offer flags.
 * Level and server time are the two things the tests move.
 */
#include <gtest/gtest.h>

#include "core/time/TimeManager.h"
#include "player/UserInfoManager.h"
#include "player/models/ab_test/VantelZovuriManager.h"
#include "player/models/ad_remove_package/AdRemovePackage.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/flags/OfferRules.h"
#include "sdk/static_data/VantelStaticData.h"
#include "services/ab_test/ABTestClient.h"
#include "tables/shared/ShopRows.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"

namespace ember::Player {
namespace {

constexpr int DISCOUNT_PRICE = 400;
constexpr int PLAYER_LEVEL = 50;
constexpr int DISCOUNT_LEVEL = 10;
// One minute more than the eventDuration of 60 in the discount's row.
constexpr TimeSpan PAST_THE_DISCOUNT = TimeSpan::FromMinutes(61);

/// A player of the experiment's variation B, which is offered the ad removal at 400 for an hour from
/// level 10.
class AdRemoveDiscountTest : public SessionTest {
protected:
    AdRemoveDiscountTest() {
        vantel::VantelStaticData::Get().SetShared(SharedTables({
            {"contentsLock", R"({"zovuri": false})"},
            {"abTestData", R"([{"experimentKey": 7, "testState": 1, "defaultKey": 1}])"},
            {"adRemovePackageData", R"([{"inAppProductId": "zr_adremove", "priceAmount": 900},
                {"inAppProductId": "zr_adremove_4400", "priceAmount": 400, "minLevel": 10, "eventDuration": 60}])"},
        }));
        // Both replies must be in place before zovuri.Init is awaited, because that call asks for
        // the player's variation.
        network->Answer("/variation",
                        R"({"successCode": 0, "list": [{"experimentKey": 7, "variation": "B"}]})");
        network->Answer("/variation/set", R"({"successCode": 0})");
        Await(zovuri.Init());
        user.Character().SetUserLevel(PLAYER_LEVEL);
        AdRemovePackage::Init();
    }

    UserInfoManager& user = *Make<UserInfoManager>();
    VantelZovuriManager& zovuri = *Make<VantelZovuriManager>();
    LocalABTestClient& client = ABTestClient::Install<LocalABTestClient>();
};

TEST_F(AdRemoveDiscountTest, TheDiscountRunsOnceForAPlayerAndNeverStartsAgain) {
    AdRemovePackage::CreateEvent();
    ASSERT_TRUE(user.Offers().IsAdRemoveDiscountOn());
    EXPECT_TRUE(AdRemovePackage::IsActiveEvent());
    ASSERT_NE(AdRemovePackage::GetPackageData(), nullptr);
    // 400 is the price of the second package row; the regular row would give 900.
    EXPECT_EQ(AdRemovePackage::GetPackageData()->priceAmount, DISCOUNT_PRICE);
    const DateTime end = user.Offers().GetAdRemoveDiscountEndTime();

    // The player's level still qualifies here, so an unchanged end time shows that the earlier run
    // is what keeps the offer from starting again.
    TimeManager::SetServerTickByDateTime(TimeManager::ServerTimeKstNow() + PAST_THE_DISCOUNT);
    AdRemovePackage::CreateEvent();
    EXPECT_EQ(user.Offers().GetAdRemoveDiscountEndTime(), end) << "not started again";
    EXPECT_FALSE(AdRemovePackage::IsActiveEvent());
}

TEST_F(AdRemoveDiscountTest, TheDiscountIsOfferedFromItsLevelOn) {
    // The fixture's level 50 is lowered to 9, one short of minLevel.
    user.Character().SetUserLevel(DISCOUNT_LEVEL - 1);
    AdRemovePackage::CreateEvent();
    EXPECT_FALSE(user.Offers().IsAdRemoveDiscountOn());

    // Level 10 itself qualifies, and the refused attempt at level 9 has not used up the single
    // run.
    user.Character().SetUserLevel(DISCOUNT_LEVEL);
    AdRemovePackage::CreateEvent();
    EXPECT_TRUE(user.Offers().IsAdRemoveDiscountOn());
}

}  // namespace
}  // namespace ember::Player
