/*
 * Drives the commerce sale popup through a scripted server and checks both what it shows and what
 * it sends. A test typically stocks the user, opens the popup, edits the price and amount fields,
 * then registers and answers the confirm popup. Network answers have to be scripted before the
 * step that sends the request, and simulated time has to pass before the outcome can be read. The
 * fixture's constructor scripts the answers that opening needs and counts sale changes, so a
 * reload of the sales is seen as a number. Private sales, VIP hints and the password popup get
 * tests of their own, with services or tables swapped in before the popup is drawn again.
 */
#include <gmock/gmock.h>

#include "core/texts/Localization.h"
#include "engine/json/Json.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextInput.h"
#include "player/models/commerce/Commerce.h"
#include "player/models/orbs/Orb.h"
#include "player/models/vip/Vip.h"
#include "player/rules/items/ItemRules.h"
#include "player/services/PassBuffServices.h"
#include "screens/commerce/UICommerceSalePopup.h"
#include "screens/commerce/UICommerceSetPasswordPopup.h"
#include "tables/types/LogSourceType.h"
#include "tests/support/FollowsTheState.h"
#include "tests/support/Notices.h"
#include "tests/support/PanelSessionTest.h"
#include "tests/support/Typing.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopup.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

using Player::Commerce;

// The same key as registerFeeCostKey in the constants below, so the listing fee is taken from this
// item.
constexpr int GOLD = 100;
// The scripted registration answers name this id as currencyKey and the expected request bodies as
// objectKey; all of them have to change together.
constexpr int TICKET = 20203;
constexpr TextId NO_SECRET_SALE_LEFT_TEXT{22303};
constexpr TextId NO_TRADES_LEFT_TEXT{15559};
constexpr TextId REGISTER_FAILED_TEXT{15611};
constexpr TextId AMOUNT_TEXT{948152};
constexpr TextId VIP_DISCOUNT_TEXT{15842};
constexpr TextId VIP_3_TITLE{952012};
constexpr TextId VIP_4_TITLE{952013};
// One path fragment serves to script an answer, to stall the request and to look up what was sent.
constexpr const char* REGISTRATION = "/object/registration/";

// With these rates a listing at 5000 costs 5000 x 0.05 = 250, charged as 200, and the seller gets
// 5000 less a tenth, 4,500. The figures expected in the tests follow from them, and maxSalesAmount
// is the cap of 100 that the huge holding runs into.
constexpr const char* COMMERCE_CONSTANTS = R"({"commission": 0.1, "registerFeeRate": 0.05,
                                                "registerFeeCostKey": 100, "maxSalesAmount": 100})";

/// The sale of a currency over a scripted server.
class UICommerceSalePopupTest : public PanelSessionTest<UICommerceSalePopup> {
protected:
    // The answers are scripted here, before any test can open the popup, because opening asks for
    // the prices and the panel is pushed only once they have come.
    UICommerceSalePopupTest() : PanelSessionTest({{"commerceConstData", COMMERCE_CONSTANTS}}) {
        network->Answer("/price-information", R"({"minPrice": 2.5})");
        network->Answer("/orb/7/", R"({"orbList": []})");
        sold = Commerce::OnChangeSale->Subscribe([this] { ++sales; });
    }

    // Adds to the holding instead of setting it, so a second call piles up. The list must not be
    // empty when front() is taken: a caller that passes 0 needs tickets in the holding already.
    // The second of stepping lets the price answer arrive.
    void OpenTickets(int held) {
        user->Items().AddItemCount(TICKET, Decimal(held), LogSourceType::none);
        Popup().Open(*user->Items().GetUserItemList(std::vector<int>{TICKET}).front());
        StepSeconds(1);
    }

    /// Confirms the listing as drawn; false when no confirm popup asks.
    bool ListAndConfirm() {
        // Registering only raises the question; the request goes out after the confirm button. The
        // step in between is needed for the confirm popup to be found.
        Popup().TryRegisterCurrencyProduct();
        Step();
        const Ref<UIConfirmPopup> confirm = UIConfirmPopupManager::GetNowConfirmPopup();
        if (!confirm) {
            return false;
        }
        // Emits the click on the button itself, past hit testing, so a cover over the button would
        // not stop it. TapOn is the way to test that.
        confirm->GetNode().FindDescendant("first")->GetComponent<Button>()->clicked.Emit();
        StepSeconds(1);
        return true;
    }

