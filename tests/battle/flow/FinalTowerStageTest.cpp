#include <gtest/gtest.h>

#include "battle/GameManager.h"
#include "battle/actors/GamePlayer.h"
#include "core/input/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "engine/scene/Node.h"
#include "player/UserInfoManager.h"
#include "player/models/final_tower/FinalTower.h"
#include "player/rules/final_tower/FinalTowerRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/save/SaveLoadManager.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/mail/MailbundleManager.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/CurrencyRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tests/support/HeldUploads.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"

namespace ember {
namespace {

constexpr int64_t TICKET = FinalTowerRules::TICKET_ITEM_ID;
constexpr int64_t RED_GEM = 102;

/// The clear of a final tower floor, on the shipped floors: a ticket each, 50 red gems for the first ones.
class FinalTowerStageTest : public SessionTest {
protected:
    FinalTowerStageTest() {
        UseShippedTables();
        MailbundleManager::InitMailBundleCache(&SharedData().mailBundleData.Rows());
        Make<ResourceManager>();
        Node* root = Node::Create("Game");
        game = root->AddComponent<GameManager>();
        game->Player = Node::Create("Player", root)->AddComponent<GamePlayer>();
        Step();
        game->StopAllRoutines();
    }

    Ref<UserInfoManager> user = Make<UserInfoManager>();
    GameManager* game = nullptr;
};

TEST_F(FinalTowerStageTest, AClearWhoseTicketHasGoneCountsNoFloorAndPaysNothing) {
    Player::FinalTower::CurentDungeonId = 2;
    game->SetAutoStageBossMode(true);
    game->ShowFinalTowerResultPopup();
    EXPECT_EQ(Player::FinalTower::GetMaxClearDungeonId(), 0);
    EXPECT_EQ(user->Items().GetItemCount(RED_GEM), 0);
    EXPECT_FALSE(game->AutoStageBossMode());
}

TEST_F(FinalTowerStageTest, AClearPaysItsTicketAndRaisesTheBestFloorOnly) {
    user->Items().SetItem(TICKET, 2);
    Player::FinalTower::CurentDungeonId = 4;
    Player::FinalTower::SetMaxClearDungeonId(3);
    game->ShowFinalTowerResultPopup();
    EXPECT_EQ(Player::FinalTower::GetMaxClearDungeonId(), 5);
    EXPECT_EQ(user->Items().GetItemCount(TICKET), 1);
    EXPECT_EQ(user->Items().GetItemCount(RED_GEM), 50);

    Player::FinalTower::CurentDungeonId = 1;
    game->ShowFinalTowerResultPopup();
    EXPECT_EQ(Player::FinalTower::GetMaxClearDungeonId(), 5);
}

// With every floor cleared the run is over, so the next boss beaten by hand is not followed by the one after
// it.
TEST_F(FinalTowerStageTest, AnAutomaticClimbPastTheTopFloorTurnsTheModeOff) {
    user->Items().SetItem(TICKET, 2);
    const int floors = user->Rule<FinalTowerRules>().FloorCount();
    ASSERT_GT(floors, 0);
    Player::FinalTower::SetMaxClearDungeonId(floors);
    Player::FinalTower::CurentDungeonId = floors - 1;
    game->SetAutoStageBossMode(true);

    game->GoToNextFinalTowerStage();

    EXPECT_FALSE(game->AutoStageBossMode());
}

// A slow upload must not leave the player on a cleared floor with no foe and a stopped clock, where Give up
// says that the fight has not begun and any screen opened meanwhile lies under the late result.
TEST_F(FinalTowerStageTest, AClearHoldsTheInputUntilItsUploadAnswersAndThenShowsItsResult) {
    Make<InputManager>();
    HeldUploads& server = user->Services().Install<SaveServices, HeldUploads>();
    Make<SaveLoadManager>();
    user->Items().SetItem(TICKET, 1);
    Player::FinalTower::CurentDungeonId = 0;
    bool isResultShown = false;
    const Subscription heard = Player::FinalTower::OnDungeonChange->Subscribe([&] { isResultShown = true; });

    game->ShowFinalTowerResultPopup();
    Step(3);
    ASSERT_EQ(server.answers.size(), 1u);
    EXPECT_FALSE(isResultShown);
    EXPECT_TRUE(InputManager::IsLocked());

    server.answers[0].SetResult(false);
    Step();
    EXPECT_TRUE(isResultShown) << "a failed upload is retried later, and the result shows all the same";
    EXPECT_FALSE(InputManager::IsLocked());
    Player::FinalTower::OnDungeonChange->Unsubscribe(heard);
}

}  // namespace
}  // namespace ember
