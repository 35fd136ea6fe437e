/*
 * Drives the covenant panel and the popups opened from it against a scripted network. A test sets
 * the answer for a path, opens a screen or clicks, steps time until the answer has arrived, and
 * then looks at the nodes, the last notice and the requests sent. Unit and Covenant build the JSON
 * answers, with times relative to now. The covenant last read is shared through CovenantCalls, so
 * a read made there must also reach the screens already open. As the newest matching answer wins,
 * the order in which answers are set matters.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "battle/GameManager.h"
#include "core/input/InputManager.h"
#include "core/input/LoadingDeem.h"
#include "core/save/Compresson.h"
#include "core/save/SecuredPrefs.h"
#include "core/states/StateChanges.h"
#include "core/time/TimeManager.h"
#include "engine/json/JsonValue.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/rules/account/AccountRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/red_dots/ReddotRules.h"
#include "player/services/PassBuffServices.h"
#include "screens/covenant/UICovenantofBloodHelpPopup.h"
#include "screens/covenant/UICovenantofBloodListPopup.h"
#include "screens/covenant/UICovenantofBloodPanel.h"
#include "screens/covenant/UICovenantofBloodRecordListPopup.h"
#include "screens/covenant/UICovenantofBloodRewardPopup.h"
#include "screens/covenant/UICovenantofBloodUserDetailPopup.h"
#include "screens/covenant/ViewCovenantofBloodRecordSlot.h"
#include "screens/covenant/ViewCovenantofBloodSlot.h"
#include "screens/missions/UIMissionInfoPanel.h"
#include "screens/top_bar/UITopBar.h"
#include "session/QXVantelManager.h"
#include "session/covenant/CovenantCalls.h"
#include "tables/GameVariables.h"
#include "tables/shared/PassRows.h"
#include "tests/support/FollowsTheState.h"
#include "tests/support/Notices.h"
#include "tests/support/PanelSessionTest.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopup.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

// The path of the player's own covenant, which also begins the longer covenant paths below. The
// newest route contained in a path wins, so an answer set here after a narrower one takes over the
// narrower path too. Set this one first and the narrower ones after it.
constexpr const char* MINE = "/covenant/7/";
constexpr const char* RECORDS = "/covenant/7/battle/records/";
constexpr const char* DETAIL = "/covenant/7/detail/battle-opponent";
/// The saved state of player 30, fought as an opponent.
constexpr const char* OPPONENT_30 = "/character/7/data/common/target/30";
// The request that starts a fight. It comes after the opponent's saved state is loaded, so a test
// that makes that load fail sends nothing here.
constexpr const char* BATTLE_START = "/covenant/7/battle/start/";
constexpr const char* RECEIVE = "/covenant/7/receive/reward/";
constexpr const char* HELP_CHECK = "/covenant/7/battle/request-help/check";
// Contained in the path of the check above, so a look at what was sent here also finds the checks;
// the tests tell the two apart by the end of the address.
constexpr const char* HELP = "/covenant/7/battle/request-help";
constexpr const char* SEARCH = "/covenant/7/search";
constexpr const char* CHAT_SEND = "/chat/7/send";
/// Long enough for a notice to have left the screen.
constexpr double NOTICE_GONE_SECONDS = 5;
// Time stepped after an action for its answer to arrive. It is game time and so also moves
// contracts, rewards and gauges on; times near a limit must leave room for it.
constexpr double ANSWER_SECONDS = 1;
// The same number stands in the paths above as the player's id, so the two have to change
// together.
constexpr int ME = 7;

/// A UTC time as the server writes it, that many seconds from now.
std::string FromNow(double seconds) {
    // The server clock runs on Korean time, nine hours ahead of UTC, so the nine hours are taken
    // off. At 12:00:00 there, -600 seconds gives 11:50:00 and then 02:50:00 UTC. Without the
    // subtraction each time would be read nine hours late.
    return (TimeManager::ServerTimeKstNow() + TimeSpan::FromSeconds(seconds) - TimeSpan::FromHours(9))
        .ToString("o");
}

// One player's profile as JSON, used for hosts, shown players, covenants and opponents alike. The
// nickname is P and the id, so 30 is P30. An empty firedTime means a contract without an end to
// count down to, and position is the circle it fills on the panel.
std::string Unit(int id, int bestStage, const std::string& firedTime = "", int position = 0) {
    return R"({"characterId": )" + std::to_string(id) + R"(, "nickname": "P)" + std::to_string(id) +
           R"(", "appearanceType": 1, "bestStage": )" + std::to_string(bestStage) + R"(, "firedTime": ")" +
           firedTime + R"(", "position": )" + std::to_string(position) + "}";
}

// The answer to a read of the player's own covenant. The covenants come as units joined by commas,
// without brackets. An empty rewardedTime becomes the present, so nothing has gathered since; a
// test about the reward popup passes a time in the past.
std::string Covenant(const std::string& host, const std::string& covenants, int minutes = 0, int battles = 5,
                     const std::string& rewardedTime = "", int bestStage = 100) {
    return R"({"successCode": 0, "accumulatedMinutes": )" + std::to_string(minutes) +
           R"(, "rewardedTime": ")" + (rewardedTime.empty() ? FromNow(0) : rewardedTime) +
           R"(", "bestStage": )" + std::to_string(bestStage) + R"(, "leftBattleCount": )" +
           std::to_string(battles) + R"(, "host": )" + host + R"(, "targetProfile": )" + Unit(ME, bestStage) +
           R"(, "covenants": [)" + covenants + "]}";
}

// An id of -1 stands for nobody: the player or the one shown has no employer.
const std::string NO_HOST = Unit(-1, 0);

/// The server's view of a saved state that holds only a name, as both sides of a fight are loaded.
std::string SavedViewOf(const std::string& name) {
    // The save travels as compressed text inside the records. The name is pasted into the JSON
    // unescaped, so it must contain no quote or backslash.
    const JsonObject records{{"sub_data", Compresson::CompressString(R"({"UserName":")" + name + R"("})")}};
    return JsonValue(JsonObject{{"data", JsonValue(records)}, {"guildName", ""}}).ToJson();
}

/// The unit as the server reads it for a player whose win over it would not count.
std::string BeyondReach(std::string unit) {
    // The new field goes in just before the closing brace, so the text must end with it, as Unit's
    // does. The argument is a copy, and the caller's string stays as it was.
    unit.insert(unit.size() - 1, R"(, "isWithinReach": false)");
    return unit;
}

class CovenantScreensTest : public PanelSessionTest<UICovenantofBloodPanel> {
protected:
    CovenantScreensTest() {
        SecuredPrefs::Init();
        // Plain successful answers for the screens that a test does not care about: no employer,
        // no covenants, no records, nobody found. A test that does care sets its own later, and
        // the newer one wins.
        network->Answer(MINE, Covenant(NO_HOST, ""));
        network->Answer(RECORDS, R"({"records": []})");
        network->Answer(SEARCH, R"({"profiles": [], "hostileProfiles": []})");
        network->Answer(CHAT_SEND, R"({"successCode": 0, "message": "{}"})");
    }

    // Opens the panel with a fresh read and waits for the answer. The panel stays closed if the
    // read is refused, so a test that depends on it being open asserts that itself.
    void OpenPanel() {
        Popup().Open(true);
        StepSeconds(ANSWER_SECONDS);
    }

    // The circles are the children of "slots" in order, so the index is the same number as a
    // unit's position. It is not checked against the number of children.
    static ViewCovenantofBloodSlot& Slot(int position) {
        return *Below("slots")->Children()[position]->GetComponent<ViewCovenantofBloodSlot>();
    }

    // Emits the button's signal directly, so it works even where something covers the button, and
    // then lets a second pass. The assertion leaves this helper alone: the calling test goes on
    // after a missing node.
    void Click(const Node* node) {
        ASSERT_NE(node, nullptr);
        node->GetComponent<Button>()->clicked.Emit();
        StepSeconds(ANSWER_SECONDS);
    }

    /// The node of that name on the screen; none when the screen is not open.
    template <class Screen>
    static const Node* In(std::string_view name) {
        const Ref<Screen> screen = UIManagedPanel::Get<Screen>();
        return screen ? screen->GetNode().FindDescendant(name) : nullptr;
    }

    // Null when the screen is not open or has no such node, so callers assert the result before
    // using it.
    template <class Widget, class Screen>
    static Widget* WidgetIn(std::string_view name) {
        const Node* node = In<Screen>(name);
        return node ? node->GetComponent<Widget>() : nullptr;
    }

    // Accepts the confirmation now open by its first button and waits for what follows. It must
    // come after the action that asks, or there is no popup to find.
    void Confirm() {
        const Ref<UIConfirmPopup> confirm = UIConfirmPopupManager::GetNowConfirmPopup();
        ASSERT_TRUE(confirm);
        Click(confirm->GetNode().FindDescendant("first"));
    }

    /// The call for help of a held player, open in the detail of employer 30, the server's chat offered.
    UICovenantofBloodHelpPopup& OpenHelpView() {
        // The panel is opened first and the narrower answers are set after it, so that none of
        // them is taken over by the answer for the player's own covenant.
        OpenPanel();
        // The newest route that a path contains wins: the check's path holds the call's.
        network->Answer(HELP, R"({"successCode": 0})");
        network->Answer(HELP_CHECK,
                        R"({"successCode": 0, "records": [{"chatType": 11, "isHelpedToday": false}]})");
        network->Answer(DETAIL, R"({"successCode": 0, "host": )" + NO_HOST + R"(, "targetProfile": )" +
                                    Unit(30, 10) + R"(, "covenants": []})");
        UIManagedPanel::Get<UICovenantofBloodUserDetailPopup>()->Open(30, false, -1, -1);
        StepSeconds(ANSWER_SECONDS);
        // The help view is a node inside the detail and not a panel of its own, so it is looked up
        // there, also while it is hidden.
        UICovenantofBloodHelpPopup& help =
            *In<UICovenantofBloodUserDetailPopup>("_uICovenantofBloodHelpPopup")
                 ->GetComponent<UICovenantofBloodHelpPopup>();
        // Opened directly and not through the detail's button, which is offered only to a player
        // whose employer is the one shown; here the player has none.
        help.Open(30);
        StepSeconds(ANSWER_SECONDS);
        return help;
    }

    /// The record popup, opened over the panel on one fight against player 20; its row.
    ViewCovenantofBloodRecordSlot& OpenRecordsOfOneFight(bool isWin, bool isAttack) {
        // One fight ten minutes old. Who attacked decides on which side the player stands in the
        // row, and who won decides the side of the mark.
        network->Answer(RECORDS, std::string(R"({"records": [{"isWin": )") + (isWin ? "true" : "false") +
                                     R"(, "isAttack": )" + (isAttack ? "true" : "false") +
                                     R"(, "createdTime": ")" + FromNow(-600) + R"(", "opponentProfile": )" +
                                     Unit(20, 10) + "}]}");
        OpenPanel();
        PushPanel<UICovenantofBloodRecordListPopup>();
        StepSeconds(ANSWER_SECONDS);
        const Node* list = In<UICovenantofBloodRecordListPopup>("_reuseScrollView");
        // Throws when the list has no row, so a record that did not load fails here and not later
        // through a bad reference.
        return *list->GetComponentsInChildren<ViewCovenantofBloodRecordSlot>().at(0);
    }

    /// How often the player's own covenant was read; its path begins every other covenant path.
    size_t CovenantLoads() const {
        size_t loads = 0;
        for (const HttpRequest& request : network->Sent(MINE)) {
            loads += request.url.ends_with(MINE) ? 1 : 0;
        }
        return loads;
    }

    // The session's covenant calls, which keep the player's latest covenant and the choices made
    // on the screens. A read made here stands for one that some other screen caused, without the
    // panel asking for it.
    static CovenantCalls& Covenants() { return QXVantelManager::Instance().Of<CovenantCalls>(); }
};

TEST_F(CovenantScreensTest, APanelWithoutAnEmployerShowsItsEmptyTextAndEachCovenantItsCappedRate) {
    // Each stage adds a thousandth to the rate. Stage 1234 gives 1.234, while 5000 would give
    // 5.000 and is held at 3.000. The first contract has an hour to run, the second has no end;
    // circle 1 is left empty between them.
    network->Answer(MINE, Covenant(NO_HOST, Unit(20, 5000, FromNow(3600), 0) + "," + Unit(21, 1234, "", 2)));
    OpenPanel();

    EXPECT_FALSE(IsShown("_goEmployerInfo"));
    EXPECT_TRUE(IsShown("_goEmptyText"));
    EXPECT_EQ(TextOf("slots/_textStage"), "3.000(Max)");
    EXPECT_TRUE(Slot(0).GetNode().FindDescendant("_goRemainTime")->ActiveInHierarchy());
    // Given as a range because the time left shrinks while the test steps.
    EXPECT_GT(Slot(0).GaugeFill(), 0.0f);
    EXPECT_LT(Slot(0).GaugeFill(), 0.1f);
    const Node* held = Slot(2).GetNode().FindDescendant("_textStage");
    EXPECT_EQ(held->GetComponent<Text>()->GetText(), "1.234");
    // Without an end time there is nothing to count down, so the held circle shows no remaining
    // time.
    EXPECT_FALSE(Slot(2).GetNode().FindDescendant("_goRemainTime")->ActiveInHierarchy());
    EXPECT_FALSE(Slot(2).GetNode().FindDescendant("_goReward")->ActiveInHierarchy());
    EXPECT_TRUE(Slot(1).GetNode().FindDescendant("_goPlus")->ActiveInHierarchy());
}

TEST_F(CovenantScreensTest, AContractThatRunsOutReloadsThePanelOnce) {
    // Two seconds leave the contract running through the second that the opening takes, so the end
    // passes while the panel is in view.
    network->Answer(MINE, Covenant(NO_HOST, Unit(20, 100, FromNow(2), 0)));
    OpenPanel();
    const size_t loads = CovenantLoads();
    // The reload must find the contract gone. Were the ended one served again, the panel would
    // have a reason to ask once more.
    network->Answer(MINE, Covenant(NO_HOST, ""));

    // Well past the end, so a reload repeated at each frame or second would show as more than one.
    StepSeconds(5);

    EXPECT_EQ(CovenantLoads(), loads + 1);
}

TEST_F(CovenantScreensTest, AContractFiredBeforeItRunsOutReloadsNothingWhenItsEndPasses) {
    network->Answer(MINE, Covenant(NO_HOST, Unit(20, 100, FromNow(5), 0)));
    network->Answer("/covenant/7/fire/", R"({"successCode": 0})");
    OpenPanel();
    // Set after the answer for firing, so by the rule of the newest route it serves that request
    // as well; its successCode of 0 passes there too.
    network->Answer(MINE, Covenant(NO_HOST, ""));
    Click(Slot(0).GetNode().FindDescendant("_buttonCancel"));
    Confirm();
    // Counted after the firing has reloaded the panel, so that one does not count; anything more
    // could come only from the dropped contract's end.
    const size_t loads = CovenantLoads();

    // Ten seconds pass the end that the fired contract would have had, five seconds after the test
    // began.
    StepSeconds(10);

    EXPECT_EQ(CovenantLoads(), loads);
}

/// A refused read says so: an opening opens nothing, and a reload keeps the covenants that it showed.
TEST_F(CovenantScreensTest, ARefusedCovenantSaysSoAndKeepsWhatThePanelShowed) {
    network->Answer(MINE, R"({"successCode": 3})");
    OpenPanel();
    EXPECT_FALSE(Popup().ActiveInHierarchy());
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");

    network->Answer(MINE, Covenant(NO_HOST, Unit(20, 100, FromNow(3600), 0)));
    OpenPanel();
    ASSERT_TRUE(Popup().ActiveInHierarchy());
    network->Answer(MINE, R"({"successCode": 3})");
    // A reload of the open panel, where OpenPanel asks for an opening. On a refusal the opening
    // shows nothing, while the reload leaves the old covenants standing.
    Popup().Open(false);
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    EXPECT_TRUE(Slot(0).GetNode().FindDescendant("_goRemainTime")->ActiveInHierarchy());
    EXPECT_EQ(Popup().MyCovenant().covenants.size(), 1u);
}

/// A covenant or a detail lost on the way (no network here) is said as a refused one is, and opens nothing.
TEST_F(CovenantScreensTest, ACovenantOrADetailThatGoesUnansweredSaysSoAsARefusalDoes) {
    network->Drop(MINE);
    OpenPanel();
    EXPECT_FALSE(Popup().ActiveInHierarchy());
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");

    // The same words are expected again below, so the first notice has to be gone or it would pass
    // for the second one.
    StepSeconds(NOTICE_GONE_SECONDS);
    ASSERT_EQ(LastNotice(), "");
    network->Drop(DETAIL);
    UIManagedPanel::Get<UICovenantofBloodUserDetailPopup>()->Open(30, false, 40, 11);
    StepSeconds(ANSWER_SECONDS);
    EXPECT_FALSE(UIManagedPanel::Get<UICovenantofBloodUserDetailPopup>()->ActiveInHierarchy());
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");

    // The detail now answers and lists player 40, who asked for help, so the help button is
    // offered. The player's own covenant is still dropped.
    network->Answer(DETAIL, R"({"successCode": 0, "host": )" + Unit(-1, 0) + R"(, "targetProfile": )" +
                                Unit(30, 10) + R"(, "covenants": [)" + Unit(40, 10) + "]}");
    UIManagedPanel::Get<UICovenantofBloodUserDetailPopup>()->Open(30, false, 40, 11);
    StepSeconds(NOTICE_GONE_SECONDS);
    ASSERT_EQ(LastNotice(), "");
    // The fight needs the player's count of fights left, and that read goes unanswered. The fight
    // stops there, before the opponent's saved state is asked for.
    Click(In<UICovenantofBloodUserDetailPopup>("_buttonHelp"));
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    EXPECT_TRUE(network->Sent(OPPONENT_30).empty());
}

TEST_F(CovenantScreensTest, ATimeThatCannotBeReadIsNoTimeAndThePanelStillOpens) {
    // One time that cannot be read stands beside one that can, to show that the bad one spoils
    // neither the panel nor its neighbour.
    network->Answer(MINE,
                    Covenant(NO_HOST, Unit(20, 100, "soon", 0) + "," + Unit(21, 1234, FromNow(3600), 2)));
    network->Answer(RECORDS, R"({"records": [{"isWin": true, "isAttack": true, "createdTime": "soon",
                                  "opponentProfile": )" +
                                 Unit(22, 10) + "}]}");
    OpenPanel();

    EXPECT_FALSE(Slot(0).GetNode().FindDescendant("_goRemainTime")->ActiveInHierarchy());
    EXPECT_TRUE(Slot(2).GetNode().FindDescendant("_goRemainTime")->ActiveInHierarchy());
    // A record whose time cannot be read is not newer than those already seen, so it lights no
    // dot.
    EXPECT_FALSE(IsShown("_buttonRecord/dot"));
}

TEST_F(CovenantScreensTest, TheRedDotsFollowTheFullRewardAndANewerRecord) {
    // A full reward without a pass takes 720 minutes, twelve hours, so this covenant is exactly
    // full.
    network->Answer(MINE, Covenant(NO_HOST, "", 720));
    network->Answer(RECORDS, R"({"records": [{"isWin": true, "isAttack": true, "createdTime": ")" +
                                 FromNow(-60) + R"(", "opponentProfile": )" + Unit(20, 10) + "}]}");
    OpenPanel();

    EXPECT_TRUE(UICovenantofBloodPanel::IsMaxReward());
    EXPECT_TRUE(IsShown("actions/_buttonReward/dot"));
    EXPECT_TRUE(IsShown("_buttonRecord/dot"));

    Click(Below("_buttonRecord"));

    EXPECT_FALSE(IsShown("_buttonRecord/dot"));
    // Opening the records stores the time of the newest one as seen. The dot is lit while the
    // newest record is later than the stored time, so it goes out here and stays out until another
    // fight is recorded.
    EXPECT_EQ(ReddotRules::GetCovenantofBloodRecord(), Popup().LastRecordTicks());
}

TEST_F(CovenantScreensTest, FiringACovenantAsksFirstAndReloads) {
    network->Answer(MINE, Covenant(NO_HOST, Unit(20, 100, FromNow(3600), 0)));
    network->Answer("/covenant/7/fire/", R"({"successCode": 0})");
    OpenPanel();
    const size_t loads = CovenantLoads();

    Click(Slot(0).GetNode().FindDescendant("_buttonCancel"));
    // The first click just asks. Nothing may be sent before the confirmation, since firing ends
    // the contract.
    EXPECT_TRUE(network->Sent("/covenant/7/fire/").empty());
    Confirm();

    ASSERT_EQ(network->Sent("/covenant/7/fire/").size(), 1u);
    EXPECT_NE(network->Sent("/covenant/7/fire/")[0].body.find(R"("targetCharacterId":20)"),
              std::string::npos);
    // A single reload follows the firing, which is how the panel learns of the empty circle.
    EXPECT_EQ(CovenantLoads(), loads + 1);
}

TEST_F(CovenantScreensTest, FiringLocksInputUnderTheLoadingCoverUntilTheAnswer) {
    network->Answer(MINE, Covenant(NO_HOST, Unit(20, 100, FromNow(3600), 0)));
    network->Answer("/covenant/7/fire/", R"({"successCode": 0})");
    OpenPanel();
    Click(Slot(0).GetNode().FindDescendant("_buttonCancel"));

    const Ref<UIConfirmPopup> confirm = UIConfirmPopupManager::GetNowConfirmPopup();
    ASSERT_TRUE(confirm);
    // The panel's own loading put the cover up; the fire must raise it again.
    LoadingDeem::SetShow(false);
    // Emitted by hand, as Click would step a second and the answer would have lifted the lock
    // before it could be seen.
    confirm->GetNode().FindDescendant("first")->GetComponent<Button>()->clicked.Emit();
    EXPECT_TRUE(InputManager::IsLocked());
    EXPECT_TRUE(LoadingDeem::IsShow());

    // Enough for the firing's answer and for the reload after it, which both have to end before
    // input is free again.
    StepSeconds(ANSWER_SECONDS * 3);
    EXPECT_FALSE(InputManager::IsLocked());
}

TEST_F(CovenantScreensTest, EachOpeningShowsTheMainPageWithoutTheStore) {
    OpenPanel();

    // The panel also holds a store page; an opening must settle both pages, not just show the main
    // one.
    EXPECT_TRUE(IsShown("_goMainPage"));
    EXPECT_FALSE(IsShown("_goStorePage"));
}

/// The main page hides the bar; it comes back when a window above the panel closes.
TEST_F(CovenantScreensTest, TheMainPageHidesTheTopBarAndAWindowClosingAboveBringsItBack) {
    Templates::Instantiate("UITopBar");
    // The node that is switched on and off is the bar's root child, so its own flag is what the
    // checks read.
    const Node& bar = *UITopBar::Instance().GetNode().FindDescendant("RootObj");
    OpenPanel();
    EXPECT_FALSE(bar.ActiveSelf());

    PushPanel(*UIManagedPanel::Get<UIMissionInfoPanel>());
    Step();
    // Closing the window uncovers the covenant panel, which is still open, and the bar has to be
    // back at that point and not when the panel itself closes.
    UIPanelStackManager::Instance().PopPanel();
    Step();
    EXPECT_TRUE(bar.ActiveSelf());
}

// One relation between the player and the one shown. myEmployer is the host in the player's own
// covenant and shownHost the host of the player on view, -1 for none; isSearch tells how the
// detail was opened. The last two fields are the fights expected to be offered.
struct DetailCase {
    const char* name;
    bool isSearch;
    int myEmployer;
    int shownHost;
    int shownId;
    bool covenant;
    bool breaking;
};

TEST_F(CovenantScreensTest, TheDetailOffersTheFightsThatTheRelationAllows) {
    // A contract fight needs a player found by the search whom the user does not hold already, and
    // who is not the user's employer. Against the employer the fight to break free takes its
    // place. A detail opened from the panel offers neither.
    const DetailCase cases[] = {
        {"own detail", false, -1, -1, ME, false, false},
        {"a free player found", true, -1, -1, 30, true, false},
        {"a player the user holds", true, -1, ME, 30, false, false},
        {"the user's employer", true, 30, -1, 30, false, true},
        {"a player opened from the panel", false, -1, -1, 30, false, false},
    };
    for (const DetailCase& each : cases) {
        // The player's own covenant is loaded before each detail, because the buttons depend on
        // who employs the player as well as on the one shown.
        network->Answer(MINE, Covenant(Unit(each.myEmployer, 10), ""));
        OpenPanel();
        const std::string shown = R"({"successCode": 0, "host": )" + Unit(each.shownHost, 10) +
                                  R"(, "targetProfile": )" + Unit(each.shownId, 10) +
                                  R"(, "covenants": [], "targetGuildName": ""})";
        network->Answer(DETAIL, shown);
        UIManagedPanel::Get<UICovenantofBloodUserDetailPopup>()->Open(each.shownId, each.isSearch, -1, -1);
        StepSeconds(ANSWER_SECONDS);

        using Detail = UICovenantofBloodUserDetailPopup;
        EXPECT_EQ(In<Detail>("_buttonCovenant")->ActiveSelf(), each.covenant) << each.name;
        EXPECT_EQ(In<Detail>("_buttonBreaking")->ActiveSelf(), each.breaking) << each.name;
        // Help can be asked against one's employer, so this button goes with the breaking fight in
        // these cases. They part when the employer is out of reach.
        EXPECT_EQ(In<Detail>("_buttonHelpRequest")->ActiveSelf(), each.breaking) << each.name;
        // The detail was opened without a help call, which is what -1 as the third argument says.
        EXPECT_FALSE(In<Detail>("_buttonHelp")->ActiveSelf()) << each.name;
        EXPECT_EQ(In<Detail>("_textGuildName")->GetComponent<Text>()->GetText(), "No guild") << each.name;
        PopPanel();
        Step();
    }
}

TEST_F(CovenantScreensTest, TheDetailOfTheEmployerFollowsTheUserBeingLetGoUnderIt) {
    constexpr int EMPLOYER = 30;
    network->Answer(MINE, Covenant(Unit(EMPLOYER, 10), ""));
    OpenPanel();
    network->Answer(DETAIL, R"({"successCode": 0, "host": )" + NO_HOST + R"(, "targetProfile": )" +
                                Unit(EMPLOYER, 10) + R"(, "covenants": []})");
    UIManagedPanel::Get<UICovenantofBloodUserDetailPopup>()->Open(EMPLOYER, true, -1, -1);
    StepSeconds(ANSWER_SECONDS);
    using Detail = UICovenantofBloodUserDetailPopup;
    ASSERT_TRUE(In<Detail>("_buttonBreaking")->ActiveSelf());

    // The employer lets the player go while the detail is open. The detail's own answer does not
    // change, so the buttons can follow the player's covenant alone.
    network->Answer(MINE, Covenant(NO_HOST, ""));
    // Read through the shared calls and not by reopening a screen. The step after it gives the
    // open detail a frame to redraw.
    Await(Covenants().AsyncGetCovenant());
    Step();

    EXPECT_FALSE(In<Detail>("_buttonBreaking")->ActiveSelf());
    EXPECT_FALSE(In<Detail>("_buttonHelpRequest")->ActiveSelf());
    EXPECT_TRUE(In<Detail>("_buttonCovenant")->ActiveSelf()) << "as a fresh opening offers a free player";
}

TEST_F(CovenantScreensTest, OnlyTheSearchOffersAContractFightAndTheRankingShowsTheDetailAlone) {
    constexpr int FOUND = 30;
    // The search and the ranking both give player 30 and the detail answers the same for both, so
    // a difference in the buttons can come from the place it was opened.
    network->Answer(SEARCH, R"({"profiles": [)" + Unit(FOUND, 10) + R"(], "hostileProfiles": []})");
    network->Answer("/ranking/board/", R"({"ranking": 1, "list": [{"characterId": )" + std::to_string(FOUND) +
                                           R"(, "nickname": "P30", "stage": 2990, "value": 2990}]})");
    network->Answer(DETAIL, R"({"successCode": 0, "host": )" + NO_HOST + R"(, "targetProfile": )" +
                                Unit(FOUND, 10) + R"(, "covenants": [], "targetGuildName": ""})");
    OpenPanel();
    Click(Slot(0).GetNode().FindDescendant("_buttonSelect"));
    using List = UICovenantofBloodListPopup;
    using Detail = UICovenantofBloodUserDetailPopup;
    // For each tab, the list it fills, the button in that list's row that opens the detail, and
    // whether a contract fight is offered there.
    const struct {
        int tab;
        const char* list;
        const char* button;
        bool offersContract;
    } cases[] = {{0, "_etcReuseScrollView", "_buttonInfo", true},
                 {1, "RakingListView", "_buttonDetail", false}};
    for (const auto& c : cases) {
        UIManagedPanel::Get<List>()->OnTabBtnClick(c.tab);
        StepSeconds(ANSWER_SECONDS);
        Click(In<List>(c.list)->FindDescendant(c.button));
        ASSERT_TRUE(UIManagedPanel::Get<Detail>()->ActiveInHierarchy()) << c.list;
        EXPECT_EQ(In<Detail>("_buttonCovenant")->ActiveSelf(), c.offersContract) << c.list;
        PopPanel();
        Step();
    }
}

TEST_F(CovenantScreensTest, TheDetailCountsAHeapOfCovenantsGrouped) {
    // More than a thousand, so that the count needs its separator: 1500 is written 1,500. The ids
    // run from 1001 to 2500, so none is repeated.
    constexpr int HEAP = 1500;
    std::string covenants;
    for (int id = 1; id <= HEAP; ++id) {
        covenants += (id > 1 ? "," : "") + Unit(1000 + id, 10);
    }
    network->Answer(MINE, Covenant(NO_HOST, ""));
    OpenPanel();
    network->Answer(DETAIL, R"({"successCode": 0, "host": )" + Unit(-1, 0) + R"(, "targetProfile": )" +
                                Unit(30, 10) + R"(, "covenants": [)" + covenants + "]}");
    UIManagedPanel::Get<UICovenantofBloodUserDetailPopup>()->Open(30, true, -1, -1);
    StepSeconds(ANSWER_SECONDS);
    EXPECT_THAT(In<UICovenantofBloodUserDetailPopup>("_textCovenantCount")->GetComponent<Text>()->GetText(),
                testing::StartsWith("1,500/"));
}

TEST_F(CovenantScreensTest, WithNoFightLeftOnlyTheNoticeShows) {
    // The last two arguments are the minutes gathered and the fights left, both 0.
    network->Answer(MINE, Covenant(NO_HOST, "", 0, 0));
    OpenPanel();
    network->Answer(DETAIL, R"({"successCode": 0, "host": )" + Unit(-1, 0) + R"(, "targetProfile": )" +
                                Unit(30, 10) + R"(, "covenants": []})");
    UIManagedPanel::Get<UICovenantofBloodUserDetailPopup>()->Open(30, true, -1, -1);
    StepSeconds(ANSWER_SECONDS);

    Click(In<UICovenantofBloodUserDetailPopup>("_buttonCovenant"));

    EXPECT_EQ(LastNotice(), "You have no covenant fights left today.");
    // The count is checked before the fight is started on the server, so a refused try costs no
    // request.
    EXPECT_TRUE(network->Sent(BATTLE_START).empty());
    // The chosen opponent is noted even when the fight is refused for want of a count.
    EXPECT_EQ(Covenants().CovenantTargetCharacterId, 30);
}

TEST_F(CovenantScreensTest, TheDaysTurnWhileThePanelIsOpenGivesTheFightsBack) {
    network->Answer(MINE, Covenant(NO_HOST, "", 0, 0));
    OpenPanel();
    // The server's count of the new day.
    network->Answer(MINE, Covenant(NO_HOST, "", 0, 5));
    // Puts the server clock one second past the coming midnight. The date cuts off the time of
    // day, so it works at whatever hour the test runs.
    TimeManager::SetServerTickByDateTime(TimeManager::ServerTimeKstNow().Date().AddDays(1).AddSeconds(1));
    // Time for the turn of the day to be noticed and for the covenant to be read again with five
    // fights.
    StepSeconds(ANSWER_SECONDS * 2);
    network->Answer(DETAIL, R"({"successCode": 0, "host": )" + Unit(-1, 0) + R"(, "targetProfile": )" +
                                Unit(30, 10) + R"(, "covenants": []})");
    UIManagedPanel::Get<UICovenantofBloodUserDetailPopup>()->Open(30, true, -1, -1);
    StepSeconds(ANSWER_SECONDS);
    // The opponent's fighters do not come, so that the fight stops at the first step past the count.
    network->Answer(OPPONENT_30, "", 500);

    Click(In<UICovenantofBloodUserDetailPopup>("_buttonCovenant"));
    // With the old count of 0 the notice would say so and no saved state would be asked for; the
    // request below shows that the new count was used.
    EXPECT_NE(LastNotice(), "You have no covenant fights left today.");
    EXPECT_FALSE(network->Sent(OPPONENT_30).empty());
}

TEST_F(CovenantScreensTest, AHelpCallForARequesterSinceReleasedShowsANoticeAndNoPopup) {
    OpenPanel();
    // Player 40 asked for help, but the employer now holds 41 alone. The detail is read first and
    // then compared with the requester, so the popup stays closed.
    network->Answer(DETAIL, R"({"successCode": 0, "host": )" + Unit(-1, 0) + R"(, "targetProfile": )" +
                                Unit(30, 10) + R"(, "covenants": [)" + Unit(41, 10) + "]}");
    UIManagedPanel::Get<UICovenantofBloodUserDetailPopup>()->Open(30, false, 40, 11);
    StepSeconds(ANSWER_SECONDS);

    EXPECT_EQ(LastNotice(), "That player no longer needs help.");
    EXPECT_FALSE(UIManagedPanel::Get<UICovenantofBloodUserDetailPopup>()->ActiveInHierarchy());
}

// A call for help in the chat may be the first covenant screen of the session.
TEST_F(CovenantScreensTest, AHelpFightFromTheChatBeforeThePanelWasOpenedIsNotRefusedForWantOfFights) {
    // The panel is not opened here, so the count of fights left has not been read yet. It must be
    // fetched before it is judged, and not taken as 0.
    network->Answer(DETAIL, R"({"successCode": 0, "host": )" + Unit(-1, 0) + R"(, "targetProfile": )" +
                                Unit(30, 10) + R"(, "covenants": [)" + Unit(40, 10) + "]}");
    UIManagedPanel::Get<UICovenantofBloodUserDetailPopup>()->Open(30, false, 40, 11);
    StepSeconds(ANSWER_SECONDS);
    ASSERT_TRUE(UIManagedPanel::Get<UICovenantofBloodUserDetailPopup>()->ActiveInHierarchy());

    // The employer's fighters do not come, so that the fight stops at the first step past the count.
    network->Answer(OPPONENT_30, "", 500);
    Click(In<UICovenantofBloodUserDetailPopup>("_buttonHelp"));
    EXPECT_NE(LastNotice(), "You have no covenant fights left today.");
    // The opponent's state was asked for, which happens past the check of the count.
    EXPECT_FALSE(network->Sent(OPPONENT_30).empty());
}

// A refusal that the detail has no words of its own for, as a busy server's, still tells the player.
TEST_F(CovenantScreensTest, AStartRefusedForAnotherReasonSaysThatItDidNotGoThrough) {
    // This fight gets as far as the start request, so it needs a game manager. Its routines are
    // stopped after a first frame so that they do not play on their own.
    GameManager* game = Node::Create("Game")->AddComponent<GameManager>();
    Step();
    game->StopAllRoutines();
    // The shared middle of the path, without an id, so that the saved states of both fighters are
    // answered.
    network->Answer("/data/common/target/", SavedViewOf("P30"));
    network->Answer(DETAIL, R"({"successCode": 0, "host": )" + Unit(-1, 0) + R"(, "targetProfile": )" +
                                Unit(30, 10) + R"(, "covenants": [)" + Unit(40, 10) + "]}");
    UIManagedPanel::Get<UICovenantofBloodUserDetailPopup>()->Open(30, false, 40, 11);
    StepSeconds(ANSWER_SECONDS);
    ASSERT_TRUE(UIManagedPanel::Get<UICovenantofBloodUserDetailPopup>()->ActiveInHierarchy());

    // Set after the detail has been read. One request must arrive, which shows that the notice
    // comes from the server's refusal and not from a check made before it.
    network->Answer(BATTLE_START, R"({"successCode": 1})");
    Click(In<UICovenantofBloodUserDetailPopup>("_buttonHelp"));
    ASSERT_EQ(network->Sent(BATTLE_START).size(), 1u);
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
}

TEST_F(CovenantScreensTest, AFightWhoseOwnCountCouldNotBeReadSaysSoAndLoadsNothing) {
    // The player's own covenant is refused from the start, so the detail opens but the count of
    // fights left stays unknown.
    network->Answer(MINE, R"({"successCode": 1})");
    network->Answer(DETAIL, R"({"successCode": 0, "host": )" + Unit(-1, 0) + R"(, "targetProfile": )" +
                                Unit(30, 10) + R"(, "covenants": [)" + Unit(40, 10) + "]}");
    UIManagedPanel::Get<UICovenantofBloodUserDetailPopup>()->Open(30, false, 40, 11);
    StepSeconds(ANSWER_SECONDS);

    Click(In<UICovenantofBloodUserDetailPopup>("_buttonHelp"));
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    // Unknown is neither none nor some: the fight stops with the general notice before the
    // opponent is loaded.
    EXPECT_TRUE(network->Sent(OPPONENT_30).empty());
}

/// A refused detail says so and shows no popup, whether the last one read was of this player or another.
TEST_F(CovenantScreensTest, ARefusedDetailSaysSoAndShowsNoPopup) {
    using Detail = UICovenantofBloodUserDetailPopup;
    // Each case first reads player 30 with success and then asks for characterId with a refusal. A
    // helpCharacterId of -1 means the search, another id a help call.
    const struct {
        const char* name;
        int helpCharacterId;
        int characterId;
    } cases[] = {{"from the search, another", -1, 31},
                 {"from the search, the same", -1, 30},
                 {"from a help call", 40, 31}};
    OpenPanel();
    for (const auto& c : cases) {
        // This answer leaves a detail behind in the popup. The refused opening after it must not
        // show those old contents, even where the same player is asked for again.
        network->Answer(DETAIL, R"({"successCode": 0, "host": )" + Unit(-1, 0) + R"(, "targetProfile": )" +
                                    Unit(30, 10) + R"(, "covenants": [)" + Unit(40, 10) + "]}");
        UIManagedPanel::Get<Detail>()->Open(30, c.helpCharacterId < 0, c.helpCharacterId, 11);
        StepSeconds(ANSWER_SECONDS);
        ASSERT_TRUE(UIManagedPanel::Get<Detail>()->ActiveInHierarchy()) << c.name;
        PopPanel();
        Step();

        network->Answer(DETAIL, R"({"successCode": 1})");
        UIManagedPanel::Get<Detail>()->Open(c.characterId, c.helpCharacterId < 0, c.helpCharacterId, 11);
        StepSeconds(ANSWER_SECONDS);
        EXPECT_FALSE(UIManagedPanel::Get<Detail>()->ActiveInHierarchy()) << c.name;
        EXPECT_EQ(LastNotice(), "That did not go through. Please try again.") << c.name;
    }
}

TEST_F(CovenantScreensTest, AHelpCallStillWantedOffersOnlyTheHelpFight) {
    OpenPanel();
    network->Answer(DETAIL, R"({"successCode": 0, "host": )" + Unit(-1, 0) + R"(, "targetProfile": )" +
                                Unit(30, 10) + R"(, "covenants": [)" + Unit(40, 10) + "]}");
    UIManagedPanel::Get<UICovenantofBloodUserDetailPopup>()->Open(30, false, 40, 11);
    StepSeconds(ANSWER_SECONDS);

    using Detail = UICovenantofBloodUserDetailPopup;
    ASSERT_TRUE(UIManagedPanel::Get<Detail>()->ActiveInHierarchy());
    // Player 40 is still among the employer's covenants, so the call stands. The help fight then
    // replaces the other choices, which would be about the user's own relation to the employer.
    EXPECT_TRUE(In<Detail>("_buttonHelp")->ActiveSelf());
    EXPECT_FALSE(In<Detail>("_buttonCovenant")->ActiveSelf());
    EXPECT_FALSE(In<Detail>("_buttonBreaking")->ActiveSelf());
    EXPECT_FALSE(In<Detail>("_buttonHelpRequest")->ActiveSelf());
    EXPECT_FALSE(In<Detail>("_goEmptyGuide")->ActiveSelf());
}

// The server counts no win over an opponent far stronger than the player, so no such fight is offered.
TEST_F(CovenantScreensTest, TheDetailOffersNoFightAgainstAnOpponentBeyondReach) {
    constexpr int SHOWN = 30;
    constexpr int HOST = 31;
    // The opponent is the host where the shown player is held, and the shown player otherwise. So
    // a weak player held by a strong host offers no fight, while a strong player held by a host
    // within reach does.
    const struct {
        const char* name;
        int myEmployer;
        std::string shownHost;
        std::string shown;
        bool covenant;
        bool breaking;
    } cases[] = {
        {"my employer beyond reach", SHOWN, NO_HOST, BeyondReach(Unit(SHOWN, 10)), false, false},
        {"a free player beyond reach", -1, NO_HOST, BeyondReach(Unit(SHOWN, 10)), false, false},
        {"a player held by one beyond reach", -1, BeyondReach(Unit(HOST, 10)), Unit(SHOWN, 10), false, false},
        {"a player beyond reach held by one within", -1, Unit(HOST, 10), BeyondReach(Unit(SHOWN, 10)), true,
         false},
    };
    for (const auto& each : cases) {
        network->Answer(MINE, Covenant(Unit(each.myEmployer, 10), ""));
        OpenPanel();
        network->Answer(DETAIL, R"({"successCode": 0, "host": )" + each.shownHost + R"(, "targetProfile": )" +
                                    each.shown + R"(, "covenants": [], "targetGuildName": ""})");
        UIManagedPanel::Get<UICovenantofBloodUserDetailPopup>()->Open(SHOWN, true, -1, -1);
        StepSeconds(ANSWER_SECONDS);

        using Detail = UICovenantofBloodUserDetailPopup;
        EXPECT_EQ(In<Detail>("_buttonCovenant")->ActiveSelf(), each.covenant) << each.name;
        EXPECT_EQ(In<Detail>("_buttonBreaking")->ActiveSelf(), each.breaking) << each.name;
        // Calling for help does not depend on the player's own strength, so it stays offered
        // against an employer out of reach, while the breaking fight goes.
        EXPECT_EQ(In<Detail>("_buttonHelpRequest")->ActiveSelf(), each.myEmployer == SHOWN)
            << each.name << ": others may beat the employer";
        PopPanel();
        Step();
    }
}

TEST_F(CovenantScreensTest, AHelpCallAgainstAnEmployerBeyondReachShowsWhyAndNoPopup) {
    OpenPanel();
    // The requester 40 is still held, so strength alone is what stops this call; the notice names
    // the employer.
    network->Answer(DETAIL, R"({"successCode": 0, "host": )" + Unit(-1, 0) + R"(, "targetProfile": )" +
                                BeyondReach(Unit(30, 10)) + R"(, "covenants": [)" + Unit(40, 10) + "]}");
    UIManagedPanel::Get<UICovenantofBloodUserDetailPopup>()->Open(30, false, 40, 11);
    StepSeconds(ANSWER_SECONDS);

    EXPECT_EQ(LastNotice(), "A win over P30 would not count: their power is far beyond yours.");
    EXPECT_FALSE(UIManagedPanel::Get<UICovenantofBloodUserDetailPopup>()->ActiveInHierarchy());
}

// One preview of the reward: the employer or -1, the player's and the covenant's best stages, the
// minutes since the last receipt, and the rate and essence expected from them.
struct RewardCase {
    const char* name;
    int host;
    int bestStage;
    int covenantStage;
    double minutesAgo;
    const char* perMinute;
    int essence;
};

TEST_F(CovenantScreensTest, TheRewardPreviewCountsCappedStagesLessTheEmployersShare) {
    // Free: (1000 + 500) / 1000 gives 1.500 a minute, 90 in an hour. Held: a fifth goes to the
    // employer, leaving 1.200 and 72. Past the cap: 1.000 and the capped 3.000 give 4.000, so 40
    // in ten minutes. Too long ago: 2000 minutes count as the maximum of 720.
    const RewardCase cases[] = {
        {"free", -1, 1000, 500, 60, "1.500", 90},
        {"held", 30, 1000, 500, 60, "1.200", 72},
        {"a covenant past the cap", -1, 1000, 9000, 10, "4.000", 40},
        {"longer ago than the maximum", -1, 1000, 0, 2000, "1.000", 720},
    };
    for (const RewardCase& each : cases) {
        // Minutes become negative seconds, as the last receipt lies in the past. The seconds that
        // the opening takes do not add a whole minute, so the essence stays exact.
        network->Answer(MINE, Covenant(Unit(each.host, 10), Unit(20, each.covenantStage), 0, 5,
                                       FromNow(-each.minutesAgo * 60), each.bestStage));
        OpenPanel();
        Click(Below("actions/_buttonReward"));
        using Reward = UICovenantofBloodRewardPopup;
        EXPECT_EQ(In<Reward>("_textAmounPerMinute")->GetComponent<Text>()->GetText(), each.perMinute)
            << each.name;
        EXPECT_EQ(UIManagedPanel::Get<Reward>()->PreviewedEssence(), Decimal(each.essence)) << each.name;
        PopPanel();
        Step();
    }
}

/// A holder of the covenant's pass, whose reward time runs longer.
struct ContractPass : PassBuffServices {
    float GetSeasonPassBuffValue(vantel::SeasonPassType pass, vantel::BuffType buff) const override {
        const bool longer = pass == vantel::SeasonPassType::ContractofBlood &&
                            buff == vantel::BuffType::COVENANT_MAX_REWARD_TIME_UP;
        return longer ? minutes : 0;
    }

    // The fraction is there to be dropped: 30.9 lengthens the time by 30 minutes.
    float minutes = 30.9f;
};

TEST_F(CovenantScreensTest, TheContractPassLengthensTheFullRewardTimeByItsWholeMinutes) {
    using Reward = UICovenantofBloodRewardPopup;
    // A full time of a day or more counts its hours whole, rather than from the day's start; a pass beyond
    // any count waits on, here the 2000 minutes since the receipt.
    const struct {
        bool hasPass;
        float passMinutes;
        int minutes;
        const char* gauge;
    } cases[] = {{false, 0, 720, "12:00:00"},
                 {true, 30.9f, 750, "12:30:00"},
                 {true, 750, 1470, "24:30:00"},
                 {true, std::numeric_limits<float>::infinity(), 2000, "33:20:0"}};
    for (const auto& each : cases) {
        if (each.hasPass) {
            // An installed pass stays for the turns that follow, so the case without one has to
            // come first.
            user->Services().Install<PassBuffServices, ContractPass>().minutes = each.passMinutes;
        }
        network->Answer(MINE, Covenant(NO_HOST, "", 0, 5, FromNow(-2000 * 60), 1000));
        OpenPanel();
        Click(Below("actions/_buttonReward"));
        // A time not yet full runs on by the seconds that the opening takes.
        EXPECT_EQ(static_cast<int>(UIManagedPanel::Get<Reward>()->RewardTime().TotalMinutes()), each.minutes)
            << each.passMinutes;
        EXPECT_THAT(In<Reward>("GaugeText")->GetComponent<Text>()->GetText(), testing::StartsWith(each.gauge))
            << each.passMinutes;
        // Stage 1000 without covenants earns exactly one essence a minute, so the essence equals
        // the minutes.
        EXPECT_EQ(UIManagedPanel::Get<Reward>()->PreviewedEssence(), Decimal(each.minutes))
            << each.passMinutes;
        PopPanel();
        Step();
    }
}

TEST_F(CovenantScreensTest, LessThanOneEssenceIsRefusedAndAReceiptGrantsTheServersAmount) {
    // Stage 30 earns 0.030 a minute, so half an hour gives 0.9, less than one whole essence. The
    // popup shows its empty text and the receipt is refused without asking the server.
    network->Answer(MINE, Covenant(NO_HOST, "", 0, 5, FromNow(-30 * 60), 30));
    OpenPanel();
    Click(Below("actions/_buttonReward"));
    using Reward = UICovenantofBloodRewardPopup;
    EXPECT_TRUE(In<Reward>("_goEmpty")->ActiveSelf());
    EXPECT_TRUE(UIManagedPanel::Get<Reward>()->Rewards().empty());
    Click(In<Reward>("_buttonReceive"));
    EXPECT_EQ(LastNotice(), "Not enough blood essence has gathered yet.");
    EXPECT_TRUE(network->Sent(RECEIVE).empty());
    PopPanel();
    Step();

    // An hour at stage 1000 previews 60, but the server answers 77. The items must grow by 77, so
    // the preview is not what is granted.
    network->Answer(MINE, Covenant(NO_HOST, "", 0, 5, FromNow(-60 * 60), 1000));
    network->Answer(RECEIVE, R"({"successCode": 0, "rewardEssence": 77})");
    OpenPanel();
    Click(Below("actions/_buttonReward"));
    const Decimal before = user->Items().GetItemCount(GameVariables::BloodEssenceItemId);
    // The receipt is on its way under the loading cover: a second tap must not ask again.
    LoadingDeem::SetShow(false);
    // Emitted directly, as the lock and the cover have to be seen before time is stepped and the
    // answer arrives.
    In<Reward>("_buttonReceive")->GetComponent<Button>()->clicked.Emit();
    EXPECT_TRUE(InputManager::IsLocked());
    EXPECT_TRUE(LoadingDeem::IsShow());
    StepSeconds(ANSWER_SECONDS);

    EXPECT_FALSE(InputManager::IsLocked());
    ASSERT_EQ(network->Sent(RECEIVE).size(), 1u);
    EXPECT_EQ(user->Items().GetItemCount(GameVariables::BloodEssenceItemId), before + Decimal(77));
}

// The essence follows the clock while the popup is open: each whole minute gained shows, and counts, as a
// fresh opening would.
TEST_F(CovenantScreensTest, TheGatheredEssenceFollowsEachWholeMinuteWhileThePopupIsOpen) {
    using Reward = UICovenantofBloodRewardPopup;
    // Stage 50 earns 0.050 a minute. After 19 whole minutes that is 0.95 and nothing shows; at 20
    // it is 1. The half minute keeps the opening's seconds from reaching the twentieth minute too
    // early.
    network->Answer(MINE, Covenant(NO_HOST, "", 0, 5, FromNow(-19.5 * 60), 50));
    network->Answer(RECEIVE, R"({"successCode": 0, "rewardEssence": 1})");
    OpenPanel();
    Click(Below("actions/_buttonReward"));
    const Ref<Reward> reward = UIManagedPanel::Get<Reward>();
    const Node* const empty = In<Reward>("_goEmpty");
    ASSERT_TRUE(reward);
    ASSERT_NE(empty, nullptr);
    ASSERT_TRUE(empty->ActiveSelf());
    // Forty seconds take 19.5 minutes past 20, with the popup left open and nothing read again.
    StepSeconds(40);

    EXPECT_FALSE(empty->ActiveSelf()) << "twenty minutes have gathered one essence";
    EXPECT_EQ(reward->PreviewedEssence(), Decimal(1));
    EXPECT_EQ(reward->Rewards().size(), 1u);
    Click(In<Reward>("_buttonReceive"));
    EXPECT_EQ(network->Sent(RECEIVE).size(), 1u);
}

// The server stamps the receipt by its own clock: one dated ahead of this device's counts as none gathered
// until the clock passes it.
TEST_F(CovenantScreensTest, AReceiptDatedAheadOfTheClockShowsNoTimeGathered) {
    using Reward = UICovenantofBloodRewardPopup;
    // Five seconds ahead, so the receipt is still to come when the popup has opened some two
    // seconds later. The time since it would be negative and has to read as zero, in the text, the
    // gauge and the essence.
    network->Answer(MINE, Covenant(NO_HOST, "", 0, 5, FromNow(5), 1000));
    OpenPanel();
    Click(Below("actions/_buttonReward"));
    const Text* const text = WidgetIn<Text, Reward>("GaugeText");
    const Image* const gauge = WidgetIn<Image, Reward>("GaugeImage");
    ASSERT_NE(text, nullptr);
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(text->GetText(), "00:00:00");
    EXPECT_EQ(gauge->FillAmount(), 0.0f);
    EXPECT_EQ(UIManagedPanel::Get<Reward>()->PreviewedEssence(), Decimal(0));

    // About twelve seconds after the answer was built, the receipt is some seven seconds old, so
    // the last digit is the one that has moved.
    StepSeconds(10);
    EXPECT_THAT(text->GetText(), testing::StartsWith("00:00:0"));
    EXPECT_NE(text->GetText(), "00:00:00");
    EXPECT_GT(gauge->FillAmount(), 0.0f);
}

TEST_F(CovenantScreensTest, TheReceiptNeedsTheMinimumTimeAndOneWholeEssenceAndAlwaysReloadsThePanel) {
    using Reward = UICovenantofBloodRewardPopup;
    // Nine whole minutes at one essence each are plenty of essence, yet the receipt is refused, so
    // this can only be for the time. Together with the next part it places the minimum between 9.5
    // and 10.5 minutes.
    network->Answer(MINE, Covenant(NO_HOST, "", 0, 5, FromNow(-9.5 * 60), 1000));
    OpenPanel();
    Click(Below("actions/_buttonReward"));
    EXPECT_EQ(UIManagedPanel::Get<Reward>()->PreviewedEssence(), Decimal(9));
    Click(In<Reward>("_buttonReceive"));
    EXPECT_EQ(LastNotice(), "Not enough blood essence has gathered yet.");
    EXPECT_TRUE(network->Sent(RECEIVE).empty());
    PopPanel();
    Step();

    // Ten whole minutes at 0.100 give exactly one essence: both the time and the amount are just
    // enough, and the request goes out.
    network->Answer(MINE, Covenant(NO_HOST, "", 0, 5, FromNow(-10.5 * 60), 100));
    network->Answer(RECEIVE, R"({"successCode": 1})");
    OpenPanel();
    Click(Below("actions/_buttonReward"));
    EXPECT_FALSE(In<Reward>("_goEmpty")->ActiveSelf());
    EXPECT_EQ(UIManagedPanel::Get<Reward>()->Rewards().size(), 1u);
    const size_t loads = CovenantLoads();
    const Decimal before = user->Items().GetItemCount(GameVariables::BloodEssenceItemId);
    Click(In<Reward>("_buttonReceive"));

    EXPECT_EQ(network->Sent(RECEIVE).size(), 1u);
    // The panel is read again though the server refused, so that it shows what the server holds;
    // the items stay as they were and the popup remains open.
    EXPECT_EQ(CovenantLoads(), loads + 1);
    EXPECT_EQ(user->Items().GetItemCount(GameVariables::BloodEssenceItemId), before);
    EXPECT_TRUE(UIManagedPanel::Get<Reward>()->ActiveInHierarchy());
}

// The preview may count more than the server will pay: its refusal tells the player why nothing came.
TEST_F(CovenantScreensTest, ARefusedReceiptSaysThatItDidNotGoThrough) {
    network->Answer(MINE, Covenant(NO_HOST, "", 0, 5, FromNow(-10.5 * 60), 100));
    network->Answer(RECEIVE, R"({"successCode": 1})");
    OpenPanel();
    Click(Below("actions/_buttonReward"));
    Click(In<UICovenantofBloodRewardPopup>("_buttonReceive"));

    // The request did go out, so the notice answers the server's refusal and not the popup's own
    // check of time and amount.
    ASSERT_EQ(network->Sent(RECEIVE).size(), 1u);
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
}

TEST_F(CovenantScreensTest, TheHelpViewRefusesAChannelNotOfferedAndAnyAfterOneCall) {
    UICovenantofBloodHelpPopup& help = OpenHelpView();
    ASSERT_TRUE(help.ActiveInHierarchy());

    // The check offered the server's chat alone and the player has no guild, so this channel is
    // turned down before anything is asked or sent.
    help.OnClickGuild();
    EXPECT_EQ(LastNotice(), "You are not in a guild.");
    help.OnClickServer();
    EXPECT_TRUE(UITest::IsTextShown("Ask the Server chat for help against your employer?"));
    Confirm();
    EXPECT_EQ(LastNotice(), "Your call for help was sent.");
    ASSERT_EQ(network->Sent(CHAT_SEND).size(), 1u);
    EXPECT_NE(network->Sent(CHAT_SEND)[0].body.find(R"("chatType":11)"), std::string::npos)
        << "the server's chat, not the guild's";
    // The list also holds the check that opened the view, since its path contains this one. The
    // end of the address picks out the call itself.
    const std::vector<HttpRequest> calls = network->Sent(HELP);
    const auto call =
        std::ranges::find_if(calls, [](const HttpRequest& sent) { return sent.url.ends_with(HELP); });
    ASSERT_NE(call, calls.end());
    EXPECT_NE(call->body.find(R"("chatType":11)"), std::string::npos);
    EXPECT_FALSE(help.ActiveInHierarchy());

    // The view is closed by now, but it has kept the channel as used, so the second try is refused
    // without a confirmation.
    help.OnClickServer();
    EXPECT_EQ(LastNotice(), "You have already asked for help there today.");
}

/// A channel asked yesterday is offered again once the day turns under the open view, as a fresh opening
/// would offer it.
TEST_F(CovenantScreensTest, TheOpenHelpViewOffersAgainAtTheDaysTurnWhatWasAskedYesterday) {
    constexpr double MIDNIGHT_PASSED_SECONDS = 40;
    UICovenantofBloodHelpPopup& help = OpenHelpView();
    help.Close();
    // The view is closed and opened again so that it reads this answer, in which the server's chat
    // was already used today.
    network->Answer(HELP_CHECK,
                    R"({"successCode": 0, "records": [{"chatType": 11, "isHelpedToday": true}]})");
    help.Open(30);
    StepSeconds(ANSWER_SECONDS);
    help.OnClickServer();
    ASSERT_EQ(LastNotice(), "You have already asked for help there today.");

    // Half a minute before the coming midnight, so the 40 seconds stepped below carry the clock
    // over it with the view open.
    TimeManager::SetServerTickByDateTime(TimeManager::ServerTimeKstNow().Date().AddDays(1).AddSeconds(-30));
    TimeManager::Instance().StartInitTimer();  // as the game's entry starts it
    // Changed before midnight passes, so the check made at the turn of the day finds the new
    // state. The old answer was read by the opening above.
    network->Answer(HELP_CHECK,
                    R"({"successCode": 0, "records": [{"chatType": 11, "isHelpedToday": false}]})");
    StepSeconds(MIDNIGHT_PASSED_SECONDS);
    // The whole map is compared: the channel is free again and no other has been added.
    EXPECT_EQ(help.HelpStates(), (std::map<int, bool>{{UICovenantofBloodHelpPopup::HELP_SERVER, false}}));
    help.OnClickServer();
    EXPECT_TRUE(UITest::IsTextShown("Ask the Server chat for help against your employer?"));
}

TEST_F(CovenantScreensTest, ARefusedHelpCheckSaysSoAndShowsNoView) {
    UICovenantofBloodHelpPopup& help = OpenHelpView();
    // Closed first, so that the next opening has to show the view itself and a refusal can be seen
    // to prevent it.
    help.Close();
    network->Answer(HELP_CHECK, R"({"successCode": 3})");
    help.Open(30);
    StepSeconds(ANSWER_SECONDS);
    EXPECT_FALSE(help.ActiveInHierarchy());
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
}

/// A refused load says so and leaves the panel as it was; the records shown before are kept for the next
/// visit.
TEST_F(CovenantScreensTest, ARefusedRecordLoadSaysSoAndKeepsTheRecordsShownBefore) {
    network->Answer(RECORDS, R"({"records": [{"isWin": true, "isAttack": true, "createdTime": ")" +
                                 FromNow(-600) + R"(", "opponentProfile": )" + Unit(20, 10) + "}]}");
    OpenPanel();
    PushPanel<UICovenantofBloodRecordListPopup>();
    StepSeconds(ANSWER_SECONDS);
    UICovenantofBloodRecordListPopup& popup = *UIManagedPanel::Get<UICovenantofBloodRecordListPopup>();
    ASSERT_EQ(popup.Records().size(), 1u);
    PopPanel();
    Step();

    // The second visit is refused. The popup must not stay open with old rows, yet it keeps them,
    // so a failed read does not turn into an empty list.
    network->Answer(RECORDS, R"({"successCode": 5})");
    Click(Below("actions/_buttonRecord"));
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    EXPECT_FALSE(popup.ActiveInHierarchy());
    EXPECT_TRUE(Popup().ActiveInHierarchy());
    EXPECT_EQ(popup.Records().size(), 1u);
    EXPECT_FALSE(In<UICovenantofBloodRecordListPopup>("_goEmptyGuide")->ActiveSelf());
}

/// While the records load again, the rows kept from the last visit show no chat choice left open there.
TEST_F(CovenantScreensTest, RecordsOpenedAfreshShowNoChatChoiceLeftOpenBefore) {
    ViewCovenantofBloodRecordSlot& row = OpenRecordsOfOneFight(true, true);
    Click(row.GetNode().FindDescendant("_buttonSharing"));
    ASSERT_TRUE(row.ChatSelectPopUp().GetNode().ActiveSelf());
    PopPanel();
    Step();

    // The request stays without an answer, which holds the popup in its loading state for as long
    // as the checks need.
    network->Stall(RECORDS);
    PushPanel<UICovenantofBloodRecordListPopup>();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_TRUE(InputManager::IsLocked()) << "nothing is tapped while the list loads";
    // The row from the last visit is in view again while the list loads, so its chat choice has to
    // be closed at the opening and not by the arrival of new rows.
    EXPECT_TRUE(row.GetNode().ActiveInHierarchy());
    EXPECT_FALSE(row.ChatSelectPopUp().GetNode().ActiveInHierarchy());
    EXPECT_FALSE(In<UICovenantofBloodRecordListPopup>("_goEmptyGuide")->ActiveSelf());
}

/// A record's age is told again whenever the popup is redrawn, as it would be opened afresh.
TEST_F(CovenantScreensTest, ARecordsAgeMovesOnAsThePopupIsRedrawnAndItsChatChoiceStaysOpen) {
    OpenRecordsOfOneFight(true, true);
    PopPanel();
    // The two steps handed to the check below: one opens the popup, the other lets two minutes
    // pass and notes a change. Passing time alone is not what asks for the redraw; the noted
    // change is.
    const auto open = []() -> UIManagedPanel& {
        PushPanel<UICovenantofBloodRecordListPopup>();
        return *UIManagedPanel::Get<UICovenantofBloodRecordListPopup>();
    };
    const auto change = [this] {
        StepSeconds(TimeSpan::FromMinutes(2).TotalSeconds());
        StateChanges::Note();
    };
    ember::ExpectFollowsTheState(open, change, [this] { StepSeconds(ANSWER_SECONDS); });

    // Opened anew on a fresh fight, as the check before has opened and changed the popup in its
    // own way.
    ViewCovenantofBloodRecordSlot& row = OpenRecordsOfOneFight(true, true);
    Click(row.GetNode().FindDescendant("_buttonSharing"));
    ASSERT_TRUE(row.ChatSelectPopUp().GetNode().ActiveSelf());
    // The redraw updates the age in the same row. Unlike an opening, it must leave alone what the
    // player has opened there.
    change();
    Step();
    EXPECT_TRUE(row.ChatSelectPopUp().GetNode().ActiveSelf()) << "a redraw closes no chat choice";
}

TEST_F(CovenantScreensTest, ARecordSharedToTheGuildGoesToTheGuildsChat) {
    constexpr int GUILD = 42;
    // The guild has to be known to the session before the record is shared, since its id goes into
    // the message.
    QXVantelManager::Instance().SetGuildId(GUILD);
    ViewCovenantofBloodRecordSlot& row = OpenRecordsOfOneFight(false, false);
    UICovenantofBloodRecordListPopup& popup = *UIManagedPanel::Get<UICovenantofBloodRecordListPopup>();

    // Called with the record and its row, because the mark for having shared is kept on the row:
    // the guild's is set and the server's stays clear.
    popup.OnClickGuildSharing(popup.Records()[0], row);
    Confirm();
    ASSERT_EQ(network->Sent(CHAT_SEND).size(), 1u);
    const std::string body = network->Sent(CHAT_SEND)[0].body;
    EXPECT_NE(body.find(R"("chatType":10)"), std::string::npos) << "the guild's chat, not the server's";
    EXPECT_NE(body.find(R"("guildId":42)"), std::string::npos);
    EXPECT_TRUE(row.IsGuildSharing);
    EXPECT_FALSE(row.IsServerSharing);
}

TEST_F(CovenantScreensTest, ARecordPutsTheWinnersMarkOnItsSideAndIsSharedOnce) {
    // The player wins both fights, once as attacker and once attacked. The attacker stands on the
    // left, so the mark is on the left in the first row and on the right in the second.
    network->Answer(RECORDS, R"({"records": [
        {"isWin": true, "isAttack": true, "createdTime": ")" +
                                 FromNow(-600) + R"(", "opponentProfile": )" + Unit(20, 10) + R"(},
        {"isWin": true, "isAttack": false, "createdTime": ")" +
                                 FromNow(-900) + R"(", "opponentProfile": )" + Unit(21, 10) + "}]}");
    OpenPanel();
    PushPanel<UICovenantofBloodRecordListPopup>();
    StepSeconds(ANSWER_SECONDS);
    const Node* list = In<UICovenantofBloodRecordListPopup>("_reuseScrollView");
    std::vector<ViewCovenantofBloodRecordSlot*> rows =
        list->GetComponentsInChildren<ViewCovenantofBloodRecordSlot>();
    ASSERT_GE(rows.size(), 2u);
    EXPECT_TRUE(rows[0]->GetNode().FindDescendant("_goLeftWin")->ActiveSelf());
    EXPECT_FALSE(rows[0]->GetNode().FindDescendant("_goRightWin")->ActiveSelf());
    EXPECT_TRUE(rows[1]->GetNode().FindDescendant("_goRightWin")->ActiveSelf());
    // In the fight where the player was attacked, the right side carries the player's own name,
    // set off by its colour.
    EXPECT_EQ(rows[1]->GetNode().FindDescendant("_textRightName")->GetComponent<Text>()->GetText(),
              "<color=#4BE070>" + user->Account().GetUserName() + "</color>");

    UICovenantofBloodRecordListPopup& popup = *UIManagedPanel::Get<UICovenantofBloodRecordListPopup>();
    popup.OnClickServerSharing(popup.Records()[0], *rows[0]);
    Confirm();
    EXPECT_TRUE(rows[0]->IsServerSharing);
    // The row remembers the first sharing, so the second is refused at once and no confirmation
    // opens.
    popup.OnClickServerSharing(popup.Records()[0], *rows[0]);
    EXPECT_EQ(LastNotice(), "You have already shared this fight there.");
}

TEST_F(CovenantScreensTest, TheFilterAloneDoesNotSearchAndRefreshWaitsItsTurn) {
    OpenPanel();
    Click(Slot(0).GetNode().FindDescendant("_buttonSelect"));
    UICovenantofBloodListPopup& search = *UIManagedPanel::Get<UICovenantofBloodListPopup>();
    // Opening the list makes one search by itself, the base for the counts below.
    ASSERT_EQ(network->Sent(SEARCH).size(), 1u);
    // The circle that was tapped is noted in the shared calls, so that a contract won later can be
    // placed there.
    EXPECT_EQ(Covenants().SelectPosition, 0);
    EXPECT_TRUE(In<UICovenantofBloodListPopup>("_goEtcEmptyGuide")->ActiveSelf());
    EXPECT_TRUE(In<UICovenantofBloodListPopup>("_goEnemyEmptyGuide")->ActiveSelf());

    // Ticking the filter changes the setting alone. The next refresh carries it to the server.
    search.OnClickUserCheck();
    EXPECT_TRUE(search.IsFreeCovenant());
    EXPECT_EQ(network->Sent(SEARCH).size(), 1u);

    StepSeconds(ANSWER_SECONDS);
    search.OnClickRefresh();
    StepSeconds(ANSWER_SECONDS);
    ASSERT_EQ(network->Sent(SEARCH).size(), 2u);
    EXPECT_NE(network->Sent(SEARCH)[1].url.find("isFreeCovenant=1"), std::string::npos);
    // One second after the last refresh the next has to wait, so it sends nothing and the count
    // stays at 2.
    search.OnClickRefresh();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(network->Sent(SEARCH).size(), 2u);
}

/// A refused search says so: an opening closes the popup, and a refresh keeps the lists and costs no wait.
TEST_F(CovenantScreensTest, ARefusedSearchSaysSoAndLeavesTheScreenAsItWas) {
    using Search = UICovenantofBloodListPopup;
    OpenPanel();
    network->Answer(SEARCH, R"({"successCode": 3})");
    Click(Slot(0).GetNode().FindDescendant("_buttonSelect"));
    EXPECT_FALSE(UIManagedPanel::Get<Search>()->ActiveInHierarchy());
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");

    // Now a search that succeeds, so that the refused refresh has a list to keep.
    network->Answer(SEARCH, R"({"profiles": [)" + Unit(20, 10) + R"(], "hostileProfiles": []})");
    Click(Slot(0).GetNode().FindDescendant("_buttonSelect"));
    Search& search = *UIManagedPanel::Get<Search>();
    ASSERT_TRUE(search.ActiveInHierarchy());
    StepSeconds(ANSWER_SECONDS);
    network->Answer(SEARCH, R"({"successCode": 3})");
    search.OnClickRefresh();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    EXPECT_TRUE(search.ActiveInHierarchy());
    EXPECT_EQ(search.Profiles().size(), 1u);
    // The block that makes a refresh wait is not put up after a refusal, so the player may try
    // again at once.
    EXPECT_FALSE(In<Search>("_goRefreshBlock")->ActiveInHierarchy());
}

/// A search, the records or a help check lost on the way (no network here) are said as refused ones are.
TEST_F(CovenantScreensTest, ASearchARecordOrAHelpCheckThatGoesUnansweredSaysSoAsARefusalDoes) {
    OpenPanel();
    network->Drop(SEARCH);
    Click(Slot(0).GetNode().FindDescendant("_buttonSelect"));
    StepSeconds(ANSWER_SECONDS);
    EXPECT_FALSE(UIManagedPanel::Get<UICovenantofBloodListPopup>()->ActiveInHierarchy());
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");

    // Each of the three parts expects the same words, so the earlier notice must have left before
    // the next part begins.
    StepSeconds(NOTICE_GONE_SECONDS);
    ASSERT_EQ(LastNotice(), "");
    network->Drop(RECORDS);
    Click(Below("actions/_buttonRecord"));
    StepSeconds(ANSWER_SECONDS);
    EXPECT_FALSE(UIManagedPanel::Get<UICovenantofBloodRecordListPopup>()->ActiveInHierarchy());
    EXPECT_TRUE(Popup().ActiveInHierarchy());
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");

    // Opens the panel and the detail again with answers that work, so that the dropped check is
    // the one thing that fails.
    UICovenantofBloodHelpPopup& help = OpenHelpView();
    help.Close();
    StepSeconds(NOTICE_GONE_SECONDS);
    ASSERT_EQ(LastNotice(), "");
    network->Drop(HELP_CHECK);
    help.Open(30);
    StepSeconds(ANSWER_SECONDS);
    EXPECT_FALSE(help.ActiveInHierarchy());
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
}

/// A ranking is a board like any other: a refused one says so, and the search comes back as it was.
TEST_F(CovenantScreensTest, ARefusedRankingSaysSoAndLeavesTheSearchAsItWas) {
    using Search = UICovenantofBloodListPopup;
    network->Answer(SEARCH, R"({"profiles": [)" + Unit(20, 10) + R"(], "hostileProfiles": []})");
    network->Answer("/ranking/board/", R"({"successCode": 3})");
    OpenPanel();
    Click(Slot(0).GetNode().FindDescendant("_buttonSelect"));
    Search& search = *UIManagedPanel::Get<Search>();
    // Counted before the tab is changed, to show that coming back from the refused ranking does
    // not search again.
    const size_t searches = network->Sent(SEARCH).size();
    search.OnTabBtnClick(1);
    StepSeconds(ANSWER_SECONDS);

    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    // The tab must return to the search along with its wrap; a tab left on the ranking would
    // disagree with what is on view.
    EXPECT_EQ(search.CurTab(), Search::TabType::SEARCH);
    EXPECT_TRUE(In<Search>("_goSearchWrap")->ActiveSelf());
    EXPECT_FALSE(In<Search>("_goRankingWrap")->ActiveSelf());
    EXPECT_EQ(search.Profiles().size(), 1u);
    EXPECT_EQ(network->Sent(SEARCH).size(), searches);
}

TEST_F(CovenantScreensTest, AnAnswerWithoutAListKeepsTheOneShownBefore) {
    network->Answer(SEARCH,
                    R"({"profiles": [)" + Unit(20, 10) + R"(], "hostileProfiles": [)" + Unit(21, 10) + "]}");
    OpenPanel();
    Click(Slot(0).GetNode().FindDescendant("_buttonSelect"));
    UICovenantofBloodListPopup& search = *UIManagedPanel::Get<UICovenantofBloodListPopup>();
    ASSERT_EQ(search.Profiles().size(), 1u);

    // An answer without lists differs from one with empty lists: here both old lists and the
    // hidden guide stay, while the empty lists served below clear them and bring the guide up.
    network->Answer(SEARCH, R"({"successCode": 5})");
    search.OnTabBtnClick(0);
    StepSeconds(ANSWER_SECONDS);
    ASSERT_EQ(network->Sent(SEARCH).size(), 2u);
    EXPECT_EQ(search.Profiles().size(), 1u);
    EXPECT_EQ(search.HostileProfiles().size(), 1u);
    EXPECT_FALSE(In<UICovenantofBloodListPopup>("_goEtcEmptyGuide")->ActiveSelf());

    network->Answer(SEARCH, R"({"profiles": [], "hostileProfiles": []})");
    search.OnTabBtnClick(0);
    StepSeconds(ANSWER_SECONDS);
    EXPECT_TRUE(search.Profiles().empty());
    EXPECT_TRUE(In<UICovenantofBloodListPopup>("_goEnemyEmptyGuide")->ActiveSelf());
}

/// The player's own circle and each held covenant's are filled, the others wait with their plus, and a
/// covenant past the circles is left out.
TEST_F(CovenantScreensTest, EachHeldCovenantFillsItsOwnCircleAndTheOthersStayEmpty) {
    constexpr Color FILLED{1, 0, 0, 1};
    constexpr Color EMPTY{0.5f, 0.5f, 0.5f, 1};
    // Positions 0 and 2 fill the first and third circles. Position 99 has no circle, and using it
    // as an index would reach past the children, so that covenant must be skipped.
    network->Answer(MINE, Covenant(NO_HOST, Unit(20, 100, "", 0) + "," + Unit(21, 100, "", 2) + "," +
                                                Unit(22, 100, "", 99)));
    OpenPanel();

    // The player's own circle lies outside "slots", so it does not shift the positions of the
    // covenants.
    const ViewCovenantofBloodSlot& mine = *Below("mySlot")->GetComponent<ViewCovenantofBloodSlot>();
    EXPECT_TRUE(mine.GetNode().ActiveSelf());
    EXPECT_EQ(mine.MainImageColor(), FILLED);
    // What each circle should hold, by position: filled, waiting with its plus, filled.
    const std::vector<bool> held{true, false, true};
    for (size_t position = 0; position < held.size(); ++position) {
        const ViewCovenantofBloodSlot& slot = Slot(static_cast<int>(position));
        EXPECT_EQ(slot.MainImageColor(), held[position] ? FILLED : EMPTY) << position;
        EXPECT_EQ(slot.GetNode().FindDescendant("_goPlus")->ActiveInHierarchy(), !held[position]) << position;
        EXPECT_EQ(slot.GetNode().FindDescendant("_goInfo")->ActiveInHierarchy(), held[position]) << position;
    }
}

/// The call for help belongs to the detail it was opened from: a detail opened afresh starts without it.
TEST_F(CovenantScreensTest, ADetailOpenedAfreshShowsNoCallForHelpLeftOpenBefore) {
    constexpr int EMPLOYER = 30;
    constexpr int FOUND = 40;
    network->Answer(MINE, Covenant(Unit(EMPLOYER, 10), ""));
    OpenPanel();
    network->Answer(HELP_CHECK,
                    R"({"successCode": 0, "records": [{"chatType": 11, "isHelpedToday": false}]})");
    network->Answer(DETAIL, R"({"successCode": 0, "host": )" + NO_HOST + R"(, "targetProfile": )" +
                                Unit(EMPLOYER, 10) + R"(, "covenants": [)" + Unit(ME, 10) + "]}");
    using Detail = UICovenantofBloodUserDetailPopup;
    UIManagedPanel::Get<Detail>()->Open(EMPLOYER, false, -1, -1);
    StepSeconds(ANSWER_SECONDS);
    // Here the button itself is used, which it offers because the player's employer is the one
    // shown.
    Click(In<Detail>("_buttonHelpRequest"));
    ASSERT_TRUE(In<Detail>("_uICovenantofBloodHelpPopup")->ActiveInHierarchy());
    // The detail is closed with the help view still open inside it; the view is a child node, so
    // it would come back with the detail unless an opening hides it.
    PopPanel();
    Step();

    network->Answer(DETAIL, R"({"successCode": 0, "host": )" + NO_HOST + R"(, "targetProfile": )" +
                                Unit(FOUND, 10) + R"(, "covenants": []})");
    UIManagedPanel::Get<Detail>()->Open(FOUND, true, -1, -1);
    StepSeconds(ANSWER_SECONDS);
    ASSERT_TRUE(UIManagedPanel::Get<Detail>()->ActiveInHierarchy());
    EXPECT_FALSE(In<Detail>("_uICovenantofBloodHelpPopup")->ActiveInHierarchy());
}

/// A call that the chat did not take is not told as sent, and the day's call is not spent on it.
TEST_F(CovenantScreensTest, ACallForHelpThatTheChatRefusesIsNotToldAsSentAndMayBeMadeAgain) {
    UICovenantofBloodHelpPopup& help = OpenHelpView();
    ASSERT_TRUE(help.ActiveInHierarchy());
    network->Answer(CHAT_SEND, R"({"successCode": 1})");
    help.OnClickServer();
    Confirm();
    EXPECT_NE(LastNotice(), "Your call for help was sent.");
    EXPECT_TRUE(help.ActiveInHierarchy());
    const std::vector<HttpRequest> calls = network->Sent(HELP);
    // The chat is asked first and the call is reported to the server after it was taken. With the
    // chat's refusal nothing is reported, so the day's call remains.
    EXPECT_FALSE(
        std::ranges::any_of(calls, [](const HttpRequest& sent) { return sent.url.ends_with(HELP); }));

    network->Answer(CHAT_SEND, R"({"successCode": 0, "message": "{}"})");
    // Asked again in the view that stayed open. The channel was not marked as used, so it leads to
    // the confirmation once more.
    help.OnClickServer();
    Confirm();
    EXPECT_EQ(LastNotice(), "Your call for help was sent.");
    EXPECT_FALSE(help.ActiveInHierarchy());
}

TEST_F(CovenantScreensTest, TheRewardsRedDotFollowsAReceiptElsewhere) {
    network->Answer(MINE, Covenant(NO_HOST, "", 720));
    OpenPanel();
    ASSERT_TRUE(IsShown("actions/_buttonReward/dot"));

    // The reward was received somewhere else, so the server now counts from zero. The read goes
    // through the shared calls and the panel has to follow it.
    network->Answer(MINE, Covenant(NO_HOST, "", 0));
    Await(Covenants().AsyncGetCovenant());
    Step();

    EXPECT_FALSE(IsShown("actions/_buttonReward/dot"));
}

TEST_F(CovenantScreensTest, TheRewardsRedDotLightsWhenTheRewardFillsWithThePanelInView) {
    constexpr int FULL_MINUTES = 720;
    constexpr int SECONDS_LEFT = 30;
    // Minutes are cut to whole ones and the receipt time is set to match. With 30 seconds missing,
    // 43200 - 30 = 43170 seconds make 719 minutes, just short of full.
    const auto gathered = [](int seconds) {
        return Covenant(NO_HOST, "", seconds / 60, 5, FromNow(-seconds));
    };
    network->Answer(MINE, gathered(FULL_MINUTES * 60 - SECONDS_LEFT));
    OpenPanel();
    ASSERT_FALSE(IsShown("actions/_buttonReward/dot"));
    ASSERT_FALSE(UICovenantofBloodPanel::IsMaxReward());

    // A minute passes the remaining half. The served answer still says 719 minutes, so the panel
    // has to find the fullness by the clock.
    StepSeconds(2 * SECONDS_LEFT);

    EXPECT_TRUE(UICovenantofBloodPanel::IsMaxReward());
    EXPECT_TRUE(IsShown("actions/_buttonReward/dot")) << "as a fresh opening would show it";
}

TEST_F(CovenantScreensTest, TheRewardPreviewFollowsTheCovenantThatTheServerGives) {
    using Reward = UICovenantofBloodRewardPopup;
    // Changes the player's best stage alone. With a covenant at 500, stage 1000 gives (1000 + 500)
    // / 1000 = 1.500 a minute, and 2000 gives 2.500.
    const auto serve = [this](int bestStage) {
        network->Answer(MINE, Covenant(NO_HOST, Unit(20, 500), 0, 5, FromNow(-3600), bestStage));
    };
    serve(1000);
    OpenPanel();
    Click(Below("actions/_buttonReward"));
    ASSERT_EQ(In<Reward>("_textAmounPerMinute")->GetComponent<Text>()->GetText(), "1.500");

    serve(2000);
    // Read while the popup is open. It must work the rate out again from the shared covenant and
    // not keep the one it opened with.
    Await(Covenants().AsyncGetCovenant());
    Step();

    EXPECT_EQ(In<Reward>("_textAmounPerMinute")->GetComponent<Text>()->GetText(), "2.500");
}

}  // namespace
}  // namespace ember
