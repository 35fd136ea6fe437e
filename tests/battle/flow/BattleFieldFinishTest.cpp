/*
 * Drives the end of a battle field or world battle field fight through the game and a scripted
 * network, and checks what is left afterwards. A finish may be refused, may follow a pause that
 * ran out, or may meet own data that cannot be read; in each case the input lock has to be gone.
 * The last test starts a real stage and follows its clock, to show that the seconds reported come
 * from the fight itself. Modes, score and caches are static, shared by both kinds of field, so the
 * tests set those they depend on before each finish.
 */
#include <gtest/gtest.h>

#include "battle/GameManager.h"
#include "battle/GameState.h"
#include "battle/actors/GamePlayer.h"
#include "battle/flow/StageEnding.h"
#include "battle/flow/StageStarts.h"
#include "core/input/InputManager.h"
#include "engine/async/Time.h"
#include "engine/json/Json.h"
#include "engine/json/JsonValue.h"
#include "engine/scene/Node.h"
#include "player/models/battle_field/BattleField.h"
#include "player/models/preset/Preset.h"
#include "player/models/world_battle_field/WorldBattleField.h"
#include "player/rules/stats/TotalStatRules.h"
#include "player/stats/StatSource.h"
#include "screens/battle_field/UIBattleFieldView.h"
#include "screens/battle_field/UIStopTimer.h"
#include "tables/GameVariables.h"
#include "tests/screens/profiles/SheetTest.h"
#include "tests/support/Notices.h"

namespace ember {
namespace {

using Player::BattleField;
using Player::WorldBattleField;

/// A battle field's fight, or a world battle field's, that has ended and waits for its finish to be posted.
class BattleFieldFinishTest : public SheetTest {
protected:
    // Preset 31 is the player's own equipped one, the one a finish has to return to. The own data
    // answers well by default; a test that wants it to fail replaces the answer.
    BattleFieldFinishTest() {
        game->Player = Node::Create("Player", &game->GetNode())->AddComponent<GamePlayer>();
        // The finish puts the player's own preset back and reads the player's own data again.
        Player::Preset::Init(
            Json::Parse<vantel::ResponseGetDemonPreset>(R"({"presetDemons":[]})"),
            Json::Parse<vantel::ResponseGetTransportPreset>(R"({"presetTransports":[]})"),
            Json::Parse<vantel::ResponseGetMyPreset>(R"({"presets":[{"presetId":31,"isEquipped":true}]})"),
            Json::Parse<vantel::ResponseGetContentPreset>(R"({"presetContents":[]})"));
        network->Answer(OWN_DATA, R"({"data":"{}"})");
    }

