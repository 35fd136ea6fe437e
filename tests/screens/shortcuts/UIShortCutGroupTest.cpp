/*
 * Checks the column of timed shortcut offers that opens when the training ends, and the panel that
 * those offers lead to. The clock starts at NOW in each test, FinishTraining puts the training's
 * end some time before it, and Column builds the column. From there an offer can leave in several
 * ways: its countdown runs out, it is bought, or the minute's check finds its sale over.
 * UpdateShortcutButton returns how many offers are shown, which gives the tests a quick count of
 * 0, 1 or 2. Hiding and showing the column is tested at length, because its countdowns and its
 * check stand still while it is hidden.
 */
#include "core/resources/ResourceManager.h"
#include "core/time/TimeManager.h"
#include "engine/base/TimeSpan.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "player/rules/store/StoreRules.h"
#include "screens/shortcuts/UIShortCutGroup.h"
#include "screens/store/StoreNeighbours.h"
#include "screens/top_bar/UITopBar.h"
#include "screens/tutorial/UITrainingMissionInfoPanel.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/MissionRows.h"
#include "tables/rows/StoreRows.h"
#include "tables/types/LogSourceType.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

// The two ends of the training: with LAST_MISSION and a complete time set the offers open, with
// FIRST_MISSION the training is still running and they stay away.
constexpr int64_t LAST_MISSION = 36000;
constexpr int64_t FIRST_MISSION = 1000;
// Less than the offer costs, so the panel has to show the gem pack in place of the price.
constexpr int GEMS_SHORT_OF_THE_PRICE = 700;
const DateTime NOW(2030, 3, 1, 12, 0, 0);

class UIShortCutGroupTest : public UITest {
protected:
    // The clock is set to the same moment for every test, which is what makes exact readings such
    // as "23:00:00" possible.
    UIShortCutGroupTest() {
        UseShippedTables();
        TimeManager::SetServerTickByDateTime(NOW);
        user = Make<UserInfoManager>();
    }

    // Sets the end of the training back from the current server time. An offer lasts 24 hours, so
    // an end one hour ago leaves 23. A second call replaces the first end, which lets one test
    // move from an open offer to an expired one.
    void FinishTraining(TimeSpan ago) {
        user->TrainingMissions().SetTrainingMission(LAST_MISSION, 0);
        user->TrainingMissions().SetTutorialCompleteTime(TimeManager::ServerTimeTick() - ago.Ticks());
    }

    static std::string IconOf(const Node& button) {
        return button.FindDescendant("buttonIcon")->GetComponent<Image>()->GetSprite().Name();
    }

    // Takes the expected icon from the store table, so the tests hold for whatever sprite the row
    // names. The id must have a row, since the result is used without a check.
    static std::string IconOfOffer(int64_t storeId) {
        const StoreInfoData& row = *TableManager::StoreInfoTable().TryGetValue(storeId);
        return ResourceManager::GetSprite(ResourceType::ATLAS_PUBLIC, row.ResName).Name();
    }

    // Builds the column and lets one step pass so that it is set up. Later calls in a test go
    // through Instance(), because calling this again would show it anew.
    UIShortCutGroup& Column() {
        Show(R"(<UIShortCutGroup name="column"/>)");
        Step();
        return UIShortCutGroup::Instance();
    }

    UserInfoManager* user = nullptr;
};

TEST_F(UIShortCutGroupTest, AButtonsTimeLeftReadsAsEveryTimeLeft) {
    EXPECT_EQ(UIShortcutBtn::LeftTimeText(TimeSpan::FromSeconds(10).Ticks()), "00:00:10");
    // From a day upwards the text changes to days and hours, and the rest is cut: 25.5 hours read
    // "1d 1h" and the half hour is not shown.
    EXPECT_EQ(UIShortcutBtn::LeftTimeText(TimeSpan::FromHours(25.5).Ticks()), "1d 1h")
        << "as every time left";
}

