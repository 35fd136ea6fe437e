/*
 * Drives the alchemy panel and its detail popup through clicks, taps and timed steps, with a
 * scripted network in place of the server, and checks what they show, send and spend. The fixture
 * loads a small set of table rows, and each test then sets the shards held, stages answers for the
 * state and craft URLs and opens a screen. A craft runs from OnClickDuctility through the confirm
 * popup and a short countdown to the request, so its answers have to be staged before the confirm
 * is tapped. Recipes, orbs and the chosen slot live in static models, which the constructor resets
 * before each test.
 */
#include <gmock/gmock.h>

#include <functional>
#include <utility>

#include "core/input/InputManager.h"
#include "core/states/StateChanges.h"
#include "core/time/TimeManager.h"
#include "engine/json/Json.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextInput.h"
#include "player/UserInfoManager.h"
#include "player/models/alchemy/Alchemy.h"
#include "player/models/orbs/Orb.h"
#include "player/rules/items/ItemRules.h"
#include "screens/alchemy/UIAlchemyDetailPopup.h"
#include "screens/alchemy/UIAlchemyPanel.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "tables/GameVariables.h"
#include "tables/mail/MailbundleManager.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/LogSourceType.h"
#include "tests/support/FollowsTheState.h"
#include "tests/support/Notices.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/ShownUpgrades.h"
#include "tests/support/Typing.h"
#include "tests/support/UITest.h"
#include "ui/popups/UIConfirmPopup.h"

namespace ember {
namespace {

using Player::Alchemy;

// A plain material, counted by the game alone.
constexpr int64_t SHARD = 562;
// Shards for one craft of recipe 0. It has to equal the itemCount of bundle 0 in the fixture's
// mailBundleData, or the counts worked out from it no longer hold.
constexpr int PRICE = 1000;
// Tests look up the requests sent here to tell a craft refused by the game, which sends none, from
// one refused by the server, which sends one.
constexpr const char* CRAFT_URL = "/alchemy/7/craft/";
constexpr const char* STATE_URL = "/alchemy/7/";

class UIAlchemyScreensTest : public SessionTest {
protected:
    // The members are initialised before this body runs, so the bundle rows are already there for
    // the cache to be built from.
    UIAlchemyScreensTest() {
        MailbundleManager::InitMailBundleCache(&shared->mailBundleData.Rows());
        MakePopupManagers();
        // Starts from no crafts made and no orbs held, whatever an earlier test left in these
        // static models.
        Alchemy::Init({});
        Player::Orb::Init({});
        // A default for tests that never stage a state of their own. A later Answer for the same
        // URL takes its place.
        network->Answer(STATE_URL, "{}");
        Step();
    }

