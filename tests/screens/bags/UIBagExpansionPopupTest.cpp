/*
 * Checks the popup that sells bag steps, for the orb bag and the beast demon bag, against a
 * scripted network. The main fixture installs small price tables, puts each bag at a known row and
 * registers a default answer for the bag's state. Tests give the player gems with Hold, open the
 * popup, choose a number of steps and click upgrade, then look at the requests sent, the gems left
 * and the bag's new row. Others change gems or bag behind an open popup. A second fixture uses the
 * shipped tables to check which currency the bar counts.
 */
#include <gmock/gmock.h>

#include <functional>
#include <vector>

#include "core/input/InputManager.h"
#include "core/input/LoadingDeem.h"
#include "engine/json/Json.h"
#include "engine/scene/Node.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/beast_demon/BeastDemon.h"
#include "player/models/orbs/BagExpansion.h"
#include "player/rules/items/ItemRules.h"
#include "screens/bags/UIBagExpansionPopup.h"
#include "screens/hud/UIGamePanel.h"
#include "tables/GameVariables.h"
#include "tables/types/LogSourceType.h"
#include "tests/support/FollowsTheState.h"
#include "tests/support/Notices.h"
#include "tests/support/PopupBar.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/controls/QuantityController.h"
#include "ui/panels/UICanvas.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using Player::BagExpansion;

// The item behind costKey 20007 in the main fixture's tables: tests fill this one and expect the
// steps to be paid from it.
constexpr int64_t GEM = GameVariables::DemonGemItemId;
constexpr const char* EXPAND_URL = "/bag/7/expand/";
// Rows 2 to 4 cost 300, 400 and 500; row 5 is the top.
constexpr int THREE_STEPS = 1200;
constexpr const char* BEAST_DEMON_EXPAND_URL = "/beast-demon/7/bag/expand";
/// The beast demon bag at its first of three steps.
constexpr const char* BEAST_DEMON_BAG = R"({"characterStatus":{"bagId":0,"capacity":30}})";

class UIBagExpansionPopupTest : public SessionTest {
protected:
    UIBagExpansionPopupTest() {
        // A row's costValue is the price of leaving it for the next: the orb bag goes from row 2
        // to row 3 for 300. The last row has nowhere to go and costs 0.
        UseShippedTables(
            {.shared = {
                 {"beastDemonBagExpansionData",
                  R"([{"id": 0, "bagCount": 30, "costKey": 20007, "costValue": 100},
                                               {"id": 1, "bagCount": 31, "costKey": 20007, "costValue": 200},
                                               {"id": 2, "bagCount": 32, "costKey": 20007, "costValue": 0}])"},
                 {"bagExpansionData", R"([{"id": 0, "bagCount": 40, "costKey": 20007, "costValue": 100},
                                     {"id": 1, "bagCount": 45, "costKey": 20007, "costValue": 200},
                                     {"id": 2, "bagCount": 50, "costKey": 20007, "costValue": 300},
                                     {"id": 3, "bagCount": 55, "costKey": 20007, "costValue": 400},
                                     {"id": 4, "bagCount": 60, "costKey": 20007, "costValue": 500},
                                     {"id": 5, "bagCount": 65, "costKey": 20007, "costValue": 0}])"},
             }});
        MakePopupManagers();
        // Row 2 of 0 to 5 leaves the orb bag three steps; the beast demon bag, at row 0 of 0 to 2,
        // has two.
        BagExpansion::Init(Json::Parse<vantel::ResponseGetBagList>(R"({"bag":{"bagId":2,"capacity":50}})"));
        Player::BeastDemon::Init(Json::Parse<vantel::ResponseGetBeastDemonList>(BEAST_DEMON_BAG), {});
        // A later read of the bag gets the same row back, until a test registers another answer.
        network->Answer("/bag/7/", R"({"bag":{"bagId":2,"capacity":50}})");
        Step();
    }

    UIBagExpansionPopup& Open(BagCategory category = BagCategory::Orb) {
        BagExpansionScreens::OpenBagExpansionPopup(category);
        Step();
        // The popup must exist by now, since front() on an empty list is undefined.
        return *Node::FindComponents<UIBagExpansionPopup>(Inactive::INCLUDE).front();
    }

    static std::string Words(UIBagExpansionPopup& popup, const char* name) {
        return Ref(popup.GetNode().FindDescendant(name)->GetComponent<Text>())->PlainText();
    }

    // Sets the count rather than adding to it, by adding the difference, which may be negative:
    // with 1200 held, Hold(0) adds -1200.
    void Hold(Decimal count) { user.Items().AddItemCount(GEM, count - Held(), LogSourceType::bag_expansion); }
    Decimal Held() const { return user.Items().GetItemCount(GEM); }

    UserInfoManager& user = *Make<UserInfoManager>();
};