TEST_F(UIShortCutGroupTest, TheTrainingOffersShowForADayAfterTheEnd) {
    user->TrainingMissions().SetTrainingMission(FIRST_MISSION, 0);
    EXPECT_EQ(Column().UpdateShortcutButton(), 0);
    EXPECT_FALSE(Shown("column").FindDescendant("graduateOffer")->ActiveSelf());

    FinishTraining(TimeSpan::FromHours(1));
    // Both offers, graduate and champion, open together, hence 2. With the end moved to 25 hours
    // ago the day is over and the count falls back to 0.
    EXPECT_EQ(UIShortCutGroup::Instance().UpdateShortcutButton(), 2);
    Step();
    EXPECT_EQ(WordsOf("_textTimer", &Shown("graduateOffer")), "23:00:00");

    FinishTraining(TimeSpan::FromHours(25));
    EXPECT_EQ(UIShortCutGroup::Instance().UpdateShortcutButton(), 0);
}

TEST_F(UIShortCutGroupTest, AnOfferThatOpensAfterTheColumnShowsItsIcon) {
    user->TrainingMissions().SetTrainingMission(FIRST_MISSION, 0);
    // The column is built while no offer is open, so its buttons start hidden. An icon set only
    // during that first build would be missing when the offer opens later.
    Column();
    FinishTraining(TimeSpan::FromHours(1));
    UIShortCutGroup::Instance().UpdateShortcutButton();
    Step();
    // Two empty names would compare as equal, so the expected name is checked first.
    ASSERT_FALSE(IconOfOffer(GameVariables::TutorialCompleteRewardStoreId).empty());
    EXPECT_EQ(IconOf(Shown("graduateOffer")), IconOfOffer(GameVariables::TutorialCompleteRewardStoreId));
    EXPECT_EQ(IconOf(Shown("championOffer")), IconOfOffer(GameVariables::TutorialCompleteReward2StoreId));
}

// The column is hidden while another tab is open, as when the training's panel closes on the shop.
TEST_F(UIShortCutGroupTest, AnOfferShownWhileTheColumnIsHiddenCountsDownOnceItShows) {
    user->TrainingMissions().SetTrainingMission(FIRST_MISSION, 0);
    Node& column = Column().GetNode();
    column.SetActive(false);
    FinishTraining(TimeSpan::FromHours(1));
    // The count is right even though nothing is in view: hiding the column does not stop an offer
    // from being switched on, only its countdown from running.
    EXPECT_EQ(UIShortCutGroup::Instance().UpdateShortcutButton(), 2);

    column.SetActive(true);
    Step();
    EXPECT_EQ(IconOf(Shown("graduateOffer")), IconOfOffer(GameVariables::TutorialCompleteRewardStoreId));
    EXPECT_EQ(WordsOf("_textTimer", &Shown("graduateOffer")), "23:00:00");

    column.SetActive(false);
    // 2.5 seconds pass unseen, and the text goes from 23:00:00 to 22:59:57. The time left must
    // therefore be worked out again from the offer's end, not carried on from the last text.
    StepSeconds(2.5);
    column.SetActive(true);
    Step();
    EXPECT_EQ(WordsOf("_textTimer", &Shown("graduateOffer")), "22:59:57");
}

TEST_F(UIShortCutGroupTest, ACountdownThatRunsOutHidesTheButton) {
    // Leaves two seconds of the offer's day, and the four seconds stepped below run past them.
    FinishTraining(TimeSpan::FromHours(24) - TimeSpan::FromSeconds(2));
    Column();
    ASSERT_TRUE(Shown("graduateOffer").ActiveSelf());
    StepSeconds(4);
    Node& button = *Shown("column").FindDescendant("graduateOffer");
    EXPECT_FALSE(button.ActiveSelf());

    // Called directly because a hidden button cannot be tapped. A click that still comes through
    // after the end must answer with the notice.
    button.GetComponent<UIShortcutBtn>()->OnClick();
    EXPECT_TRUE(IsTextShown("The offer has ended."));
}

// A hidden column runs neither the countdowns nor its minute's check, so it looks again as it shows.
TEST_F(UIShortCutGroupTest, AnOfferThatEndsWhileTheColumnIsHiddenIsGoneWhenItShows) {
    FinishTraining(TimeSpan::FromHours(24) - TimeSpan::FromSeconds(2));
    Node& column = Column().GetNode();
    ASSERT_TRUE(Shown("graduateOffer").ActiveSelf());
    column.SetActive(false);
    // The two seconds left run out while no countdown is running, so only the look taken at
    // showing can remove both offers.
    StepSeconds(4);

    column.SetActive(true);
    Step();
    EXPECT_FALSE(column.FindDescendant("graduateOffer")->ActiveSelf());
    EXPECT_FALSE(column.FindDescendant("championOffer")->ActiveSelf());
}

