#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/time/TimeManager.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/items/ItemRules.h"
#include "screens/content_shop/ContentShopProducts.h"
#include "screens/content_shop/UIContentShopPopup.h"
#include "screens/items/UIItemSlot.h"
#include "screens/store/UIVantelPackageConfirmPopup.h"
#include "tables/mail/MailbundleManager.h"
#include "tables/types/LogSourceType.h"
#include "tests/support/ButtonLooks.h"
#include "tests/support/Notices.h"
#include "tests/support/PanelSessionTest.h"
#include "tests/support/UITest.h"
#include "tools/drive/ScreenReport.h"

namespace ember {
namespace {

using Player::ContentShopProductCache;
using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

ContentShopProductCache Product(int costValue, int resetType, int maxCount, int bought) {
    return ContentShopProductCache({.costValue = costValue,
                                    .purchaseResetType = resetType,
                                    .maxPurchaseCount = maxCount,
                                    .currentPurChaseCount = bought});
}

TEST(UIContentShopPopupTest, TheMostUnitsAreWhatTheBalanceAndTheLimitLeave) {
    constexpr int64_t BEYOND_32_BITS = int64_t{5'000'000'000};
    struct Case {
        ContentShopProductCache product;
        int64_t owned;
        int expected;
    };
    const Case cases[] = {
        {Product(100, 1, 5, 2), 1'000, 3},
        {Product(100, 1, 5, 2), 250, 2},
        {Product(100, 0, 0, 7), 1'000, 10},
        {Product(0, 0, 0, 0), 1'000, 0},
        {Product(100, 1, 5, 5), 1'000, 0},
        // A balance past 32 bits is neither cut to a negative count nor wrapped.
        {Product(1, 1, 3, 0), BEYOND_32_BITS, 3},
        {Product(2, 0, 0, 0), BEYOND_32_BITS, std::numeric_limits<int>::max()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UIContentShopPopup::MaxUnits(c.product, c.owned), c.expected) << c.owned;
    }
}

constexpr int64_t ARENA_COIN = 20159;
constexpr TextId ARENA_SHOP_TEXT{13808};

/// The arena's shop, selling its supply crate: twenty of one item and twenty million gold.
class UIContentShopPopupScreenTest : public PanelSessionTest<UIContentShopPopup> {
protected:
    UIContentShopPopupScreenTest() {
        network->Answer("/product?", R"({"purchasableProducts": [{"id": 9004, "costKey": 20159,
            "costValue": 400, "isService": true, "purchaseResetType": 2, "maxPurchaseCount": 1,
            "mailBundleId": 35, "shopType": 0, "nameLmk": 940024, "mailBundles": [
            {"itemId": 562, "itemCount": 20}, {"itemId": 100, "itemCount": 20000000}]}]})");
        user->Items().AddItemCount(ARENA_COIN, Decimal(400), LogSourceType::Arena);
    }

    /// The confirmation of the shop's first product.
    UIVantelPackageConfirmPopup& ConfirmFirst() {
        Popup().Open(ARENA_SHOP_TEXT, vantel::ShopType::Arena, static_cast<int>(LogSourceType::Arena), {});
        Step();
        const auto rows =
            Below("_redgemProductSlotsScrollView")->GetComponentsInChildren<UIContentShopProductSlot>();
        EXPECT_FALSE(rows.empty());
        rows.front()->OnClickPurchase();
        Step();
        return *UIManagedPanel::Get<UIVantelPackageConfirmPopup>();
    }
};

TEST_F(UIContentShopPopupScreenTest, TheConfirmationNamesTheProductAndListsEveryGood) {
    UIVantelPackageConfirmPopup& confirm = ConfirmFirst();
    ASSERT_TRUE(confirm.IsOpen());
    const Node& view = confirm.GetNode();
    EXPECT_EQ(view.FindDescendant("titleText")->GetComponent<Text>()->GetText(), "Arena Supply Crate");
    std::vector<std::string> goods;
    for (const UIItemSlot* slot :
         view.FindDescendant("_scrollViewReward")->GetComponentsInChildren<UIItemSlot>()) {
        if (slot->GetNode().ActiveInHierarchy()) {
            goods.push_back(slot->ItemCount().ToString());
        }
    }
    EXPECT_THAT(goods, ElementsAre("20", "20000000"));
    EXPECT_EQ(confirm.MaxQuantity(), 1);

    network->Answer("/product/purchase", R"({"successCode": 0})");
    confirm.OnClickBuy();
    Step();
    ASSERT_THAT(network->Sent("/product/purchase"), SizeIs(1));
    EXPECT_THAT(network->Sent("/product/purchase")[0].body, HasSubstr(R"("productId":9004)"));
}

TEST_F(UIContentShopPopupScreenTest, APurchaseConfirmedAcrossAReloadCountsOnTheProductNowShown) {
    UIVantelPackageConfirmPopup& confirm = ConfirmFirst();
    // The day turns while the confirmation is open, and the shop's list is fetched anew.
    (void)Player::Shop::AsyncGetContentShopProduct(vantel::ShopType::Arena);
    Step();
    const std::shared_ptr<ContentShopProductCache> shown = Player::Shop::GetShopProductCacheById(9004);
    ASSERT_NE(shown, nullptr);

    network->Answer("/product/purchase", R"({"successCode": 0})");
    confirm.OnClickBuy();
    Step();
    EXPECT_EQ(shown->PurchaseCount, 1);
    EXPECT_TRUE(ContentShopProducts::IsSoldOut(*shown));
}

TEST_F(UIContentShopPopupScreenTest,
       WhatItsProductsArePaidWithIsBackInTheBarOnceTheGemStoreOpenedOverItCloses) {
    const Node& bar = BuildPopupBar();
    Popup().Open(ARENA_SHOP_TEXT, vantel::ShopType::Arena, static_cast<int>(LogSourceType::Arena), {});
    Step();
    VisitTheGemStore(bar);
}

TEST_F(UIContentShopPopupScreenTest, AListThatComesAfterTheShopWasLeftLeavesTheNextScreenAlone) {
    const Node& bar = BuildPopupBar();
    Popup().Open(ARENA_SHOP_TEXT, vantel::ShopType::Arena, static_cast<int>(LogSourceType::Arena), {});
    PopPanel();
    Step();
    EXPECT_FALSE(bar.ActiveSelf());
}

// The shop has nothing of its own to show: a refused list says so and leaves the player where they opened it.
TEST_F(UIContentShopPopupScreenTest, ARefusedListSaysSoAndGoesBack) {
    for (const int status : {500, 200}) {
        network->Answer("/product?", R"({"successCode": 1})", status);
        Popup().Open(ARENA_SHOP_TEXT, vantel::ShopType::Arena, static_cast<int>(LogSourceType::Arena), {});
        Step();
        EXPECT_EQ(LastNotice(), "That did not go through. Please try again.") << status;
        EXPECT_FALSE(UIPanelStackManager::Instance().Contains(Popup())) << status;
    }
}

TEST_F(UIContentShopPopupScreenTest, TheOpenShopFollowsThePlayersLevel) {
    constexpr int LEVEL_OF_THE_CRATE = 30;
    network->Answer("/product?", R"({"purchasableProducts": [{"id": 9004, "costKey": 20159,
        "costValue": 400, "isService": true, "purchaseResetType": 2, "maxPurchaseCount": 1, "minLevel": 30,
        "mailBundleId": 35, "shopType": 0, "nameLmk": 940024, "mailBundles": []}]})");
    ExpectFollowsTheState(
        [&]() -> UIManagedPanel& {
            Popup().Open(ARENA_SHOP_TEXT, vantel::ShopType::Arena, static_cast<int>(LogSourceType::Arena),
                         {});
            return Popup();
        },
        [&] { user->Character().SetUserLevel(LEVEL_OF_THE_CRATE); });
}

/// The server lists a product that it does not sell, as goods of a counted currency for an uncounted price,
/// as out of service: no blank row stands for it. A product above the player's level, and a step whose step
/// before is still on sale, read clearly under their locks.
TEST_F(UIContentShopPopupScreenTest, AProductOutOfServiceIsLeftOutAndALockedOneReadsClearly) {
    network->Answer("/product?", R"({"purchasableProducts": [{"id": 9000, "costKey": 20159,
        "costValue": 100, "isService": false, "purchaseResetType": 1, "maxPurchaseCount": 1,
        "mailBundleId": 31, "shopType": 0, "nameLmk": 940020, "mailBundles": []},
        {"id": 9001, "costKey": 20159, "costValue": 60, "isService": true, "purchaseResetType": 1,
        "maxPurchaseCount": 10, "mailBundleId": 32, "shopType": 0, "nameLmk": 940021, "mailBundles": []},
        {"id": 9004, "costKey": 20159, "costValue": 400, "isService": true, "purchaseResetType": 2,
        "maxPurchaseCount": 1, "minLevel": 30, "mailBundleId": 35, "shopType": 0, "nameLmk": 940024,
        "shopProductType": 2, "conditionId": 9001, "mailBundles": []}]})");
    MailbundleManager::InitMailBundleCache(&vantel::VantelStaticData::Get().Shared().mailBundleData.Rows());
    Popup().Open(ARENA_SHOP_TEXT, vantel::ShopType::Arena, static_cast<int>(LogSourceType::Arena), {});
    Step();
    std::vector<std::string> shown;
    for (const UIContentShopProductSlot* row :
         Below("_redgemProductSlotsScrollView")->GetComponentsInChildren<UIContentShopProductSlot>()) {
        if (row->GetNode().ActiveInHierarchy()) {
            const Node* title = row->GetNode().FindDescendant("_textTitle");
            shown.push_back(title->ActiveInHierarchy() ? title->GetComponent<Text>()->GetText() : "");
        }
    }
    EXPECT_THAT(shown, ElementsAre("Gold Chest", "Arena Supply Crate"));
    EXPECT_TRUE(UITest::IsTextShown("Lv. 30 required"));
    EXPECT_TRUE(UITest::IsTextShown("SOLD OUT"));
    EXPECT_THAT(FindLayoutFaults(), IsEmpty());
}

