#include <gtest/gtest.h>

#include "tests/screens/refusals/RefusalWorld.h"

namespace ember {
namespace {

/// Copies for the first two upgrades of the look that the popup lists first.
constexpr int COPIES = 3;

TEST(HeldLookPlayTest, AHeldLookShowsItsCopiesWholeAndGrows) {
    RefusalWorld world;
    world.Prepare([] { RefusalWorld::GiveSpecialLook(COPIES); });
    for (const char* line :
         {"tap text=Character", "tap tabPromotion", "tap UICharacterView/ChangeAppearanceBtn",
          "tap UIChangeAppearancePopup/specialTab", "tap UIChangeAppearancePopup/UICharacterIcon",
          "expect UIChangeAppearancePopup/_textCost 3/1", "tidy",
          "tap UIChangeAppearancePopup/_buttonUpgrade", "wait 1",
          "expect UIChangeAppearancePopup/_textCost 2/2", "tidy"}) {
        world.Run(line);
    }
}

}  // namespace
}  // namespace ember
