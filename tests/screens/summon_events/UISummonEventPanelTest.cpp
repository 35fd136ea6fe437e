/*
 * Runs the summon event screens (event list, tabbed event panel, dungeon page, rankings) against
 * scripted server answers and checks what the player sees, is told and pays. The fixture loads
 * small event tables and fixes the server clock. Helpers such as Check, OpenDraw and OpenDungeon
 * then set answers by URL fragment and open a page, and Step or StepSeconds lets frames pass so
 * that requests and routines can finish. An answer has to be in place before the call that asks
 * for it, and a later answer for the same URL replaces the earlier one. The assertions read node
 * texts, active flags, the last notice, the item counts and the requests sent. The run times in
 * the answers mean something only against the fixed clock, so tests cross an end or a midnight by
 * moving the clock or stepping seconds.
 */
#include <gmock/gmock.h>

#include "battle/GameManager.h"
#include "core/input/InputManager.h"
#include "core/input/LoadingDeem.h"
#include "core/time/TimeManager.h"
#include "engine/base/Format.h"
#include "engine/graphics/Sprites.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/models/event_dungeon/EventDungeon.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/items/ItemRules.h"
#include "screens/acquisition/UIItemAcquisitionPopup.h"
#include "screens/event_dungeon/UIEventDungeonRankingListPopup.h"
#include "screens/items/UIItemSlot.h"
#include "screens/results/UIBulkGridResultPopup.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "screens/summon_events/SummonChanceDataController.h"
#include "screens/summon_events/SummonEventAttendanceSlot.h"
#include "screens/summon_events/SummonEventContentAttendance.h"
#include "screens/summon_events/SummonEventContentDraw.h"
#include "screens/summon_events/SummonEventContentDungeon.h"
#include "screens/summon_events/SummonEventContentRanking.h"
#include "screens/summon_events/UISummonEventDrawMissionSlot.h"
#include "screens/summon_events/UISummonEventListPopup.h"
#include "screens/summon_events/UISummonEventListSlot.h"
#include "screens/summon_events/UISummonEventPanel.h"
#include "services/ads/AdsManager.h"
#include "tables/TableManager.h"
#include "tables/mail/MailbundleManager.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/ItemRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tests/support/Notices.h"
#include "tests/support/PanelSessionTest.h"
#include "tools/drive/AutoModes.h"
#include "ui/controls/UIButton.h"
#include "ui/effects/UIFxRectangle.h"
#include "ui/effects/UIModeling.h"
#include "ui/events/EventData.h"
#include "ui/events/UIEventManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopup.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/popups/UIHelpPopup.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;
using vantel::SummonEventContentType;

// The 7 is also the characterId that the ranking answers give for myRank. This URL is the
// beginning of the page URLs further down as well, which matters both for the order of answers and
// for counting requests by fragment.
constexpr const char* EVENTS_URL = "/summon-event/7";
// Noon at UTC+9, the Korean time by which the attendance days turn. The next day therefore begins
// at 15:00Z, twelve hours later, and the tests of the day's turn move the clock just around that
// point.
constexpr const char* NOW = "2026-03-10T03:00:00Z";
// Event 1's products are priced in 20281 and 102, and not in 20280, the cost of a draw. That is
// what lets the top bar test tell whether the panel adds the draw's currency to those of the shop.
constexpr const char* TICKET_PRICED_SHOP = R"([
    {"id": 1, "eventId": 1, "priceCurrencyId": 20281},
    {"id": 2, "eventId": 1, "priceCurrencyId": 102},
    {"id": 3, "eventId": 2, "priceCurrencyId": 20280},
    {"id": 4, "eventId": 2, "priceCurrencyId": 102}])";

/// Event 1 has every page, event 2 asks for a high level and has a title picture, event 3 is a dungeon alone;
/// event 9 has no row. Event 1's second day gives one item, its first fifty.
vantel::ShippedSharedTables::JsonByKey EventTables(bool locked) {
    // Several tables list their rows out of order on purpose: day index 1 stands before 0, summon
    // row 12 before 11, ranking row 2 before 1. A page that shows them in table order fails. Ranks
    // count from 0, so minRank 3 to maxRank 9 is shown as "4~10", and maxRank -1 leaves the tier
    // open at the end. Rows of events 2, 3 and 9 sit beside those of event 1 so that a missing
    // filter by event shows. Mission 1 needs 10 uses and mission 0 needs 2000, which leaves one in
    // reach and one far off.
    return {
        {"contentsLock", locked ? R"({"summonEvent": true})" : R"({"summonEvent": false})"},
        {"summonEventData", R"([
        {"id": 1, "isService": true, "eventNameLmk": 953000, "summonCostKey": 20280, "summonCostValue": 1,
         "activeContentTypes": [0, 1, 2, 3, 4, 5, 6, 7]},
        {"id": 2, "isService": true, "eventNameLmk": 953003, "summonCostKey": 20280, "minLevel": 900,
         "activeContentTypes": [0, 3], "renewalThumbnailUrl": "ember-moon.png"},
        {"id": 3, "isService": true, "eventNameLmk": 953000, "summonCostKey": 20280,
         "activeContentTypes": [6, 7]}])"},
        {"summonEventShopProductData", TICKET_PRICED_SHOP},
        {"summonEventAttendanceData", R"([
        {"id": 1, "summonEventId": 1, "dayIndex": 1, "mailBundleIds": [48]},
        {"id": 2, "summonEventId": 1, "dayIndex": 0, "mailBundleIds": [114]},
        {"id": 3, "summonEventId": 2, "dayIndex": 0, "mailBundleIds": [114]}])"},
        {"summonEventSummonData", R"([
            {"id": 12, "summonEventId": 1, "mailBundleIds": [114]},
            {"id": 11, "summonEventId": 1, "mailBundleIds": [114]}])"},
        {"summonEventRankingRewardData", R"([
            {"id": 2, "eventId": 1, "minRank": 3, "maxRank": 9, "mailBundleIds": [114]},
            {"id": 1, "eventId": 1, "minRank": 0, "maxRank": 0, "mailBundleIds": [114]},
            {"id": 3, "eventId": 1, "minRank": 10, "maxRank": -1, "mailBundleIds": [114]}])"},
        {"summonEventDungeonData", R"([{"id": 1, "eventId": 1, "monsterId": 2110, "stageId": 2000070011,
                                         "nameLmk": 953020, "scorePerWave": 100, "timeLimitSeconds": 60},
                                        {"id": 2, "eventId": 3, "monsterId": 2110, "stageId": 2000070011,
                                         "nameLmk": 953020, "scorePerWave": 100, "timeLimitSeconds": 60}])"},
        {"summonEventDungeonRewardByRankingData", R"([
            {"id": 2, "eventId": 1, "minRank": 1, "maxRank": 2, "mailBundleIds": [114]},
            {"id": 1, "eventId": 1, "minRank": 0, "maxRank": 0, "mailBundleIds": [114]},
            {"id": 3, "eventId": 2, "minRank": 0, "maxRank": 0, "mailBundleIds": [114]},
            {"id": 4, "eventId": 9, "minRank": 0, "maxRank": 0, "mailBundleIds": [77]}])"},
        {"summonEventMissionData", R"([
            {"id": 0, "summonEventId": 1, "missionValue": 2000, "mailBundleIds": [114]},
            {"id": 1, "summonEventId": 1, "missionValue": 10, "mailBundleIds": [114]}])"},
    };
}

// Reads and claims of the attendance both go to this path, so one answer set here serves whichever
// comes next. A test that wants the claim to end differently from the read sets a new answer
// between the two.
constexpr const char* ATTENDANCE_URL = "/summon-event/7/attendance";
// Has to equal the summonCostKey of the event rows, or the tickets given by the tests would not
// pay for a draw.
constexpr int TICKET = 20280;
// The ids are those of the summon rows: 11 comes four times and 12 six times. Sorted by id, row 11
// is slot 0 and row 12 is slot 1, which gives the expected slot indexes and the count of 6 on the
// second slot.
constexpr const char* TEN_DRAWS =
    R"({"successCode": 0, "receivedRewardIds": [11, 11, 11, 12, 12, 12, 11, 12, 12, 12],
    "receivedBundles": [{"itemId": 101, "itemCount": 5}]})";

// Both arguments are day indexes from 0. A last of -1 means that no day has been claimed, and a
// negative attendable that nothing is on offer. Attendance(0, 1), for example, says that Day 1 is
// claimed and Day 2 can be taken now.
std::string Attendance(int last, int attendable) {
    return R"({"successCode": 0, "lastAttendedIndex": )" + std::to_string(last) + R"(, "attendableIndex": )" +
           std::to_string(attendable) + "}";
}

// An event has two ends: at contentEnd its pages stop, while the shop goes on until end. The
// strings are put into the JSON as they are, so they must be ISO times that need no escaping.
std::string EventRun(int eventId, const char* start, const char* contentEnd, const char* end) {
    return R"({"id": 100, "eventId": )" + std::to_string(eventId) + R"(, "startedTime": ")" + start +
           R"(", "contentFinishedTime": ")" + contentEnd + R"(", "finishedTime": ")" + end + R"("})";
}

std::string Events(const std::vector<std::string>& runs) {
    std::string json = R"({"successCode": 0, "activeEvents": [)";
    for (size_t index = 0; index < runs.size(); ++index) {
        // The comma goes before each run but the first, so an empty vector still gives a valid
        // empty array.
        json += (index ? "," : "") + runs[index];
    }
    return json + "]}";
}

// At NOW both the pages and the shop are open, and neither end is near enough to be reached by the
// steps that the tests take.
const std::string RUNNING =
    EventRun(1, "2026-03-01T00:00:00Z", "2026-03-20T00:00:00Z", "2026-03-22T00:00:00Z");
// The pages ended on 9 March, a day before NOW, while the shop stays open until the 22nd.
const std::string SHOP_ONLY =
    EventRun(1, "2026-03-01T00:00:00Z", "2026-03-09T00:00:00Z", "2026-03-22T00:00:00Z");

// Shared ground of the tests here: it gives them the event tables, the clock and an empty event
// cache, and ways to reach the pages and read them back from the node tree. The dungeon, locked
// and second tap fixtures derive from it.
class UISummonEventPanelTest : public PanelSessionTest<UISummonEventPanel> {
protected:
    // The tables go to the base constructor, so they are in place before the body runs. The flag
    // changes the contentsLock row alone, and the locked fixture passes true.
    explicit UISummonEventPanelTest(bool locked = false) : PanelSessionTest(EventTables(locked)) {
        // The clock is set before a page opens, since the runs in the answers are judged as
        // running or ended against it.
        TimeManager::SetServerTickByIsoString(NOW);
        // The event tables name rewards by mail bundle id, so the bundles behind those ids are
        // cached from the shared rows before a page has to show them.
        MailbundleManager::InitMailBundleCache(&SharedData().mailBundleData.Rows());
        // This cache is static and would outlive a test. Left filled, the events of one test could
        // be used in the next in place of a read, as a check without force does.
        UISummonEventListPopup::CachedResponseGetSummonEvent->reset();
    }

    /// The attendance's answer is the more particular, so it comes last.
    void Check(const std::string& answer, bool open = true, bool force = true,
               const std::string& attendance = "") {
        network->Answer(EVENTS_URL, answer);
        // Callers that leave the attendance out either keep the panel shut or do not look at the
        // days. The others pass an answer, because the attendance is the first page of a running
        // event and reads its days as it opens.
        if (!attendance.empty()) {
            network->Answer(ATTENDANCE_URL, attendance);
        }
        // With open false the list is fetched and cached but no panel comes up. With force false a
        // list already cached is used again without a request.
        UIManagedPanel::Get<UISummonEventListPopup>()->CheckSummonEvent(open, force);
        Step();
    }

    // Collects the labels in the order of the tab nodes, leaving out tabs that are switched off. A
    // shown tab needs at least one Text below it, since back() takes the last one found.
    static std::vector<std::string> ShownTabs() {
        std::vector<std::string> tabs;
        for (const Node* tab : Below("_buttonTabs")->Children()) {
            if (tab->ActiveSelf()) {
                tabs.push_back(tab->GetComponentsInChildren<Text>().back()->GetText());
            }
        }
        return tabs;
    }

    /// The tabs that show themselves chosen.
    static std::vector<std::string> ChosenTabs() {
        std::vector<std::string> tabs;
        for (const Node* tab : Below("_buttonTabs")->Children()) {
            // Looks at the tab's own mark instead of the panel's focused index, so a tab that
            // lights up although its page was refused is caught.
            if (tab->ActiveSelf() && tab->FindDescendant("tabOn")->ActiveSelf()) {
                tabs.push_back(tab->GetComponentsInChildren<Text>().back()->GetText());
            }
        }
        return tabs;
    }

