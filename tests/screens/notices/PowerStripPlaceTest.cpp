#include "engine/scene/Node.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "screens/hud/UIMainTabView.h"
#include "screens/hud/UIViewController.h"
#include "screens/notices/UINoticeUserPower.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/events/EventData.h"
#include "ui/events/UIEventManager.h"

namespace ember {
namespace {

/// The main scene's display and its power strip, wired as the scene wires them.
class PowerStripPlaceTest : public UITest {
protected:
    PowerStripPlaceTest() {
        vantel::VantelStaticData::Get().SetShared(SharedTables());
        Make<UserInfoManager>();
        Show(R"(<Rect anchor="fill">
                  <Rect name="mainView" anchor="fill"><UIViewController/></Rect>
                  <UINoticeUserPower Ceiling="mainView/hudTop" Floor="mainView/hudBottom"/>
                </Rect>)")
            ->FindDescendant("UINoticeUserPower")
            ->GetComponent<UINoticeUserPower>()
            ->Init();
        Step();
    }

    static Rect RectOf(std::string_view name) { return RectTransform::Of(Shown(name)).WorldRect(); }
};

// With no popup open the strip stands over the fight, between the display's top and its bottom, and leaves
// the open view and its tabs uncovered.
TEST_F(PowerStripPlaceTest, WithNoPopupTheStripStandsOverTheFightClearOfTheOpenView) {
    for (const MainTabType tab : {MainTabType::CHARACTER, MainTabType::NONE}) {
        UIViewController::Instance().OnMainTabBtnClick(tab);
        Step();
        UIEventManager::Call(UIEventType::UPDATE_USER_POWER, UpdateUserPowerEventData{10, 20});
        Step();
        Step();
        const Rect strip = RectOf("RootPower");
        const float fightMiddle = (RectOf("hudTop").YMin() + RectOf("hudBottom").YMax()) / 2;
        EXPECT_NEAR(strip.Center().y, fightMiddle, 1) << static_cast<int>(tab);
        EXPECT_GT(strip.YMin(), RectOf("BottomPanelRt").YMax()) << static_cast<int>(tab);
    }
}

}  // namespace
}  // namespace ember
