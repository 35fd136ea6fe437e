/*
 * Taps the portrait in the top status bar and expects the character's popup to open and show the
 * player's name.
 */
#include <gtest/gtest.h>

#include "tests/screens/refusals/RefusalWorld.h"

namespace ember {
namespace {

TEST(StatusBarPortraitTest, ThePortraitOverTheFightOpensTheCharacterDetails) {
    RefusalWorld world;
    world.Run("tap UIGamePanel/TopStatusBar/CharacterIcon");
    world.Run("until UICharacterInfoPopup 5");
    world.Run("expect UICharacterInfoPopup/UserNameText Demon0001");
}

}  // namespace
}  // namespace ember
