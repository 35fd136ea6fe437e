/*
 * Drives the sheet's flag attack against scripted answers for both start addresses and checks what
 * the player is left with: a chosen stage, a loaded enemy, the marks of the field and an unlocked
 * input. The fixture listens for the stage-select event and copies its stage id into `selected`,
 * so a zero there means that no fight began. One test has the attack accepted on both fields; the
 * other has it refused with `isWorld` false and reads the notice for each code.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/input/InputManager.h"
#include "player/EnemyInfoManager.h"
#include "player/models/battle_field/BattleField.h"
#include "player/models/world_battle_field/WorldBattleField.h"
#include "player/rules/account/AccountRules.h"
#include "tables/GameVariables.h"
#include "tests/screens/profiles/SheetTest.h"
#include "tests/support/UITest.h"
#include "ui/events/EventData.h"
#include "ui/events/UIEventManager.h"

namespace ember {
namespace {

constexpr const char* FIELD_START = "/battlefield-flag/7/battle/start";
constexpr const char* WORLD_START = "/world-battlefield-flag/7/battle/start";
constexpr int REGION = 2;

/// The flag launcher asks the server to open the fight, loads the defender it names and the player's side,
/// and starts the flag stage with the marks of the field it came from.
class FlagLaunchersTest : public SheetTest {
protected:
    FlagLaunchersTest() {
        UIEventManager::Register(UIEventType::EVENT_STAGE_SELECT, game,
                                 [this](const StageSelectEventData& data) { selected = data.StageId; });
        network->Answer(VIEW_URL, ViewOf("Warden"));
        // The accepted answer carries no successCode, only the defender's id, which must then turn
        // up in the address of the view request.
        const std::string accepted = R"({"defenderCharacterId":)" + std::to_string(OTHER) + "}";
        network->Answer(FIELD_START, accepted);
        network->Answer(WORLD_START, accepted);
    }

    int64_t selected = 0;
};

TEST_F(FlagLaunchersTest, AnAcceptedAttackFightsTheNamedDefenderWithTheMarksOfItsField) {
    // Each pass clears the stage and sets the end-panel flag to false, so the second pass cannot
    // succeed on what the first left. The second pass must also take back the mark that the first
    // one set.
    for (const bool isWorld : {false, true}) {
        selected = 0;
        game->EndPanelOn = false;
        Await(sheet->OnClickBattleFieldFlagAttack(REGION, isWorld));
        EXPECT_EQ(selected, GameVariables::FlagBattleStageId) << isWorld;
        EXPECT_EQ(Player::BattleField::IsBattleFieldFlag.Get(), !isWorld);
        EXPECT_EQ(Player::WorldBattleField::IsWorldBattleFieldFlag.Get(), isWorld);
        EXPECT_TRUE(game->EndPanelOn) << isWorld;
        EXPECT_EQ(game->EnemyData().Account().GetUserName(), "Warden");
        EXPECT_FALSE(InputManager::IsLocked()) << isWorld;
    }
    const std::vector<HttpRequest> loads = network->Sent(VIEW_URL);
    ASSERT_FALSE(loads.empty());
    EXPECT_NE(loads.front().url.find(std::to_string(OTHER)), std::string::npos);
    // Without a season's status the world's start names no group.
    const std::vector<HttpRequest> worldStarts = network->Sent(WORLD_START);
    ASSERT_EQ(worldStarts.size(), 1u);
    EXPECT_NE(worldStarts.front().body.find(R"("groupId":-1)"), std::string::npos)
        << worldStarts.front().body;
}

TEST_F(FlagLaunchersTest, ARefusalSaysWhyByItsCodeAndStartsNoFight) {
    // Codes 6 and 10 share one notice, and 3 gets the general wording.
    const struct {
        int code;
        const char* notice;
    } cases[] = {
        {5, "No defender of this flag can fight now."},
        {6, "You cannot attack yet."},
        {10, "You cannot attack yet."},
        {3, "That did not go through. Please try again."},
    };
    for (const auto& c : cases) {
        network->Answer(FIELD_START, R"({"successCode":)" + std::to_string(c.code) + "}");
        Await(sheet->OnClickBattleFieldFlagAttack(REGION, false));
        EXPECT_TRUE(UITest::IsTextShown(c.notice)) << c.code;
        // `selected` is not reset between cases, so a fight begun by an earlier case would show
        // here too.
        EXPECT_EQ(selected, 0) << c.code;
        EXPECT_TRUE(network->Sent(VIEW_URL).empty()) << c.code;
        EXPECT_FALSE(InputManager::IsLocked()) << c.code;
        StepSeconds(5);
        ASSERT_FALSE(UITest::IsTextShown(c.notice)) << "a notice that lingers would answer for the next case";
    }
}

}  // namespace
}  // namespace ember
