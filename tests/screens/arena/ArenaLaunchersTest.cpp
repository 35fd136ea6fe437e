#include <gtest/gtest.h>

#include "battle/GameManager.h"
#include "core/input/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "engine/scene/Node.h"
#include "player/UserInfoManager.h"
#include "player/models/arena/Arena.h"
#include "player/rules/items/ItemRules.h"
#include "screens/profiles/UIEnemyCharacterInfoPopup.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/types/LogSourceType.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"

namespace ember {
namespace {

constexpr const char* VIEW_URL = "/data/common/target/";
constexpr int OTHER = 42;
constexpr int RED_GEM = 102;
constexpr int PRICE = 50;

/// Both arenas' launchers load the two sides before asking the server to open the fight.
class ArenaLaunchersTest : public SessionTest {
protected:
    ArenaLaunchersTest() {
        vantel::VantelStaticData::Get().SetShared(SharedTables());
        LoadShippedTables();
        MakePopupManagers();
        Make<ResourceManager>();
        game = Node::Create("Game")->AddComponent<GameManager>();
        Step();
        game->StopAllRoutines();
        sheet = UIManagedPanel::Get<UIEnemyCharacterInfoPopup>();
        user->Items().AddItemCount(RED_GEM, Decimal(PRICE), LogSourceType::Arena);
    }

    Ref<UserInfoManager> user = Make<UserInfoManager>();
    GameManager* game = nullptr;
    Ref<UIEnemyCharacterInfoPopup> sheet;
};

TEST_F(ArenaLaunchersTest, AFailedLoadStopsBeforeTheStartAndSpendsNothing) {
    const struct {
        const char* answer;
        int status;
    } failures[] = {{R"({"guildName":"x"})", 200}, {R"({"successCode": 3})", 200}};
    for (const auto& [answer, status] : failures) {
        network->Answer(VIEW_URL, answer, status);
        Await(sheet->OnClickArenaChallenge(OTHER, RED_GEM, PRICE, false));
        Await(sheet->OnClickServerArenaChallenge(OTHER, 0, RED_GEM, PRICE, false));
        EXPECT_TRUE(network->Sent("/arena/7/battle-start").empty()) << answer;
        EXPECT_TRUE(network->Sent("/battle/start").empty()) << answer;
        EXPECT_EQ(user->Items().GetItemCount(RED_GEM), Decimal(PRICE)) << answer;
        EXPECT_FALSE(Player::Arena::IsArena.Get()) << answer;
        EXPECT_FALSE(InputManager::IsLocked()) << answer;
    }
}

}  // namespace
}  // namespace ember