    // EVENTS_URL would also match the requests of the pages. The tests that count with it
    // therefore keep the panel shut, with open false or with the events locked.
    size_t EventReads() const { return network->Sent(EVENTS_URL).size(); }
    // The question mark picks out the reads, which carry a query. A claim goes to the same path
    // without one, so tests that want both counted search for the plain path.
    size_t AttendanceReads() const { return network->Sent("/attendance?").size(); }

    // Inactive nodes are included because the page is also looked at while another tab covers it
    // or after its read was refused. The reference is looked up anew at each call, and front()
    // needs the panel to hold such a page.
    static SummonEventContentAttendance& Page() {
        return *Popup()
                    .GetNode()
                    .GetComponentsInChildren<SummonEventContentAttendance>(Inactive::INCLUDE)
                    .front();
    }

    // Includes inactive nodes as well, so that a draw page kept hidden by a refused mission read
    // can still be examined.
    static SummonEventContentDraw& Draw() {
        return *Popup().GetNode().GetComponentsInChildren<SummonEventContentDraw>(Inactive::INCLUDE).front();
    }

    Decimal Tickets() const { return user->Items().GetItemCount(TICKET); }

    /// The highlight frames in view below the node.
    static int Flashes(const Node& root) {
        int shown = 0;
        for (const UIFxRectangle* flash : root.GetComponentsInChildren<UIFxRectangle>()) {
            // A frame counts only if it and its parents are active. Frames that a page keeps
            // hidden for its next use therefore add nothing here, while the test of their reuse
            // counts them separately with Inactive::INCLUDE.
            shown += flash->GetNode().ActiveInHierarchy() ? 1 : 0;
        }
        return shown;
    }

    // Opens event 1 on its draw page. The default mission answer says that 5 tickets have been
    // used so far, so ten more draws bring the total to 15 and reach the mission at 10.
    void OpenDraw(int tickets,
                  const std::string& missions = R"({"successCode": 0, "totalSummonCostUseCount": 5})") {
        // Tickets are added to those already held, not set. A test that calls this twice starts
        // its second pass with whatever the first one left, plus the new ones.
        user->Items().AddItemCount(TICKET, Decimal(tickets), LogSourceType::draw_event);
        Check(Events({RUNNING}), true, true, Attendance(-1, 0));
        // The missions are read when the Draw tab is chosen, so their answer must be set before
        // the tap.
        network->Answer("/mission?", missions);
        Popup().OnClickTab(static_cast<int>(SummonEventContentType::Draw));
        Step();
    }

    /// The names of the days' rewards in view.
    static std::vector<std::string> DayNames() {
        // Goes over the active slots in node order, so the result also shows the order in which
        // the page lays out the days.
        std::vector<std::string> names;
        for (const SummonEventAttendanceSlot* slot :
             Popup().GetNode().GetComponentsInChildren<SummonEventAttendanceSlot>()) {
            names.push_back(slot->GetNode().FindDescendant("_textName")->GetComponent<Text>()->GetText());
        }
        return names;
    }

    /// Whether each day in view shows the part.
    static std::vector<bool> DaysShowing(const char* part) {
        std::vector<bool> shown;
        for (const SummonEventAttendanceSlot* slot :
             Popup().GetNode().GetComponentsInChildren<SummonEventAttendanceSlot>()) {
            // ActiveSelf asks for the part's own switch, whatever its parents do. The part must
            // exist in each slot, as the result of the search is used unchecked.
            shown.push_back(slot->GetNode().FindDescendant(part)->ActiveSelf());
        }
        return shown;
    }

    /// The day texts of the rows, with a mark for each claimed one.
    static std::string Days() { return WordsBelow("_scrollViewAttendance"); }
};

// Event 1 lists content types 0 to 7, yet six tabs are expected, so the panel has to leave out the
// types that have no page. The order expected is that of the tab nodes.
TEST_F(UISummonEventPanelTest, OneRunningEventOpensItsPanelWithATabForEachPageThatHasOne) {
    Check(Events({RUNNING}));
    ASSERT_TRUE(Popup().IsOpen());
    EXPECT_EQ(Popup().TargetSummonEventId, 1);
    EXPECT_THAT(ShownTabs(), ElementsAre("Attendance", "Draw", "Missions", "Shop", "Ranking", "Dungeon"));
    EXPECT_EQ(Popup().CurrentFocusedContentIndex, static_cast<int>(SummonEventContentType::Attendance));
    EXPECT_TRUE(UISummonEventPanel::IsOnEventDuration());
    // The shop's currencies are 20281 and 102, and the draw costs 20280. Merged and sorted from
    // high to low this gives 20281, 20280, 102.
    EXPECT_THAT(Popup().TargetTopBarIds, ElementsAre(20281, 20280, 102)) << "the draw's ticket added, sorted";
    // The page's own button closes the panel, and the frame shows no second one.
    EXPECT_TRUE(IsShown("_buttonClose"));
    EXPECT_FALSE(IsShown("closeButton"));
    EXPECT_FALSE(IsShown("_goLoading"));
    EXPECT_THAT(ChosenTabs(), ElementsAre("Attendance"));
    // From 10 March 03:00Z to the end of the pages on 20 March 00:00Z are 9 days and 21 hours.
    // Counting to the end of the shop on the 22nd would give 11 days.
    EXPECT_THAT(TextOf("SummonEventContentAttendance/_textRemainTime"),
                testing::StartsWith("Ends in 9d 21h"));
}

TEST_F(UISummonEventPanelTest, AnEventOpensAtExactlyItsLevelAndTheCountdownEndsWithIt) {
    constexpr int EVENT_TWO_LEVEL = 900;
    // Exactly the minLevel of event 2. A comparison that asked for more than the level would keep
    // the panel shut here, while the test of several events covers a player below it.
    user->Character().SetUserLevel(EVENT_TWO_LEVEL);
    Check(Events({EventRun(2, "2026-03-01T00:00:00Z", "2026-03-20T00:00:00Z", "2026-03-22T00:00:00Z")}), true,
          true, Attendance(-1, 0));
    ASSERT_TRUE(Popup().IsOpen());
    // One second past the end of the pages, with the shop still open for two days. The two seconds
    // stepped afterwards give the countdown time to write its text again.
    TimeManager::SetServerTickByIsoString("2026-03-20T00:00:01Z");
    StepSeconds(2);
    EXPECT_EQ(TextOf("SummonEventContentAttendance/_textRemainTime"), "The event has ended");
}

// Three runs arrive, but event 9 has no row in the tables, so two stay in the cache. With more
// than one event left the list comes up instead of a panel.
TEST_F(UISummonEventPanelTest, SeveralEventsOpenTheListAndAnEventWithoutARowIsLeftOut) {
    Check(
        Events({RUNNING, EventRun(2, "2026-03-01T00:00:00Z", "2026-03-20T00:00:00Z", "2026-03-22T00:00:00Z"),
                EventRun(9, "2026-03-01T00:00:00Z", "2026-03-20T00:00:00Z", "2026-03-22T00:00:00Z")}));
    EXPECT_FALSE(Popup().IsOpen());
    ASSERT_THAT((*UISummonEventListPopup::CachedResponseGetSummonEvent)->activeEvents, SizeIs(2));
    std::string rows;
    const Node* list =
        UIManagedPanel::Get<UISummonEventListPopup>()->GetNode().FindDescendant("_eventReuseScrollView");
    ASSERT_NE(list, nullptr);
    for (const Text* text : list->GetComponentsInChildren<Text>()) {
        rows += text->GetText() + " ";
    }
    EXPECT_THAT(rows, HasSubstr("Starfall Summoning"));
    EXPECT_THAT(rows, HasSubstr("Ember Moon Summoning"));
    // The period shown ends with the pages on the 20th, not with the shop on the 22nd.
    EXPECT_THAT(rows, HasSubstr("2026-03-01 – 2026-03-20"));

    // Opening the event directly, past the list, has to meet the level check too: the player is
    // told the level and the panel stays shut.
    Popup().OpenSummonEventPanel(2, false, SummonEventContentType::Attendance);
    EXPECT_FALSE(Popup().IsOpen()) << "level 900";
    EXPECT_EQ(LastNotice(), "Opens at level 900.");
}

TEST_F(UISummonEventPanelTest, TheListInViewFollowsTheServersListAndKeepsTheTimeShownIn) {
    const std::string second =
        EventRun(2, "2026-03-01T00:00:00Z", "2026-03-20T00:00:00Z", "2026-03-22T00:00:00Z");
    // Only the cache is filled here; the list itself is pushed by the open function below.
    Check(Events({RUNNING, second}), false);
    const auto open = [&]() -> UIManagedPanel& { return *PushPanel<UISummonEventListPopup>(); };
    // The change takes event 1 away, so a list that does not redraw itself would still show a row
    // for an event that the server no longer names.
    ExpectFollowsTheState(open, [&] { Check(Events({second}), false); });

    const Node& list = open().GetNode();
    Step();
    // The tap switches the way in which the times are given, and the button's words change with
    // it. They are kept as the mark to compare after the next answer.
    list.FindDescendant("_buttonChangeTime")->GetComponent<Button>()->clicked.Emit();
    const std::string localTime = WordsIn(*list.FindDescendant("_buttonChangeTime"));
    // Event 1 comes back, which forces a redraw. The button must keep its words, and the new row
    // proves that the redraw really took place.
    Check(Events({RUNNING, second}), false);
    EXPECT_EQ(WordsIn(*list.FindDescendant("_buttonChangeTime")), localTime);
    EXPECT_THAT(WordsIn(*list.FindDescendant("_eventReuseScrollView")), HasSubstr("Starfall Summoning"));
}

TEST_F(UISummonEventPanelTest, TheRedrawsOfTheListLeaveATitlePicturesDownloadToEnd) {
    // A stalled request stays open without an answer, so the picture is still on its way during
    // the redraws that follow.
    network->Stall("ember-moon.png");
    Check(Events(
              {RUNNING, EventRun(2, "2026-03-01T00:00:00Z", "2026-03-20T00:00:00Z", "2026-03-22T00:00:00Z")}),
          false);
    PushPanel<UISummonEventListPopup>();
    Step();
    ASSERT_EQ(network->Sent("ember-moon.png").size(), 1U);
    // Each change of the ticket count makes the list draw itself again. If a redraw dropped the
    // download and asked afresh, the count of one request would grow with the changes.
    for (int change = 0; change < 3; ++change) {
        user->Items().AddItemCount(TICKET, 1, LogSourceType::draw_event);
        Step();
    }
    EXPECT_EQ(network->Sent("ember-moon.png").size(), 1U);
}

// The first forced check makes read 1, the unforced one finds a running event in the cache and
// sends nothing, and the second forced one makes read 2.
TEST_F(UISummonEventPanelTest, ARunningListIsUsedAgainUnlessTheIconAsksAfresh) {
    Check(Events({RUNNING}), false);
    EXPECT_EQ(EventReads(), 1u);
    Check(Events({RUNNING}), false, false);
    EXPECT_EQ(EventReads(), 1u);
    Check(Events({RUNNING}), false, true);
    EXPECT_EQ(EventReads(), 2u);
}

TEST_F(UISummonEventPanelTest, AfterThePagesEndTheShopStaysAndAfterTheShopThePanelCloses) {
    Check(Events({SHOP_ONLY}));
    ASSERT_TRUE(Popup().IsOpen());
    // Opened directly, the panel says that the pages are over and goes to the shop on its own.
    // Entering through the list is expected to be silent, which another test covers.
    EXPECT_EQ(LastNotice(), "The event has ended.");
    EXPECT_EQ(Popup().CurrentFocusedContentIndex, static_cast<int>(SummonEventContentType::Shop));
    // The draw has ended with the pages, so the tap must leave the focus where it was. The dungeon
    // tab can still be chosen after that end, as the next tap shows.
    Popup().OnClickTab(static_cast<int>(SummonEventContentType::Draw));
    EXPECT_EQ(Popup().CurrentFocusedContentIndex, static_cast<int>(SummonEventContentType::Shop)) << "stays";
    Popup().OnClickTab(static_cast<int>(SummonEventContentType::Dungeon));
    EXPECT_EQ(Popup().CurrentFocusedContentIndex, static_cast<int>(SummonEventContentType::Dungeon));

    // A day past the end of the shop. The panel is still open at this point, and it is the tap on
    // a tab that makes it notice the end and close.
    TimeManager::SetServerTickByIsoString("2026-03-23T00:00:00Z");
    Popup().OnClickTab(static_cast<int>(SummonEventContentType::Shop));
    Step();
    EXPECT_FALSE(Popup().IsOpen());
}