    /// Presses the middle of the named node as a finger would, so that a lock or a cover takes the press.
    void TapOn(std::string_view name, const Node& below) {
        // The namespace is spelled out because the fixture's own Input function hides the engine's
        // Input inside this class. The press is only injected here and is handled during the step
        // that follows.
        ember::Input::InjectTap(RectTransform::Of(*below.FindDescendant(name)).WorldRect().Center());
        Step();
    }

    // Dereferences without a check, so the name must belong to a node of the open popup that
    // carries a TextInput.
    static TextInput& Input(std::string_view name) { return *Below(name)->GetComponent<TextInput>(); }

    // Types as a user would, with the field still being edited afterwards: an empty text stays
    // empty until the field is left. SetText, by contrast, has its value corrected at once, as 0
    // becoming 1 shows.
    void Retype(std::string_view name, std::string typed) {
        ember::Retype(*this, Input(name), std::move(typed));
    }
    double Count(int itemId) const { return user->Items().GetItemCount(itemId).ToDouble(); }

    // Declared before the subscription, so it is destroyed after it and the callback's target
    // outlives the subscription.
    int sales = 0;
    Subscription sold;
};

// The fee is price x 0.05, less the discount, rounded to the nearest hundred with ties going to
// the even one. 12345 gives 617.25, less 30% about 432, so 400. The two ties tell this from other
// roundings: 250 goes down to 200 while 350 goes up to 400. At 10 the fee is 0.5 and vanishes.
TEST_F(UICommerceSalePopupTest, TheFeeIsAWholeHundredAfterTheVipDiscount) {
    struct Case {
        int price;
        float discount;
        int fee;
    };
    for (const Case& c : {Case{10, 0, 0}, Case{12345, 0.3f, 400}, Case{5000, 0, 200}, Case{7000, 0, 400}}) {
        EXPECT_EQ(UICommerceSalePopup::ChargedFee(c.price, c.discount), c.fee)
            << c.price << " at " << c.discount;
    }
    EXPECT_EQ(UICommerceSalePopup::SellerShare(100), 90);
}

// Follows one listing from the field limits to the closed popup. The amount is held between 1 and
// the 50 tickets owned. The fee for 5000 is 250 rounded to 200, which leaves 800 of the 1000 gold.
TEST_F(UICommerceSalePopupTest, AnAmountStaysWithinWhatIsHeldAndTheListingTakesTheFeeOnceListed) {
    user->Items().AddItemCount(GOLD, Decimal(1000), LogSourceType::none);
    OpenTickets(50);
    ASSERT_TRUE(UIPanelStackManager::Instance().Contains(Popup())) << "pushed once the prices came";
    EXPECT_EQ(TextOf("_textMinPrice"), "2.5");
    Input("_inputAmount").SetText("80");
    EXPECT_EQ(Input("_inputAmount").GetText(), "50");
    Input("_inputAmount").SetText("0");
    EXPECT_EQ(Input("_inputAmount").GetText(), "1");
    Input("_inputAmount").SetText("40");
    Input("_inputPrice").SetText("5000");
    EXPECT_EQ(TextOf("_textCalculatePrice"), "4,500");

    // The answer must be in place before the confirmation sends the request. Its currentAmount
    // becomes the new holding, so the client's count is taken from the server and not from a
    // subtraction of its own.
    network->Answer(REGISTRATION, R"({"currencyKey": 20203, "currentAmount": 10})");
    ASSERT_TRUE(ListAndConfirm());
    EXPECT_EQ(network->Sent(REGISTRATION).back().body,
              R"({"objectType":1,"objectKey":20203,"price":5000,"amount":40,"secretFlag":0,"password":""})");
    EXPECT_EQ(Count(GOLD), 800);
    EXPECT_EQ(Count(TICKET), 10) << "as the server counts it";
    EXPECT_EQ(sales, 1);
    EXPECT_FALSE(UIPanelStackManager::Instance().Contains(Popup()));
}