    // Recipe 0 takes shards, twice a day and three at a time; recipe 1 takes an orb and has no limit.
    std::shared_ptr<vantel::SharedStaticDataWrapper> shared = UseShippedTables(
        {.shared = {
             {"alchemyConstData", R"({"ductilitySeconds": 0.05})"},
             {"alchemyBigCategoryData",
              R"([{"bigCategoryType": 0, "enable": false, "middleCategoryTypes": [1]},
                                           {"bigCategoryType": 1, "enable": true, "middleCategoryTypes": [0, 1]}])"},
             {"alchemyMiddleCategoryData", R"([{"middleCategoryType": 0, "enable": true, "alchemyIds": [0]},
                                              {"middleCategoryType": 1, "enable": true, "alchemyIds": [1]}])"},
             {"alchemyData", R"([{"id": 0, "enable": true, "materialMailBundleId": 0, "resultMailBundleId": 1,
                                 "greatSuccessMailBundleId": -1, "maxProduceCount": 2, "resetType": 1,
                                 "quantityPerProduction": 3, "obtainExp": 0},
                                {"id": 1, "enable": true, "materialMailBundleId": 2, "resultMailBundleId": 1,
                                 "greatSuccessMailBundleId": 1, "quantityPerProduction": 1,
                                 "obtainExp": 5}])"},
             {"alchemyLevelData", R"([{"id": 0, "level": 1, "needExpForNextLevel": 50}])"},
             {"mailBundleData", R"([{"id": 0, "bundle": "{\"itemId\": 562, \"itemCount\": 1000}"},
                                   {"id": 1, "bundle": "{\"itemId\": 20208, \"itemCount\": 1}"},
                                   {"id": 2, "bundle": "{\"itemId\": 0, \"itemCount\": 1, \"mailType\": 4}"}])"},
             {"orbData", R"([{"id": 0, "grade": 1, "orbType": 0, "maxEnchantLevel": 3, "mainEffect": "ADD_HP",
                             "mainEffectValues": [1, 2, 3, 4]}])"},
         }});

    // Opens the popup on the recipe cached by the last Alchemy::Init and steps once so that it is
    // built. The search includes inactive popups and takes the first one found, so the reference
    // is to the popup object itself, whether or not it shows at that moment.
    UIAlchemyDetailPopup& OpenRecipe(int id) {
        UIManagedPanel::Get<UIAlchemyDetailPopup>()->Open(Alchemy::GetAlchemyCache(id));
        Step();
        return *Node::FindComponents<UIAlchemyDetailPopup>(Inactive::INCLUDE).front();
    }

    /// Agrees to the confirm popup on top, which starts the countdown.
    void Confirm() {
        // The confirm popup needs a step to appear after the click that asks for it.
        Step();
        const std::vector<UIConfirmPopup*> popups = Node::FindComponents<UIConfirmPopup>();
        // A failed ASSERT here leaves only this helper, and the test that called it runs on.
        ASSERT_FALSE(popups.empty());
        // The last popup found is taken as the top one, and its child named "first" is the button
        // that agrees.
        TapOn(*popups.back()->GetNode().FindDescendant("first"));
    }

    /// Agrees and lets the countdown run out.
    void ConfirmAndWait() {
        Confirm();
        // The tables set ductilitySeconds to 0.05, so half a second covers the countdown as well
        // as the request and its answer.
        StepSeconds(0.5);
    }

    // Taps the middle of the node's rectangle instead of calling its handler, then steps so that
    // the tap is handled before the caller checks anything.
    void TapOn(Node& node) {
        Input::InjectTap(RectTransform::Of(node).WorldRect().Center());
        Step();
    }

    // Sets the amount held by adding the difference, which may be negative: with 5,000 held,
    // Hold(1000) adds -4,000 and leaves 1,000.
    void Hold(Decimal count) { user.Items().AddItemCount(SHARD, count - Shards(), LogSourceType::alchemy); }
    Decimal Shards() const { return user.Items().GetItemCount(SHARD); }

    // Declared after the tables, so they are in place by the time the player's data is made.
    UserInfoManager& user = *Make<UserInfoManager>();
};

// The maximum is the smallest of what the shards pay for, the quantity per request and what is
// left of the period's limit, but never less than one.
TEST_F(UIAlchemyScreensTest, TheCountStaysWithinOneAndWhatTheMaterialsAndTheLimitAllow) {
    UIAlchemyDetailPopup& popup = OpenRecipe(0);
    // No shards have been given yet, and the maximum is still one, not zero. Lacking materials is
    // refused later, at the click that starts a craft.
    EXPECT_EQ(popup.GetMaxCount(), 1);
    // 5,000 shards pay for five, so the materials do not bind here and the result is the least of
    // 5, 3 and 2.
    Hold(5 * PRICE);
    // Three a request, but only two left today.
    EXPECT_EQ(popup.GetMaxCount(), 2);
    struct Case {
        std::string typed;
        int count;
    };
    // Zero, an empty text and letters all fall back to one, while 9 is cut down to the maximum of
    // 2.
    for (const Case& c : {Case{"0", 1}, Case{"", 1}, Case{"x", 1}, Case{"2", 2}, Case{"9", 2}}) {
        popup.RefreshUI(c.typed);
        EXPECT_EQ(popup.CurrentCount(), c.count) << c.typed;
    }
    // The last typed case left the count at 2, so this plus has nowhere to go. The two minuses
    // below do the same at the lower end, where the second one stays at 1.
    popup.TryPlus();
    EXPECT_EQ(popup.CurrentCount(), 2);
    popup.TryMinus();
    EXPECT_EQ(popup.CurrentCount(), 1);
    popup.TryMinus();
    EXPECT_EQ(popup.CurrentCount(), 1);
    popup.TryPlus();
    EXPECT_EQ(popup.CurrentCount(), 2);
    popup.TryMin();
    EXPECT_EQ(popup.CurrentCount(), 1);
    popup.TryMax();
    EXPECT_EQ(popup.CurrentCount(), 2);
}