TEST_F(UIShortCutGroupTest, AHiddenColumnTakesUpItsMinutesCheckAsItShows) {
    FinishTraining(TimeSpan::FromHours(1));
    Node& column = Column().GetNode();
    // Hiding stops the minute's check, and showing has to start it again. The wait below is one
    // second longer than the interval, so a check falls within it.
    column.SetActive(false);
    column.SetActive(true);
    Step();
    user->Store().BuyStoreItem(GameVariables::TutorialCompleteRewardStoreId, 1);
    StepSeconds(UIShortCutGroup::CHECK_SECONDS + 1);
    EXPECT_FALSE(column.FindDescendant("graduateOffer")->ActiveSelf()) << "the minute's check runs on";
    EXPECT_TRUE(column.FindDescendant("championOffer")->ActiveSelf());
}

// A sale's end is no change of the player's state: only the minute's check sees it.
TEST_F(UIShortCutGroupTest, AnOfferWhoseSaleEndsLeavesTheColumnAtTheMinutesCheck) {
    FinishTraining(TimeSpan::FromHours(1));
    EditRow(TableManager::StoreInfoTable(), GameVariables::TutorialCompleteRewardStoreId,
            [](StoreInfoData& row) {
                // The sale ends halfway to the check, while the offer's own countdown still has
                // hours to go. Only the graduate row is edited, so the champion offer must stay.
                row.EndTime = TimeManager::ServerTimeTick() +
                              TimeSpan::FromSeconds(UIShortCutGroup::CHECK_SECONDS / 2).Ticks();
            });
    Node& column = Column().GetNode();
    ASSERT_TRUE(column.FindDescendant("graduateOffer")->ActiveSelf());

    StepSeconds(UIShortCutGroup::CHECK_SECONDS + 1);
    EXPECT_FALSE(column.FindDescendant("graduateOffer")->ActiveSelf());
    EXPECT_TRUE(column.FindDescendant("championOffer")->ActiveSelf());
}

TEST_F(UIShortCutGroupTest, ATappedOfferLosesItsMark) {
    FinishTraining(TimeSpan::FromHours(1));
    Column();
    ASSERT_TRUE(Shown("redDot", &Shown("graduateOffer")).ActiveSelf());
    Tap("shortcutButton", &Shown("graduateOffer"));
    EXPECT_FALSE(Shown("column").FindDescendant("graduateOffer")->FindDescendant("redDot")->ActiveSelf());
}

TEST_F(UIShortCutGroupTest, ABoughtOfferLeavesTheColumn) {
    FinishTraining(TimeSpan::FromHours(1));
    Column();
    user->Store().BuyStoreItem(GameVariables::TutorialCompleteRewardStoreId, 1);
    // One of the two offers is bought, so one remains.
    EXPECT_EQ(UIShortCutGroup::Instance().UpdateShortcutButton(), 1);
    EXPECT_FALSE(Shown("column").FindDescendant("graduateOffer")->ActiveSelf());
    EXPECT_TRUE(Shown("championOffer").ActiveSelf());
}

TEST_F(UIShortCutGroupTest, AnOfferBoughtElsewhereLeavesTheColumnAtOnce) {
    FinishTraining(TimeSpan::FromHours(1));
    Node* column = nullptr;
    // Each showing at the same moment, so that its countdown starts from the same second.
    const auto show = [&]() -> UIStateFollower& {
        TimeManager::SetServerTickByDateTime(NOW);
        // Built on the first showing only. Later showings use the same column, which has to be
        // made active again, and the variable is read once more after the comparison.
        if (!column) {
            column = &Column().GetNode();
        }
        column->SetActive(true);
        return UIShortCutGroup::Instance();
    };
    ExpectViewFollowsTheState(
        show, [&] { user->Store().BuyStoreItem(GameVariables::TutorialCompleteRewardStoreId, 1); });
    EXPECT_FALSE(column->FindDescendant("graduateOffer")->ActiveSelf());
    EXPECT_TRUE(column->FindDescendant("championOffer")->ActiveSelf());
}