TEST_F(UISummonEventPanelTest, AListedEventWhosePagesHaveEndedIsEnteredOnItsShopWithNoWordOfItsEnd) {
    // A second event is needed here because a single one would open its panel at once, without the
    // list and its enter button.
    Check(Events(
        {SHOP_ONLY, EventRun(3, "2026-03-01T00:00:00Z", "2026-03-20T00:00:00Z", "2026-03-22T00:00:00Z")}));
    ASSERT_FALSE(Popup().IsOpen());
    // The first slot belongs to event 1, whose pages are over. It is taken by its place, so the
    // test relies on the list keeping event 1 ahead of event 3.
    const Node* row = UIManagedPanel::Get<UISummonEventListPopup>()
                          ->GetNode()
                          .GetComponentsInChildren<UISummonEventListSlot>()
                          .front()
                          ->GetNode()
                          .FindDescendant("_buttonEnter");
    ASSERT_NE(row, nullptr);
    row->GetComponent<Button>()->clicked.Emit();
    Step();
    ASSERT_TRUE(Popup().IsOpen());
    EXPECT_EQ(Popup().CurrentFocusedContentIndex, static_cast<int>(SummonEventContentType::Shop));
    // The player chose an event from a list that already shows its state, so nothing is said on
    // entering. The tap on an ended page below does bring the notice.
    EXPECT_NE(LastNotice(), "The event has ended.");
    Popup().OnClickTab(static_cast<int>(SummonEventContentType::Draw));
    EXPECT_EQ(LastNotice(), "The event has ended.") << "the pages say so at a tap";
}

TEST_F(UISummonEventPanelTest, TheAttendancePageClaimsTheDayThatTheServerOffersOnce) {
    Check(Events({RUNNING}), true, true, Attendance(-1, 0));
    ASSERT_TRUE(IsShown("_goWrap/_scrollViewAttendance"));
    EXPECT_THAT(Days(), HasSubstr("Day 1"));
    // The table gives the row of dayIndex 1 first. A page that followed the table would show Day 2
    // before Day 1.
    EXPECT_LT(Days().find("Day 1"), Days().find("Day 2")) << "by their day, not the table's order";
    EXPECT_THAT(TextOf("_textAttendanceRemainTime"), HasSubstr("Next reward in"));

    EXPECT_FALSE(Page().HasReceivedRewardToday());
    EXPECT_FALSE(Page().IsAttendanceComplete());
    // Replaces the answer of the read with that of the claim. This one holds no day indexes, so
    // the page itself has to move lastAttendedIndex on from -1 to 0.
    network->Answer(ATTENDANCE_URL,
                    R"({"successCode": 0, "receivedBundles": [{"itemId": 102, "itemCount": 5}]})");
    Page().OnClickAttendance();
    Step();
    ASSERT_TRUE(Page().CachedGetSummonEventAttendance);
    EXPECT_EQ(Page().CachedGetSummonEventAttendance->lastAttendedIndex, 0);
    EXPECT_TRUE(Page().HasReceivedRewardToday());
    EXPECT_TRUE(Page().IsAttendanceComplete());
    EXPECT_EQ(TextOf("_textAttendanceRemainTime"), "Come back tomorrow for the next reward.")
        << "as the page reads once the game starts again";
    // The second tap has to be stopped by the page, without asking the server, so the count of
    // requests below stays at two.
    Page().OnClickAttendance();
    EXPECT_EQ(LastNotice(), "There is no attendance reward to receive today.");
    EXPECT_THAT(network->Sent("/summon-event/7/attendance"), SizeIs(2)) << "one read and one claim";
}

/// The day just claimed flashes for a moment; its check stays.
TEST_F(UISummonEventPanelTest, TheFlashOfTheDayClaimedPasses) {
    Check(Events({RUNNING}), true, true, Attendance(-1, 0));
    network->Answer(ATTENDANCE_URL,
                    R"({"successCode": 0, "receivedBundles": [{"itemId": 102, "itemCount": 5}]})");
    Page().OnClickAttendance();
    // Early enough to meet the flash in view. The three seconds stepped afterwards are longer than
    // it lasts, while the check mark is a separate part and has to stay.
    StepSeconds(0.3);
    EXPECT_EQ(Flashes(Page().GetNode()), 1) << "the day claimed flashes";
    StepSeconds(3);
    EXPECT_EQ(Flashes(Page().GetNode()), 0);
    EXPECT_THAT(DaysShowing("_goReceivedCheck"), ElementsAre(true, false));
}

TEST_F(UISummonEventPanelTest, TheAttendancePageShowsItsOwnEventsDaysTheClaimedOnesCheckedAndTheNextAglow) {
    Check(Events({RUNNING}), true, true, Attendance(0, 1));
    // The attendance table has three rows, but the one of event 2 must not appear. The first day
    // shows its count of 50, while a single item is named without "x1".
    EXPECT_THAT(DayNames(), ElementsAre("Blue Gem x50", "Scroll of Second Chances")) << "one reward, bare";
    EXPECT_THAT(DaysShowing("_goReceivedCheck"), ElementsAre(true, false));
    // The glow belongs to the day on offer, index 1, and not to the one claimed last, index 0.
    EXPECT_THAT(DaysShowing("_goGlow"), ElementsAre(false, true));
}

TEST_F(UISummonEventPanelTest, TheAttendancePageHidesUnderAnotherTabAndComesBackShown) {
    Check(Events({RUNNING}), true, true, Attendance(-1, 0));
    // ActiveInHierarchy is asked here, so it does not matter whether the page hides this node or
    // one above it.
    ASSERT_TRUE(Page().GetNode().FindDescendant("_goWrap")->ActiveInHierarchy());
    Popup().OnClickTab(static_cast<int>(SummonEventContentType::Shop));
    Step();
    EXPECT_FALSE(Page().GetNode().FindDescendant("_goWrap")->ActiveInHierarchy());
    Popup().OnClickTab(static_cast<int>(SummonEventContentType::Attendance));
    Step();
    EXPECT_TRUE(Page().GetNode().FindDescendant("_goWrap")->ActiveInHierarchy());
}

TEST_F(UISummonEventPanelTest, TheAttendancePageLoadsBehindTheLoading) {
    network->Answer(EVENTS_URL, Events({RUNNING}));
    // Set after the events' answer, because the attendance path begins with the events' path and
    // the more particular rule has to come last. The events are then answered while the attendance
    // stays open.
    network->Stall(ATTENDANCE_URL);
    UIManagedPanel::Get<UISummonEventListPopup>()->CheckSummonEvent(true, true);
    Step();
    // While the days are on their way the player cannot tap anything, and the loading is shown as
    // the reason.
    EXPECT_TRUE(InputManager::IsLocked());
    EXPECT_TRUE(LoadingDeem::IsShow());
}

TEST_F(UISummonEventPanelTest, AnyNegativeDayOfTheServerLeavesNothingToClaim) {
    // Chosen to differ from -1, so a page that tests for exactly -1 would take this as a day to
    // claim.
    constexpr int PAGES_ENDED = -2;
    Check(Events({RUNNING}), true, true, Attendance(-1, PAGES_ENDED));
    const UIButton* button = Below("_buttonAttendance")->GetComponent<UIButton>();
    ASSERT_NE(button, nullptr);
    // The sprite is compared with the one that the button itself names for its off look, so the
    // test does not depend on a sprite name of its own.
    EXPECT_EQ(button->TargetImage->GetSprite(), Sprites::Get(button->TabOffSpriteName)) << "the off look";
    Page().OnClickAttendance();
    Step();
    EXPECT_EQ(LastNotice(), "There is no attendance reward to receive today.");
    EXPECT_THAT(network->Sent("/summon-event/7/attendance"), SizeIs(1)) << "the read, and no claim";
}

TEST_F(UISummonEventPanelTest, APageWhoseRequestFailsLeavesTheTabsTakingTaps) {
    network->Answer(EVENTS_URL, Events({RUNNING}));
    // A dropped request ends without an answer, unlike a refusal, which is an answer with a
    // successCode other than 0.
    network->Drop(ATTENDANCE_URL);
    UIManagedPanel::Get<UISummonEventListPopup>()->CheckSummonEvent(true, true);
    Step();
    ASSERT_TRUE(Popup().IsOpen());
    TakeErrors();
    // Shows that the failed load has let go of the tabs. If the panel still waited for the
    // attendance, this tap would be ignored and the focus would not move.
    Popup().OnClickTab(static_cast<int>(SummonEventContentType::Shop));
    Step();
    EXPECT_EQ(Popup().CurrentFocusedContentIndex, static_cast<int>(SummonEventContentType::Shop));
}

/// The draw's missions, the shop's list and the ranking are read as their tab is chosen: a refusal says so,
/// and the page shown before stays in view under its tab.
TEST_F(UISummonEventPanelTest, APageThatTheServerRefusesSaysSoAndThePageBeforeItStays) {
    // Pairs each tab with a fragment of the URL that its page reads, so one loop covers the three
    // pages.
    const std::pair<SummonEventContentType, const char*> refused[] = {
        {SummonEventContentType::Draw, "/mission?"},
        {SummonEventContentType::Shop, "/purchase?"},
        {SummonEventContentType::Ranking, "/rank?"},
    };
    Check(Events({RUNNING}), true, true, Attendance(-1, 0));
    // The passes share one panel. Each one must end on the attendance page with the tabs free,
    // because that is where the next one starts.
    for (const auto& [tab, url] : refused) {
        SCOPED_TRACE(url);
        network->Answer(url, R"({"successCode": 5})");
        Popup().OnClickTab(static_cast<int>(tab));
        Step();
        EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
        EXPECT_THAT(ChosenTabs(), ElementsAre("Attendance"));
        EXPECT_TRUE(IsShown("SummonEventContentAttendance/_goWrap"));
        // Falling back to the page before must show what is already there. A new read of the
        // attendance would raise this count.
        EXPECT_EQ(AttendanceReads(), 1u) << "the attendance shows what it read";
        EXPECT_TRUE(Popup().CanClickTab);
    }
}

/// A page lost on the way (no network here) is said as a refused one is, and the page before it stays.
TEST_F(UISummonEventPanelTest, APageThatGoesUnansweredSaysSoAndThePageBeforeItStays) {
    // Long enough for a notice to go. The three passes expect the same words, so without the wait
    // and the check that no notice is left, the words of an earlier pass could satisfy a later
    // one.
    constexpr double NOTICE_GONE_SECONDS = 5;
    const std::pair<SummonEventContentType, const char*> unanswered[] = {
        {SummonEventContentType::Draw, "/mission?"},
        {SummonEventContentType::Shop, "/purchase?"},
        {SummonEventContentType::Ranking, "/rank?"},
    };
    Check(Events({RUNNING}), true, true, Attendance(-1, 0));
    for (const auto& [tab, url] : unanswered) {
        SCOPED_TRACE(url);
        StepSeconds(NOTICE_GONE_SECONDS);
        ASSERT_EQ(LastNotice(), "");
        network->Drop(url);
        Popup().OnClickTab(static_cast<int>(tab));
        Step();
        EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
        EXPECT_THAT(ChosenTabs(), ElementsAre("Attendance"));
        EXPECT_TRUE(IsShown("SummonEventContentAttendance/_goWrap"));
        EXPECT_TRUE(Popup().CanClickTab);
    }
}

TEST_F(UISummonEventPanelTest, TheDaysTurnOverTheOpenAttendanceReadsTheNewDay) {
    // Two seconds before midnight at UTC+9. Day 1 is claimed and nothing is on offer, so no day
    // glows yet.
    TimeManager::SetServerTickByIsoString("2026-03-10T14:59:58Z");
    Check(Events({RUNNING}), true, true, Attendance(0, -1));
    ASSERT_THAT(DaysShowing("_goGlow"), ElementsAre(false, false));
    // The new day's answer is set before the clock passes 15:00Z, since the page asks by itself as
    // soon as it notices the turn, without a tap or a change of tab.
    network->Answer(ATTENDANCE_URL, Attendance(0, 1));
    TimeManager::SetServerTickByIsoString("2026-03-10T15:00:01Z");
    StepSeconds(1);
    EXPECT_EQ(AttendanceReads(), 2u);
    EXPECT_THAT(DaysShowing("_goGlow"), ElementsAre(false, true));
    EXPECT_THAT(TextOf("_textAttendanceRemainTime"), HasSubstr("Next reward in"));
}