TEST_F(UIAlchemyScreensTest, ACountEmptiedToRetypeHoldsJustWhatIsTyped) {
    Hold(5 * PRICE);
    UIAlchemyDetailPopup& popup = OpenRecipe(0);
    // Starting from 2 makes sure that the 1 expected at the end comes from the typing and not from
    // the count a popup opens with.
    popup.TryMax();
    ASSERT_EQ(popup.CurrentCount(), 2);
    TextInput& field = *popup.GetNode().FindDescendant("_inputFieldCount")->GetComponent<TextInput>();
    // An empty field counts as one, but that 1 must not be written back into the field while the
    // player retypes. Otherwise the typed 1 would make "11", which is cut to 2.
    Retype(*this, field, "1");
    EXPECT_EQ(popup.CurrentCount(), 1) << field.GetText();
}

TEST_F(UIAlchemyScreensTest, MissingMaterialsOrAMissingOrbAreRefusedBeforeAnythingIsSent) {
    Hold(0);
    // No confirm popup is answered in this test: the click itself checks the materials and
    // refuses.
    OpenRecipe(0).OnClickDuctility();
    StepSeconds(0.2);
    EXPECT_EQ(LastNotice(), "Not enough materials.");
    // Recipe 1 needs an orb in its slot and none has been chosen, so it is refused with the same
    // words as missing shards.
    OpenRecipe(1).OnClickDuctility();
    StepSeconds(0.2);
    EXPECT_EQ(LastNotice(), "Not enough materials.");
    EXPECT_TRUE(network->Sent(CRAFT_URL).empty());
}

TEST_F(UIAlchemyScreensTest, AnOrbThatTheTablesLackShowsItsRowAndIsNeverHeld) {
    // The recipe's material bundle still names orb 0 after its row is gone, so the popup has to
    // open without finding it.
    Player::Orb::OrbIdMap->Remove(0);
    UIAlchemyDetailPopup& popup = OpenRecipe(1);
    EXPECT_TRUE(popup.GetNode().ActiveInHierarchy());
    popup.OnClickDuctility();
    StepSeconds(0.2);
    EXPECT_EQ(LastNotice(), "Not enough materials.");
    EXPECT_TRUE(network->Sent(CRAFT_URL).empty());
}

TEST_F(UIAlchemyScreensTest, AChosenOrbIsTakenOutByItsOwnButtonAndIsNotOfferedASelect) {
    Player::Orb::Init(Json::Parse<vantel::ResponseGetOrbList>(
        R"({"orbList":[{"orbPkId":1,"orbId":0,"equippedObjectType":-1,"setEffectId":-1}]})"));
    OpenRecipe(1);
    // The slot is still empty, so the popup offers to fill it, even though an orb is already held.
    ASSERT_TRUE(UITest::IsTextShown("Select"));
    *Alchemy::CurrentUpgradeSlotIndex = 0;
    // Puts the orb straight into slot 0 without going through a picker. The step after it lets the
    // open popup redraw.
    Alchemy::SetUpgradeSlot(Player::Orb::ObtainOrbs->front(), 0);
    Step();
    ASSERT_TRUE(Alchemy::GetUpgradeSlot(0));
    EXPECT_FALSE(UITest::IsTextShown("Select"));
    // TapOn steps by itself, so the slot is cleared and the popup redrawn by the next line.
    TapOn(*UIManagedPanel::Get<UIAlchemyDetailPopup>()->GetNode().FindDescendant("ButtonUnSelected"));
    EXPECT_FALSE(Alchemy::GetUpgradeSlot(0));
    EXPECT_TRUE(UITest::IsTextShown("Select"));
}

