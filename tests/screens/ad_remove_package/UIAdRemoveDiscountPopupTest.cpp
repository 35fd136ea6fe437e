/*
 * Checks which price the ad removal popup shows and what its purchase button does. The fixture
 * supplies one package priced at 900 red gems; a test sets the gems held and the server's answer,
 * opens the popup and clicks. A player with enough gems sees the gem price and pays with them,
 * while one who is short sees the store's price.
 */
#include <gtest/gtest.h>

#include "player/rules/buffs/BuffRules.h"
#include "player/rules/items/ItemRules.h"
#include "screens/ad_remove_package/UIAdRemoveDiscountPopup.h"
#include "tables/GameVariables.h"
#include "tests/support/PanelSessionTest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr int PRICE = 900;
constexpr const char* SPEND_URL = "/consume/redgem";

/// The ordinary ad removal, for red gems.
const vantel::ShippedSharedTables::JsonByKey PACKAGES = {
    {"adRemovePackageData", R"([{"inAppProductId": "zr_adremove", "priceId": 102, "priceAmount": 900}])"},
};

class UIAdRemoveDiscountPopupTest : public PanelSessionTest<UIAdRemoveDiscountPopup> {
protected:
    UIAdRemoveDiscountPopupTest() : PanelSessionTest(PACKAGES) {}

    // SetUI fills the popup after it has been pushed, and the step lets a frame pass before
    // anything is read.
    void Open() {
        PushPanel<UIAdRemoveDiscountPopup>()->SetUI();
        Step();
    }
    void Gems(int amount) { user->Items().SetItem(GameVariables::GemItemId, Decimal(amount)); }
    bool HasAdPass() const { return user->Buffs().IsAdPassActivated(); }
};

TEST_F(UIAdRemoveDiscountPopupTest, APlayerHoldingThePriceBuysAtOnceAndThePassTakesEffect) {
    network->Answer(SPEND_URL, "{}");
    Gems(PRICE);
    Open();
    EXPECT_TRUE(IsShown("_goCurrencyPrice"));
    EXPECT_FALSE(IsShown("_goCashPrice"));
    EXPECT_FALSE(IsShown("_goSticker")) << "no discount";

    Popup().OnClickPurchase();
    StepSeconds(1);
    EXPECT_TRUE(HasAdPass());
    EXPECT_EQ(user->Items().GetItemCount(GameVariables::GemItemId), Decimal(0));
    EXPECT_FALSE(Popup().GetNode().ActiveInHierarchy());
}

TEST_F(UIAdRemoveDiscountPopupTest, ARefusedSpendGivesNoPass) {
    // This answer arrives but carries the code 1, a refusal, whereas the empty object in the test
    // above counts as consent.
    network->Answer(SPEND_URL, R"({"successCode": 1})");
    Gems(PRICE);
    Open();
    Popup().OnClickPurchase();
    StepSeconds(1);
    EXPECT_FALSE(HasAdPass());
}

TEST_F(UIAdRemoveDiscountPopupTest, APlayerShortOfThePriceSeesTheStorePrice) {
    // 899 gems against a price of 900, the nearest miss.
    Gems(PRICE - 1);
    Open();
    EXPECT_FALSE(IsShown("_goCurrencyPrice"));
    EXPECT_TRUE(IsShown("_goCashPrice"));
}

TEST_F(UIAdRemoveDiscountPopupTest, TheOpenPopupsPriceFollowsTheRedGemsHeld) {
    const auto open = [&]() -> UIManagedPanel& {
        Open();
        return Popup();
    };
    // The changes cross the price in both directions, from 899 to 900 and back to 899.
    Gems(PRICE - 1);
    ExpectFollowsTheState(open, [&] { Gems(PRICE); });
    ExpectFollowsTheState(open, [&] { Gems(PRICE - 1); });
}

}  // namespace
}  // namespace ember
