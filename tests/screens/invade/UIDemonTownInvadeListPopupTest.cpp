/*
 * Opens the list popup of invadable towns over a scripted network and checks what the player sees
 * and what the server is asked. A test composes a JSON answer, registers it for a URL, opens the
 * popup and steps the clock so that the answer arrives and is drawn. It then reads nodes by their
 * layout name, or the URLs recorded by the network. An answer stays in force for its URL until
 * another replaces it, so a test that changes the server's mind must register the new answer
 * before the click or the moment that asks again. Times inside an answer are fixed when its text
 * is built, so the order of building and stepping matters too.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/input/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "core/save/SecuredPrefs.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/demon_town/DemonTown.h"
#include "player/models/invade/Invade.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/red_dots/ReddotRules.h"
#include "screens/demon_town/DemonTownNeighbours.h"
#include "screens/invade/UIDemonTownInvadeListPopup.h"
#include "screens/invade/UIDemonTownInvadeRecordListPopup.h"
#include "screens/passes/UISeasonPassMoveIcon.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "tables/GameVariables.h"
#include "tables/shared/ContentsRows.h"
#include "tests/support/Notices.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using Popup = UIDemonTownInvadeListPopup;
using MainTab = Popup::MainTabType;
using SubTab = Popup::SubTabType;

// The player's own character id, the same 7 that stands in the URLs; a town with this id is the
// player's own.
constexpr int ME = 7;
// Stops at the question mark so that it matches a list request whatever its query; tests read tab,
// page and cache flag from the URL that was sent.
constexpr const char* LIST_URL = "/demon-town/7/invade/target?";
constexpr const char* SUCCESS_URL = "/demon-town/7/invade/success";
// Time stepped after an action so that the request is answered and the popup redrawn.
constexpr double ANSWER_SECONDS = 1;
// The wait that the popup is expected to impose between two refreshes.
constexpr int REFRESH_SECONDS = 60;
// A refusal carries a non-zero code and no list at all, so the popup has nothing new to draw.
constexpr const char* RULE_REFUSAL = R"({"successCode": 1})";
constexpr TextId REFUSED_TEXT{11375};

/// A Korean time as the server writes it, in UTC.
std::string SecondsFromNow(double seconds) {
    // Korean time runs nine hours ahead of UTC. At 12:00:00 in Korea, 90 seconds from now is
    // written as 03:01:30; a negative argument gives a time already past.
    return (TimeManager::ServerTimeKstNow() + TimeSpan::FromSeconds(seconds) - TimeSpan::FromHours(9))
        .ToString("o");
}

// The stocks are spliced in unquoted and so must be a whole JSON array. Server 2 is what the world
// tab later shows as "[S2]", and the nickname is built from the id: 100 becomes "T100".
std::string Town(int characterId, const std::string& stocks = "[]") {
    return R"({"characterId": )" + std::to_string(characterId) +
           R"(, "languageDivisionServer": 2, "nickname": "T)" + std::to_string(characterId) +
           R"(", "stage": 40, "productionCurrencies": )" + stocks + "}";
}

// Bare objects without the enclosing brackets, so that a test can join them with others. Three
// towns get the ids 100, 101 and 102, and a count of zero gives an empty text, which Body turns
// into an empty array.
std::string Towns(int count, int first = 100) {
    std::string towns;
    for (int i = 0; i < count; ++i) {
        towns += (i ? "," : "") + Town(first + i);
    }
    return towns;
}

// The search type decides which tab lists the raid: 0 belongs to the server tab and 1 to the
// world's. The seconds left count from this call, not from the moment the answer is fetched, and a
// negative number makes a raid that is already over.
std::string MyRaid(int searchType, double secondsLeft, const std::string& uuid = "raid-1", int debuffs = 2) {
    return R"({"invadeUuid": ")" + uuid + R"(", "searchType": )" + std::to_string(searchType) +
           R"(, "invaderHpRatio": 45, "invaderDebuffCount": )" + std::to_string(debuffs) +
           R"(, "invadeEndTime": ")" + SecondsFromNow(secondsLeft) +
           R"(", "hostCharacterProfile": {"characterId": 901, "languageDivisionServer": 7, "nickname": "Host"}})";
}

// A list answer whose defaults stand for a valid but empty list, so a test names just the parts it
// cares about. The towns and the raids are comma-separated objects without brackets, while the
// season is a complete object.
struct ListAnswer {
    std::string towns;
    int totalCount = 0;
    std::string myInvade;
    // The counters as a loose run of members. A test replaces the run as a whole, so a key that it
    // doesn't repeat is missing from the answer. By default 5 - 2 leaves three server invasions
    // and 3 - 1 leaves two world invasions.
    std::string head = R"("invadeServerCount": 2, "invadeServerLimitCount": 5, "invadeWorldCount": 1,
        "invadeWorldLimitCount": 3)";
    // Worked out anew for each answer built, so the season ends an hour after that moment unless a
    // test shortens it.
    std::string season = R"({"endTime": ")" + SecondsFromNow(3600) + R"(", "groupServers": [1, 4]})";

    std::string Body() const {
        return "{" + head + R"(, "invadeStatus": [)" + towns + R"(], "totalCount": )" +
               std::to_string(totalCount) + R"(, "myInvade": [)" + myInvade + R"(], "seasonInfo": )" +
               season + "}";
    }
};

class UIDemonTownInvadeListPopupTest : public SessionTest {
protected:
    // The user is a member with an initialiser, so it exists before this body runs and can be
    // handed to the tables. The managers and player models are set up here, before a test opens
    // the popup.
    UIDemonTownInvadeListPopupTest() {
        UseShippedTables(*user);
        MakePopupManagers();
        Make<ResourceManager>();
        Player::Invade::Init();
        Player::DemonTown::InitBuildingList();
        SecuredPrefs::Init();
        Step();
    }

    // Sets what list requests get from now on without asking anything itself, which lets a test
    // prepare the next reload while the popup is open.
    void Serve(const ListAnswer& answer) { network->Answer(LIST_URL, answer.Body()); }

    // The answer has to be in place before the popup opens, as opening is what sends the first
    // request. The popup is looked up afterwards and kept for the other helpers.
    void OpenOn(const ListAnswer& answer) {
        Serve(answer);
        OpenInvadeListPopup();
        popup = UIManagedPanel::Get<Popup>();
        StepSeconds(ANSWER_SECONDS);
    }

    // Walks depth first and takes a parent before its children, so matches come in layout order.
    // Hidden nodes are collected as well; whether one is visible is left to Shown. Skipping the
    // shortcut drops its whole subtree, which would otherwise shift the indices of the rows'
    // nodes.
    static void Collect(const Node& below, std::string_view name, std::vector<const Node*>& found) {
        for (const Node* child : below.Children()) {
            // The season pass shortcut has names of its own, as a row has.
            if (child->GetComponent<UISeasonPassMoveIcon>()) {
                continue;
            }
            if (child->Name() == name) {
                found.push_back(child);
            }
            Collect(*child, name, found);
        }
    }

    /// The nth node of that name below the popup, in the layout's order.
    const Node* Find(std::string_view name, int nth = 0) const {
        // Collected afresh on each call, so a redraw between two calls can't leave a stale index.
        // An index past the last match gives null.
        std::vector<const Node*> found;
        Collect(popup->GetNode(), name, found);
        return nth < std::ssize(found) ? found[static_cast<size_t>(nth)] : nullptr;
    }

    // A name that isn't found counts as not shown, just like a hidden node. Where the difference
    // matters, check Find for null first.
    bool Shown(std::string_view name, int nth = 0) const {
        const Node* node = Find(name, nth);
        return node && node->ActiveInHierarchy();
    }

    // Reads the text of a hidden node too, and gives an empty text when there is no such node. A
    // node that is found must carry a Text.
    std::string Words(std::string_view name, int nth = 0) const {
        const Node* node = Find(name, nth);
        return node ? node->GetComponent<Text>()->GetText() : "";
    }

    // Emits the button's signal directly, so neither visibility nor an overlay stops the click and
    // the popup's own handler has to refuse it. The assertion leaves just this helper; the calling
    // test goes on.
    void Click(std::string_view name, int nth = 0) {
        const Node* node = Find(name, nth);
        ASSERT_NE(node, nullptr) << name;
        node->GetComponent<Button>()->clicked.Emit();
        StepSeconds(ANSWER_SECONDS);
    }

    // Counts among the first page's worth of name nodes, one for each row, so rows that a short
    // page leaves hidden don't count.
    int ShownRows() const {
        int shown = 0;
        for (int i = 0; i < Popup::PAGE_SIZE; ++i) {
            shown += Shown("_textName", i) ? 1 : 0;
        }
        return shown;
    }

    // The most recent list request, or an empty text when none was sent.
    std::string LastListUrl() const {
        const auto sent = network->Sent(LIST_URL);
        return sent.empty() ? "" : sent.back().url;
    }

    // Works on a copy of the shared lock row and flips one field, so the other locks keep their
    // table values and the shared tables aren't touched.
    void SetWorldLock(bool isLocked) {
        vantel::ContentsLock lock = *SharedTables()->contentsLock;
        lock.worldDemonTownInvade = isLocked;
        user->Contents().SetContentsLockData(lock);
    }

    Ref<UserInfoManager> user = Make<UserInfoManager>();
    Ref<Popup> popup;
};

TEST_F(UIDemonTownInvadeListPopupTest, EachTabAsksForItsSearchType) {
    // The main tab weighs first: the same ranking sub tab gives 4 under the server tab and 1 under
    // the world tab.
    EXPECT_EQ(Popup::SearchTypeOf(MainTab::Server, SubTab::ServerRandom), 0);
    EXPECT_EQ(Popup::SearchTypeOf(MainTab::Server, SubTab::ShockTroop), 2);
    EXPECT_EQ(Popup::SearchTypeOf(MainTab::Server, SubTab::Guild), 3);
    EXPECT_EQ(Popup::SearchTypeOf(MainTab::Server, SubTab::ServerRanking), 4);
    EXPECT_EQ(Popup::SearchTypeOf(MainTab::World, SubTab::ServerRanking), 1);
    EXPECT_EQ(Popup::GroupServersText({1, 4}), "[S1],[S4]");
    EXPECT_EQ(Popup::GroupServersText({}), "");
}

TEST_F(UIDemonTownInvadeListPopupTest, APageShowsItsTownsAndThePlayersOwnHasNoMove) {
    // The player's own town comes first and takes row 0, so T100 is row 1. One and four towns fill
    // a page of five exactly.
    ListAnswer answer{.towns = Town(ME) + "," + Towns(4), .totalCount = 11};
    OpenOn(answer);

    EXPECT_NE(LastListUrl().find("searchType=0&page=1&count=5&invalidateCache=0"), std::string::npos);
    EXPECT_EQ(ShownRows(), 5);
    EXPECT_EQ(Words("_textName", 1), "T100");
    EXPECT_EQ(Words("_textStage", 1), "Stage 40");
    // The player's own row offers no way to move to it, while the row below, with another's town,
    // does.
    EXPECT_FALSE(Shown("_buttonMove", 0));
    EXPECT_TRUE(Shown("_buttonMove", 1));
    EXPECT_FALSE(Shown("_goServerText", 1));
    EXPECT_FALSE(Shown("_goEmptyInvadeListText"));
    EXPECT_EQ(Words("_textInvadeCount"), "Server invasions left: 3/5");
    EXPECT_EQ(Words("pageText"), "1");
    EXPECT_FALSE(Shown("leftButton"));
    EXPECT_TRUE(Shown("rightButton"));

    // Eleven towns make three pages.
    Click("rightButton");
    Click("rightButton");
    // The URL counts pages from one and CurPage from zero, so the last of the three is page=3 in
    // the request and 2 in the popup. It holds the eleventh town alone, and no further page is
    // offered.
    EXPECT_NE(LastListUrl().find("page=3&"), std::string::npos);
    EXPECT_EQ(popup->CurPage(), 2);
    EXPECT_FALSE(Shown("rightButton"));
}

// The default answer has neither towns nor raids, so both empty texts show at once and the whole
// pager goes.
TEST_F(UIDemonTownInvadeListPopupTest, NoTownsShowTheEmptyTextsAndNoPager) {
    OpenOn({});

    EXPECT_EQ(ShownRows(), 0);
    EXPECT_TRUE(Shown("_goEmptyInvadeListText"));
    EXPECT_TRUE(Shown("_goEmptyMyInvadeText"));
    EXPECT_FALSE(Shown("_viewPage"));
    EXPECT_FALSE(Shown("leftButton"));
    EXPECT_FALSE(Shown("rightButton"));
}

TEST_F(UIDemonTownInvadeListPopupTest, ThePillsKeepTheirLabelsOffTheirRoundEnds) {
    OpenOn({});
    for (const char* pill : {"_buttonHistory", "_buttonRefresh"}) {
        // Both pills are dereferenced without a check, so they must exist in the layout under
        // these names.
        const Node& button = *popup->GetNode().FindDescendant(pill);
        const Rect outer = button.GetComponent<RectTransform>()->WorldRect();
        const Rect label = button.GetComponentInChildren<Text>()->GetComponent<RectTransform>()->WorldRect();
        // A third of the height keeps the letters clear of the curve of either end.
        const float margin = outer.height / 3;
        // The gap is measured on each side by itself, so a label pushed to one end fails even if
        // the total room is enough. A pill 60 high needs 20 on the left and 20 on the right.
        EXPECT_GE(label.XMin() - outer.XMin(), margin) << pill;
        EXPECT_GE(outer.XMax() - label.XMax(), margin) << pill;
    }
}

TEST_F(UIDemonTownInvadeListPopupTest, ALeftPageBeyondTheNewTabsLastIsPulledBack) {
    OpenOn({.towns = Towns(5), .totalCount = 11});
    Click("rightButton");
    Click("rightButton");
    ASSERT_EQ(popup->CurPage(), 2);

    // Three towns make a single page, so the index 2 left over from the tab before has no page
    // here.
    Serve({.towns = Towns(3), .totalCount = 3});
    popup->OnSubTabBtnClick(static_cast<int>(SubTab::ServerRanking));
    // Room for two requests in a row: the total of 3 is learnt from an answer, and the first page
    // has then to be fetched. The last URL must therefore ask for page=1.
    StepSeconds(ANSWER_SECONDS * 2);

    EXPECT_EQ(popup->CurPage(), 0);
    EXPECT_NE(LastListUrl().find("searchType=4&page=1&"), std::string::npos);
    // The ranking tab offers no refresh.
    EXPECT_FALSE(Shown("_buttonRefresh"));
}

/// A list that the server refuses says so and keeps the towns that it shows, with their tab and page.
TEST_F(UIDemonTownInvadeListPopupTest, ARefusedTabOrPageSaysSoAndGoesBackToTheTownsShown) {
    // The world must be open, or its tab would be turned away by the lock and the refusal under
    // test would not come into play.
    SetWorldLock(false);
    const struct {
        const char* what;
        std::function<void()> act;
    } cases[] = {
        {"world tab", [this] { popup->OnMainTabBtnClick(static_cast<int>(MainTab::World)); }},
        {"sub tab", [this] { popup->OnSubTabBtnClick(static_cast<int>(SubTab::ServerRanking)); }},
        {"next page", [this] { Click("rightButton"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OpenOn({.towns = Towns(5), .totalCount = 11});
        const std::string firstTown = Words("_textName");
        ASSERT_EQ(LastNotice(), "");
        // Registered after the opening, which needs a good answer to have towns to fall back on.
        network->Answer(LIST_URL, RULE_REFUSAL);
        c.act();
        StepSeconds(ANSWER_SECONDS);

        EXPECT_EQ(LastNotice(), Localization::Dev(REFUSED_TEXT));
        // Tab, page, rows and pager are checked together, because a choice undone in part would
        // show towns under the wrong tab or page number.
        EXPECT_EQ(popup->CurMainTab(), MainTab::Server);
        EXPECT_EQ(popup->CurSubTab(), SubTab::ServerRandom);
        EXPECT_EQ(popup->CurPage(), 0);
        EXPECT_TRUE(Shown("_goServerWrap"));
        EXPECT_FALSE(Shown("_goWorldWrap"));
        EXPECT_EQ(ShownRows(), 5);
        EXPECT_EQ(Words("_textName"), firstTown);
        EXPECT_EQ(Words("pageText"), "1");
        EXPECT_TRUE(Shown("rightButton"));
        // The cases share one fixture. Closing the panels and letting five seconds pass clears the
        // notice, which the next case requires to be empty before it acts.
        UIPanelStackManager::Instance().PopPanelAll();
        StepSeconds(ANSWER_SECONDS * 5);
    }
}

TEST_F(UIDemonTownInvadeListPopupTest, AListRefusedAtItsOpeningSaysSoAndClosesUnopened) {
    network->Answer(LIST_URL, RULE_REFUSAL);
    OpenInvadeListPopup();
    StepSeconds(ANSWER_SECONDS);

    EXPECT_EQ(LastNotice(), Localization::Dev(REFUSED_TEXT));
    // The panel object can still be looked up after the refusal; what matters is that it isn't
    // active.
    EXPECT_FALSE(UIManagedPanel::Get<Popup>()->ActiveInHierarchy());

    // Once the server answers, the next opening shows its towns.
    OpenOn({.towns = Towns(2), .totalCount = 2});
    EXPECT_TRUE(popup->ActiveInHierarchy());
    EXPECT_EQ(ShownRows(), 2);
}

TEST_F(UIDemonTownInvadeListPopupTest, CountsAboveTheLimitLeaveNoneAndNeverBelow) {
    ListAnswer answer;
    // Seven used out of five would leave -2; the text has to stop at zero.
    answer.head = R"("invadeServerCount": 7, "invadeServerLimitCount": 5)";
    OpenOn(answer);

    EXPECT_EQ(Words("_textInvadeCount"), "Server invasions left: 0/5");
}

/// The day's invasions start again at the Korean midnight, as the list opened afresh would count them.
TEST_F(UIDemonTownInvadeListPopupTest, TheOpenListCountsTheNewDaysInvasionsAfterMidnight) {
    constexpr double MIDNIGHT_PASSED_SECONDS = 40;
    // The clock stands 30 seconds before midnight. Opening takes one of them, so the 40 seconds
    // stepped later end about 11 seconds into the new day. The clock is set before the timer
    // starts and before any answer derives its times from it.
    TimeManager::SetServerTickByDateTime(TimeManager::ServerTimeKstNow().Date().AddDays(1).AddSeconds(-30));
    TimeManager::Instance().StartInitTimer();  // as the game's entry starts it
    OpenOn({.towns = Towns(2), .totalCount = 2});
    ASSERT_EQ(Words("_textInvadeCount"), "Server invasions left: 3/5");

    ListAnswer fresh{.towns = Towns(2), .totalCount = 2};
    fresh.head = R"("invadeServerCount": 0, "invadeServerLimitCount": 5)";
    // Served while the old day still runs, so the reload at midnight finds it. The text can reach
    // 5/5 only through this answer, as the first one gives 3/5.
    Serve(fresh);
    StepSeconds(MIDNIGHT_PASSED_SECONDS);
    EXPECT_EQ(Words("_textInvadeCount"), "Server invasions left: 5/5");
}

TEST_F(UIDemonTownInvadeListPopupTest, TheInvasionsLeftAreGrouped) {
    ListAnswer answer;
    // Large enough to need a thousands separator in both numbers.
    answer.head = R"("invadeServerCount": 0, "invadeServerLimitCount": 1500)";
    OpenOn(answer);
    EXPECT_EQ(Words("_textInvadeCount"), "Server invasions left: 1,500/1,500");
}

TEST_F(UIDemonTownInvadeListPopupTest, ATownWithoutAStockShowsItsCircleEmpty) {
    // The town reports one stock only. The second circle must stay in view and read 0 rather than
    // vanish.
    OpenOn({.towns = Town(100, R"([{"currencyKey": 20200, "amount": 50, "limitAmount": 200}])"),
            .totalCount = 1});

    EXPECT_EQ(Words("_textAmount", 0), "50");
    EXPECT_TRUE(Shown("_textAmount", 1));
    EXPECT_EQ(Words("_textAmount", 1), "0");
}

TEST_F(UIDemonTownInvadeListPopupTest, ARefreshAsksForNewTownsThenWaitsAlsoAfterReopening) {
    OpenOn({.towns = Towns(5), .totalCount = 5});
    EXPECT_FALSE(Shown("_goRefreshBlock"));

    Click("_buttonRefresh");
    EXPECT_NE(LastListUrl().find("invalidateCache=1"), std::string::npos);
    EXPECT_TRUE(Shown("_goRefreshBlock"));
    // Whole seconds left, as the answer took a moment.
    const int left = std::stoi(Words("_textRefreshRemainTime"));
    // Clicking steps one second, so about 59 should remain. The lower bound of 57 leaves some room
    // for rounding and extra steps.
    EXPECT_LT(left, REFRESH_SECONDS);
    EXPECT_GE(left, REFRESH_SECONDS - 3);

    // The button is clicked again during the wait, and the unchanged number of requests proves
    // that the handler turned it away.
    const size_t asked = network->Sent(LIST_URL).size();
    Click("_buttonRefresh");
    EXPECT_EQ(network->Sent(LIST_URL).size(), asked);

    // The wait must outlive the popup: after reopening the block is still there, and the opening
    // itself asks for the cached list, with invalidateCache=0.
    Click("closeButton");
    OpenInvadeListPopup();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_TRUE(Shown("_goRefreshBlock"));
    EXPECT_NE(LastListUrl().find("invalidateCache=0"), std::string::npos);

    StepSeconds(REFRESH_SECONDS);
    EXPECT_FALSE(Shown("_goRefreshBlock"));
}

/// The stored wait is the device's own, and a clock that ran ahead or a damaged store must not shut the
/// refresh for longer than one refresh's wait.
TEST_F(UIDemonTownInvadeListPopupTest, AStoredWaitLongerThanARefreshsIsCutToOne) {
    constexpr int64_t TEN_DAYS = 10LL * 24 * 3600 * TimeSpan::TICKS_PER_SECOND;
    // What is stored is the moment when the wait ends, as a server tick, here ten days ahead.
    user->Reddots().SetDemonTownInvadeRefresh(TimeManager::ServerTimeTick() + TEN_DAYS);
    OpenOn({.towns = Towns(5), .totalCount = 5});
    EXPECT_TRUE(Shown("_goRefreshBlock"));
    EXPECT_LE(std::stoll(Words("_textRefreshRemainTime")), REFRESH_SECONDS);

    // The opening has used a second already, so sixty more pass the end of a wait cut to sixty.
    StepSeconds(REFRESH_SECONDS);
    EXPECT_FALSE(Shown("_goRefreshBlock"));
}

TEST_F(UIDemonTownInvadeListPopupTest, TheWorldTabStaysShutWhileItsContentIsLocked) {
    SetWorldLock(true);
    OpenOn({.towns = Towns(2), .totalCount = 2});
    EXPECT_TRUE(Shown("_goWorldTabLock"));

    // The tab handler is called directly, so the refusal has to come from the handler and not from
    // the lock icon drawn over the tab.
    popup->OnMainTabBtnClick(static_cast<int>(MainTab::World));
    StepSeconds(ANSWER_SECONDS);

    EXPECT_EQ(popup->CurMainTab(), MainTab::Server);
    EXPECT_TRUE(Shown("_goServerWrap"));
    EXPECT_FALSE(Shown("_goWorldWrap"));
}

TEST_F(UIDemonTownInvadeListPopupTest, TheWorldTabsLockFollowsAContentOpenedWhileTheListShows) {
    SetWorldLock(true);
    OpenOn({.towns = Towns(2), .totalCount = 2});
    ASSERT_TRUE(Shown("_goWorldTabLock"));

    // The level or the day that opens world invasions comes with a change the player's state records.
    SetWorldLock(false);
    // Changing the lock is followed by one piece of gold, whose change of state makes the open
    // popup redraw itself.
    user->Items().AddItemCount(GameVariables::GoldItemId, 1, LogSourceType::adventure);
    Step();
    EXPECT_FALSE(Shown("_goWorldTabLock"));
    EXPECT_EQ(network->Sent(LIST_URL).size(), 1U) << "a redraw asks the server nothing";
}

TEST_F(UIDemonTownInvadeListPopupTest, TheWorldTabShowsServersAndItsSeasonUntilItEnds) {
    SetWorldLock(false);
    // One answer carries both raids and serves both tabs, so the popup has to sort them by search
    // type itself.
    ListAnswer answer{.towns = Towns(2),
                      .totalCount = 2,
                      .myInvade = MyRaid(0, 600) + "," + MyRaid(1, 600, "world-raid", 0)};
    // Two seconds go by with opening and changing the tab, leaving about three of the five. That
    // is why the remaining time is matched up to its last digit only.
    answer.season = R"({"endTime": ")" + SecondsFromNow(5) + R"(", "groupServers": [1, 4]})";
    OpenOn(answer);
    EXPECT_FALSE(Shown("_goWorldTabLock"));

    popup->OnMainTabBtnClick(static_cast<int>(MainTab::World));
    StepSeconds(ANSWER_SECONDS);

    EXPECT_NE(LastListUrl().find("searchType=1&"), std::string::npos);
    EXPECT_TRUE(Shown("_goWorldWrap"));
    EXPECT_FALSE(Shown("_goServerWrap"));
    EXPECT_TRUE(Shown("_goServerText", 0));
    EXPECT_EQ(Words("_textServer", 0), "[S2]");
    EXPECT_EQ(Words("_textGroupServer"), "Servers [S1],[S4]");
    EXPECT_EQ(Words("_textInvadeCount"), "World invasions left: 2/3");
    EXPECT_NE(Words("_textWorldSeasonRemainTime").find("00:00:0"), std::string::npos);
    // Only the world's own raid, without debuffs, and its host's picture uncrowned.
    EXPECT_EQ(popup->OnGetItemCount(), 1);
    EXPECT_TRUE(Shown("_textUserName"));
    EXPECT_FALSE(Shown("_goDebuffIcon"));
    // The town rows on the page hold the first crowns, so the index PAGE_SIZE is the one on the
    // raid host's picture. It is checked for null first, as a missing crown would also count as
    // not shown.
    ASSERT_NE(Find("_goCrown", Popup::PAGE_SIZE), nullptr);
    EXPECT_FALSE(Shown("_goCrown", Popup::PAGE_SIZE));

    // Passes the season's end, at which the popup must leave the world tab by itself.
    StepSeconds(6);
    EXPECT_EQ(popup->CurMainTab(), MainTab::Server);
}

TEST_F(UIDemonTownInvadeListPopupTest, AWaitBetweenInvasionsShowsItsCountdown) {
    ListAnswer answer;
    // The wait is part of the counters, so this run replaces them and leaves out the used count.
    answer.head = R"("invadeServerLimitCount": 5, "isInInvadeCoolDown": true, "invadeCoolDownEndTime": ")" +
                  SecondsFromNow(90) + R"(")";
    OpenOn(answer);

    EXPECT_TRUE(Shown("_textWaitingTime"));
    EXPECT_FALSE(Shown("_goEmptyMyInvadeText"));
    // A search that may match only at position 0 tests for a prefix. Of 90 seconds about 89 are
    // left after the opening, so the text starts with 01:2 and its last digit is left open.
    EXPECT_EQ(Words("_textWaitingTime").rfind("Next invasion in 01:2", 0), 0U) << Words("_textWaitingTime");
}

TEST_F(UIDemonTownInvadeListPopupTest, AnEndingInvasionShowsWhatItTookAndReloads) {
    ListAnswer answer{.myInvade = MyRaid(0, 3) + "," + MyRaid(1, 600, "world-raid")};
    // In place before the opening, because the request for the result comes from the countdown and
    // not from a click.
    network->Answer(SUCCESS_URL, R"({"myInvade": [{"currencyKey": 20200, "obtainAmount": 40,
        "actualObtainAmount": 52, "defenderCharacterId": -1}]})");
    OpenOn(answer);

    // The world's raid stays out of the server tab.
    EXPECT_EQ(popup->OnGetItemCount(), 1);
    // The host's server 7 is padded to three digits here.
    EXPECT_EQ(Words("_textTitle"), "[S007]");
    EXPECT_EQ(Words("_textUserName"), "Host");
    EXPECT_EQ(Words("_textInvadePercent"), "45%");
    EXPECT_EQ(Words("_textDebuffCount"), "2");
    EXPECT_TRUE(Shown("_goDebuffIcon"));
    EXPECT_FALSE(Shown("_goEmptyMyInvadeText"));

    // The list that the reload finds once the raid is over: no raids any more. It must be set
    // before the three seconds are stepped, in which the raid ends.
    Serve({});
    const size_t asked = network->Sent(LIST_URL).size();
    StepSeconds(3);
    StepSeconds(ANSWER_SECONDS);

    // Holds whether or not the reload has hidden the raid's row, since Words reads hidden nodes
    // too.
    EXPECT_EQ(Words("_textInvadeRemainTime"), "Invasion over");
    ASSERT_EQ(network->Sent(SUCCESS_URL).size(), 1U);
    // The result is asked for by the raid's uuid, and once only.
    EXPECT_NE(network->Sent(SUCCESS_URL).front().url.find("raid-1"), std::string::npos);
    EXPECT_TRUE(UIManagedPanel::Get<UIBulkUpgradeResultPopup>()->ActiveInHierarchy());
    EXPECT_GT(network->Sent(LIST_URL).size(), asked);
}

TEST_F(UIDemonTownInvadeListPopupTest, AnInvasionInItsLastSecondAsksForItsResultOnlyAtItsEnd) {
    // Until its end the server still lists it, and a row drawn again would ask again at once.
    network->Answer(SUCCESS_URL, R"({"myInvade": []})");
    OpenOn({.myInvade = MyRaid(0, 3.5)});
    // Built after the opening, so this raid ends about 2.5 seconds from the start and the first
    // one at 3.5. The reload at the first one's end therefore draws a raid that is already over,
    // which must not ask for a result again.
    Serve({.myInvade = MyRaid(0, 1.5)});

    // One second for the opening and two here leave half a second of the 3.5. In whole seconds
    // that is zero, yet nothing may be asked before the true end, which the next step crosses.
    StepSeconds(2);
    EXPECT_TRUE(network->Sent(SUCCESS_URL).empty());
    StepSeconds(1);
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(network->Sent(SUCCESS_URL).size(), 1U);
}

TEST_F(UIDemonTownInvadeListPopupTest, AnInvasionAlreadyOverWhenDrawnAsksForNoResult) {
    // The server may still list it until it settles; asking again on every reload would never end.
    network->Answer(SUCCESS_URL, R"({"myInvade": []})");
    // The raid ended five seconds before it is first drawn. It keeps its row, but no countdown
    // runs out in view, so nothing is asked.
    OpenOn({.myInvade = MyRaid(0, -5)});
    StepSeconds(3);

    EXPECT_EQ(popup->OnGetItemCount(), 1);
    EXPECT_TRUE(network->Sent(SUCCESS_URL).empty());
}

TEST_F(UIDemonTownInvadeListPopupTest, TheResultCountsWhatWasTakenAboveTheNominalAsBonus) {
    vantel::DemonTownInvadeMyStatusDto ended;
    ended.currencyKey = 20200;
    ended.obtainAmount = 40;
    ended.actualObtainAmount = 52;
    // The amount is what was really taken, and the last argument the part above the nominal: 52 -
    // 40 = 12. With 30 taken of 40 the difference is negative and the bonus stays 0.
    EXPECT_EQ(Popup::ResultRewardOf(ended), DropItemData(20200, 52, MailType::Normal, 12));
    ended.actualObtainAmount = 30;
    EXPECT_EQ(Popup::ResultRewardOf(ended), DropItemData(20200, 30, MailType::Normal, 0));

    constexpr int MOST = std::numeric_limits<int>::max();
    // The widest difference that these two values can make is twice the largest int, 4294967294,
    // which no int holds. The subtraction must be done in a wider type.
    ended.obtainAmount = -MOST;
    ended.actualObtainAmount = MOST;
    EXPECT_EQ(Popup::ResultRewardOf(ended),
              DropItemData(20200, MOST, MailType::Normal, Decimal(int64_t{MOST} * 2)));
}

TEST_F(UIDemonTownInvadeListPopupTest, AnInvasionDrivenOffSaysSoAndShowsNoSpoils) {
    // The host won a defence while the list stood open: the raid ends having taken nothing.
    network->Answer(SUCCESS_URL, R"({"myInvade": [{"currencyKey": 20200, "obtainAmount": 0,
        "actualObtainAmount": 0, "status": 2, "defenderCharacterId": 901,
        "hostCharacterProfile": {"nickname": "Host"}}]})");
    OpenOn({.myInvade = MyRaid(0, 3)});
    // The raid is gone from the list at the reload, as it is after a success; only the result
    // tells the two outcomes apart.
    Serve({});
    StepSeconds(3);
    StepSeconds(ANSWER_SECONDS);

    ASSERT_EQ(network->Sent(SUCCESS_URL).size(), 1U);
    const Ref<UIBulkUpgradeResultPopup> result = UIManagedPanel::Get<UIBulkUpgradeResultPopup>();
    ASSERT_TRUE(result);
    // The result panel exists but must not open, for there is nothing to show in it; a notice
    // names the host instead.
    EXPECT_FALSE(result->ActiveInHierarchy());
    EXPECT_EQ(LastNotice(), "Host drove off your invasion.");
    // Input must be free again on this path too, where no result popup opens.
    EXPECT_FALSE(InputManager::IsLocked());
}

/// The records stand open over the list when an invasion ends: they then tell it, as opened afresh.
TEST_F(UIDemonTownInvadeListPopupTest, TheRecordsInViewTellAnInvasionThatEndsUnderThem) {
    constexpr const char* HISTORY_URL = "/demon-town/7/invade/history";
    network->Answer(SUCCESS_URL, R"({"myInvade": [{"currencyKey": 20200, "obtainAmount": 40,
        "actualObtainAmount": 52, "defenderCharacterId": -1}]})");
    OpenOn({.myInvade = MyRaid(0, 3)});
    // The records open on an empty history first, so that the one row counted at the end can only
    // come from a later reload.
    network->Answer(HISTORY_URL, R"({"history": []})");
    const Ref<UIDemonTownInvadeRecordListPopup> records =
        UIManagedPanel::Get<UIDemonTownInvadeRecordListPopup>();
    ASSERT_TRUE(records);
    records->Open();
    StepSeconds(ANSWER_SECONDS);
    ASSERT_EQ(records->OnGetHistoryItemCount(), 0);

    // Replaced while the raid still runs. Opening the list and the records takes two of its three
    // seconds, and the steps below pass its end.
    network->Answer(HISTORY_URL, R"({"history": [{"invade": {"hostCharacterId": 901, "invaderCharacterId": 7,
        "defenderCharacterId": -1, "currencyKey": 20200, "obtainAmount": 40, "actualObtainAmount": 52}}]})");
    Serve({});
    StepSeconds(3);
    StepSeconds(ANSWER_SECONDS);
    const Ref<UIBulkUpgradeResultPopup> result = UIManagedPanel::Get<UIBulkUpgradeResultPopup>();
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->ActiveInHierarchy());
    EXPECT_EQ(records->OnGetHistoryItemCount(), 1);
}

}  // namespace
}  // namespace ember
