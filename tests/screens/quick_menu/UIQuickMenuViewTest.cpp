#include "player/UserInfoManager.h"
#include "screens/hud/UISleepMode.h"
#include "screens/hud/UIViewController.h"
#include "screens/quick_menu/UIQuickMenuView.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"

namespace ember {
namespace {

class UIQuickMenuViewTest : public UITest {
protected:
    UIQuickMenuViewTest() {
        vantel::VantelStaticData::Get().SetShared(SharedTables());
        Make<UserInfoManager>();
        Show(R"(<UIViewController name="views"/>)");
        Step();
        views = &UIViewController::Instance();
        menu = static_cast<UIQuickMenuView*>(views->QuickMenuView());
        menu->Show();
        Step();
    }

    UIQuickMenuViewSlot& SlotOf(QuickMenuType type) {
        Show(R"(<UIQuickMenuViewSlot name="slot"/>)");
        auto* slot = Shown("slot").GetComponent<UIQuickMenuViewSlot>();
        slot->SetUI(type, {});
        return *slot;
    }

    UIViewController* views = nullptr;
    UIQuickMenuView* menu = nullptr;
};

TEST_F(UIQuickMenuViewTest, TheGridListsOnlyWhatCanBeOpened) {
    EXPECT_EQ(menu->SortedTypeList(),
              (std::vector<QuickMenuType>{
                  QuickMenuType::ARTICLE, QuickMenuType::MAIL, QuickMenuType::MISSION_PANEL,
                  QuickMenuType::EVENT, QuickMenuType::ATTENDANCE, QuickMenuType::SIEGE_INFO,
                  QuickMenuType::RANKING, QuickMenuType::BattleField, QuickMenuType::Arena,
                  QuickMenuType::ORB, QuickMenuType::ALCHEMY, QuickMenuType::BLACK_MARKET,
                  QuickMenuType::RELIC, QuickMenuType::COOKING, QuickMenuType::EXCHANGE,
                  QuickMenuType::FRIEND_INVITE, QuickMenuType::OPTION, QuickMenuType::SLEEP_MODE}));
    for (QuickMenuType type : {QuickMenuType::CAFE, QuickMenuType::CHEAT, QuickMenuType::DISCORD}) {
        EXPECT_FALSE(UIQuickMenuView::IsListed(type)) << static_cast<int>(type);
    }
    EXPECT_EQ(menu->GetQuickMenuBtn(QuickMenuType::ShockTroop), nullptr);
    EXPECT_NE(menu->GetQuickMenuBtn(QuickMenuType::SLEEP_MODE), nullptr);
}

TEST_F(UIQuickMenuViewTest, TheGuildWaitsForLevel150) {
    // It joins the grid only once it opens, so that the early grid keeps its places.
    EXPECT_FALSE(UIQuickMenuView::IsListed(QuickMenuType::Guild));
    menu->OnBtnClick(SlotOf(QuickMenuType::Guild));
    EXPECT_EQ(WordsOf("RootNotice"), "Opens at level 150.");
}

TEST_F(UIQuickMenuViewTest, SleepModeFromTheMenuOpensTheNormalScreen) {
    menu->OnBtnClick(SlotOf(QuickMenuType::SLEEP_MODE));
    UISleepMode& sleep = views->SleepMode();
    EXPECT_TRUE(sleep.ActiveSelf());
    EXPECT_TRUE(sleep.IsSleepMode());
    EXPECT_FALSE(sleep.IsScreenHided());
}

}  // namespace
}  // namespace ember