TEST_F(UISummonEventPanelTest, AnAttendanceThatCouldNotBeReadIsReadAgainAtTheNextLook) {
    // A refusal leaves no days to show, so the wrap is hidden. The page must also not remember the
    // failed read as done for today, or the return to the tab would not ask again.
    Check(Events({RUNNING}), true, true, R"({"successCode": 5})");
    EXPECT_FALSE(Page().GetNode().FindDescendant("_goWrap")->ActiveSelf());

    network->Answer(ATTENDANCE_URL, Attendance(0, 1));
    Popup().OnClickTab(static_cast<int>(SummonEventContentType::Shop));
    Step();
    Popup().OnClickTab(static_cast<int>(SummonEventContentType::Attendance));
    Step();
    // The refused read counts as the first of the two.
    EXPECT_EQ(AttendanceReads(), 2u);
    EXPECT_THAT(DaysShowing("_goReceivedCheck"), ElementsAre(true, false));
}

TEST_F(UISummonEventPanelTest, ARefusedClaimChangesNothingAndTheSameDayIsNotAskedAgain) {
    Check(Events({RUNNING}), true, true, Attendance(0, 1));
    // Answers the claim, not the read, which has already succeeded. The refused claim must leave
    // the cached day on offer at index 1 and add no check mark.
    network->Answer(ATTENDANCE_URL, R"({"successCode": 3})");
    Page().OnClickAttendance();
    Step();
    EXPECT_EQ(Page().CachedGetSummonEventAttendance->attendableIndex, 1);
    EXPECT_THAT(DaysShowing("_goReceivedCheck"), ElementsAre(true, false))
        << "the refused day stays unchecked";

    // Showing the page again on the same Korean day uses the cached answer. The refused claim does
    // not make that answer stale.
    Page().Show(1, {});
    Step();
    EXPECT_EQ(AttendanceReads(), 1u);
    // One o'clock on 11 March at UTC+9, so the cached answer now belongs to the day before and has
    // to be read again.
    TimeManager::SetServerTickByIsoString("2026-03-10T16:00:00Z");
    // Event 1 has two days, indexes 0 and 1, so a last claimed index of 1 means that the whole
    // attendance is done.
    network->Answer(ATTENDANCE_URL, Attendance(1, -1));
    Page().Show(1, {});
    Step();
    EXPECT_EQ(AttendanceReads(), 2u) << "a new Korean day";
    EXPECT_EQ(TextOf("_textAttendanceRemainTime"), "Come back tomorrow for the next reward.");
    EXPECT_TRUE(Page().HasReceivedAllReward());
}

TEST_F(UISummonEventPanelTest, TheMissionTabTakesTheNextTapAfterASecond) {
    Check(Events({RUNNING}), true, true, Attendance(-1, 0));
    Popup().OnClickTab(static_cast<int>(SummonEventContentType::Mission));
    // The mission tab holds back further taps for about a second, and two seconds leave room for
    // that before the next tap.
    StepSeconds(2);
    EXPECT_TRUE(Popup().CanClickTab);
    Popup().OnClickTab(static_cast<int>(SummonEventContentType::Shop));
    Step();
    EXPECT_EQ(Popup().CurrentFocusedContentIndex, static_cast<int>(SummonEventContentType::Shop));
}

TEST_F(UISummonEventPanelTest, TheDrawMissionsCountsAreGrouped) {
    // The 1,500 uses are measured against the mission that needs 2000. The draw needs no tickets
    // to show its missions, so none are given.
    OpenDraw(0, R"({"successCode": 0, "totalSummonCostUseCount": 1500})");
    EXPECT_THAT(WordsBelow("_scrollMission"), HasSubstr("1,500/2,000"));
}

TEST_F(UISummonEventPanelTest, DrawMissionsThatCouldNotBeReadAreReadAgainAtTheNextLook) {
    OpenDraw(0, R"({"successCode": 5})");
    // With the read refused, the page stays hidden instead of counting the missions from zero.
    EXPECT_FALSE(Draw().GetNode().ActiveSelf()) << "no missions counted from nothing";

    network->Answer("/mission?", R"({"successCode": 0, "totalSummonCostUseCount": 1500})");
    // Leaving for the shop and coming back is the next look at the page. It has to send a second
    // mission read, because the first gave no count to keep.
    Popup().OnClickTab(static_cast<int>(SummonEventContentType::Shop));
    Step();
    Popup().OnClickTab(static_cast<int>(SummonEventContentType::Draw));
    Step();
    EXPECT_EQ(network->Sent("/mission?").size(), 2u);
    EXPECT_EQ(TextOf("_textTotalSummonCount"), "1,500");
}

TEST_F(UISummonEventPanelTest, ARefusedMissionClaimSaysSoAndLeavesTheMissionToClaim) {
    // 15 uses are enough for mission 1, which needs 10, and not for mission 0, which needs 2000,
    // so exactly one can be claimed.
    OpenDraw(0, R"({"successCode": 0, "totalSummonCostUseCount": 15})");
    ASSERT_THAT(Draw().GetReceiveAbleMissionIds(), ElementsAre(1));
    const auto tapTheReachedMission = [this] {
        for (const UISummonEventDrawMissionSlot* slot :
             Draw().GetNode().GetComponentsInChildren<UISummonEventDrawMissionSlot>()) {
            // Finds the slot by its words, because the slots are laid out by the page. Progress is
            // shown capped at the goal, so 15 uses read as 10/10, and the space at the end comes
            // from the way in which WordsIn joins texts.
            if (WordsIn(slot->GetNode()).ends_with(" 10/10 ")) {
                slot->GetNode().GetComponent<Button>()->clicked.Emit();
            }
        }
        StepSeconds(2);
    };
    network->Answer("/mission/reward", R"({"successCode": 4})");
    tapTheReachedMission();
    ASSERT_EQ(network->Sent("/mission/reward").size(), 1u);
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    // The words after the check describe the failure: the mission would be missing from the list
    // if the refusal had been taken for a claim.
    EXPECT_THAT(Draw().GetReceiveAbleMissionIds(), ElementsAre(1)) << "a refused mission counts as claimed";
    tapTheReachedMission();
    EXPECT_EQ(network->Sent("/mission/reward").size(), 2u) << "the mission can be claimed again";
}

TEST_F(UISummonEventPanelTest, ATenDrawPaysMarksEachDrawnSlotAndCountsTowardsTheMissions) {
    OpenDraw(25);
    ASSERT_TRUE(Draw().GetNode().ActiveInHierarchy());
    EXPECT_EQ(TextOf("_textTotalSummonCount"), "5");
    network->Answer("/summon-event/7/summon", TEN_DRAWS);
    Draw().RequestSummonTen();
    // Enough time for the whole draw with its highlight and results. The tickets and counts are
    // compared after it has ended.
    StepSeconds(20);
    // Ten draws at a summonCostValue of 1 take the 25 tickets down to 15.
    EXPECT_EQ(Tickets(), Decimal(15)) << "one a draw";
    // The 5 uses known from the mission answer and the 10 just paid are added on the page, without
    // another read.
    EXPECT_EQ(TextOf("_textTotalSummonCount"), "15");
    EXPECT_FALSE(Draw().IsOnGacha);
    // Each received row id is turned into the place of that row once the rows are sorted by id.
    // The table lists 12 before 11, so using the table's order would give the two indexes the
    // wrong way round.
    EXPECT_EQ(Draw().resultIndexes, (std::vector<int>{0, 0, 0, 1, 1, 1, 0, 1, 1, 1}))
        << "slots by their row's id";
    EXPECT_THAT(WordsBelow("_summonEventDrawSlots"), HasSubstr("6")) << "the second slot was drawn six times";
    EXPECT_THAT(Draw().GetReceiveAbleMissionIds(), ElementsAre(1)) << "ten draws reached";
}

TEST_F(UISummonEventPanelTest, TheDrawButtonsFollowTheTicketsHeld) {
    OpenDraw(5);
    // A ten-draw costs 10 tickets. With 5 held it is out of reach, a gain of 20 makes it
    // affordable, and a loss of 20 takes it away again, so the buttons have to change both ways.
    const std::function<void()> changes[] = {
        [&] { user->Items().AddItemCount(TICKET, 20, LogSourceType::draw_event); },
        [&] { user->Items().UseItem(TICKET, 20, LogSourceType::item_use); },
    };
    for (const std::function<void()>& change : changes) {
        ExpectFollowsTheState(
            []() -> UIManagedPanel& {
                Popup().OpenSummonEventPanel(1, false, SummonEventContentType::Draw);
                return Popup();
            },
            change);
    }
}

TEST_F(UISummonEventPanelTest, TheDaysTurnLeavesADrawInFlightToEnd) {
    OpenDraw(25);
    network->Answer("/summon-event/7/summon", TEN_DRAWS);
    Draw().RequestSummonTen();
    StepSeconds(1);
    // Passes the Korean midnight while the draw is still running. The page would normally read the
    // new day now, but that would redraw the slots under the highlight, so the read has to wait.
    TimeManager::SetServerTickByIsoString("2026-03-10T15:00:01Z");
    StepSeconds(1);
    EXPECT_TRUE(Draw().IsOnGacha);
    // The single read so far is the one made when the page was opened.
    EXPECT_EQ(network->Sent("/mission?").size(), 1u) << "the new day is read once the draw has ended";
    StepSeconds(20);
    EXPECT_EQ(Tickets(), Decimal(15));
    EXPECT_THAT(WordsBelow("_summonEventDrawSlots"), HasSubstr("6")) << "the drawn slots stay marked";
}

/// The highlight runs over the board and rests on the drawn slots for a moment only: once the draw has ended
/// no slot goes on flashing, and a second draw lights no more than the first left.
TEST_F(UISummonEventPanelTest, TheDrawsHighlightPassesOverTheSlotsAndGoes) {
    OpenDraw(25);
    const auto flashes = [] { return Flashes(Draw().GetNode()); };
    network->Answer("/summon-event/7/summon", TEN_DRAWS);
    Draw().RequestSummonTen();
    // Half a second into the draw, while the highlight is on its way over the slots.
    StepSeconds(0.5);
    EXPECT_GT(flashes(), 0) << "the highlight runs";
    StepSeconds(20);
    ASSERT_FALSE(Draw().IsOnGacha);
    EXPECT_EQ(flashes(), 0) << "the board is still once the draw has ended";
    // Counts the hidden frames too, which shows how many the first draw has created. A second draw
    // that made new ones instead of using these again would exceed the number.
    const size_t madeByOneDraw =
        Draw().GetNode().GetComponentsInChildren<UIFxRectangle>(Inactive::INCLUDE).size();
    network->Answer("/summon-event/7/summon", TEN_DRAWS);
    Draw().RequestSummonTen();
    StepSeconds(20);
    EXPECT_EQ(flashes(), 0);
    EXPECT_LE(Draw().GetNode().GetComponentsInChildren<UIFxRectangle>(Inactive::INCLUDE).size(),
              madeByOneDraw)
        << "the flashes of the first draw serve the second";
}

TEST_F(UISummonEventPanelTest, ADrawThatTheServerRefusesGivesTheCostBackAndADrawBeyondTheTicketsAsksForMore) {
    OpenDraw(3);
    network->Answer("/summon-event/7/summon", R"({"successCode": 4})");
    // The draw takes its cost on the page, so a refusal has to put the ticket back. It must also
    // end the draw and release the input, or the page would be stuck.
    Draw().RequestSummonOnce();
    StepSeconds(5);
    EXPECT_EQ(Tickets(), Decimal(3));
    EXPECT_FALSE(Draw().IsOnGacha);
    EXPECT_FALSE(InputManager::IsLocked());

    // Ten tickets are needed and 3 are held. This has to be noticed before a request goes out, so
    // the count stays at the one refused draw.
    Draw().RequestSummonTen();
    Step();
    EXPECT_EQ(network->Sent("/summon-event/7/summon").size(), 1u) << "nothing sent without the tickets";
}