TEST_F(UIAlchemyScreensTest, TheCountAndTheMaterialsHoldStillWhileTheCountdownRuns) {
    Player::Orb::Init(Json::Parse<vantel::ResponseGetOrbList>(
        R"({"orbList":[{"orbPkId":1,"orbId":0,"equippedObjectType":-1,"setEffectId":-1}]})"));
    UIAlchemyDetailPopup& popup = OpenRecipe(1);
    *Alchemy::CurrentUpgradeSlotIndex = 0;
    // Recipe 1 is refused while its slot is empty, so the orb has to be in place before a
    // countdown can start.
    Alchemy::SetUpgradeSlot(Player::Orb::ObtainOrbs->front(), 0);
    Step();
    // Asks the control whether it would take a tap without tapping it, so the check changes
    // neither the count nor the slot.
    const auto takesTaps = [&popup](const char* name) {
        return popup.GetNode().FindDescendant(name)->GetComponent<Control>()->Interactable();
    };
    const char* const controls[] = {"_buttonMin", "_buttonMinus", "_buttonPlus", "_buttonMax",
                                    "ButtonUnSelected"};
    popup.OnClickDuctility();
    // Confirm is used without the wait, because the checks below must run while the countdown is
    // still going.
    Confirm();
    ASSERT_TRUE(popup.IsDuctility());
    for (const char* name : controls) {
        EXPECT_FALSE(takesTaps(name)) << name;
    }
    // Cancelling has to give every one of these controls back and leave the orb in its slot.
    popup.OnClickCancel();
    Step();
    for (const char* name : controls) {
        EXPECT_TRUE(takesTaps(name)) << name;
    }
    EXPECT_TRUE(Alchemy::GetUpgradeSlot(0));
}

TEST_F(UIAlchemyScreensTest, ARefusedCraftKeepsTheMaterialsAndASuccessSpendsThemOnce) {
    Hold(2 * PRICE);
    UIAlchemyDetailPopup& popup = OpenRecipe(0);
    // The server turns this craft down. The request does go out once, but the 2,000 shards held
    // must all remain.
    network->Answer(CRAFT_URL, R"({"successCode":3})");
    popup.OnClickDuctility();
    ConfirmAndWait();
    EXPECT_EQ(network->Sent(CRAFT_URL).size(), 1u);
    EXPECT_EQ(Shards(), 2 * PRICE);
    // A refusal has to release the input lock too, or the player could tap nothing afterwards.
    EXPECT_FALSE(InputManager::IsLocked());

    network->Answer(CRAFT_URL, R"({"craftedBundles":[{"itemId":20208,"itemCount":1}]})");
    // The craft's answer carries only what was made. The quantity made so far comes from the state
    // read after it, so this answer must be staged before the craft as well.
    network->Answer(STATE_URL, R"({"alchemyData":[{"id":0,"currQuantity":1}]})");
    popup.OnClickDuctility();
    ConfirmAndWait();
    // One craft takes 2,000 down to 1,000. Spending on the request and again on the answer would
    // leave nothing.
    EXPECT_EQ(Shards(), PRICE);
    EXPECT_FALSE(popup.IsDuctility());
    EXPECT_EQ(Alchemy::GetAlchemyCache(0)->CurrQuantity(), 1);
}

