/*
 * Drives the arena window, its ranking rows and the main view's arena icon against a scripted
 * server, and checks what the player sees and which requests go out. A test scripts replies by
 * URL, opens the panel or chooses a tab, and steps time so that requests, animations and timers
 * can run; then it reads node states, notices and the requests sent. A scripted reply serves
 * repeated loads until a later one for the same URL takes its place, so a test changes the
 * server's mind by answering again. Stalling a URL instead holds a load open, which is how taps
 * and tab changes are made to fall in the middle of one. The icon's tests at the end share the
 * fixture but never open the window.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "battle/GameManager.h"
#include "core/input/InputManager.h"
#include "core/options/OptionManager.h"
#include "core/resources/ResourceManager.h"
#include "core/save/Compresson.h"
#include "core/time/TimeManager.h"
#include "engine/json/Json.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/arena/Arena.h"
#include "player/models/contents_open/ContentsOpen.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/flags/FlagRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/red_dots/ReddotRules.h"
#include "screens/arena/UIArenaIcon.h"
#include "screens/arena/UIArenaPanel.h"
#include "screens/arena/UIArenaRankingSlot.h"
#include "screens/arena/UIArenaRewardInfoPopup.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/GameVariables.h"
#include "tables/shared/ArenaRows.h"
#include "tables/shared/ContentsOpenType.h"
#include "tests/screens/refusals/GrowthSetUps.h"
#include "tests/support/Flashes.h"
#include "tests/support/FollowsTheState.h"
#include "tests/support/Notices.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/controls/UIButton.h"
#include "ui/panels/UICanvas.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopup.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/red_dots/ReddotType.h"

namespace ember {
namespace {

// The slash before "arena" keeps the world arena's paths from occurring inside the server arena's,
// which have a hyphen there.
constexpr const char* STATUS_URL = "/arena/7/season/";
constexpr const char* RANKING_URL = "/arena/7/ranking";
constexpr const char* SERVER_RANKING_URL = "/server-arena/7/ranking";
// A bare member without outer braces, to be set into a larger object by AnswerStatus. The end lies
// far ahead, so the season is on whatever the clock reads.
constexpr const char* IN_SEASON =
    R"("seasonInfo": {"endTime": "2099-01-01T00:00:00Z", "nextSeasonStartTime": "2099-01-08T00:00:00Z"})";
// The end is long past and the next start far ahead, so any present time falls between two
// seasons.
constexpr const char* SETTLING =
    R"("seasonInfo": {"endTime": "2000-01-01T00:00:00Z", "nextSeasonStartTime": "2099-01-08T00:00:00Z"})";

/// A Korean time as the server writes it, in UTC.
std::string ServerText(TimeSpan fromNow) {
    // The clock runs on Korean time, nine hours ahead of UTC: at 15:00 there, one hour from now is
    // 16:00 and is written as 07:00.
    return (TimeManager::ServerTimeKstNow() + fromNow - TimeSpan::FromHours(9)).ToString("o");
}

/// The server's view of a save that holds only a name.
std::string ViewOf(const std::string& name) {
    // The name is pasted into the JSON as it stands, so it must hold no quote or backslash. The
    // save is then compressed and becomes one string field of the reply.
    const JsonObject records{{"sub_data", Compresson::CompressString(R"({"UserName":")" + name + R"("})")}};
    return JsonValue(JsonObject{{"data", JsonValue(records)}, {"guildName", ""}}).ToJson();
}

/// The world arena's tab over a scripted server.
class UIArenaPanelTest : public SessionTest {
protected:
    // The member initialisers have run by now, so the user manager exists before the tables, the
    // popup managers and the panel. Five free tries and the prices 10, 20 and 30 are the numbers
    // that the expectations below count with.
    UIArenaPanelTest() {
        UseShippedTables(
            {.shared = {
                 {"arenaConstData", R"({"dailyFreeTryCount": 5, "dailyRedGemTryCosts": [10, 20, 30]})"},
             }});
        MakePopupManagers();
        Make<ResourceManager>();
        Step();
        panel = UIManagedPanel::Get<UIArenaPanel>();
    }

    // Scripts the reply and nothing more: the client learns of the new tries when it next asks for
    // the status. The season is one of the brace-less fragments above, and the braces are added
    // here.
    void AnswerStatus(const std::string& season, int freeTries, int paidTries) {
        network->Answer(STATUS_URL, "{" + season + R"(, "isJoinSeason": true, "myInfo": {"tier": 1,
            "leftFreeTryCount": )" + std::to_string(freeTries) +
                                        R"(, "leftRedGemTryCount": )" + std::to_string(paidTries) + "}}");
    }

    // Waits for the opening itself, then lets half a second pass for what follows it. With false
    // it loads again under a window that is already open, as the refusal tests do.
    void Load(bool isOpen = true) {
        Await(panel->TryOpen(isOpen));
        StepSeconds(0.5);
    }

    /// Opens the tab with Bob to challenge and only paid tries left, holding the given red gems, and taps his
    /// challenge: the question of the paid try, if one is asked.
    Ref<UIConfirmPopup> AskForAPaidTry(int gems) {
        network->Answer(RANKING_URL, R"({"ranking": [{"characterId": 8, "rank": 1, "nickName": "Bob"}]})");
        // No free try and three paid ones left make the next try the first paid one of the day, at
        // 10 red gems.
        AnswerStatus(IN_SEASON, 0, 3);
        Load();
        user->Items().SetItem(GameVariables::GemItemId, gems);
        // The scripted ranking holds Bob alone, so the first entry is Bob; an empty list would
        // make at() throw.
        panel->OnClickArenaChallenge(panel->SortedDataList().at(0));
        Step();
        return UIConfirmPopupManager::GetNowConfirmPopup();
    }

    // Reads the first cost label found, even a hidden one, so a value returned here does not prove
    // that the label is in view. Without such a label the result is empty, the same as for a label
    // with no text.
    static std::string CostText() {
        for (const Text* text : Node::FindComponents<Text>(Inactive::INCLUDE)) {
            if (text->GetNode().Name() == "_textCost") {
                return text->GetText();
            }
        }
        return {};
    }

    // Unlike CostText, this search leaves hidden nodes out, so the words must be on show. The
    // whole text has to match, line breaks included; a part of it does not count.
    static bool IsTextShown(std::string_view words) {
        for (const Text* text : Node::FindComponents<Text>()) {
            if (text->GetText() == words) {
                return true;
            }
        }
        return false;
    }

    /// The main view's server arena icon, set up as the main view does; none if the template holds none.
    UIArenaIcon* ShowArenaIcon() {
        Build(R"(<ShortcutButton name="arena" class="UIArenaIcon" icon="qx_ui_icon_arena"/>)",
              UICanvas::Instance().GetLayerData(CanvasLayerType::VIEW));
        // A hidden icon has to be found as well, since deciding whether it shows is the very thing
        // under test.
        const std::vector<UIArenaIcon*> icons = Node::FindComponents<UIArenaIcon>(Inactive::INCLUDE);
        if (icons.empty()) {
            return nullptr;
        }
        // This only asks the icon to show. Whether it does depends on the season it reads, so the
        // tests step time before they look at IsActive.
        icons.front()->SetActiveIcon(true);
        return icons.front();
    }

    // Declared before the panel and made by its initialiser, so it exists before the constructor
    // body fetches the panel.
    Ref<UserInfoManager> user = Make<UserInfoManager>();
    Ref<UIArenaPanel> panel;
};

TEST_F(UIArenaPanelTest, TheNextPaidTryCostsThePriceOfItsPlaceInTheDay) {
    // The tries left count down while the prices go up: 3 left means none bought and the first
    // price, 10; 1 left means two bought and the third, 30. Counts outside the list are held to
    // its ends, so 7 left still costs 10 and 0 left costs 30.
    const struct {
        int leftPaid;
        int price;
    } cases[] = {{3, 10}, {2, 20}, {1, 30}, {7, 10}, {0, 30}};
    for (const auto& c : cases) {
        EXPECT_EQ(UIArenaPanel::NextTryPrice(c.leftPaid), c.price) << c.leftPaid;
    }
}

TEST_F(UIArenaPanelTest, TheWindowLeavesItsTitleToTheTopBar) {
    // The title's node has to stay in the window with an empty text; a window without the node
    // fails at the assertion, before its text is read.
    const Node* title = panel->GetNode().FindDescendant("titleText");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<Text>()->GetText(), "");
}

TEST_F(UIArenaPanelTest, TheCostReadsTheFreeTriesAndThenThePriceOfTheNextPaidOne) {
    network->Answer(RANKING_URL, R"({"ranking": []})");
    AnswerStatus(IN_SEASON, 2, 3);
    Load();
    EXPECT_EQ(CostText(), "2/5");
    // With the free tries gone the label changes from a count to a price. One paid try left out of
    // three is the day's third, hence 30.
    AnswerStatus(IN_SEASON, 0, 1);
    Load();
    EXPECT_EQ(CostText(), "30");
}

TEST_F(UIArenaPanelTest, TheFreeMarkOrThePriceIconFollowsTheTriesLeft) {
    // The free mark and the price icon exclude each other, and the count label goes with either.
    // With no try of any kind left, as in the last row, all three are hidden.
    const struct {
        int free;
        int paid;
        bool freeMark;
        bool priceIcon;
        bool count;
    } cases[] = {{1, 3, true, false, true}, {0, 3, false, true, true}, {0, 0, false, false, false}};
    network->Answer(RANKING_URL, R"({"ranking": []})");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.free) + " free, " + std::to_string(c.paid) + " paid");
        AnswerStatus(IN_SEASON, c.free, c.paid);
        Load();
        EXPECT_EQ(panel->GetNode().FindDescendant("_goFreeText")->ActiveSelf(), c.freeMark);
        EXPECT_EQ(panel->GetNode().FindDescendant("_goCostImage")->ActiveSelf(), c.priceIcon);
        EXPECT_EQ(panel->GetNode().FindDescendant("_textCost")->ActiveSelf(), c.count);
    }
}

// Having neither free nor paid tries ends the tap in a notice, before the question of a paid try
// could come up.
TEST_F(UIArenaPanelTest, WithoutTriesAChallengeSaysSoAndAsksNothing) {
    network->Answer(RANKING_URL, R"({"ranking": [{"characterId": 8, "rank": 1, "nickName": "Bob"}]})");
    AnswerStatus(IN_SEASON, 0, 0);
    Load();
    panel->OnClickArenaChallenge(panel->SortedDataList().at(0));
    Step();
    EXPECT_FALSE(UIConfirmPopupManager::GetNowConfirmPopup());
    EXPECT_EQ(LastNotice(), "No tries left today.");
}

TEST_F(UIArenaPanelTest, TheRecordsButtonListsTheWorldArenasFightsAndTheLocksMarkTheLockedTab) {
    AnswerStatus(IN_SEASON, 5, 0);
    // Open does not wait here as Load does, so the time stepped after it has to cover the status
    // request as well.
    panel->Open(UIArenaPanel::TabType::WorldArena, true);
    StepSeconds(0.5);
    EXPECT_TRUE(panel->GetNode().FindDescendant("serverLock")->ActiveSelf());
    EXPECT_FALSE(panel->GetNode().FindDescendant("worldLock")->ActiveSelf());
    EXPECT_EQ(LastNotice(), "") << "only a tab chosen says that it is locked";
    panel->GetNode().FindDescendant("_buttonRecord")->GetComponent<Button>()->clicked.Emit();
    StepSeconds(0.5);
    // The two arenas keep their fights under different paths, so the requests sent tell which list
    // the button opened.
    EXPECT_FALSE(network->Sent("/arena/7/match-record").empty());
    EXPECT_TRUE(network->Sent("/server-arena/7/battle/record").empty());

    GrowthSetUps::OpenServerArena();
    // Choosing the tab already shown is enough to bring the lock marks up to date; the window need
    // not be opened again.
    panel->SelectTab(UIArenaPanel::TabType::WorldArena);
    EXPECT_FALSE(panel->GetNode().FindDescendant("serverLock")->ActiveSelf());
}

TEST_F(UIArenaPanelTest, TheFreeTriesAndThePriceAreGrouped) {
    // The shipped-style numbers are too small to need a thousands separator, so the limit and the
    // price are raised past 1,000. With a single price in the list, one paid try left is the first
    // and costs 2,500.
    Edit(vantel::VantelStaticData::Get().Shared().arenaConstData, [](auto& rules) {
        rules.dailyFreeTryCount = 1500;
        rules.dailyRedGemTryCosts = {2500};
    });
    network->Answer(RANKING_URL, R"({"ranking": []})");
    AnswerStatus(IN_SEASON, 1200, 1);
    Load();
    EXPECT_EQ(CostText(), "1,200/1,500");
    AnswerStatus(IN_SEASON, 0, 1);
    Load();
    EXPECT_EQ(CostText(), "2,500");
}

TEST_F(UIArenaPanelTest, ARankingOfOnlyFoughtOpponentsLeavesTheRandomTryNobody) {
    // Neither row can be drawn at random: 7 is the player, named again in myRanking, and Bob is
    // marked as fought today. Both still belong to the list, which is why its size stays two.
    network->Answer(RANKING_URL, R"({"ranking": [
        {"characterId": 7, "rank": 0, "nickName": "Me"},
        {"characterId": 8, "rank": 1, "nickName": "Bob", "isTodayMatched": true, "languageDivisionServerId": 7}],
        "myRanking": {"characterId": 7, "rank": 0, "nickName": "Me"}})");
    AnswerStatus(IN_SEASON, 5, 0);
    Load();
    EXPECT_FALSE(panel->RandomOpponent().has_value());
    EXPECT_EQ(panel->SortedDataList().size(), 2u);

    // Bob now comes without the mark and is the sole entry, so the random choice has one possible
    // result.
    network->Answer(RANKING_URL, R"({"ranking": [{"characterId": 8, "rank": 1, "nickName": "Bob"}]})");
    Load();
    ASSERT_TRUE(panel->RandomOpponent().has_value());
    EXPECT_EQ(panel->RandomOpponent()->characterId, 8);
}

TEST_F(UIArenaPanelTest, TheRankingShowsEveryRowFromTheTop) {
    // The server counts ranks from 0 and the rows count places from 1, so Bob's rank 0 is place 1
    // and Cyd's rank 1 is place 2.
    network->Answer(RANKING_URL, R"({"ranking": [{"characterId": 8, "rank": 0, "nickName": "Bob"},
        {"characterId": 9, "rank": 1, "nickName": "Cyd"}]})");
    AnswerStatus(IN_SEASON, 5, 0);
    Load();
    std::vector<int> shown;
    for (const UIArenaRankingSlot* row : Node::FindComponents<UIArenaRankingSlot>(Inactive::INCLUDE)) {
        // The search takes in hidden rows and this test then drops those switched off themselves.
        // ActiveSelf ignores the parents, so a row counts even if something above it is hidden.
        if (row->GetNode().ActiveSelf()) {
            shown.push_back(row->Ranking());
        }
    }
    // Looks for the two places among the rows rather than comparing the whole list, because other
    // rows, such as the player's own, may be active too.
    EXPECT_NE(std::ranges::find(shown, 1), shown.end());
    EXPECT_NE(std::ranges::find(shown, 2), shown.end());
}

/// A ranking is a board like any other: a refused one says so, and the rows shown before stay.
TEST_F(UIArenaPanelTest, ARefusedRankingSaysSoAndKeepsTheRowsShown) {
    const auto placesShown = [] {
        std::vector<int> shown;
        for (const UIArenaRankingSlot* row : Node::FindComponents<UIArenaRankingSlot>(Inactive::INCLUDE)) {
            if (row->GetNode().ActiveSelf()) {
                shown.push_back(row->Ranking());
            }
        }
        return shown;
    };
    network->Answer(RANKING_URL, R"({"ranking": [{"characterId": 8, "rank": 0, "nickName": "Bob"}]})");
    AnswerStatus(IN_SEASON, 5, 0);
    Load();
    const std::vector<int> before = placesShown();
    ASSERT_NE(std::ranges::find(before, 1), before.end()) << "Bob in first place";

    // The refusal carries an empty list on purpose: a panel that took the list without looking at
    // the code would clear Bob's row.
    network->Answer(RANKING_URL, R"({"successCode": 3, "ranking": []})");
    Load(false);
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    EXPECT_EQ(placesShown(), before);
    // The rows drawn could be stale, so the list's own count is checked too: the data behind them
    // must still hold Bob.
    EXPECT_EQ(panel->OnGetItemCount(), 1);
}

TEST_F(UIArenaPanelTest, ARefusedStatusSaysSoAndOpensNothingOrKeepsTheWindowInView) {
    constexpr const char* REFUSED = R"({"successCode": 3})";
    // No status has arrived yet, so the refused one leaves the window nothing to show and it must
    // stay off the stack.
    network->Answer(STATUS_URL, REFUSED);
    panel->Open(UIArenaPanel::TabType::WorldArena, true);
    StepSeconds(0.5);
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    EXPECT_FALSE(UIPanelStackManager::Instance().Contains(*panel));

    network->Answer(RANKING_URL, R"({"ranking": []})");
    AnswerStatus(IN_SEASON, 2, 3);
    panel->Open(UIArenaPanel::TabType::WorldArena, true);
    // Five seconds let the first notice go away. The same words are expected again below, and they
    // prove a second notice only if the first is gone.
    StepSeconds(5);
    ASSERT_EQ(LastNotice(), "");
    // The look of the whole panel is kept, so that a change anywhere in it, and not just in the
    // cost, is noticed after the refusal.
    const std::string shown = LookOfPanel(panel->GetNode());
    network->Answer(STATUS_URL, REFUSED);
    Load(false);
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    EXPECT_EQ(CostText(), "2/5");
    EXPECT_EQ(LookOfPanel(panel->GetNode()), shown);
}

TEST_F(UIArenaPanelTest, ARowShowsItsServerRankAndAChallengeOnlyForOthers) {
    UIArenaRankingSlot* row = Node::FindComponent<UIArenaRankingSlot>(Inactive::INCLUDE);
    ASSERT_NE(row, nullptr);
    // Both rows name the same server, so the character id alone makes the difference: 7 is the
    // player, who gets no challenge button, and 8 is someone else. The place is the rank plus one,
    // 0 giving 1 and 4 giving 5.
    row->SetUI({.characterId = 7, .rank = 0, .languageDivisionServerId = 7});
    EXPECT_EQ(row->Ranking(), 1);
    EXPECT_FALSE(row->ChallengeButton()->GetNode().ActiveSelf());
    row->SetUI({.characterId = 8, .rank = 4, .languageDivisionServerId = 7});
    EXPECT_EQ(row->Ranking(), 5);
    EXPECT_TRUE(row->ChallengeButton()->GetNode().ActiveSelf());
}

TEST_F(UIArenaPanelTest, APaidTryShortOfItsPriceOffersTheStoreAndLoadsNobody) {
    // The first paid try costs 10, so 9 is the largest amount that is still too little.
    constexpr int ONE_SHORT = 9;
    const Ref<UIConfirmPopup> question = AskForAPaidTry(ONE_SHORT);
    ASSERT_TRUE(question);
    // The first button confirms. The shortage is found only after that, and must stop the try
    // before the opponent is asked for and before any gem is taken.
    question->BtnList[0]->TargetButton()->clicked.Emit();
    StepSeconds(0.5);
    EXPECT_TRUE(IsTextShown("You don't have enough Red Gem.\nGo to the store to get more Red Gem?"));
    EXPECT_TRUE(network->Sent("/data/common/target/").empty());
    EXPECT_EQ(user->Items().GetItemCount(GameVariables::GemItemId), Decimal(ONE_SHORT));
}

TEST_F(UIArenaPanelTest, APaidTryTappedTwiceLoadsTheOpponentOnce) {
    GameManager* game = Node::Create("Game")->AddComponent<GameManager>();
    Step();
    // Ends the routines the manager began in the step above, so that it is there for the battle's
    // start but runs nothing of its own during the test.
    game->StopAllRoutines();
    const Ref<UIConfirmPopup> question = AskForAPaidTry(100);
    ASSERT_TRUE(question);
    // The spot is worked out while the question is still up, because the second tap falls on the
    // same place of the screen whatever is there by then.
    const Vector2 button = RectTransform::Of(question->BtnList[0]->GetNode()).WorldRect().Center();

    // With no reply coming, the load is still under way at the second tap. The locked input is
    // what has to swallow that tap.
    network->Stall("/data/common/target/");
    for (int tap = 0; tap < 2; ++tap) {
        Input::InjectTap(button);
        StepSeconds(0.5);
        EXPECT_TRUE(InputManager::IsLocked()) << tap;
    }
    EXPECT_EQ(network->Sent("/data/common/target/").size(), 1U);
    // The battle is asked for, and the gems are spent, only once the opponent has arrived; while
    // the load hangs neither may have happened.
    EXPECT_TRUE(network->Sent("/arena/7/battle-start").empty());
    EXPECT_EQ(user->Items().GetItemCount(GameVariables::GemItemId), Decimal(100));
}

TEST_F(UIArenaPanelTest, TheSettlementShowsANoticeAndClosesNoOtherPanel) {
    // This popup stands for a panel that was open beforehand. A settlement that simply closed the
    // top of the stack would take it away, so it has to be still on top at the end.
    Ref<UIArenaRewardInfoPopup> other = PushPanel<UIArenaRewardInfoPopup>();
    AnswerStatus(SETTLING, 5, 0);
    Load();
    UIPanelStackManager& stack = UIPanelStackManager::Instance();
    EXPECT_EQ(stack.GetLastPanel(), other.Get());
    EXPECT_FALSE(stack.Contains(*panel));
    EXPECT_TRUE(IsTextShown("The season is being settled. The next one opens soon."));
}

TEST_F(UIArenaPanelTest, AnOpeningDuringTheSettlementVisitsNoTab) {
    // No panel opens, so the world arena is not seen and its red dot stays for the day.
    const DateTime before = user->Flags().GetWorldArenaVisitTime();
    AnswerStatus(SETTLING, 5, 0);
    panel->Open(UIArenaPanel::TabType::WorldArena, true);
    StepSeconds(0.5);
    EXPECT_FALSE(UIPanelStackManager::Instance().Contains(*panel));
    EXPECT_EQ(user->Flags().GetWorldArenaVisitTime(), before);
}

TEST_F(UIArenaPanelTest, TheRedDotOfALockedWorldArenaStaysHiddenWithoutANotice) {
    // Red dots are turned on first, so that a hidden one tells of the lock and not of the option.
    OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 1);
    // A level far above that of a new save keeps the world arena locked.
    Edit(vantel::VantelStaticData::Get().Shared().arenaConstData, [](auto& arena) { arena.minLevel = 999; });
    // The status never comes, so the tab is never chosen and its own lock notice never shows.
    network->Stall(STATUS_URL);
    panel->Open(UIArenaPanel::TabType::WorldArena, true);
    Step();
    EXPECT_FALSE(panel->GetNode().FindDescendant("worldDot")->ActiveSelf());
    EXPECT_EQ(LastNotice(), "");
}

/// The server arena's news lights the arena button's dot, which opening the arena puts out.
TEST_F(UIArenaPanelTest, OpeningTheArenaPutsOutTheDotThatItsNewsLit) {
    constexpr int64_t ARENA_STAGE = 10030050;
    constexpr int64_t TRAINING_DONE = 36000;
    PlayerRecords& records = user->DatabaseTool_GetUserData();
    // The progress is written straight into the records, without playing the stage or the mission,
    // so that the server arena's news can count.
    records.userStageInfo.LastAdventureStageId = ARENA_STAGE;
    records.hasTrainingMission = true;
    records.curTrainingMission.MissionId = TRAINING_DONE;
    ContentsOpen::SetContentsRedDotState(static_cast<int>(ContentsOpenType::SERVER_ARENA), true);
    // Makes sure that the dot is lit to begin with; otherwise the last expectation would hold even
    // if the opening did nothing.
    ASSERT_TRUE(user->Reddots().ShowReddot(ReddotType::ARENA_CONTENTS_OPEN, true));

    network->Answer(RANKING_URL, R"({"ranking": []})");
    AnswerStatus(IN_SEASON, 5, 3);
    Load();

    EXPECT_FALSE(user->Reddots().ShowReddot(ReddotType::ARENA_CONTENTS_OPEN, true));
}

/// The row that shows a place, among the list's rows.
const UIArenaRankingSlot* RowOfPlace(int ranking) {
    // The player's own row can show the same place as a row of the list, so it is passed over by
    // name. Hidden rows are not searched, and the result is null when no visible row has the
    // place.
    for (const UIArenaRankingSlot* row : Node::FindComponents<UIArenaRankingSlot>()) {
        if (row->Ranking() == ranking && row->GetNode().Name() != "myArenaRankingSlot") {
            return row;
        }
    }
    return nullptr;
}

/// Each load highlights the rows anew; the list reuses its rows, so a highlight goes with the place it marks.
/// Looked at while the last sweep's flash still shows.
TEST_F(UIArenaPanelTest, EachLoadLeavesOneHighlightOnARowOfThePlaceItShows) {
    // Short enough to look while a flash is still on the row; a longer wait would let it fade and
    // the count would prove nothing.
    constexpr double SWEEP_SECONDS = 0.2;
    network->Answer(RANKING_URL, R"({"ranking": [{"characterId": 8, "rank": 0, "nickName": "Bob"},
        {"characterId": 9, "rank": 1, "nickName": "Cyd"}]})");
    AnswerStatus(IN_SEASON, 5, 0);
    Load();
    // The tab choice and the second load come close behind the first load, so a highlight left
    // over from an earlier sweep would show as a second flash on the row.
    panel->SelectTab(UIArenaPanel::TabType::WorldArena);
    StepSeconds(SWEEP_SECONDS);
    Load();
    StepSeconds(SWEEP_SECONDS);
    const UIArenaRankingSlot* first = RowOfPlace(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ShownFlashes(first->GetNode()), 1);

    // The same two rows now show other places, before the sweep reaches them.
    network->Answer(RANKING_URL, R"({"ranking": [{"characterId": 8, "rank": 5, "nickName": "Bob"},
        {"characterId": 9, "rank": 6, "nickName": "Cyd"}]})");
    network->Stall(STATUS_URL);
    (void)panel->AsyncRefreshRankItemSlots();
    StepSeconds(0.5);
    // Ranks 5 and 6 are places 6 and 7, so the row that was first no longer is, and its flash has
    // to go. The player's own row is not passed over here.
    for (const UIArenaRankingSlot* row : Node::FindComponents<UIArenaRankingSlot>()) {
        EXPECT_EQ(ShownFlashes(row->GetNode()), 0) << row->Ranking();
    }
}

/// The server arena claims its rewards before it locks the screen, so the world arena's tab can be chosen
/// while it loads: the tab chosen last is the one shown.
TEST_F(UIArenaPanelTest, TheWorldArenaChosenWhileTheServerArenaLoadsStaysShown) {
    // The server arena's tab has to be open to the player before it can be chosen.
    GrowthSetUps::OpenServerArena();
    AnswerStatus(IN_SEASON, 5, 0);
    Load();
    panel->SelectTab(UIArenaPanel::TabType::ServerArena);
    // Shows that the gap is real: with the input unlocked, the player can reach the other tab at
    // this moment.
    EXPECT_FALSE(InputManager::IsLocked());
    panel->SelectTab(UIArenaPanel::TabType::WorldArena);
    StepSeconds(1);
    // The server arena's load did go on after the tab was left, so the checks below see what its
    // late end does to the window.
    ASSERT_FALSE(network->Sent("/server-arena/7/ranking").empty());
    EXPECT_TRUE(panel->GetNode().FindDescendant("_body")->ActiveInHierarchy());
    // Both arenas have a node called _body. The search from the panel is taken for the world
    // arena's, and the server arena's is looked up under its own root.
    EXPECT_FALSE(
        panel->GetNode().FindDescendant("_serverArena")->FindDescendant("_body")->ActiveInHierarchy());
    // The load that was overtaken must not leave the window looking or counting as busy.
    EXPECT_FALSE(panel->GetNode().FindDescendant("_loadingImg")->ActiveSelf());
    EXPECT_TRUE(panel->LoadEnd());
}

TEST_F(UIArenaPanelTest, TheServerArenaLoadingSaysTheArenaIsLoading) {
    GrowthSetUps::OpenServerArena();
    AnswerStatus(IN_SEASON, 5, 0);
    Load();
    // Holding back the ranking keeps the tab in its loading state for as long as the test looks at
    // it.
    network->Stall("/server-arena/7/ranking");
    panel->SelectTab(UIArenaPanel::TabType::ServerArena);
    StepSeconds(0.5);
    EXPECT_TRUE(panel->GetNode().FindDescendant("_loadingImg")->ActiveInHierarchy());
    EXPECT_TRUE(IsTextShown("Loading the arena…"));
}

TEST_F(UIArenaPanelTest, AJoinRequestTappedTwiceIsSentOnce) {
    constexpr const char* JOIN_URL = "/arena/7/join-request";
    // A player who is not in the season gets the button to apply instead of the ranking; this
    // status therefore says nothing of tries and is written out without AnswerStatus.
    network->Answer(STATUS_URL, "{" + std::string(IN_SEASON) + R"(, "isJoinSeason": false, "isExpelled": true,
        "myInfo": {"tier": 1}})");
    panel->Open(UIArenaPanel::TabType::WorldArena, true);
    StepSeconds(0.5);
    Node* join = panel->GetNode().FindDescendant("_buttonApplication");
    ASSERT_TRUE(join && join->ActiveInHierarchy());
    const Vector2 button = RectTransform::Of(*join).WorldRect().Center();

    // The first request stays unanswered, so the second tap lands while it is still pending and
    // must not send another.
    network->Stall(JOIN_URL);
    for (int tap = 0; tap < 2; ++tap) {
        Input::InjectTap(button);
        StepSeconds(0.5);
    }
    EXPECT_EQ(network->Sent(JOIN_URL).size(), 1U);
}

TEST_F(UIArenaPanelTest, TheOpenWindowFollowsTheStatusThatTheServerGives) {
    network->Answer(RANKING_URL, R"({"ranking": []})");
    AnswerStatus(IN_SEASON, 2, 3);
    // The first step opens the window, the second changes the state and the third gives the window
    // time to follow. The new status is fetched through the player's model and not the panel, so
    // the window has to notice the change by itself.
    ExpectFollowsTheState(
        [&]() -> UIManagedPanel& {
            Load();
            return *panel;
        },
        [&] {
            AnswerStatus(IN_SEASON, 1, 3);
            Await(Player::Arena::AsyncGetArenaStatus());
        },
        [this] { StepSeconds(0.5); });
}

TEST_F(UIArenaPanelTest, AtTheDaysTurnTheOpenWindowShowsTheNewDaysTries) {
    // The clock is set and the timer started before the window opens, because the timer is what
    // notices a new date.
    TimeManager::SetServerTickByDateTime(TimeManager::ServerTimeKstNow());
    TimeManager::Instance().StartInitTimer();
    network->Answer(RANKING_URL, R"({"ranking": []})");
    AnswerStatus(IN_SEASON, 1, 3);
    panel->Open(UIArenaPanel::TabType::WorldArena, true);
    StepSeconds(0.5);
    ASSERT_EQ(CostText(), "1/5");

    // Only the server gives the day's tries again; the open window must ask for them.
    AnswerStatus(IN_SEASON, 5, 3);
    // A whole day is added, so the date changes whatever the hour at which the test runs.
    TimeManager::SetServerTickByDateTime(TimeManager::ServerTimeKstNow().AddDays(1));
    // The clock looks at the date every few seconds while midnight is far.
    StepSeconds(6);
    EXPECT_EQ(CostText(), "5/5");
}

TEST_F(UIArenaPanelTest, TheOpenWorldArenaFollowsTheTriesThatTheServerGives) {
    // The cases cover each way the cost can change: from one free count to a lower one, from the
    // last free try to a price, and from the last paid try to nothing.
    const struct {
        int freeBefore, paidBefore, freeAfter, paidAfter;
    } cases[] = {{2, 3, 1, 3}, {1, 3, 0, 3}, {0, 1, 0, 0}};
    network->Answer(RANKING_URL, R"({"ranking": []})");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.freeAfter << " free, " << c.paidAfter << " paid");
        AnswerStatus(IN_SEASON, c.freeBefore, c.paidBefore);
        ExpectFollowsTheState(
            [&]() -> UIManagedPanel& {
                panel->Open(UIArenaPanel::TabType::WorldArena, true);
                return *panel;
            },
            [&] {
                AnswerStatus(IN_SEASON, c.freeAfter, c.paidAfter);
                Await(Player::Arena::AsyncGetArenaStatus());
            },
            [this] { StepSeconds(0.5); });
    }
}

/// The question of a paid try waits for the player; a day that turns under it gives the free tries back, and
/// the try confirmed then is one of them.
TEST_F(UIArenaPanelTest, APaidTryConfirmedAfterTheDaysTurnTakesTheFreeTryThatCameBack) {
    // Far more than the price of 10, so gems left untouched at the end mean that the try was free
    // and not that it could not be paid.
    constexpr int GEMS = 100;
    Node::Create("Game")->AddComponent<GameManager>();
    Step();
    GameManager::Instance().StopAllRoutines();
    const Ref<UIConfirmPopup> question = AskForAPaidTry(GEMS);
    ASSERT_TRUE(question);

    // The new day's status, as the open window asks for it at the day's turn.
    AnswerStatus(IN_SEASON, 5, 3);
    Await(Player::Arena::AsyncGetArenaStatus());
    // The opponent and the battle's start are both answered, so a confirmed try can run all the
    // way through to where it would be paid for.
    network->Answer("/data/common/target/", ViewOf("Bob"));
    network->Answer("/arena/7/battle-start", "{}");
    // The new status may close the question or leave it up, and both are accepted; it is confirmed
    // only if it can still be seen.
    if (question && question->GetNode().ActiveInHierarchy()) {
        question->BtnList[0]->TargetButton()->clicked.Emit();
    }
    StepSeconds(1);
    EXPECT_EQ(user->Items().GetItemCount(GameVariables::GemItemId), Decimal(GEMS));
    // If the question closed by itself there is no battle to look at here, and the gem count above
    // holds in either case.
    for (const HttpRequest& start : network->Sent("/arena/7/battle-start")) {
        EXPECT_EQ(start.body.find("102"), std::string::npos) << start.body;
    }
}

/// The tab shown is the one visited: the day's turn does not light its dot while the player looks at it.
TEST_F(UIArenaPanelTest, TheWorldArenaShownAtTheDaysTurnLightsNoDotOnItsOwnTab) {
    TimeManager::SetServerTickByDateTime(TimeManager::ServerTimeKstNow());
    TimeManager::Instance().StartInitTimer();
    network->Answer(RANKING_URL, R"({"ranking": []})");
    AnswerStatus(IN_SEASON, 1, 3);
    panel->Open(UIArenaPanel::TabType::WorldArena, true);
    StepSeconds(0.5);
    ASSERT_EQ(panel->NowTab(), UIArenaPanel::TabType::WorldArena);
    // The dot is out before the date changes, so one lit afterwards could come only from the new
    // day.
    ASSERT_FALSE(panel->GetNode().FindDescendant("worldDot")->ActiveSelf());

    TimeManager::SetServerTickByDateTime(TimeManager::ServerTimeKstNow().AddDays(1));
    // The clock looks at the date every few seconds, so the wait has to be longer than one such
    // look.
    StepSeconds(6);
    EXPECT_FALSE(panel->GetNode().FindDescendant("worldDot")->ActiveSelf());
}

/// A window open when the season ends shows what an opening then shows: the settlement's notice, and no
/// ranking whose challenges the server refuses.
TEST_F(UIArenaPanelTest, TheSeasonsEndUnderTheOpenWindowBringsTheSettlement) {
    // Long enough for the window to open in season, half a second after the status, and short
    // enough to run out under it.
    constexpr double SECONDS_TO_THE_END = 2;
    network->Answer(RANKING_URL, R"({"ranking": [{"characterId": 8, "rank": 1, "nickName": "Bob"}]})");
    // Json::Write puts the quotes round each time. The next season is an hour off, so the
    // settlement lasts well beyond the end of the test.
    const std::string season =
        R"("seasonInfo": {"endTime": )" + Json::Write(ServerText(TimeSpan::FromSeconds(SECONDS_TO_THE_END))) +
        R"(, "nextSeasonStartTime": )" + Json::Write(ServerText(TimeSpan::FromHours(1))) + "}";
    AnswerStatus(season, 5, 0);
    panel->Open(UIArenaPanel::TabType::WorldArena, true);
    StepSeconds(0.5);
    ASSERT_TRUE(UIPanelStackManager::Instance().Contains(*panel));

    // Five more seconds pass, so the end is some three seconds behind and the window has had time
    // to act on it.
    StepSeconds(SECONDS_TO_THE_END + 3);
    EXPECT_FALSE(UIPanelStackManager::Instance().Contains(*panel));
    EXPECT_TRUE(IsTextShown("The season is being settled. The next one opens soon."));
}

/// The server arena's view is hidden under the world arena's tab: the end of its day's countdown there loads
/// it again without showing it over the world arena.
TEST_F(UIArenaPanelTest, TheServerArenasCountdownEndingUnderTheWorldArenaLeavesItHidden) {
    constexpr double SECONDS_TO_SETTLEMENT = 2;
    GrowthSetUps::OpenServerArena();
    const auto hours = [](double h) { return Json::Write(ServerText(TimeSpan::FromHours(h))); };
    // The season as a whole settles in 24 hours and the daily one within it in two seconds,
    // written as 2 / 3600 of an hour. The countdown that runs out here is thus the day's, while
    // the season goes on.
    network->Answer("/server-arena/7/recommend", R"({"dailyFreeTryCountLimit": 3})");
    network->Answer("/server-arena/7/ranking",
                    R"({"seasonInfo": {"startTime": )" + hours(-24) + R"(, "endTime": )" + hours(48) +
                        R"(, "settlementStartTime": )" + hours(24) + R"(, "nextSeasonStartTime": )" +
                        hours(72) + R"(, "dailySeasons": [{"startTime": )" + hours(-1) + R"(, "endTime": )" +
                        hours(1) + R"(, "settlementStartTime": )" + hours(SECONDS_TO_SETTLEMENT / 3600) +
                        R"(}]}, "myRanking": {"rank": 3}, "ranking": [{"characterId": 100, "rank": 0}]})");
    AnswerStatus(IN_SEASON, 5, 0);
    panel->Open(UIArenaPanel::TabType::ServerArena, true);
    StepSeconds(1);
    // The node is held by reference across the tab change, since it is the same view that must
    // stay hidden later.
    Node& serverBody = *panel->GetNode().FindDescendant("_serverArena")->FindDescendant("_body");
    ASSERT_TRUE(serverBody.ActiveInHierarchy());
    panel->SelectTab(UIArenaPanel::TabType::WorldArena);
    Step();
    // Hidden before the countdown ends, so a view that shows afterwards was brought back by the
    // reload.
    ASSERT_FALSE(serverBody.ActiveInHierarchy());

    StepSeconds(SECONDS_TO_SETTLEMENT + 2);
    EXPECT_TRUE(panel->GetNode().FindDescendant("_body")->ActiveInHierarchy());
    EXPECT_FALSE(serverBody.ActiveInHierarchy());
}

/// The world arena's settlement is the world arena's alone: the server arena, in season then, still opens,
/// and the world arena's tab, with no red dot to call the player there, says why it stays away.
TEST_F(UIArenaPanelTest, TheServerArenaOpensDuringTheWorldArenasSettlement) {
    GrowthSetUps::OpenServerArena();
    network->Answer("/server-arena/7/recommend", R"({"dailyFreeTryCountLimit": 3})");
    network->Answer("/server-arena/7/ranking", R"({"myRanking": {"rank": 3}, "ranking": []})");
    // The settlement comes in the world arena's status alone; the server arena's replies above say
    // nothing of one.
    AnswerStatus(SETTLING, 5, 0);
    panel->Open(UIArenaPanel::TabType::ServerArena, true);
    StepSeconds(1);
    EXPECT_TRUE(UIPanelStackManager::Instance().Contains(*panel));
    EXPECT_EQ(panel->NowTab(), UIArenaPanel::TabType::ServerArena);
    EXPECT_TRUE(
        panel->GetNode().FindDescendant("_serverArena")->FindDescendant("_body")->ActiveInHierarchy());

    // The dots are turned on only now, so the one on the world arena's tab has its chance to light
    // and stays out because of the settlement.
    OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 1);
    Step();
    EXPECT_FALSE(panel->GetNode().FindDescendant("worldDot")->ActiveSelf()) << "nothing to do there yet";

    // Goes through the tab button's handler, as a player's tap does. The choice is turned down
    // with the notice, and the server arena stays both selected and open.
    panel->OnTabBtnClick(static_cast<int>(UIArenaPanel::TabType::WorldArena));
    Step();
    EXPECT_EQ(panel->NowTab(), UIArenaPanel::TabType::ServerArena);
    EXPECT_TRUE(IsTextShown("The season is being settled. The next one opens soon."));
    EXPECT_TRUE(UIPanelStackManager::Instance().Contains(*panel));
}

/// A server arena ranking that holds only its season, with times this far from now; no next start when none.
std::string ServerSeason(TimeSpan start, TimeSpan end, std::optional<TimeSpan> nextStart) {
    // The object opened here is closed on return, together with the one around it. Times count
    // from the moment of this call and not from the start of the test.
    std::string info = R"({"startTime": )" + Json::Write(ServerText(start)) + R"(, "endTime": )" +
                       Json::Write(ServerText(end));
    if (nextStart) {
        // Without a next start the field is left out altogether rather than written as null.
        info += R"(, "nextSeasonStartTime": )" + Json::Write(ServerText(*nextStart));
    }
    return R"({"seasonInfo": )" + info + "}}";
}

/// The next server arena season begins as this one ends: the main view's icon reads it and stays, as it does
/// after a restart, rather than hiding for as long as the game runs.
TEST_F(UIArenaPanelTest, TheArenaIconReadsTheNextSeasonOnceItsSeasonEnds) {
    constexpr double SECONDS_TO_THE_END = 5;
    const TimeSpan toTheEnd = TimeSpan::FromSeconds(SECONDS_TO_THE_END);
    GrowthSetUps::OpenServerArena();
    // The next season starts at the very moment this one ends, so there is no settlement between
    // them in which the icon ought to hide.
    network->Answer(SERVER_RANKING_URL, ServerSeason(-TimeSpan::FromDays(6), toTheEnd, toTheEnd));
    // Reads the season as the login does, so the icon finds it already known when it is made.
    Await(Player::Arena::AsyncGetServerArenaRanking(0, 0));
    // Scripted ahead of time: the icon's own read at the season's end gets the season that begins
    // then.
    network->Answer(SERVER_RANKING_URL, ServerSeason(toTheEnd, TimeSpan::FromDays(7), std::nullopt));
    UIArenaIcon* icon = ShowArenaIcon();
    ASSERT_NE(icon, nullptr);
    StepSeconds(1);
    ASSERT_TRUE(icon->IsActive());
    // Eleven seconds have gone by in all, well past the end at five, so an icon that kept to the
    // old season would be hidden by now.
    StepSeconds(SECONDS_TO_THE_END + 5);
    EXPECT_TRUE(icon->IsActive()) << "the new season is on";
}

/// Between two seasons the icon stays hidden, and shows once the next season's start has passed, when the
/// server holds it.
TEST_F(UIArenaPanelTest, TheArenaIconWaitsOutTheSettlementAndShowsTheSeasonAfterIt) {
    constexpr double SECONDS_TO_THE_END = 5;
    constexpr double SECONDS_TO_THE_NEXT = 15;
    const TimeSpan toTheEnd = TimeSpan::FromSeconds(SECONDS_TO_THE_END);
    const TimeSpan toTheNext = TimeSpan::FromSeconds(SECONDS_TO_THE_NEXT);
    GrowthSetUps::OpenServerArena();
    const std::string settling = ServerSeason(-TimeSpan::FromDays(6), toTheEnd, toTheNext);
    network->Answer(SERVER_RANKING_URL, settling);
    Await(Player::Arena::AsyncGetServerArenaRanking(0, 0));
    UIArenaIcon* icon = ShowArenaIcon();
    ASSERT_NE(icon, nullptr);
    // At eight seconds the season has been over for three and the next is seven away, so the icon
    // stands in the middle of the settlement.
    StepSeconds(SECONDS_TO_THE_END + 3);
    EXPECT_FALSE(icon->IsActive()) << "the season is being settled";
    EXPECT_EQ(network->Sent(SERVER_RANKING_URL).size(), 2U) << "one read at the season's end";
    // The reply changes only after the read at the season's end, so the icon has to ask once more
    // to learn of the new season.
    network->Answer(SERVER_RANKING_URL, ServerSeason(toTheNext, TimeSpan::FromDays(7), std::nullopt));
    // Ten more seconds bring the total to eighteen, past the start at fifteen that the first reply
    // announced.
    StepSeconds(SECONDS_TO_THE_NEXT - SECONDS_TO_THE_END);
    EXPECT_TRUE(icon->IsActive()) << "the next season is on";
}

/// A server that refuses the season is not asked again each second while the icon is hidden.
TEST_F(UIArenaPanelTest, TheArenaIconAsksARefusingServerForTheSeasonNoMoreThanOnceMore) {
    constexpr double SECONDS_TO_THE_END = 5;
    // A minute is long enough to tell the two apart: asking every second would send about sixty
    // requests, against the three allowed.
    constexpr double SECONDS_AFTER = 60;
    const TimeSpan toTheEnd = TimeSpan::FromSeconds(SECONDS_TO_THE_END);
    GrowthSetUps::OpenServerArena();
    network->Answer(SERVER_RANKING_URL, ServerSeason(-TimeSpan::FromDays(6), toTheEnd, toTheEnd));
    Await(Player::Arena::AsyncGetServerArenaRanking(0, 0));
    // The refusal begins after the first read, so the icon knows when its season ends but cannot
    // learn what follows, and stays hidden.
    network->Answer(SERVER_RANKING_URL, R"({"successCode": 3})");
    UIArenaIcon* icon = ShowArenaIcon();
    ASSERT_NE(icon, nullptr);
    StepSeconds(SECONDS_TO_THE_END + SECONDS_AFTER);
    EXPECT_FALSE(icon->IsActive());
    EXPECT_LE(network->Sent(SERVER_RANKING_URL).size(), 3U) << "the login's read and at most two at the end";
}

}  // namespace
}  // namespace ember
