/*
 * Checks the sweep popup of the final tower: how the chosen count is kept within the tickets held,
 * what rewards it promises, and what a sweep then spends and gives. OpenWith sets the tickets and
 * opens the popup, the tests choose a count by button steps or the slider, and StartAutoClear
 * sends one grant request per sweep. Tickets live in the shared item state, so a change made there
 * must also reach a popup that is already open.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "battle/GameManager.h"
#include "core/input/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/final_tower/FinalTowerRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/final_tower/UIFinalTowerSweepPopup.h"
#include "screens/items/UIItemSlot.h"
#include "screens/results/UIBulkGridResultPopup.h"
#include "screens/soul_tower/UISoulTowerDungeonPanel.h"
#include "tables/mail/MailbundleManager.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/CurrencyRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tests/support/FollowsTheState.h"
#include "tests/support/Notices.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr int64_t TICKET = FinalTowerRules::TICKET_ITEM_ID;
constexpr int64_t RED_GEM = 102;
constexpr const char* GRANT_URL = "/currency/7/grant";

/// The sweep popup over the shipped floors, whose first sweeps pay 10 red gems and 500,000 gold.
class UIFinalTowerSweepPopupTest : public SessionTest {
protected:
    // The mail bundle cache is built from the shared tables, so they have to be loaded first.
    UIFinalTowerSweepPopupTest() {
        UseShippedTables();
        MailbundleManager::InitMailBundleCache(&SharedData().mailBundleData.Rows());
        MakePopupManagers();
        Make<ResourceManager>();
        Step();
    }

    // The tickets are set before Open so that the count is worked out from them. Later calls hand
    // back the same popup, which is why tests may keep using their first reference after calling
    // this again. Floors are counted from zero: 0 is the first.
    UIFinalTowerSweepPopup& OpenWith(Decimal tickets) {
        user->Items().SetItem(TICKET, tickets);
        UIFinalTowerSweepPopup& popup = *UIManagedPanel::Get<UIFinalTowerSweepPopup>();
        popup.Open(0);
        Step();
        return popup;
    }

    static Slider& CountSlider() { return *Node::FindComponent<Slider>(); }

    static std::string TitleOf(const UIFinalTowerSweepPopup& popup) {
        return popup.GetNode().FindDescendant("titleText")->GetComponent<Text>()->GetText();
    }

    static std::string TicketCountOf(const UIFinalTowerSweepPopup& popup) {
        return popup.GetNode().FindDescendant("_textTicketCount")->GetComponent<Text>()->GetText();
    }

    static int ShownSlots(const UIFinalTowerSweepPopup& popup) {
        int shown = 0;
        for (const UIItemSlot* slot : popup.GetNode().GetComponentsInChildren<UIItemSlot>()) {
            shown += slot->GetNode().ActiveInHierarchy();
        }
        return shown;
    }

    Ref<UserInfoManager> user = Make<UserInfoManager>();
};

// An opened popup starts at one. With 7 tickets, a step of 10 makes 11 and is cut to 7, and -1
// gives 6. A step of 0 goes back to 1 instead of leaving 6. From there -1 stays at 1, and 999 is
// cut to 7 again.
TEST_F(UIFinalTowerSweepPopupTest, TheCountStaysBetweenOneAndTheTicketsHeld) {
    UIFinalTowerSweepPopup& popup = OpenWith(7);
    const struct {
        int step;
        int64_t count;
    } steps[] = {{10, 7}, {-1, 6}, {0, 1}, {-1, 1}, {999, 7}, {1, 7}, {5, 7}};
    for (const auto& each : steps) {
        popup.OnCountBtnClick(each.step);
        EXPECT_EQ(popup.CurCount(), each.count) << each.step;
    }
}

TEST_F(UIFinalTowerSweepPopupTest, TheTopFloorHasItsOwnTitleAndEachRewardItsSlot) {
    UIFinalTowerSweepPopup& popup = OpenWith(1);
    EXPECT_EQ(TitleOf(popup), "Sweep");
    EXPECT_EQ(ShownSlots(popup), 2);
    popup.Open(29);
    Step();
    EXPECT_EQ(TitleOf(popup), "Sweep the Top Floor");
}

// Half of 7 tickets is 3.5 and gives 4, which ordinary rounding would too; half of 5 is 2.5 and
// gives 2, where ordinary rounding would say 3. With one ticket the slider opens full, not at its
// empty end.
TEST_F(UIFinalTowerSweepPopupTest, TheSliderRoundsHalvesToTheEvenCountAndFillsForOneTicket) {
    UIFinalTowerSweepPopup& popup = OpenWith(7);
    CountSlider().SetValue(0.5F);
    EXPECT_EQ(popup.CurCount(), 4);
    OpenWith(5);
    CountSlider().SetValue(0.5F);
    EXPECT_EQ(popup.CurCount(), 2);
    OpenWith(1);
    EXPECT_EQ(CountSlider().Value(), 1.0F) << "the one ticket held is all of them";
}

// 3,000,000,000 is more than a signed 32-bit integer holds (2,147,483,647), so a narrowed ticket
// count would go wrong here. The count stops at MOST_SWEEPS_AT_ONCE, and the first reward is 10
// red gems for each of those sweeps.
TEST_F(UIFinalTowerSweepPopupTest, TicketsBeyondThirtyTwoBitsOfferTheMostSweepsAtOnce) {
    UIFinalTowerSweepPopup& popup = OpenWith(3'000'000'000);
    popup.OnCountBtnClick(UIFinalTowerSweepPopup::MAX_COUNT_STEP);
    const int64_t most = FinalTowerRules::MOST_SWEEPS_AT_ONCE;
    EXPECT_EQ(popup.CurCount(), most);
    EXPECT_EQ(popup.ResultList()[0].ItemCount, Decimal(most) * 10);
}

TEST_F(UIFinalTowerSweepPopupTest, ASweepPaysATicketEachAndGivesWhatItShowed) {
    UIFinalTowerSweepPopup& popup = OpenWith(3);
    // The count opens at one, so two steps make three sweeps: three grants, three tickets and 3 x
    // 10 = 30 red gems.
    popup.OnCountBtnClick(1);
    popup.OnCountBtnClick(1);
    GameManager* game = Node::Create("Game")->AddComponent<GameManager>();
    Step();
    // The manager's own routines are stopped after its first step, so a fight of its own cannot
    // touch EndPanelOn during the sweep.
    game->StopAllRoutines();
    game->EndPanelOn = true;
    popup.StartAutoClear();
    StepSeconds(1);
    EXPECT_EQ(network->Sent(GRANT_URL).size(), 3u);
    EXPECT_EQ(user->Items().GetItemCount(TICKET), 0);
    EXPECT_EQ(user->Items().GetItemCount(RED_GEM), 30);
    EXPECT_FALSE(game->EndPanelOn) << "a later fight's result would take the sweep for its own";

    // With nothing held the count reads 0/0 and a sweep is refused.
    OpenWith(0);
    popup.StartAutoClear();
    StepSeconds(1);
    EXPECT_EQ(user->Items().GetItemCount(RED_GEM), 30);
    EXPECT_EQ(network->Sent(GRANT_URL).size(), 3u);
}

// Two sweeps are chosen and the first grant is refused. The second is not sent, both tickets stay,
// and the popup remains on top with its count at 2. The input lock must be gone, or the player
// could not try again.
TEST_F(UIFinalTowerSweepPopupTest, ASweepThatTheServerRefusesSaysSoAndSpendsAndGivesNothing) {
    UIFinalTowerSweepPopup& popup = OpenWith(2);
    popup.OnCountBtnClick(1);
    network->Answer(GRANT_URL, R"({"successCode": 1})");
    popup.StartAutoClear();
    StepSeconds(1);
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    EXPECT_EQ(user->Items().GetItemCount(TICKET), 2);
    EXPECT_EQ(user->Items().GetItemCount(RED_GEM), 0);
    EXPECT_EQ(network->Sent(GRANT_URL).size(), 1u) << "the sweeps after a refused one are not asked for";
    EXPECT_EQ(TicketCountOf(popup), "2/2");
    EXPECT_EQ(UIPanelStackManager::Instance().GetLastPanel(), &popup);
    EXPECT_FALSE(InputManager::IsLocked());
}

// From 10 tickets the count goes to 10 and three steps down to 7. Seven sweeps leave 3 tickets, so
// the count falls from 7 to 3 and the reward shown to 3 x 10 red gems.
TEST_F(UIFinalTowerSweepPopupTest, AfterASweepTheCountAndRewardsFitTheTicketsLeft) {
    Make<SaveLoadManager>();
    UIFinalTowerSweepPopup& popup = OpenWith(10);
    popup.OnCountBtnClick(UIFinalTowerSweepPopup::MAX_COUNT_STEP);
    popup.OnCountBtnClick(-1);
    popup.OnCountBtnClick(-1);
    popup.OnCountBtnClick(-1);
    ASSERT_EQ(popup.CurCount(), 7);
    GameManager* game = Node::Create("Game")->AddComponent<GameManager>();
    Step();
    game->StopAllRoutines();
    popup.StartAutoClear();
    StepSeconds(1);
    ASSERT_EQ(user->Items().GetItemCount(TICKET), 3);
    EXPECT_EQ(popup.CurCount(), 3);
    EXPECT_EQ(popup.ResultList()[0].ItemCount, Decimal(3) * 10);
    EXPECT_EQ(TicketCountOf(popup), "3/3");
}

TEST_F(UIFinalTowerSweepPopupTest, ClosingTheResultGridBringsBackTheTowerAndClearsTheEndPanel) {
    Make<SaveLoadManager>();
    UIFinalTowerSweepPopup& popup = OpenWith(1);
    GameManager* game = Node::Create("Game")->AddComponent<GameManager>();
    Step();
    game->StopAllRoutines();
    popup.StartAutoClear();
    StepSeconds(1);
    Ref<UIBulkGridResultPopup> grid = UIManagedPanel::Get<UIBulkGridResultPopup>();
    ASSERT_TRUE(grid->GetNode().ActiveInHierarchy());

    // A result raised while the grid was up must not outlive it either.
    game->EndPanelOn = true;
    grid->OnBackBtnClick();
    Step();
    EXPECT_FALSE(game->EndPanelOn);
    // Nothing above opened the tower panel, so closing the grid has to bring it up itself.
    EXPECT_EQ(UIPanelStackManager::Instance().GetLastPanel(),
              UIManagedPanel::Get<UISoulTowerDungeonPanel>().Get());
}

TEST_F(UIFinalTowerSweepPopupTest, TheOpenPopupShowsWhatAFreshOpeningWouldAfterAnyChange) {
    const std::pair<const char*, Decimal> changes[] = {
        {"a ticket drops in the fight behind it", 6},
        {"tickets are spent elsewhere", 2},
    };
    UIFinalTowerSweepPopup& popup = OpenWith(5);
    for (const auto& [what, tickets] : changes) {
        SCOPED_TRACE(what);
        ExpectFollowsTheState(
            *this,
            [&]() -> UIManagedPanel& {
                // Opens without setting tickets. OpenWith would put the old number back and undo
                // the change whose effect is being compared.
                popup.Open(0);
                return popup;
            },
            [&] { user->Items().SetItem(TICKET, tickets); });
    }
}

// Going from 10 to 20 tickets keeps the chosen 9 and changes only the total, "9/20". Falling to 4
// leaves fewer tickets than chosen, so the count is cut to 4.
TEST_F(UIFinalTowerSweepPopupTest, TheChosenCountOutlastsAChangeWithinTheTicketsHeld) {
    UIFinalTowerSweepPopup& popup = OpenWith(10);
    popup.OnCountBtnClick(10);
    popup.OnCountBtnClick(-1);
    ASSERT_EQ(popup.CurCount(), 9);
    user->Items().SetItem(TICKET, 20);
    Step();
    EXPECT_EQ(popup.CurCount(), 9);
    EXPECT_EQ(TicketCountOf(popup), "9/20");
    user->Items().SetItem(TICKET, 4);
    Step();
    EXPECT_EQ(popup.CurCount(), 4);
}

}  // namespace
}  // namespace ember
