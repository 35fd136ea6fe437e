#include "core/options/OptionManager.h"
#include "player/UserInfoManager.h"
#include "screens/hud/UIMainTabView.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/controls/UITabButton.h"

namespace ember {
namespace {

class UIMainTabViewTest : public UITest {
protected:
    UIMainTabViewTest() {
        vantel::VantelStaticData::Get().SetShared(SharedTables());
        Make<UserInfoManager>();
        Show(R"(<Column><UIMainTabView name="tabView"/></Column>)");
        tabs = Shown("tabView").GetComponent<UIMainTabView>();
    }

    void Unlock(bool isUnlocked) {
        OptionManager::SetOption(OptionType::TURN_ON_SKILL_UI_LOCK, isUnlocked ? 1 : 0);
    }

    void ShowOn(MainTabType current) {
        tabs->Show([this](MainTabType tab) { told.push_back(tab); });
        tabs->SetCurTabType(current);
        told.clear();
    }

    bool IsMarked(std::string_view tab) {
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

TEST_F(UIMainTabViewTest, ATapOnATabAppliesItsRule) {
    Unlock(false);
    ShowOn(MainTabType::NONE);
    tabs->GetNode().FindDescendant("tabMenu")->SetActive(true);
    Tap("tabMenu");
    EXPECT_EQ(tabs->CurTabType(), MainTabType::MENU);
    Tap("tabMenu");
    EXPECT_EQ(tabs->CurTabType(), MainTabType::NONE);
}

}  // namespace
}  // namespace ember
