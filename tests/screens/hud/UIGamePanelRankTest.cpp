#include <gtest/gtest.h>

#include "core/options/OptionManager.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "screens/hud/UIGamePanel.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "ui/events/UIEventManager.h"

namespace ember {
namespace {

constexpr const char* RANK_URL = "/ranking/board/";
constexpr double ANSWER_SECONDS = 1;
constexpr int UNRANKED = -1;

/// The HUD's place on the stage board, over a scripted server.
class UIGamePanelRankTest : public SessionTest {
protected:
    UIGamePanelRankTest() {
        UseShippedTables();
        MakePopupManagers();
        OptionManager::SetOption(OptionType::SHOW_RANKING, 1);
        panel = Templates::Instantiate<UIGamePanel>("UIGamePanel");
    }

    /// The server counts places from 0.
    void AnswerPlace(int place) {
        network->Answer(RANK_URL, R"({"ranking": )" + std::to_string(place) + "}");
    }

    std::string RankText() const {
        return panel->GetNode().FindDescendant("RankingText")->GetComponent<Text>()->GetText();
    }

    Ref<UserInfoManager> user = Make<UserInfoManager>();
    UIGamePanel* panel = nullptr;
};

TEST_F(UIGamePanelRankTest, ANewPlaceOnTheBoardReachesTheHudAtOnce) {
    AnswerPlace(UNRANKED);
    UIEventManager::Call(UIEventType::EVENT_CLEAR_STAGE);
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(RankText(), "Unranked");

    AnswerPlace(1);
    UIEventManager::Call(UIEventType::EVENT_CLEAR_STAGE);
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(RankText(), "Unranked") << "a cleared stage alone waits for the hour";

    UIEventManager::Call(UIEventType::UPDATE_USER_RANKING);
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(RankText(), "Rank 2");
}

TEST_F(UIGamePanelRankTest, AFailedReadKeepsThePlaceKnownAndReportsNoError) {
    network->Answer(RANK_URL, R"({"error":{"error":{"code":3}}})", 500);
    UIEventManager::Call(UIEventType::EVENT_CLEAR_STAGE);
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(RankText(), "Rank …") << "nothing known yet: the next clear reads again";

    AnswerPlace(1);
    UIEventManager::Call(UIEventType::EVENT_CLEAR_STAGE);
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(RankText(), "Rank 2");

    TimeManager::SetServerTickByDateTime(TimeManager::ServerTimeKstNow() + TimeSpan::FromMinutes(61));
    network->Answer(RANK_URL, R"({"error":{"error":{"code":3}}})", 500);
    UIEventManager::Call(UIEventType::EVENT_CLEAR_STAGE);
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(RankText(), "Rank 2");
}

// A start books at once the floors below a save's best that its list of cleared stages lacks: one clear event
// each. A read of the place for each would fill the request queue, whose overflow ends the session.
TEST_F(UIGamePanelRankTest, ClearsThatComeTogetherAskForThePlaceOnce) {
    constexpr int CLEARS_AT_ONCE = 60;
    AnswerPlace(1);
    for (int clear = 0; clear < CLEARS_AT_ONCE; ++clear) {
        UIEventManager::Call(UIEventType::EVENT_CLEAR_STAGE);
    }
    StepSeconds(ANSWER_SECONDS * 5);
    EXPECT_EQ(network->Sent(RANK_URL).size(), 1U);
    EXPECT_EQ(RankText(), "Rank 2");
}

}  // namespace
}  // namespace ember
