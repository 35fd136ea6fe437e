/*
 * Runs the gate attack from its request to the start of the stage, against a scripted server. The
 * launcher first asks to open the fight; only an accepted answer leads on to the loading of both
 * sides, the stage selection and the note of the gate. A refusal stops before any of that, and may
 * announce a labyrinth change. The fixture records the selected stage and counts those changes, so
 * the tests can tell how far an attack went.
 */
#include <gtest/gtest.h>

#include "core/input/InputManager.h"
#include "player/EnemyInfoManager.h"
#include "player/models/labyrinth/Labyrinth.h"
#include "player/rules/account/AccountRules.h"
#include "tables/GameVariables.h"
#include "tests/screens/profiles/SheetTest.h"
#include "tests/support/UITest.h"
#include "ui/events/EventData.h"
#include "ui/events/UIEventManager.h"

namespace ember {
namespace {

constexpr const char* GATE_START = "/labyrinth/gate/battle/start";
constexpr int GATE = 12;
// Both codes refuse the attack, but only this one can lead to a reload, and only when the caller
// asked for it.
constexpr int GATE_CHANGED = 426;
constexpr int EXPEDITION_OVER = 427;

/// The gate launcher asks the server to open the fight, loads the gate's defender and the player's side,
/// starts the gate stage and remembers the gate for the way back.
class GateLaunchersTest : public SheetTest {
protected:
    // Listens before any attack is made and scripts an accepted fight by default; a test of a
    // refusal replaces the answer for the start.
    GateLaunchersTest() {
        UIEventManager::Register(UIEventType::EVENT_STAGE_SELECT, game,
                                 [this](const StageSelectEventData& data) {
                                     selected = data.StageId;
                                     isRetry = data.IsRetry;
                                 });
        Player::Labyrinth::OnChange->Subscribe(game, [this] { ++changes; });
        network->Answer(VIEW_URL, ViewOf("Keeper"));
        network->Answer(GATE_START,
                        R"({"recordUuid":"fight-1","defenderCharacterId":42,"currentHpRatio":40})");
    }

    // Puts a gate into the shared map and returns the same object, so a test can compare the
    // remembered gate by identity.
    static std::shared_ptr<Player::LabyrinthGateCache> KnowGate(int gateId) {
        auto gate =
            std::make_shared<Player::LabyrinthGateCache>(vantel::DemonTownLabyrinthGateDto{.gateId = gateId});
        Player::Labyrinth::LabyrinthGateByGateIdMap->Add(gateId, gate);
        return gate;
    }

    // Stays 0 until a stage is selected, which is how a test sees that no fight began.
    int64_t selected = 0;
    bool isRetry = false;
    int changes = 0;
};

TEST_F(GateLaunchersTest, AnAcceptedAttackFightsTheNamedDefenderAndRemembersTheGate) {
    const std::shared_ptr<Player::LabyrinthGateCache> gate = KnowGate(GATE);
    Await(sheet->OnClickDemonTownGateBattleAttack(GATE, true));

    const std::vector<HttpRequest> loads = network->Sent(VIEW_URL);
    ASSERT_EQ(loads.size(), 2u);
    // The defender is loaded first, so the first of the two requests carries the other player's
    // number.
    EXPECT_NE(loads[0].url.find(std::to_string(OTHER)), std::string::npos);
    EXPECT_EQ(selected, GameVariables::DemonTwonGateBattleStageId);
    EXPECT_FALSE(isRetry);
    EXPECT_EQ(game->EnemyData().Account().GetUserName(), "Keeper") << "a player, not a bot";
    EXPECT_TRUE(game->EndPanelOn);
    EXPECT_EQ(*Player::Labyrinth::CurrentGaterCache, gate);
    EXPECT_EQ(Player::Labyrinth::DemonTownGateBattleStatus->recordUuid, "fight-1");
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(InputManager::IsLocked());
}

TEST_F(GateLaunchersTest, AnUnknownGateStillFightsAndLeavesTheRememberedGate) {
    const std::shared_ptr<Player::LabyrinthGateCache> known = KnowGate(GATE + 1);
    // Gate 13 is remembered while gate 12 is attacked; as gate 12 is not in the map, there is
    // nothing to put in its place.
    Player::Labyrinth::CurrentGaterCache = known;
    Await(sheet->OnClickDemonTownGateBattleAttack(GATE, false));
    EXPECT_EQ(selected, GameVariables::DemonTwonGateBattleStageId);
    EXPECT_EQ(*Player::Labyrinth::CurrentGaterCache, known);
}

TEST_F(GateLaunchersTest, ARefusalStartsNoFightAndOnlyAChangedGateWithItsFlagReloads) {
    // Each row gives the answer's code, the caller's flag and the number of change events
    // expected.
    const struct {
        int code;
        bool runOnChange;
        int changes;
    } cases[] = {
        {GATE_CHANGED, true, 1},
        {GATE_CHANGED, false, 0},
        {EXPEDITION_OVER, true, 0},
    };
    for (const auto& c : cases) {
        // The handler only adds up, so the count starts over for each case; the selected stage is
        // not reset and has to stay 0 through all of them.
        changes = 0;
        network->Answer(GATE_START, R"({"successCode":)" + std::to_string(c.code) + "}");
        Await(sheet->OnClickDemonTownGateBattleAttack(GATE, c.runOnChange));
        EXPECT_EQ(changes, c.changes) << c.code << c.runOnChange;
        EXPECT_EQ(selected, 0) << c.code;
        EXPECT_TRUE(network->Sent(VIEW_URL).empty()) << c.code;
        // A refused attack has to give the input back as well, or the player could press nothing
        // afterwards.
        EXPECT_FALSE(InputManager::IsLocked()) << c.code;
    }
    EXPECT_TRUE(UITest::IsTextShown("The gate already has all its defenders."));
}

}  // namespace
}  // namespace ember