/// As a recipe above the workshop's level is, which the panel offers and the server refuses.
TEST_F(UIAlchemyScreensTest, ARefusedCraftSaysSoAndLeavesTheCountdown) {
    // Exactly enough for one craft, so the game's own material check lets it through and the
    // refusal comes from the server.
    Hold(PRICE);
    UIAlchemyDetailPopup& popup = OpenRecipe(0);
    network->Answer(CRAFT_URL, R"({"successCode":3})");
    popup.OnClickDuctility();
    ConfirmAndWait();
    ASSERT_EQ(network->Sent(CRAFT_URL).size(), 1u);
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    // Else "Crafting 1 time..." and Stop stay over an empty bar, as if a craft were still under way.
    EXPECT_FALSE(popup.IsDuctility());
    EXPECT_TRUE(popup.GetNode().FindDescendant("_goDuctility")->ActiveSelf());
    EXPECT_FALSE(popup.GetNode().FindDescendant("_goCancel")->ActiveSelf());
}

TEST_F(UIAlchemyScreensTest, AfterACraftTheOpenPopupCountsWhatIsLeftToday) {
    // After one craft 4,000 shards still pay for four, so the maximum checked below is set by the
    // limit alone: 2 a day less 1 made.
    Hold(5 * PRICE);
    UIAlchemyDetailPopup& popup = OpenRecipe(0);
    network->Answer(CRAFT_URL, R"({"craftedBundles":[{"itemId":20208,"itemCount":1}]})");
    network->Answer(STATE_URL, R"({"alchemyData":[{"id":0,"currQuantity":1}]})");
    popup.OnClickDuctility();
    ConfirmAndWait();
    ASSERT_FALSE(popup.IsDuctility());
    // One of two made today: one more is all the server will take.
    EXPECT_EQ(popup.GetMaxCount(), 1);
    // The count is already at the new maximum of one, so the plus changes nothing.
    popup.TryPlus();
    EXPECT_EQ(popup.CurrentCount(), 1);
}

TEST_F(UIAlchemyScreensTest, AnUpgradedCraftShowsItsUpgrade) {
    // Has to match the itemId in the craft's answer, since the shown upgrade is looked up by it.
    constexpr int64_t SWORD = 10101;
    Hold(5 * PRICE);
    UIAlchemyDetailPopup& popup = OpenRecipe(0);
    network->Answer(CRAFT_URL, R"({"craftedBundles":[{"itemId":10101,"itemCount":1,"itemUpgrade":3}]})");
    popup.OnClickDuctility();
    ConfirmAndWait();
    // The result popup may not exist at all if the craft showed nothing, so the reference is
    // checked before it is used.
    const Ref<UIBulkUpgradeResultPopup> result = UIManagedPanel::Get<UIBulkUpgradeResultPopup>();
    ASSERT_TRUE(result && result->ActiveInHierarchy());
    EXPECT_EQ(ShownUpgradeOf(result->GetNode(), SWORD), 3);
}

/// The panel beneath the popup shows the experience and the count left that the server counted for the craft.
TEST_F(UIAlchemyScreensTest, AfterACraftThePanelBeneathShowsWhatTheServerCounted) {
    // The panel opens at no experience, and recipe 0 has an obtainExp of 0, so the 10 seen at the
    // end can only come from the state read after the craft.
    network->Answer(STATE_URL, R"({"level": 0, "exp": 0})");
    UIAlchemyPanel& panel = *UIManagedPanel::Get<UIAlchemyPanel>();
    // Opening waits for the state answer, so the panel is not up until the steps below have let it
    // arrive.
    Task<> open = panel.Open();
    StepSeconds(0.2);
    Hold(PRICE);
    UIAlchemyDetailPopup& popup = OpenRecipe(0);
    network->Answer(CRAFT_URL, R"({"craftedBundles":[{"itemId":20208,"itemCount":1}]})");
    network->Answer(STATE_URL, R"({"level": 0, "exp": 10, "alchemyData":[{"id":0,"currQuantity":1}]})");
    popup.OnClickDuctility();
    ConfirmAndWait();
    // The 50 is needExpForNextLevel from the single level row in the fixture.
    EXPECT_EQ(panel.GetNode().FindDescendant("_textExp")->GetComponent<Text>()->GetText(), "10/50");
}

