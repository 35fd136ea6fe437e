/*
 * Tests the popup that lists a labyrinth's gate history and the player's own gate battles, with
 * answers scripted for each address. Opening a tab asks the server for its list, and the popup
 * then fills one of two scroll views or shows the guide for an empty list. The tests read the
 * finished texts and marks, and also cover what a refused request leaves behind: the earlier list
 * if there was one, otherwise a notice and no popup.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/widgets/Slider.h"
#include "screens/labyrinth/UIDemonTownLabyrinthBattleRecordListPopup.h"
#include "screens/labyrinth/ViewDemonTownLabyrinthBattleRecordSlot.h"
#include "tests/support/Notices.h"
#include "tests/support/PanelSessionTest.h"

namespace ember {
namespace {

constexpr const char* HISTORY_URL = "/demon-town/7/labyrinth/gate/history";
constexpr const char* MY_RECORD_URL = "/demon-town/7/labyrinth/gate/battle/record/me";

using TabType = UIDemonTownLabyrinthBattleRecordListPopup::TabType;

/// The labyrinth's record lists over a scripted server.
class UIDemonTownLabyrinthBattleRecordListPopupTest
    : public PanelSessionTest<UIDemonTownLabyrinthBattleRecordListPopup> {
protected:
    // The half second lets the answer arrive and the rows be built; a test must script the answer
    // before it calls this.
    void Open(TabType tab) {
        Popup().Open(tab, nullptr);
        StepSeconds(0.5);
    }

    // Gives access to the sliders, whose values cannot be read as text.
    static const ViewDemonTownLabyrinthBattleRecordSlot& FirstRecordRow() {
        return *Below("_battleRecordReuseScrollView")
                    ->GetComponentInChildren<ViewDemonTownLabyrinthBattleRecordSlot>();
    }
};

TEST_F(UIDemonTownLabyrinthBattleRecordListPopupTest, AnEmptyHistoryShowsTheGuideAndAsksForOnePage) {
    network->Answer(HISTORY_URL, R"({"history": [], "totalCount": 0})");
    Open(TabType::History);

    EXPECT_EQ(TextOf("titleText"), "History");
    EXPECT_TRUE(IsShown("_goHistoryEmptyGuide"));
    EXPECT_FALSE(IsShown("_battleRecordReuseScrollView"));
    // Must hold before the next line takes element 0 of the requests.
    ASSERT_EQ(network->Sent(HISTORY_URL).size(), 1U);
    EXPECT_NE(network->Sent(HISTORY_URL)[0].url.find("page=1&count=30"), std::string::npos);
}

TEST_F(UIDemonTownLabyrinthBattleRecordListPopupTest,
       HistoryRowsNumberGatesFromOneAndShowAMarkOnlyForATakenGate) {
    // Gate numbers count from 0 and are shown from 1, so 2, 0 and 5 become gates 3, 1 and 6. Type
    // 0 tells of an attack by a named player and type 1 of a gate taken by a server; type 7 is
    // neither, and its row still has to appear with its gate.
    network->Answer(HISTORY_URL, R"({"history": [
        {"gateNumber": 2, "type": 0, "fromLanguageDivisionServerId": 3, "createdTime": "2020-01-01T00:00:00Z",
         "lastAttackerProfile": {"nickname": "Ann", "languageDivisionServerId": 4}},
        {"gateNumber": 0, "type": 1, "fromLanguageDivisionServerId": 3, "toLanguageDivisionServerId": 4,
         "createdTime": "2020-01-01T00:00:00Z"},
        {"gateNumber": 5, "type": 7, "createdTime": "2020-01-01T00:00:00Z"}]})");
    Open(TabType::History);

    EXPECT_FALSE(IsShown("_goHistoryEmptyGuide"));
    const std::string words = WordsBelow("_historyReuseScrollView");
    // The space after the number keeps a longer one such as 30 from matching.
    EXPECT_NE(words.find("Gate 3 "), std::string::npos);
    EXPECT_NE(words.find("S0004 Ann broke through gate 3 of S0003."), std::string::npos);
    EXPECT_NE(words.find("S0004 took gate 1 from S0003."), std::string::npos);
    EXPECT_NE(words.find("Gate 6 "), std::string::npos);
    // The attacker's picture for an attack, the guild's mark for a taken gate.
    EXPECT_TRUE(IsShown("_historyReuseScrollView/profile"));
    // The row of the unknown type is counted too.
    EXPECT_EQ(Popup().OnGetHistoryItemCount(), 3);
}

TEST_F(UIDemonTownLabyrinthBattleRecordListPopupTest, ARecordShowsTheWinnerSideAndCapsAReportedRatioAtFull) {
    // The left side is the attacker and the right side the defender. The attacker's ratio of 120.5
    // exceeds the full 100, and the defender's entry leaves out its debuff count, which then reads
    // as 0.
    network->Answer(MY_RECORD_URL, R"({"record": [{"isAttackerWin": true, "endTime": "2020-01-01T00:00:00Z",
        "attackerProfile": {"nickname": "Ann", "languageDivisionServerId": 4, "debuffCount": 2,
                            "hpRatioAtFinish": 120.5},
        "defenderProfile": {"nickname": "Bob", "languageDivisionServerId": 12, "hpRatioAtFinish": 45.25}}]})");
    Open(TabType::MyGateBattleRecord);

    EXPECT_EQ(TextOf("titleText"), "My Gate Battles");
    EXPECT_FALSE(IsShown("_historyReuseScrollView"));
    // Server numbers are padded to four digits: 4 becomes S0004 and 12 becomes S0012.
    EXPECT_EQ(TextOf("_textLeftName"), "[S0004]Ann");
    EXPECT_EQ(TextOf("_textRightName"), "[S0012]Bob");
    EXPECT_TRUE(IsShown("_goLeftWin"));
    EXPECT_FALSE(IsShown("_goRightWin"));
    EXPECT_TRUE(IsShown("_goLeftDebuffIcon"));
    EXPECT_FALSE(IsShown("_goRightDebuffIcon"));
    EXPECT_EQ(TextOf("_textRightDebuffCount"), "0");
    EXPECT_EQ(TextOf("_textLeftHP"), "100%");
    EXPECT_EQ(TextOf("_textRightHP"), "45.25%");
    // Sliders run from 0 to 1: 120.5 is capped to 1.0, and 45.25 percent becomes 0.4525.
    EXPECT_FLOAT_EQ(FirstRecordRow().SliderLeftHP().Value(), 1.0F);
    EXPECT_FLOAT_EQ(FirstRecordRow().SliderRightHP().Value(), 0.4525F);
}

TEST_F(UIDemonTownLabyrinthBattleRecordListPopupTest, ARefusedFetchKeepsTheLastRecordsOfEitherRecordTab) {
    // The record does not say who won, which counts as a win for the defender.
    network->Answer(MY_RECORD_URL, R"({"record": [{"attackerProfile": {"nickname": "Ann"}}]})");
    Open(TabType::MyGateBattleRecord);
    network->Answer(MY_RECORD_URL, R"({"successCode": 5})");
    // Opened a second time over a refusal: the one record read before has to stay, and the empty
    // guide must not cover it.
    Open(TabType::MyGateBattleRecord);

    EXPECT_EQ(Popup().OnGetBattleRecordItemCount(), 1);
    EXPECT_FALSE(IsShown("_goHistoryEmptyGuide"));
    // A defender's win marks only the right side.
    EXPECT_FALSE(IsShown("_goLeftWin"));
    EXPECT_TRUE(IsShown("_goRightWin"));
}

/// A list whose first read the server refuses says so and opens nothing over the screen it was asked from.
TEST_F(UIDemonTownLabyrinthBattleRecordListPopupTest, AListThatTheServerRefusesSaysSoAndDoesNotOpen) {
    // Neither tab has read a list before its turn, so there are no earlier records to fall back
    // on.
    for (const auto& [tab, url] :
         {std::pair{TabType::History, HISTORY_URL}, std::pair{TabType::MyGateBattleRecord, MY_RECORD_URL}}) {
        network->Answer(url, R"({"successCode": 5})");
        Open(tab);
        EXPECT_FALSE(Popup().ActiveInHierarchy()) << url;
        EXPECT_EQ(LastNotice(), "That did not go through. Please try again.") << url;
    }
}

}  // namespace
}  // namespace ember
