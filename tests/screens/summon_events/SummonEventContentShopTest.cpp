#include <gmock/gmock.h>

#include <limits>

#include "core/input/InputManager.h"
#include "core/input/LoadingDeem.h"
#include "core/options/OptionManager.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/items/ItemRules.h"
#include "screens/store/UITimedealProductSlot.h"
#include "screens/store/UIVantelPackageConfirmPopup.h"
#include "screens/summon_events/SummonEventContentShop.h"
#include "screens/summon_events/UISummonEventListPopup.h"
#include "screens/summon_events/UISummonEventPanel.h"
#include "session/mail/MailRedDot.h"
#include "tables/GameVariables.h"
#include "tables/mail/MailbundleManager.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tests/support/Notices.h"
#include "tests/support/PanelSessionTest.h"
#include "ui/controls/UIButton.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using vantel::SummonEventContentType;

constexpr const char* NOW = "2026-03-10T03:00:00Z";
constexpr const char* BUY_URL = "/summon-event/7/purchase";
constexpr const char* LIST_URL = "/summon-event/7/purchase?";
constexpr const char* UPLOAD_URL = "/data/common";
constexpr const char* MAIL_URL = "/client-mail/receivable/list";
constexpr const char* NO_MAIL = R"({"receivableMails":[]})";
constexpr const char* ONE_MAIL = R"({"receivableMails":[
    {"id":1,"expiredTime":"2099-01-01T00:00:00Z","clientMailForm":{"bundle":{"itemId":100,"itemCount":500}}}]})";
/// Only the server counts tickets; the save alone counts gold.
constexpr int TICKET = 20281;
constexpr int GOLD = 100;

vantel::ShippedSharedTables::JsonByKey EventTables() {
    return {
        {"contentsLock", R"({"summonEvent": false})"},
        {"currencyData", R"([{"id": 1, "key": 20281, "isSync": true}])"},
        {"summonEventData", R"([{"id": 1, "isService": true, "eventNameLmk": 953000, "summonCostKey": 20280,
                                 "activeContentTypes": [0, 3]}])"},
        {"summonEventShopProductData", R"([
            {"id": 1, "eventId": 1, "sortingOrder": 1, "priceCurrencyId": 20281},
            {"id": 2, "eventId": 1, "sortingOrder": 2, "priceCurrencyId": 100},
            {"id": 3, "eventId": 1, "sortingOrder": 3, "priceCurrencyId": 20281}])"},
    };
}

/// Its sale times are Korean, without a zone, as the server sends them; they fall on the event's.
std::string Product(int id, int price, int currency, int sellType, int sellCount, int bought) {
    return R"({"id": )" + std::to_string(id) + R"(, "nameLmk": 953000, "priceCurrencyId": )" +
           std::to_string(currency) + R"(, "priceCurrencyAmount": )" + std::to_string(price) +
           R"(, "sellType": )" + std::to_string(sellType) + R"(, "sellCount": )" + std::to_string(sellCount) +
           R"(, "currentPurchasedCount": )" + std::to_string(bought) +
           R"(, "sellStartTimeIsoString": "2026-03-01T09:00:00", "sellEndTimeIsoString": "2026-03-22T09:00:00",
           "mailBundles": [{"itemId": 101, "itemCount": 5}]})";
}

/// Product 1 is sold out; product 2 costs gold without a limit; product 3 has three of five left.
const std::string PRODUCTS = R"({"successCode": 0, "purchases": [)" + Product(1, 10, TICKET, 1, 2, 2) + "," +
                             Product(2, 10, GOLD, 0, 0, 0) + "," + Product(3, 10, TICKET, 1, 5, 2) + "]}";

class SummonEventContentShopTest : public PanelSessionTest<UISummonEventPanel> {
protected:
    SummonEventContentShopTest() : PanelSessionTest(EventTables()) {
        TimeManager::SetServerTickByIsoString(NOW);
        MailbundleManager::InitMailBundleCache(&SharedData().mailBundleData.Rows());
        UISummonEventListPopup::CachedResponseGetSummonEvent->reset();
        OpenShop("2026-03-20T00:00:00Z", "2026-03-22T00:00:00Z");
    }