TEST_F(UISummonEventPanelTest, AutoDrawTurnsSkipOnAndRunsUntilTheTicketsAreGone) {
    OpenDraw(3);
    // Skip is switched off first, so that finding it on afterwards can only be the work of the
    // auto button.
    Draw().SetSkip(false);
    Draw().OnClickAutoGacha();
    EXPECT_TRUE(Draw().IsSkip);
    network->Answer("/summon-event/7/summon", R"({"successCode": 0, "receivedRewardIds": [11]})");
    Draw().RequestSummonOnce();
    std::string unstoppable;
    // The condition returns false throughout, so the run goes on for the full time, and it serves
    // to examine each frame on the way. An automatic mode without a way to stop it is noted even
    // if it lasts a single frame.
    StepUntil(
        [&] {
            // Keeps the first finding, so a later frame that is in order does not wipe it out.
            unstoppable = unstoppable.empty() ? UnstoppableAutoMode() : unstoppable;
            return false;
        },
        30);
    EXPECT_EQ(unstoppable, "") << "at every frame of the run, something in reach stops it";
    // One ticket pays for one draw, so the 3 tickets give three requests, after which the
    // automatic mode ends by itself.
    EXPECT_EQ(network->Sent("/summon-event/7/summon").size(), 3u);
    EXPECT_FALSE(Draw().IsAutoGachaMode) << "out of tickets";
    // Auto is on after the first of these taps and off after the second.
    Draw().OnClickAutoGacha();
    Draw().OnClickAutoGacha();
    EXPECT_TRUE(Draw().IsSkip) << "turning auto off leaves skip";
}

TEST_F(UISummonEventPanelTest, TheResultsOfAnAutoDrawTakeTapsSoItsStopButtonEndsTheRun) {
    OpenDraw(10);
    Draw().OnClickAutoGacha();
    network->Answer("/summon-event/7/summon", R"({"successCode": 0, "receivedRewardIds": [11]})");
    Draw().RequestSummonOnce();

    Ref<UIBulkGridResultPopup> grid;
    // Waits up to 600 steps of 0.05 seconds, or 30 seconds, for a frame in which the results are
    // in view, the run still goes on and the input is free. If that never comes together, a player
    // could not have pressed the stop button.
    for (int frame = 0; frame < 600 && !grid; ++frame) {
        StepSeconds(0.05);
        const Ref<UIBulkGridResultPopup> shown = UIManagedPanel::Get<UIBulkGridResultPopup>();
        if (shown && shown->ActiveInHierarchy() && Draw().IsOnGacha && !InputManager::IsLocked()) {
            grid = shown;
        }
    }
    ASSERT_TRUE(grid) << "the results of each draw came up behind a lock";
    Node* stop = grid->GetNode().FindDescendant("stopAutoBtn");
    ASSERT_TRUE(stop && stop->ActiveInHierarchy()) << "the results of an automatic draw offer to stop it";
    // Taps the place on the screen instead of emitting the button's event, so that a lock or a
    // panel lying over the button would make the test fail.
    Input::InjectTap(RectTransform::Of(*stop).WorldRect().Center());
    StepSeconds(30);
    EXPECT_EQ(network->Sent("/summon-event/7/summon").size(), 1u);
    EXPECT_FALSE(Draw().IsOnGacha);
    // One draw was paid and 9 of the 10 tickets remain. In the 30 seconds after the tap the run
    // could have gone on, so this shows that it really ended.
    EXPECT_EQ(Tickets(), Decimal(9));
}

TEST_F(UISummonEventPanelTest, TheResultsOfASingleDrawOfferNoStop) {
    OpenDraw(1);
    network->Answer("/summon-event/7/summon", R"({"successCode": 0, "receivedRewardIds": [11]})");
    Draw().RequestSummonOnce();
    StepSeconds(10);
    const Ref<UIBulkGridResultPopup> grid = UIManagedPanel::Get<UIBulkGridResultPopup>();
    ASSERT_TRUE(grid && grid->ActiveInHierarchy());
    EXPECT_FALSE(grid->GetNode().FindDescendant("stopAutoBtn")->ActiveSelf());
}

// The popup takes the run's own queue, so a companion that it has shown is not shown again by the results
// of a later draw of the same automatic run.
TEST_F(UISummonEventPanelTest, EachNewRewardOfAnAutomaticRunIsCelebratedOnce) {
    // Looks in the shipped table for an item that counts as the best equipment, using the same
    // rule as the draw, so no item id has to be written down. The check below guards against a
    // table without one.
    const auto best = std::ranges::find_if(TableManager::ItemInfoTable(), [&](const auto& entry) {
        return SummonEventContentDraw::GetItemAcquisition(MailType::Normal, entry.first);
    });
    ASSERT_NE(best, TableManager::ItemInfoTable().end());
    OpenDraw(2);
    Draw().OnClickAutoGacha();
    // Format reads doubled braces as literal ones, and {0} takes the item's id. Both draws of the
    // run get this same answer.
    network->Answer("/summon-event/7/summon", Format(R"({{"successCode": 0, "receivedRewardIds": [11],
                               "receivedBundles": [{{"itemId": {0}, "itemCount": 1}}]}})",
                                                     best->first));
    Draw().RequestSummonOnce();

    const Ref<UIItemAcquisitionPopup> popup = UIManagedPanel::Get<UIItemAcquisitionPopup>();
    for (size_t draw = 1; draw <= 2; ++draw) {
        Ref<UIBulkGridResultPopup> grid;
        for (int frame = 0; frame < 600 && !grid; ++frame) {
            StepSeconds(0.05);
            const Ref<UIBulkGridResultPopup> shown = UIManagedPanel::Get<UIBulkGridResultPopup>();
            // Asks for the number of draws sent as well, so that the results of the first draw,
            // still in view for a moment, are not taken for those of the second.
            if (network->Sent("/summon-event/7/summon").size() == draw && shown &&
                shown->ActiveInHierarchy()) {
                grid = shown;
            }
        }
        ASSERT_TRUE(grid) << draw;
        // Closing the results brings the acquisition popup into play, which the check of the panel
        // stack confirms.
        grid->OnBackBtnClick();
        ASSERT_TRUE(UIPanelStackManager::Instance().Contains(*popup)) << draw;
        // Each draw gives one such piece, and the popup takes it from the queue to show it.
        // Anything still waiting would be a piece from an earlier draw, celebrated a second time.
        EXPECT_EQ(popup->QueuedCount(), 0u) << "only the draw's own piece, at draw " << draw;
        // The run waits for this popup to close before its next draw.
        popup->OnBackBtnClick();
    }
}

/// A button that asks the server, on a page of the panel.
struct TappedClaim {
    const char* name;
    SummonEventContentType page;
    // A function and not a node, because the table of claims is built at program start, before
    // there is a panel. The test calls it once the page is in view.
    Node* (*button)();
    const char* url;

    // googletest finds this by the type of the argument and prints the claim by its name in a
    // failure.
    friend void PrintTo(const TappedClaim& claim, std::ostream* out) { *out << claim.name; }
};

// Returns null if no node has the name, which the test asserts against before it uses the button.
Node* Named(std::string_view name) {
    return UIManagedPanel::Get<UISummonEventPanel>()->GetNode().FindDescendant(name);
}

// The lambdas capture nothing, so they convert to the plain function pointer of the struct.
const TappedClaim TAPPED_CLAIMS[] = {
    {"Attendance", SummonEventContentType::Attendance, [] { return Named("_buttonAttendance"); },
     ATTENDANCE_URL},
    {"Draw", SummonEventContentType::Draw, [] { return Named("_buttonSummon"); }, "/summon-event/7/summon"},
};

/// A second tap that lands before the server has answered the first sends nothing more, and pays nothing
/// more.
class SummonEventSecondTapTest : public UISummonEventPanelTest,
                                 public testing::WithParamInterface<TappedClaim> {};

TEST_P(SummonEventSecondTapTest, TheSecondTapSendsNothing) {
    const TappedClaim& claim = GetParam();
    // Enough for a second single draw, so that one sent by mistake would show in the ticket count
    // and would not be stopped for want of tickets.
    constexpr int TICKETS = 25;
    OpenDraw(TICKETS);
    Popup().OnClickTab(static_cast<int>(claim.page));
    Step();
    // Taken after the page has opened, because the attendance URL also matches the read that has
    // already been sent. The check below looks at the difference alone.
    const size_t before = network->Sent(claim.url).size();
    // From here on the server does not answer, so the second tap is bound to land while the first
    // is still in flight.
    network->Stall(claim.url);

    Node* button = claim.button();
    ASSERT_TRUE(button && button->ActiveInHierarchy());
    const Vector2 place = RectTransform::Of(*button).WorldRect().Center();
    for (int tap = 0; tap < 2; ++tap) {
        Input::InjectTap(place);
        StepSeconds(0.5);
        // Half a second after each tap the input must be locked, since that is what keeps the
        // second tap from reaching the button.
        EXPECT_TRUE(InputManager::IsLocked()) << tap;
    }
    EXPECT_EQ(network->Sent(claim.url).size(), before + 1);
    // The draw may have taken its one ticket already, which leaves 24. The attendance costs
    // nothing and leaves 25.
    EXPECT_GE(Tickets(), Decimal(TICKETS - 1)) << "one draw at most";
}

// The empty first argument leaves the suite without a prefix. The claim's name becomes part of the
// test's name, so it has to be made of letters and digits.
INSTANTIATE_TEST_SUITE_P(, SummonEventSecondTapTest, testing::ValuesIn(TAPPED_CLAIMS),
                         [](const testing::TestParamInfo<TappedClaim>& info) { return info.param.name; });

TEST_F(UISummonEventPanelTest, TheAcquisitionPopupTakesCompanionsAndTheBestEquipmentOnly) {
    // The item id is 101 throughout, so the kind decides the result. Normal is false for this item
    // but can be true for the best equipment, which the test of the automatic run makes use of.
    const std::pair<MailType, bool> kinds[] = {
        {MailType::Soul, true},         {MailType::Wing, true},
        {MailType::BeastDemon, true},   {MailType::SpecialAppearance, false},
        {MailType::PackageItem, false}, {MailType::Normal, false}};
    for (const auto& [kind, queued] : kinds) {
        EXPECT_EQ(SummonEventContentDraw::GetItemAcquisition(kind, 101), queued) << static_cast<int>(kind);
    }
}

TEST_F(UISummonEventPanelTest, TheRankingShowsThePodiumTheListWithServersAndThePlayersOwnPlainName) {
    Check(Events({RUNNING}), true, true, Attendance(-1, 0));
    // Ranks in the answer count from 0, so Ann is first and Demon second. The player is character
    // 7 and comes twice: in the list with the server in front of the name, and as myRank, where
    // the name has to stand alone.
    network->Answer("/rank?", R"({"successCode": 0, "serverList": [1, 12],
        "rankList": [{"characterId": 5, "rank": 0, "nickname": "Ann", "languageDivisionServerId": 1, "score": 1200},
                     {"characterId": 7, "rank": 1, "nickname": "Demon", "languageDivisionServerId": 12, "score": 900}],
        "myRank": {"characterId": 7, "rank": 1, "nickname": "Demon", "languageDivisionServerId": 12, "score": 900}})");
    Popup().OnClickTab(static_cast<int>(SummonEventContentType::Ranking));
    Step();
    const std::string podium = WordsBelow("top3PhaseSlots");
    EXPECT_THAT(podium, HasSubstr("[S0001] Ann"));
    EXPECT_THAT(podium, HasSubstr("1,200"));
    EXPECT_THAT(WordsBelow("_rankingSlotsScrollView"), HasSubstr("[S0012] Demon"));
    EXPECT_THAT(WordsBelow("_rankingSlotMine"), HasSubstr("Demon"));
    EXPECT_THAT(WordsBelow("_rankingSlotMine"), testing::Not(HasSubstr("[S0012]")));
    auto& ranking =
        *Popup().GetNode().GetComponentsInChildren<SummonEventContentRanking>(Inactive::INCLUDE).front();
    // Server numbers are padded to four digits and joined with commas, so 1 and 12 become S0001
    // and S0012.
    EXPECT_EQ(ranking.GetServerListString(), "S0001, S0012");

    // Tab 1 holds the rewards by rank. Ranks 3 to 9 of the table read as 4~10 there, and the tier
    // with maxRank -1 reads as Others and has to come last.
    ranking.OnClickTab(1);
    const std::string rewards = WordsBelow("_rankingRewardSlotsScrollView");
    EXPECT_LT(rewards.find("4~10"), rewards.find("Others")) << "by the rows' ids";
}

TEST_F(UISummonEventPanelTest, APlayerWithoutAScoreHasNoRowAndEmptyPlacesHaveNoOne) {
    Check(Events({RUNNING}), true, true, Attendance(-1, 0));
    // myRank is present but has a score of 0 and no rank. That must be shown as not ranked yet,
    // and not as rank 0, which would be the first place.
    network->Answer("/rank?",
                    R"({"successCode": 0, "rankList": [], "myRank": {"characterId": 7, "score": 0}})");
    Popup().OnClickTab(static_cast<int>(SummonEventContentType::Ranking));
    Step();
    EXPECT_THAT(WordsBelow("_rankingSlotMine"), HasSubstr("You are not ranked yet."));
    // The word belongs to the button of a filled place, so its absence shows that an empty podium
    // offers no player to look at.
    EXPECT_THAT(WordsBelow("top3PhaseSlots"), testing::Not(HasSubstr("View")));
}

