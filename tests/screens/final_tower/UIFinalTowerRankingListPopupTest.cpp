#include <gtest/gtest.h>

#include <ranges>

#include "core/resources/ResourceManager.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "screens/final_tower/UIFinalTowerRankingListPopup.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr const char* RANKING_URL = "/final-tower/7/global-ranking";

/// The final tower's ranking list over a scripted server.
class UIFinalTowerRankingListPopupTest : public SessionTest {
protected:
    UIFinalTowerRankingListPopupTest() {
        vantel::VantelStaticData::Get().SetShared(
            SharedTables({{"finalTowerConstData", R"({"minRank": 1, "maxRank": 100})"}}));
        LoadShippedTables();
        MakePopupManagers();
        Make<ResourceManager>();
        Step();
    }

    void Open(const std::string& answer) {
        network->Answer(RANKING_URL, answer);
        PushPanel<UIFinalTowerRankingListPopup>();
        StepSeconds(0.5);
    }

    /// Each step of the path is a name somewhere below the last.
    static const Node* Below(std::string_view path) {
        const Node* node = &UIManagedPanel::Get<UIFinalTowerRankingListPopup>()->GetNode();
        for (const auto step : std::views::split(path, '/')) {
            node = node ? node->FindDescendant(std::string_view(step.begin(), step.end())) : nullptr;
        }
        return node;
    }

    static std::string TextOf(std::string_view path) {
        const Node* node = Below(path);
        return node ? node->GetComponent<Text>()->GetText() : std::string{};
    }

    static bool IsShown(std::string_view path) {
        const Node* node = Below(path);
        return node && node->ActiveInHierarchy();
    }

    /// The texts of the list's rows that show, joined.
    static std::string ListWords() {
        std::string words;
        for (const Text* text : Below("_rankingSlotsScrollView")->GetComponentsInChildren<Text>()) {
            words += text->GetText() + " ";
        }
        return words;
    }

    Ref<UserInfoManager> user = Make<UserInfoManager>();
};

TEST_F(UIFinalTowerRankingListPopupTest, AShortListLeavesTheRestOfThePodiumEmptyAndNumbersRowsByPosition) {
    Open(R"({"ranking": [{"rank": 4, "floor": 1234, "nickName": "Ann", "languageDivisionServerId": 2,
                          "characterId": 11}],
             "myRanking": {"rank": 0, "floor": 0}})");
    EXPECT_TRUE(IsShown("_goWrap"));
    EXPECT_EQ(TextOf("podium/first/_textRank"), "5");
    EXPECT_EQ(TextOf("podium/first/_textScore"), "1,234");
    EXPECT_EQ(TextOf("podium/second/_textRank"), "");
    EXPECT_EQ(TextOf("podium/third/_textName"), "");
    EXPECT_NE(ListWords().find("#1"), std::string::npos);
    EXPECT_NE(ListWords().find("Ann"), std::string::npos);
    // A player without a floor has the empty own row.
    EXPECT_EQ(TextOf("_myRankingSlot/_textEmpty"), "Not ranked yet");
}

TEST_F(UIFinalTowerRankingListPopupTest, TheOwnRowShowsThePlayersFloorAndPlace) {
    Open(R"({"ranking": [], "myRanking": {"rank": 41, "floor": 12, "characterId": 7}})");
    EXPECT_EQ(TextOf("_myRankingSlot/_textRank"), "#42");
    EXPECT_EQ(TextOf("_myRankingSlot/_textValue"), "12");
}

TEST_F(UIFinalTowerRankingListPopupTest, ARefusedAnswerKeepsTheLoadingLook) {
    Open(R"({"successCode": 3, "ranking": [{"floor": 9}]})");
    EXPECT_TRUE(IsShown("_goLoading"));
    EXPECT_FALSE(IsShown("_goWrap"));
}

}  // namespace
}  // namespace ember