    static SummonEventContentShop& Shop() {
        return *Popup().GetNode().GetComponentsInChildren<SummonEventContentShop>(Inactive::INCLUDE).front();
    }

    /// Whether the mailbox button's dot is in view.
    static bool MailDotShown() {
        const Node* dot = Popup().GetNode().FindDescendant("_mailRedDot");
        return dot->ActiveInHierarchy() && dot->GetComponent<Image>()->Enabled();
    }

    static std::vector<int> Order() {
        std::vector<int> ids;
        for (const vantel::TimeDealProductDto& product : Shop().CachedSummonEventProduct->purchases) {
            ids.push_back(product.id);
        }
        return ids;
    }

    /// The card of the product, as the list shows it.
    static UITimedealProductSlot& Card(int position) {
        return *Popup().GetNode().GetComponentsInChildren<UITimedealProductSlot>().at(position);
    }

    static void ClickCard(int position) { Card(position).ButtonPurchase().TargetButton()->clicked.Emit(); }

    static bool Shown(const UITimedealProductSlot& card, const char* name) {
        return card.GetNode().FindDescendant(name)->ActiveInHierarchy();
    }

    static bool Lit(const UITimedealProductSlot& card) {
        const UIButton& button = card.ButtonPurchase();
        return button.TargetImage->GetSprite().Name() == button.TabOnSpriteName;
    }

    /// The card is lit now and no longer once the seconds have passed.
    bool GoesDarkAfter(int position, double seconds) {
        const bool litBefore = Lit(Card(position));
        StepSeconds(seconds);
        return litBefore && !Lit(Card(position));
    }

    /// What the game said to a tap on the card.
    std::string NoticeOfATapOn(int position) {
        ClickCard(position);
        Step();
        return LastNotice();
    }

    /// The shop is still in view, with no confirmation over it.
    static bool ShopStaysUncovered() {
        return Popup().ActiveInHierarchy() && !UIManagedPanel::Get<UIVantelPackageConfirmPopup>()->IsOpen();
    }

    /// The most units that the card of the product offers, its confirmation closed again.
    int MostOffered(int position) {
        ClickCard(position);
        Step();
        const Ref<UIVantelPackageConfirmPopup> confirm = UIManagedPanel::Get<UIVantelPackageConfirmPopup>();
        if (!confirm->IsOpen()) {
            return 0;
        }
        const int most = confirm->MaxQuantity();
        PopPanel();
        Step();
        return most;
    }

    static std::string RemainTime() {
        return Shop().GetNode().FindDescendant("_textRemainTime")->GetComponent<Text>()->GetText();
    }

    Decimal Count(int itemId) const { return user->Items().GetItemCount(itemId); }

    /// Opens the event again on its shop, which now ends then, with its pages.
    void OpenUntil(const std::string& end) { OpenShop(end, end); }

    /// Opens the event on its shop, whose contents end at `contentEnd` and the event at `end`, with its
    /// pages.
    void OpenShop(const std::string& contentEnd, const std::string& end) {
        network->Answer("/summon-event/7", R"({"successCode": 0, "activeEvents": [{"id": 100, "eventId": 1,
            "startedTime": "2026-03-01T00:00:00Z", "contentFinishedTime": ")" +
                                               contentEnd + R"(", "finishedTime": ")" + end + R"("}]})");
        network->Answer("/attendance",
                        R"({"successCode": 0, "lastAttendedIndex": -1, "attendableIndex": 0})");
        network->Answer(LIST_URL, PRODUCTS);
        UIManagedPanel::Get<UISummonEventListPopup>()->CheckSummonEvent(true, true);
        Step();
        Popup().OnClickTab(static_cast<int>(SummonEventContentType::Shop));
        Step();
    }
};

TEST_F(SummonEventContentShopTest, ASoldOutProductSortsLastAndItsCardSaysSo) {
    EXPECT_THAT(Order(), ElementsAre(2, 3, 1));
    ClickCard(2);
    EXPECT_EQ(LastNotice(), "Sold Out");
}

