/*
 * Tests the labyrinth's ranking popup and the popup with its rank rewards. Each ranking tab reads
 * its own address, and one answer supplies the season's state, the podium, the list and the
 * player's own row. The season's state decides between a countdown with the group's servers and a
 * notice that the arena is closed. The tests move between tabs and refusals to check that neither
 * a countdown nor a half-changed tab is left over from the state before.
 */
#include <gtest/gtest.h>

#include <string>

#include "screens/battle_field/UIBattleFieldRewardInfoPopup.h"
#include "screens/labyrinth/UIDemonTownLabyrinthServerRankingListPopup.h"
#include "tests/support/FollowsTheState.h"
#include "tests/support/Notices.h"
#include "tests/support/PanelSessionTest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr const char* COIN_URL = "/demon-town/7/labyrinth/rank/coin";
constexpr const char* DEFENDER_URL = "/demon-town/7/labyrinth/rank/defender";

/// The labyrinth's rankings over a scripted server whose rank-reward tables are empty.
class UIDemonTownLabyrinthServerRankingListPopupTest
    : public PanelSessionTest<UIDemonTownLabyrinthServerRankingListPopup> {
protected:
    // Empties the three rank-reward tables before the popup is built, so that every reward lookup
    // in these tests finds no row.
    UIDemonTownLabyrinthServerRankingListPopupTest()
        : PanelSessionTest({{"demonTownLabyrinthRewardByCoinRankData", "[]"},
                            {"demonTownLabyrinthRewardByAttackRankData", "[]"},
                            {"demonTownLabyrinthRewardByDefenseRankData", "[]"}}) {}

    /// The group's servers as the header names them.
    static std::string ServerWords() { return WordsBelow("servers"); }
};

TEST_F(UIDemonTownLabyrinthServerRankingListPopupTest, ServersRankByCoinsWithoutARewardRowToShow) {
    // Ranks count from 0: the leader has rank 0, and the second entry has rank 2, shown as 3,
    // although it stands second in the list. The end in 2099 keeps the season running.
    network->Answer(COIN_URL, R"({"seasonStatus": {"groupId": 3, "groupServers": [1, 4],
                                                   "endTime": "2099-01-01T00:00:00Z"},
                                  "rankings": [{"rank": 0, "score": 12345, "languageDivisionServerId": 4},
                                               {"rank": 2, "score": 99, "languageDivisionServerId": 1}],
                                  "myRanking": {"rank": 2, "score": 99}})");
    // The popup opens on the coin tab, so this is the address that has to be scripted first.
    PushPanel<UIDemonTownLabyrinthServerRankingListPopup>();
    StepSeconds(0.5);

    EXPECT_TRUE(IsShown("_goWrap"));
    EXPECT_TRUE(IsShown("_goServerTop3Wrap"));
    EXPECT_FALSE(IsShown("_goDefaultTop3Wrap"));
    EXPECT_EQ(TextOf("serverPodium/first/_textServerName"), "S4");
    EXPECT_EQ(TextOf("serverPodium/first/_textScore"), "12,345");
    // The podium shows the server's rank; the list numbers by position.
    EXPECT_EQ(TextOf("serverPodium/second/_textRank"), "3");
    // With two entries the third place keeps empty texts and shows nothing made up.
    EXPECT_EQ(TextOf("serverPodium/third/_textRank"), "");
    EXPECT_EQ(TextOf("serverPodium/third/_textServerName"), "");
    EXPECT_FALSE(IsShown("_goEmptyServer"));
    // Each server's name is followed by a space, the last one included.
    EXPECT_EQ(ServerWords(), "S1 S4 ");
    // An empty rank-reward table shows no reward rather than reading a row that is not there.
    EXPECT_FALSE(IsShown("_goRewardItem"));
    EXPECT_NE(TextOf("_textSeasonRemainTime").find("Season ends in"), std::string::npos);
}

TEST_F(UIDemonTownLabyrinthServerRankingListPopupTest,
       AServerInNoGroupShowsNoCountdownAndAnUnrankedPlayerTheEmptyRow) {
    // A group id of -1 means that the server is in no group. Rank 0 with a score of 0 reads as not
    // ranked, while rank 0 with a score of 12345 takes first place in the test above.
    network->Answer(DEFENDER_URL, R"({"seasonStatus": {"groupId": -1}, "rankings": [],
                                      "myRanking": {"rank": 0, "score": 0}})");
    PushPanel<UIDemonTownLabyrinthServerRankingListPopup>();
    // The click handler takes the tab as a plain number, hence the cast.
    Popup().OnTabBtnClick(static_cast<int>(LabyrinthRankingType::Defender));
    StepSeconds(0.5);

    EXPECT_EQ(Popup().CurTabType(), LabyrinthRankingType::Defender);
    EXPECT_TRUE(IsShown("_goDefaultTop3Wrap"));
    EXPECT_TRUE(IsShown("_goEmptyServer"));
    EXPECT_EQ(TextOf("_textSeasonRemainTime"), "The server arena is closed right now.");
    EXPECT_EQ(TextOf("_myRankingSlot/_textEmpty"), "Not ranked yet");
    EXPECT_FALSE(IsShown("_goRewardItem"));
}

