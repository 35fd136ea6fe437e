#include <gmock/gmock.h>

#include "engine/async/Ref.h"
#include "player/models/beast_demon/BeastDemonCache.h"
#include "screens/beast_demon/UIBeastDemonPromotePanel.h"
#include "tests/screens/refusals/GrowthSetUps.h"
#include "tests/screens/refusals/RefusalWorld.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {
namespace {

/// The first heroic kind of the shipped tables.
constexpr int HEROIC_KIND = 6;
constexpr int HEROIC_PROMOTION_MATERIALS = 3;
constexpr int LEGENDARY = 5;

/// A player with three heroic beast demons promotes them by taps into a legendary one, which chat announces
/// and the replace tab then lists, against the local backend and the shipped tables.
TEST(LegendaryBeastDemonWalkTest, ThreeHeroicOnesPromoteIntoALegendaryOneThatTheReplaceTabLists) {
    RefusalWorld world;
    world.Prepare([] {
        GrowthSetUps::OpenTheBeastDemons();
        RefusalWorld::GiveBeastDemons(HEROIC_KIND, HEROIC_PROMOTION_MATERIALS);
    });
    for (const char* step :
         {"tap text=Menu", "scroll BtnListView -2", "tap text=Carriage", "tap \"text=Beast Demons\"",
          "tap UICarriagePanel/_buttonBeastDemonPromote", "tap UIBeastDemonPromotePanel/tabs/Tab[2]",
          "tap UIBeastDemonPromotePanel/_buttonAutoChoice", "tap UIBeastDemonPromotePanel/_buttonPromote",
          "tap UIConfirmPopup/first"}) {
        world.Run(step);
        world.Run("wait 0.5");
    }
    world.Run("until UIBulkBeastDemonResultPopup 10");
    world.Run("wait 3");
    world.Run("tap UIBulkBeastDemonResultPopup/_buttonClose");
    world.Run("wait 0.5");
    world.Run("tap UIBeastDemonPromotePanel/tabs/Tab[3]");
    world.Run("wait 0.5");

    const Ref<UIBeastDemonPromotePanel> panel = UIManagedPanel::Get<UIBeastDemonPromotePanel>();
    ASSERT_EQ(panel->Listed().size(), 1u);
    EXPECT_EQ(panel->Listed().front()->Grade(), LEGENDARY);
    EXPECT_THAT(RefusalWorld::ChatLines(),
                testing::Contains(testing::HasSubstr(std::to_string(panel->Listed().front()->Id()))));
    world.Run("tap UIBeastDemonPromotePanel/_listView/ViewBeastDemonSlot");
    world.Run("wait 0.5");
    world.Run("expect UIBeastDemonPromotePanel/_buttonReplace/cost 100");
}

}  // namespace
}  // namespace ember
