/*
 * Checks which view the main tab bar opens, which tab it marks and what it reports to its
 * listener. Most tests set the skill option first, because it decides whether closing a tab leads
 * to EMPTY or to NONE, then put the bar on a known tab and click. Clicks change the current tab at
 * once, whereas a changed option or red dot is read only after frames have been stepped.
 */
#include "core/options/OptionManager.h"
#include "player/UserInfoManager.h"
#include "screens/hud/UIMainTabView.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/controls/UITabButton.h"
#include "ui/red_dots/UIReddot.h"
#include "ui/red_dots/UIReddotManager.h"

namespace ember {
namespace {

class UIMainTabViewTest : public UITest {
protected:
    UIMainTabViewTest() {
        // The shared tables and both managers are set up before the markup is shown, so they are
        // in place when the tab view is built.
        vantel::VantelStaticData::Get().SetShared(SharedTables());
        Make<UserInfoManager>();
        Make<UIReddotManager>();
        Show(R"(<Column><UIMainTabView name="tabView"/></Column>)");
        tabs = Shown("tabView").GetComponent<UIMainTabView>();
    }

    void Unlock(bool isUnlocked) {
        // The value 1 stands for the unlocked state here, although the option's name speaks of a
        // lock.
        OptionManager::SetOption(OptionType::TURN_ON_SKILL_UI_LOCK, isUnlocked ? 1 : 0);
    }

    void ShowOn(MainTabType current) {
        // Show can pick a tab by itself, as it turns NONE into CHARACTER while locked, so the
        // wanted tab is set after it. Clearing the list last leaves in it only what later clicks
        // report.
        tabs->Show([this](MainTabType tab) { told.push_back(tab); });
        tabs->SetCurTabType(current);
        told.clear();
    }

    bool IsMarked(std::string_view tab) {
        // The name must be that of an existing tab button, since neither lookup is checked for
        // null.
        return tabs->GetNode().FindDescendant(tab)->GetComponent<UITabButton>()->TabOnObj->ActiveSelf();
    }