TEST_F(UIAlchemyScreensTest, ACancelledCountdownSendsNothing) {
    Hold(PRICE);
    UIAlchemyDetailPopup& popup = OpenRecipe(0);
    popup.OnClickDuctility();
    Confirm();
    EXPECT_TRUE(popup.IsDuctility());
    popup.OnClickCancel();
    // Waits as long as a full craft is given elsewhere, ten times the 0.05 seconds of the
    // countdown, so one that had not really stopped would have sent its request by now.
    StepSeconds(0.5);
    EXPECT_TRUE(network->Sent(CRAFT_URL).empty());
    EXPECT_EQ(Shards(), PRICE);
}

TEST_F(UIAlchemyScreensTest, ThePanelKeepsThePlayerUntilItsStateComesAndARefusalOpensNothing) {
    UIAlchemyPanel& panel = *UIManagedPanel::Get<UIAlchemyPanel>();
    network->Answer(STATE_URL, R"({"successCode":3})");
    Task<> open = panel.Open();
    // Checked before any step: the lock is taken by the call to Open itself, not once the request
    // is under way.
    EXPECT_TRUE(InputManager::IsLocked());
    StepSeconds(0.2);
    EXPECT_FALSE(InputManager::IsLocked());
    EXPECT_FALSE(panel.GetNode().ActiveInHierarchy());
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
}

TEST_F(UIAlchemyScreensTest, TheExperienceIsGrouped) {
    // The experience goes past the 50 needed, and the panel still shows the server's number as it
    // came, without working out a level of its own.
    network->Answer(STATE_URL, R"({"level": 0, "exp": 1200})");
    UIAlchemyPanel& panel = *UIManagedPanel::Get<UIAlchemyPanel>();
    Task<> open = panel.Open();
    StepSeconds(0.2);
    EXPECT_EQ(panel.GetNode().FindDescendant("_textExp")->GetComponent<Text>()->GetText(), "1,200/50");
}

TEST_F(UIAlchemyScreensTest, ThePanelListsOnlyEnabledCategoriesAndRefusesASoldOutRecipe) {
    // Recipe 0 may be made twice in a period, so a currQuantity of 2 leaves none.
    Alchemy::Init(
        Json::Parse<vantel::ResponseGetMyAlchemy>(R"({"alchemyData":[{"id":0,"currQuantity":2}]})"));
    // Opening the panel reads the state again. Without the same count here, the default answer
    // would replace the one set above.
    network->Answer(STATE_URL, R"({"alchemyData":[{"id":0,"currQuantity":2}]})");
    UIAlchemyPanel& panel = *UIManagedPanel::Get<UIAlchemyPanel>();
    Task<> open = panel.Open();
    StepSeconds(0.2);
    // The disabled first big category takes no view, so the enabled one is first and its first middle is
    // shown.
    EXPECT_THAT(panel.Listed(), testing::ElementsAre(0));
    panel.OnClickRecipe(0);
    StepSeconds(0.2);
    EXPECT_EQ(LastNotice(), "This recipe cannot be made again in this period.");
    // This search passes over inactive popups, so it checks that none is open, not that none was
    // ever made.
    EXPECT_FALSE(Node::FindComponents<UIAlchemyDetailPopup>().size());
}

/// The alchemy state as an answer reads it in, which counts the change.
void ReadAlchemy(const char* json) {
    Alchemy::Init(Json::Parse<vantel::ResponseGetMyAlchemy>(json));
    StateChanges::Note();
}

