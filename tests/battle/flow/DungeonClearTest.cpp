#include <gtest/gtest.h>

#include "player/models/ego/Ego.h"
#include "player/models/soul/Soul.h"
#include "screens/results/UIBulkGridResultPopup.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/EgoRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tests/screens/profiles/SheetTest.h"

namespace ember {
namespace {

constexpr const char* CLEAR_ONE = "/soul/7/dungeon/clear/";
constexpr const char* CLEAR_MANY = "/soul/7/dungeon/clear/v2/";
constexpr const char* CLEAR_EGO = "/ego/7/dungeon/clear/";
constexpr const char* NOTHING_RECEIVED = R"({"receivedBundles":[]})";
/// Longer than the shipped countdown of the soul tower's result.
constexpr double PAST_THE_COUNTDOWN = 6;
/// Enough for the server's answer to arrive.
constexpr double ANSWER_SECONDS = 0.5;

using DungeonClearTest = SheetTest;

// An automatic run clears its floors through the bulk clear, and goes on only once its result has closed.
TEST_F(DungeonClearTest, ABulkClearsResultClosesItselfAndASingleClearsWaitsForThePlayer) {
    network->Answer(CLEAR_MANY, NOTHING_RECEIVED);
    bool bulkClosed = false;
    Player::Soul::AsyncDungeonClear(std::vector<int>{1, 0, 0}, [&] { bulkClosed = true; });
    StepSeconds(ANSWER_SECONDS);
    const Ref<UIBulkGridResultPopup> grid = UIManagedPanel::Get<UIBulkGridResultPopup>();
    ASSERT_TRUE(grid->ActiveInHierarchy());
    EXPECT_TRUE(grid->IsCountingDown());
    StepSeconds(PAST_THE_COUNTDOWN);
    EXPECT_FALSE(grid->ActiveInHierarchy());
    EXPECT_TRUE(bulkClosed);

    network->Answer(CLEAR_ONE, NOTHING_RECEIVED);
    bool singleClosed = false;
    Player::Soul::AsyncDungeonClear([&] { singleClosed = true; });
    StepSeconds(ANSWER_SECONDS);
    const Ref<UIBulkUpgradeResultPopup> result = UIManagedPanel::Get<UIBulkUpgradeResultPopup>();
    ASSERT_TRUE(result->ActiveInHierarchy());
    StepSeconds(PAST_THE_COUNTDOWN);
    EXPECT_TRUE(result->ActiveInHierarchy());
    EXPECT_FALSE(singleClosed);
    result->OnBackBtnClick();
    EXPECT_TRUE(singleClosed);
}

TEST_F(DungeonClearTest, AnEgoFloorsResultClosesItselfAndTheRunGoesOn) {
    network->Answer(CLEAR_EGO, R"({"rewardAmount":5})");
    bool closed = false;
    Player::Ego::AsyncEgoDungeonClear([&] { closed = true; });
    StepSeconds(ANSWER_SECONDS);
    const Ref<UIBulkStageMoveResultPopup> result = UIManagedPanel::Get<UIBulkStageMoveResultPopup>();
    ASSERT_TRUE(result->ActiveInHierarchy());
    EXPECT_TRUE(result->IsCountingDown());
    StepSeconds(PAST_THE_COUNTDOWN);
    EXPECT_FALSE(result->ActiveInHierarchy());
    EXPECT_TRUE(closed);
}

TEST_F(DungeonClearTest, AnAutomaticEgoRunFightsTheLevelAfterTheOneItWon) {
    Player::Ego::egoDungeonCache->SetMaxClearLevel(0);
    *Player::Ego::CurentDungeonData = SharedData().egoDungeonData[0];
    network->Answer(CLEAR_EGO, R"({"rewardAmount":20,"maxClearLevel":1})");
    game->SetAutoStageBossMode(true);

    game->ShowEgoDungeonResultPopup();
    StepSeconds(ANSWER_SECONDS + PAST_THE_COUNTDOWN);

    ASSERT_TRUE(Player::Ego::CurentDungeonData->has_value());
    EXPECT_EQ((*Player::Ego::CurentDungeonData)->level, 2);
    EXPECT_EQ(Player::Ego::egoDungeonCache->MaxClearLevel(), 1);
}

}  // namespace
}  // namespace ember
