/*
 * Opens the popup that trades cages for a chosen beast demon, with the server's replies scripted
 * by the test. The fixture loads the shipped tables and sets up the models and popup managers that
 * read them; OpenHolding then gives cages and opens the popup, and the tap helpers work on the
 * popup it stored. A reply has to be set with Answer before the use button is tapped, and time has
 * to be stepped before its effects are read. What is checked is the amount's range, the choice,
 * what was sent, what was spent and whether the popup and the input lock are released.
 */
#include <gmock/gmock.h>

#include <functional>
#include <limits>
#include <vector>

#include "core/input/InputManager.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/beast_demon/BeastDemon.h"
#include "player/models/currency/Currency.h"
#include "player/rules/items/ItemRules.h"
#include "screens/inventory/UISelectBeastDemonInventoryPopup.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "screens/soul/CompanionSlotViews.h"
#include "tables/GameVariables.h"
#include "tables/mail/MailbundleManager.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/LogSourceType.h"
#include "tests/support/Notices.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIManagedPanel.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

constexpr int64_t CAGE = GameVariables::FixedBoxBeastDemonGrade4ItemId;
/// A currency that the server counts, but no cage.
constexpr int64_t NICKNAME_TICKET = 20161;
// The path by which the tests both script the reply and look up what was sent.
constexpr const char* OPEN_URL = "/currency/7/open/box/";
// A successful reply with a single reward. It carries no successCode, while the refusal below has
// one of 3.
constexpr const char* OPENED = R"({"rewardBundles":[{"itemId":6,"itemCount":3,"mailType":10}]})";

/// The epic cage as it ships: one beast demon to choose.
class UISelectBeastDemonInventoryPopupTest : public SessionTest {
protected:
    // The tables come first, because the mail bundle cache is handed the address of the shared
    // rows. The popup managers are made before any test asks UIManagedPanel for a popup.
    UISelectBeastDemonInventoryPopupTest() {
        UseShippedTables();
        MailbundleManager::InitMailBundleCache(&SharedData().mailBundleData.Rows());
        Player::Currency::Init();
        Player::BeastDemon::Init({}, {});
        MakePopupManagers();
        Step();
    }

    // Adds to the cages held instead of setting them, so passing 0 opens the popup with whatever
    // the test gave before. It also fills popup, which Tap, EmptyTextShown and IsOpen dereference,
    // so those need an opening first.
    UISelectBeastDemonInventoryPopup& OpenHolding(int cages) {
        user.Items().AddItemCount(CAGE, Decimal(cages), LogSourceType::none);
        popup = UIManagedPanel::Get<UISelectBeastDemonInventoryPopup>();
        popup->Open(CAGE, [this] { ++callbacks; });
        Step();
        return *popup;
    }

    void Tap(const char* name) {
        Node* node = popup->GetNode().FindDescendant(name);
        // In a helper, ASSERT leaves the helper alone: the test goes on with the failure recorded.
        ASSERT_NE(node, nullptr) << name;
        TapAt(*node);
    }

    /// The box's first beast demon, as its row lies in the grid.
    void TapFirstRow() {
        const std::vector<ViewBeastDemonSlot*> rows = Node::FindComponents<ViewBeastDemonSlot>();
        ASSERT_FALSE(rows.empty());
        TapAt(rows.front()->GetNode());
    }

    // The tap is sent as input at the centre of the node's rectangle instead of calling its
    // handler, so the node must really lie there. The time stepped afterwards lets the popup
    // respond.
    void TapAt(Node& node) {
        Input::InjectTap(RectTransform::Of(node).WorldRect().Center());
        StepSeconds(0.3);
    }

    bool EmptyTextShown() const { return popup->GetNode().FindDescendant("_textEmpty")->ActiveInHierarchy(); }

    // Needs at least one row in the scene, since front on an empty vector is undefined.
    static bool FirstRowMarked() {
        return Node::FindComponents<ViewBeastDemonSlot>()
            .front()
            ->GetNode()
            .FindDescendant("_goSelect")
            ->ActiveInHierarchy();
    }

    bool IsOpen() const { return popup->GetNode().ActiveInHierarchy(); }
    Decimal Held() const { return user.Items().GetItemCount(CAGE); }

    // Made before the constructor's body runs, so the tables and models are set up with the player
    // already there.
    UserInfoManager& user = *Make<UserInfoManager>();
    Ref<UISelectBeastDemonInventoryPopup> popup;
    int callbacks = 0;
};

TEST_F(UISelectBeastDemonInventoryPopupTest, ItStartsAtEveryCageHeldAndATapTogglesTheChoice) {
    UISelectBeastDemonInventoryPopup& box = OpenHolding(12);
    EXPECT_EQ(box.GetNode().FindDescendant("titleText")->GetComponent<Text>()->GetText(), "Epic Beast Cage");
    // The amount can go from 1 to all 12 cages and starts at the top of that range.
    EXPECT_EQ(box.MinQuantity(), 1);
    EXPECT_EQ(box.MaxQuantity(), 12);
    EXPECT_TRUE(UITest::IsTextShown("Amount: 12"));

    EXPECT_FALSE(EmptyTextShown());
    EXPECT_FALSE(Node::FindComponents<ViewBeastDemonSlot>().front()->RedDot->IsRedDotOn())
        << "a row asks nothing of the player";
    TapFirstRow();
    EXPECT_EQ(box.SelectedIndex(), 0);
    EXPECT_TRUE(FirstRowMarked());
    // The second tap on the same row takes the choice back, which leaves index -1 and no mark.
    TapFirstRow();
    EXPECT_EQ(box.SelectedIndex(), -1);
    EXPECT_FALSE(FirstRowMarked());

    Tap("_buttonUse");
    EXPECT_EQ(LastNotice(), "Choose a beast demon first.");
    // Without a choice the popup stops before the network: the player gets a notice and no request
    // goes out.
    EXPECT_TRUE(network->Sent(OPEN_URL).empty());
    EXPECT_TRUE(IsOpen());
}

