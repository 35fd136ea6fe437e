/*
 * Checks what the player is offered for sale: free orbs on one tab, held currencies that the
 * market has open on the other. The fixture fills the state first (market table, listing
 * allowance, six orbs) and then opens the popup, so its first drawing already has them. The tests
 * change the items or the player's listings and expect the open popup to follow. A pick leads on
 * to the sale popup unless the listings have reached the allowance, in which case a notice is
 * shown.
 */
#include <gmock/gmock.h>

#include "core/states/StateChanges.h"
#include "core/texts/Localization.h"
#include "engine/graphics/Sprite.h"
#include "engine/json/Json.h"
#include "engine/widgets/Image.h"
#include "player/models/commerce/Commerce.h"
#include "player/models/orbs/Orb.h"
#include "player/rules/items/ItemRules.h"
#include "player/services/PassBuffServices.h"
#include "screens/commerce/UICommerceInventoryPopup.h"
#include "screens/commerce/UICommerceItemSlot.h"
#include "screens/commerce/UICommerceSalePopup.h"
#include "screens/orbs/ViewOrbSlot.h"
#include "tables/types/LogSourceType.h"
#include "tests/support/FollowsTheState.h"
#include "tests/support/Notices.h"
#include "tests/support/PanelSessionTest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using Player::Commerce;

constexpr int TICKET = 20203;
constexpr int POTION = 20218;
constexpr TextId REGISTER_LIMIT_TEXT{15598};

/// A VIP level that allows two listings.
class TwoListings : public PassBuffServices {
public:
    float GetVipBuffValue(vantel::BuffType buff) const override {
        return buff == vantel::BuffType::EXCHANGE_MAX_REGISTER_COUNT ? 2 : 0;
    }
};

/// What the player may sell, over the shipped orbs and a market of two currencies, one closed.
class UICommerceInventoryPopupTest : public PanelSessionTest<UICommerceInventoryPopup> {
protected:
    UICommerceInventoryPopupTest()
        : PanelSessionTest(
              {{"commerceData", R"([{"id": 1, "enable": true, "objectId": 20203, "objectType": 1},
                                                 {"id": 2, "enable": false, "objectId": 20218, "objectType": 1}])"}}) {
        // Installed before the popup opens, so the allowance of two holds for all that the popup
        // does in these tests.
        user->Services().Install<PassBuffServices, TwoListings>();
        network->Answer("/price-information", "{}");
        // A free grade 1, a free grade 2 of a lower id, a set one, a locked one and one without trades.
        Player::Orb::Init(Json::Parse<vantel::ResponseGetOrbList>(R"({"orbList": [
            {"orbPkId": 1, "orbId": 3, "equippedObjectType": -1, "exchangeableCount": 1},
            {"orbPkId": 2, "orbId": 8, "equippedObjectType": -1, "exchangeableCount": 1},
            {"orbPkId": 3, "orbId": 9, "equippedObjectType": -1, "exchangeableCount": 1},
            {"orbPkId": 4, "orbId": 4, "equippedObjectType": 1, "equippedObjectId": 1, "exchangeableCount": 1},
            {"orbPkId": 5, "orbId": 5, "equippedObjectType": -1, "isLocked": true, "exchangeableCount": 1},
            {"orbPkId": 6, "orbId": 6, "equippedObjectType": -1, "exchangeableCount": 0}]})"));
        Popup().Open();
        Step();
    }

    /// The icons of the orb cards in view, in their order.
    static std::vector<std::string> ListedOrbIcons() {
        std::vector<std::string> icons;
        // Inactive cards are not asked for, so cards that are kept but hidden do not appear in the
        // result. The sprite's name serves as the orb's mark, to be compared with IconOf.
        for (const ViewOrbSlot* card : Below("_orbListView")->GetComponentsInChildren<ViewOrbSlot>()) {
            icons.push_back(
                card->GetNode().FindDescendant("_imageIcon")->GetComponent<Image>()->GetSprite().Name());
        }
        return icons;
    }

    static std::string IconOf(int orbId) { return Player::Orb::GetOrbCache(orbId).ResName(); }
};

