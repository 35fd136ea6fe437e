/*
 * Checks the popup that lists past invasions and their fights, in one tab each. Most tests
 * register an answer for the history and one for the fights, push the popup, step the clock and
 * look at its nodes, rows and texts; one calls the wording of a history row directly, without a
 * popup. Choosing a tab sends its request again, even when that tab is already in front, so a test
 * can change an answer and click to see the effect. Several tests let time pass with the popup
 * open, as ages and the way to another town depend on the current time.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/resources/ResourceManager.h"
#include "core/states/StateChanges.h"
#include "core/time/TimeLeft.h"
#include "core/time/TimeManager.h"
#include "engine/json/Json.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "player/UserInfoManager.h"
#include "screens/invade/UIDemonTownInvadeRecordListPopup.h"
#include "screens/invade/ViewDemonTownInvadeBattleRecordSlot.h"
#include "screens/invade/ViewDemonTownInvadeHistorySlot.h"
#include "tests/support/FollowsTheState.h"
#include "tests/support/Notices.h"
#include "tests/support/SessionTest.h"
#include "tests/support/UITest.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using Popup = UIDemonTownInvadeRecordListPopup;

// The player's id, as in the URLs. The four ids differ, so a row that picks the wrong side is
// noticed.
constexpr int ME = 7;
constexpr int RAIDER = 900;
constexpr int HOST = 901;
constexpr int ALLY = 902;
constexpr const char* HISTORY_URL = "/demon-town/7/invade/history";
constexpr const char* RECORD_URL = "/demon-town/7/invade/battle-record";
constexpr double ANSWER_SECONDS = 1;

/// A Korean time as the server writes it, in UTC.
std::string Hours(double hours) {
    // Takes fractions and negative numbers: -2 is two hours ago and 0.01 is 36 seconds ahead.
    return (TimeManager::ServerTimeKstNow() + TimeSpan::FromHours(hours) - TimeSpan::FromHours(9))
        .ToString("o");
}

// A defender of -1 stands for a raid that nobody beat off. The two amounts differ so that a text
// shows which it used, and the appearance types 1, 2 and 3 mark host, invader and defender in the
// look fields. The nicknames go with the role and not with the id, so the player is "Raider" when
// invading.
vantel::DemonTownInvadeHistoryDto Raid(int host, int invader, int defender) {
    vantel::DemonTownInvadeHistoryDto record;
    record.invade.hostCharacterId = host;
    record.invade.invaderCharacterId = invader;
    record.invade.defenderCharacterId = defender;
    record.invade.obtainAmount = 40;
    record.invade.actualObtainAmount = 52;
    record.hostCharacterProfile = {.characterId = host, .nickname = "Host", .appearanceType = 1};
    record.invaderCharacterProfile = {.characterId = invader, .nickname = "Raider", .appearanceType = 2};
    record.defenderCharacterProfile = {.characterId = defender, .nickname = "Ally", .appearanceType = 3};
    return record;
}

class UIDemonTownInvadeRecordListPopupTest : public SessionTest {
protected:
    // Tables, popup managers and resources are prepared before a test pushes the popup; the user
    // member is made before this body runs.
    UIDemonTownInvadeRecordListPopupTest() {
        LoadShippedTables();
        MakePopupManagers();
        Make<ResourceManager>();
        Step();
    }

    // Both answers are registered before the popup is pushed, since pushing it sends the first
    // request. The fights are empty unless given. It may be called again in one test and then
    // replaces both answers.
    void OpenOn(std::string history, std::string records = R"({"record": []})") {
        network->Answer(HISTORY_URL, std::move(history));
        network->Answer(RECORD_URL, std::move(records));
        popup = PushPanel<Popup>();
        StepSeconds(ANSWER_SECONDS);
    }

    // Looks at the first descendant of that name only, and a missing node counts as hidden.
    static bool IsShown(const Node& below, std::string_view name) {
        const Node* node = below.FindDescendant(name);
        return node && node->ActiveInHierarchy();
    }

    // One guide serves both tabs, so its meaning depends on the tab in front.
    bool EmptyGuideShown() const { return IsShown(popup->GetNode(), "_goHistoryEmptyGuide"); }

    Ref<UserInfoManager> user = Make<UserInfoManager>();
    Ref<Popup> popup;
};

TEST_F(UIDemonTownInvadeRecordListPopupTest, EachSideReadsTheRaidByItsOutcomeForThePlayer) {
    // Each expected row lists nickname, text, favourable or not, main look, second look and the
    // town to move to. The looks are the appearance types set by Raid, with -1 for no second look.
    // The town is always the other side's: the raider's when the player is the host and the host's
    // when the player invades.
    const struct {
        const char* name;
        vantel::DemonTownInvadeHistoryDto record;
        InvadeHistoryRow row;
    } cases[] = {
        {"robbed host",
         Raid(ME, RAIDER, -1),
         {"Raider", "Your town was invaded and lost 40 Wood.", false, 2, -1, RAIDER}},
        {"host who defended",
         Raid(ME, RAIDER, ME),
         {"Raider", "You drove the invader out of your town.", true, 2, -1, RAIDER}},
        {"host defended by an ally",
         Raid(ME, RAIDER, ALLY),
         {"Ally", "Defended Host's town against Raider.", true, 3, 2, RAIDER}},
        {"invader who took",
         Raid(HOST, ME, -1),
         {"Raider", "You invaded Host's town and carried off 52 Wood.", true, 2, -1, HOST}},
        {"invader driven off",
         Raid(HOST, ME, ALLY),
         {"Raider", "Host drove off your invasion.", false, 2, -1, HOST}},
        {"neither", Raid(HOST, RAIDER, -1), {}},
    };
    // The host's loss reads 40, the nominal amount, and the invader's gain 52, the amount really
    // taken. A raid in which the player is neither side gives an empty row.
    for (const auto& c : cases) {
        const InvadeHistoryRow row = Popup::HistoryRowOf(c.record, ME, "Wood");
        EXPECT_EQ(row.nickname, c.row.nickname) << c.name;
        EXPECT_EQ(row.desc, c.row.desc) << c.name;
        EXPECT_EQ(row.isFavourable, c.row.isFavourable) << c.name;
        EXPECT_EQ(row.mainLook, c.row.mainLook) << c.name;
        EXPECT_EQ(row.subLook, c.row.subLook) << c.name;
        EXPECT_EQ(row.moveTargetId, c.row.moveTargetId) << c.name;
    }
}

TEST_F(UIDemonTownInvadeRecordListPopupTest, AHistoryRowLeadsToTheOtherTownOnlyUntilItsSearchEnds) {
    // A template in which only the end of the search is left open, so the three rows differ in
    // nothing else. The player is the host here.
    const std::string row = R"({"invade": {"hostCharacterId": 7, "invaderCharacterId": 900,
        "defenderCharacterId": -1, "obtainAmount": 40, "searchType": 1, "eventEndTime": ")" +
                            Hours(-2) + R"(", "searchEndTime": "{END}"},
        "invaderCharacterProfile": {"characterId": 900, "nickname": "Raider"}})";
    std::string open = row;
    // Five is the length of the placeholder. The end lies an hour ahead in the first row, an hour
    // back in the second and is empty in the third.
    open.replace(open.find("{END}"), 5, Hours(1));
    std::string over = row;
    over.replace(over.find("{END}"), 5, Hours(-1));
    std::string unknown = row;
    unknown.replace(unknown.find("{END}"), 5, "");
    OpenOn(R"({"history": [)" + open + "," + over + "," + unknown + "]}");

    ASSERT_EQ(popup->OnGetHistoryItemCount(), 3);
    const std::vector<ViewDemonTownInvadeHistorySlot*> rows =
        Node::FindComponents<ViewDemonTownInvadeHistorySlot>();
    // At least three, as the scroll view may hold more slots than there are entries; the first
    // three are taken in the order of the answer.
    ASSERT_GE(rows.size(), 3u);
    EXPECT_TRUE(IsShown(rows[0]->GetNode(), "_buttonMove"));
    EXPECT_FALSE(IsShown(rows[1]->GetNode(), "_buttonMove")) << "the search has ended";
    EXPECT_FALSE(IsShown(rows[2]->GetNode(), "_buttonMove")) << "an empty end is now";
    EXPECT_TRUE(IsShown(rows[0]->GetNode(), "_goWorldIcon"));
    // The history shows the player robbed, which is unfavourable, so the grade takes the red; its
    // red channel alone is compared.
    EXPECT_EQ(rows[0]->ImageGrade().GetColor().r, Popup::RED.r) << "the player lost";
    EXPECT_FALSE(EmptyGuideShown());
    EXPECT_TRUE(UITest::IsTextShown("2h ago"));
}

/// A search that ends while the history shows takes its row's way to the other town away then.
TEST_F(UIDemonTownInvadeRecordListPopupTest, ARowsWayToTheOtherTownGoesWhenItsSearchEndsInView) {
    // 0.01 hours are 36 seconds. Opening takes one and the later step 40, which ends about five
    // seconds past the search.
    constexpr double SEARCH_LEFT_HOURS = 0.01;
    constexpr double PAST_THE_END_SECONDS = 40;
    OpenOn(R"({"history": [{"invade": {"hostCharacterId": 7, "invaderCharacterId": 900,
        "defenderCharacterId": -1, "eventEndTime": ")" +
           Hours(-2) + R"(", "searchEndTime": ")" + Hours(SEARCH_LEFT_HOURS) + R"("},
        "invaderCharacterProfile": {"characterId": 900, "nickname": "Raider"}}]})");
    // The same slot is looked at before and after the step, without reopening or clicking, so the
    // button must go through the passing of time alone.
    const ViewDemonTownInvadeHistorySlot& row =
        *Node::FindComponents<ViewDemonTownInvadeHistorySlot>().front();
    ASSERT_TRUE(IsShown(row.GetNode(), "_buttonMove"));

    StepSeconds(PAST_THE_END_SECONDS);
    EXPECT_FALSE(IsShown(row.GetNode(), "_buttonMove"));
}

TEST_F(UIDemonTownInvadeRecordListPopupTest, ARecordAboveTheWholeShowsAFullSideAndEitherEmptyTabTheGuide) {
    // The defender stands on the left and the invader on the right. The first fight is won by the
    // defender with a debuffed invader, the second is the reverse, so a swap of the sides shows in
    // either.
    OpenOn(R"({"history": []})", R"({"record": [{"isDefenderWin": true,
        "hostCharacterProfile": {"nickname": "Host"},
        "invaderCharacterProfile": {"nickname": "Raider", "languageDivisionServer": 7, "hpRatio": 150,
                                    "debuffCount": 2},
        "defenderCharacterProfile": {"nickname": "Ally", "languageDivisionServer": 3, "hpRatio": 45.5}},
        {"isDefenderWin": false, "invaderCharacterProfile": {"nickname": "Sel"},
         "defenderCharacterProfile": {"nickname": "Host", "debuffCount": 1}}]})");
    EXPECT_TRUE(EmptyGuideShown()) << "an empty history";
    EXPECT_EQ(popup->CurTabType(), Popup::TabType::History);

    popup->OnTabBtnClick(static_cast<int>(Popup::TabType::BattleRecord));
    StepSeconds(ANSWER_SECONDS);
    EXPECT_FALSE(EmptyGuideShown());
    const ViewDemonTownInvadeBattleRecordSlot& row =
        *Node::FindComponents<ViewDemonTownInvadeBattleRecordSlot>().at(0);
    EXPECT_TRUE(UITest::IsTextShown("[S0003]Ally"));
    EXPECT_TRUE(UITest::IsTextShown("[S0007]Raider"));
    EXPECT_TRUE(UITest::IsTextShown("100%")) << "never above the whole";
    EXPECT_TRUE(UITest::IsTextShown("45.5%"));
    EXPECT_TRUE(UITest::IsTextShown("Town of Host"));
    // A ratio of 150 fills the slider to 1 and no further, while 45.5 percent becomes 0.455.
    EXPECT_FLOAT_EQ(row.SliderRightHP().Value(), 1);
    EXPECT_FLOAT_EQ(row.SliderLeftHP().Value(), 0.455F);
    EXPECT_TRUE(IsShown(row.GetNode(), "_goLeftWin"));
    EXPECT_TRUE(IsShown(row.GetNode(), "_goRightDebuffIcon"));
    EXPECT_FALSE(IsShown(row.GetNode(), "_goLeftDebuffIcon"));
    const ViewDemonTownInvadeBattleRecordSlot& lost =
        *Node::FindComponents<ViewDemonTownInvadeBattleRecordSlot>().at(1);
    EXPECT_TRUE(IsShown(lost.GetNode(), "_goRightWin"));
    EXPECT_TRUE(IsShown(lost.GetNode(), "_goLeftDebuffIcon"));
    EXPECT_FALSE(IsShown(lost.GetNode(), "_goRightDebuffIcon"));

    // The tab is already in front; clicking it again asks again, and the empty answer brings back
    // the guide that the rows had hidden.
    network->Answer(RECORD_URL, R"({"record": []})");
    popup->OnTabBtnClick(static_cast<int>(Popup::TabType::BattleRecord));
    StepSeconds(ANSWER_SECONDS);
    EXPECT_TRUE(EmptyGuideShown()) << "the same guide for an empty record list";
}

/// Rows of invasions that ended `ages` ago, as the history or the fights answer them.
std::string RowsEndedAgo(bool isHistory, const std::vector<TimeSpan>& ages) {
    // Leaves the invade object open on purpose: a history row keeps its end time inside it and
    // needs two closing braces, whereas a fight keeps the time at its top level and needs one.
    constexpr const char* HISTORY_HEAD =
        R"({"invade": {"hostCharacterId": 7, "invaderCharacterId": 900, "defenderCharacterId": -1, )";
    std::string rows;
    for (const TimeSpan age : ages) {
        const std::string ended = R"("eventEndTime": ")" + Hours(-age.TotalHours()) + R"(")";
        const std::string row = isHistory ? HISTORY_HEAD + ended + "}}" : "{" + ended + "}";
        rows += (rows.empty() ? "" : ",") + row;
    }
    // The two answers differ in the name of their list as well, so one flag has to choose both the
    // shape of the rows and this key.
    return std::string(R"({")") + (isHistory ? "history" : "record") + R"(": [)" + rows + "]}";
}

/// Each age, in either tab, reads as a fresh opening would tell it while the popup stays open and nothing
/// else changes, across the edges of its units.
TEST_F(UIDemonTownInvadeRecordListPopupTest, EachAgeTicksOnAcrossTheEdgesOfItsUnitsWhileOpen) {
    constexpr double PAST_THE_EDGES_SECONDS = 1.5;
    // Shown a second before each edge: a minute, an hour and a day.
    const TimeSpan shy = TimeSpan::FromSeconds(2);
    // The ages are 58 seconds, 59:58 and 23:59:58. Opening adds one second and the step below 1.5,
    // so each ends half a second beyond its edge and must change its unit.
    const std::vector<TimeSpan> ages = {TimeSpan::FromMinutes(1) - shy, TimeSpan::FromHours(1) - shy,
                                        TimeSpan::FromDays(1) - shy};
    // The history must come first: its turn opens the popup, and the turn of the fights only
    // changes the tab in it.
    for (const bool isHistory : {true, false}) {
        SCOPED_TRACE(isHistory ? "history" : "fights");
        // Taken before the answer is built, so that subtracting an age from it gives back the end
        // time written into that row.
        const DateTime answered = TimeManager::ServerTimeKstNow();
        if (isHistory) {
            OpenOn(RowsEndedAgo(true, ages));
        } else {
            network->Answer(RECORD_URL, RowsEndedAgo(false, ages));
            popup->OnTabBtnClick(static_cast<int>(Popup::TabType::BattleRecord));
            StepSeconds(ANSWER_SECONDS);
        }

        StepSeconds(PAST_THE_EDGES_SECONDS);
        for (const TimeSpan age : ages) {
            // The expected words are worked out at the present moment by the same function that
            // tells ages elsewhere, so a label left from the opening would not match.
            EXPECT_TRUE(UITest::IsTextShown(KvUtill::GetLastUpdateStateString(answered - age)))
                << age.TotalSeconds();
        }
    }
}

/// A long history scrolled down is drawn again with the state where it was, each age told from now, as a
/// fresh opening scrolled there shows it.
TEST_F(UIDemonTownInvadeRecordListPopupTest, AScrolledHistoryFollowsTheStateInPlace) {
    constexpr float HALF_WAY = 0.5F;
    // Every row of its own age, so that rows further down read otherwise than the first.
    std::vector<TimeSpan> ages;
    // Row 0 is one minute old, row 1 two minutes, and so on, up to the number of records that the
    // popup asks to hold.
    for (int row = 0; row < Popup::RECORD_COUNT; ++row) {
        ages.push_back(TimeSpan::FromMinutes(row + 1));
    }
    network->Answer(HISTORY_URL, RowsEndedAgo(true, ages));
    network->Answer(RECORD_URL, R"({"record": []})");
    // Each opening is scrolled down once its rows show; the change must then keep the place.
    bool toScroll = false;
    // The three steps given are how to open the popup, what changes, and how to let it settle. The
    // settling runs after an opening and after the change alike.
    ExpectFollowsTheState(
        [&]() -> UIManagedPanel& {
            popup = PushPanel<Popup>();
            toScroll = true;
            return *popup;
        },
        [&] {
            // Two minutes change what the rows tell, the first from one minute to three. The note
            // after it is the change of state that the popup has to follow.
            StepSeconds(TimeSpan::FromMinutes(2).TotalSeconds());
            StateChanges::Note();
        },
        [&] {
            StepSeconds(ANSWER_SECONDS);
            // Reads the flag and clears it in one go, so each opening is scrolled once. Scrolling
            // again after the change would hide a popup that had jumped back to the top.
            if (std::exchange(toScroll, false)) {
                popup->GetNode()
                    .FindDescendant("_historyReuseScrollView")
                    ->GetComponent<UIReuseScrollView>()
                    ->ScrollRect()
                    .SetVerticalNormalizedPosition(HALF_WAY);
                // Lets the list lay out the rows at its new place before they are compared.
                Step();
            }
        });
}

/// A history that the server refuses as the popup opens says so and leaves the popup closed; a tab refused
/// later says so too and keeps the rows that it showed.
TEST_F(UIDemonTownInvadeRecordListPopupTest, ARefusedFirstListSaysSoAndClosesAndALaterOneKeepsItsRows) {
    OpenOn(R"({"successCode": 5})");
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    EXPECT_FALSE(popup->ActiveInHierarchy());

    // Enough time for the first notice to go, as the next opening is required to leave none.
    StepSeconds(10);
    vantel::ResponseGetDemonTownInvadeHistory history;
    history.history = {Raid(ME, RAIDER, -1)};
    OpenOn(Json::Write(history));
    ASSERT_TRUE(popup->ActiveInHierarchy());
    EXPECT_EQ(LastNotice(), "");
    // Refused only once the popup is open with its one row. With rows to keep, the same refusal
    // must leave the popup standing instead of closing it.
    network->Answer(HISTORY_URL, R"({"successCode": 5})");
    popup->OnTabBtnClick(static_cast<int>(Popup::TabType::History));
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    EXPECT_TRUE(popup->ActiveInHierarchy());
    EXPECT_EQ(popup->OnGetHistoryItemCount(), 1);
}

/// A tab whose page is refused is not chosen: the tab before stays in front with its rows.
TEST_F(UIDemonTownInvadeRecordListPopupTest, ARefusedTabSaysSoAndLeavesTheTabBeforeInFront) {
    vantel::ResponseGetDemonTownInvadeHistory history;
    history.history = {Raid(ME, RAIDER, -1)};
    OpenOn(Json::Write(history));
    // Set after OpenOn, which registers an empty list of fights for this URL and would overwrite
    // the refusal.
    network->Answer(RECORD_URL, R"({"successCode": 5})");
    popup->OnTabBtnClick(static_cast<int>(Popup::TabType::BattleRecord));
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    EXPECT_EQ(popup->CurTabType(), Popup::TabType::History);
    // The tab's value alone doesn't prove what is in front, so the two scroll views are checked as
    // well.
    EXPECT_TRUE(IsShown(popup->GetNode(), "_historyReuseScrollView"));
    EXPECT_FALSE(IsShown(popup->GetNode(), "_battleRecordReuseScrollView"));
}

}  // namespace
}  // namespace ember
