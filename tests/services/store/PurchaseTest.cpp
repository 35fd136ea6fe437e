/*
 * Plays purchases through QXIAPManager with a local store whose payment sheet the test answers,
 * and checks what PurchasePendingManager keeps. StartRun() sets the product table, the session,
 * the store and the grant before it initializes the manager, and NextRun() repeats this after a
 * restart. A purchase goes from the request to the sheet, from there to the grant, and ends in a
 * callback whose result is collected. A paid purchase that cannot be granted stays in the stored
 * list, where a later ProcessPendingPurchases() tries it again.
 */
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Wait.h"
#include "engine/json/Json.h"
#include "engine/platform/Preferences.h"
#include "sdk/static_data/VantelStaticData.h"
#include "services/log/ServiceLog.h"
#include "services/store/LocalStore.h"
#include "services/store/ProductDto.h"
#include "services/store/PurchasePendingManager.h"
#include "services/store/QXIAPManager.h"
#include "session/QXVantelManager.h"
#include "session/mail/MailRedDot.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"

namespace ember {
namespace {

// Two products are on sale and one is not, so that a test can see the last one left out. Just the
// first row asks for a product mail.
constexpr const char* PRODUCTS = R"([
    {"productId": "zr_red_1000", "isService": true, "krwPrice": 1000, "needProductMail": true},
    {"productId": "zr_red_5000", "isService": true, "krwPrice": 5000},
    {"productId": "zr_retired", "isService": false, "krwPrice": 300}
])";

/// A store whose sheet the test answers, and a game that grants through a note.
class PurchaseTest : public EngineTest {
protected:
    PurchaseTest() { StartRun(); }

    void StartRun(const char* products = PRODUCTS) {
        // The table has to be in place before IAPInit(), since a store started without products
        // knows no prices.
        vantel::VantelStaticData::Get().SetShared(SharedTables({{"inAppProductData", products}}));
        session = Make<QXVantelManager>();
        // The sheet keeps the answer function instead of calling it, so a purchase stays open
        // until the test decides. The lambda refers to the fixture, which must outlive the
        // installed store.
        QXIAPManager::InstallStore(std::make_unique<LocalStore>(
            [this](const StoreProduct& product, std::function<void(bool)> answer) {
                asked.push_back(product.definition.id);
                titles.push_back(product.metadata.localizedTitle);
                answerSheet = std::move(answer);
            }));
        // The transaction is noted before the outcome is chosen, so granted lists each call of the
        // grant, including those that end in NOT_SOLD.
        iap().SetProductGrant([this](const ProductDto& record) {
            granted.push_back(record.transactionID);
            return TaskFromResult(grants ? QXIAPManager::GrantResult::GRANTED
                                         : QXIAPManager::GrantResult::NOT_SOLD);
        });
        iap().IAPInit();
        Step();
    }

    void NextRun(const char* products = PRODUCTS) {
        Restart();
        // The sheet and the requests of the previous run are dropped, while results, titles and
        // granted carry over, so that tests can count across runs.
        asked.clear();
        answerSheet = nullptr;
        StartRun(products);
    }

    void LoseSession() {
        // The member session points to a destroyed object from here on and must not be used until
        // StartRun() sets it again.
        session->GetNode().Destroy();
        Step();
    }

    static QXIAPManager& iap() { return QXIAPManager::Instance(); }
    static PurchasePendingManager& pending() { return PurchasePendingManager::Instance(); }

    /// Buys and answers the sheet; the results of the callback, in order.
    std::vector<bool> Buy(const std::string& productId, std::optional<bool> answer) {
        iap().TryBuyProduct(productId, false, [this](bool success) { results.push_back(success); });
        // Without an answer the purchase is left running. The second check covers a product that
        // never reached the sheet.
        if (answer && answerSheet) {
            // The member is emptied before the answer runs, so one sheet cannot be answered twice,
            // and a sheet opened meanwhile would not be wiped out.
            std::exchange(answerSheet, nullptr)(*answer);
        }
        // These are the results of all Buy() calls in the test so far, not of this one alone: a
        // second failed purchase gives {false, false}.
        return results;
    }

    QXVantelManager* session = nullptr;
    std::vector<std::string> asked;
    std::vector<std::string> titles;
    std::function<void(bool)> answerSheet;
    std::vector<bool> results;
    std::vector<std::string> granted;
    // Decides the outcome of the grant at the time it is called; false answers NOT_SOLD.
    bool grants = true;
};

