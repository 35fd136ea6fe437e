#include <gtest/gtest.h>

#include "core/time/TimeManager.h"
#include "engine/scene/Templates.h"
#include "player/models/ad_remove_package/AdRemovePackage.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/flags/OfferRules.h"
#include "screens/ad_remove_package/UIAdRemoveDiscountPopup.h"
#include "screens/ad_remove_package/UIAdRemovePackageIcon.h"
#include "screens/hud/UIGamePanel.h"
#include "tables/shared/ContentsRows.h"
#include "tests/support/PanelSessionTest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

namespace AdRemovePackage = Player::AdRemovePackage;

constexpr TimeSpan DISCOUNT_TIME = TimeSpan::FromMinutes(60);

/// The game panel's icon of the ad removal's discount, which the player was given for an hour.
class UIAdRemovePackageIconTest : public PanelSessionTest<UIAdRemoveDiscountPopup> {
protected:
    UIAdRemovePackageIconTest() {
        user->Contents().SetContentsLockData(vantel::ContentsLock{});
        const DateTime now = TimeManager::ServerTimeKstNow();
        user->Offers().SetAdRemoveDiscountStartTime(now);
        user->Offers().SetAdRemoveDiscountEndTime(now + DISCOUNT_TIME);
        user->Offers().SetIsAdRemoveDiscountOn(true);
        const UIGamePanel& panel =
            *Templates::Instantiate<UIGamePanel>("UIGamePanel", &UIPanelStackManager::Instance().GetNode());
        icon = panel.GetNode().GetComponentInChildren<UIAdRemovePackageIcon>(Inactive::INCLUDE);
        Step();
    }

    UIAdRemovePackageIcon* icon = nullptr;
};

TEST_F(UIAdRemovePackageIconTest, TheIconShowsWhileTheDiscountRunsAndLeavesWhenItEnds) {
    ASSERT_NE(icon, nullptr);
    AdRemovePackage::UpdateIcon();
    EXPECT_TRUE(icon->IsActive());

    TimeManager::SetServerTickByDateTime(TimeManager::ServerTimeKstNow() + DISCOUNT_TIME +
                                         TimeSpan::FromMinutes(1));
    AdRemovePackage::UpdateIcon();
    EXPECT_FALSE(icon->IsActive());
}

}  // namespace
}  // namespace ember
