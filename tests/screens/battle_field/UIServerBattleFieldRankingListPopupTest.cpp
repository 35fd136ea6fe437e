/*
 * Checks the season ranking of a group of servers, whose tabs rank characters, shock troops and
 * servers, and whose rows can open a further list of a server's characters or a troop's members.
 * The fixture sets the player's server and troop and starts a season before the popup opens,
 * because the requests and the player's own row draw on them. `OpenOn` opens the popup on a tab,
 * and the tests compare the rows, the podium, the title and the requests sent. Much of the care
 * goes to moving between lists: going back, refused lists, and answers that arrive after the
 * player has moved on.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/widgets/Button.h"
#include "player/models/world_battle_field/WorldBattleField.h"
#include "screens/battle_field/UIServerBattleFieldRankingListPopup.h"
#include "session/shock_troop/ShockTroopCalls.h"
#include "tests/support/Notices.h"
#include "tests/support/PanelSessionTest.h"

namespace ember {
namespace {

using Player::WorldBattleField;
using Tab = WorldBattleFieldRankingType;

constexpr const char* CHARACTERS_URL = "/season-rank/group/character";
constexpr const char* TROOPS_URL = "/season-rank/group/shock-troop";
constexpr const char* SERVERS_URL = "/season-rank/group/server";
constexpr const char* SERVER_CHARACTERS_URL = "/season-rank/server/character";
constexpr const char* MEMBERS_URL = "/season-rank/shock-troop/member";
constexpr const char* REFUSED = R"({"successCode": 5})";
// Long enough for a notice to disappear, which the test that waits for it asserts.
constexpr double NOTICE_SECONDS = 10;
constexpr int OWN_SERVER = 7;
// The same id stands in the `myRanking` of the scripted troop rankings.
constexpr int OWN_TROOP = 40;

/// Two characters of the group, ranked by the server as it likes; the second one tied with the first.
constexpr const char* TWO_CHARACTERS = R"({"rankings": [
    {"rank": 0, "score": 12345, "characterId": 3, "nickname": "Ann", "languageDivisionServerId": 7},
    {"rank": 0, "score": 12345, "characterId": 4, "nickname": "Bob", "languageDivisionServerId": 9}],
    "myRanking": {"rank": 4, "score": 50, "characterId": 7}})";

/// The season ranking of a group of servers 7 and 9, in a season that runs, over a scripted server.
class UIServerBattleFieldRankingListPopupTest : public PanelSessionTest<UIServerBattleFieldRankingListPopup> {
protected:
    // The tables are a parameter so that a derived fixture can change some of them; they must
    // reach the base's constructor, before the body below sets up the session.
    explicit UIServerBattleFieldRankingListPopupTest(vantel::ShippedSharedTables::JsonByKey tables = {})
        : PanelSessionTest(WithEmptyRewards(std::move(tables))) {
        session.SetCharacterServer(OWN_SERVER);
        session.Of<ShockTroopCalls>().SetShockTroopId(OWN_TROOP);
        vantel::WorldBattleFieldSeasonStatusDto season;
        // Comes back in the requests as `groupId=3`.
        season.groupId = 3;
        season.groupServers = {7, 9};
        // The season spans from 2000 to 2099, so it is running whatever the present date is.
        season.startTime = "2000-01-01T00:00:00Z";
        season.endTime = "2099-01-01T00:00:00Z";
        vantel::ResponseGetWorldBattleFieldStatus status;
        status.seasonStatus = season;
        WorldBattleField::Init(status);
    }

    // Static, because it is called for the base's argument, when no object of this class exists
    // yet.
    static vantel::ShippedSharedTables::JsonByKey WithEmptyRewards(
        vantel::ShippedSharedTables::JsonByKey tables) {
        for (const char* rewards : {"worldBattleFieldRewardByGroupCharacterRankData",
                                    "worldBattleFieldRewardByGroupShockTroopRankData",
                                    "worldBattleFieldRewardByGroupServerRankData"}) {
            // `emplace` leaves an entry that is already there, so a table given by a derived
            // fixture wins over the empty one.
            tables.emplace(rewards, "[]");
        }
        return tables;
    }

    // Chooses the tab before any time passes after the opening, then allows half a second for its
    // list to arrive. The list's answer has to be scripted beforehand.
    void OpenOn(Tab tab) {
        ServerBattleFieldRanking::Open();
        Popup().OnTabBtnClick(static_cast<int>(tab));
        StepSeconds(0.5);
    }

    static std::string Rows() { return WordsBelow("_rankingSlotsScrollView"); }

    /// Each step of the path is a name somewhere below the last.
    static void Tap(std::string_view path) { Below(path)->GetComponent<Button>()->clicked.Emit(); }
};

TEST_F(UIServerBattleFieldRankingListPopupTest, CharactersCarryTheirServerTagAndTheListNumbersByPosition) {
    network->Answer(CHARACTERS_URL, TWO_CHARACTERS);
    OpenOn(Tab::character);

    EXPECT_TRUE(IsShown("_goWrap"));
    EXPECT_TRUE(IsShown("_goDefaultTop3Wrap"));
    EXPECT_EQ(TextOf("titleText"), "Characters");
    EXPECT_EQ(TextOf("podium/first/_textName"), "[S0007] Ann");
    // The podium shows the server's ranks, tie and all; the list counts 1, 2.
    EXPECT_EQ(TextOf("podium/second/_textRank"), "1");
    // Two characters fill two places; the third has to be blank, not left with old or placeholder
    // text.
    EXPECT_EQ(TextOf("podium/third/_textName"), "");
    // Bob's rank from the server is 0, as Ann's is, but he is the second entry, so the list calls
    // him #2. His row also carries his server padded to four digits and his score with a
    // separator.
    EXPECT_NE(Rows().find("#2 [S0009] Bob 12,345"), std::string::npos) << Rows();
    // Ranks count from 0, so the player's 4 is shown as #5.
    EXPECT_EQ(TextOf("_myRankingSlot/_textRank"), "#5");
    EXPECT_EQ(WordsBelow("servers"), "S7 S9 ");
    EXPECT_NE(TextOf("_textSeasonRemainTime").find("Season ends in"), std::string::npos);
    EXPECT_NE(network->Sent(CHARACTERS_URL).front().url.find("start=0&stop=-1&groupId=3"), std::string::npos);
}

TEST_F(UIServerBattleFieldRankingListPopupTest, AServerOpensItsCharactersAndBackReloadsTheServers) {
    network->Answer(SERVERS_URL, R"({"rankings": [{"rank": 0, "score": 900, "languageDivisionServerId": 9}],
                                     "myRanking": {"rank": 1, "score": 800}})");
    network->Answer(SERVER_CHARACTERS_URL, TWO_CHARACTERS);
    OpenOn(Tab::Server);
    EXPECT_TRUE(IsShown("_goServerTop3Wrap"));
    EXPECT_EQ(TextOf("serverPodium/first/_textServerName"), "S9");
    // The scripted `myRanking` names no server, so this S7 comes from the player's own server set
    // in the fixture.
    EXPECT_EQ(TextOf("_myRankingSlot/_textName"), "S7");
    EXPECT_FALSE(IsShown("_buttonBack"));

    // The list holds a single server, so the button found below it belongs to server 9, which the
    // request has to name.
    Tap("_rankingSlotsScrollView/_buttonDetail");
    StepSeconds(0.5);
    EXPECT_EQ(Popup().ShownList(), UIServerBattleFieldRankingListPopup::RankingList::ServerCharacters);
    EXPECT_NE(network->Sent(SERVER_CHARACTERS_URL).front().url.find("languageDivisionServerId=9"),
              std::string::npos);
    // The title stays that of the tab although the list beneath is now one of characters; the back
    // button is what tells the two levels apart.
    EXPECT_EQ(TextOf("titleText"), "Servers");
    EXPECT_TRUE(IsShown("_buttonBack"));

    Tap("_buttonBack");
    StepSeconds(0.5);
    EXPECT_EQ(Popup().ShownList(), UIServerBattleFieldRankingListPopup::RankingList::GroupServers);
    // One request comes from the opening and one from going back: the servers are loaded afresh,
    // not taken from the first answer.
    EXPECT_EQ(network->Sent(SERVERS_URL).size(), 2U);
    EXPECT_EQ(Popup().CurTabType(), Tab::Server);
}

TEST_F(UIServerBattleFieldRankingListPopupTest, TheOwnTroopsRowOpensItsMembers) {
    // The player's own troop, 40, is not among the rankings, where 41 stands alone. Its id comes
    // in the field `characterId` of `myRanking`, yet the request for its members has to send it as
    // `shockTroopId`.
    network->Answer(TROOPS_URL, R"({"rankings": [{"rank": 0, "score": 70, "shockTroopId": 41,
                                                  "shockTroopName": "Embers", "languageDivisionServerId": 9}],
                                    "myRanking": {"rank": 1, "score": 60, "characterId": 40}})");
    // A rank of 0 is also what a first place gets, so the rank alone can't tell that the player is
    // unranked; with a score of 0 the row has to read "Not ranked yet".
    network->Answer(MEMBERS_URL, R"({"rankings": [], "myRanking": {"rank": 0, "score": 0}})");
    OpenOn(Tab::ShockTroop);
    EXPECT_TRUE(IsShown("_goShockTroopTop3Wrap"));
    EXPECT_EQ(TextOf("troopPodium/first/_textShockTropname"), "[S0009] Embers");

    Tap("_myRankingSlot/_buttonDetail");
    StepSeconds(0.5);
    EXPECT_NE(network->Sent(MEMBERS_URL).front().url.find("shockTroopId=40"), std::string::npos);
    EXPECT_EQ(TextOf("titleText"), "Shock Troop Ranking");
    EXPECT_EQ(TextOf("_myRankingSlot/_textEmpty"), "Not ranked yet");
    // The member list is empty, so the podium must show no name.
    EXPECT_EQ(TextOf("podium/first/_textName"), "");
}

TEST_F(UIServerBattleFieldRankingListPopupTest, TheMembersOfATroopThePlayerHasLeftAreNotShownForAnother) {
    network->Answer(TROOPS_URL, R"({"rankings": [{"rank": 0, "score": 70, "shockTroopId": 41}],
                                    "myRanking": {"rank": 1, "score": 60, "characterId": 40}})");
    network->Answer(MEMBERS_URL,
                    R"({"rankings": [{"rank": 0, "score": 9, "characterId": 3, "nickname": "Bob"}]})");
    OpenOn(Tab::ShockTroop);

    // The first troop's members, back, then the own troop's, which are slow, before any has come.
    Tap("_rankingSlotsScrollView/_buttonDetail");
    Tap("_buttonBack");
    // Placed after the first troop's request has gone out, so that one is answered as usual while
    // the own troop's request hangs.
    network->Stall(MEMBERS_URL);
    Tap("_myRankingSlot/_buttonDetail");
    StepSeconds(0.5);
    EXPECT_TRUE(IsShown("_goLoading"));
    // Bob belongs to the first troop. His answer arrives while the own troop's list is awaited,
    // and it must not fill that list.
    EXPECT_EQ(Rows().find("Bob"), std::string::npos) << Rows();
}

TEST_F(UIServerBattleFieldRankingListPopupTest, ARefusedOpeningSaysSoAndClosesUnopened) {
    network->Answer(CHARACTERS_URL, REFUSED);
    OpenOn(Tab::character);
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    // The refused list was the first one, so there is no earlier list to go back to and the popup
    // does not appear.
    EXPECT_FALSE(Popup().ActiveInHierarchy());
}

/// A tab or a server's characters whose list is refused say so, and the list shown before stays as it was.
TEST_F(UIServerBattleFieldRankingListPopupTest, ARefusedListSaysSoAndGivesBackTheListBefore) {
    network->Answer(SERVERS_URL,
                    R"({"rankings": [{"rank": 0, "score": 900, "languageDivisionServerId": 9}]})");
    network->Answer(SERVER_CHARACTERS_URL, REFUSED);
    network->Answer(CHARACTERS_URL, REFUSED);
    OpenOn(Tab::Server);
    // Describes the whole state of the server list, since a refusal has to give back each part of
    // it: the list, the tab, the podium, the title and the rows. It is used after both refusals,
    // so the second also starts from a state known to be right.
    const auto expectServers = [] {
        EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
        EXPECT_EQ(Popup().ShownList(), UIServerBattleFieldRankingListPopup::RankingList::GroupServers);
        EXPECT_EQ(Popup().CurTabType(), Tab::Server);
        EXPECT_TRUE(IsShown("_goWrap"));
        EXPECT_TRUE(IsShown("_goServerTop3Wrap"));
        EXPECT_FALSE(IsShown("_goDefaultTop3Wrap"));
        EXPECT_FALSE(IsShown("_buttonBack"));
        EXPECT_EQ(TextOf("titleText"), "Servers");
        EXPECT_NE(Rows().find("S9 900"), std::string::npos) << Rows();
        // A load that failed must not leave the player unable to close the popup.
        EXPECT_TRUE(Below("_buttonClose")->GetComponent<Button>()->Interactable());
    };

    Tap("_rankingSlotsScrollView/_buttonDetail");
    StepSeconds(0.5);
    expectServers();
    StepSeconds(NOTICE_SECONDS);
    // Both refusals give the same text. Unless the first notice is gone, the second check could
    // pass on what the first one left.
    ASSERT_EQ(LastNotice(), "");
    Popup().OnTabBtnClick(static_cast<int>(Tab::character));
    StepSeconds(0.5);
    expectServers();
}

// The same setting with the flags switched off in the constants; the table has to be in place
// before the popup is built, hence the constructor.
class UIServerBattleFieldRankingListPopupNoFlagsTest : public UIServerBattleFieldRankingListPopupTest {
protected:
    UIServerBattleFieldRankingListPopupNoFlagsTest()
        : UIServerBattleFieldRankingListPopupTest(
              {{"worldBattleFieldConstData", R"({"enableFlag": false})"}}) {}
};

TEST_F(UIServerBattleFieldRankingListPopupNoFlagsTest,
       WithoutFlagsTheirTabsAreHiddenAndTheLastTabOpensAgain) {
    network->Answer(SERVERS_URL, R"({"rankings": []})");
    OpenOn(Tab::Server);
    // Children count from 0, so these are the fourth and fifth tabs, the ones that need flags.
    EXPECT_FALSE(Below("TabBtnList")->Children()[3]->ActiveSelf());
    EXPECT_FALSE(Below("TabBtnList")->Children()[4]->ActiveSelf());
    EXPECT_FALSE(IsShown("_goRewardItem"));
    Tap("_buttonClose");
    Step();
    // Opened directly and not through `OpenOn`, which would choose a tab itself and hide whether
    // the last one was remembered.
    ServerBattleFieldRanking::Open();
    StepSeconds(0.5);
    EXPECT_EQ(Popup().CurTabType(), Tab::Server);
    // The second opening asks the server again and does not reuse the first list.
    EXPECT_EQ(network->Sent(SERVERS_URL).size(), 2U);
    EXPECT_EQ(TextOf("serverPodium/first/_textServerName"), "");
}

}  // namespace
}  // namespace ember