TEST_F(PurchaseTest, ProductsAndPricesComeFromTheTable) {
    EXPECT_EQ(iap().GetProductIds(), (std::vector<std::string>{"zr_red_1000", "zr_red_5000"}));
    EXPECT_EQ(iap().GetLocalPriceString("zr_red_5000"), "₩5,000");
    // An unknown product has a placeholder for a price text and 0 for an amount, rather than an
    // error.
    EXPECT_EQ(iap().GetLocalPriceString("zr_unknown"), "...");
    EXPECT_EQ(iap().GetKrwPrice(IAPItemType::REDGEM_1000), 1000);
    EXPECT_EQ(iap().GetKrwPrice("zr_unknown"), 0);
    // This product is in no row of the table above, so the mapping from item type to id does not
    // depend on the table.
    EXPECT_EQ(QXIAPManager::GetProductIdByIAPItemType(IAPItemType::REDGEM_100000), "zr_red_100000_2");
}

TEST_F(PurchaseTest, TheSheetNamesEachProductAsTheGameDoes) {
    // The constructor has already started a run with the small table, so the shipped tables and
    // texts need a fresh one.
    Restart();
    LoadShippedTables();
    LoadShippedTexts();
    StartRun(
        R"([{"productId": "zr_red_1000", "isService": true}, {"productId": "zr_starter_1", "isService": true},
                 {"productId": "beast_demon_event_package_0", "isService": true},
                 {"productId": "zr_adremove_3300", "isService": true}, {"productId": "zr_new", "isService": true}])");
    for (const char* product :
         {"zr_red_1000", "zr_starter_1", "beast_demon_event_package_0", "zr_adremove_3300", "zr_new"}) {
        // Declining each sheet ends the purchase, which lets the next one begin; the title was
        // already noted when the sheet came up.
        Buy(product, false);
    }
    // The last product falls back to its bare id for a title.
    EXPECT_EQ(titles, (std::vector<std::string>{"Pinch of Red Gems", "Wanderer's Start", "Tamer's Pouch",
                                                "Ad Pass", "zr_new"}));
}

TEST_F(PurchaseTest, AConfirmedPurchaseIsGrantedOnceAndLeavesNothingPending) {
    EXPECT_EQ(Buy("zr_red_1000", true), std::vector<bool>{true});

    EXPECT_TRUE(pending().PendingPurchases().empty());
    EXPECT_EQ(granted.size(), 1u) << "the product grant delivers the goods of the running purchase";
    EXPECT_TRUE(*MailRedDot::NeedRedDot);
    const std::string log = ServiceLog::ReadAll();
    EXPECT_NE(log.find(R"("entry":"zr_red_1000")"), std::string::npos);
    EXPECT_NE(log.find("First Purchase"), std::string::npos);
    EXPECT_EQ(log.find("TransactionID"), std::string::npos) << "no receipt is logged";

    NextRun();
    // The count was 1 before the restart and granted was not cleared, so a second grant of the
    // same purchase would show here as 2.
    pending().ProcessPendingPurchases();
    EXPECT_EQ(granted.size(), 1u) << "a confirmed purchase is not reported again";
}

// The attribution service counts an account's first purchase once: a buyer who comes back is no new payer.
TEST_F(PurchaseTest, AnAccountsFirstPurchaseIsReportedOnceAcrossRuns) {
    Buy("zr_red_1000", true);
    NextRun();
    Buy("zr_red_1000", true);

    const std::string log = ServiceLog::ReadAll();
    // Both searches below would return npos in a log without the text and compare equal, so its
    // presence is checked first. Equal first and last positions then mean exactly one entry.
    EXPECT_NE(log.find("First Purchase"), std::string::npos);
    EXPECT_EQ(log.find("First Purchase"), log.rfind("First Purchase"));
}

TEST_F(PurchaseTest, GoodsThatTheGrantDoesNotKnowAreLeftToTheScreenThatBought) {
    // The grant answers NOT_SOLD, yet the purchase succeeds and leaves no record, because the
    // buying screen is there to deliver. The same answer to a pending purchase keeps the record.
    grants = false;
    EXPECT_EQ(Buy("zr_red_5000", true), std::vector<bool>{true});
    EXPECT_TRUE(pending().PendingPurchases().empty());
}

TEST_F(PurchaseTest, AStoreStartedBeforeTheProductTableStartsAgainOnceItIsThere) {
    Restart();
    vantel::VantelStaticData::Get().SetShared(SharedTables({{"inAppProductData", "[]"}}));
    session = Make<QXVantelManager>();
    QXIAPManager::InstallStore(
        std::make_unique<LocalStore>([](const StoreProduct&, std::function<void(bool)>) {}));
    iap().IAPInit();
    Step();
    // A store with an empty table still counts as initialized, so that flag cannot tell whether
    // products are known; the placeholder price does.
    ASSERT_TRUE(iap().IsInitialized());
    EXPECT_EQ(iap().GetLocalPriceString("zr_red_1000"), "...");

    vantel::VantelStaticData::Get().SetShared(SharedTables({{"inAppProductData", PRODUCTS}}));
    // Calling this again starts the store anew because it had no products. The third call below
    // finds products and needs no Step() for the price to be there.
    iap().InitializePurchasing();
    Step();
    EXPECT_EQ(iap().GetLocalPriceString("zr_red_1000"), "₩1,000");

    iap().InitializePurchasing();
    EXPECT_EQ(iap().GetLocalPriceString("zr_red_1000"), "₩1,000")
        << "a store with products is not started again";
}