// The counterpart of the accepted listing: a successCode of 1 leaves both holdings alone, even
// though the answer carries a currentAmount of 10. Closing the popup and reporting the sale change
// happen in either case.
TEST_F(UICommerceSalePopupTest, ARefusedListingSpendsNoFeeYetClosesAndReloadsTheSales) {
    user->Items().AddItemCount(GOLD, Decimal(1000), LogSourceType::none);
    OpenTickets(50);
    Input("_inputPrice").SetText("5000");

    network->Answer(REGISTRATION, R"({"successCode": 1, "currencyKey": 20203, "currentAmount": 10})");
    ASSERT_TRUE(ListAndConfirm());
    EXPECT_EQ(LastNotice(), Localization::Dev(REGISTER_FAILED_TEXT));
    EXPECT_EQ(Count(GOLD), 1000) << "no fee for a listing the server refused";
    EXPECT_EQ(Count(TICKET), 50) << "the held count stays as it was";
    EXPECT_EQ(sales, 1) << "the sale tab reloads all the same";
    EXPECT_FALSE(UIPanelStackManager::Instance().Contains(Popup()));
}

// Goes through real presses, so that whatever blocks input while a request is pending takes part
// in the test.
TEST_F(UICommerceSalePopupTest, TapsWhileTheListingIsOnItsWayListItOnce) {
    user->Items().AddItemCount(GOLD, Decimal(1000), LogSourceType::none);
    OpenTickets(50);
    // The listing is never answered: a request sent after it waits in the queue until it times out.
    network->Stall(REGISTRATION);
    for (int tap = 0; tap < 2; ++tap) {
        TapOn("_buttonRegister", Popup().GetNode());
        StepSeconds(0.5);
        // The second round may or may not bring up a confirm popup. Both are acceptable, so the
        // test presses on only if one is there and judges by the number of requests.
        if (const Ref<UIConfirmPopup> confirm = UIConfirmPopupManager::GetNowConfirmPopup()) {
            TapOn("first", confirm->GetNode());
            StepSeconds(0.5);
        }
    }
    EXPECT_EQ(Count(GOLD), 1000) << "nothing is spent before the answer";
    // Long enough for the stalled request to time out. A second listing queued behind it would go
    // out then and raise the count to 2.
    StepSeconds(600);
    EXPECT_EQ(SentTo(REGISTRATION), 1U) << "none waits its turn behind the first";
}

