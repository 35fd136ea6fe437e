/*
 * Drives the purchase popup through a scripted server and checks what the player ends up with:
 * item counts, the notice shown, the request sent and whether the popup stays open. Listings enter
 * as JSON, are wrapped in a product cache and handed to the popup, and a purchase then runs from
 * the confirm popup to the scripted answer. The fixture counts change events from the commerce
 * model, which the tests read as repeated searches. The last test leaves purchasing aside and
 * exercises the item slot inside the popup.
 */
#include <gmock/gmock.h>

#include "core/texts/Localization.h"
#include "engine/json/Json.h"
#include "engine/widgets/Button.h"
#include "player/models/commerce/Commerce.h"
#include "player/models/orbs/BagExpansion.h"
#include "player/rules/items/ItemRules.h"
#include "screens/commerce/UICommerceItemSlot.h"
#include "screens/commerce/UICommercePurchasePopup.h"
#include "screens/commerce/UICommerceSalePopup.h"
#include "tables/types/LogSourceType.h"
#include "tests/support/FollowsTheState.h"
#include "tests/support/Notices.h"
#include "tests/support/PanelSessionTest.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopup.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

using Player::Commerce;
using Player::CommerceProductCache;

constexpr int DEMON_GEM = 20007;
constexpr int GOLD = 100;
constexpr TextId BAG_FULL_TEXT{15546};
constexpr TextId PURCHASE_FAILED_TEXT{15609};
constexpr TextId CURRENCY_BOUGHT_TEXT{20820};
constexpr TextId CONFIRM_PURCHASE_TEXT{15553};
constexpr const char* PURCHASE = "/object/purchase/";

/// The purchase of one listing over a scripted server.
class UICommercePurchasePopupTest : public PanelSessionTest<UICommercePurchasePopup> {
protected:
    // GoogleTest builds a new fixture for each test, so the static bag capacity returns to 10 even
    // after a test has set it to 0. With no room in the bag, a purchase stops before the confirm
    // popup.
    UICommercePurchasePopupTest() {
        *Player::BagExpansion::BagCapacitie = 10;
        searched = Commerce::OnChange->Subscribe([this] { ++searches; });
    }

    // The parsed listing stays in a field so that a test can hand the same product to a slot after
    // the popup has opened.
    void Open(std::string_view json) {
        cache = std::make_shared<CommerceProductCache>(Json::Parse<vantel::CommerceProductDto>(json));
        Popup().Open(cache);
        Step();
    }

    // Script the server's answer and grant enough gems before calling this. The assertion also
    // guards the dereference below it, since a missing confirm popup makes it fail. A fatal
    // failure here returns from this helper alone, and the calling test carries on.
    void Buy() {
        Popup().TryPurchase();
        Step();
        const Ref<UIConfirmPopup> confirm = UIConfirmPopupManager::GetNowConfirmPopup();
        ASSERT_TRUE(IsAskingToBuy());
        confirm->GetNode().FindDescendant("first")->GetComponent<Button>()->clicked.Emit();
        StepSeconds(1);
    }

    /// Whether the confirm popup on screen asks to buy, rather than offering the store.
    static bool IsAskingToBuy() {
        const Ref<UIConfirmPopup> confirm = UIConfirmPopupManager::GetNowConfirmPopup();
        if (!confirm) {
            return false;
        }
        // The same popup class also serves the offer to visit the store, so its presence proves
        // nothing; the localized question tells the two apart.
        for (const Text* text : confirm->GetNode().GetComponentsInChildren<Text>()) {
            if (text->GetText() == Localization::Dev(CONFIRM_PURCHASE_TEXT)) {
                return true;
            }
        }
        return false;
    }

    static bool IsOpen() { return UIPanelStackManager::Instance().Contains(Popup()); }
    double Count(int itemId) const { return user->Items().GetItemCount(itemId).ToDouble(); }

    std::shared_ptr<CommerceProductCache> cache;
    int searches = 0;
    Subscription searched;
};

// 125 gems buy 50 gold, which gives a unit price of 125 / 50 = 2.5.
constexpr const char* GOLD_LISTING =
    R"({"exchangeUuid": "u1", "currencyKey": 100, "objectRegisteredPrice": 125, "objectRegisteredAmount": 50})";

TEST_F(UICommercePurchasePopupTest, ACurrencyShowsItsUnitPriceAndIsPaidForOnceTheServerSells) {
    user->Items().AddItemCount(DEMON_GEM, Decimal(200), LogSourceType::none);
    Open(GOLD_LISTING);
    EXPECT_EQ(TextOf("_textSinglePrice"), "2.5");
    EXPECT_FALSE(IsShown("_goExchangeableCount"));

    network->Answer(PURCHASE, R"({"successCode": 0})");
    Buy();
    // The request carries just the listing's id, with neither price nor amount.
    EXPECT_EQ(network->Sent(PURCHASE).back().body, R"({"exchangeUuid":"u1"})");
    // 200 gems less the full price of 125 leaves 75; the unit price plays no part in the charge.
    EXPECT_EQ(Count(DEMON_GEM), 75);
    EXPECT_EQ(Count(GOLD), 50);
    EXPECT_EQ(LastNotice(), Localization::Dev(CURRENCY_BOUGHT_TEXT));
    EXPECT_EQ(searches, 1);
    EXPECT_FALSE(IsOpen());
}