// The server's counts are those of a day: the open shop asks for the new day's, as opening it again would.
TEST_F(UIContentShopPopupScreenTest, AtTheDaysTurnTheOpenShopShowsTheNewDaysCounts) {
    const auto crate = [](int bought) {
        return fmt::format(R"({{"purchasableProducts": [{{"id": 9004, "costKey": 20159, "costValue": 400,
            "isService": true, "purchaseResetType": 1, "maxPurchaseCount": 1, "currentPurChaseCount": {},
            "mailBundleId": 35, "shopType": 0, "nameLmk": 940024, "mailBundles": []}}]}})",
                           bought);
    };
    TimeManager::SetServerTickByDateTime(TimeManager::ServerTimeKstNow());
    TimeManager::Instance().StartInitTimer();
    network->Answer("/product?", crate(1));
    Popup().Open(ARENA_SHOP_TEXT, vantel::ShopType::Arena, static_cast<int>(LogSourceType::Arena), {});
    Step();
    ASSERT_TRUE(IsShown("_goSoldOut"));

    network->Answer("/product?", crate(0));
    TimeManager::SetServerTickByDateTime(TimeManager::ServerTimeKstNow().AddDays(1));
    // The clock looks at the date every few seconds while midnight is far.
    StepSeconds(6);
    EXPECT_FALSE(IsShown("_goSoldOut"));
}

