#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "screens/store/CashStoreGrant.h"
#include "screens/store/UIStoreConfirmPopup.h"
#include "sdk/cloud/currency/CurrencyRecords.h"
#include "services/store/LocalStore.h"
#include "services/store/PurchasePendingManager.h"
#include "services/store/QXIAPManager.h"
#include "tests/support/PanelSessionTest.h"

namespace ember {
namespace {

constexpr const char* GRANT_URL = "/currency/7/grant";
constexpr const char* OPEN_URL = "/currency/7/purchase/open";
constexpr const char* OPENED = R"({"purchaseId": "opened-1"})";
constexpr const char* TAKEN = R"({"currency": {}})";
/// As the server answers a package that is no longer sold: the event ended, or the package was bought.
constexpr const char* REFUSED = R"({"successCode": 1})";

struct ServerDelivery {
    const char* name;
    const char* productId;
    vantel::CurrencyGrantSource source;
    int64_t packageId;

    friend void PrintTo(const ServerDelivery& delivery, std::ostream* out) { *out << delivery.name; }
};

const ServerDelivery SERVER_DELIVERIES[] = {
    {"EventPackage", "beast_demon_event_package_0",
     vantel::CurrencyGrantSource::BeastDemonEventPackagePurchase, 0},
    {"StarterPackage", "zr_starter_1", vantel::CurrencyGrantSource::StarterPackagePurchase, 1},
    {"VipLevel", "zr_vip_1", vantel::CurrencyGrantSource::VipPurchase, 1},
};

/// The shipped packages that the store sells for money and the server mails, over a scripted server.
class CashStoreGrantTest : public PanelSessionTest<UIStoreConfirmPopup>,
                           public testing::WithParamInterface<ServerDelivery> {
protected:
    CashStoreGrantTest() {
        QXIAPManager::InstallStore(std::make_unique<LocalStore>(
            [](const StoreProduct&, std::function<void(bool)> answer) { answer(true); }));
        CashStoreGrant::Install();
        QXIAPManager::Instance().IAPInit();
        network->Answer(OPEN_URL, OPENED);
        Step();
    }

    /// What the store reported and the game kept, completed as at a later start.
    void Replay(const std::string& transactionId) {
        PurchasePendingManager& pending = PurchasePendingManager::Instance();
        pending.AddPendingPurchase(PurchasePendingManager::ToProduct(
            {.id = GetParam().productId, .type = "Consumable", .transactionID = transactionId}));
        pending.ProcessPendingPurchases();
        Step();
    }

    std::vector<vantel::PendingGrant> Grants() const {
        std::vector<vantel::PendingGrant> grants;
        for (const HttpRequest& request : network->Sent(GRANT_URL)) {
            grants.push_back(Json::Parse<vantel::PendingGrant>(request.body));
        }
        return grants;
    }

    static size_t Pending() { return PurchasePendingManager::Instance().PendingPurchases().size(); }
};

TEST_P(CashStoreGrantTest, ThePurchaseIsBoughtOnceTheServerMailsItAndARefusalKeepsItPending) {
    bool heard = false;
    bool bought = false;
    network->Answer(GRANT_URL, REFUSED);
    QXIAPManager::Instance().TryBuyProduct(GetParam().productId, false, [&](bool success) {
        heard = true;
        bought = success;
    });
    StepSeconds(0.5);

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
    EXPECT_EQ(Json::Parse<vantel::PendingGrant>(opened[0].body).id, GetParam().packageId);

    network->Answer(GRANT_URL, TAKEN);
    PurchasePendingManager::Instance().ProcessPendingPurchases();
    StepSeconds(0.5);
    PurchasePendingManager::Instance().ProcessPendingPurchases();
    StepSeconds(0.5);
    const std::vector<vantel::PendingGrant> grants = Grants();
    ASSERT_EQ(grants.size(), 2U) << "sent again once, and not after it was taken";
    EXPECT_EQ(grants[1].grantId, refused[0].grantId) << "under the same receipt";
    EXPECT_EQ(Pending(), 0U);
}

TEST_P(CashStoreGrantTest, APurchaseLeftPendingIsDeliveredOnceForItsReceipt) {
    network->Answer(GRANT_URL, TAKEN);
    Replay("t-1");
    Replay("t-1");

    EXPECT_EQ(Grants().size(), 1U);
    EXPECT_EQ(Pending(), 0U);
}

TEST_P(CashStoreGrantTest, APurchaseThatTheServerDoesNotOpenNeverReachesTheStore) {
    network->Answer(OPEN_URL, REFUSED);
    std::vector<bool> heard;
    QXIAPManager::Instance().TryBuyProduct(GetParam().productId, false,
                                           [&](bool success) { heard.push_back(success); });
    StepSeconds(0.5);

    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_EQ(Pending(), 0U) << "the store took nothing";
    EXPECT_TRUE(Grants().empty());
}

INSTANTIATE_TEST_SUITE_P(, CashStoreGrantTest, testing::ValuesIn(SERVER_DELIVERIES),
                         [](const testing::TestParamInfo<ServerDelivery>& info) { return info.param.name; });

}  // namespace
}  // namespace ember