TEST_F(UIBagExpansionPopupTest, TheStepsLeftArePricedRowByRowUpToTheTop) {
    UIBagExpansionPopup& popup = Open();
    EXPECT_EQ(popup.MinQuantity(), 1);
    EXPECT_EQ(popup.MaxQuantity(), 3);
    EXPECT_EQ(popup.Amount(), 300);
    EXPECT_EQ(Words(popup, "_textCurrentCount"), "50 ▶ 55");
    popup.SetQuantityView(3);
    // The price is the sum of the rows passed, 300 + 400 + 500, not three times the first.
    EXPECT_EQ(popup.Amount(), THREE_STEPS);
    EXPECT_EQ(Words(popup, "_textCurrentCount"), "50 ▶ 65");
}

// The step labels stand beside the picker, clear of its end buttons.
TEST_F(UIBagExpansionPopupTest, TheStepLabelsLeaveThePickersButtonsInView) {
    UIBagExpansionPopup& popup = Open(BagCategory::BeastDemon);
    StepSeconds(0.2);
    const auto rect = [&](const char* name) {
        return RectTransform::Of(*popup.GetNode().FindDescendant(name)).WorldRect();
    };
    EXPECT_FALSE(rect("_textMinus").Overlaps(rect("minButton")));
    EXPECT_FALSE(rect("_textPlus").Overlaps(rect("maxButton")));
}

TEST_F(UIBagExpansionPopupTest, TooFewGemsSendNothingAndARefusalSaysSoAndStaysOpenWithoutSpending) {
    Hold(0);
    UIBagExpansionPopup& popup = Open();
    popup.OnClickUpgrade();
    StepSeconds(0.3);
    // Checked after a wait, so a request sent some frames late would be caught too.
    EXPECT_TRUE(network->Sent(EXPAND_URL).empty());

    Hold(THREE_STEPS);
    UIBagExpansionPopup& again = Open();
    // The picker and the popup are both set to three, so that they agree when the upgrade is
    // clicked.
    Ref(again.GetNode().GetComponentInChildren<QuantityController>())->SetToCurrentQuantity(3);
    again.SetQuantityView(3);
    // The request itself is answered, but with a successCode that the popup must take as a
    // refusal; the empty object in the next test counts as success.
    network->Answer(EXPAND_URL, R"({"successCode":3})");
    again.OnClickUpgrade();
    StepSeconds(0.3);
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    EXPECT_EQ(Held(), THREE_STEPS);
    EXPECT_TRUE(again.GetNode().ActiveInHierarchy());
    EXPECT_EQ(again.Amount(), THREE_STEPS) << "the steps chosen stay for another try";
    // The click locks input while it waits, so a refusal has to unlock it too, or the player could
    // not try again.
    EXPECT_FALSE(InputManager::IsLocked());
}

TEST_F(UIBagExpansionPopupTest, ABoughtStepIsPaidOnce) {
    Hold(THREE_STEPS);
    UIBagExpansionPopup& popup = Open();
    network->Answer(EXPAND_URL, "{}");
    // The answer to the purchase names no bag, so the new row has to come from reading the bag
    // again, which now gives row 3.
    network->Answer("/bag/7/", R"({"bag":{"bagId":3,"capacity":55}})");
    // Cleared first, so that finding it shown below must be due to the click.
    LoadingDeem::SetShow(false);
    popup.OnClickUpgrade();
    // Looked at before any time passes, while the answer is still outstanding.
    EXPECT_TRUE(InputManager::IsLocked());
    EXPECT_TRUE(LoadingDeem::IsShow()) << "the wait for the answer is shown";
    StepSeconds(0.3);
    // 1200 less one step of 300 leaves 900; charging the step twice would leave 600.
    EXPECT_EQ(Held(), THREE_STEPS - 300);
    EXPECT_EQ(*BagExpansion::BagId, 3);
    EXPECT_EQ(network->Sent(EXPAND_URL).size(), 1u);
    EXPECT_FALSE(popup.GetNode().ActiveInHierarchy());
}

TEST_F(UIBagExpansionPopupTest, TheBeastDemonBagGrowsStepByStepOnItsOwnRoute) {
    Hold(THREE_STEPS);
    UIBagExpansionPopup& popup = Open(BagCategory::BeastDemon);
    EXPECT_EQ(popup.MaxQuantity(), 2);
    // The label gives the capacity gained, 31 less 30, where the orb bag's steps add 5 each.
    EXPECT_EQ(Words(popup, "_textPlus"), "+1");
    EXPECT_EQ(Words(popup, "_textCurrentCount"), "30 ▶ 31");
    popup.SetQuantityView(2);
    // Rows 0 and 1 together: 100 + 200.
    EXPECT_EQ(popup.Amount(), 300);

    network->Answer(BEAST_DEMON_EXPAND_URL, "{}");
    network->Answer("/beast-demon/7", R"({"characterStatus":{"bagId":2,"capacity":32}})");
    popup.OnClickUpgrade();
    StepSeconds(0.3);
    EXPECT_EQ(network->Sent(BEAST_DEMON_EXPAND_URL).size(), 1u);
    // The orb bag's route must stay unused, or the wrong bag would grow.
    EXPECT_TRUE(network->Sent(EXPAND_URL).empty());
    EXPECT_EQ(Held(), THREE_STEPS - 300);
    EXPECT_EQ(Player::BeastDemon::StatusCache->Capacity(), 32);
}