TEST_F(SummonEventContentShopTest, EveryCardShowsAndOnlyAProductOnSaleThatThePlayerCanPayForIsLit) {
    user->Items().AddItemCount(TICKET, Decimal(20), LogSourceType::draw_event);
    Shop().Show(1, {});
    Step();
    // In the list's order: gold, of which the player has none; tickets; sold out, though the tickets would
    // do.
    const bool lit[] = {false, true, false};
    for (int position = 0; position < 3; ++position) {
        EXPECT_TRUE(Shown(Card(position), "_goWrap")) << position;
        EXPECT_EQ(Lit(Card(position)), lit[position]) << position;
    }
}

TEST_F(SummonEventContentShopTest, ACardOpensAtExactlyItsLevel) {
    const int level = user->Character().GetUserLevel();
    vantel::TimeDealProductDto& product = Shop().CachedSummonEventProduct->purchases[1];
    for (const auto& [minLevel, locked] : {std::pair{level, false}, std::pair{level + 1, true}}) {
        product.minLevel = minLevel;
        Shop().Show(1, {});
        Step();
        EXPECT_EQ(Shown(Card(1), "_goMinLevelLock"), locked) << minLevel;
    }
}

TEST_F(SummonEventContentShopTest, AProductWithoutALimitOffersAsManyAsItsOwnMostOr99) {
    user->Items().AddItemCount(GOLD, Decimal(10000), LogSourceType::draw_event);
    vantel::TimeDealProductDto& product = Shop().CachedSummonEventProduct->purchases[0];
    for (const auto& [perPurchase, most] : {std::pair{0, 99}, std::pair{1, 1}, std::pair{5, 5}}) {
        product.quantityPerPurchase = perPurchase;
        EXPECT_EQ(MostOffered(0), most) << perPurchase;
    }
}

