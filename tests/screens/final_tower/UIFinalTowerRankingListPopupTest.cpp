/*
 * Opens the final tower's ranking popup over scripted server answers and checks the podium, the
 * list and the player's own row. Open scripts an answer, pushes the popup and steps half a second,
 * after which the tests read texts by node path. Two tests cover refusals: one that arrives after
 * its opening was left, and one that closes the list, where the ego dungeon's ranking must behave
 * alike.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "player/UserInfoManager.h"
#include "player/rules/account/AccountRules.h"
#include "screens/final_tower/UIFinalTowerRankingListPopup.h"
#include "screens/soul_tower/UIEgoDungeonRankingListPopup.h"
#include "tests/support/Notices.h"
#include "tests/support/PanelSessionTest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr const char* RANKING_URL = "/final-tower/7/global-ranking";

/// The final tower's ranking list over a scripted server.
class UIFinalTowerRankingListPopupTest : public PanelSessionTest<UIFinalTowerRankingListPopup> {
protected:
    UIFinalTowerRankingListPopupTest()
        : PanelSessionTest({{"finalTowerConstData", R"({"minRank": 1, "maxRank": 100})"}}) {}

    // The answer has to be scripted before the push, because the popup asks for its ranking on
    // opening. The half second lets the answer arrive and the rows be drawn.
    void Open(const std::string& answer) {
        network->Answer(RANKING_URL, answer);
        PushPanel<UIFinalTowerRankingListPopup>();
        StepSeconds(0.5);
    }

    /// The texts of the list's rows, joined.
    static std::string ListWords() { return WordsBelow("_rankingSlotsScrollView"); }
};

// The server counts ranks from zero, so rank 4 reads "5" on the podium. The list goes by position
// instead, and the same player is "#1" there as its first row. Podium places without a player stay
// blank.
TEST_F(UIFinalTowerRankingListPopupTest, AShortListLeavesTheRestOfThePodiumEmptyAndNumbersRowsByPosition) {
    Open(R"({"ranking": [{"rank": 4, "floor": 1234, "nickName": "Ann", "languageDivisionServerId": 2,
                          "characterId": 11}],
             "myRanking": {"rank": 0, "floor": 0}})");
    EXPECT_TRUE(IsShown("_goWrap"));
    EXPECT_TRUE(IsShown("_goDefaultTop3Wrap"));
    EXPECT_FALSE(IsShown("_buttonBack")) << "the popup closes only by its close button";
    EXPECT_EQ(TextOf("podium/first/_textRank"), "5");
    EXPECT_EQ(TextOf("podium/first/_textScore"), "1,234");
    EXPECT_EQ(TextOf("podium/second/_textRank"), "");
    EXPECT_EQ(TextOf("podium/third/_textName"), "");
    EXPECT_NE(ListWords().find("#1"), std::string::npos);
    EXPECT_NE(ListWords().find("Ann"), std::string::npos);
    // A player without a floor has the empty own row.
    EXPECT_EQ(TextOf("_myRankingSlot/_textEmpty"), "Not ranked yet");
}

// Rank 41 counted from zero reads "#42". The ranking itself is empty, so the own row cannot depend
// on the player being in the list.
TEST_F(UIFinalTowerRankingListPopupTest, TheOwnRowShowsThePlayersFloorAndPlace) {
    Open(R"({"ranking": [], "myRanking": {"rank": 41, "floor": 12, "characterId": 7}})");
    EXPECT_EQ(TextOf("_myRankingSlot/_textRank"), "#42");
    EXPECT_EQ(TextOf("_myRankingSlot/_textValue"), "12");
}

// The answer carries no nickName for the own row, so the name has to come from the account and
// change with it.
TEST_F(UIFinalTowerRankingListPopupTest, TheOwnRowFollowsThePlayersName) {
    ExpectFollowsTheState(
        [&]() -> UIManagedPanel& {
            Open(R"({"ranking": [], "myRanking": {"rank": 41, "floor": 12, "characterId": 7}})");
            return Popup();
        },
        [] { UserInfoManager::Instance().Account().SetUserName("Renamed"); });
}

/// Closed by the back key while it loads and opened again: the first opening's refusal, come late, is not the
/// second's, whose own answer shows the board.
TEST_F(UIFinalTowerRankingListPopupTest, ALateRefusalOfALeftOpeningLeavesTheOpeningSinceAlone) {
    int asked = 0;
    network->Route(RANKING_URL, [&](const HttpRequest&) {
        ++asked;
        return HttpResponse::Answered(
            200, asked == 1
                     ? R"({"successCode": 3})"
                     : R"({"ranking": [{"rank": 0, "floor": 9, "nickName": "Ann"}], "myRanking": {}})");
    });
    // No time is stepped between these calls, so the first opening's refusal can only arrive once
    // the second opening is up.
    PushPanel<UIFinalTowerRankingListPopup>();
    PopPanel();
    PushPanel<UIFinalTowerRankingListPopup>();
    StepSeconds(0.5);

    EXPECT_TRUE(Popup().ActiveInHierarchy()) << "the first opening's refusal closed the second";
    EXPECT_TRUE(IsShown("_goWrap"));
    EXPECT_NE(ListWords().find("Ann"), std::string::npos);
    EXPECT_EQ(LastNotice(), "") << "the left opening's refusal was said in the opening since";
}

/// Both tower rankings hear a refusal as every ranking does: it says so, and the list that never showed
/// closes.
TEST_F(UIFinalTowerRankingListPopupTest, ARefusedTowerRankingSaysSoAndClosesTheList) {
    // Both refusals carry a ranking row, so a popup that overlooked successCode would have
    // something to show and would stay open.
    network->Answer("/ego/7/dungeon/ranking/", R"({"successCode": 3, "ranking": [{"score": 9}]})");
    const std::vector<std::pair<const char*, std::function<UIManagedPanel&()>>> towers = {
        {"final tower",
         [&]() -> UIManagedPanel& {
             Open(R"({"successCode": 3, "ranking": [{"floor": 9}]})");
             return Popup();
         }},
        {"ego dungeon",
         [&]() -> UIManagedPanel& {
             PushPanel<UIEgoDungeonRankingListPopup>();
             StepSeconds(0.5);
             return *UIManagedPanel::Get<UIEgoDungeonRankingListPopup>();
         }},
    };
    for (const auto& [name, open] : towers) {
        SCOPED_TRACE(name);
        const UIManagedPanel& tower = open();
        EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
        EXPECT_FALSE(tower.ActiveInHierarchy());
        EXPECT_FALSE(UIPanelStackManager::Instance().Contains(tower));
        StepSeconds(3);
    }
}

}  // namespace
}  // namespace ember