TEST_F(UIShortCutGroupTest, TheSecondOfferOpensThePanelOnIt) {
    FinishTraining(TimeSpan::FromHours(1));
    Column();
    // The champion button must hand its choice on to the panel. IsReward2 shows that it arrived,
    // and the buff view and the cost of 3,000 show that the page was filled for it.
    Tap("shortcutButton", &Shown("championOffer"));
    const Ref<UITrainingMissionInfoPanel> panel = UIManagedPanel::Get<UITrainingMissionInfoPanel>();
    ASSERT_TRUE(UIPanelStackManager::Instance().Contains(*panel));
    EXPECT_TRUE(panel->IsReward2());
    EXPECT_TRUE(Shown("buffView").ActiveSelf());
    EXPECT_EQ(WordsOf("cost", &Shown("AddRewardBtn")), "3,000");
}

TEST_F(UIShortCutGroupTest, TheStoreOpensThePanelOnTheOfferOfItsSlotAndHearsItClose) {
    FinishTraining(TimeSpan::FromHours(1));
    int closed = 0;
    // The flag picks the second offer and the callback reports the closing. Counting the calls,
    // instead of setting a flag, also catches a callback that runs twice.
    OpenTutorialRewardPanel(true, [&] { ++closed; });
    const Ref<UITrainingMissionInfoPanel> panel = UIManagedPanel::Get<UITrainingMissionInfoPanel>();
    ASSERT_TRUE(UIPanelStackManager::Instance().Contains(*panel));
    EXPECT_TRUE(panel->IsReward2());

    PressBack();
    EXPECT_FALSE(UIPanelStackManager::Instance().Contains(*panel));
    EXPECT_EQ(closed, 1);
}

TEST_F(UIShortCutGroupTest, TheTopBarShowsTheGemsThatPayWhileThePanelIsOpen) {
    FinishTraining(TimeSpan::FromHours(1));
    Show(R"(<UITopBar name="bar"/>)");
    // The bar's body follows the panel: it shows while the panel is open and goes when back closes
    // it, so the check is made on both sides.
    const Node& body = *UITopBar::Instance().GetNode().FindDescendant("RootObj");
    PushPanel<UITrainingMissionInfoPanel>();
    Step();
    EXPECT_TRUE(body.ActiveSelf());

    PressBack();
    EXPECT_FALSE(body.ActiveSelf());
}

TEST_F(UIShortCutGroupTest, TheOfferCannotBeBoughtBeforeTheEndOfTheTraining) {
    user->TrainingMissions().SetTrainingMission(FIRST_MISSION, 0);
    Ref<UITrainingMissionInfoPanel> panel = PushPanel<UITrainingMissionInfoPanel>();
    EXPECT_FALSE(Shown("CompletePage").FindDescendant("RemainRewardTimeText")->ActiveSelf());
    // The button's handler refuses by itself while the training runs. There is no remaining time
    // to show yet either, so that text is hidden.
    panel->OnAddRewardBtnClick();
    EXPECT_TRUE(IsTextShown("Finish the training first."));
}

TEST_F(UIShortCutGroupTest, APlayerShortOfGemsIsOfferedThePackOfThePrice) {
    FinishTraining(TimeSpan::FromHours(1));
    user->Items().AddItemCount(GameVariables::GemItemId, Decimal(GEMS_SHORT_OF_THE_PRICE),
                               LogSourceType::training_mission);
    PushPanel<UITrainingMissionInfoPanel>();
    Step();
    // Only the start of the text is compared, so the test does not depend on how the rest of the
    // time is written. The pack's text takes the place of the price: cost is hidden and CacheText
    // is filled.
    EXPECT_TRUE(WordsOf("RemainRewardTimeText").starts_with("Ends in 23"));
    EXPECT_FALSE(Shown("AddRewardBtn").FindDescendant("cost")->ActiveSelf());
    EXPECT_FALSE(WordsOf("CacheText").empty());
}

}  // namespace
}  // namespace ember