/// The arena's shop at nine in the morning in Korea, selling one product for the given sale, whose times the
/// server writes in universal time.
class UIContentShopPopupSaleTest : public UIContentShopPopupScreenTest {
protected:
    static constexpr std::string_view NOW = "2027-01-05T00:00:00Z";

    UIContentShopProductSlot& OpenWithSale(std::string_view start, std::string_view end) {
        TimeManager::SetServerTickByDateTime(NOW);
        network->Answer("/product?", fmt::format(R"({{"purchasableProducts": [{{"id": 9004, "costKey": 20159,
            "costValue": 400, "isService": true, "purchaseResetType": 2, "maxPurchaseCount": 1,
            "mailBundleId": 35, "shopType": 0, "nameLmk": 940024, "mailBundles": [],
            "sellStartTimeIsoString": "{}", "sellEndTimeIsoString": "{}"}}]}})",
                                                 start, end));
        Popup().Open(ARENA_SHOP_TEXT, vantel::ShopType::Arena, static_cast<int>(LogSourceType::Arena), {});
        Step();
        const auto rows =
            Below("_redgemProductSlotsScrollView")->GetComponentsInChildren<UIContentShopProductSlot>();
        EXPECT_FALSE(rows.empty());
        return *rows.front();
    }
};

// The server still lists a product outside its sale; its card does not look buyable, and a tap on it says why
// while the player stays in the shop with the products still on sale.
TEST_F(UIContentShopPopupSaleTest, ATapOnAProductOutsideItsSaleSaysSoAndKeepsTheShopOpen) {
    struct Case {
        std::string_view start;
        std::string_view end;
        std::string_view notice;
    };
    const Case cases[] = {
        {"2027-01-03T00:00:00Z", "2027-01-04T23:00:00Z", "Sale ended"},
        // Five in the morning of universal time is still four hours away.
        {"2027-01-05T05:00:00Z", "2027-01-06T00:00:00Z", "Coming soon"},
    };
    for (const Case& c : cases) {
        UIContentShopProductSlot& card = OpenWithSale(c.start, c.end);
        EXPECT_FALSE(LooksOn(*card.ButtonPurchase())) << c.notice;

        card.OnClickPurchase();
        Step();
        EXPECT_TRUE(UIPanelStackManager::Instance().Contains(Popup())) << c.notice;
        EXPECT_EQ(LastNotice(), c.notice);
        EXPECT_FALSE(UIManagedPanel::Get<UIVantelPackageConfirmPopup>()->IsOpen()) << c.notice;
        PopPanel();
        Step();
    }
}