/// A first list that the server refuses says so and closes the popup, which opens again on the next answer.
TEST_F(UIDemonTownLabyrinthServerRankingListPopupTest, ARefusedFirstListSaysSoAndClosesThePopup) {
    network->Answer(COIN_URL, R"({"successCode": 5})");
    PushPanel<UIDemonTownLabyrinthServerRankingListPopup>();
    StepSeconds(0.5);
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    EXPECT_FALSE(Popup().ActiveInHierarchy());

    network->Answer(COIN_URL, R"({"seasonStatus": {"groupId": 3, "groupServers": [1]},
                                  "rankings": [{"rank": 0, "score": 7, "languageDivisionServerId": 1}]})");
    // The same popup is opened again after its refusal, so nothing from the failed attempt may
    // block it.
    Popup().Open();
    StepSeconds(0.5);
    EXPECT_TRUE(Popup().ActiveInHierarchy());
    // The loading cover has to be gone once the list is there.
    EXPECT_FALSE(IsShown("_goLoading"));
    EXPECT_EQ(Popup().OnGetRankingCount(), 1);
}

/// A tab whose ranking the server refuses says so, and the tab shown before stays in view under its own tab.
TEST_F(UIDemonTownLabyrinthServerRankingListPopupTest, ARefusedTabSaysSoAndTheTabBeforeStays) {
    network->Answer(COIN_URL, R"({"seasonStatus": {"groupId": 3, "groupServers": [1, 4],
                                                   "endTime": "2099-01-01T00:00:00Z"}})");
    PushPanel<UIDemonTownLabyrinthServerRankingListPopup>();
    StepSeconds(0.5);
    // Taken while the coin tab is fully in view; the comparison at the end then covers the panel's
    // look and not only the tab's value.
    const std::string before = LookOfPanel(Popup().GetNode());

    network->Answer(DEFENDER_URL, R"({"successCode": 5})");
    Popup().OnTabBtnClick(static_cast<int>(LabyrinthRankingType::Defender));
    StepSeconds(0.5);
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    // The tab counts as changed only once its list has arrived, so the refused one must not stay
    // selected.
    EXPECT_EQ(Popup().CurTabType(), LabyrinthRankingType::Coin);
    EXPECT_EQ(LookOfPanel(Popup().GetNode()), before);
}

TEST_F(UIDemonTownLabyrinthServerRankingListPopupTest, AGroupThatEndsStopsTheLastGroupsCountdown) {
    network->Answer(COIN_URL, R"({"seasonStatus": {"groupId": 3, "groupServers": [1],
                                                   "endTime": "2099-01-01T00:00:00Z"}})");
    PushPanel<UIDemonTownLabyrinthServerRankingListPopup>();
    StepSeconds(0.5);
    // Makes sure that a countdown is running; without one the rest of the test would prove
    // nothing.
    ASSERT_NE(TextOf("_textSeasonRemainTime").find("Season ends in"), std::string::npos);

    network->Answer(DEFENDER_URL, R"({"seasonStatus": {"groupId": -1}})");
    Popup().OnTabBtnClick(static_cast<int>(LabyrinthRankingType::Defender));
    // Long enough for a countdown by the second to tick twice; one left running from the earlier
    // group would write over the closed notice.
    StepSeconds(2.5);
    EXPECT_TRUE(IsShown("_goEmptyServer"));
    EXPECT_EQ(TextOf("_textSeasonRemainTime"), "The server arena is closed right now.");
}

TEST_F(UIDemonTownLabyrinthServerRankingListPopupTest, AnEmptyRewardTableOpensWithItsNotice) {
    // The attack rewards are among the tables the fixture empties, so the popup has no row to lay
    // out.
    UIManagedPanel::Get<UIBattleFieldRewardInfoPopup>()->Open(LabyrinthRankingType::Attacker);
    Step();

    const UIBattleFieldRewardInfoPopup& table = *UIManagedPanel::Get<UIBattleFieldRewardInfoPopup>();
    const Node* firstRow = table.GetNode().FindDescendant("RankingText");
    ASSERT_NE(firstRow, nullptr);
    // The row's node exists even with no data, so the test asks whether it is shown and not
    // whether it is there.
    EXPECT_FALSE(firstRow->ActiveInHierarchy());
    const Node* notice = table.GetNode().FindDescendant("_goEmpty");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->ActiveInHierarchy());
}

}  // namespace
}  // namespace ember
