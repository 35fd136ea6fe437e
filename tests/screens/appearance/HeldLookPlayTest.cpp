/*
 * Plays the upgrade of a special look as scripted commands in a whole running game, once granted
 * and once refused. Each test gives the copies while the world is prepared, walks to the look
 * through the character screen and reads the cost text.
 */
#include <gtest/gtest.h>

#include "tests/screens/refusals/RefusalWorld.h"

namespace ember {
namespace {

/// Copies for the first two upgrades of the look that the popup lists first.
constexpr int COPIES = 3;

TEST(HeldLookPlayTest, AHeldLookShowsItsCopiesWholeAndGrows) {
    RefusalWorld world;
    world.Prepare([] { RefusalWorld::GiveSpecialLook(COPIES); });
    // The first upgrade costs one of the three copies and the next costs two, so the text goes
    // from 3/1 to 2/2.
    for (const char* line :
         {"tap text=Character", "tap tabPromotion", "tap UICharacterView/ChangeAppearanceBtn",
          "tap UIChangeAppearancePopup/specialTab", "tap UIChangeAppearancePopup/UICharacterIcon",
          "expect UIChangeAppearancePopup/_textCost 3/1", "tidy",
          "tap UIChangeAppearancePopup/_buttonUpgrade", "wait 1",
          "expect UIChangeAppearancePopup/_textCost 2/2", "tidy"}) {
        world.Run(line);
    }
}

TEST(HeldLookPlayTest, ARefusedUpgradeSaysSoAndKeepsTheCopies) {
    RefusalWorld world;
    world.Prepare([] { RefusalWorld::GiveSpecialLook(COPIES); });
    // Answers are held back only once the look is chosen, so the refusal meets the upgrade and not
    // an earlier request.
    for (const char* line :
         {"tap text=Character", "tap tabPromotion", "tap UICharacterView/ChangeAppearanceBtn",
          "tap UIChangeAppearancePopup/specialTab", "tap UIChangeAppearancePopup/UICharacterIcon",
          "hold-answers on", "tap UIChangeAppearancePopup/_buttonUpgrade", "answer refused"}) {
        world.Run(line);
    }
    world.Settle();
    EXPECT_EQ(RefusalWorld::LastNotice(), "The look could not be upgraded. Nothing was used.");
    // The refused upgrade took no copy and no level, so both numbers stand as before.
    world.Run("expect UIChangeAppearancePopup/_textCost 3/1");
}

}  // namespace
}  // namespace ember