TEST_F(SummonEventContentShopTest, AVastLimitOffersWhatThePlayerCanPayForAtOnce) {
    constexpr int VAST = std::numeric_limits<int>::max();
    vantel::TimeDealProductDto& product = Shop().CachedSummonEventProduct->purchases[0];
    product.priceCurrencyAmount = 1;
    product.quantityPerPurchase = VAST;
    for (const auto& [gold, most] : {std::pair{int64_t{3}, 3}, std::pair{int64_t{5'000'000'000}, VAST}}) {
        user->Items().SetItem(GOLD, Decimal(gold));
        EXPECT_EQ(MostOffered(0), most) << gold;
    }
}

TEST_F(SummonEventContentShopTest, AShortageOfGemsOffersTheStoreWhereOtherShortagesOnlySaySo) {
    ClickCard(1);
    EXPECT_EQ(LastNotice(), "Not enough Starfall Token.");
    EXPECT_FALSE(UIConfirmPopupManager::GetNowConfirmPopup());
    Shop().CachedSummonEventProduct->purchases[1].priceCurrencyId = GameVariables::GemItemId;
    ClickCard(1);
    Step();
    EXPECT_TRUE(UIConfirmPopupManager::GetNowConfirmPopup());
}

TEST_F(SummonEventContentShopTest, AProductWithALimitOffersNoMoreThanIsLeftAndThePlayerCanPay) {
    user->Items().AddItemCount(TICKET, Decimal(20), LogSourceType::draw_event);
    ClickCard(1);
    Step();
    const Ref<UIVantelPackageConfirmPopup> confirm = UIManagedPanel::Get<UIVantelPackageConfirmPopup>();
    ASSERT_TRUE(confirm->IsOpen());
    EXPECT_EQ(confirm->MaxQuantity(), 2) << "three left, money for two";
}

TEST_F(SummonEventContentShopTest, ALimitOfUndefinedResetOffersWhatIsLeftOfItLikeAnyOther) {
    user->Items().AddItemCount(TICKET, Decimal(200), LogSourceType::draw_event);
    vantel::TimeDealProductDto& product = Shop().CachedSummonEventProduct->purchases[1];
    product.sellType = vantel::ResetType::Undefined;
    product.quantityPerPurchase = 10;
    ClickCard(1);
    Step();
    const Ref<UIVantelPackageConfirmPopup> confirm = UIManagedPanel::Get<UIVantelPackageConfirmPopup>();
    ASSERT_TRUE(confirm->IsOpen());
    EXPECT_EQ(confirm->MaxQuantity(), 3) << "three of five left, as the server counts them";
}

TEST_F(SummonEventContentShopTest, AServerCurrencyIsSentAtOnceAndARefusalGivesThePriceBack) {
    user->Items().AddItemCount(TICKET, Decimal(30), LogSourceType::draw_event);
    network->Answer(BUY_URL, R"({"successCode": 0})");
    Task<vantel::ResponseSuccessCodeBase> bought =
        Shop().AsyncPurchaseSummonEventProduct(Shop().CachedSummonEventProduct->purchases[1], 2);
    Step();
    EXPECT_THAT(network->Sent(UPLOAD_URL), IsEmpty());
    EXPECT_EQ(Count(TICKET), Decimal(10));
    EXPECT_EQ(LastNotice(), "Your goods have arrived.");
    EXPECT_EQ(Shop().CachedSummonEventProduct->purchases[1].currentPurchasedCount, 4);

    network->Answer(BUY_URL, R"({"successCode": 3})");
    Task<vantel::ResponseSuccessCodeBase> refused =
        Shop().AsyncPurchaseSummonEventProduct(Shop().CachedSummonEventProduct->purchases[1], 1);
    Step();
    EXPECT_EQ(Count(TICKET), Decimal(10)) << "given back";
    EXPECT_EQ(Shop().CachedSummonEventProduct->purchases[1].currentPurchasedCount, 4);
    EXPECT_EQ(LastNotice(), "The purchase did not go through.");
}

TEST_F(SummonEventContentShopTest, ACurrencyOfTheSaveIsPaidOnceTheServerSellsAndThenGoesUp) {
    user->Items().AddItemCount(GOLD, Decimal(100), LogSourceType::draw_event);
    network->Answer(BUY_URL, R"({"successCode": 0})");
    network->Answer(UPLOAD_URL, "", 500);
    Task<vantel::ResponseSuccessCodeBase> bought =
        Shop().AsyncPurchaseSummonEventProduct(Shop().CachedSummonEventProduct->purchases[0], 3);
    Step();
    std::vector<std::string> sent;
    for (const HttpRequest& request : network->Sent()) {
        if (request.method != HttpMethod::GET) {
            sent.push_back(request.url);
        }
    }
    ASSERT_THAT(sent, SizeIs(testing::Ge(2u)));
    EXPECT_THAT(sent.front(), testing::HasSubstr(BUY_URL)) << "the sale, then the upload";
    EXPECT_THAT(sent.back(), testing::HasSubstr(UPLOAD_URL));
    EXPECT_THAT(network->Sent(BUY_URL), SizeIs(2u)) << "the list and a single sale";
    // The server has sold, so a failed upload leaves the spend in the save for its next upload.
    EXPECT_EQ(Count(GOLD), Decimal(70));

    Task<vantel::ResponseSuccessCodeBase> tooMany =
        Shop().AsyncPurchaseSummonEventProduct(Shop().CachedSummonEventProduct->purchases[0], 11);
    Step();
    EXPECT_EQ(tooMany.Result().successCode, 1);
    EXPECT_EQ(LastNotice(), "You do not have enough to buy that many.");
}

TEST_F(SummonEventContentShopTest, ACardRefusesBelowItsLevelAndOutsideItsSaleAndThePanelStays) {
    user->Items().AddItemCount(TICKET, Decimal(30), LogSourceType::draw_event);
    std::vector<vantel::TimeDealProductDto>& products = Shop().CachedSummonEventProduct->purchases;
    products[1].minLevel = 999;
    Shop().Show(1, {});
    Step();
    ClickCard(1);
    EXPECT_EQ(LastNotice(), "Opens at level 999.");
    EXPECT_TRUE(Popup().ActiveInHierarchy());
    user->Items().AddItemCount(GOLD, Decimal(30), LogSourceType::draw_event);
    TimeManager::SetServerTickByIsoString("2026-02-28T23:59:59Z");
    ClickCard(0);
    EXPECT_EQ(LastNotice(), "Coming soon");
    TimeManager::SetServerTickByIsoString("2026-03-01T00:00:00Z");
    EXPECT_EQ(MostOffered(0), 3) << "from the first moment of the sale";
    TimeManager::SetServerTickByIsoString("2026-03-21T23:59:58Z");
    Step();
    EXPECT_TRUE(GoesDarkAfter(0, 3)) << "the sale is over at its end, as the server counts it";
    EXPECT_EQ(NoticeOfATapOn(0), "Sale ended");
    EXPECT_TRUE(ShopStaysUncovered());
}

/// The shop outlasts a sale's card, and a card outlasts the shop's end: either way the card shows it ended.
TEST_F(SummonEventContentShopTest, TheCardsOfAShopThatHasEndedSaySoAndThePanelStays) {
    user->Items().AddItemCount(TICKET, Decimal(30), LogSourceType::draw_event);
    OpenUntil("2026-03-10T03:00:30Z");
    EXPECT_TRUE(GoesDarkAfter(1, 31)) << "the shop in view when it ends";
    EXPECT_EQ(NoticeOfATapOn(1), "The event has ended.");
    EXPECT_TRUE(ShopStaysUncovered());
}

TEST_F(SummonEventContentShopTest, TheShopShownAgainCountsDownOn) {
    OpenUntil("2026-03-10T04:00:00Z");
    Popup().OnClickTab(static_cast<int>(SummonEventContentType::Attendance));
    Step();
    Popup().OnClickTab(static_cast<int>(SummonEventContentType::Shop));
    Step();
    const std::string shown = RemainTime();
    StepSeconds(61);
    EXPECT_NE(RemainTime(), shown);
}

TEST_F(SummonEventContentShopTest, AProductWhoseSaleEndCannotBeReadIsOffSaleAndTheRestStayOnSale) {
    std::string spoiled = Product(2, 10, GOLD, 0, 0, 0);
    spoiled.replace(spoiled.find("2026-03-22T09:00:00"), std::string_view("2026-03-22T09:00:00").size(),
                    "soon");
    network->Answer(LIST_URL, R"({"successCode": 0, "purchases": [)" + Product(1, 10, TICKET, 1, 2, 2) + "," +
                                  spoiled + "," + Product(3, 10, TICKET, 1, 5, 2) + "]}");
    TimeManager::SetServerTickByIsoString("2026-03-10T16:00:00Z");
    user->Items().AddItemCount(TICKET, Decimal(20), LogSourceType::draw_event);
    Shop().Show(1, {});
    Step();

    for (int position = 0; position < 3; ++position) {
        EXPECT_TRUE(Shown(Card(position), "_goWrap")) << position;
    }
    EXPECT_EQ(MostOffered(1), 2);
    EXPECT_EQ(NoticeOfATapOn(0), "Sale ended");
    EXPECT_TRUE(Popup().ActiveInHierarchy());
}

TEST_F(SummonEventContentShopTest, AnotherTabHidesTheShop) {
    ASSERT_TRUE(Shop().GetNode().ActiveInHierarchy());
    Popup().OnClickTab(static_cast<int>(SummonEventContentType::Attendance));
    Step();
    EXPECT_FALSE(Shop().GetNode().ActiveInHierarchy());
}

TEST_F(SummonEventContentShopTest, TheShopCountsDownToItsEndAndThenSaysTheEventHasEnded) {
    EXPECT_THAT(RemainTime(), testing::StartsWith("The shop is open · 11d"));
    TimeManager::SetServerTickByIsoString("2026-03-22T00:00:01Z");
    StepSeconds(2);
    EXPECT_EQ(RemainTime(), "The event has ended");
}

TEST_F(SummonEventContentShopTest, ANewDayReadsTheListAgainBehindTheLoadingUntilItComes) {
    TimeManager::SetServerTickByIsoString("2026-03-10T16:00:00Z");
    network->Stall(LIST_URL);
    Shop().Show(1, {});
    Step();
    EXPECT_THAT(network->Sent(LIST_URL), SizeIs(2));
    EXPECT_TRUE(InputManager::IsLocked());
    EXPECT_TRUE(LoadingDeem::IsShow());
}

TEST_F(SummonEventContentShopTest, AListThatCouldNotBeReadIsReadAgainAtTheNextLook) {
    TimeManager::SetServerTickByIsoString("2026-03-10T16:00:00Z");
    network->Answer(LIST_URL, R"({"successCode": 5})");
    Shop().Show(1, {});
    Step();
    EXPECT_THAT(Shop().CachedSummonEventProduct->purchases, testing::IsEmpty());

    network->Answer(LIST_URL, PRODUCTS);
    Shop().Show(1, {});
    Step();
    EXPECT_THAT(network->Sent(LIST_URL), SizeIs(3));
    EXPECT_THAT(Order(), SizeIs(3));
}

TEST_F(SummonEventContentShopTest, EachPurchaseLightsTheMailDotUntilTheMailboxFindsNothingLeft) {
    user->Items().AddItemCount(TICKET, Decimal(30), LogSourceType::draw_event);
    network->Answer(BUY_URL, R"({"successCode": 0})");
    network->Answer(MAIL_URL, NO_MAIL);
    EXPECT_FALSE(MailDotShown());
    // The first round with the red-dot option off, the second with it on.
    for (int round = 0; round < 2; ++round) {
        OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, round);
        Task<vantel::ResponseSuccessCodeBase> bought =
            Shop().AsyncPurchaseSummonEventProduct(Shop().CachedSummonEventProduct->purchases[1], 1);
        Step();
        EXPECT_TRUE(MailDotShown()) << round;
        Popup().GetNode().FindDescendant("_buttonMail")->GetComponent<Button>()->clicked.Emit();
        Step();
        EXPECT_FALSE(MailDotShown()) << round;
        PopPanel();
        Step();
    }
}

TEST_F(SummonEventContentShopTest, TheMailDotOfAShopOpenedAfreshFollowsWhatWaitsInTheMailbox) {
    user->Items().AddItemCount(TICKET, Decimal(30), LogSourceType::draw_event);
    network->Answer(BUY_URL, R"({"successCode": 0})");
    Task<vantel::ResponseSuccessCodeBase> bought =
        Shop().AsyncPurchaseSummonEventProduct(Shop().CachedSummonEventProduct->purchases[1], 1);
    Step();
    const auto reopen = [this] {
        Popup().OnClickTab(static_cast<int>(SummonEventContentType::Draw));
        Step();
        Popup().OnClickTab(static_cast<int>(SummonEventContentType::Shop));
        Step();
    };
    reopen();
    EXPECT_TRUE(MailDotShown()) << "the goods bought wait";

    // A start of the game knows of no mail until it asks, which the shop does once the game is loaded.
    session.SetIsLoaded(true);
    MailRedDot::NeedRedDot = false;
    network->Answer(MAIL_URL, ONE_MAIL);
    reopen();
    EXPECT_TRUE(MailDotShown());
    network->Answer(MAIL_URL, NO_MAIL);
    MailRedDot::NeedRedDot = false;
    reopen();
    EXPECT_FALSE(MailDotShown());
}

/// A card lights up once the player holds its price, and goes dark once it is spent elsewhere.
TEST_F(SummonEventContentShopTest, TheCardsFollowTheTicketsHeld) {
    struct Change {
        const char* what;
        int heldBefore;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"tickets are dropped", 0,
         [&] { user->Items().AddItemCount(TICKET, 20, LogSourceType::draw_event); }},
        {"tickets are spent elsewhere", 20,
         [&] { user->Items().UseItem(TICKET, 20, LogSourceType::item_use); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        user->Items().SetItem(TICKET, Decimal(change.heldBefore));
        ExpectFollowsTheState(
            []() -> UIManagedPanel& {
                Popup().OpenSummonEventPanel(1, false, SummonEventContentType::Shop);
                return Popup();
            },
            change.make);
    }
}

}  // namespace
}  // namespace ember
