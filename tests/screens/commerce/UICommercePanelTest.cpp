/*
 * Drives the whole market panel against a scripted server. A test sets the JSON that a path
 * answers, acts through buttons, tabs or the panel's methods, lets the clock run, and then checks
 * the requests sent, the texts and rows shown, and the notices. An answer holds for its path until
 * it is replaced, so it has to be set before the action that asks for it. The tests go from
 * searching by category, order, page and private code, through the player's own listings and the
 * trade history, to refused requests, which must leave the panel as it was.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "core/texts/Localization.h"
#include "core/time/KoreanTime.h"
#include "core/time/TimeManager.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextInput.h"
#include "player/models/commerce/Commerce.h"
#include "player/models/contents_open/ContentsOpen.h"
#include "player/models/orbs/BagExpansion.h"
#include "player/models/orbs/OrbCache.h"
#include "player/rules/items/ItemRules.h"
#include "screens/commerce/CommerceSlotViews.h"
#include "screens/commerce/UICommerceInputPasswordPopup.h"
#include "screens/commerce/UICommercePanel.h"
#include "screens/commerce/UICommercePasswordConfirmPopup.h"
#include "screens/commerce/UICommercePurchasePopup.h"
#include "screens/commerce/ViewCommerceCategorySlots.h"
#include "tables/shared/ContentsOpenType.h"
#include "tests/support/FollowsTheState.h"
#include "tests/support/Notices.h"
#include "tests/support/PanelSessionTest.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopup.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

using Player::Commerce;

constexpr int DEMON_GEM = 20007;
constexpr TextId CODE_RESULT_TEXT{15539};
constexpr TextId PRODUCT_COUNT_TEXT{15596};
constexpr TextId SETTLED_TEXT{15564};
constexpr TextId FAILED_TEXT{11808};
constexpr TextId BAG_FULL_TEXT{15546};
constexpr TextId VIP_ONLY_TEXT{15597};
constexpr const char* ORB_LIST = "/object/list?";
constexpr const char* CURRENCY_LIST = "/currency/information";
constexpr const char* MY_LIST = "/object/me/";
constexpr const char* HISTORY = "/object/record/me";
constexpr const char* SETTLE = "/object/settlement/";
constexpr const char* CANCEL = "/object/registration-cancel/";
constexpr const char* BY_CODE = "/string-id";
constexpr const char* EMPTY_PAGE = R"({"objects": [], "totalCount": 0})";

// The page holds one orb listing whatever total it claims. A test can thus pretend to have 25
// listings without writing them out, since the panel takes its number of pages from the total.
std::string OrbPage(int totalCount) {
    return R"({"objects": [{"exchangeUuid": "o1", "currencyKey": -1, "objectRegisteredPrice": 1500,
               "objectRegisteredAmount": 1, "orb": {"orbId": 0, "enchantLevel": 3}}], "totalCount": )" +
           std::to_string(totalCount) + "}";
}

constexpr TextId SECRET_BUYS_LEFT_TEXT{22169};
constexpr double SECONDS_A_DAY = 86400;
constexpr double HOUR_AND_A_HALF_SECONDS = 5400;
constexpr TimeSpan KST_AHEAD = TimeSpan::FromHours(9);

/// That many seconds from now, as the server writes a time.
std::string UtcIn(double seconds) {
    // The clock reads Korean time, nine hours ahead of UTC, while the server writes UTC. Without
    // the subtraction a time meant for 5 seconds from now would lie nine hours and 5 seconds
    // ahead. Negative seconds give a time in the past.
    return GameExtensions::ToIsoString(TimeManager::ServerTimeKstNow() - KST_AHEAD +
                                       TimeSpan::FromSeconds(seconds));
}

/// An empty page with the day's private purchases made of three, counted afresh at `resetTime`.
std::string PrivateCounts(int bought, const std::string& resetTime) {
    return R"({"objects": [], "totalCount": 0, "secretBuyCountLimit": 3, "secretBuyCount": )" +
           std::to_string(bought) + R"(, "nextSecretBuyResetTime": ")" + resetTime + R"("})";
}

/// The market panel over a scripted server.
class UICommercePanelTest : public PanelSessionTest<UICommercePanel> {
protected:
    UICommercePanelTest() {
        *Player::BagExpansion::BagCapacitie = 10;
        // The lists behind the three tabs all have an answer before the panel opens, so a test
        // need only replace those it is about. The bag capacity of ten set above lets a listing be
        // taken back; the settling test drops it to zero to block that.
        network->Answer(ORB_LIST, OrbPage(1));
        network->Answer(CURRENCY_LIST, EMPTY_PAGE);
        network->Answer(MY_LIST, EMPTY_PAGE);
        network->Answer(HISTORY, EMPTY_PAGE);
    }

    void Open() {
        Popup().Open();
        // Answers arrive and are drawn as the clock runs, so a second passes before the test reads
        // the panel. Countdowns move on by that second as well, which the tests with short times
        // have to allow for.
        StepSeconds(1);
    }

    void Tap(std::string_view path) {
        Below(path)->GetComponent<Button>()->clicked.Emit();
        StepSeconds(1);
    }

    /// The select button of the category slot at that position among those in view.
    template <class Slot>
    void TapCategory(size_t index) {
        // Slots out of view do not count towards the position, and `at` throws for one past the
        // last slot instead of reading beyond the list.
        Slot& slot = *Popup().GetNode().template GetComponentsInChildren<Slot>().at(index);
        // A middle slot is its own button.
        Button* button = slot.GetNode().template GetComponent<Button>();
        if (!button) {
            button = slot.GetNode().FindDescendant("_buttonSelect")->template GetComponent<Button>();
        }
        button->clicked.Emit();
        StepSeconds(1);
    }

    // Needs at least one request to that path to have been sent, as it takes the last one.
    std::string LastQuery(std::string_view path) const { return network->Sent(path).back().url; }
    static const ViewCommerceProductSlot& SearchRow(size_t index) {
        return *Popup().GetNode().GetComponentsInChildren<ViewCommerceProductSlot>().at(index);
    }
    /// Every part of each row in view lies between the row's top and foot.
    template <class Row>
    static void ExpectRowsHoldTheirParts() {
        const std::vector<Row*> rows = Popup().GetNode().template GetComponentsInChildren<Row>();
        // Without this an empty list would pass unseen, as the loop below would check nothing. The
        // assertion leaves just this function, and the calling test goes on.
        ASSERT_FALSE(rows.empty());
        for (const Row* row : rows) {
            const Rect frame = row->template GetComponent<RectTransform>()->WorldRect();
            for (RectTransform* part : row->GetNode().template GetComponentsInChildren<RectTransform>()) {
                const Rect place = part->WorldRect();
                // Only top and foot are compared, so a part that sticks out sideways does not fail
                // here.
                EXPECT_GE(place.YMin(), frame.YMin())
                    << row->GetNode().Name() << "/" << part->GetNode().Name();
                EXPECT_LE(place.YMax(), frame.YMax())
                    << row->GetNode().Name() << "/" << part->GetNode().Name();
            }
        }
    }

    static std::vector<ViewCommerceSaleProductSlot*> SaleRows() {
        // Hidden rows are included, so that a test can also check that a row past the last product
        // stays hidden.
        return Popup().GetNode().GetComponentsInChildren<ViewCommerceSaleProductSlot>(Inactive::INCLUDE);
    }
};

TEST_F(UICommercePanelTest, OpensOnTheFirstOrbTypeAndAPageBeyondTheEndAsksForTheLastPage) {
    // Set by hand so that the check after opening proves that the opening itself clears the red
    // dot.
    ContentsOpen::SetContentsRedDotState(static_cast<int>(ContentsOpenType::COMMERCE), true);
    Open();
    EXPECT_FALSE(ContentsOpen::GetContentsRedDotState(static_cast<int>(ContentsOpenType::COMMERCE)));
    EXPECT_EQ(Popup().CurrentTab(), UICommercePanel::TabType::Search);
    EXPECT_EQ(Popup().CurrentDepth(), UICommercePanel::DepthType::Detail);
    // %5b and %5d are the encoded square brackets, so the query carries the list [0], the first
    // orb type.
    EXPECT_THAT(LastQuery(ORB_LIST), testing::HasSubstr("orbTypes=%5b0%5d&"));
    EXPECT_THAT(LastQuery(ORB_LIST), testing::HasSubstr("priceOrder=ASC&page=1&count=10"));
    EXPECT_EQ(TextOf("_textItemName"), "Bloodstone");
    EXPECT_TRUE(IsShown("_buttonSearchOption"));
    EXPECT_FALSE(IsShown("_goSearchEmpty"));

    // 25 listings at ten a page make three pages. SetPage counts from 0 and the query from 1, so
    // SetPage(2) is sent as page=3, and turning the price order keeps that page.
    network->Answer(ORB_LIST, OrbPage(25));
    Popup().SetPage(2);
    Tap("_buttonPriceOrder");
    EXPECT_THAT(LastQuery(ORB_LIST), testing::HasSubstr("priceOrder=DESC&page=3"));
    EXPECT_EQ(TextOf("_viewPage/pageText"), "3");

    // Now one listing makes one page, while the panel still asks for page 3. It learns the total
    // from that answer and asks again for the last page, hence two requests, the second for page
    // 1.
    network->Answer(ORB_LIST, OrbPage(1));
    Popup().SetPage(2);
    const size_t before = network->Sent(ORB_LIST).size();
    Tap("_buttonPriceOrder");
    ASSERT_EQ(network->Sent(ORB_LIST).size(), before + 2);
    EXPECT_THAT(LastQuery(ORB_LIST), testing::HasSubstr("page=1&"));
}

TEST_F(UICommercePanelTest, ACurrencyCategoryListsItsGoodsAndItsDetailOrdersByTheLastButtonPressed) {
    network->Answer(CURRENCY_LIST, R"({"objects": [
        {"currencyKey": 20270, "totalCount": 0, "minPrice": 0},
        {"currencyKey": 20273, "totalCount": 2, "minPrice": 44.5}], "totalCount": 2})");
    Open();
    TapCategory<ViewCommerceBigCategorySlot>(1);
    EXPECT_EQ(Popup().CurrentDepth(), UICommercePanel::DepthType::List);
    // %2c is the encoded comma: the query names the four currencies of the category, though the
    // scripted answer speaks of just two.
    EXPECT_THAT(LastQuery(CURRENCY_LIST),
                testing::HasSubstr("currencyKeys=%5b20270%2c20271%2c20272%2c20273%5d"));
    // The currency with two listings comes to the top although both the query and the answer name
    // 20270 before it.
    EXPECT_EQ(SearchRow(0).GetNode().FindDescendant("_textMinPrice")->GetComponent<Text>()->GetText(), "44.5")
        << "more listings first";
    EXPECT_TRUE(SearchRow(1).GetNode().FindDescendant("_goBlock")->ActiveSelf()) << "none on sale";

    // The path of the orb list also serves the listings of a single currency, so the answer is
    // replaced before the detail button is pressed. A price of 5 for 2 units should read 2.5 a
    // unit.
    network->Answer(ORB_LIST, R"({"objects": [{"exchangeUuid": "c1", "currencyKey": 20273,
        "objectRegisteredPrice": 5, "objectRegisteredAmount": 2}], "totalCount": 1})");
    SearchRow(0).GetNode().FindDescendant("_buttonDetail")->GetComponent<Button>()->clicked.Emit();
    StepSeconds(1);
    EXPECT_THAT(LastQuery(ORB_LIST), testing::HasSubstr("objectTypes=%5b1%5d&"));
    // A currency's listings start in order of unit price, unlike the orbs, which start with the
    // plain ASC.
    EXPECT_THAT(LastQuery(ORB_LIST), testing::HasSubstr("priceOrder=ASC_EACH&"));
    EXPECT_THAT(LastQuery(ORB_LIST), testing::HasSubstr("currencyKeys=%5b20273%5d"));
    EXPECT_EQ(SearchRow(0).GetNode().FindDescendant("_textSinglePrice")->GetComponent<Text>()->GetText(),
              "2.5");
    EXPECT_TRUE(SearchRow(0).GetNode().FindDescendant("_textSinglePrice")->ActiveInHierarchy());
    EXPECT_TRUE(IsShown("_buttonBeforeList"));
    EXPECT_TRUE(IsShown("_headerSinglePrice"));
    EXPECT_TRUE(IsShown("_headerPrice"));
    EXPECT_FALSE(IsShown("_headerMinPrice"));

    // Both buttons turn their own direction from rising to falling, and the last one pressed
    // decides which order is sent: DESC first, then DESC_EACH. The price button keeps its turned
    // arrow even though the unit price now rules.
    Tap("_buttonPriceOrder");
    EXPECT_THAT(LastQuery(ORB_LIST), testing::HasSubstr("priceOrder=DESC&"));
    Tap("_buttonSinglePriceOrder");
    EXPECT_THAT(LastQuery(ORB_LIST), testing::HasSubstr("priceOrder=DESC_EACH&"));
    EXPECT_THAT(TextOf("_buttonPriceOrder/label"), testing::EndsWith(" ▲"));

    // Moving to another middle category must put both arrows back, or the labels would promise an
    // order left over from the category before.
    TapCategory<ViewCommerceMiddleCategorySlot>(1);
    EXPECT_THAT(TextOf("_buttonPriceOrder/label"), testing::EndsWith(" ▼"))
        << "a new category clears both orders";
    EXPECT_THAT(TextOf("_buttonSinglePriceOrder/label"), testing::EndsWith(" ▼"));
}

TEST_F(UICommercePanelTest, AGoodsRowShowsItsCountAndLeastPriceWhichItsListingsRowsDoNot) {
    network->Answer(CURRENCY_LIST, R"({"objects": [{"currencyKey": 20273, "totalCount": 2, "minPrice": 44.5}],
        "totalCount": 1})");
    Open();
    TapCategory<ViewCommerceBigCategorySlot>(1);
    // The row is looked up afresh on each call, because the detail button replaces the goods list
    // with listings between the two pairs of checks.
    const auto isShown = [](std::string_view part) {
        return SearchRow(0).GetNode().FindDescendant(part)->ActiveSelf();
    };
    EXPECT_TRUE(isShown("_textCount"));
    EXPECT_TRUE(isShown("_textMinPrice"));

    network->Answer(ORB_LIST, R"({"objects": [{"exchangeUuid": "c1", "currencyKey": 20273,
        "objectRegisteredPrice": 5, "objectRegisteredAmount": 2}], "totalCount": 1})");
    SearchRow(0).GetNode().FindDescendant("_buttonDetail")->GetComponent<Button>()->clicked.Emit();
    StepSeconds(1);
    EXPECT_FALSE(isShown("_textCount")) << "a listing is no count of listings";
    EXPECT_FALSE(isShown("_textMinPrice"));
}

/// The goods' category names middle categories that the shared tables lack, below and past theirs.
class UICommerceUnknownMiddlesTest : public PanelSessionTest<UICommercePanel> {
protected:
    UICommerceUnknownMiddlesTest()
        : PanelSessionTest({{"commerceBigCategoryData",
                             R"([{"bigCategoryId": 1, "enable": true, "middleCategoryIds": [0]},
                                 {"bigCategoryId": 2, "enable": true, "middleCategoryIds": [8, -1, 99, 9]}])"}}) {
        // This fixture does not derive from the one above, so it has to set the four answers
        // itself and has none of its helpers; the test below presses the category button by hand.
        network->Answer(ORB_LIST, OrbPage(1));
        network->Answer(CURRENCY_LIST, EMPTY_PAGE);
        network->Answer(MY_LIST, EMPTY_PAGE);
        network->Answer(HISTORY, EMPTY_PAGE);
    }
};

TEST_F(UICommerceUnknownMiddlesTest, ACategoryListsOnlyTheMiddleCategoriesThatExist) {
    Popup().Open();
    StepSeconds(1);
    Popup()
        .GetNode()
        .GetComponentsInChildren<ViewCommerceBigCategorySlot>()
        .at(1)
        ->GetNode()
        .FindDescendant("_buttonSelect")
        ->GetComponent<Button>()
        ->clicked.Emit();
    StepSeconds(1);
    // Of the ids 8, -1, 99 and 9, the second lies below the shared table and the third past it,
    // which leaves 8 and 9.
    EXPECT_EQ(Popup().GetNode().GetComponentsInChildren<ViewCommerceMiddleCategorySlot>().size(), 2u);
}

/// Each view names its figures in the order that its rows show them, left to right.
TEST_F(UICommercePanelTest, TheHeadersNameTheFiguresInTheOrderOfTheRows) {
    const auto x = [](Node& within, std::string_view name) {
        return RectTransform::Of(*within.FindDescendant(name)).WorldRect().x;
    };
    const auto expectOrder = [&](std::string_view firstHeader, std::string_view firstFigure,
                                 std::string_view secondHeader, std::string_view secondFigure) {
        // Taken anew for each view, since the orb, goods and listing views fill their first row
        // differently.
        Node& row = Popup().GetNode().GetComponentsInChildren<ViewCommerceProductSlot>().at(0)->GetNode();
        // Makes sure of the premise first: the headers are worth comparing only if the row's own
        // figures stand in the order given. A failure ends this lambda, not the test.
        ASSERT_LT(x(row, firstFigure), x(row, secondFigure));
        EXPECT_LT(x(Popup().GetNode(), firstHeader), x(Popup().GetNode(), secondHeader))
            << firstHeader << " before " << secondHeader;
    };
    Open();
    expectOrder("_headerPrice", "_textPrice", "_headerExchangeableCount", "_textExchangeableCount");

    network->Answer(CURRENCY_LIST, R"({"objects": [{"currencyKey": 20273, "totalCount": 2, "minPrice": 44.5}],
        "totalCount": 1})");
    TapCategory<ViewCommerceBigCategorySlot>(1);
    expectOrder("_headerMinPrice", "_textMinPrice", "_headerSaleInfo", "_textCount");

    network->Answer(ORB_LIST, R"({"objects": [{"exchangeUuid": "c1", "currencyKey": 20273,
        "objectRegisteredPrice": 5, "objectRegisteredAmount": 2}], "totalCount": 1})");
    SearchRow(0).GetNode().FindDescendant("_buttonDetail")->GetComponent<Button>()->clicked.Emit();
    StepSeconds(1);
    expectOrder("_headerPrice", "_textPrice", "_headerSinglePrice", "_textSinglePrice");
}

TEST_F(UICommercePanelTest, ThePrivatePurchaseBoxShowsOnlyWithALimitAndFindsListingsByCode) {
    Open();
    EXPECT_FALSE(IsShown("_searchPageSecretRect"));

    // The box depends on the limit that comes with a search answer. The price order is tapped
    // below merely to make the panel ask again and hear it.
    network->Answer(ORB_LIST,
                    R"({"objects": [], "totalCount": 0, "secretBuyCount": 1, "secretBuyCountLimit": 3})");
    Tap("_buttonPriceOrder");
    EXPECT_TRUE(IsShown("_searchSecretItemByCode"));
    // One purchase made out of three leaves two.
    EXPECT_EQ(TextOf("_searchPageSecretTradeCnt"), Localization::Dev(TextId{22169}, 2, 3));
    EXPECT_TRUE(IsShown("_goSearchEmpty"));
    // With no listings there is no page to turn to, so both arrows are gone.
    EXPECT_FALSE(IsShown("_viewPage/leftButton"));
    EXPECT_FALSE(IsShown("_viewPage/rightButton"));

    network->Answer(BY_CODE, R"({"objects": [{"exchangeUuid": "s1", "currencyKey": 20203, "stringId": "AB12",
        "objectType": 1, "isSecret": true, "objectRegisteredPrice": 9, "objectRegisteredAmount": 3}]})");
    Tap("_buttonSearchSecretItem");
    // The field is still empty, so the press must end in a notice before any request is made.
    EXPECT_TRUE(network->Sent(BY_CODE).empty()) << "an empty code asks nothing";
    EXPECT_EQ(LastNotice(), "Type the code of the private sale.");
    Below("_searchSecretItemByCode")->GetComponent<TextInput>()->SetText("AB12");
    Tap("_buttonSearchSecretItem");
    ASSERT_EQ(network->Sent(BY_CODE).size(), 1U);
    EXPECT_EQ(TextOf("_textItemName"), Localization::Dev(CODE_RESULT_TEXT));
    // The row divides the price of 9 by the 3 units on offer.
    EXPECT_EQ(SearchRow(0).GetNode().FindDescendant("_textSinglePrice")->GetComponent<Text>()->GetText(),
              "3");
    EXPECT_FALSE(IsShown("_goSearchEmpty"));
}

// The purchase popup redraws the rows when it closes: a listing found by its code stays in view, with the
// lock that its last wrong password brought, until another search replaces it.
TEST_F(UICommercePanelTest, AListingFoundByItsCodeStaysListedWhenItsPurchasePopupCloses) {
    // More than the listing's price of 9, so that a lack of gems is not what ends the purchase.
    user->Items().AddItemCount(DEMON_GEM, Decimal(100), LogSourceType::none);
    Open();
    network->Answer(ORB_LIST, R"({"objects": [], "totalCount": 0, "secretBuyCountLimit": 3})");
    Tap("_buttonPriceOrder");
    // Four of the five allowed tries are used up, so the listing is still open when found and a
    // single further wrong password locks it.
    network->Answer(BY_CODE, R"({"objects": [{"exchangeUuid": "s1", "currencyKey": 20203, "stringId": "AB12",
        "objectType": 1, "isSecret": true, "objectRegisteredPrice": 9, "objectRegisteredAmount": 3,
        "validationFailCount": 4, "validationFailCountLimit": 5}]})");
    Below("_searchSecretItemByCode")->GetComponent<TextInput>()->SetText("AB12");
    Tap("_buttonSearchSecretItem");
    // Both parts are needed: the empty notice must be away and the lock on the first row must be
    // visible, parents included. The first check comes first so that no row is looked up in an
    // empty list.
    const auto lockedRowShown = [] {
        return !IsShown("_goSearchEmpty") &&
               SearchRow(0).GetNode().FindDescendant("_lockBG")->ActiveInHierarchy();
    };

    SearchRow(0).GetNode().FindDescendant("_buttonDetail")->GetComponent<Button>()->clicked.Emit();
    StepSeconds(1);
    UIManagedPanel::Get<UICommercePurchasePopup>()
        ->GetNode()
        .FindDescendant("_buttonConfirm")
        ->GetComponent<Button>()
        ->clicked.Emit();
    StepSeconds(1);
    // The fifth failure of five is reported with the refusal, which is how the lock becomes known
    // without another search.
    network->Answer("/validate/password/", R"({"successCode": 8, "validationFailCount": 5,
                                              "validationFailCountLimit": 5})");
    UIManagedPanel::Get<UICommerceInputPasswordPopup>()
        ->GetNode()
        .FindDescendant("passwordInputText")
        ->GetComponent<TextInput>()
        ->SetText("111111");
    UIManagedPanel::Get<UICommerceInputPasswordPopup>()->OnClickConfirm();
    StepSeconds(1);
    // The password popup closes first and the purchase popup under it second. The closing of the
    // latter redraws the rows and is the moment under test.
    PopPanel();
    PopPanel();
    StepSeconds(1);
    EXPECT_EQ(TextOf("_textItemName"), Localization::Dev(CODE_RESULT_TEXT));
    EXPECT_TRUE(lockedRowShown());

    // The orb list still answers with the empty page set above, so the listing vanishes as soon as
    // the ordinary search takes over.
    Tap("_buttonPriceOrder");
    EXPECT_TRUE(IsShown("_goSearchEmpty")) << "a new search ends the code's results";
}

TEST_F(UICommercePanelTest, AListingOfNoUnitsShowsNoEndlessSinglePrice) {
    Open();
    // The limit has to be heard before the code can be typed, because the box with its field is
    // hidden without one.
    network->Answer(ORB_LIST, R"({"objects": [], "totalCount": 0, "secretBuyCountLimit": 3})");
    Tap("_buttonPriceOrder");
    network->Answer(BY_CODE, R"({"objects": [{"exchangeUuid": "s1", "currencyKey": 20203, "stringId": "AB12",
        "objectType": 1, "objectRegisteredPrice": 9, "objectRegisteredAmount": 0}]})");
    Below("_searchSecretItemByCode")->GetComponent<TextInput>()->SetText("AB12");
    Tap("_buttonSearchSecretItem");
    // With 0 units, dividing the price of 9 would give infinity; the row has to show 0 in that
    // case.
    EXPECT_EQ(SearchRow(0).GetNode().FindDescendant("_textSinglePrice")->GetComponent<Text>()->GetText(),
              "0");
}

TEST_F(UICommercePanelTest, APrivatePurchaseLimitKnownBeforeTheOpeningStartsItsCountdownAtOnce) {
    *Commerce::secretBuyCountLimit = 3;
    std::string warnings;
    // The sink writes to a local string, so the former sink is put back right after the opening,
    // before the string can go out of scope.
    const Log::Sink previous = Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) {
            warnings += line;
        }
    });
    // No step follows: the limit is known already, so the box must be in view and its countdown
    // accepted within the opening itself.
    Popup().Open();
    Log::SetSink(previous);
    EXPECT_TRUE(IsShown("_searchPageSecretRect"));
    EXPECT_THAT(warnings, testing::Not(testing::HasSubstr("was not started")));
}

TEST_F(UICommercePanelTest, TheDaysPrivatePurchasesAreAskedForAgainOnceWhenTheirCountStartsAfresh) {
    // The reset lies five seconds ahead and all three purchases are used. The opening takes up one
    // of those seconds, and the six run below carry the clock past the reset.
    network->Answer(ORB_LIST, PrivateCounts(3, UtcIn(5)));
    Open();
    EXPECT_EQ(TextOf("_searchPageSecretTradeCnt"), Localization::Dev(SECRET_BUYS_LEFT_TEXT, 0, 3));
    const size_t asked = network->Sent(ORB_LIST).size();

    // The server has not counted afresh yet: its reset time lies behind, and is not asked for again.
    network->Answer(ORB_LIST, PrivateCounts(3, UtcIn(-1)));
    StepSeconds(6);
    EXPECT_EQ(network->Sent(ORB_LIST).size(), asked + 1);
    // A fresh count is now waiting on the server, yet three more seconds must send nothing. Had
    // the past reset time started another countdown, the panel would ask over and over.
    network->Answer(ORB_LIST, PrivateCounts(0, UtcIn(SECONDS_A_DAY)));
    StepSeconds(3);
    EXPECT_EQ(network->Sent(ORB_LIST).size(), asked + 1);

    // Choosing the tab again is what fetches the new count: none made, so three of three are left.
    Popup().OnTabBtnClick(static_cast<int>(UICommercePanel::TabType::Search));
    StepSeconds(1);
    EXPECT_EQ(TextOf("_searchPageSecretTradeCnt"), Localization::Dev(SECRET_BUYS_LEFT_TEXT, 3, 3));
}

TEST_F(UICommercePanelTest,
       TheSearchFollowsTheDaysPrivatePurchasesAnsweredToAnotherScreenAndKeepsATypedCode) {
    // The same listing as the panel's own query found, now with the day's counters.
    const auto answerCounters = [this](int bought) {
        // The page's closing brace is taken off so that the counters can be added to the same
        // object; the doubled brace in the format puts one back. The update then goes straight to
        // the model, as it would for another screen, so the panel has to notice the change without
        // having asked for it.
        std::string page = OrbPage(1);
        page.pop_back();
        network->Answer(ORB_LIST, page + Format(R"(, "secretBuyCountLimit": 3, "secretBuyCount": {0},
                                                   "nextSecretBuyResetTime": "{1}"}})",
                                                bought, UtcIn(HOUR_AND_A_HALF_SECONDS)));
        (void)Await(Commerce::AsyncUpdateSecretBuyInfo());
    };
    ember::ExpectFollowsTheState(
        []() -> UIManagedPanel& {
            Popup().Open();
            return Popup();
        },
        [&] { answerCounters(1); }, [this] { StepSeconds(1); });

    Open();
    answerCounters(1);
    StepSeconds(1);
    Below("_searchSecretItemByCode")->GetComponent<TextInput>()->SetText("AB12");
    // The second answer changes the count from two left to one, which makes the panel redraw its
    // box. The code typed a moment before has to survive that.
    answerCounters(2);
    StepSeconds(1);
    EXPECT_EQ(TextOf("_searchPageSecretTradeCnt"), Localization::Dev(SECRET_BUYS_LEFT_TEXT, 1, 3));
    EXPECT_EQ(Below("_searchSecretItemByCode")->GetComponent<TextInput>()->GetText(), "AB12");
}

TEST_F(UICommercePanelTest, AnOwnProductWhoseSaleEndsInViewOffersToBeTakenBack) {
    // The sale closes five seconds from now. Opening and changing the tab use two of them, so the
    // cancel button is still there at first, and six seconds more carry the row past its end.
    network->Answer(MY_LIST, R"({"objects": [{"exchangeUuid": "ending", "currencyKey": 20203,
        "objectRegisteredPrice": 100, "objectRegisteredAmount": 1, "closeTime": ")" +
                                 UtcIn(5) + R"("}]})");
    Open();
    Popup().OnTabBtnClick(static_cast<int>(UICommercePanel::TabType::Sale));
    StepSeconds(1);
    ViewCommerceSaleProductSlot& row = *SaleRows().at(0);
    EXPECT_TRUE(row.ButtonCancel().GetNode().ActiveSelf());
    StepSeconds(6);
    EXPECT_FALSE(row.ButtonCancel().GetNode().ActiveSelf());
    EXPECT_TRUE(row.ButtonRetrieve().GetNode().ActiveSelf());
}

// Three states in a fixed order on which the tests rely by row number: 0 has run out unsold, 1 is
// sold but not collected, 2 is sold and collected. Row 0 has no password, which is what keeps its
// detail button hidden.
constexpr const char* MY_PRODUCTS = R"({"objects": [
    {"exchangeUuid": "expired", "currencyKey": 20203, "objectRegisteredPrice": 100, "objectRegisteredAmount": 1,
     "closeTime": "2000-01-01T00:00:00"},
    {"exchangeUuid": "sold", "currencyKey": 20203, "objectRegisteredPrice": 125, "objectRegisteredAmount": 1,
     "buyTime": "2000-01-01T00:00:00", "password": "123456", "stringId": "XY9"},
    {"exchangeUuid": "settled", "currencyKey": 20203, "objectRegisteredPrice": 100, "objectRegisteredAmount": 1,
     "buyTime": "2000-01-01T00:00:00", "settleTime": "2000-01-01T00:00:00", "password": "654321"}]})";

TEST_F(UICommercePanelTest, EachOwnProductShowsTheButtonOfItsState) {
    network->Answer(MY_LIST, MY_PRODUCTS);
    Open();
    Popup().OnTabBtnClick(static_cast<int>(UICommercePanel::TabType::Sale));
    StepSeconds(1);
    // The count takes in all three, also the one that has run out and the one already collected.
    EXPECT_EQ(TextOf("_textProductCount"), Localization::Dev(PRODUCT_COUNT_TEXT, "3/0"));
    const std::vector<ViewCommerceSaleProductSlot*> rows = SaleRows();
    const auto shown = [&](size_t row, std::string_view name) {
        return rows.at(row)->GetNode().FindDescendant(name)->ActiveSelf();
    };
    EXPECT_TRUE(rows[0]->ButtonRetrieve().GetNode().ActiveSelf());
    EXPECT_FALSE(rows[0]->ButtonCancel().GetNode().ActiveSelf());
    EXPECT_TRUE(rows[1]->ButtonSettle().GetNode().ActiveSelf());
    // Its closing time plays no part once there is a buyer: collecting comes before taking back.
    EXPECT_FALSE(rows[1]->ButtonRetrieve().GetNode().ActiveSelf()) << "sold before it expired";
    EXPECT_TRUE(shown(1, "_lockIcon"));
    EXPECT_FALSE(rows[2]->ButtonSettle().GetNode().ActiveSelf()) << "already collected";
    EXPECT_FALSE(shown(2, "_lockIcon"));
    // The row shows nine tenths of the price: 125 gives 112.5, which rounding half up would turn
    // into 113.
    EXPECT_EQ(rows[1]->GetNode().FindDescendant("_textSettlePrice")->GetComponent<Text>()->GetText(), "112")
        << "112.5 rounds to even";
    // There are more rows than products, and the spare ones must stay hidden instead of showing an
    // empty listing.
    EXPECT_FALSE(rows[3]->GetNode().ActiveSelf());
    EXPECT_FALSE(shown(0, "_buttonDetail")) << "no password to show";
    EXPECT_TRUE(shown(1, "_buttonDetail"));
    EXPECT_FALSE(shown(2, "_buttonDetail")) << "a collected sale shows nothing more";

    rows[1]->GetNode().FindDescendant("_buttonDetail")->GetComponent<Button>()->clicked.Emit();
    StepSeconds(1);
    const UICommercePasswordConfirmPopup& popup = *UIManagedPanel::Get<UICommercePasswordConfirmPopup>();
    EXPECT_TRUE(UIPanelStackManager::Instance().Contains(popup));
    // The popup must show the password of the row pressed, not that of the collected sale beneath
    // it.
    EXPECT_EQ(popup.GetNode().FindDescendant("_textPassword")->GetComponent<Text>()->GetText(), "123456");
}

// Every row of the market keeps what it shows inside itself, so that the row below hides none of it.
TEST_F(UICommercePanelTest, EveryRowHoldsItsWordsInsideItself) {
    network->Answer(MY_LIST, MY_PRODUCTS);
    network->Answer(HISTORY, R"({"objects": [
        {"exchangeUuid": "h1", "currencyKey": 20203, "sellerCharacterId": 7, "buyTime": "2000-01-01T00:00:00"}]})");
    Open();
    // Rows are measured while their own tab is open, because the helper gathers just those in view
    // and fails on an empty list.
    ExpectRowsHoldTheirParts<ViewCommerceProductSlot>();
    Popup().OnTabBtnClick(static_cast<int>(UICommercePanel::TabType::Sale));
    StepSeconds(1);
    ExpectRowsHoldTheirParts<ViewCommerceSaleProductSlot>();
    Popup().OnTabBtnClick(static_cast<int>(UICommercePanel::TabType::History));
    StepSeconds(1);
    ExpectRowsHoldTheirParts<ViewCommerceHistoryProductSlot>();
}

TEST_F(UICommercePanelTest, AHeapOfOwnProductsIsCountedGrouped) {
    constexpr int HEAP = 1500;
    std::string objects;
    for (int i = 0; i < HEAP; ++i) {
        // A comma goes before each object but the first, as JSON allows none at the end of a list.
        objects += std::string(i > 0 ? "," : "") + R"({"exchangeUuid": "p)" + std::to_string(i) +
                   R"(", "currencyKey": 20203, "objectRegisteredPrice": 100, "objectRegisteredAmount": 1})";
    }
    network->Answer(MY_LIST, R"({"objects": [)" + objects + "]}");
    Open();
    Popup().OnTabBtnClick(static_cast<int>(UICommercePanel::TabType::Sale));
    StepSeconds(1);
    // Grouping shows from four digits on, so the heap has to reach a thousand for this check to
    // mean anything.
    EXPECT_EQ(TextOf("_textProductCount"), Localization::Dev(PRODUCT_COUNT_TEXT, "1,500/0"));
}

TEST_F(UICommercePanelTest, SettlingPaysTheRewardAndAFailedOrBlockedTakeBackReloadsOrStops) {
    network->Answer(MY_LIST, MY_PRODUCTS);
    Open();
    Popup().OnTabBtnClick(static_cast<int>(UICommercePanel::TabType::Sale));
    StepSeconds(1);
    // These rows are used again after settling has loaded the list anew, which relies on the views
    // being kept and refilled in place.
    const std::vector<ViewCommerceSaleProductSlot*> rows = SaleRows();

    network->Answer(SETTLE, R"({"successCode": 0, "totalReward": 112})");
    // Counted before the press, so that exactly one further load can be laid to the settling.
    const size_t loads = network->Sent(MY_LIST).size();
    rows[1]->ButtonSettle().clicked.Emit();
    StepSeconds(1);
    EXPECT_EQ(user->Items().GetItemCount(DEMON_GEM).ToDouble(), 112);
    EXPECT_EQ(LastNotice(), Localization::Dev(SETTLED_TEXT, 112));
    EXPECT_EQ(network->Sent(MY_LIST).size(), loads + 1);

    *Player::BagExpansion::BagCapacitie = 0;
    // With no room in the bag the press must stop at the notice, before a request is sent. The
    // product is a currency, and the check applies to it all the same.
    rows[0]->ButtonRetrieve().clicked.Emit();
    StepSeconds(1);
    EXPECT_EQ(LastNotice(), Localization::Dev(BAG_FULL_TEXT, 0)) << "even for a currency";
    EXPECT_TRUE(network->Sent(CANCEL).empty());

    *Player::BagExpansion::BagCapacitie = 10;
    // The capacity is back at ten, so the request goes out this time and the refusal comes from
    // the server's code 1.
    network->Answer(CANCEL, R"({"successCode": 1})");
    rows[0]->ButtonRetrieve().clicked.Emit();
    StepSeconds(1);
    EXPECT_EQ(network->Sent(CANCEL).size(), 1U) << "taken back without asking";
    EXPECT_EQ(LastNotice(), Localization::Dev(FAILED_TEXT));
}

TEST_F(UICommercePanelTest, TheHistoryShowsEveryTradeThatTheServerSends) {
    // More than the ten that a page of the search holds, so a history that was cut into such pages
    // would show too few.
    constexpr int TRADES = 25;
    std::string objects;
    for (int trade = 0; trade < TRADES; ++trade) {
        objects += (objects.empty() ? "" : ",") + std::string(R"({"exchangeUuid": "h)") +
                   std::to_string(trade) +
                   R"(", "currencyKey": 20203, "sellerCharacterId": 7, "buyTime": "2000-01-01T00:00:00"})";
    }
    network->Answer(HISTORY, R"({"objects": [)" + objects + "]}");
    Open();
    Popup().OnTabBtnClick(static_cast<int>(UICommercePanel::TabType::History));
    StepSeconds(1);
    const auto shown = std::ranges::count_if(
        Popup().GetNode().GetComponentsInChildren<ViewCommerceHistoryProductSlot>(),
        [](const ViewCommerceHistoryProductSlot* row) { return row->GetNode().ActiveInHierarchy(); });
    EXPECT_EQ(shown, TRADES);

    // Choosing the open tab again loads it again. The rows of the first answer must go, and the
    // text for an empty history takes their place.
    network->Answer(HISTORY, EMPTY_PAGE);
    Popup().OnTabBtnClick(static_cast<int>(UICommercePanel::TabType::History));
    StepSeconds(1);
    EXPECT_TRUE(Popup().GetNode().GetComponentsInChildren<ViewCommerceHistoryProductSlot>().empty());
    EXPECT_TRUE(IsShown("_goHistoryNoneText"));
}

// The server's clock may run ahead of the game's: a trade that it dates a little later than now was made
// just now, and reads so, not as made a negative time ago.
TEST_F(UICommercePanelTest, ATradeDatedAheadOfTheClockReadsAsJustMade) {
    // The trade lies a whole day ahead. Plain subtraction would give an age of minus 86400
    // seconds, so the row has to stop at zero.
    network->Answer(HISTORY, R"({"objects": [
        {"exchangeUuid": "h1", "currencyKey": 20203, "sellerCharacterId": 7, "buyTime": ")" +
                                 UtcIn(SECONDS_A_DAY) + R"("}]})");
    Open();
    Popup().OnTabBtnClick(static_cast<int>(UICommercePanel::TabType::History));
    StepSeconds(1);
    const ViewCommerceHistoryProductSlot& row =
        *Popup().GetNode().GetComponentsInChildren<ViewCommerceHistoryProductSlot>().at(0);
    EXPECT_EQ(row.GetNode().FindDescendant("_textTime")->GetComponent<Text>()->GetText(), "0s ago");
}

TEST_F(UICommercePanelTest, TheHistoryMarksSalesAndPurchasesAndTheOrbSearchNeedsTheVipBuff) {
    // The seller's id tells the two kinds apart: the player is character 7, so the first trade is
    // a sale and the one by 77 a purchase.
    network->Answer(HISTORY, R"({"objects": [
        {"exchangeUuid": "h1", "currencyKey": 20203, "sellerCharacterId": 7, "buyTime": "2000-01-01T00:00:00"},
        {"exchangeUuid": "h2", "currencyKey": 20203, "sellerCharacterId": 77, "buyTime": "2000-01-01T00:00:00"}]})");
    Open();
    Popup().OnTabBtnClick(static_cast<int>(UICommercePanel::TabType::History));
    StepSeconds(1);
    const std::vector<ViewCommerceHistoryProductSlot*> rows =
        Popup().GetNode().GetComponentsInChildren<ViewCommerceHistoryProductSlot>(Inactive::INCLUDE);
    EXPECT_TRUE(rows.at(0)->GetNode().ActiveSelf());
    EXPECT_TRUE(rows.at(0)->GetNode().FindDescendant("_goSaleText")->ActiveSelf());
    EXPECT_FALSE(rows.at(0)->GetNode().FindDescendant("_goPurchaseText")->ActiveSelf());
    EXPECT_FALSE(rows.at(2)->GetNode().ActiveSelf()) << "rows past the history stay hidden";
    EXPECT_TRUE(rows.at(1)->GetNode().FindDescendant("_goPurchaseText")->ActiveSelf());
    EXPECT_FALSE(IsShown("_goHistoryNoneText"));

    // The panel is closed first, so that the orb search is tried from outside the market.
    PopPanel();
    // Counted after closing, so an unchanged number proves that the missing VIP buff stops the
    // search before any query.
    const size_t queries = network->Sent(ORB_LIST).size();
    const Player::OrbCache orb(vantel::OrbData{}, nullptr);
    Popup().OpenSearchOrb(orb, 0, 2, vantel::ObjectType::Orb);
    StepSeconds(1);
    EXPECT_EQ(network->Sent(ORB_LIST).size(), queries) << "no VIP, no search";
    const Ref<UIConfirmPopup> confirm = UIConfirmPopupManager::GetNowConfirmPopup();
    ASSERT_TRUE(confirm);
    // The texts of the popup are joined, so the check does not depend on which of its labels
    // carries the sentence.
    std::string words;
    for (const Text* text : confirm->GetNode().GetComponentsInChildren<Text>()) {
        words += text->GetText();
    }
    EXPECT_THAT(words, testing::HasSubstr(Localization::Dev(VIP_ONLY_TEXT)));
}

// Code 0 stands for success, as in the settling answer, and 1 for a refusal. It brings no list, so
// whatever the panel showed after it would be old or made up.
constexpr const char* REFUSED = R"({"successCode": 1})";
constexpr const char* REFUSED_NOTICE = "That did not go through. Please try again.";

// The model keeps the search before on a refusal: drawn, it would stand under the new category's name.
TEST_F(UICommercePanelTest, ARefusedSearchSaysSoAndShowsNoListingItDidNotHear) {
    network->Answer(ORB_LIST, REFUSED);
    Open();
    EXPECT_EQ(LastNotice(), REFUSED_NOTICE);
    // An empty text would claim that nothing is on sale, which a refused request cannot tell.
    EXPECT_FALSE(IsShown("_goSearchEmpty")) << "nothing was heard of what is on sale";

    network->Answer(ORB_LIST, OrbPage(1));
    Tap("_buttonPriceOrder");
    const std::string before = TextOf("_textItemName");
    network->Answer(CURRENCY_LIST, REFUSED);
    TapCategory<ViewCommerceBigCategorySlot>(1);
    const bool anyRowShown = std::ranges::any_of(
        Popup().GetNode().GetComponentsInChildren<ViewCommerceProductSlot>(),
        [](const ViewCommerceProductSlot* row) { return row->GetNode().ActiveInHierarchy(); });
    // Fails only if rows are in view while the title has changed. Hiding the rows would pass, and
    // so would keeping the old title above them.
    EXPECT_FALSE(anyRowShown && TextOf("_textItemName") != before)
        << "the orb listing of the search before stands under " << TextOf("_textItemName");
    EXPECT_EQ(LastNotice(), REFUSED_NOTICE);
}

TEST_F(UICommercePanelTest, ARefusedSearchByCodeSaysSoAndKeepsTheListingsInView) {
    network->Answer(ORB_LIST, R"({"objects": [], "totalCount": 0, "secretBuyCountLimit": 3})");
    Open();
    const std::string before = TextOf("_textItemName");
    network->Answer(BY_CODE, REFUSED);
    Below("_searchSecretItemByCode")->GetComponent<TextInput>()->SetText("AB12");
    Tap("_buttonSearchSecretItem");
    EXPECT_EQ(LastNotice(), REFUSED_NOTICE);
    // The title must not turn to that of the code's results, since the listings below it still
    // come from the search before.
    EXPECT_EQ(TextOf("_textItemName"), before);
}

TEST_F(UICommercePanelTest, ARefusedLoadOfTheOwnSalesOrTradesSaysSoAndNeverReadsAsNone) {
    network->Answer(MY_LIST, REFUSED);
    network->Answer(HISTORY, REFUSED);
    Open();
    // The opening loads just the search, so the refusals prepared for the other two tabs must not
    // be heard until those are chosen.
    EXPECT_EQ(LastNotice(), "") << "the search on show was answered";
    Popup().OnTabBtnClick(static_cast<int>(UICommercePanel::TabType::Sale));
    StepSeconds(1);
    EXPECT_EQ(LastNotice(), REFUSED_NOTICE);
    EXPECT_FALSE(IsShown("_goRegisterNoneText")) << "nothing was heard of the sales";
    EXPECT_FALSE(IsShown("_textProductCount")) << "no count of listings that were never heard";
    Popup().OnTabBtnClick(static_cast<int>(UICommercePanel::TabType::History));
    StepSeconds(1);
    EXPECT_FALSE(IsShown("_goHistoryNoneText")) << "nothing was heard of the trades";
}

TEST_F(UICommercePanelTest, ARefusedLoadKeepsTheOwnSalesHeardBefore) {
    network->Answer(MY_LIST, MY_PRODUCTS);
    Open();
    Popup().OnTabBtnClick(static_cast<int>(UICommercePanel::TabType::Sale));
    StepSeconds(1);
    // The first load succeeded, so the second press meets a refusal with known sales behind it:
    // count and rows stay, unlike a first load refused, which shows no count.
    network->Answer(MY_LIST, REFUSED);
    Popup().OnTabBtnClick(static_cast<int>(UICommercePanel::TabType::Sale));
    StepSeconds(1);
    EXPECT_EQ(LastNotice(), REFUSED_NOTICE);
    EXPECT_EQ(TextOf("_textProductCount"), Localization::Dev(PRODUCT_COUNT_TEXT, "3/0"));
    EXPECT_TRUE(SaleRows().at(2)->GetNode().ActiveSelf());
}

// A choice stays only once its list is heard: refused, the panel is as it was before the tap.
TEST_F(UICommercePanelTest, ARefusedListPutsBackTheTabCategoryOrderOrFilterChosen) {
    using Tab = UICommercePanel::TabType;
    // The choices are made one after another on the same panel. Each has to be undone in full
    // before the next, or the later ones would differ from the single picture taken at the start
    // too.
    const std::vector<std::pair<const char*, std::function<void()>>> choices = {
        {"the search tab again", [] { Popup().OnTabBtnClick(static_cast<int>(Tab::Search)); }},
        {"the sale tab", [] { Popup().OnTabBtnClick(static_cast<int>(Tab::Sale)); }},
        {"the history tab", [] { Popup().OnTabBtnClick(static_cast<int>(Tab::History)); }},
        {"another orb", [this] { TapCategory<ViewCommerceMiddleCategorySlot>(1); }},
        {"the goods", [this] { TapCategory<ViewCommerceBigCategorySlot>(1); }},
        {"the price order", [this] { Tap("_buttonPriceOrder"); }},
        {"the unit price order", [this] { Tap("_buttonSinglePriceOrder"); }},
        {"a filter",
         [] {
             // Unlike the others, this choice is written to the model before the search starts, so
             // the refusal has to undo it there as well.
             Commerce::UpdateRarityFilter({3});
             Popup().SetPage(0);
             Commerce::OnSearch();
         }},
    };
    network->Answer(ORB_LIST, EMPTY_PAGE);
    Open();
    // Taken once the opening has been answered and before the refusals are set, so it shows the
    // last state that the server confirmed.
    const std::string before = LookOfPanel(Popup().GetNode());
    for (const char* list : {ORB_LIST, CURRENCY_LIST, MY_LIST, HISTORY}) {
        network->Answer(list, REFUSED);
    }
    for (const auto& [name, choose] : choices) {
        choose();
        StepSeconds(1);
        EXPECT_EQ(LastNotice(), REFUSED_NOTICE) << name;
        EXPECT_EQ(LookOfPanel(Popup().GetNode()), before) << name;
    }
    EXPECT_EQ(Popup().CurrentTab(), Tab::Search);
    EXPECT_TRUE(Commerce::RarityFilter->empty()) << "the filter refused is not kept for the next search";

    // The refused press on the same button must have left the order rising. Had it stuck, this
    // press would turn it back to ASC instead of on to DESC.
    network->Answer(ORB_LIST, OrbPage(1));
    Tap("_buttonPriceOrder");
    EXPECT_THAT(LastQuery(ORB_LIST), testing::HasSubstr("priceOrder=DESC&"));
    EXPECT_THAT(TextOf("_buttonPriceOrder/label"), testing::EndsWith(" ▲")) << "heard, the choice stays";
}

TEST_F(UICommercePanelTest, ACodeBeingTypedKeepsItsFieldThroughAChangeOfTheState) {
    // The answer brings a limit, without which the field would not be in view to take the focus.
    network->Answer(ORB_LIST, PrivateCounts(0, UtcIn(SECONDS_A_DAY)));
    Open();
    TextInput& field = *Below("_searchSecretItemByCode")->GetComponent<TextInput>();
    field.Focus();
    // Without the focus at the start, the last check would fail for a reason that has nothing to
    // do with the redraw.
    ASSERT_TRUE(field.IsFocused());
    // Demon gems that the fight drops while the player types.
    user->Items().SetItem(DEMON_GEM, Decimal(5));
    StepSeconds(1);
    EXPECT_TRUE(field.IsFocused()) << "the field keeps the keyboard for the code";
}

}  // namespace
}  // namespace ember
