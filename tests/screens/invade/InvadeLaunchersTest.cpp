/*
 * Starts invade defences from the character sheet and checks the chain behind them: a start
 * request, the loading of two characters and a stage select event. The server's answers are
 * scripted in the fixture, and the event is caught by a listener that keeps the stage id and the
 * retry flag. A refusal or a failed load must break the chain before the event, show its notice
 * and release the input lock.
 */
#include <gtest/gtest.h>

#include "core/input/InputManager.h"
#include "player/EnemyInfoManager.h"
#include "player/models/invade/Invade.h"
#include "player/rules/account/AccountRules.h"
#include "tables/GameVariables.h"
#include "tests/screens/profiles/SheetTest.h"
#include "tests/support/UITest.h"
#include "ui/events/EventData.h"
#include "ui/events/UIEventManager.h"

namespace ember {
namespace {

constexpr const char* DEFENSE_START = "/invade/defense/start";
constexpr const char* AUTO_DEFENSE_START = "/invade/auto-defense/start";
constexpr int INVADER = 77;

/// The defence launchers ask the server to open the fight, load both sides and start the defence stage.
class InvadeLaunchersTest : public SheetTest {
protected:
    InvadeLaunchersTest() {
        UIEventManager::Register(UIEventType::EVENT_STAGE_SELECT, game,
                                 [this](const StageSelectEventData& data) {
                                     // Stays 0 until the event fires, which is how the tests tell
                                     // that no fight was started.
                                     selected = data.StageId;
                                     isRetry = data.IsRetry;
                                 });
        network->Answer(VIEW_URL, ViewOf("Raider"));
        // One answer serves both launchers, and its invader 77 differs from the town passed to the
        // automatic one, so the tests can tell whose id was used.
        const std::string started = R"({"invadeUuid":"raid-1","invaderCharacterId":77,"invaderHpRatio":60})";
        network->Answer(DEFENSE_START, started);
        network->Answer(AUTO_DEFENSE_START, started);
    }

    // The URLs come in the order they were sent, and the enemy's is expected first.
    std::vector<std::string> LoadedCharacters() const {
        std::vector<std::string> urls;
        for (const HttpRequest& request : network->Sent(VIEW_URL)) {
            urls.push_back(request.url);
        }
        return urls;
    }

    int64_t selected = 0;
    bool isRetry = false;
};

TEST_F(InvadeLaunchersTest, TheHostDefendsAgainstTheInvaderTheServerNames) {
    Await(sheet->OnClickDemonTwonInvadeDefenseBattle("raid-1"));

    ASSERT_EQ(network->Sent(DEFENSE_START).size(), 1u);
    EXPECT_NE(network->Sent(DEFENSE_START)[0].body.find("raid-1"), std::string::npos);
    const std::vector<std::string> loaded = LoadedCharacters();
    ASSERT_EQ(loaded.size(), 2u);
    // The caller passed only the raid's id, so 77 can have come only from the server's answer.
    EXPECT_NE(loaded[0].find(std::to_string(INVADER)), std::string::npos);
    EXPECT_EQ(selected, GameVariables::DemonTwonInvadeDefenseBattleStageId);
    EXPECT_FALSE(isRetry);
    EXPECT_FALSE(game->DemonTownAutoDefenceMode);
    EXPECT_TRUE(game->EndPanelOn);
    EXPECT_EQ(game->EnemyData().Account().GetUserName(), "Raider");
    EXPECT_FLOAT_EQ(Player::Invade::DemonTownInvadeDefenseBattleStatus->invaderHpRatio, 60);
    EXPECT_FALSE(InputManager::IsLocked());
}

TEST_F(InvadeLaunchersTest, TheAutomaticDefenceFightsTheTownItWasGivenInAutomaticMode) {
    Await(sheet->OnClickDemonTwonInvadeAutoDefenseBattle("raid-1", OTHER));

    EXPECT_EQ(network->Sent(AUTO_DEFENSE_START).size(), 1u);
    EXPECT_TRUE(network->Sent(DEFENSE_START).empty());
    const std::vector<std::string> loaded = LoadedCharacters();
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_NE(loaded[0].find(std::to_string(OTHER)), std::string::npos) << "not the answer's invader";
    EXPECT_EQ(selected, GameVariables::DemonTwonInvadeDefenseBattleStageId);
    EXPECT_TRUE(game->DemonTownAutoDefenceMode);
    EXPECT_FALSE(InputManager::IsLocked());
}

TEST_F(InvadeLaunchersTest, ARefusedOrUnloadedDefenceStartsNoFight) {
    const struct {
        const char* name;
        const char* start;
        const char* view;
        const char* notice;
    } cases[] = {
        {"refused", R"({"successCode":209})", nullptr, "A defence battle is already under way."},
        {"over", R"({"successCode":206})", nullptr, "That invasion has already ended."},
        {"unloaded", R"({"invaderCharacterId":77})", R"({"guildName":"x"})",
         "This player's details could not be loaded."},
    };
    // The order of the cases matters. The network's log and the scripted view answer carry over
    // from one case to the next, so the case that does load characters has to come last; before a
    // refused one, its requests would still be counted there.
    for (const auto& c : cases) {
        network->Answer(DEFENSE_START, c.start);
        if (c.view) {
            network->Answer(VIEW_URL, c.view);
        }
        Await(sheet->OnClickDemonTwonInvadeDefenseBattle("raid-1"));
        EXPECT_EQ(selected, 0) << c.name;
        EXPECT_FALSE(game->EndPanelOn) << c.name;
        EXPECT_FALSE(InputManager::IsLocked()) << c.name;
        EXPECT_TRUE(UITest::IsTextShown(c.notice)) << c.name;
        // A case without a view answer is refused at the start request, so no character may have
        // been asked for.
        EXPECT_EQ(LoadedCharacters().empty(), c.view == nullptr) << c.name;
    }
}

}  // namespace
}  // namespace ember