TEST_F(UISummonEventPanelTest, TheMatchedServersAreNamedAlsoBeforeAnyoneIsRanked) {
    Check(Events({RUNNING}), true, true, Attendance(-1, 0));
    // The answer has no myRank at all and an empty list. The server names come from serverList
    // alone and must not depend on a ranked player.
    network->Answer("/rank?", R"({"successCode": 0, "serverList": [3, 4], "rankList": []})");
    Popup().OnClickTab(static_cast<int>(SummonEventContentType::Ranking));
    Step();
    auto& ranking =
        *Popup().GetNode().GetComponentsInChildren<SummonEventContentRanking>(Inactive::INCLUDE).front();
    EXPECT_EQ(ranking.GetServerListString(), "S0003, S0004");
}

class UISummonEventLockedTest : public UISummonEventPanelTest {
protected:
    // The lock is part of the tables, so it has to be chosen in the constructor, before they are
    // loaded.
    UISummonEventLockedTest() : UISummonEventPanelTest(true) {}
};

TEST_F(UISummonEventLockedTest, WhileTheServerLocksTheEventsNothingIsAsked) {
    // Check forces a read by default, and the lock has to win over that. An answer with a running
    // event lies ready, so a request would be noticed.
    Check(Events({RUNNING}));
    EXPECT_EQ(EventReads(), 0u);
    EXPECT_FALSE(UISummonEventPanel::IsOnEventDuration());
}

TEST_F(UISummonEventPanelTest, ALanguageWithoutAChancePictureGetsTheEnglishOne) {
    // Only the end of the address is compared, which leaves the host out of the test.
    EXPECT_THAT(
        SummonChanceDataController::GetSummonChanceTextureUrlByLanguage(LocalizationLanguage::Japanese),
        HasSubstr("/staticData/qx/summonChance/qx_summon_chance_en.jpg"));
}

// The question mark at the end keeps this fragment from matching the ranking and clear URLs, which
// begin with the same path.
constexpr const char* DUNGEON_URL = "/summon-event/7/dungeon?";
constexpr const char* DUNGEON_RANK_URL = "/summon-event/7/dungeon-rank?";
constexpr const char* DUNGEON_CLEAR_URL = "/summon-event/7/dungeon-clear";

// The arguments are tries already used, against limits of 3 free ones and 2 for ads. Tries(1, 0)
// therefore leaves two free tries and both ad tries.
std::string Tries(int free, int ad) {
    return R"({"successCode": 0, "freeTryLimit": 3, "adTryLimit": 2, "freeTryCount": )" +
           std::to_string(free) + R"(, "adTryCount": )" + std::to_string(ad) + "}";
}

// An answer with no other players, since the dungeon page takes just the player's own score from
// it. A score of 0 stands for a player who has not fought yet.
std::string MyScore(int64_t score) {
    return R"({"successCode": 0, "rankList": [], "myRank": {"characterId": 7, "score": )" +
           std::to_string(score) + "}}";
}

/// The dungeon page of event 1, whose boss is the first event boss of the shipped tables.
class SummonEventDungeonPageTest : public UISummonEventPanelTest {
protected:
    SummonEventDungeonPageTest() {
        // The page shows its boss on this model stage, which is not part of the panel and has to
        // be created beside it.
        Templates::Instantiate("UIModeling");
        // Player::EventDungeon is static and shared by the page and the fight, so it is set up for
        // each test before a page uses it.
        Player::EventDungeon::Init();
    }

    // Tries and score come from two requests that the tab sends, so both answers are set before
    // the tap. It may be called several times in one test, and each call opens the panel again
    // with the new numbers.
    void OpenDungeon(int freeUsed, int adUsed, int64_t score) {
        Check(Events({RUNNING}), true, true, Attendance(-1, 0));
        network->Answer(DUNGEON_URL, Tries(freeUsed, adUsed));
        network->Answer(DUNGEON_RANK_URL, MyScore(score));
        Popup().OnClickTab(static_cast<int>(SummonEventContentType::Dungeon));
        Step();
    }

    // Finds the page also while it is hidden, which the test of refused tries needs.
    static SummonEventContentDungeon& Dungeon() {
        return *Popup()
                    .GetNode()
                    .GetComponentsInChildren<SummonEventContentDungeon>(Inactive::INCLUDE)
                    .front();
    }

    /// Whether the button shows its on look.
    static bool LooksOn(std::string_view name) {
        Node& node = *Dungeon().GetNode().FindDescendant(name);
        const Ref<UIButton> button = node.GetComponent<UIButton>();
        // A button counts as on if its sprite is anything other than the one it names for its off
        // look. The look is separate from taking taps: an off button can still be tapped and then
        // says why nothing happens.
        return Ref(node.GetComponent<Image>())->GetSprite().Name() != button->TabOffSpriteName;
    }

    // The index is the button's place in the popup: 0 confirms and 1 cancels in the auto-clear
    // question.
    static std::string LabelOf(const UIConfirmPopup& popup, size_t index) {
        return popup.BtnList[index]->GetNode().GetComponentInChildren<Text>()->GetText();
    }
};

TEST_F(SummonEventDungeonPageTest, RefusedTriesSayNothingWentThroughAndLeaveThePageBeforeOrTheTriesShown) {
    Check(Events({RUNNING}), true, true, Attendance(-1, 0));
    network->Answer(DUNGEON_URL, R"({"successCode": 5})");
    Popup().OnClickTab(static_cast<int>(SummonEventContentType::Dungeon));
    Step();
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    EXPECT_THAT(ChosenTabs(), ElementsAre("Attendance"));
    EXPECT_TRUE(IsShown("SummonEventContentAttendance/_goWrap"));
    EXPECT_FALSE(Dungeon().GetNode().ActiveSelf());
    // The boss is drawn on a stage outside the page, so hiding the page is not enough. The stage
    // has to be inactive as well.
    EXPECT_FALSE(UIModeling::FindStage()->ActiveInHierarchy()) << "no boss left behind the page before";

    // Read again after a clear, the tries shown stay.
    network->Answer(DUNGEON_URL, Tries(1, 0));
    network->Answer(DUNGEON_RANK_URL, MyScore(10));
    Popup().OnClickTab(static_cast<int>(SummonEventContentType::Dungeon));
    Step();
    // Kept to compare after the refused read below, which calls Show directly, as the page does
    // when it reads its tries again.
    const std::string tries = WordsBelow("_textCount");
    network->Answer(DUNGEON_URL, R"({"successCode": 5})");
    Dungeon().Show(1, {});
    Step();
    // Unlike the first refusal, this one finds a page that already has tries to show, so the
    // dungeon tab stays chosen and the page stays in view.
    EXPECT_THAT(ChosenTabs(), ElementsAre("Dungeon"));
    EXPECT_TRUE(Dungeon().GetNode().ActiveSelf());
    EXPECT_EQ(WordsBelow("_textCount"), tries);
}

TEST_F(SummonEventDungeonPageTest, EntryLooksOnWithATryLeftAndAutoClearAlsoNeedsAScore) {
    struct Case {
        int freeUsed;
        int adUsed;
        int64_t score;
        bool enterOn;
        bool autoClearOn;
    };
    // With 3 free and 2 ad tries a day: no score leaves auto-clear off although tries are left, 3
    // used free tries still leave the ads, and 3 and 2 used turn both buttons off.
    for (const Case& each : std::vector<Case>{{0, 0, 0, true, false},
                                              {0, 0, 2500, true, true},
                                              {3, 0, 2500, true, true},
                                              {3, 2, 2500, false, false}}) {
        OpenDungeon(each.freeUsed, each.adUsed, each.score);
        const std::string label = std::to_string(each.freeUsed) + " " + std::to_string(each.adUsed) + " " +
                                  std::to_string(each.score);
        EXPECT_EQ(LooksOn("_buttonEnter"), each.enterOn) << label;
        EXPECT_EQ(LooksOn("_buttonAutoClear"), each.autoClearOn) << label;
    }
}

TEST_F(SummonEventDungeonPageTest, AnAutoClearOnAnAdTryThatCannotPlayClearsNothing) {
    // The free tries are used up and both ad tries are left, so an auto-clear has to play an ad
    // before it may ask the server.
    OpenDungeon(3, 0, 2500);
    Dungeon().OnAutoClearBtnClick();
    Step();
    const Ref<UIConfirmPopup> question = UIConfirmPopupManager::GetNowConfirmPopup();
    ASSERT_TRUE(question);
    EXPECT_EQ(LabelOf(*question, 0), "Confirm");
    EXPECT_EQ(LabelOf(*question, 1), "Cancel");

    // No ad network is ready here, so the ad ends at once with its error.
    question->BtnList[0]->TargetButton()->clicked.Emit();
    Step();
    EXPECT_EQ(LastNotice(), AdsManager::GetNotEnoughAdsMsg());
    // The clear is sent only after an ad has been watched. An ad that ends with an error must not
    // use up a try, and it must release the input again.
    EXPECT_TRUE(network->Sent(DUNGEON_CLEAR_URL).empty());
    EXPECT_FALSE(InputManager::IsLocked());
}

TEST_F(SummonEventDungeonPageTest, FreeTriesComeFirstThenAdTriesAndTheDungeonIsTheOneThatTheFightReads) {
    struct Case {
        int freeUsed;
        int adUsed;
        bool isFree;
        bool isAd;
        std::string count;
    };
    // The text shows tries left over the limit: 1 of 3 free ones used gives 2/3. Once the free
    // ones are gone it turns to the ads, so 3 and 1 used give 1/2, and with nothing left it is
    // empty.
    for (const Case& each : std::vector<Case>{{1, 0, true, false, "2/3"},
                                              {3, 0, false, true, "2/2"},
                                              {3, 1, false, true, "1/2"},
                                              {3, 2, false, false, ""}}) {
        OpenDungeon(each.freeUsed, each.adUsed, 0);
        EXPECT_EQ(Dungeon().IsFree(), each.isFree) << each.freeUsed << each.adUsed;
        EXPECT_EQ(Dungeon().IsAd(), each.isAd) << each.freeUsed << each.adUsed;
        EXPECT_EQ(TextOf("_textCount"), each.count);
        EXPECT_EQ(IsShown("_goFreeText"), each.isFree);
        EXPECT_EQ(IsShown("_goAdImage"), each.isAd);
    }
    EXPECT_EQ(Dungeon().GetNode().FindDescendant("_textTitle")->GetComponent<Text>()->GetText(),
              "Starfall Sanctum");
    // The page leaves the dungeon that it shows in this static cache, from which the fight takes
    // its stage. The pointer leads to an optional, so it is checked for a value before the stage
    // id is read.
    ASSERT_TRUE(Player::EventDungeon::CurrentEventDungeonCache->has_value());
    EXPECT_EQ((*Player::EventDungeon::CurrentEventDungeonCache)->StageId, 2000070011);
}

TEST_F(SummonEventDungeonPageTest, AHeapOfTriesIsGrouped) {
    Check(Events({RUNNING}), true, true, Attendance(-1, 0));
    // 500 of 2000 tries are used, which leaves 1500, so both numbers need a thousands separator.
    network->Answer(DUNGEON_URL, R"({"successCode": 0, "freeTryLimit": 2000, "adTryLimit": 2,
        "freeTryCount": 500, "adTryCount": 0})");
    network->Answer(DUNGEON_RANK_URL, MyScore(0));
    Popup().OnClickTab(static_cast<int>(SummonEventContentType::Dungeon));
    Step();
    EXPECT_EQ(TextOf("_textCount"), "1,500/2,000");
}

TEST_F(SummonEventDungeonPageTest, TheDungeonRankingClosedShowsAgainTheEventLastShownNotTheFirst) {
    OpenDungeon(0, 0, 0);
    network->Answer(DUNGEON_URL, Tries(1, 0));
    // Event 3 has a dungeon row of its own. The panel was opened for event 1, so the page's event
    // and the panel's now differ, and closing the ranking has to go by the page's.
    Dungeon().Show(3, {});
    Step();
    ASSERT_EQ(Dungeon().TargetSummonEventId(), 3);

    Dungeon().GetNode().FindDescendant("_buttonRanking")->GetComponent<Button>()->clicked.Emit();
    Step();
    const Ref<UIEventDungeonRankingListPopup> ranking = UIManagedPanel::Get<UIEventDungeonRankingListPopup>();
    ASSERT_TRUE(ranking->ActiveInHierarchy());
    ranking->OnBackBtnClick();
    Step();
    EXPECT_EQ(Dungeon().TargetSummonEventId(), 3);
}

