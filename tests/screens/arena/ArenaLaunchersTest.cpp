#include <gtest/gtest.h>

#include "core/input/InputManager.h"
#include "player/models/arena/Arena.h"
#include "player/rules/items/ItemRules.h"
#include "tables/types/LogSourceType.h"
#include "tests/screens/profiles/SheetTest.h"
#include "tests/support/Notices.h"
#include "tests/support/UITest.h"

namespace ember {
namespace {

constexpr int RED_GEM = 102;
constexpr int PRICE = 50;
constexpr const char* NOT_LOADED = "This player's details could not be loaded.";

/// Both arenas' launchers load the two sides before asking the server to open the fight.
class ArenaLaunchersTest : public SheetTest {
protected:
    ArenaLaunchersTest() { user->Items().AddItemCount(RED_GEM, Decimal(PRICE), LogSourceType::Arena); }
};

TEST_F(ArenaLaunchersTest, AFailedLoadStopsBeforeTheStartAndSpendsNothing) {
    const struct {
        const char* answer;
        int status;
    } failures[] = {{R"({"data": {"sub_)", 200},
                    {"", 500},
                    {R"({"guildName":"x"})", 200},
                    {R"({"successCode": 3})", 200}};
    for (const auto& [answer, status] : failures) {
        network->Answer(VIEW_URL, answer, status);
        Await(sheet->OnClickArenaChallenge(OTHER, RED_GEM, PRICE, false));
        Await(sheet->OnClickServerArenaChallenge(OTHER, 0, RED_GEM, PRICE, false));
        EXPECT_TRUE(network->Sent("/arena/7/battle-start").empty()) << answer;
        EXPECT_TRUE(network->Sent("/battle/start").empty()) << answer;
        EXPECT_EQ(user->Items().GetItemCount(RED_GEM), Decimal(PRICE)) << answer;
        EXPECT_FALSE(Player::Arena::IsArena.Get()) << answer;
        EXPECT_FALSE(InputManager::IsLocked()) << answer;
        EXPECT_TRUE(UITest::IsTextShown(NOT_LOADED)) << answer;
    }
}

/// A start that the server refuses, after both sides loaded, spends nothing and leaves no fight's mark.
TEST_F(ArenaLaunchersTest, ARefusedStartSpendsNothingAndMarksNoFight) {
    network->Answer(VIEW_URL, ViewOf("Wolf"));
    network->Answer("/arena/7/battle-start", R"({"successCode": 3})");
    network->Answer("/server-arena/7/battle/start", R"({"successCode": 3})");
    Await(sheet->OnClickArenaChallenge(OTHER, RED_GEM, PRICE, false));
    Await(sheet->OnClickServerArenaChallenge(OTHER, 0, RED_GEM, PRICE, false));
    EXPECT_EQ(network->Sent("/arena/7/battle-start").size(), 1U);
    EXPECT_EQ(network->Sent("/server-arena/7/battle/start").size(), 1U);
    EXPECT_EQ(user->Items().GetItemCount(RED_GEM), Decimal(PRICE));
    EXPECT_FALSE(Player::Arena::IsArena.Get());
    EXPECT_EQ(*Player::Arena::TargetCharacterId, -1);
    EXPECT_FALSE(game->EndPanelOn);
    EXPECT_FALSE(InputManager::IsLocked());
}

/// A start that the server refuses says so: the tap that dimmed the screen for the loads is not left
/// unanswered.
TEST_F(ArenaLaunchersTest, ARefusedStartSaysSo) {
    network->Answer(VIEW_URL, ViewOf("Wolf"));
    network->Answer("/arena/7/battle-start", R"({"successCode": 3})");
    network->Answer("/server-arena/7/battle/start", R"({"successCode": 3})");
    Await(sheet->OnClickArenaChallenge(OTHER, -1, 0, false));
    EXPECT_NE(LastNotice(), "") << "arena";
    // Past the first notice.
    StepSeconds(10);
    Await(sheet->OnClickServerArenaChallenge(OTHER, 0, -1, 0, false));
    EXPECT_NE(LastNotice(), "") << "server arena";
}

}  // namespace
}  // namespace ember
