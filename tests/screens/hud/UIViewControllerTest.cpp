#include "engine/graphics/Screen.h"
#include "engine/widgets/RectTransform.h"
#include "player/UserInfoManager.h"
#include "screens/hud/IViewBase.h"
#include "screens/hud/MainEntries.h"
#include "screens/hud/UIMainTabView.h"
#include "screens/hud/UIViewController.h"
#include "sdk/static_data/VantelStaticData.h"
#include "session/mail/MailRedDot.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"

namespace ember {
namespace {

class UIViewControllerTest : public UITest {
protected:
    UIViewControllerTest() {
        vantel::VantelStaticData::Get().SetShared(SharedTables());
        Make<UserInfoManager>();
        Show(R"(<UIViewController name="views"/>)");
        views = &UIViewController::Instance();
        Step();
    }

    float BottomHeight() { return Shown("BottomPanelRt").GetComponent<RectTransform>()->Height(); }

    UIViewController* views = nullptr;
};

TEST_F(UIViewControllerTest, AMainSceneWithoutAFightHasItsViewsAtOnce) {
    EXPECT_TRUE(views->IsInitialized());
    EXPECT_TRUE(Shown("tabMenu").ActiveSelf());
    EXPECT_TRUE(views->GetNode().FindDescendant("tabCharacter")->ActiveSelf());
    EXPECT_TRUE(views->GetNode().FindDescendant("tabShop")->ActiveSelf());
    EXPECT_NE(views->View(MainTabType::MENU), nullptr);
    EXPECT_NE(views->View(MainTabType::CHARACTER), nullptr);
    EXPECT_NE(views->View(MainTabType::SHOP), nullptr);
}

TEST_F(UIViewControllerTest, TheBottomAreaFollowsTheShapeOfTheScreen) {
    struct Case {
        int width;
        int height;
        bool isEmpty;
        float bottom;
    };
    const Case cases[] = {
        {1080, 1920, false, 1040},
        {1080, 1920, true, 110},
        {1080, 2340, false, 960 * (2340.f / 1080.f) / (16.f / 9.f) + 80},
    };
    for (const Case& c : cases) {
        Screen::SetOffscreenSize(c.width, c.height);
        views->UpdateView(c.isEmpty);
        EXPECT_NEAR(BottomHeight(), c.bottom, 0.5f) << c.width << "x" << c.height;
    }
}

TEST_F(UIViewControllerTest, TheFightersStandOnTheBottomOfTheBattleAreaOverTheTabs) {
    Screen::SetOffscreenSize(1080, 1920);
    const auto ground = [] { return Shown("FightGround").GetComponent<RectTransform>()->WorldRect().y; };
    views->OnMainTabBtnClick(MainTabType::EMPTY);
    EXPECT_NEAR(ground(), 110 + 160, 0.5f);
    views->OnMainTabBtnClick(MainTabType::CHARACTER);
    EXPECT_NEAR(ground(), 1040 + 160, 0.5f);
}

TEST_F(UIViewControllerTest, EachViewMovesTheFightersFromWhereTheyStandOverItsTabs) {
    Screen::SetOffscreenSize(1080, 1920);
    const auto ground = [] {
        return Shown("FightGround").GetComponent<RectTransform>()->AnchoredPosition().y;
    };
    struct Case {
        MainTabType tab;
        float height;
    };
    // The skill bar hides the compact skill list and lowers them into its room; the others keep the list.
    const Case cases[] = {{MainTabType::NONE, 160 - 80}, {MainTabType::MENU, 160 + 35},
                          {MainTabType::SHOP, 160 + 35}, {MainTabType::CHARACTER, 160},
                          {MainTabType::EMPTY, 160},     {MainTabType::NONE, 160 - 80}};
    for (const Case& c : cases) {
        views->OnMainTabBtnClick(c.tab);
        EXPECT_NEAR(ground(), c.height, 0.5f) << static_cast<int>(c.tab);
    }
}

TEST_F(UIViewControllerTest, ATabShowsItsViewAndHidesTheOthers) {
    views->OnMainTabBtnClick(MainTabType::MENU);
    views->OnMainTabBtnClick(MainTabType::MENU);
    EXPECT_TRUE(views->View(MainTabType::MENU)->ActiveSelf());
    views->OnMainTabBtnClick(MainTabType::EMPTY);
    EXPECT_FALSE(views->View(MainTabType::MENU)->ActiveSelf());
}

TEST_F(UIViewControllerTest, EveryTabOpensItsOwnView) {
    for (MainTabType tab : {MainTabType::CHARACTER, MainTabType::ITEM, MainTabType::SKILL, MainTabType::DOLL,
                            MainTabType::SHOP, MainTabType::MENU}) {
        views->OnMainTabBtnClick(tab);
        EXPECT_TRUE(views->View(tab)->ActiveSelf()) << static_cast<int>(tab);
    }
}

TEST_F(UIViewControllerTest, TheMailIsAskedAtMostEvery30Seconds) {
    *MailRedDot::NeedRedDot = false;
    views->AsyncCheckNewMail();
    const std::optional<DateTime> first = *UIViewController::NextNewMailCheckTime;
    ASSERT_TRUE(first);
    StepSeconds(1);
    views->AsyncCheckNewMail();
    const std::optional<DateTime> second = *UIViewController::NextNewMailCheckTime;
    ASSERT_TRUE(second);
    EXPECT_GT(*second, *first);
    StepSeconds(10);
    views->AsyncCheckNewMail();
    EXPECT_EQ(*UIViewController::NextNewMailCheckTime, second);
}

}  // namespace
}  // namespace ember