// A board shown before is no answer to this tap: the refusal is said over the page, which stays as it was.
TEST_F(SummonEventDungeonPageTest, ARefusedRankingSaysSoAndStaysShutAlsoAfterOneShown) {
    OpenDungeon(0, 0, 0);
    // The reference is used again after the ranking has been shown and closed, which relies on the
    // page keeping its button.
    Button& rankingButton = *Dungeon().GetNode().FindDescendant("_buttonRanking")->GetComponent<Button>();
    const Ref<UIEventDungeonRankingListPopup> ranking = UIManagedPanel::Get<UIEventDungeonRankingListPopup>();
    rankingButton.clicked.Emit();
    Step();
    ASSERT_TRUE(ranking->ActiveInHierarchy());
    ranking->OnBackBtnClick();
    Step();

    // The popup still holds the board of the first tap. Opening it with that old content would
    // look like an answer, so the refusal must keep it shut.
    network->Answer(DUNGEON_RANK_URL, R"({"successCode": 5})");
    rankingButton.clicked.Emit();
    Step();
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    EXPECT_FALSE(ranking->ActiveInHierarchy());
    EXPECT_TRUE(Dungeon().GetNode().ActiveInHierarchy());
    EXPECT_FALSE(InputManager::IsLocked());
}

TEST_F(SummonEventDungeonPageTest, AnUnansweredRankingSaysSoAsARefusedOneDoes) {
    constexpr int SERVER_ERROR_STATUS = 500;
    OpenDungeon(0, 0, 0);
    Button& rankingButton = *Dungeon().GetNode().FindDescendant("_buttonRanking")->GetComponent<Button>();
    const Ref<UIEventDungeonRankingListPopup> ranking = UIManagedPanel::Get<UIEventDungeonRankingListPopup>();
    // Two ways to get no usable answer: a reply with status 500 and an error body, and no reply at
    // all. Both must give the same words, open no board and free the input.
    for (const bool answered : {true, false}) {
        SCOPED_TRACE(answered ? "server error" : "no network");
        if (answered) {
            network->Answer(DUNGEON_RANK_URL, R"({"error":{"code":500}})", SERVER_ERROR_STATUS);
        } else {
            network->Drop(DUNGEON_RANK_URL);
        }
        rankingButton.clicked.Emit();
        Step();
        EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
        EXPECT_FALSE(ranking->ActiveInHierarchy());
        EXPECT_FALSE(InputManager::IsLocked());
    }
}

TEST_F(SummonEventDungeonPageTest, TheHelpTellsHowTheDungeonIsPlayed) {
    OpenDungeon(0, 0, 0);
    Dungeon().GetNode().FindDescendant("_buttonHelp")->GetComponent<Button>()->clicked.Emit();
    Step();
    const Ref<UIHelpPopup> help = UIManagedPanel::Get<UIHelpPopup>();
    ASSERT_TRUE(help && help->ActiveInHierarchy());
    const std::string words = WordsIn(help->GetNode());
    EXPECT_NE(words.find("Event Dungeon"), std::string::npos) << words;
    EXPECT_NE(words.find("auto-clear"), std::string::npos) << words;
}

TEST_F(SummonEventDungeonPageTest, WithoutTriesOrAScoreNeitherWayInIsTaken) {
    // The score is there and the tries are used up, so the missing tries are the one reason to
    // refuse. The second half turns this round, with tries left and no score.
    OpenDungeon(3, 2, 500);
    Dungeon().OnEnterBtnClick();
    EXPECT_EQ(LastNotice(), "No tries are left today.");
    Dungeon().OnAutoClearBtnClick();
    EXPECT_EQ(LastNotice(), "No tries are left today.");

    OpenDungeon(0, 0, 0);
    Dungeon().OnAutoClearBtnClick();
    EXPECT_EQ(LastNotice(), "Fight the dungeon once to set a score first.");
    // Neither tap may get as far as the server, since a clear that was sent would use a try.
    EXPECT_TRUE(network->Sent(DUNGEON_CLEAR_URL).empty());
}

TEST_F(SummonEventDungeonPageTest, AFreeTryFightsTheDungeonsStageOnceAndComesBackToThePage) {
    // The game is given one step to start and its routines are then stopped, so that no stage
    // change of its own reaches the handler below.
    GameManager* game = Node::Create("Game")->AddComponent<GameManager>();
    Step();
    game->StopAllRoutines();
    std::optional<int64_t> selected;
    // Starts as true so that the later check for false proves that the event really carried the
    // flag.
    bool isRetry = true;
    // The handler writes to locals of this test by reference, and these live until the test ends.
    UIEventManager::Register(UIEventType::EVENT_STAGE_SELECT, game, [&](const StageSelectEventData& data) {
        selected = data.StageId;
        isRetry = data.IsRetry;
    });
    OpenDungeon(1, 0, 0);
    Dungeon().OnEnterBtnClick();
    StepSeconds(1);
    // The kind of the try is kept outside the page, because the fight needs it after the page has
    // closed.
    EXPECT_EQ(*Player::EventDungeon::Type, static_cast<int>(Player::EventDungeon::EntryType::FREE));
    ASSERT_TRUE(selected.has_value());
    EXPECT_EQ(*selected, 2000070011);
    EXPECT_FALSE(isRetry) << "a dungeon try is never run again on its own";
    EXPECT_TRUE(game->EndPanelOn);
}

TEST_F(SummonEventDungeonPageTest, AnAutoClearPostsTheRankingScoreGrantsTheRewardsAndShowsThePageAgain) {
    OpenDungeon(0, 0, 2500);
    // The score known from the ranking is what an auto-clear posts, since no fight takes place
    // that could give a new one.
    EXPECT_EQ(Dungeon().MyScore(), 2500);
    network->Answer(DUNGEON_CLEAR_URL,
                    R"({"successCode": 0, "rewardBundles": [{"itemId": 101, "itemCount": 7}]})");
    // The count before the clear, so that the check does not depend on how many the player starts
    // with.
    const Decimal gems = user->Items().GetItemCount(101);
    Dungeon().OnAutoClearBtnClick();
    Step();
    const Ref<UIConfirmPopup> question = UIConfirmPopupManager::GetNowConfirmPopup();
    ASSERT_TRUE(question);
    // Confirms the question. With free tries left no ad is needed, so the request goes out at
    // once.
    question->BtnList[0]->TargetButton()->clicked.Emit();
    Step();
    const std::vector<HttpRequest> sent = network->Sent(DUNGEON_CLEAR_URL);
    ASSERT_EQ(sent.size(), 1u);
    // The score is sent as a string although the ranking answer gives it as a number, and type 0
    // marks a free try.
    EXPECT_THAT(sent.back().body, HasSubstr(R"("score":"2500")"));
    EXPECT_THAT(sent.back().body, HasSubstr(R"("type":0)"));
    EXPECT_EQ(user->Items().GetItemCount(101), gems + Decimal(7));
    const Ref<UIBulkUpgradeResultPopup> result = UIManagedPanel::Get<UIBulkUpgradeResultPopup>();
    EXPECT_TRUE(result->ActiveInHierarchy());
    EXPECT_NE(result->GetNode().GetComponentInChildren<UIFxRectangle>(Inactive::INCLUDE), nullptr)
        << "the rewards flash in";
    // The first read came with the tab. The second, after the clear, is needed for the number of
    // tries left to be right.
    EXPECT_EQ(network->Sent(DUNGEON_URL).size(), 2u) << "the tries are read again";
}

TEST_F(SummonEventDungeonPageTest, TheDungeonRankingListsItsOwnRewardsByRowAndAPlayerWithoutAScoreHasNoRow) {
    network->Answer(DUNGEON_RANK_URL, R"({"successCode": 0, "serverList": [3],
        "rankList": [{"characterId": 5, "rank": 0, "nickname": "Ann", "languageDivisionServerId": 3, "score": 4200}],
        "myRank": {"characterId": 7, "score": 0}})");
    // The popup is opened by itself, without the event panel, so it must get along with the event
    // id and its own request.
    UIManagedPanel::Get<UIEventDungeonRankingListPopup>()->Open(1, {});
    Step();
    const Ref<UIEventDungeonRankingListPopup> popup = UIManagedPanel::Get<UIEventDungeonRankingListPopup>();
    ASSERT_TRUE(popup->ActiveInHierarchy());
    const auto words = [&](std::string_view name) {
        std::string shown;
        for (const Text* text : popup->GetNode().FindDescendant(name)->GetComponentsInChildren<Text>()) {
            // Hidden texts are left out, because the popup keeps unused slots and tabs in its
            // tree. Each text shown adds one space behind it, which the count at the end relies
            // on.
            shown += text->GetNode().ActiveInHierarchy() ? text->GetText() + " " : "";
        }
        return shown;
    };
    EXPECT_THAT(words("top3PhaseSlots"), HasSubstr("[S0003] Ann"));
    EXPECT_THAT(words("top3PhaseSlots"), HasSubstr("4,200"));
    EXPECT_THAT(words("_rankingSlotMine"), HasSubstr("You are not ranked yet."));
    EXPECT_EQ(popup->GetServerListString(), "S0003");
    popup->OnClickTab(1);
    const std::string rewards = words("_rankingRewardSlotsScrollView");
    // Each space closes one text, so two spaces mean two labels without a space of their own, one
    // for rank 1 and one for ranks 2 to 3. The rows of events 2 and 9 would add more.
    EXPECT_EQ(std::ranges::count(rewards, ' '), 2) << "this event's two tiers only: " << rewards;
}

TEST_F(SummonEventDungeonPageTest, TheDungeonRankingKeepsThePlayerUntilItComes) {
    // The popup opens when its answer arrives. Holding the input until then keeps the player from
    // moving on to something that the ranking would cover.
    network->Stall(DUNGEON_RANK_URL);
    UIManagedPanel::Get<UIEventDungeonRankingListPopup>()->Open(1, {});
    Step();
    EXPECT_TRUE(InputManager::IsLocked()) << "come later, the ranking would open over whatever came since";
}

// An event that nobody has a score in yet lists nobody, not the players of the ranking opened before it.
TEST_F(SummonEventDungeonPageTest, AnEmptyRankingListsNobodyFromTheRankingShownBefore) {
    const Ref<UIEventDungeonRankingListPopup> popup = UIManagedPanel::Get<UIEventDungeonRankingListPopup>();
    // Reads what the list shows at the moment of the call, hidden slots left out, so it serves
    // both before and after the second opening.
    const auto listed = [&] {
        std::string shown;
        for (const Text* text :
             popup->GetNode().FindDescendant("_rankingSlotsScrollView")->GetComponentsInChildren<Text>()) {
            shown += text->GetNode().ActiveInHierarchy() ? text->GetText() + " " : "";
        }
        return shown;
    };
    network->Answer(DUNGEON_RANK_URL, R"({"successCode": 0, "rankList": [{"characterId": 5, "rank": 0,
        "nickname": "Ann", "languageDivisionServerId": 3, "score": 4200}]})");
    popup->Open(1, {});
    Step();
    ASSERT_THAT(listed(), HasSubstr("Ann"));
    popup->OnBackBtnClick();
    Step();

    network->Answer(DUNGEON_RANK_URL, R"({"successCode": 0, "rankList": []})");
    // Another event with the same popup object. Its slots still exist from the first opening, so
    // an empty answer has to clear them too.
    popup->Open(2, {});
    Step();
    ASSERT_TRUE(popup->ActiveInHierarchy());
    EXPECT_THAT(listed(), Not(HasSubstr("Ann")));
}

// A place's reward may be an orb or a companion, which its slot shows as such, not as the item of that id.
TEST_F(SummonEventDungeonPageTest, TheDungeonRankingShowsEachRewardOfAPlaceAsItsOwnKind) {
    network->Answer(DUNGEON_RANK_URL, R"({"successCode": 0, "rankList": []})");
    const Ref<UIEventDungeonRankingListPopup> popup = UIManagedPanel::Get<UIEventDungeonRankingListPopup>();
    // Event 9 has no event row, but the reward table gives it one tier whose bundle begins with an
    // orb. The popup needs no more than that.
    popup->Open(9, {});
    Step();
    // The rewards stand on the second tab, whose slots are in view only after this tap, and the
    // search below leaves hidden ones out.
    popup->OnClickTab(1);
    Step();
    const auto slots = popup->GetNode()
                           .FindDescendant("_rankingRewardSlotsScrollView")
                           ->GetComponentsInChildren<UIItemSlot>();
    ASSERT_FALSE(slots.empty());
    EXPECT_EQ(slots.front()->MailType(), MailType::Orb);
}