// While a field is being typed in, its text may differ from the figure the popup reckons with. An
// empty amount is reckoned as 1, and the field is brought into line only when the listing is
// registered.
TEST_F(UICommerceSalePopupTest, AFieldEmptiedToRetypeHoldsJustWhatIsTypedAndListsIt) {
    // Enough to pay for the high price: 123456 x 0.05 is 6,172.8, which rounds to a fee of 6,200.
    user->Items().AddItemCount(GOLD, Decimal(100'000), LogSourceType::none);
    OpenTickets(50);
    Retype("_inputAmount", "5");
    EXPECT_EQ(Input("_inputAmount").GetText(), "5");
    Retype("_inputPrice", "123456");
    EXPECT_EQ(Input("_inputPrice").GetText(), "123456") << "a six-digit price pasted whole";
    // The price for a single piece, 123456 / 5, keeps its decimal.
    EXPECT_EQ(TextOf("_textSinglePrice"), "24,691.2");

    Retype("_inputAmount", "");
    // One more gold changes nothing about the sale; it is there to set off a redraw while the
    // amount field is empty.
    user->Items().AddItemCount(GOLD, Decimal(1), LogSourceType::none);
    Step();
    EXPECT_EQ(Input("_inputAmount").GetText(), "") << "a redraw leaves the field that is being typed in";
    EXPECT_EQ(TextOf("_textSinglePrice"), "123,456") << "an empty amount counts as the least, 1";

    network->Answer(REGISTRATION, R"({"currencyKey": 20203, "currentAmount": 49})");
    Popup().TryRegisterCurrencyProduct();
    Step();
    EXPECT_EQ(Input("_inputAmount").GetText(), "1") << "the field shows what is listed before it is asked";
    // Confirms by hand instead of through ListAndConfirm, because the field has to be read between
    // the question and its answer.
    const Ref<UIConfirmPopup> confirm = UIConfirmPopupManager::GetNowConfirmPopup();
    ASSERT_TRUE(confirm);
    confirm->GetNode().FindDescendant("first")->GetComponent<Button>()->clicked.Emit();
    StepSeconds(1);
    EXPECT_EQ(network->Sent(REGISTRATION).back().body,
              R"({"objectType":1,"objectKey":20203,"price":123456,"amount":1,"secretFlag":0,"password":""})");
}

// Leaving the field writes the reckoned figure back, which for an empty price is 0. Registering
// then raises no question, as 0 lies under the least price of 10.
TEST_F(UICommerceSalePopupTest, AnEmptiedFieldGetsItsFigureBackWhenTheKeyboardLeavesIt) {
    OpenTickets(5);
    Retype("_inputPrice", "");
    EXPECT_EQ(Input("_inputPrice").GetText(), "");
    Input("_inputPrice").Blur();
    EXPECT_EQ(Input("_inputPrice").GetText(), "0");
    Popup().TryRegisterCurrencyProduct();
    Step();
    EXPECT_FALSE(UIConfirmPopupManager::GetNowConfirmPopup()) << "0 is below the least price";
}

TEST_F(UICommerceSalePopupTest, AHoldingAboveAnyIntIsBoundOnlyByTheTable) {
    // Above 2,147,483,647, the largest 32-bit int, so a holding narrowed to int on its way to the
    // limit would not give the right bound.
    constexpr int64_t HUGE_HOLDING = 3'000'000'000;
    OpenTickets(1);
    // Raised after the opening with a single ticket: the limit follows the present holding, or 80
    // would have been cut to 1.
    user->Items().SetItem(TICKET, Decimal(HUGE_HOLDING));
    Input("_inputAmount").SetText("80");
    EXPECT_EQ(Input("_inputAmount").GetText(), "80");
    Input("_inputAmount").SetText("500");
    EXPECT_EQ(Input("_inputAmount").GetText(), "100");
}

// The rows pair a step with a start value inside a bound or right on it. 999999 is the highest
// price and stays put, and an amount of 3 cannot grow because just 3 tickets are held.
TEST_F(UICommerceSalePopupTest, TheStepButtonsMoveByOneWithinTheirBounds) {
    OpenTickets(3);
    struct Case {
        const char* input;
        const char* start;
        // A pointer to a member function, so one loop can call the four step methods on the popup.
        void (UICommerceSalePopup::*step)();
        const char* after;
    };
    for (const Case& c : {Case{"_inputPrice", "500", &UICommerceSalePopup::TryMinus, "499"},
                          Case{"_inputPrice", "500", &UICommerceSalePopup::TryPlus, "501"},
                          Case{"_inputPrice", "999999", &UICommerceSalePopup::TryPlus, "999999"},
                          Case{"_inputAmount", "2", &UICommerceSalePopup::TryCountMinus, "1"},
                          Case{"_inputAmount", "2", &UICommerceSalePopup::TryCountPlus, "3"},
                          Case{"_inputAmount", "3", &UICommerceSalePopup::TryCountPlus, "3"}}) {
        Input(c.input).SetText(c.start);
        (Popup().*c.step)();
        EXPECT_EQ(Input(c.input).GetText(), c.after) << c.input << " from " << c.start;
    }
}

// Covers refusals that need no server. A price of 9 raises no question, and a private sale is
// turned down once its daily count has reached the limit, here 1 of 1. The listing then goes on as
// a public one.
TEST_F(UICommerceSalePopupTest, APriceBelowTenOrNoPrivateSaleLeftIsRefusedHere) {
    OpenTickets(5);
    Input("_inputPrice").SetText("9");
    Popup().TryRegisterCurrencyProduct();
    StepSeconds(1);
    EXPECT_FALSE(UIConfirmPopupManager::GetNowConfirmPopup());

    *Commerce::secretSellCountLimit = 1;
    *Commerce::secretSellCount = 1;
    Popup().OnClickCheckBox(true);
    EXPECT_EQ(LastNotice(), Localization::Dev(NO_SECRET_SALE_LEFT_TEXT));
    // An alpha of 0 is how the check mark is hidden, so this reads the state as drawn and not a
    // flag.
    EXPECT_EQ(Below("_secretCheckBox")->GetComponent<Image>()->GetColor().a, 0) << "drawn off, as refused";
    // A price may be stepped or typed below 10 and still stand in the field; only registering
    // enforces the 10, while stepping down ends at 1.
    Input("_inputPrice").SetText("1");
    Popup().TryMinus();
    EXPECT_EQ(Input("_inputPrice").GetText(), "1") << "the price stays at 1 or more";
    Input("_inputPrice").SetText("10");
    Popup().TryRegisterCurrencyProduct();
    Step();
    EXPECT_FALSE(UIManagedPanel::Get<UICommerceSetPasswordPopup>()->GetNode().ActiveInHierarchy())
        << "the refused private sale asks no password";
    EXPECT_TRUE(UIConfirmPopupManager::GetNowConfirmPopup());
    // The confirm popup is open but not answered, so no request may have gone out yet.
    EXPECT_TRUE(network->Sent(REGISTRATION).empty());
}

/// A VIP level that sells privately.
class PrivateSales : public PassBuffServices {
public:
    // Answers 0 for the other buffs, so the private sale is the only thing this service turns on.
    float GetVipBuffValue(vantel::BuffType buff) const override {
        return buff == vantel::BuffType::EXCHANGE_SECRET_SELL_COUNT_DAILY_UP ? 1 : 0;
    }
};

TEST_F(UICommerceSalePopupTest, OnlyAVipLevelThatSellsPrivatelyShowsThePrivateSaleAndAnOrbNeedsItsTrades) {
    OpenTickets(5);
    EXPECT_FALSE(IsShown("_secretRect"));
    user->Services().Install<PassBuffServices, PrivateSales>();
    *Commerce::secretSellCountLimit = 1;
    // Ticks the box first so that the SetUI after it has something to undo: each full drawing goes
    // back to a public sale, and registering then asks for no password.
    Popup().OnClickCheckBox(true);
    Popup().SetUI();
    EXPECT_TRUE(IsShown("_secretRect"));
    EXPECT_EQ(Below("_secretCheckBox")->GetComponent<Image>()->GetColor().a, 0)
        << "each drawing starts public";
    Popup().TryRegisterCurrencyProduct();
    Step();
    EXPECT_FALSE(UIManagedPanel::Get<UICommerceSetPasswordPopup>()->GetNode().ActiveInHierarchy());
    PopPanel();

    // Two orbs that differ in exchangeableCount alone. The one with 1 trade left gets the confirm
    // popup, the one with 0 gets a notice.
    Player::Orb::Init(Json::Parse<vantel::ResponseGetOrbList>(R"({"orbList": [
        {"orbPkId": 1, "orbId": 0, "equippedObjectType": -1, "exchangeableCount": 0},
        {"orbPkId": 2, "orbId": 0, "equippedObjectType": -1, "exchangeableCount": 1}]})"));
    Popup().Open(Player::Orb::ObtainOrbs->at(1));
    StepSeconds(1);
    Below("_buttonRegister")->GetComponent<Button>()->clicked.Emit();
    Step();
    EXPECT_TRUE(UIConfirmPopupManager::GetNowConfirmPopup()) << "its last trade still sells";
    PopPanel();
    Popup().Open(Player::Orb::ObtainOrbs->front());
    StepSeconds(1);
    // Searches the texts by wording, not by node name, so an amount label shown anywhere in the
    // popup would be caught.
    for (const Text* text : Popup().GetNode().GetComponentsInChildren<Text>()) {
        EXPECT_FALSE(text->GetNode().ActiveInHierarchy() && text->GetText() == Localization::Dev(AMOUNT_TEXT))
            << "one orb a sale: no amount to set";
    }
    Below("_buttonRegister")->GetComponent<Button>()->clicked.Emit();
    EXPECT_EQ(LastNotice(), Localization::Dev(NO_TRADES_LEFT_TEXT));
}

// Starts from tables without VIP rows, where the hint has no level to name and stays hidden.
TEST_F(UICommerceSalePopupTest, TheVipHintShowsOnlyWhereTheLevelItNamesLowersTheFee) {
    OpenTickets(5);
    EXPECT_FALSE(IsShown("_goVipDesc")) << "no level lowers the fee";

    // The commerce constants are passed along with the VIP rows because the popup still needs its
    // rates from the set that is installed here.
    vantel::VantelStaticData::Get().SetShared(
        SharedTables({{"commerceConstData", COMMERCE_CONSTANTS},
                      {"vipData", R"([{"level": 5, "titleLmk": 952013, "buffIds": [1]}])"},
                      {"vipBuffData", R"([{"id": 1, "buffType": 7, "buffValues": [10]}])"}}));
    // The new tables show only after a drawing, so the popup is told to draw itself again.
    Popup().SetUI();
    EXPECT_TRUE(IsShown("_goVipDesc"));
    EXPECT_FALSE(Below("_textVipDesc")->GetComponent<Text>()->GetText().empty());
}

/// A VIP level that lowers the fee by a tenth.
class CommissionDiscount : public PassBuffServices {
public:
    // The discount as a fraction: 0.1 takes a tenth off the fee. The other buffs stay at 0.
    float GetVipBuffValue(vantel::BuffType buff) const override {
        return buff == vantel::BuffType::EXCHANGE_COMMISSION_DISCOUNT ? 0.1f : 0;
    }
};

/// The hint names the first level that lowers the fee, whichever it is, and from there the next one.
TEST_F(UICommerceSalePopupTest, TheVipHintNamesTheFirstLevelThatLowersTheFee) {
    // Only a buff of the right type counts. Level 1 has none and level 2 points to a row of
    // buffType 0, so both are passed over and level 3, with its value of 10, is the first to be
    // named. Level 4 with 20 is what follows it.
    vantel::VantelStaticData::Get().SetShared(SharedTables(
        {{"commerceConstData", COMMERCE_CONSTANTS},
         {"vipData", R"([{"level": 1, "titleLmk": 952010}, {"level": 2, "titleLmk": 952011, "buffIds": [0]},
                         {"level": 3, "titleLmk": 952012, "buffIds": [1]},
                         {"level": 4, "titleLmk": 952013, "buffIds": [2]}])"},
         {"vipBuffData", R"([{"id": 0, "buffType": 0, "buffValues": [0.2]},
                             {"id": 1, "buffType": 7, "buffValues": [10]},
                             {"id": 2, "buffType": 7, "buffValues": [20]}])"}}));
    Player::Vip::SetVipLevel(1);
    OpenTickets(5);
    EXPECT_EQ(TextOf("_textVipDesc"),
              Localization::Dev(VIP_DISCOUNT_TEXT, Localization::Dev(VIP_3_TITLE), 10));
    EXPECT_FALSE(IsShown("_goTopVipDesc"));

    // The player now stands at level 3 and the service reports a discount in force. The hint
    // changes over to its second form, which names level 4 and its 20.
    user->Services().Install<PassBuffServices, CommissionDiscount>();
    Player::Vip::SetVipLevel(3);
    Popup().SetUI();
    EXPECT_FALSE(IsShown("_goVipDesc"));
    EXPECT_TRUE(IsShown("_goTopVipDesc"));
    EXPECT_EQ(TextOf("_textTopVipDesc"),
              Localization::Dev(VIP_DISCOUNT_TEXT, Localization::Dev(VIP_4_TITLE), 20));
}

// Returning from the VIP panel redraws the sale only if the level has changed meanwhile. A redraw
// resets the fields, so the price tells the two apart: 500 is the typed one and 10 the one a fresh
// drawing sets.
TEST_F(UICommerceSalePopupTest, OnlyAVipBoughtFromTheHintDrawsTheSaleAfresh) {
    vantel::VantelStaticData::Get().SetShared(
        SharedTables({{"commerceConstData", COMMERCE_CONSTANTS},
                      {"vipData", R"([{"level": 1, "titleLmk": 952010}, {"level": 5, "titleLmk": 952013,
                                      "buffIds": [1]}])"},
                      {"vipBuffData", R"([{"id": 1, "buffType": 7, "buffValues": [10]}])"}}));
    OpenTickets(5);
    Input("_inputPrice").SetText("500");
    Below("_buttonMoveVip")->GetComponent<Button>()->clicked.Emit();
    Step();
    PopPanel();
    Step();
    EXPECT_EQ(Input("_inputPrice").GetText(), "500") << "nothing was bought: the price typed stays";

    Below("_buttonMoveVip")->GetComponent<Button>()->clicked.Emit();
    Step();
    // Set while the VIP panel is still on top, as a purchase there would do. Level 1 has no buffs
    // in these rows, so it is the change of level that counts and not a lower fee.
    Player::Vip::SetVipLevel(1);
    PopPanel();
    Step();
    EXPECT_EQ(Input("_inputPrice").GetText(), "10") << "a new level may change the fee: drawn afresh";
}

