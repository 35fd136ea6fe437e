/*
 * Checks the time deal icon of the game panel against a fake backend whose answers each test
 * replaces between rounds of checking. The fixture shortens the delay between checks, sets the
 * player's level and builds the panel, but no check is sent until StartChecking makes the manager.
 * From then on, stepping the session lets the manager ask for the deals, and the icon shows or
 * hides itself and raises its dot by the answer.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "core/options/OptionManager.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "player/UserInfoManager.h"
#include "player/rules/character/CharacterRules.h"
#include "screens/hud/UIGamePanel.h"
#include "screens/time_deal/TimeDealManager.h"
#include "screens/time_deal/UITimeDealPackageIcon.h"
#include "tables/shared/ContentsRows.h"
#include "tables/shared/GameStatusRows.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr const char* DEALS_URL = "/timedeal/7/purchasable";
// The lowest level at which deals are asked for; one level less sends no request.
constexpr int DEALS_LEVEL = 30;
constexpr double CHECK_SECONDS = 2;
// Enough for an answer to arrive, yet shorter than CHECK_SECONDS, so a step of this length does
// not wait out a whole round.
constexpr double ANSWER_SECONDS = 0.5;

// Builds the backend's answer with one product for each id. An empty list gives an empty products
// array, which stands for no deals on sale.
std::string Deals(std::initializer_list<int> ids) {
    std::string products;
    for (const int id : ids) {
        products += products.empty() ? "" : ",";
        products += R"({"id": )" + std::to_string(id) + R"(, "nameLmk": 952111, "priceCurrencyId": 1,
                       "priceCurrencyAmount": 10, "sellEndTimeIsoString": "2099-01-01T00:00:00"})";
    }
    return R"({"products": [)" + products + "]}";
}

/// The main screen's game panel with the manager that asks the backend for deals every two seconds.
class TimeDealIconTest : public SessionTest {
protected:
    // The tables are edited before the managers and the panel are made, so that these start with
    // the short delay and the wanted lock.
    explicit TimeDealIconTest(bool locked = false) {
        auto shared = UseShippedTables();
        Edit(shared->gameVariableData, [](auto& variables) { variables.timeDealCheckDelay = CHECK_SECONDS; });
        Edit(shared->contentsLock, [locked](auto& lock) { lock.timedeal = locked; });
        MakePopupManagers();
        user->Character().SetUserLevel(DEALS_LEVEL);
        network->Answer(DEALS_URL, Deals({1, 2}));
        UIGamePanel& panel =
            *Templates::Instantiate<UIGamePanel>("UIGamePanel", &UIPanelStackManager::Instance().GetNode());
        icon = panel.GetNode().FindDescendant("timeDealIcon")->GetComponent<UITimeDealPackageIcon>();
    }

    // Kept out of the constructor so that a test can change the level or the answer before the
    // first check.
    void StartChecking() {
        Make<TimeDealManager>();
        StepSeconds(ANSWER_SECONDS);
    }

    // Opening the deals is what lowers the dot, so tests tap first when they need it off.
    void Tap() {
        icon->InvokeOnClick();
        StepSeconds(ANSWER_SECONDS);
    }

    size_t Checks() const { return network->Sent(DEALS_URL).size(); }

    Ref<UserInfoManager> user = Make<UserInfoManager>();
    UITimeDealPackageIcon* icon = nullptr;
};

TEST_F(TimeDealIconTest, TheIconWaitsForTheDealsLevelThenShowsTheRunningDealsWithItsDot) {
    user->Character().SetUserLevel(DEALS_LEVEL - 1);
    StartChecking();
    EXPECT_EQ(Checks(), 0u);
    EXPECT_FALSE(icon->IsActive());

    user->Character().SetUserLevel(DEALS_LEVEL);
    // Half a second is less than the delay of two, so the check must follow soon after the level
    // is reached.
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(Checks(), 1u);
    EXPECT_TRUE(icon->IsActive());
    EXPECT_TRUE(icon->RedDotFlag());
}

TEST_F(TimeDealIconTest, OnlyAChangedSetRaisesTheDotAgainAndNoDealsHideTheIcon) {
    StartChecking();
    Tap();
    ASSERT_FALSE(icon->RedDotFlag());

    // This round brings the same deals, 1 and 2, which the player has already opened, so the dot
    // must stay off.
    StepSeconds(CHECK_SECONDS);
    EXPECT_TRUE(icon->IsActive());
    EXPECT_FALSE(icon->RedDotFlag());

    network->Answer(DEALS_URL, Deals({4}));
    StepSeconds(CHECK_SECONDS);
    EXPECT_TRUE(icon->RedDotFlag());

    network->Answer(DEALS_URL, Deals({}));
    StepSeconds(CHECK_SECONDS);
    EXPECT_FALSE(icon->IsActive());
    // A lower bound, because the number of rounds that fit into the steps is not what this test is
    // about.
    EXPECT_GE(Checks(), 3u);
}

// A check lost on the way (no network here) shows no deals, as a refused one does, and the checks go on.
TEST_F(TimeDealIconTest, ACheckThatGoesUnansweredHidesTheIconAndTheChecksGoOn) {
    StartChecking();
    ASSERT_TRUE(icon->IsActive());

    network->Drop(DEALS_URL);
    StepSeconds(CHECK_SECONDS);
    EXPECT_FALSE(icon->IsActive());

    network->Answer(DEALS_URL, Deals({4}));
    // Counted after the drop, so that the growth below proves that the manager went on asking
    // after the lost check.
    const size_t checksBefore = Checks();
    StepSeconds(CHECK_SECONDS);
    EXPECT_GT(Checks(), checksBefore);
    EXPECT_TRUE(icon->IsActive());
}

TEST_F(TimeDealIconTest, DealsOpenedBeforeTheGameStartedAgainShowNoDot) {
    StartChecking();
    Tap();
    ASSERT_FALSE(icon->RedDotFlag());

    // Replaces the manager with a new one, so which deals were opened has to be remembered outside
    // it.
    const auto startAgain = [this] {
        Node::FindComponent<TimeDealManager>()->GetNode().Destroy();
        StartChecking();
    };
    startAgain();
    EXPECT_TRUE(icon->IsActive());
    EXPECT_FALSE(icon->RedDotFlag()) << "the same deals, opened before";

    network->Answer(DEALS_URL, Deals({4}));
    startAgain();
    EXPECT_TRUE(icon->RedDotFlag()) << "other deals came meanwhile";
}

TEST_F(TimeDealIconTest, TheDotFollowsItsFlagAlsoForAnIconFoldedAwayMeanwhile) {
    // Reads the dot's own node and not the icon's flag, since the two could differ after the icon
    // was out of view.
    const auto dotShown = [this] { return icon->GetNode().FindDescendant("goRedDot")->ActiveSelf(); };
    Make<OptionManager>();
    OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 1);
    Node& list = *icon->GetNode().Parent();
    StartChecking();
    Tap();
    // The answer changes while the parent is off, so the icon is inactive when the new deals
    // arrive and must bring its dot up to date once unfolded.
    list.SetActive(false);
    network->Answer(DEALS_URL, Deals({4}));
    StepSeconds(CHECK_SECONDS);
    list.SetActive(true);
    StepSeconds(1);
    EXPECT_TRUE(dotShown()) << "new deals came while it was folded away";

    Tap();
    // The opposite case: the flag is already lowered by the tap, and a round of folding must not
    // bring the dot back.
    list.SetActive(false);
    StepSeconds(1);
    list.SetActive(true);
    StepSeconds(1);
    EXPECT_FALSE(dotShown()) << "the deals were opened";
}

class LockedTimeDealIconTest : public TimeDealIconTest {
protected:
    LockedTimeDealIconTest() : TimeDealIconTest(true) {}
};

TEST_F(LockedTimeDealIconTest, LockedDealsAreNeverAskedForNorShown) {
    StartChecking();
    // A whole further delay passes, so the zero below does not merely mean that the first check
    // was still to come.
    StepSeconds(CHECK_SECONDS);
    EXPECT_EQ(Checks(), 0u);
    EXPECT_FALSE(icon->IsActive());
}

}  // namespace
}  // namespace ember