// The player's own row offers its View button only where a tap on it opens a sheet.
TEST_F(SummonEventDungeonPageTest, TheOwnRowOfTheDungeonRankingOffersNoButtonThatDoesNothing) {
    network->Answer(DUNGEON_RANK_URL, MyScore(2500));
    const Ref<UIEventDungeonRankingListPopup> popup = UIManagedPanel::Get<UIEventDungeonRankingListPopup>();
    popup->Open(1, {});
    Step();
    ASSERT_TRUE(popup->ActiveInHierarchy());
    const Node& detail =
        *popup->GetNode().FindDescendant("_rankingSlotMine")->FindDescendant("_buttonDetail");
    // Two outcomes are right: the button is hidden, which ends the test here, or it is shown and
    // then has to lead somewhere.
    if (!detail.ActiveInHierarchy()) {
        return;
    }
    // Counts requests of any kind, since opening a player's sheet is recognised here by its asking
    // the server.
    const size_t sent = network->Sent().size();
    detail.GetComponent<Button>()->clicked.Emit();
    Step();
    EXPECT_GT(network->Sent().size(), sent) << "the button is shown and opens nothing";
}

// A ranking is a board like any other: refused before it showed, it says so and never opens.
TEST_F(SummonEventDungeonPageTest, ARefusedDungeonRankingSaysSoAndOpensNothing) {
    // The refusal lies in the successCode. The empty list beside it must not be taken for a
    // ranking without players.
    network->Answer(DUNGEON_RANK_URL, R"({"successCode": 1, "rankList": []})");
    const Ref<UIEventDungeonRankingListPopup> popup = UIManagedPanel::Get<UIEventDungeonRankingListPopup>();
    popup->Open(1, {});
    Step();
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    EXPECT_FALSE(popup->ActiveInHierarchy());
    // Being hidden is not enough: a popup left on the stack would still take the next press of
    // back.
    EXPECT_FALSE(UIPanelStackManager::Instance().Contains(*popup));
    EXPECT_FALSE(InputManager::IsLocked());
}

/// Each countdown of the event goes on while it is in view with nothing else changing: the list's rows, the
/// attendance's time until the next day, and the draw's shown again after another tab.
TEST_F(UISummonEventPanelTest, TheCountdownsInViewCountDown) {
    // Both events end one hour after NOW. So near the end the time left shows minutes, while a
    // text in days and hours would not change within the 61 seconds stepped below.
    const std::string brief =
        EventRun(1, "2026-03-01T00:00:00Z", "2026-03-10T04:00:00Z", "2026-03-22T00:00:00Z");
    const std::string second =
        EventRun(2, "2026-03-01T00:00:00Z", "2026-03-10T04:00:00Z", "2026-03-22T00:00:00Z");
    Check(Events({brief, second}), false);
    // Two events are needed for this list, and the panel is opened later with one. The list is
    // popped before that, so that each text is read from the screen in view.
    const Ref<UISummonEventListPopup> list = PushPanel<UISummonEventListPopup>();
    Step();
    const auto rows = [&] { return WordsIn(*list->GetNode().FindDescendant("_eventReuseScrollView")); };
    const std::string listed = rows();
    StepSeconds(61);
    EXPECT_NE(rows(), listed) << "the list's time left";
    PopPanel();
    Step();

    Check(Events({brief}), true, true, Attendance(-1, 0));
    const std::string nextDay = TextOf("_textAttendanceRemainTime");
    StepSeconds(61);
    EXPECT_NE(TextOf("_textAttendanceRemainTime"), nextDay) << "the time until the next day's reward";

    network->Answer("/mission?", R"({"successCode": 0, "totalSummonCostUseCount": 5})");
    // The draw is shown, left and shown again. A countdown that stops when its page is hidden and
    // does not start afresh would pass the first time and stand still the second.
    for (const SummonEventContentType tab :
         {SummonEventContentType::Draw, SummonEventContentType::Attendance, SummonEventContentType::Draw}) {
        Popup().OnClickTab(static_cast<int>(tab));
        Step();
    }
    const std::string ends = TextOf("SummonEventContentDraw/_textRemainTime");
    StepSeconds(61);
    EXPECT_NE(TextOf("SummonEventContentDraw/_textRemainTime"), ends) << "the draw shown again";
}

TEST_F(UISummonEventPanelTest, ARefusedReadOfTheDaysOrClaimOrDrawSaysSo) {
    constexpr const char* REFUSED = "That did not go through. Please try again.";
    // The three requests fail with the same words, so each notice must be gone before the next
    // step. The ASSERT ends just this lambda and not the whole test.
    const auto noticeGone = [this] {
        StepSeconds(10);
        ASSERT_EQ(LastNotice(), "");
    };
    Check(Events({RUNNING}), true, true, R"({"successCode": 5})");
    EXPECT_EQ(LastNotice(), REFUSED) << "the days";
    noticeGone();

    network->Answer(ATTENDANCE_URL, Attendance(0, 1));
    // The attendance is still the chosen tab. Its first read failed, so choosing it again has to
    // ask once more before there is a day to claim.
    Popup().OnClickTab(static_cast<int>(SummonEventContentType::Attendance));
    Step();
    network->Answer(ATTENDANCE_URL, R"({"successCode": 3})");
    Page().OnClickAttendance();
    Step();
    EXPECT_EQ(LastNotice(), REFUSED) << "the claim";
    noticeGone();

    // The draw must be able to pay, or it would be stopped on the page and no refusal would come
    // from the server.
    user->Items().AddItemCount(TICKET, Decimal(3), LogSourceType::draw_event);
    network->Answer("/mission?", R"({"successCode": 0, "totalSummonCostUseCount": 5})");
    Popup().OnClickTab(static_cast<int>(SummonEventContentType::Draw));
    Step();
    network->Answer("/summon-event/7/summon", R"({"successCode": 4})");
    Draw().RequestSummonOnce();
    // The notice is checked after the draw has run to its end, which takes at most ten seconds
    // here.
    StepUntil([] { return !Draw().IsOnGacha; }, 10);
    EXPECT_EQ(LastNotice(), REFUSED) << "the draw";
}

TEST_F(UISummonEventPanelTest, AutoDrawStopsWhenTheEventEnds) {
    user->Items().AddItemCount(TICKET, Decimal(10), LogSourceType::draw_event);
    // The pages end one second after NOW. The panel still opens on a running event, and the end
    // falls into the automatic run.
    Check(Events({EventRun(1, "2026-03-01T00:00:00Z", "2026-03-10T03:00:01Z", "2026-03-22T00:00:00Z")}), true,
          true, Attendance(-1, 0));
    network->Answer("/mission?", R"({"successCode": 0, "totalSummonCostUseCount": 5})");
    Popup().OnClickTab(static_cast<int>(SummonEventContentType::Draw));
    Step();
    Draw().OnClickAutoGacha();
    network->Answer("/summon-event/7/summon", R"({"successCode": 0, "receivedRewardIds": [11]})");
    Draw().RequestSummonOnce();
    StepUntil([] { return !Draw().IsOnGacha; }, 60);
    // How many draws fit in before the end depends on how long they take, so the number is counted
    // and not fixed. It is turned into an int for the subtraction below.
    const auto draws = static_cast<int>(network->Sent("/summon-event/7/summon").size());
    EXPECT_LT(draws, 10) << "tickets are left";
    EXPECT_EQ(LastNotice(), "The event has ended.");
    EXPECT_FALSE(Draw().IsAutoGachaMode);
    // Each request sent has cost one ticket. A draw that was paid for but stopped by the end of
    // the event would leave fewer than this.
    EXPECT_EQ(Tickets(), Decimal(10 - draws));
}

/// Once the automatic draws have stopped, by running out of tickets or by a refusal, the results in view
/// offer no stop of them.
TEST_F(UISummonEventPanelTest, TheResultsOfAnAutoDrawThatHasStoppedOfferNoStop) {
    // The first pass ends the run by using up the 2 tickets, the second by a refusal of its second
    // draw.
    for (const char* last : {R"({"successCode": 0, "receivedRewardIds": [11]})", R"({"successCode": 4})"}) {
        SCOPED_TRACE(last);
        OpenDraw(2);
        Draw().OnClickAutoGacha();
        network->Answer("/summon-event/7/summon", R"({"successCode": 0, "receivedRewardIds": [11]})");
        Draw().RequestSummonOnce();
        // Waits until the results of the first draw are shown, so that the answer changed next is
        // met by the second draw and not by the first.
        StepUntil([] { return Draw().SpinType == SummonEventContentDraw::SHOWING; }, 30);
        network->Answer("/summon-event/7/summon", last);
        StepUntil([] { return !Draw().IsOnGacha; }, 60);
        const Ref<UIBulkGridResultPopup> grid = UIManagedPanel::Get<UIBulkGridResultPopup>();
        ASSERT_TRUE(grid && grid->ActiveInHierarchy());
        // Neither the stop button nor a word of another draw may be left, since there is no run
        // that they could refer to.
        EXPECT_FALSE(grid->GetNode().FindDescendant("stopAutoBtn")->ActiveSelf());
        EXPECT_THAT(WordsIn(grid->GetNode()), Not(HasSubstr("Draw again")));
        // The results lie over the event panel. Both are popped so that the next pass opens the
        // draw from a clear stack.
        PopPanel();
        PopPanel();
        Step();
    }
}

/// A list that the server refuses says so, and the events known before stay, with the way into them.
TEST_F(UISummonEventPanelTest, ARefusedListOfEventsSaysSoAndKeepsTheEventsKnown) {
    Check(Events({RUNNING}), false);
    // This check may open a panel, unlike the first, yet a refused list must not lead into the
    // event known from before.
    Check(R"({"successCode": 5})");
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    EXPECT_FALSE(Popup().IsOpen());
    // The earlier answer stays in the cache, so the event can still be found there and entered.
    EXPECT_NE(UISummonEventListPopup::ActiveEventOf(1), nullptr);
}

/// A refused read of the player's score says so, and keeps the score shown rather than one of nothing.
TEST_F(SummonEventDungeonPageTest, ARefusedScoreSaysSoAndKeepsTheScoreKnown) {
    OpenDungeon(0, 0, 2500);
    ASSERT_TRUE(LooksOn("_buttonAutoClear"));
    network->Answer(DUNGEON_RANK_URL, R"({"successCode": 5})");
    // Shows the same event again, which reads the score anew. If the refusal were taken as a score
    // of 0, auto-clear would lose its on look.
    Dungeon().Show(1, {});
    Step();
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    EXPECT_TRUE(LooksOn("_buttonAutoClear"));
    EXPECT_EQ(Dungeon().MyScore(), 2500);
}

/// The event's shop outlasts its pages, yet its dungeon ends with them.
TEST_F(SummonEventDungeonPageTest, AnEndedEventsDungeonOffersNoFight) {
    // The pages end 30 seconds after NOW, so the dungeon opens while they run and the end comes
    // with the page in view.
    Check(Events({EventRun(1, "2026-03-01T00:00:00Z", "2026-03-10T03:00:30Z", "2026-03-22T00:00:00Z")}), true,
          true, Attendance(-1, 0));
    network->Answer(DUNGEON_URL, Tries(0, 0));
    network->Answer(DUNGEON_RANK_URL, MyScore(2500));
    Popup().OnClickTab(static_cast<int>(SummonEventContentType::Dungeon));
    Step();
    ASSERT_TRUE(LooksOn("_buttonEnter"));
    // Passes the end without a tap or a new answer. The page has to notice it by itself and turn
    // both buttons off, although tries and a score are left.
    StepSeconds(31);
    EXPECT_FALSE(LooksOn("_buttonEnter")) << "the page in view when the event ends";
    EXPECT_FALSE(LooksOn("_buttonAutoClear"));
    Dungeon().Show(1, {});
    Step();
    EXPECT_FALSE(LooksOn("_buttonEnter")) << "the page shown after the end";
    // Lets earlier notices go, so that the words checked next come from the tap on the enter
    // button.
    StepSeconds(10);
    ASSERT_EQ(LastNotice(), "");
    Dungeon().OnEnterBtnClick();
    EXPECT_EQ(LastNotice(), "The event has ended.");
    Dungeon().OnAutoClearBtnClick();
    // The end has to be checked before the question of an auto-clear is put, so no confirm popup
    // may be in view. The reference may be null, which the condition below allows for.
    const Ref<UIConfirmPopup> confirm = UIConfirmPopupManager::GetNowConfirmPopup();
    EXPECT_FALSE(confirm && confirm->ActiveInHierarchy());
}

}  // namespace
}  // namespace ember