    UIMainTabView* tabs = nullptr;
    std::vector<MainTabType> told;
};

TEST_F(UIMainTabViewTest, ShowOpensTheWholeFightOrTheCharacter) {
    Unlock(true);
    ShowOn(MainTabType::EMPTY);
    tabs->Show({});
    EXPECT_EQ(tabs->CurTabType(), MainTabType::EMPTY);

    Unlock(false);
    // EMPTY was kept above, but NONE while locked is replaced by CHARACTER.
    tabs->SetCurTabType(MainTabType::NONE);
    tabs->Show({});
    EXPECT_EQ(tabs->CurTabType(), MainTabType::CHARACTER);
}

TEST_F(UIMainTabViewTest, TheTabRuleClosesTheOpenTab) {
    struct Case {
        bool isUnlocked;
        MainTabType current;
        MainTabType requested;
        MainTabType result;
    };
    // Clicking the open tab closes it: MENU on MENU gives EMPTY when unlocked, and SHOP on SHOP
    // gives NONE when locked. SKILL follows the same rule when unlocked, because the default view
    // NONE already counts as the skill tab. Asking for NONE itself gives NONE and is not turned
    // into EMPTY.
    const Case cases[] = {
        {true, MainTabType::NONE, MainTabType::SKILL, MainTabType::EMPTY},
        {true, MainTabType::MENU, MainTabType::MENU, MainTabType::EMPTY},
        {false, MainTabType::SHOP, MainTabType::SHOP, MainTabType::NONE},
        {false, MainTabType::NONE, MainTabType::SKILL, MainTabType::SKILL},
        {true, MainTabType::MENU, MainTabType::NONE, MainTabType::NONE},
        {false, MainTabType::NONE, MainTabType::MENU, MainTabType::MENU},
    };
    for (const Case& c : cases) {
        Unlock(c.isUnlocked);
        ShowOn(c.current);
        tabs->OnTabBtnClick(c.requested);
        EXPECT_EQ(tabs->CurTabType(), c.result);
        // Comparing the whole list also proves that one click reports exactly once, and with the
        // resulting tab rather than the requested one.
        EXPECT_EQ(told, std::vector{c.result});
    }
}

TEST_F(UIMainTabViewTest, TheDefaultViewShowsAsTheSkillTabOnceUnlocked) {
    Unlock(true);
    ShowOn(MainTabType::MENU);
    tabs->OnTabBtnClick(MainTabType::NONE);
    EXPECT_TRUE(IsMarked("tabSkill"));
    EXPECT_FALSE(IsMarked("tabMenu"));

    tabs->OnTabBtnClick(MainTabType::MENU);
    EXPECT_TRUE(IsMarked("tabMenu"));
    EXPECT_FALSE(IsMarked("tabSkill"));
}

/// The switch of the options can open or close the whole-fight view while the default view shows: its tab
/// then shows as a fresh bar would.
TEST_F(UIMainTabViewTest, TheMarksFollowTheSwitchOfTheWholeFightView) {
    Unlock(false);
    ShowOn(MainTabType::MENU);
    tabs->OnTabBtnClick(MainTabType::MENU);
    // An assertion that ends the test, because the steps below mean something only if the bar
    // starts on the default view with no skill mark.
    ASSERT_EQ(tabs->CurTabType(), MainTabType::NONE);
    ASSERT_FALSE(IsMarked("tabSkill"));

    Unlock(true);
    // No click follows the option change, so the mark has to be updated by the frame itself.
    Step();
    EXPECT_TRUE(IsMarked("tabSkill"));

    Unlock(false);
    Step();
    EXPECT_FALSE(IsMarked("tabSkill"));
}

TEST_F(UIMainTabViewTest, ATapOnATabAppliesItsRule) {
    Unlock(false);
    ShowOn(MainTabType::NONE);
    // The button is made active first so that the tap has something to hit.
    tabs->GetNode().FindDescendant("tabMenu")->SetActive(true);
    Tap("tabMenu");
    EXPECT_EQ(tabs->CurTabType(), MainTabType::MENU);
    Tap("tabMenu");
    EXPECT_EQ(tabs->CurTabType(), MainTabType::NONE);
}

// Each tab carries the dot of its own branch of the red-dot tree, so whatever waits behind a view shows on
// its tab.
TEST_F(UIMainTabViewTest, EachTabShowsTheRedDotOfWhatWaitsBehindIt) {
    Make<OptionManager>();
    OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 1);
    OptionManager::ApplyOptionAll();
    struct Case {
        std::string_view tab;
        ReddotType branch;
        ReddotType leaf;
    };
    const Case cases[] = {
        {"tabCharacter", ReddotType::MAIN_VIEW_CHARACTER_NODE, ReddotType::CAN_USE_STAT_POINT},
        {"tabItem", ReddotType::MAIN_VIEW_ITEM_NODE, ReddotType::CAN_MANUFACTURE_ITEM},
        {"tabSkill", ReddotType::MAIN_VIEW_SKILL, ReddotType::SKILL_STONE_BTN},
        {"tabDoll", ReddotType::MAIN_VIEW_DOLL_NODE, ReddotType::CAN_COMPOSE_DOLL_ALL},
        {"tabShop", ReddotType::MAIN_VIEW_STORE_NODE, ReddotType::STORE_VIEW_FREE_STORE_ITEM},
        {"tabMenu", ReddotType::MAIN_VIEW_QUICK_MENU_NODE, ReddotType::CAN_RECEIVE_MAIL},
    };
    // Each condition captures this variable by reference and its own leaf by value, so one
    // assignment further down switches which of the leaves answers true.
    ReddotType lit = ReddotType::NONE;
    for (const Case& c : cases) {
        UIReddotManager::AddChild(c.branch, {c.leaf});
        UIReddotManager::AddCondition(c.leaf, [&lit, leaf = c.leaf] { return lit == leaf; });
        tabs->GetNode().FindDescendant(c.tab)->SetActive(true);
    }
    const auto isDotOn = [this](std::string_view tab) {
        const UIReddot* dot = tabs->GetNode().FindDescendant(tab)->GetComponentInChildren<UIReddot>();
        // A tab without a dot counts as off, which then fails the check in the round where that
        // tab's own leaf is lit.
        return dot != nullptr && dot->IsRedDotOn();
    };
    for (const Case& c : cases) {
        lit = c.leaf;
        // The dots need frames to take up the new leaf. Each round then checks all six tabs, so a
        // dot left on from the round before fails as well as one that stays dark.
        StepSeconds(1);
        for (const Case& other : cases) {
            EXPECT_EQ(isDotOn(other.tab), other.tab == c.tab) << other.tab << " with " << c.tab << " lit";
        }
    }
}

}  // namespace
}  // namespace ember