TEST_F(UICommerceSalePopupTest, ThePasswordTakesSixDigitsAndNothingElse) {
    // Declared before the popup because the callback writes to it by reference. Being optional, it
    // tells a callback that never ran from one given an empty password.
    std::optional<std::string> given;
    Ref<UICommerceSetPasswordPopup> popup = PushPanel<UICommerceSetPasswordPopup>();
    popup->SetUI([&](std::string password) { given = std::move(password); });
    Step();
    TextInput& input = *popup->GetNode().FindDescendant("passwordInput")->GetComponent<TextInput>();
    // The letter is dropped and the digits around it are kept, instead of the whole text being
    // refused.
    input.SetText("12a45");
    EXPECT_EQ(input.GetText(), "1245");
    input.SetText("12345");
    // Too short a password gives a notice, leaves the popup open and does not run the callback, so
    // the user can go on typing.
    popup->OnClickConfirm();
    EXPECT_FALSE(given) << "five digits";
    EXPECT_EQ(LastNotice(), "The password has six digits.");
    EXPECT_TRUE(UIPanelStackManager::Instance().Contains(*popup));
    input.SetText("123456");
    popup->OnClickConfirm();
    EXPECT_EQ(given, "123456");
}

// The label is read right after each click with no step in between, so the button has to update it
// itself and not leave it to the next frame. The text held by the input is the same throughout.
TEST_F(UICommerceSalePopupTest, ThePasswordsViewButtonShowsTheDigitsOrTheDotsAtOnce) {
    Ref<UICommerceSetPasswordPopup> popup = PushPanel<UICommerceSetPasswordPopup>();
    popup->SetUI([](std::string) {});
    Step();
    const Node& node = popup->GetNode();
    TextInput& input = *node.FindDescendant("passwordInput")->GetComponent<TextInput>();
    Button& view = *node.FindDescendant("viewButton")->GetComponent<Button>();
    input.SetText("1234");
    EXPECT_EQ(input.Label().GetText(), "••••");
    view.clicked.Emit();
    EXPECT_EQ(input.Label().GetText(), "1234");
    view.clicked.Emit();
    EXPECT_EQ(input.Label().GetText(), "••••");
}