TEST_F(UIBagExpansionPopupTest, TheOpenPopupFollowsTheGemsAndTheBagAndKeepsTheStepsChosen) {
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Change> changes = {
        {"gems drop in the fight behind it", [&] { Hold(THREE_STEPS); }},
        {"the bag grows elsewhere",
         [&] {
             network->Answer("/bag/7/", R"({"bag":{"bagId":3,"capacity":55}})");
             // Await finishes the read before the change returns, so the new row is in place when
             // the popup is compared.
             Await(BagExpansion::AsyncGetBagList());
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        ExpectFollowsTheState(*this, [&]() -> UIManagedPanel& { return Open(); }, change.make);
    }

    // The loop left the bag at row 3. Row 1 has four steps left, so the two chosen below are
    // within range.
    BagExpansion::Init(Json::Parse<vantel::ResponseGetBagList>(R"({"bag":{"bagId":1,"capacity":45}})"));
    UIBagExpansionPopup& popup = Open();
    Ref(popup.GetNode().GetComponentInChildren<QuantityController>())->SetToCurrentQuantity(2);
    // One more gem is enough to make the popup refresh, and the refresh must not put the picker
    // back to 1.
    Hold(Held() + 1);
    Step();
    EXPECT_EQ(Ref(popup.GetNode().GetComponentInChildren<QuantityController>())->GetCurrentQuantity(), 2);
}

TEST_F(UIBagExpansionPopupTest, ABagThatReachesItsTopWhileOpenShowsNoStepLeftToBuy) {
    UIBagExpansionPopup& popup = Open();
    network->Answer("/bag/7/", R"({"bag":{"bagId":5,"capacity":65}})");
    Await(BagExpansion::AsyncGetBagList());
    Step();
    // With no step left the maximum stays at 1, not 0. The price is then that of the top row, 0,
    // and both sides of the label show the same capacity.
    EXPECT_EQ(popup.MaxQuantity(), 1);
    EXPECT_EQ(popup.Amount(), 0);
    EXPECT_EQ(Words(popup, "_textCurrentCount"), "65 ▶ 65");
}

TEST_F(UIBagExpansionPopupTest, TheBarCountsTheDemonGemsAgainOnceTheGemStoreAboveItCloses) {
    // The tests about the bar put a UIGamePanel on the view layer before any popup opens; the
    // others here run without one.
    Build(R"(<UIGamePanel name="panel"/>)", UICanvas::Instance().GetLayerData(CanvasLayerType::VIEW));
    ExpectFollowsTheStateWithItsBar(
        *this, [&]() -> UIManagedPanel& { return Open(); }, [&] { Hold(THREE_STEPS); });
}

/// The bags as shipped, whose steps are priced in gems rather than demon gems.
class UIBagExpansionPopupShippedTest : public SessionTest {
protected:
    UIBagExpansionPopupShippedTest() {
        shared = UseShippedTables();
        Make<UserInfoManager>();
        MakePopupManagers();
        BagExpansion::Init(Json::Parse<vantel::ResponseGetBagList>(R"({"bag":{"bagId":0,"capacity":30}})"));
        Player::BeastDemon::Init(Json::Parse<vantel::ResponseGetBeastDemonList>(BEAST_DEMON_BAG), {});
        Build(R"(<UIGamePanel name="panel"/>)", UICanvas::Instance().GetLayerData(CanvasLayerType::VIEW));
        Step();
    }

    // Kept so that the test can take the expected currency from the very tables in use.
    std::shared_ptr<vantel::SharedStaticDataWrapper> shared;
};

TEST_F(UIBagExpansionPopupShippedTest, TheBarCountsTheCurrencyThatTheStepsArePricedIn) {
    ASSERT_TRUE(shared);
    // front() is called on both lists below, which is undefined for an empty one.
    ASSERT_FALSE(shared->bagExpansionData.Rows().empty());
    ASSERT_FALSE(shared->beastDemonBagExpansionData.Rows().empty());
    const struct {
        BagCategory bag;
        int64_t priceCurrency;
    } bags[] = {{BagCategory::Orb, shared->bagExpansionData.Rows().front().costKey},
                {BagCategory::BeastDemon, shared->beastDemonBagExpansionData.Rows().front().costKey}};
    for (const auto& [bag, priceCurrency] : bags) {
        SCOPED_TRACE(static_cast<int>(bag));
        // If the steps were priced in demon gems, a bar that counted those regardless would pass
        // unnoticed.
        ASSERT_NE(priceCurrency, GEM) << "the shipped steps are priced in another currency";
        BagExpansionScreens::OpenBagExpansionPopup(bag);
        Step();
        // Exactly one counter is expected, so a demon gem counter beside the right one fails as
        // well.
        EXPECT_THAT(CountedOverThePopups(), testing::ElementsAre(priceCurrency));
        // Closed before the next bag opens, so that its popup alone decides what the bar counts.
        UIPanelStackManager::Instance().PopPanel();
        Step();
    }
}

}  // namespace
}  // namespace ember