TEST_F(UICommercePurchasePopupTest, TheOpenPopupShowsWhatAFreshOpeningWouldAfterDemonGemsDrop) {
    ExpectFollowsTheState(
        [&]() -> UIManagedPanel& {
            // The listing costs 125 gems, so the 200 added by the second lambda carry the balance
            // past the price while the popup's state is being compared.
            Open(GOLD_LISTING);
            return Popup();
        },
        [&] { user->Items().AddItemCount(DEMON_GEM, Decimal(200), LogSourceType::none); });
}

TEST_F(UICommercePurchasePopupTest, ARefusedPurchaseSpendsNothingAndSearchesAgain) {
    user->Items().AddItemCount(DEMON_GEM, Decimal(200), LogSourceType::none);
    Open(GOLD_LISTING);
    // A non-zero code stands for refusal here: balances stay as they were, yet the change event
    // still fires once.
    network->Answer(PURCHASE, R"({"successCode": 1})");
    Buy();
    EXPECT_EQ(Count(DEMON_GEM), 200);
    EXPECT_EQ(Count(GOLD), 0);
    EXPECT_EQ(LastNotice(), Localization::Dev(PURCHASE_FAILED_TEXT));
    EXPECT_EQ(searches, 1);
}

// Each stage clears the previous obstacle before setting up its own, so a refusal can be pinned to
// one cause: gems, then bag room, then the private purchase limit.
TEST_F(UICommercePurchasePopupTest, NothingIsSentWithoutTheGemsARoomInTheBagOrAPrivatePurchaseLeft) {
    Open(GOLD_LISTING);
    Popup().TryPurchase();
    EXPECT_FALSE(IsAskingToBuy()) << "too few demon gems";

    user->Items().AddItemCount(DEMON_GEM, Decimal(200), LogSourceType::none);
    *Player::BagExpansion::BagCapacitie = 0;
    Popup().TryPurchase();
    EXPECT_EQ(LastNotice(), Localization::Dev(BAG_FULL_TEXT, 0)) << "even for a currency";
    EXPECT_FALSE(IsAskingToBuy());

    *Player::BagExpansion::BagCapacitie = 10;
    *Commerce::secretBuyCountLimit = 2;
    *Commerce::secretBuyCount = 2;
    // At a price of 10 the 200 gems suffice and the bag has room again, which leaves the used-up
    // limit, 2 of 2, as the reason to refuse.
    Open(
        R"({"exchangeUuid": "u2", "currencyKey": 100, "objectRegisteredPrice": 10, "objectRegisteredAmount": 1,
             "isSecret": true})");
    EXPECT_TRUE(IsShown("_lockIcon"));
    Popup().TryPurchase();
    StepSeconds(1);
    EXPECT_FALSE(IsAskingToBuy()) << "no private purchase is left";
    // Covers all three attempts above, as none of them may reach the server.
    EXPECT_TRUE(network->Sent(PURCHASE).empty());
}

TEST_F(UICommercePurchasePopupTest, TheProductSlotDrawsAnOrbWithItsSetAndHandsItselfToItsCallback) {
    Open(
        R"({"exchangeUuid": "u3", "currencyKey": -1, "orb": {"orbId": 0, "enchantLevel": 2, "setEffectId": 1},
             "objectRegisteredPrice": 500, "objectRegisteredAmount": 1})");
    UICommerceItemSlot& slot = *Below("_itemSlot")->GetComponent<UICommerceItemSlot>();
    int clicks = 0;
    // Binds the slot again with the test's own callback, so the click below can be counted.
    slot.SetUI(*cache, [&](UIItemSlot&) { ++clicks; }, CommerceItemType::Orb);
    EXPECT_EQ(slot.Upgrade(), 2);
    EXPECT_TRUE(IsShown("_itemSlot/_imageSetIcon"));
    slot.OnBtnClick();
    EXPECT_EQ(clicks, 1);
    // The product is unchanged and still holds its orb; the type argument alone makes the set icon
    // disappear.
    slot.SetUI(*cache, [&](UIItemSlot&) { ++clicks; }, CommerceItemType::Etc);
    EXPECT_FALSE(IsShown("_itemSlot/_imageSetIcon")) << "only an orb is drawn";
}

}  // namespace
}  // namespace ember