TEST_F(UISelectBeastDemonInventoryPopupTest, MoreCagesThanTheAmountCanNameOpenAtTheLargestAmount) {
    // 5,000,000,000 cages do not fit in an int, whose largest value is 2,147,483,647, so the
    // amount has to stop there instead of wrapping round.
    user.Items().AddItemCount(CAGE, Decimal(int64_t{5'000'000'000}), LogSourceType::none);
    UISelectBeastDemonInventoryPopup& box = OpenHolding(0);
    EXPECT_EQ(box.MaxQuantity(), std::numeric_limits<int>::max());
}

TEST_F(UISelectBeastDemonInventoryPopupTest, OnlyTheCagesThatTheServerCountsOpenHere) {
    EXPECT_TRUE(UISelectBeastDemonInventoryPopup::Opens(CAGE));
    // The legendary cage ships without a currency row, as no legendary beast demon ships yet.
    EXPECT_FALSE(UISelectBeastDemonInventoryPopup::Opens(GameVariables::FixedBoxBeastDemonGrade5ItemId));
    EXPECT_FALSE(UISelectBeastDemonInventoryPopup::Opens(NICKNAME_TICKET));
}

TEST_F(UISelectBeastDemonInventoryPopupTest, ARefusalKeepsThePopupAndTheCagesAndFreesTheInput) {
    OpenHolding(3);
    // The request itself succeeds, but its successCode turns the opening down. Nothing may be
    // taken before the reply is known, so all 3 cages are still held and the callback has not run.
    network->Answer(OPEN_URL, R"({"successCode":3})");
    TapFirstRow();
    Tap("_buttonUse");
    StepSeconds(0.5);
    EXPECT_EQ(network->Sent(OPEN_URL).size(), 1);
    EXPECT_EQ(LastNotice(), "The cage could not be opened. Nothing was used.");
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(Held(), 3);
    EXPECT_EQ(callbacks, 0);
    // A lock left behind would leave the player unable to tap, so it has to be released after a
    // refusal as well as after a success.
    EXPECT_FALSE(InputManager::IsLocked());
}

TEST_F(UISelectBeastDemonInventoryPopupTest, AnOpeningSpendsTheCagesOnceAndShowsWhatCame) {
    OpenHolding(3);
    network->Answer(OPEN_URL, OPENED);
    TapFirstRow();
    Tap("_buttonUse");
    StepSeconds(0.5);
    // The amount was not touched, so it is still all 3 cages held, and that is the number sent.
    EXPECT_THAT(network->Sent(OPEN_URL).front().body, testing::HasSubstr(R"("amount":3)"));
    EXPECT_EQ(Held(), 0);
    EXPECT_FALSE(IsOpen());
    // The callback given to Open runs once for a successful opening, after which the result popup
    // is on screen.
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(InputManager::IsLocked());
    EXPECT_TRUE(UIManagedPanel::Get<UIBulkUpgradeResultPopup>()->GetNode().ActiveInHierarchy());
}

TEST_F(UISelectBeastDemonInventoryPopupTest, TheOpenPopupFollowsTheCagesHeld) {
    // Three cages are held from the start, so spending one still leaves some to show.
    user.Items().AddItemCount(CAGE, Decimal(3), LogSourceType::none);
    popup = UIManagedPanel::Get<UISelectBeastDemonInventoryPopup>();
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Change> changes = {
        {"a cage drops in the fight behind it",
         [&] { user.Items().AddItemCount(CAGE, Decimal(1), LogSourceType::none); }},
        {"a cage is spent elsewhere", [&] { user.Items().UseItem(CAGE, Decimal(1), LogSourceType::none); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        ExpectFollowsTheState(
            [&]() -> UIManagedPanel& {
                // No callback is passed, as this test compares what is shown and opens no cage.
                popup->Open(CAGE, nullptr);
                return *popup;
            },
            change.make, [this] { StepSeconds(0.3); });
    }
}

TEST_F(UISelectBeastDemonInventoryPopupTest, TheChosenBeastDemonAndAmountOutlastADrop) {
    UISelectBeastDemonInventoryPopup& box = OpenHolding(5);
    TapFirstRow();
    // Lowers the amount from 5 to 4, so that it no longer equals the maximum. After the drop the
    // maximum is 5 + 2 = 7 while the amount must stay 4; a popup that set itself up anew would
    // show 7.
    Tap("decreaseButton");

    user.Items().AddItemCount(CAGE, Decimal(2), LogSourceType::none);
    StepSeconds(0.3);

    EXPECT_EQ(box.MaxQuantity(), 7);
    EXPECT_EQ(box.SelectedIndex(), 0);
    EXPECT_TRUE(UITest::IsTextShown("Amount: 4"));
}

}  // namespace
}  // namespace ember
