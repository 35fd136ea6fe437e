/*
 * Checks when the game panel's icon for the discounted ad removal appears and goes. The base
 * fixture gives the player a discount of one hour and builds the game panel, whose icon the tests
 * watch; the derived one adds an experiment that puts the player in variation B. Tests then move
 * the server clock or activate the ad pass, and look at the icon after an explicit update, after a
 * mere frame or after Init.
 */
#include <gtest/gtest.h>

#include "core/options/OptionManager.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Templates.h"
#include "player/models/ab_test/VantelZovuriManager.h"
#include "player/models/ad_remove_package/AdRemovePackage.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/flags/OfferRules.h"
#include "player/rules/store/StoreRules.h"
#include "screens/ad_remove_package/UIAdRemoveDiscountPopup.h"
#include "screens/ad_remove_package/UIAdRemovePackageIcon.h"
#include "screens/hud/UIGamePanel.h"
#include "services/ab_test/ABTestClient.h"
#include "tables/shared/ContentsRows.h"
#include "tables/shared/ShopRows.h"
#include "tests/support/PanelSessionTest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

namespace AdRemovePackage = Player::AdRemovePackage;

constexpr TimeSpan DISCOUNT_TIME = TimeSpan::FromMinutes(60);
constexpr int DISCOUNT_LEVEL = 20;

/// The experiment that sets the ad removal's price, open to every player.
const vantel::ShippedSharedTables::JsonByKey EXPERIMENT = {
    {"contentsLock", R"({"zovuri": false})"},
    {"abTestData", R"([{"experimentKey": 7, "testState": 1, "defaultKey": 1}])"},
};

/// The game panel's icon of the ad removal's discount, which the player was given for an hour.
class UIAdRemovePackageIconTest : public PanelSessionTest<UIAdRemoveDiscountPopup> {
protected:
    // The options must exist before one of them is set, and the discount is stored before the
    // panel is built, so the icon starts with the player's discount already in place.
    UIAdRemovePackageIconTest() : PanelSessionTest(EXPERIMENT) {
        Make<OptionManager>();
        OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 1);
        user->Contents().SetContentsLockData(vantel::ContentsLock{});
        const DateTime now = TimeManager::ServerTimeKstNow();
        user->Offers().SetAdRemoveDiscountStartTime(now);
        user->Offers().SetAdRemoveDiscountEndTime(now + DISCOUNT_TIME);
        user->Offers().SetIsAdRemoveDiscountOn(true);
        const UIGamePanel& panel =
            *Templates::Instantiate<UIGamePanel>("UIGamePanel", &UIPanelStackManager::Instance().GetNode());
        // The icon may well be inactive at this point, so the search has to include inactive
        // nodes. The tests assert that it was found before they use it.
        icon = panel.GetNode().GetComponentInChildren<UIAdRemovePackageIcon>(Inactive::INCLUDE);
        Step();
    }

    // ActiveSelf reads the dot's own flag, so the answer does not depend on whether the icon
    // around it is shown.
    bool RedDotShown() const { return icon->GetNode().FindDescendant("goRedDot")->ActiveSelf(); }

    UIAdRemovePackageIcon* icon = nullptr;
};

/// The same player in the experiment's variation B, which is offered the discount, starting the game again.
class UIAdRemoveDiscountAtStartTest : public UIAdRemovePackageIconTest {
protected:
    // The base has already built the panel, and the members below exist before this body runs.
    // Both answers are set before Init is called, and Init is awaited so that the variation is
    // known when a test starts.
    UIAdRemoveDiscountAtStartTest() {
        network->Answer("/variation",
                        R"({"successCode": 0, "list": [{"experimentKey": 7, "variation": "B"}]})");
        network->Answer("/variation/set", R"({"successCode": 0})");
        Await(zovuri.Init());
        user->Character().SetUserLevel(DISCOUNT_LEVEL);
    }

    VantelZovuriManager& zovuri = *Make<VantelZovuriManager>();
    LocalABTestClient& client = ABTestClient::Install<LocalABTestClient>();
};

TEST_F(UIAdRemovePackageIconTest, TheIconShowsWhileTheDiscountRunsAndLeavesWhenItEnds) {
    ASSERT_NE(icon, nullptr);
    AdRemovePackage::UpdateIcon();
    EXPECT_TRUE(icon->IsActive());

    // Moves the clock 61 minutes on, one beyond the discount's hour.
    TimeManager::SetServerTickByDateTime(TimeManager::ServerTimeKstNow() + DISCOUNT_TIME +
                                         TimeSpan::FromMinutes(1));
    AdRemovePackage::UpdateIcon();
    EXPECT_FALSE(icon->IsActive());
}

TEST_F(UIAdRemovePackageIconTest, AnUpdateClearsTheRedDotAndTheIconLeavesOnceTheAdsAreRemoved) {
    ASSERT_NE(icon, nullptr);
    AdRemovePackage::UpdateIcon();
    ASSERT_TRUE(icon->IsActive());
    EXPECT_FALSE(RedDotShown());

    // The clock is left alone, so the discount would still run; only the pass can take the icon
    // away.
    user->Store().ActivateAdPass();
    AdRemovePackage::UpdateIcon();
    EXPECT_FALSE(icon->IsActive()) << "within the discount's hour";
}

// As the ad pass bought in the pass list, with no update of the icon.
TEST_F(UIAdRemovePackageIconTest, TheIconLeavesOnceTheAdsAreRemovedElsewhere) {
    ASSERT_NE(icon, nullptr);
    AdRemovePackage::UpdateIcon();
    ASSERT_TRUE(icon->IsActive());

    user->Store().ActivateAdPass();
    // One frame and no UpdateIcon: the icon has to notice the pass by itself.
    Step();
    EXPECT_FALSE(icon->IsActive());
}

TEST_F(UIAdRemoveDiscountAtStartTest, ADiscountStillRunningShowsItsIconWithARedDotAndItsPrice) {
    ASSERT_NE(icon, nullptr);
    ASSERT_FALSE(icon->IsActive());
    // The discount has been running since the fixture was built, yet the icon was still off; it is
    // Init that brings it up, together with its red dot.
    AdRemovePackage::Init();
    EXPECT_TRUE(icon->IsActive());
    EXPECT_TRUE(RedDotShown());
    EXPECT_EQ(AdRemovePackage::GetPackageData()->inAppProductId, "zr_adremove_4400");

    TimeManager::SetServerTickByDateTime(TimeManager::ServerTimeKstNow() + DISCOUNT_TIME +
                                         TimeSpan::FromMinutes(1));
    // The package depends on the clock at the time of asking: without another Init, the same call
    // now gives the ordinary product.
    EXPECT_EQ(AdRemovePackage::GetPackageData()->inAppProductId, "zr_adremove") << "the discount is over";
}

}  // namespace
}  // namespace ember
