/*
 * Plays the end of an event dungeon through the game manager and checks what goes to the server,
 * what the user is paid and when the game goes back to stage selection. The fixture fills the
 * event dungeon's static cache and puts one wounded boss on the monster list, from which the score
 * is worked out. A clear posts to a network with a prepared reply, and the handler registered in
 * the fixture collects the stage selections that follow. Tests that call Clear set the network's
 * reply first.
 */
#include <gtest/gtest.h>

#include "battle/actors/GameMonster.h"
#include "battle/flow/EventDungeonStage.h"
#include "engine/json/JsonValue.h"
#include "player/models/event_dungeon/EventDungeon.h"
#include "player/rules/items/ItemRules.h"
#include "screens/results/UIBulkGridResultPopup.h"
#include "tables/shared/SummonEventRows.h"
#include "tests/screens/profiles/SheetTest.h"
#include "tests/support/Notices.h"
#include "ui/events/EventData.h"
#include "ui/events/UIEventManager.h"

namespace ember {
namespace {

constexpr const char* CLEAR = "/summon-event/7/dungeon-clear";
constexpr int EVENT = 4;
constexpr int SCORE_PER_WAVE = 100;
constexpr int64_t GOLD = 100;
constexpr int64_t UNKNOWN_ITEM = 99'999'999;
constexpr const char* DID_NOT_GO_THROUGH = "That did not go through. Please try again.";

/// The end of an event dungeon's fight against a boss on its third wave, half of it taken.
class EventDungeonStageTest : public SheetTest {
protected:
    EventDungeonStageTest() {
        vantel::SummonEventDungeonData row;
        row.eventId = EVENT;
        row.scorePerWave = SCORE_PER_WAVE;
        *Player::EventDungeon::CurrentEventDungeonCache = Player::EventDungeon::EventDungeonCache(row);
        *Player::EventDungeon::Type = 1;
        boss = Node::Create("Boss", &game->GetNode())->AddComponent<GameMonster>();
        boss->IsBoss = true;
        // On its third wave the boss has two waves behind it, worth 2 x 100, and the half of its
        // HP that is gone adds half of 99, 49.5, which rounds to the even 50: 250 in all.
        boss->WaveLevel = 3;
        boss->MaxHp = 1000;
        boss->CurHp = 500;
        game->MonsterList().push_back(boss);
        UIEventManager::Register(UIEventType::EVENT_STAGE_SELECT, game,
                                 [this](const StageSelectEventData& data) { selections.push_back(data); });
    }

    void Clear() {
        game->AsyncGetSummonEventDungeonClear();
        // The post is asynchronous, so half a second of frames lets the answer arrive and its
        // rewards, notice or popup take effect before the test looks.
        StepSeconds(0.5);
    }

    GameMonster* boss = nullptr;
    std::vector<StageSelectEventData> selections;
};

TEST_F(EventDungeonStageTest, TheClearPostsTheScoreAndTheTryAndGrantsWhatTheItemTableKnows) {
    network->Answer(CLEAR, R"({"successCode":0,"rewardBundles":[{"itemId":100,"itemCount":500},
                                                                  {"itemId":99999999,"itemCount":1}]})");
    // The user may hold gold already, so the grant is checked as a difference of 500. The item
    // without a row stays at 0 and does not stop the gold beside it.
    const Decimal gold = user->Items().GetItemCount(GOLD);
    Clear();

    const std::vector<HttpRequest> sent = network->Sent(CLEAR);
    ASSERT_EQ(sent.size(), 1u);
    const JsonValue body = JsonValue::Parse(sent.back().body);
    EXPECT_EQ(body.At("eventId").As<int>(), EVENT);
    EXPECT_DOUBLE_EQ(body.At("score").As<double>(), 250) << "two waves and half of 99, to the even 50";
    EXPECT_EQ(body.At("type").As<int>(), 1);
    EXPECT_EQ(user->Items().GetItemCount(GOLD), gold + Decimal(500));
    EXPECT_EQ(user->Items().GetItemCount(UNKNOWN_ITEM), Decimal(0));
    const Ref<UIBulkStageMoveResultPopup> result = UIManagedPanel::Get<UIBulkStageMoveResultPopup>();
    ASSERT_TRUE(result->ActiveInHierarchy());
    EXPECT_TRUE(selections.empty()) << "the game goes back once the result closes";
    result->OnBackBtnClick();
    ASSERT_EQ(selections.size(), 1u);
    EXPECT_TRUE(selections.back().IsRetry);
}

TEST_F(EventDungeonStageTest, ARefusedClearTellsWhyAndGoesBackWithoutRewards) {
    struct Case {
        int code;
        std::string notice;
    };
    for (const Case& each : std::vector<Case>{
             {2, "No tries are left today."}, {3, "The event is not open."}, {9, DID_NOT_GO_THROUGH}}) {
        network->Answer(CLEAR, R"({"successCode":)" + std::to_string(each.code) + "}");
        // Emptied for each case, because the handler appends and the check below expects exactly
        // one selection per refusal.
        selections.clear();
        const Decimal gold = user->Items().GetItemCount(GOLD);
        Clear();
        EXPECT_EQ(LastNotice(), each.notice) << each.code;
        EXPECT_EQ(selections.size(), 1u) << each.code;
        EXPECT_EQ(user->Items().GetItemCount(GOLD), gold);
        StepSeconds(5);
    }
}

// The fight's score is lost whatever the reason, so the player hears that it did not count.
TEST_F(EventDungeonStageTest, AClearLostOnTheLineStillSaysItDidNotCount) {
    network->Drop(CLEAR);
    Clear();
    EXPECT_EQ(LastNotice(), DID_NOT_GO_THROUGH);
    EXPECT_EQ(selections.size(), 1u);
}

TEST_F(EventDungeonStageTest, AGiveUpAsksNothingOfTheServerAndGoesBack) {
    game->SurrenderEventDungeon();
    Step();
    EXPECT_TRUE(network->Sent(CLEAR).empty());
    ASSERT_EQ(selections.size(), 1u);
    EXPECT_TRUE(selections.back().IsRetry);
    EXPECT_EQ(selections.back().AutoPlayCount, 0);
}

TEST_F(EventDungeonStageTest, WithoutABossTheScoreCountsNoWave) {
    // The monster stays on the list with its wave and HP. Losing the boss flag alone takes the
    // score from 250 to 0.
    boss->IsBoss = false;
    EXPECT_EQ(EventDungeonStage::GetEventDungeonScore(*game), 0);
}

}  // namespace
}  // namespace ember