    static constexpr const char* OWN_DATA = "/data/common/target/7?contentId=-1";
    static constexpr const char* FINISH = "/battlefield/7/battle/finish";
};

TEST_F(BattleFieldFinishTest, ARefusedFinishEndsTheFieldsModeAsATimeOutDoes) {
    const struct {
        bool world;
        const char* route;
    } cases[] = {{false, "/battlefield/7/battle/finish"}, {true, "/world-battlefield/7/battle/finish"}};
    // Just one mode is on in each pass, and that picks the route to be posted to. Stop is set as
    // well, so that its clearing shows.
    for (const auto& each : cases) {
        *BattleField::IsBattleField = !each.world;
        *WorldBattleField::IsWorldBattleField = each.world;
        *BattleField::IsStop = true;
        *BattleField::CurrentMonsterCache =
            BattleField::BattleFieldMonsterCache::Of({.id = 11}, std::nullopt);
        *WorldBattleField::CurrentMonsterCache =
            WorldBattleField::WorldBattleFieldMonsterCache::Of({{.id = 11}}, std::nullopt);
        network->Answer(each.route, R"({"successCode": 500})");
        if (each.world) {
            game->AsyncWorldBattleFieldBattleFinish();
        } else {
            game->AsyncBattleFieldBattleFinish();
        }
        // The finish is started without being awaited, so frames have to pass before its answer is
        // handled.
        StepSeconds(0.5);
        // Each pass has its own route, so one request in total means the finish was posted once
        // and not repeated.
        ASSERT_EQ(network->Sent(each.route).size(), 1u) << each.route;
        EXPECT_EQ(LastNotice(), "That did not go through. Please try again.") << each.route;
        // The adventure's monsters would otherwise keep the field's strength.
        EXPECT_FALSE(*BattleField::IsBattleField) << each.route;
        EXPECT_FALSE(*WorldBattleField::IsWorldBattleField) << each.route;
        EXPECT_FALSE(*BattleField::IsStop) << each.route;
        EXPECT_FALSE(InputManager::IsLocked()) << each.route;
    }
}

TEST_F(BattleFieldFinishTest, AGiveUpWhenThePauseRunsOutPutsTheOwnPresetBack) {
    Build(R"(<Canvas>
              <UIBattleFieldView name="view" _uIStopTimer="timer" _uIBattleFieldReservationPopup="reservation"
                                 _uIBattleFieldConfirmPopup="confirm"/>
              <UIStopTimer name="timer"/>
              <UIBattleFieldReservationPopup name="reservation"/>
              <UIBattleFieldConfirmPopup name="confirm"/>
            </Canvas>)");
    // The view hands out the timer that the finish looks at, so the layout has to be built with
    // both before the fight ends.
    UIStopTimer& timer = UIBattleFieldView::Find()->StopTimer();
    for (const bool world : {false, true}) {
        timer.Show(1, "Paused", [] {});
        // The pause stops game time, yet the timer has to run on: two seconds of steps must use up
        // its one second at a time scale of 0. The scale goes back to 1 before the finish, which
        // is not part of the pause.
        Time::SetTimeScale(0);
        StepSeconds(2);
        Time::SetTimeScale(1);
        ASSERT_TRUE(timer.IsTimeOut());
        *BattleField::IsBattleField = !world;
        *WorldBattleField::IsWorldBattleField = world;
        // Requests add up over both passes, so the reload is counted from here.
        const size_t loadsBefore = network->Sent(OWN_DATA).size();
        if (world) {
            game->AsyncWorldBattleFieldBattleFinish();
        } else {
            game->AsyncBattleFieldBattleFinish();
        }
        StepSeconds(0.5);
        EXPECT_EQ(LastNotice(), "The pause ran out: the fight was given up.") << world;
        EXPECT_EQ(network->Sent(OWN_DATA).size(), loadsBefore + 1)
            << "the content's loadout stays on " << world;
        EXPECT_FALSE(InputManager::IsLocked()) << world;
    }
}

TEST_F(BattleFieldFinishTest, OwnDataThatCannotBeReadBackStillFinishesTheFight) {
    const struct {
        const char* finish;
        bool isTaken;
    } cases[] = {{R"({"successCode": 500})", false}, {R"({"updatedScore": 40, "addedScore": 4})", true}};
    for (const auto& each : cases) {
        // A fresh status for each case, so nothing the first finish left there reaches the second.
        BattleField::Init(Json::Parse<vantel::ResponseGetBattleFieldStatus>("{}"));
        // Takes the place of the good answer from the fixture: the reload after the fight now
        // fails with a server error.
        network->Answer(OWN_DATA, "", 500);
        network->Answer(FINISH, each.finish);
        // The query names 11, the id put into the monster cache below.
        network->Answer("/battlefield/7/rank?battlefieldIds=11", "{}");
        *BattleField::IsBattleField = true;
        *BattleField::Score = 25;
        *BattleField::CurrentMonsterCache =
            BattleField::BattleFieldMonsterCache::Of({.id = 11}, std::nullopt);
        const size_t loadsBefore = network->Sent(OWN_DATA).size();
        const size_t ranksBefore = network->Sent("/battlefield/7/rank").size();
        game->AsyncBattleFieldBattleFinish();
        StepSeconds(0.5);
        // The failed reload is tried once, and the finish goes on after it in both cases.
        ASSERT_EQ(network->Sent(OWN_DATA).size(), loadsBefore + 1) << each.finish;
        if (!each.isTaken) {
            EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
            EXPECT_FALSE(*BattleField::IsBattleField);
        }
        // Only a finish the server took is followed by a look at the ranking.
        EXPECT_EQ(network->Sent("/battlefield/7/rank").size(), ranksBefore + (each.isTaken ? 1 : 0))
            << each.finish;
        // The 25 points are dropped whether the finish was taken or refused.
        EXPECT_EQ(*BattleField::Score, 0) << each.finish;
        EXPECT_FALSE(InputManager::IsLocked()) << each.finish;
    }
}

TEST_F(BattleFieldFinishTest, TheSecondsPlayedAreThoseTheFightsClockRanThoughTheDaysStatusCameMeanwhile) {
    // The game's clock counts down in ticks of 100 nanoseconds. It is a float, but 190 and 100
    // seconds, 1.9 and 1.0 billion ticks, are both exact in it, so the comparison with == holds.
    constexpr double TICKS_PER_SECOND = 10'000'000;
    constexpr double PLAYER_HP = 1000;
    // The day's second entry: 200 seconds left, less 10 for the entry beyond the first.
    BattleField::Init(Json::Parse<vantel::ResponseGetBattleFieldStatus>(
        R"({"userStatus": {"dailyPlayableSeconds": 200, "dailyPlayableCount": 2}})"));
    *BattleField::IsBattleField = true;
    game->RootBackground = Node::Create("Background", &game->GetNode());
    game->StartRoutine(game->Stages().StartBattleFieldStageRoutine(GameVariables::BattleFieldFireStageId, 0));
    // Stops at the first step on which the clock is set, before it has counted down from its full
    // 190 seconds.
    ASSERT_TRUE(StepUntil([this] { return game->GamePlayTimeTick > 0; }));
    ASSERT_EQ(game->GamePlayTimeTick, static_cast<float>(190 * TICKS_PER_SECOND));
    // The clock is set before the stage is in place, so the start is given time to complete before
    // the test moves the clock.
    ASSERT_TRUE(StepUntil([this] { return game->CurStageId() == GameVariables::BattleFieldFireStageId; }));

    // 90 seconds fought, and the day turns: the new day's status is read while the fight goes on.
    game->GamePlayTimeTick = static_cast<float>(100 * TICKS_PER_SECOND);
    ASSERT_NE(*BattleField::LastStatusCache, nullptr);
    (*BattleField::LastStatusCache)
        ->UpdateStatus(Json::Parse<vantel::ResponseGetBattleFieldStatus>(
            R"({"userStatus": {"dailyPlayableSeconds": 300, "dailyPlayableCount": 0}})"));

    // The automatic end at all the seconds the fight started with is still 100 seconds away.
    *BattleField::ReservationEndTime = 190;
    // The player needs full hit points and a matching maximum, or the game-over check could end
    // the fight for a reason other than time.
    user->StatsOf(StatSource::BASE).Set(StatType::ADD_HP, PLAYER_HP);
    user->TotalStats().UpdateUserBattlePower(false);
    game->ThePlayer().CurHp = PLAYER_HP;
    game->SetCurState(GameState::ROUNDING);
    // 190 - 100 = 90 seconds are played, short of the 190 reserved. Measured against the new day's
    // 300 it would be 200, and the fight would end here.
    game->Ending().CheckGameOver();
    EXPECT_EQ(game->CurState(), GameState::ROUNDING);

    *BattleField::CurrentMonsterCache = BattleField::BattleFieldMonsterCache::Of({.id = 11}, std::nullopt);
    network->Answer(FINISH, R"({"successCode": 500})");
    game->AsyncBattleFieldBattleFinish();
    StepSeconds(0.5);

    const std::vector<HttpRequest> sent = network->Sent(FINISH);
    // Has to stop the test on failure, since the next line reads the first element.
    ASSERT_EQ(sent.size(), 1u);
    // 190 at the start less 100 left is 90; the status read meanwhile would have made it 300 - 100
    // = 200.
    EXPECT_EQ(JsonValue::Parse(sent[0].body).At("consumedSeconds").As<int>(), 90);
}

}  // namespace
}  // namespace ember
