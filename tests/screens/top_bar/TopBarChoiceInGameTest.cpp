#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "screens/hud/UIGamePanel.h"
#include "screens/hud/UIResValue.h"
#include "screens/hud/UITopStatusBar.h"
#include "tests/screens/refusals/RefusalWorld.h"

namespace ember {
namespace {

constexpr int64_t GOLD = 100;
constexpr int64_t BLUE_GEM = 101;
constexpr int64_t RED_GEM = 102;

/// What the main screen's bar counts, from its top counter down.
std::vector<int64_t> CountedOnTheBar() {
    Node& bar = UIGamePanel::Find()->GetTopStatusBar().GetNode();
    std::vector<int64_t> ids;
    for (const char* name : {"resValue1", "resValue2", "resValue3"}) {
        ids.push_back(bar.FindDescendant(name)->GetComponent<UIResValue>()->ItemId);
    }
    return ids;
}

TEST(TopBarChoiceInGameTest, TheBarsCurrenciesOpenTheChoiceAndTheBarCountsWhatWasChosenAtOnce) {
    RefusalWorld world;
    EXPECT_EQ(CountedOnTheBar(), (std::vector<int64_t>{GOLD, BLUE_GEM, 108}));

    world.Run("tap UIGamePanel/TopStatusBar/resValue1");
    world.Run("reach UIChangeTopBarResPopup/place1 5");
    world.Run("tap UIChangeTopBarResPopup/place1");
    world.Run(R"(reach "text=Red Gem" 5)");
    world.Run("tap text=Red Gem");
    world.Run("tap UIChangeTopBarResPopup/OkButton");
    world.Run("gone UIChangeTopBarResPopup 5");

    EXPECT_EQ(CountedOnTheBar(), (std::vector<int64_t>{GOLD, BLUE_GEM, RED_GEM}));
}

}  // namespace
}  // namespace ember