TEST_F(PurchaseTest, EveryPurchaseThatCannotGoOnCallsBack) {
    EXPECT_EQ(Buy("zr_red_1000", false), std::vector<bool>{false}) << "cancelled on the sheet";
    EXPECT_EQ(Buy("zr_unknown", std::nullopt), (std::vector<bool>{false, false}))
        << "a product the store lacks";
    // The unknown product was refused before any sheet came up, so just the first one is listed.
    EXPECT_EQ(asked, std::vector<std::string>{"zr_red_1000"});
    EXPECT_TRUE(pending().PendingPurchases().empty());
}

TEST_F(PurchaseTest, ASecondPurchaseWhileOneRunsIsRefusedAndTheFirstGoesOn) {
    // No answer is given, so this purchase is still running when the second is tried.
    Buy("zr_red_1000", std::nullopt);
    std::vector<bool> second;
    // A separate list keeps the refusal apart from the outcome of the first purchase, which must
    // not be called back by it.
    iap().TryBuyProduct("zr_red_5000", false, [&](bool success) { second.push_back(success); });
    EXPECT_EQ(second, std::vector<bool>{false});

    std::exchange(answerSheet, nullptr)(true);
    EXPECT_EQ(results, std::vector<bool>{true});
}

/// The server's opening of a purchase, which comes once the test answers it.
Task<std::optional<std::string>> OpenedOnceAnswered(std::shared_ptr<const bool> isAnswered) {
    // The flag is shared by pointer and copied into the waiting condition, so it stays valid for
    // as long as the coroutine waits.
    co_await WaitUntil([isAnswered] { return *isAnswered; });
    co_return std::string("opened");
}

// The player left the screen that asked while the server opened the purchase: nothing is paid yet, and
// no sheet comes up over the screen gone on to.
TEST_F(PurchaseTest, APurchaseWhoseScreenWasLeftBeforeTheServerOpenedItEndsInSilence) {
    const auto isAnswered = std::make_shared<bool>(false);
    iap().SetPurchaseOpening([isAnswered](const std::string&) { return OpenedOnceAnswered(isAnswered); });
    CancellationSource screen;
    iap().TryBuyProduct(
        "zr_red_1000", false, [this](bool success) { results.push_back(success); }, screen.Token());
    // The screen is cancelled before the server's answer is let through, so the purchase resumes
    // with a token that is already cancelled.
    screen.Cancel();
    *isAnswered = true;
    Step(2);
    EXPECT_TRUE(asked.empty());
    // Not even a false is reported, since the screen that would receive it is gone. The manager
    // must still be free again, or the next purchase would be refused as a second one.
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(iap().IsPurchasing());

    iap().SetPurchaseOpening(nullptr);
    EXPECT_EQ(Buy("zr_red_1000", true), std::vector<bool>{true}) << "the next purchase goes on";
}

TEST_F(PurchaseTest, WithoutTheBackendAPurchaseWaitsForTheNextStartAndIsGrantedOnce) {
    LoseSession();
    // The player has paid, but without a session nothing is granted: the callback reports false
    // and the record is kept for later.
    EXPECT_EQ(Buy("zr_red_1000", true), std::vector<bool>{false});
    ASSERT_EQ(pending().PendingPurchases().size(), 1u);
    // The id is copied now, as the list is changed by the processing below.
    const std::string transaction = pending().PendingPurchases().front().transactionID;

    NextRun();
    EXPECT_EQ(granted, std::vector<std::string>{}) << "the store does not report a confirmed purchase again";
    pending().ProcessPendingPurchases();
    EXPECT_EQ(granted, std::vector<std::string>{transaction});
    EXPECT_TRUE(pending().PendingPurchases().empty());

    pending().ProcessPendingPurchases();
    EXPECT_EQ(granted.size(), 1u);
}

