/*
 * Drives the popup that confirms buying a package through its own controls and reads back its
 * texts, colours and open state. Each popup test builds a product, opens it with a quantity range,
 * and then changes the quantity, the gold held or the clock. The confirm callback writes to one
 * optional in the fixture, so an empty optional proves that nothing was confirmed. Clicks on buy
 * and changes of the gold held need a step before the result is read. The product record is also
 * checked by itself, without a popup.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "player/rules/items/ItemRules.h"
#include "screens/store/UIVantelPackageConfirmPopup.h"
#include "sdk/cloud/time_deal/TimeDealRecords.h"
#include "tables/GameVariables.h"
#include "tables/types/MailType.h"
#include "tables/wording/SharedRowTexts.h"
#include "tests/support/Notices.h"
#include "tests/support/PanelSessionTest.h"
#include "tests/support/UITest.h"
#include "ui/controls/QuantityController.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIHelpPopupManager.h"

namespace ember {
namespace {

using vantel::ResetType;

constexpr int PRICE = 100;
constexpr int LIMIT = 5;
constexpr int BOUGHT = 1;
constexpr int MAX_QUANTITY = 3;
constexpr TextId PRODUCT_NAME{952100};
constexpr TextId SALE_ENDED_TEXT{12400};
constexpr double SALE_HOURS = 2;
constexpr double TICK_SECONDS = 1.1;

vantel::MailBundleDto Reward(int itemId, int64_t count) {
    return {.itemId = itemId, .mailType = static_cast<int>(MailType::Normal), .itemCount = count};
}

// Counts from the server's clock in KST at the moment of the call, so a product with a short sale
// has to be built right before it is opened.
std::string IsoIn(double seconds) {
    return TimeManager::ServerTimeKstNow().AddSeconds(seconds).ToString("o");
}

CommonProductDto Product(int priceCurrencyId, std::string sellEnd = "") {
    return CommonProductDto("", PRODUCT_NAME, priceCurrencyId, PRICE, ResetType::Daily, LIMIT, BOUGHT,
                            {Reward(GameVariables::GoldItemId, 5000), Reward(GameVariables::GemItemId, 20)},
                            0, {}, "", std::move(sellEnd));
}

/// A product of 100 gold a unit, with a daily limit of 5 of which 1 is bought, and two rewards.
class UIVantelPackageConfirmPopupTest : public PanelSessionTest<UIVantelPackageConfirmPopup> {
protected:
    // The default top of 3 lies below the 4 units still left under the daily limit. The recorded
    // quantity is not reset here, so a test that opens twice still sees an earlier confirmation.
    void Open(CommonProductDto dto, int min = 1, int max = MAX_QUANTITY) {
        PushPanel<UIVantelPackageConfirmPopup>()->SetUI(
            std::move(dto), [this](int quantity) { bought = quantity; }, min, max);
        Step();
    }

    void Gold(int amount) { user->Items().SetItem(GameVariables::GoldItemId, Decimal(amount)); }
    static QuantityController& Quantity() {
        return *Below("_quantityController")->GetComponent<QuantityController>();
    }
    static Color CostColor() { return Below("_buttonBuy/cost")->GetComponent<Text>()->GetColor(); }

    std::optional<int> bought;
};

TEST_F(UIVantelPackageConfirmPopupTest, TheTotalTurnsRedPastWhatThePlayerHoldsAndBuyingThenOnlyTells) {
    // 200 gold pays for two of the three units. One unit costs 100 and is white, three cost 300
    // and are red, and two cost exactly 200 and are white again: an equal amount is enough.
    Gold(2 * PRICE);
    Open(Product(GameVariables::GoldItemId));
    EXPECT_EQ(TextOf("_textQuantity"), "1 / 3");
    EXPECT_EQ(TextOf("_buttonBuy/cost"), "100");
    EXPECT_EQ(CostColor(), Color::White());
    EXPECT_EQ(
        TextOf("_textLimitCount"),
        Format(KvUtill::GetPurchaseConditionStringByResetType(ResetType::Daily), LIMIT - BOUGHT, LIMIT));

    Quantity().SetToMaxQuantity();
    EXPECT_EQ(TextOf("_buttonBuy/cost"), "300");
    EXPECT_EQ(CostColor(), Color::Red());
    Popup().OnClickBuy();
    Step();
    EXPECT_FALSE(LastNotice().empty());
    EXPECT_TRUE(Popup().IsOpen());
    EXPECT_FALSE(bought);

    Quantity().DecreaseQuantity();
    EXPECT_EQ(CostColor(), Color::White());
    Popup().OnClickBuy();
    Step();
    EXPECT_FALSE(Popup().IsOpen());
    EXPECT_EQ(bought, 2);
    EXPECT_FALSE(Popup().TargetPackageDto());
    // The popup hands over the quantity; the caller pays.
    EXPECT_EQ(user->Items().GetItemCount(GameVariables::GoldItemId), Decimal(2 * PRICE));
}

// 30 units at 100,000,000 is past what an int holds.
TEST_F(UIVantelPackageConfirmPopupTest, ATotalPastTheIntRangeIsShownAndAskedForWhole) {
    constexpr int BIG_PRICE = 100'000'000;
    constexpr int UNITS = 30;
    CommonProductDto dto = Product(GameVariables::GoldItemId);
    dto.priceCurrencyAmount = BIG_PRICE;
    // Enough for one unit of the thirty. A 32-bit total would typically wrap from 3,000,000,000 to
    // -1,294,967,296, which is below the gold held, so the cost would pass as payable.
    Gold(BIG_PRICE);
    Open(std::move(dto), 1, UNITS);
    Quantity().SetToMaxQuantity();
    EXPECT_EQ(TextOf("_buttonBuy/cost"), "3,000,000,000");
    EXPECT_EQ(CostColor(), Color::Red());
    Popup().OnClickBuy();
    Step();
    EXPECT_TRUE(Popup().IsOpen());
    EXPECT_FALSE(bought);
}

TEST_F(UIVantelPackageConfirmPopupTest, AnAdPricedProductShowsTheAdAndConfirmsWithoutAskingForCurrency) {
    // A range from 1 to 1 leaves the slider nothing to choose, so it cannot be moved. No gold is
    // set in this test, yet the purchase is confirmed.
    Open(Product(static_cast<int>(GameVariables::ADItemId)), 1, 1);
    EXPECT_TRUE(IsShown("_goAdIcon"));
    EXPECT_FALSE(IsShown("_buttonBuy/cost"));
    EXPECT_FALSE(Below("quantitySlider")->GetComponent<Slider>()->Interactable());
    Popup().OnClickBuy();
    Step();
    EXPECT_EQ(bought, 1);
    EXPECT_FALSE(Popup().IsOpen());
}

TEST_F(UIVantelPackageConfirmPopupTest, TheSaleTimeCountsDownAndItsEndClosesThePopupWithoutBuying) {
    Open(Product(GameVariables::GoldItemId, IsoIn(SALE_HOURS * 3600)));
    StepSeconds(TICK_SECONDS);
    // Searching with rfind at position 0 tests for a prefix: it gives 0 if the text starts with
    // the words and npos otherwise. The remaining time after them depends on the clock.
    EXPECT_EQ(TextOf("_textLimitTime").rfind("Ends in", 0), 0U) << TextOf("_textLimitTime");
    EXPECT_TRUE(Popup().IsOpen());
    PopPanel();
    Step();

    // Half a second is over within the 1.1 seconds stepped, so the popup changes its text and
    // closes without a click.
    Open(Product(GameVariables::GoldItemId, IsoIn(0.5)));
    StepSeconds(TICK_SECONDS);
    EXPECT_EQ(TextOf("_textLimitTime"), Localization::Dev(SALE_ENDED_TEXT));
    EXPECT_FALSE(Popup().IsOpen());
    EXPECT_FALSE(bought);
}

TEST_F(UIVantelPackageConfirmPopupTest, AnEndedSaleClosesThePopupWithWhatIsOpenOverIt) {
    Open(Product(GameVariables::GoldItemId, IsoIn(1.5)));
    // Asserted because without a panel on top, the empty stack at the end would say nothing about
    // what lies over the popup.
    ASSERT_TRUE(UIHelpPopupManager::CreateHelpPopup("Package", "What it holds"));

    StepSeconds(TICK_SECONDS);
    EXPECT_FALSE(Popup().IsOpen());
    EXPECT_TRUE(UIPanelStackManager::Instance().IsEmpty()) << "nor is the help left over nothing";
}

TEST_F(UIVantelPackageConfirmPopupTest, WithoutAnEndNoSaleTimeShowsAndRewardsFollowTheArray) {
    Open(Product(GameVariables::GoldItemId));
    EXPECT_EQ(TextOf("_textLimitTime"), "");
    PopPanel();
    Step();
    // Opened and closed only to leave a sale time behind, which the next opening, without an end,
    // must not show.
    Open(Product(GameVariables::GoldItemId, IsoIn(SALE_HOURS * 3600)));
    PopPanel();
    Step();
    Open(Product(GameVariables::GoldItemId));
    StepSeconds(TICK_SECONDS);
    EXPECT_EQ(TextOf("_textLimitTime"), "") << "not the sale time of the product shown before";
    EXPECT_NE(WordsBelow("_scrollViewReward").find("20"), std::string::npos);
    PopPanel();
    Step();
    CommonProductDto empty = Product(GameVariables::GoldItemId);
    empty.mailBundles.clear();
    Open(empty);
    EXPECT_EQ(WordsBelow("_scrollViewReward"), "");
}

TEST_F(UIVantelPackageConfirmPopupTest, TheTitleIsTheForcedNameElseTheLanguagesNameElseTheText) {
    struct Case {
        std::string forceName;
        std::vector<std::string> localizedNames;
        std::string title;
    };
    // The first case has names as well, yet the forced one wins. In the second, the language in
    // use takes entry 1, "En". In the third the list ends at entry 0, so the product's text is
    // used.
    const std::vector<Case> cases{
        {"Forced", {"Ko", "En"}, "Forced"},
        {"", {"Ko", "En", "Ja", "Tw", "Cn"}, "En"},
        {"", {"Ko"}, Localization::Dev(PRODUCT_NAME)},
    };
    for (const Case& c : cases) {
        CommonProductDto dto = Product(GameVariables::GoldItemId);
        dto.forceName = c.forceName;
        dto.localizedNames = c.localizedNames;
        Open(dto);
        EXPECT_EQ(TextOf("titleText"), c.title) << c.forceName;
        PopPanel();
        Step();
    }
}

TEST(CommonProductDtoTest, AnyLimitButNoneCanSellOutAndATimeDealBringsItsNameInTheLanguage) {
    CommonProductDto dto;
    // One bought of one does not sell out under the default sell type. The same numbers do under
    // Undefined, while 0 of 1 under Weekly leaves a unit to buy.
    dto.sellCount = 1;
    dto.currentPurchasedCount = 1;
    EXPECT_FALSE(dto.IsSoldOut());
    dto.sellType = ResetType::Undefined;
    EXPECT_TRUE(dto.IsSoldOut());
    dto.currentPurchasedCount = 0;
    dto.sellType = ResetType::Weekly;
    EXPECT_FALSE(dto.IsSoldOut());

    vantel::TimeDealProductDto deal;
    deal.priceCurrencyAmount = PRICE;
    deal.sellEndTimeIsoString = "2026-12-30T10:00:00";
    const CommonProductDto fromDeal(deal);
    EXPECT_EQ(fromDeal.forceName, "");
    EXPECT_TRUE(fromDeal.HasEndTime());
    EXPECT_EQ(fromDeal.SellEndTime().Hour(), 10);
    // Building the record reduces the names to one: the chosen name becomes the forced name and
    // the list stays empty. A deal without names leaves both empty.
    deal.localizedNames = {"Ko", "En", "Ja", "Tw", "Cn", "Th"};
    EXPECT_FALSE(CommonProductDto(deal).forceName.empty());
    EXPECT_TRUE(CommonProductDto(deal).localizedNames.empty());
}

TEST_F(UIVantelPackageConfirmPopupTest, TheOpenPopupShowsWhatAFreshOpeningWouldAfterAnyChange) {
    struct Change {
        const char* what;
        int heldBefore;
        std::function<void()> make;
    };
    // Both changes cross the price of one unit, from 0 to 100 gold and from 100 to 0, so the cost
    // has to change colour while the popup is open.
    const std::vector<Change> changes = {
        {"gold drops in the fight behind it", 0,
         [&] { user->Items().AddItemCount(GameVariables::GoldItemId, PRICE, LogSourceType::item_use); }},
        {"gold is spent elsewhere", PRICE, [&] { Gold(0); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        Gold(change.heldBefore);
        ExpectFollowsTheState(
            []() -> UIManagedPanel& {
                Ref<UIVantelPackageConfirmPopup> popup = PushPanel<UIVantelPackageConfirmPopup>();
                popup->SetUI(Product(GameVariables::GoldItemId), {}, 1, MAX_QUANTITY);
                return *popup;
            },
            change.make);
    }
}

TEST_F(UIVantelPackageConfirmPopupTest, TheChosenQuantityOutlastsADrop) {
    Gold(PRICE);
    Open(Product(GameVariables::GoldItemId));
    Quantity().SetToMaxQuantity();
    Step();
    ASSERT_NE(CostColor(), Color::White());

    // 100 gold and a drop of 200 make 300, exactly three units. Only the colour may change; the
    // quantity must not fall back to 1.
    user->Items().AddItemCount(GameVariables::GoldItemId, 2 * PRICE, LogSourceType::item_use);
    Step();
    EXPECT_EQ(TextOf("_textQuantity"), "3 / 3");
    EXPECT_EQ(CostColor(), Color::White());
}

}  // namespace
}  // namespace ember