TEST_F(UICommerceSalePopupTest, TheOpenPopupShowsWhatAFreshOpeningWouldAfterTheFeesCurrencyDrops) {
    // The key that the constants name as the fee's currency.
    constexpr int FEE_ITEM = 100;
    user->Items().AddItemCount(TICKET, Decimal(3), LogSourceType::none);
    ExpectFollowsTheState(
        [&]() -> UIManagedPanel& {
            // Opens without adding tickets, so that every opening starts from the 3 held and
            // differs only by the change under test.
            OpenTickets(0);
            return Popup();
        },
        [&] { user->Items().AddItemCount(FEE_ITEM, Decimal(5'000), LogSourceType::none); });
}

// A redraw set off by a change of items must keep what was typed as long as it is still valid.
// More gold leaves both fields alone; a drop to 2 tickets cuts the amount from 4 to 2 and does not
// touch the price.
TEST_F(UICommerceSalePopupTest, TheTypedPriceAndAmountOutlastAChangeWithinWhatIsHeld) {
    OpenTickets(5);
    Input("_inputPrice").SetText("500");
    Input("_inputAmount").SetText("4");
    Step();
    user->Items().AddItemCount(100, Decimal(5'000), LogSourceType::none);
    Step();
    EXPECT_EQ(Input("_inputPrice").GetText(), "500");
    EXPECT_EQ(Input("_inputAmount").GetText(), "4");

    user->Items().SetItem(TICKET, Decimal(2));
    Step();
    EXPECT_EQ(Input("_inputPrice").GetText(), "500");
    EXPECT_EQ(Input("_inputAmount").GetText(), "2");
}

}  // namespace
}  // namespace ember
