/*
 * Checks the arena shortcut icon on its own, built from a one-line template over the shipped
 * tables with no arena window around it. The fixture finds the icon once, and a test then drives
 * it directly, by its activation call or by a tap.
 */
#include <gtest/gtest.h>

#include "core/resources/ResourceManager.h"
#include "engine/scene/Node.h"
#include "player/UserInfoManager.h"
#include "screens/arena/UIArenaIcon.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/ContentsRows.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

class UIArenaIconTest : public UITest {
protected:
    UIArenaIconTest() {
        UseShippedTables();
        Make<ResourceManager>();
        Show(R"(<ShortcutButton name="arena" class="UIArenaIcon" icon="qx_ui_icon_arena"/>)");
        // The icon may already be hidden at this point, so inactive nodes are searched too;
        // front() needs at least one match.
        icon = Node::FindComponents<UIArenaIcon>(Inactive::INCLUDE).front();
    }

    UserInfoManager& user = *Make<UserInfoManager>();
    UIArenaIcon* icon = nullptr;
};

TEST_F(UIArenaIconTest, AServerArenaSwitchedOffByTheServerHidesTheIconAndAsksNothing) {
    // The flag is a lock: true closes the server arena.
    Edit(vantel::VantelStaticData::Get().Shared().contentsLock, [](auto& lock) { lock.serverArena = true; });
    icon->SetActiveIcon(true);
    StepSeconds(2);
    EXPECT_FALSE(icon->IsActive());
    EXPECT_FALSE(icon->HasRedDot()) << "an icon that never showed wants no first use";
}

TEST_F(UIArenaIconTest, ATapWhileTheContentIsClosedOpensNothing) {
    icon->OnClick();
    Step();
    EXPECT_EQ(UIPanelStackManager::Instance().GetLastPanel(), nullptr);
}

}  // namespace
}  // namespace ember
