/*
 * Buys and replays offers sold for money against a scripted server, and checks that the goods come
 * once and that a paid purchase is never dropped. A purchase runs in a fixed order: it is opened
 * at OPEN_URL, the store takes the money, then the grant goes to GRANT_URL under the id from the
 * opening. A refused grant stays in PurchasePendingManager, and ProcessPendingPurchases sends it
 * again; one that got no answer is also held by PendingCurrencyCalls until Settle. Each test sets
 * the server's answer before the call that needs it, then steps frames so that the exchange can
 * run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/json/Json.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/items/PendingCurrencyCalls.h"
#include "screens/results/UIBulkGridResultPopup.h"
#include "screens/store/CashStoreGrant.h"
#include "screens/store/UIStoreConfirmPopup.h"
#include "sdk/cloud/currency/CurrencyRecords.h"
#include "services/store/LocalStore.h"
#include "services/store/PurchasePendingManager.h"
#include "services/store/QXIAPManager.h"
#include "tables/GameVariables.h"
#include "tests/support/Notices.h"
#include "tests/support/PanelSessionTest.h"

namespace ember {
namespace {

constexpr const char* GRANT_URL = "/currency/7/grant";
constexpr const char* OPEN_URL = "/currency/7/purchase/open";
constexpr const char* OPENED = R"({"purchaseId": "opened-1"})";
// Accepts a grant but carries no balances, which is enough for the tests that count requests and
// not gems.
constexpr const char* TAKEN = R"({"currency": {}})";
/// As the server answers a package that is no longer sold: the event ended, or the package was bought.
constexpr const char* REFUSED = R"({"successCode": 1})";
/// The store's thousand red gems, and the row that sells them.
constexpr const char* GEMS_PRODUCT = "zr_red_1000";
// Sent as the id of both the opening and the grant, so the expected package id of the gems is
// their store row.
constexpr int64_t GEMS_ROW = 2010;
constexpr int64_t GEMS_SOLD = 1000;
constexpr int64_t GEMS_BEFORE = 50;
constexpr TextId PURCHASE_FAILED_TEXT{9535};

// One offer and the request it must lead to: the source and id that the grant has to carry for
// this product.
struct ServerDelivery {
    const char* name;
    const char* productId;
    vantel::CurrencyGrantSource source;
    int64_t packageId;

    // GoogleTest finds this by argument lookup and prints the case's name in a failure, not the
    // raw bytes of the struct.
    friend void PrintTo(const ServerDelivery& delivery, std::ostream* out) { *out << delivery.name; }
};

const ServerDelivery SERVER_DELIVERIES[] = {
    {"EventPackage", "beast_demon_event_package_0",
     vantel::CurrencyGrantSource::BeastDemonEventPackagePurchase, 0},
    {"StarterPackage", "zr_starter_1", vantel::CurrencyGrantSource::StarterPackagePurchase, 1},
    {"VipLevel", "zr_vip_1", vantel::CurrencyGrantSource::VipPurchase, 1},
    {"Gems", GEMS_PRODUCT, vantel::CurrencyGrantSource::StorePurchase, GEMS_ROW},
};

/// The shipped offers that the store sells for money, over a scripted server.
class CashStoreDeliveryTest : public PanelSessionTest<UIStoreConfirmPopup> {
protected:
    // The store's confirmation answers true at once, so no purchase sheet has to be tapped. The
    // store and the grant handler are in place before IAPInit, and the opening is answered by
    // default; a test that wants it refused overrides the answer.
    CashStoreDeliveryTest() {
        QXIAPManager::InstallStore(std::make_unique<LocalStore>(
            [](const StoreProduct&, std::function<void(bool)> answer) { answer(true); }));
        CashStoreGrant::Install();
        QXIAPManager::Instance().IAPInit();
        network->Answer(OPEN_URL, OPENED);
        Step();
    }

    /// What the store reported and the game kept, completed as at a later start.
    void Replay(const std::string& productId, const std::string& transactionId) {
        PurchasePendingManager& pending = PurchasePendingManager::Instance();
        pending.AddPendingPurchase(PurchasePendingManager::ToProduct(
            {.id = productId, .type = "Consumable", .transactionID = transactionId}));
        pending.ProcessPendingPurchases();
        Step();
    }

    // Reads back each grant request sent so far, in the order of sending, so an index tells the
    // first try from a later one.
    std::vector<vantel::PendingGrant> Grants() const {
        std::vector<vantel::PendingGrant> grants;
        for (const HttpRequest& request : network->Sent(GRANT_URL)) {
            grants.push_back(Json::Parse<vantel::PendingGrant>(request.body));
        }
        return grants;
    }

    static size_t Pending() { return PurchasePendingManager::Instance().PendingPurchases().size(); }
};

/// The packages that the server mails, and the gems that it counts.
class CashStoreGrantTest : public CashStoreDeliveryTest,
                           public testing::WithParamInterface<ServerDelivery> {};

TEST_P(CashStoreGrantTest, ThePurchaseIsBoughtOnceTheServerMailsItAndARefusalKeepsItPending) {
    bool heard = false;
    bool bought = false;
    network->Answer(GRANT_URL, REFUSED);
    // The grant is refused only after the opening and the store's charge went through, so this is
    // the case where money was taken and no goods came.
    QXIAPManager::Instance().TryBuyProduct(GetParam().productId, false, [&](bool success) {
        heard = true;
        bought = success;
    });
    StepSeconds(0.5);

    // Checked apart from the result: bought starts as false, so a callback that never ran would
    // otherwise pass for a refusal.
    ASSERT_TRUE(heard);
    EXPECT_FALSE(bought) << "the screen does not show goods that the server refused";
    EXPECT_EQ(Pending(), 1U) << "the money was taken, so the purchase is kept";
    const std::vector<vantel::PendingGrant> refused = Grants();
    ASSERT_EQ(refused.size(), 1U);
    EXPECT_EQ(refused[0].source, GetParam().source);
    EXPECT_EQ(refused[0].id, GetParam().packageId);
    EXPECT_EQ(refused[0].grantId, "opened-1") << "under the purchase that the server opened";
    const std::vector<HttpRequest> opened = network->Sent(OPEN_URL);
    ASSERT_EQ(opened.size(), 1U);
    // The opening's body is parsed with the grant's type just to read its id, which must name the
    // same package as the later grant.
    EXPECT_EQ(Json::Parse<vantel::PendingGrant>(opened[0].body).id, GetParam().packageId);

    network->Answer(GRANT_URL, TAKEN);
    PurchasePendingManager::Instance().ProcessPendingPurchases();
    StepSeconds(0.5);
    // The second pass finds nothing pending. The total is therefore two requests, the refused one
    // and the accepted one; a third would mean that goods already taken were asked for again.
    PurchasePendingManager::Instance().ProcessPendingPurchases();
    StepSeconds(0.5);
    const std::vector<vantel::PendingGrant> grants = Grants();
    ASSERT_EQ(grants.size(), 2U) << "sent again once, and not after it was taken";
    EXPECT_EQ(grants[1].grantId, refused[0].grantId) << "under the same receipt";
    EXPECT_EQ(Pending(), 0U);
}

// The same transaction id is reported twice. The first replay sends the grant and clears the
// purchase; the second must be known by its receipt and send nothing.
TEST_P(CashStoreGrantTest, APurchaseLeftPendingIsDeliveredOnceForItsReceipt) {
    network->Answer(GRANT_URL, TAKEN);
    Replay(GetParam().productId, "t-1");
    Replay(GetParam().productId, "t-1");

    EXPECT_EQ(Grants().size(), 1U);
    EXPECT_EQ(Pending(), 0U);
}

TEST_P(CashStoreGrantTest, APurchaseThatTheServerDoesNotOpenNeverReachesTheStore) {
    network->Answer(OPEN_URL, REFUSED);
    // A vector and not a flag, so that the comparison also fails if the callback runs twice or not
    // at all.
    std::vector<bool> heard;
    QXIAPManager::Instance().TryBuyProduct(GetParam().productId, false,
                                           [&](bool success) { heard.push_back(success); });
    StepSeconds(0.5);

    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_EQ(Pending(), 0U) << "the store took nothing";
    EXPECT_TRUE(Grants().empty());
}

/// The gems are the server's to count: the game shows them once it has, and from its count.
class CashGemsGrantTest : public CashStoreDeliveryTest {
protected:
    CashGemsGrantTest() { user->Items().SetItem(GameVariables::GemItemId, GEMS_BEFORE); }

    // Builds an answer that holds a total and not an increase: for 50 gems held and 1000 sold the
    // server says 1050, and the game is expected to show just that.
    static std::string Counted(int64_t gems) {
        return R"({"currency":{"list":[{"key":102,"value":)" + std::to_string(gems) + "}]}}";
    }
    Decimal Gems() const { return user->Items().GetItemCount(GameVariables::GemItemId); }
};

TEST_F(CashGemsGrantTest, RefusedGemsAreNeitherShownNorLost) {
    std::vector<bool> heard;
    network->Answer(GRANT_URL, REFUSED);
    QXIAPManager::Instance().TryBuyProduct(GEMS_PRODUCT, false,
                                           [&](bool success) { heard.push_back(success); });
    StepSeconds(0.5);
    EXPECT_EQ(heard, std::vector<bool>{false}) << "no \"Purchase Complete\" for gems the server refused";
    EXPECT_EQ(Gems(), Decimal(GEMS_BEFORE));
    EXPECT_EQ(Pending(), 1U) << "paid for, so kept for a later try";

    network->Answer(GRANT_URL, Counted(GEMS_BEFORE + GEMS_SOLD));
    PurchasePendingManager::Instance().ProcessPendingPurchases();
    StepSeconds(0.5);
    EXPECT_EQ(Gems(), Decimal(GEMS_BEFORE + GEMS_SOLD));
    EXPECT_EQ(Pending(), 0U);
}

// Goes through the popup itself, so it also covers what the buyer sees: a failure notice, no
// result grid, and input unlocked again after the wait.
TEST_F(CashGemsGrantTest, TheStoreSaysARefusedDeliveryDidNotGoThrough) {
    network->Answer(GRANT_URL, REFUSED);
    Ref<UIStoreConfirmPopup> popup = PushPanel<UIStoreConfirmPopup>();
    popup->SetUI(GEMS_ROW);
    Step();
    popup->OnConfirmBtnClick();
    StepSeconds(0.5);

    EXPECT_EQ(LastNotice(), Localization::Dev(PURCHASE_FAILED_TEXT));
    EXPECT_EQ(Node::FindComponent<UIBulkGridResultPopup>(), nullptr) << "no goods shown";
    EXPECT_EQ(Gems(), Decimal(GEMS_BEFORE));
    EXPECT_FALSE(InputManager::IsLocked());
}

// The delivery's answer is lost as the game closes; the next start sends it again and then completes the
// store's purchase, which the server answers as seen: the gems come once, from the server's count.
TEST_F(CashGemsGrantTest, GemsWhoseAnswerWasLostComeOnceAtTheNextStart) {
    std::vector<bool> heard;
    // No answer comes back, so the game cannot tell whether the grant was taken. The buyer hears
    // false, while the call is kept to be sent again.
    network->Drop(GRANT_URL);
    QXIAPManager::Instance().TryBuyProduct(GEMS_PRODUCT, false,
                                           [&](bool success) { heard.push_back(success); });
    StepSeconds(0.5);
    EXPECT_EQ(heard, std::vector<bool>{false});
    ASSERT_EQ(PendingCurrencyCalls::Grants().size(), 1U);

    network->Answer(GRANT_URL, Counted(GEMS_BEFORE + GEMS_SOLD));
    (void)PendingCurrencyCalls::Settle();
    StepSeconds(0.5);
    EXPECT_EQ(Gems(), Decimal(GEMS_BEFORE + GEMS_SOLD)) << "the balances of the grant sent again";
    EXPECT_TRUE(PendingCurrencyCalls::Grants().empty());

    // Both ways of recovery have now run for one purchase. Since each answer states the total, the
    // count stays 1050; adding the 1000 sold each time would give 2050.
    PurchasePendingManager::Instance().ProcessPendingPurchases();
    StepSeconds(0.5);
    EXPECT_EQ(Gems(), Decimal(GEMS_BEFORE + GEMS_SOLD));
    EXPECT_EQ(Pending(), 0U);
}

// The prefix is empty, so the suite keeps its plain name. Each case's name becomes part of the
// test's name, so names in the table must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(, CashStoreGrantTest, testing::ValuesIn(SERVER_DELIVERIES),
                         [](const testing::TestParamInfo<ServerDelivery>& info) { return info.param.name; });

}  // namespace
}  // namespace ember