// The shop follows the clock as it runs: a card lights when its sale starts and goes dark with its last
// second.
TEST_F(UIContentShopPopupSaleTest, ACardsButtonLightsWhenItsSaleStartsAndDimsWhenItEnds) {
    UIContentShopProductSlot& card = OpenWithSale("2027-01-05T00:00:03Z", "2027-01-05T00:00:06Z");
    ASSERT_FALSE(LooksOn(*card.ButtonPurchase()));

    StepSeconds(3);
    EXPECT_TRUE(LooksOn(*card.ButtonPurchase()));

    StepSeconds(3);
    EXPECT_EQ(TextOf("_textTime"), "Sale ended");
    EXPECT_FALSE(LooksOn(*card.ButtonPurchase()));
}

// A card that shows another product once the list is read again counts down only that one's sale.
TEST_F(UIContentShopPopupSaleTest, ACardRefilledWithAProductWithoutAnEndForgetsTheEndedSale) {
    UIContentShopProductSlot& card = OpenWithSale("2027-01-04T00:00:00Z", "2027-01-05T00:00:03Z");
    network->Answer("/product?", R"({"purchasableProducts": [{"id": 9004, "costKey": 20159,
        "costValue": 400, "isService": true, "purchaseResetType": 2, "maxPurchaseCount": 1,
        "mailBundleId": 35, "shopType": 0, "nameLmk": 940024, "mailBundles": []}]})");
    (void)Player::Shop::AsyncGetContentShopProduct(vantel::ShopType::Arena);
    Step();

    StepSeconds(4);
    EXPECT_TRUE(LooksOn(*card.ButtonPurchase()));
}

// At nine in the morning in Korea, a sale that ends at two in the night of universal time still has two hours
// to run, and its product can be bought.
TEST_F(UIContentShopPopupSaleTest, ASalesTimesAreReadInUniversalTimeAsTheServerSellsByThem) {
    UIContentShopProductSlot& card = OpenWithSale("2027-01-04T00:00:00Z", "2027-01-05T02:00:00Z");
    EXPECT_THAT(TextOf("_textTime"), AnyOf(HasSubstr("Ends in 2h"), HasSubstr("Ends in 1h 59m")));
    EXPECT_TRUE(LooksOn(*card.ButtonPurchase()));

    card.OnClickPurchase();
    Step();
    EXPECT_TRUE(UIPanelStackManager::Instance().Contains(Popup()));
    EXPECT_TRUE(UIManagedPanel::Get<UIVantelPackageConfirmPopup>()->IsOpen());
}

}  // namespace
}  // namespace ember