TEST_F(UIAlchemyScreensTest, TheOpenScreensShowWhatAFreshOpeningWouldAfterAnyChange) {
    const std::pair<const char*, std::function<void()>> recipeChanges[] = {
        {"shards drop in the fight behind it", [&] { Hold(3 * PRICE); }},
        {"shards are spent elsewhere", [&] { user.Items().SetItem(SHARD, Decimal(PRICE / 2)); }},
    };
    // The trace names the change in any failure, since every entry runs through the same helper.
    for (const auto& [what, change] : recipeChanges) {
        SCOPED_TRACE(what);
        // The popup is passed as a function that opens it, because the comparison needs one
        // opening that lives through the change and a fresh one after it.
        ExpectFollowsTheState(*this, [&]() -> UIManagedPanel& { return OpenRecipe(0); }, change);
    }

    network->Answer(STATE_URL, R"({"level": 0, "exp": 0})");
    SCOPED_TRACE("the workshop gains experience");
    ExpectFollowsTheState(
        *this,
        [&]() -> UIManagedPanel& {
            UIAlchemyPanel& panel = *UIManagedPanel::Get<UIAlchemyPanel>();
            Task<> open = panel.Open();
            StepSeconds(0.2);
            return panel;
        },
        [&] {
            constexpr const char* GAINED = R"({"level": 0, "exp": 10})";
            // The new state is staged as well as read in, because a fresh opening asks the server
            // again and would otherwise come back with an experience of 0.
            network->Answer(STATE_URL, GAINED);
            ReadAlchemy(GAINED);
        });
}

TEST_F(UIAlchemyScreensTest, AtTheDaysTurnTheOpenPanelCountsTheNewDaysRecipes) {
    // The clock has to be set and running before the panel opens, since the turn of the day is
    // noticed by its timer as the steps pass.
    TimeManager::SetServerTickByDateTime(TimeManager::ServerTimeKstNow());
    TimeManager::Instance().StartInitTimer();
    // Both of the day's crafts are used up at first, so a panel that missed the new day would go
    // on showing none left.
    network->Answer(STATE_URL, R"({"alchemyData":[{"id":0,"currQuantity":2}]})");
    ExpectFollowsTheState(
        *this,
        [&]() -> UIManagedPanel& {
            UIAlchemyPanel& panel = *UIManagedPanel::Get<UIAlchemyPanel>();
            Task<> open = panel.Open();
            StepSeconds(0.2);
            return panel;
        },
        [&] {
            // The server starts the day's count again; the open panel must ask for it.
            network->Answer(STATE_URL, R"({"alchemyData":[{"id":0,"currQuantity":0}]})");
            // Moving a whole day ahead changes the date whatever the hour at which the test runs.
            // The new answer is staged first, so that the panel's read finds it.
            TimeManager::SetServerTickByDateTime(TimeManager::ServerTimeKstNow().AddDays(1));
            // The clock looks at the date every few seconds while midnight is far.
            StepSeconds(6);
        });
}

TEST_F(UIAlchemyScreensTest, WhileTheWorkshopIsReadNoOtherScreenCanBeOpenedBeneathIt) {
    // The request stays without an answer, which holds the panel between asking and opening.
    network->Stall(STATE_URL);
    UIAlchemyPanel& panel = *UIManagedPanel::Get<UIAlchemyPanel>();
    Task<> open = panel.Open();
    Step();
    // Else a screen opened meanwhile would have the workshop pushed over it once the answer comes.
    EXPECT_TRUE(InputManager::IsLocked());
    // Long enough for the stalled read to be given up.
    StepSeconds(60);
    // The read that never came back opens nothing, and the player has the screen again.
    EXPECT_FALSE(panel.GetNode().ActiveInHierarchy());
    EXPECT_FALSE(InputManager::IsLocked());
}

TEST_F(UIAlchemyScreensTest, TheChosenCountOutlastsAChangeWithinWhatIsHeld) {
    Hold(5 * PRICE);
    UIAlchemyDetailPopup& popup = OpenRecipe(0);
    popup.TryPlus();
    ASSERT_EQ(popup.CurrentCount(), 2);
    // 4,000 shards still pay for four, so the chosen 2 is within the maximum and must not fall
    // back to one.
    user.Items().SetItem(SHARD, Decimal(4 * PRICE));
    Step();
    EXPECT_EQ(popup.CurrentCount(), 2);
    // 1,000 shards pay for one only, so now the chosen 2 is cut to 1.
    user.Items().SetItem(SHARD, Decimal(PRICE));
    Step();
    EXPECT_EQ(popup.CurrentCount(), 1);
}

}  // namespace
}  // namespace ember