TEST_F(UICommerceInventoryPopupTest, OnlyFreeTradeableOrbsAreListedTheBestGradeFirst) {
    EXPECT_FALSE(IsShown("_textEmpty"));
    // Of the six orbs, id 4 is equipped, id 5 is locked and id 6 has no trade left, which leaves
    // 9, 8 and 3.
    EXPECT_THAT(ListedOrbIcons(), testing::ElementsAre(IconOf(9), IconOf(8), IconOf(3)))
        << "grade 2 before grade 1, the higher id first within a grade";
    EXPECT_TRUE(IsShown("_goOrbWrap"));
    EXPECT_FALSE(IsShown("_goCurrencyWrap"));
}

// The chosen tab outlasts the drop, which it shows.
TEST_F(UICommerceInventoryPopupTest, TheGoodsTabListsOnlyTheOpenCurrenciesHeld) {
    user->Items().AddItemCount(POTION, Decimal(3), LogSourceType::none);
    Popup().OnTabBtnClick(1);
    Step();
    EXPECT_TRUE(IsShown("_textEmpty")) << "a closed currency is not listed even when held";
    // The ticket arrives while the tab is already open. One step must be enough to list it,
    // without choosing the tab again.
    user->Items().AddItemCount(TICKET, Decimal(3), LogSourceType::none);
    Step();
    EXPECT_FALSE(IsShown("_textEmpty"));
    EXPECT_TRUE(IsShown("_goCurrencyWrap"));
}

TEST_F(UICommerceInventoryPopupTest, APickAtTheListingLimitOpensNoSale) {
    // Two listings of one's own meet the allowance of two exactly, so the limit already applies at
    // equality.
    Commerce::UpdateMyCommerceProductList({{.id = 1}, {.id = 2}});
    user->Items().AddItemCount(TICKET, Decimal(3), LogSourceType::none);
    Popup().OnTabBtnClick(1);
    Step();
    // The ticket is the one open currency held, so the first slot found is the ticket's.
    Below("_currencyListView")->GetComponentInChildren<UIItemSlot>()->OnBtnClick();
    StepSeconds(1);
    EXPECT_EQ(LastNotice(), Localization::Dev(REGISTER_LIMIT_TEXT));
    EXPECT_FALSE(UIPanelStackManager::Instance().Contains(*UIManagedPanel::Get<UICommerceSalePopup>()));

    // With one listing the same pick goes through, which shows that the refusal above came from
    // the count and not from the item.
    Commerce::UpdateMyCommerceProductList({{.id = 1}});
    Below("_currencyListView")->GetComponentInChildren<UIItemSlot>()->OnBtnClick();
    StepSeconds(1);
    EXPECT_TRUE(UIPanelStackManager::Instance().Contains(*UIManagedPanel::Get<UICommerceSalePopup>()));
}

TEST_F(UICommerceInventoryPopupTest, TheOpenPopupShowsWhatAFreshOpeningWouldAfterAnOrbIsSoldElsewhere) {
    // The fixture has opened the popup already. It is closed first so that the helper can do the
    // opening itself.
    PopPanel();
    ExpectFollowsTheState(
        []() -> UIManagedPanel& {
            Popup().Open();
            return Popup();
        },
        [] {
            // As the answer of the sale reads the orbs in.
            Player::Orb::Init(Json::Parse<vantel::ResponseGetOrbList>(R"({"orbList": [
                {"orbPkId": 1, "orbId": 3, "equippedObjectType": -1, "exchangeableCount": 1}]})"));
            // Noted after the new orbs are in place, so that a redraw set off by the change reads
            // the new list, in which ids 9 and 8 are gone.
            StateChanges::Note();
        });
}

}  // namespace
}  // namespace ember
