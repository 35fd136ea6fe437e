/*
 * Checks that an ad removal or torch pass is granted exactly once, whichever way it is paid for,
 * and not at all when the payment fails. The fixture plays both other sides: the network answers
 * by URL, and a LocalStore calls back into the test, which records the product and confirms or
 * cancels. A purchase runs from a popup's click through the store or the red gem request to the
 * player's records, where tests read the pass, the purchase count and the gems left. Answers must
 * be set before the click, and frames stepped after it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/input/InputManager.h"
#include "engine/json/Json.h"
#include "engine/widgets/Image.h"
#include "player/models/season_pass/SeasonPass.h"
#include "player/rules/buffs/BuffRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/store/StoreRules.h"
#include "screens/ad_remove_package/UIAdRemoveDiscountPopup.h"
#include "screens/attendance/UIAttendancePopup.h"
#include "screens/passes/PassLists.h"
#include "screens/passes/UISeasonPassDetailPopup.h"
#include "screens/store/CashStoreGrant.h"
#include "screens/store/UIPurchaseConfirmPopup.h"
#include "sdk/cloud/currency/CurrencyRecords.h"
#include "services/store/LocalStore.h"
#include "services/store/PurchasePendingManager.h"
#include "services/store/QXIAPManager.h"
#include "tables/GameVariables.h"
#include "tables/shared/PassRows.h"
#include "tests/support/LeftPlay.h"
#include "tests/support/Notices.h"
#include "tests/support/PanelSessionTest.h"
#include "ui/controls/UIButton.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr const char* GRANT_URL = "/currency/7/grant";
constexpr const char* SPEND_URL = "/consume/redgem";
constexpr const char* AD_REMOVAL = "zr_adremove";
constexpr int PRICE = 4900;
/// Enough for the server's answer to arrive.
constexpr double ANSWER_SECONDS = 0.5;

/// The shipped Ad Pass, sold for red gems or in a store whose sheet the test answers.
class AdRemovalPurchaseTest : public PanelSessionTest<UISeasonPassDetailPopup> {
protected:
    // The tables are a parameter so that fixtures built on this one can bring their own pass rows.
    explicit AdRemovalPurchaseTest(vantel::ShippedSharedTables::JsonByKey tables = {})
        : PanelSessionTest(std::move(tables)) {
        network->Answer("/currency/7/purchase/open", R"({"purchaseId": "opened-1"})");
        network->Answer(GRANT_URL, R"({"currency": {}})");
        // The callback keeps `this` and reads sheetConfirms when the sheet is answered, not now,
        // so a test may change the answer between purchases. It answers within the call itself,
        // without waiting for a frame.
        QXIAPManager::InstallStore(std::make_unique<LocalStore>(
            [this](const StoreProduct& product, std::function<void(bool)> answer) {
                asked.push_back(product.definition.id);
                answer(sheetConfirms);
            }));
        CashStoreGrant::Install();
        // IAPInit comes after the store and the grant handling have been installed, so that both
        // are in place once purchasing starts.
        QXIAPManager::Instance().IAPInit();
        Player::SeasonPass::UpdateSeasonPassList({});
        Step();
    }

    void OpenAdPass() {
        Popup().Open(PassLists::SeasonPassOfType(vantel::SeasonPassType::AdPass), {});
        Step();
    }
    void Gems(int amount) { user->Items().SetItem(GameVariables::GemItemId, Decimal(amount)); }
    bool HasAdPass() const { return user->Buffs().IsAdPassActivated(); }
    int Bought() const { return user->Store().GetBuyStoreItemCount(GameVariables::AdPassStoreId); }
    // Reads the grants back from the bodies of the requests sent. The list covers the whole test
    // so far, so a second grant for one purchase shows up as a size of 2.
    std::vector<vantel::PendingGrant> Grants() const {
        std::vector<vantel::PendingGrant> grants;
        for (const HttpRequest& request : network->Sent(GRANT_URL)) {
            grants.push_back(Json::Parse<vantel::PendingGrant>(request.body));
        }
        return grants;
    }
    /// The goods come with the server's answer.
    void Replay(const std::string& productId, const std::string& transactionId) {
        // Plays a purchase that was paid for but not yet granted: it is put on the pending list,
        // and the list is then processed. The transaction id is what marks two replays as the same
        // purchase.
        PurchasePendingManager& pending = PurchasePendingManager::Instance();
        pending.AddPendingPurchase(PurchasePendingManager::ToProduct(
            {.id = productId, .type = "Consumable", .transactionID = transactionId}));
        pending.ProcessPendingPurchases();
        StepSeconds(ANSWER_SECONDS);
    }

    std::vector<std::string> asked;
    bool sheetConfirms = true;
};

TEST_F(AdRemovalPurchaseTest, TheAdPassBoughtInTheStoreIsGrantedOnceForItsReceipt) {
    OpenAdPass();
    ASSERT_TRUE(IsShown("_buttonPurchaseByIap")) << "a player short of red gems is sent to the store";
    Popup().OnClickPurchaseByIap();
    StepSeconds(1);

    EXPECT_EQ(asked, std::vector<std::string>{AD_REMOVAL});
    EXPECT_TRUE(HasAdPass());
    EXPECT_EQ(Bought(), 1) << "the store's grant and the popup do not both count it";
    const std::vector<vantel::PendingGrant> grants = Grants();
    ASSERT_EQ(grants.size(), 1U);
    EXPECT_EQ(grants[0].source, vantel::CurrencyGrantSource::StorePurchase);
    EXPECT_EQ(grants[0].id, GameVariables::AdPassStoreId);
    // The receipt is replayed below as a transaction id, so an empty one would make that check
    // worthless; hence the ASSERT.
    ASSERT_FALSE(grants[0].grantId.empty()) << "under the receipt";
    EXPECT_FALSE(InputManager::IsLocked());

    // The same receipt comes in once more: the purchase count and the number of grants must both
    // stay at 1.
    Replay(AD_REMOVAL, grants[0].grantId);
    EXPECT_EQ(Bought(), 1);
    EXPECT_EQ(Grants().size(), 1U);
}

TEST_F(AdRemovalPurchaseTest, TheDiscountPopupsStorePurchaseIsGrantedOnce) {
    PushPanel<UIAdRemoveDiscountPopup>()->SetUI();
    Step();
    UIManagedPanel::Get<UIAdRemoveDiscountPopup>()->OnClickPurchase();
    StepSeconds(1);

    EXPECT_TRUE(HasAdPass());
    EXPECT_EQ(Bought(), 1);
    EXPECT_EQ(Grants().size(), 1U);
    EXPECT_FALSE(InputManager::IsLocked());
}

TEST_F(AdRemovalPurchaseTest, ADiscountBoughtButLeftPendingIsGrantedAtTheNextStartOnce) {
    // Both replays carry the transaction "t-1": the first grants the pass, the second must add
    // neither a purchase nor a grant.
    Replay("zr_adremove_3300", "t-1");
    Replay("zr_adremove_3300", "t-1");

    EXPECT_TRUE(HasAdPass());
    EXPECT_EQ(Bought(), 1);
    EXPECT_EQ(Grants().size(), 1U);
    // The repeat has to leave the list too, or it would still be pending at the next start.
    EXPECT_TRUE(PurchasePendingManager::Instance().PendingPurchases().empty());
}

TEST_F(AdRemovalPurchaseTest, ARefusedOrFailedPurchaseGrantsNothing) {
    struct Case {
        const char* name;
        int gems;
        bool sheetConfirms;
        const char* spendAnswer;
        bool leavesPlay;
    };
    // With 0 gems the purchase goes to the store, whose sheet is cancelled; with 4900 it goes to
    // the red gem request, which the server refuses. Only the refusal takes the player out of
    // play. It stands last, as nothing in the loop brings the player back for a further case.
    const Case cases[] = {
        {"cancelled on the store's sheet", 0, false, "{}", false},
        {"the server refuses the red gems", PRICE, true, R"({"successCode": 1})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gems(c.gems);
        sheetConfirms = c.sheetConfirms;
        network->Answer(SPEND_URL, c.spendAnswer);
        OpenAdPass();
        if (c.gems >= PRICE) {
            Popup().OnClickPurchaseByRedGem();
        } else {
            Popup().OnClickPurchaseByIap();
        }
        StepSeconds(1);

        EXPECT_FALSE(HasAdPass());
        EXPECT_EQ(Bought(), 0);
        EXPECT_TRUE(Grants().empty());
        // Neither outcome may cost gems: the count is still the one set at the start of the case.
        EXPECT_EQ(user->Items().GetItemCount(GameVariables::GemItemId), Decimal(c.gems));
        EXPECT_FALSE(InputManager::IsLocked());
        if (c.leavesPlay) {
            EXPECT_TRUE(HasLeftPlayWith(PURCHASE_NOT_CONFIRMED_TEXT));
        } else {
            // Closes the pass popup, so that the next case opens it afresh.
            UIPanelStackManager::Instance().PopPanelAll();
        }
    }
}

TEST_F(AdRemovalPurchaseTest, RedGemsBuyTheAdPassOnceTheServerHasTakenThem) {
    Gems(PRICE);
    network->Answer(SPEND_URL, "{}");
    OpenAdPass();
    ASSERT_TRUE(IsShown("_buttonPurchaseByRedgem"));
    Popup().OnClickPurchaseByRedGem();
    StepSeconds(1);

    EXPECT_TRUE(HasAdPass());
    EXPECT_EQ(Bought(), 1);
    // Exactly the price was held, so one charge leaves 4900 - 4900 = 0; a charge left out would
    // show here.
    EXPECT_EQ(user->Items().GetItemCount(GameVariables::GemItemId), Decimal(0));
    EXPECT_TRUE(asked.empty()) << "nothing is bought in the store";
}

/// The "No Ads" button leads to the pass, goes in the frame after the pass is bought there, and tells a
/// player who holds it so.
TEST_F(AdRemovalPurchaseTest, TheNoAdsButtonOffersThePassUntilItIsHeld) {
    // Built beside the popup rather than inside it, since a child would be hidden along with the
    // popup when that closes.
    Node& button = *Build(R"(<UIShowADRemove/>)", Popup().GetNode().Parent());
    UIShowADRemove& offer = *button.GetComponent<UIShowADRemove>();
    Step();
    ASSERT_TRUE(button.ActiveSelf());

    offer.OnClickShowADRemove();
    Step();
    ASSERT_TRUE(UIPanelStackManager::Instance().Contains(Popup()));
    Popup().OnClickPurchaseByIap();
    Step();
    ASSERT_TRUE(HasAdPass());
    EXPECT_FALSE(button.ActiveSelf());

    // Shown again by a screen, as a package popup does: it goes in the same frame, and a tap before that
    // tells.
    button.SetActive(true);
    offer.OnClickShowADRemove();
    Step();
    EXPECT_FALSE(button.ActiveSelf());
    EXPECT_EQ(LastNotice(), "You already hold the Ad-Free Pass.");
}

/// The shipped Ad Pass, and a torch pass that the store sells as the monthly pass's row.
const vantel::ShippedSharedTables::JsonByKey WITH_TORCH_PASS = {
    {"seasonPassData", R"([
        {"id": 4, "seasonPassType": 6, "isService": true, "isSeasonPass": false, "priceCurrencyId": 102,
         "priceCurrencyAmount": 4900, "productId": "zr_adremove", "canIap": true, "titleLmk": 1090000,
         "sortingOrder": 4},
        {"id": 5, "seasonPassType": 8, "isService": true, "isSeasonPass": false, "priceCurrencyId": 102,
         "priceCurrencyAmount": 25000, "productId": "zr_torchbuff", "canIap": true, "titleLmk": 1090001,
         "sortingOrder": 5}])"},
};

// One way of buying one pass. `storeId` is the row whose purchase count must rise, and `name`
// becomes part of the test's name.
struct PassPurchase {
    const char* name;
    vantel::SeasonPassType type;
    int64_t storeId;
    int price;
    bool inTheStore;

    // GoogleTest finds this function through its argument's type and prints the case by name
    // instead of by its bytes.
    friend void PrintTo(const PassPurchase& purchase, std::ostream* out) { *out << purchase.name; }
};

// Each pass is bought both ways. The torch pass is counted under the monthly pass's store id, and
// its price agrees with the row in WITH_TORCH_PASS.
const PassPurchase PASS_PURCHASES[] = {
    {"TorchPassInTheStore", vantel::SeasonPassType::Torch, GameVariables::MonthlyPassStoreId, 25000, true},
    {"TorchPassForRedGems", vantel::SeasonPassType::Torch, GameVariables::MonthlyPassStoreId, 25000, false},
    {"AdPassInTheStore", vantel::SeasonPassType::AdPass, GameVariables::AdPassStoreId, PRICE, true},
    {"AdPassForRedGems", vantel::SeasonPassType::AdPass, GameVariables::AdPassStoreId, PRICE, false},
};

class PassPurchaseTest : public AdRemovalPurchaseTest, public testing::WithParamInterface<PassPurchase> {
protected:
    PassPurchaseTest() : AdRemovalPurchaseTest(WITH_TORCH_PASS) {}

    // The torch pass is kept as the monthly pass, so the store rules are asked about it; the other
    // type used here is the ad pass.
    bool Holds(vantel::SeasonPassType type) const {
        return type == vantel::SeasonPassType::Torch ? user->Store().IsMonthlyPassActivate() : HasAdPass();
    }
};

/// Bought for red gems or in the store, a pass that the game keeps itself is granted once, by its item.
TEST_P(PassPurchaseTest, ThePassIsGrantedOnceWhicheverWayItIsBought) {
    const PassPurchase& purchase = GetParam();
    network->Answer(SPEND_URL, "{}");
    // No gems for the store, exactly the price otherwise. Both ways must therefore end at 0 gems:
    // never charged in the first, charged in full in the second.
    Gems(purchase.inTheStore ? 0 : purchase.price);
    Popup().Open(PassLists::SeasonPassOfType(purchase.type), {});
    Step();
    if (purchase.inTheStore) {
        Popup().OnClickPurchaseByIap();
    } else {
        Popup().OnClickPurchaseByRedGem();
    }
    StepSeconds(1);

    EXPECT_TRUE(Holds(purchase.type));
    EXPECT_EQ(user->Store().GetBuyStoreItemCount(purchase.storeId), 1) << "granted once";
    EXPECT_EQ(user->Items().GetItemCount(GameVariables::GemItemId), Decimal(0));
    // Only a store purchase goes through the grant request; one paid in red gems sends none.
    EXPECT_EQ(Grants().size(), purchase.inTheStore ? 1U : 0U) << "the store's receipt, once";
    EXPECT_FALSE(Popup().GetNode().ActiveInHierarchy()) << "the popup closes";
    EXPECT_FALSE(InputManager::IsLocked());
}

// The prefix is left empty, and the generator names each test after its case. GoogleTest needs
// these names to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(, PassPurchaseTest, testing::ValuesIn(PASS_PURCHASES),
                         [](const testing::TestParamInfo<PassPurchase>& info) { return info.param.name; });

class TorchPassBoardTest : public AdRemovalPurchaseTest {
protected:
    TorchPassBoardTest() : AdRemovalPurchaseTest(WITH_TORCH_PASS) {}

    // Emits the click directly, without a look at whether the button is on view, so a test that
    // cares must assert that first.
    void Press(const UIAttendancePopup& board, std::string_view name) {
        board.GetNode().FindDescendant(name)->GetComponent<Button>()->clicked.Emit();
        Step();
    }

    /// What the attendance popup shows of the torch pass board: its text, buttons, button look and tab dot.
    static std::string Look(const UIAttendancePopup& board) {
        const Node& node = board.GetNode();
        const auto shown = [&](std::string_view name) {
            return node.FindDescendant(name)->ActiveInHierarchy() ? std::string(name) + " " : std::string{};
        };
        const UIButton& checkIn = *node.FindDescendant("AttendanceBtn")->GetComponent<UIButton>();
        return node.FindDescendant("RemainTimeText")->GetComponent<Text>()->GetText() + " | " +
               shown("AttendanceBtn") + shown("BuyFlamingTorchBtn") + shown("torchDot") +
               checkIn.TargetImage->GetSprite().Name();
    }
};

/// Bought from the attendance popup, the pass opens its board there and then, as if the popup were opened
/// afresh.
TEST_F(TorchPassBoardTest, BuyingThePassFromTheBoardOpensIt) {
    network->Answer(SPEND_URL, "{}");
    Gems(25000);
    const Ref<UIAttendancePopup> board = PushPanel<UIAttendancePopup>();
    board->SetUI();
    Press(*board, "torchTab");
    ASSERT_TRUE(board->GetNode().FindDescendant("BuyFlamingTorchBtn")->ActiveInHierarchy());

    Press(*board, "BuyFlamingTorchBtn");
    Popup().OnClickPurchaseByRedGem();
    Step();
    ASSERT_TRUE(user->Store().IsMonthlyPassActivate());
    // Checked at once: the board's countdown would otherwise mend it within a second.

    const std::string afterPurchase = Look(*board);
    // Tapping the tab again draws the board anew; if the purchase had left something stale, the
    // two looks would differ.
    Press(*board, "torchTab");
    EXPECT_EQ(afterPurchase, Look(*board));
    EXPECT_TRUE(afterPurchase.starts_with("You can check in today.")) << afterPurchase;
}

}  // namespace
}  // namespace ember