TEST_F(PurchaseTest, AReplayedTransactionIsGrantedOnceAndBothRecordsGo) {
    StoreProduct product = PurchasePendingManager::ToProduct({.id = "zr_red_5000",
                                                              .type = "Consumable",
                                                              .transactionID = "t-1",
                                                              .hasReceipt = true,
                                                              .receipt = "{}"});
    // The same transaction is recorded twice. Processing must call the grant for the first record,
    // recognize the second by its transaction id, and remove both, or the buyer would get the
    // goods twice.
    pending().AddPendingPurchase(product);
    pending().AddPendingPurchase(product);

    pending().ProcessPendingPurchases();

    EXPECT_EQ(granted, std::vector<std::string>{"t-1"});
    EXPECT_TRUE(pending().PendingPurchases().empty());
}

TEST_F(PurchaseTest, APurchaseThatCannotBeGrantedStaysPending) {
    grants = false;
    pending().AddPendingPurchase(PurchasePendingManager::ToProduct(
        {.id = "zr_red_5000", .type = "Consumable", .transactionID = "t-2"}));

    pending().ProcessPendingPurchases();
    pending().ProcessPendingPurchases();

    // Each pass asks the grant again, since a refusal neither drops the record nor marks the
    // transaction as granted.
    EXPECT_EQ(granted, (std::vector<std::string>{"t-2", "t-2"}));
    EXPECT_EQ(pending().PendingPurchases().size(), 1u);
    EXPECT_FALSE(pending().IsGranted("t-2"));
}

TEST_F(PurchaseTest, APaidPurchaseOfAProductThatNoTableSellsIsKeptUntilItCanBeGranted) {
    grants = false;
    pending().AddPendingPurchase(PurchasePendingManager::ToProduct(
        {.id = "zr_never_sold", .type = "Consumable", .transactionID = "t-9"}));

    pending().ProcessPendingPurchases();
    ASSERT_EQ(pending().PendingPurchases().size(), 1u);
    EXPECT_FALSE(pending().IsGranted("t-9"));
    // The count covers paid purchases whose product the table does not have. It falls back to 0
    // once the purchase is granted in the next run.
    EXPECT_EQ(iap().CountPendingSoldByNoOne(), 1) << "for the title to tell";

    NextRun(R"([{"productId": "zr_never_sold", "isService": true}])");
    grants = true;
    pending().ProcessPendingPurchases();
    // The first entry is the refused try of the earlier run and the second is the one that
    // delivered.
    EXPECT_EQ(granted, (std::vector<std::string>{"t-9", "t-9"}));
    EXPECT_TRUE(pending().PendingPurchases().empty());
    EXPECT_EQ(iap().CountPendingSoldByNoOne(), 0);
}

TEST_F(PurchaseTest, AnUnreadableListIsSetAsideAndTheNextPurchaseIsKept) {
    Preferences::SetString(PurchasePendingManager::PurchasePendingKey, "[{broken");

    pending().AddPendingPurchase(
        PurchasePendingManager::ToProduct({.type = "Consumable", .transactionID = "t-3"}));

    // The text that could not be parsed is moved to a numbered key instead of being overwritten,
    // so that the record of paid purchases in it is not lost. The new list then starts with the
    // new purchase alone.
    EXPECT_EQ(Preferences::GetString(std::string(PurchasePendingManager::UnreadableKey) + "1"), "[{broken");
    ASSERT_EQ(pending().PendingPurchases().size(), 1u);
    EXPECT_EQ(pending().PendingPurchases().front().transactionID, "t-3");
    TakeErrors();
}

TEST_F(PurchaseTest, RemovingWhatIsNotThereWritesTheListAnyway) {
    pending().RemovePendingPurchase({.transactionID = "none"});
    // The key had no list to begin with, so the empty array shows that removal writes even when
    // nothing matched.
    EXPECT_EQ(Preferences::GetString(PurchasePendingManager::PurchasePendingKey), "[]");
}

TEST_F(PurchaseTest, TheRecordKeepsEveryFieldOfTheProduct) {
    // Every field is given a value of its own, so one dropped on the way through the store product
    // and back would change the written text.
    const ProductDto record{.id = "zr_red_1000",
                            .storeSpecificId = "zr_red_1000",
                            .type = "Consumable",
                            .localizedPrice = Decimal::Parse("1.99"),
                            .localizedPriceString = "$1.99",
                            .availableToPurchase = true,
                            .transactionID = "t-4",
                            .hasReceipt = true,
                            .receipt = "r",
                            .isoCurrencyCode = "USD"};
    const ProductDto back = PurchasePendingManager::ToDto(PurchasePendingManager::ToProduct(record));
    EXPECT_EQ(Json::Write(back), Json::Write(record));
    // The first 40 characters fix the names and the order of the leading keys, which stored lists
    // depend on.
    EXPECT_EQ(Json::Write(record).substr(0, 40), R"({"id":"zr_red_1000","storeSpecificId":"z)");
}

}  // namespace
}  // namespace ember
