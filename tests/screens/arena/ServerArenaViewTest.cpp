/*
 * Checks the server arena's main view, its reward and record popups and the sharing of fights over
 * a scripted server. The ranking answer carries the season's times, and Ranking writes them
 * relative to the present, so a test chooses the phase by the signs of a few hours and crosses an
 * edge by stepping the clock. Load scripts that answer, awaits the refresh of a page and steps
 * until the view has settled. Many tests keep a view or popup open through a change and expect
 * what a fresh opening would show. Records are tested for both arenas because one popup lists
 * them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "battle/GameManager.h"
#include "core/input/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "core/states/StateChanges.h"
#include "core/time/TimeLeft.h"
#include "core/time/TimeManager.h"
#include "engine/json/Json.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/account/AccountRules.h"
#include "screens/arena/UIArenaRankingSlot.h"
#include "screens/arena/UIArenaRecordListPopup.h"
#include "screens/arena/UIArenaResultPopup.h"
#include "screens/arena/UIServerArena.h"
#include "screens/arena/UIServerArenaRankingSlot.h"
#include "screens/arena/UIServerArenaRewardInfoPopup.h"
#include "screens/arena/UIServerArenaSelectPopup.h"
#include "screens/arena/UIpvpSharingPopup.h"
#include "screens/arena/ViewArenaRecordSlot.h"
#include "tests/support/Flashes.h"
#include "tests/support/FollowsTheState.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/controls/UIButton.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopup.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

constexpr const char* RANKING_URL = "/server-arena/7/ranking";
constexpr const char* RECORD_URL = "/server-arena/7/battle/record";
constexpr const char* WORLD_RECORD_URL = "/arena/7/match-record";
constexpr const char* SETTLING = "The day's results are being settled. Please come back shortly.";
constexpr const char* CLOSED = "The server arena is closed right now.";
constexpr const char* ALREADY_SHARED = "You have already shared this fight there.";
constexpr const char* SHARED = "The fight was shared.";
constexpr const char* NOT_SHARED = "The fight could not be shared.";
constexpr const char* REFUSED = "That did not go through. Please try again.";
constexpr const char* NO_RECORDS = "No records yet.";
constexpr const char* CHAT_SEND_URL = "/chat/7/send";
constexpr double ANSWER_SECONDS = 1;

/// A Korean time as the server writes it, in UTC.
std::string ServerText(TimeSpan fromNow) {
    return (TimeManager::ServerTimeKstNow() + fromNow - TimeSpan::FromHours(9)).ToString("o");
}

// Negative hours lie in the past: Hours(-1) is an hour ago.
std::string Hours(double hours) {
    return ServerText(TimeSpan::FromHours(hours));
}

/// A season around now: its day ends in `dayEnd` hours and settles at `dailySettlement` hours from now, the
/// season settles at `seasonSettlement`.
std::string Ranking(double dailySettlement, double seasonSettlement, int rows, double dayEnd = 1) {
    // The season runs from 24 hours ago to 48 hours ahead and the next starts at 72. Ranking(1,
    // -1, 3) is thus past the season's settlement, Ranking(-1, 24, 3) past the day's only, and
    // Ranking(0.5, 24, 3) before both.
    std::string ranking;
    for (int rank = 0; rank < rows; ++rank) {
        // Ranks count from zero and each characterId is 100 + rank, so the leader is character 100
        // with rank 0.
        ranking += (rank ? "," : "") + std::string(R"({"characterId": )") + std::to_string(100 + rank) +
                   R"(, "nickname": "P)" + std::to_string(rank) + R"(", "rank": )" + std::to_string(rank) +
                   "}";
    }
    return R"({"seasonInfo": {"startTime": )" + Json::Write(Hours(-24)) + R"(, "endTime": )" +
           Json::Write(Hours(48)) + R"(, "settlementStartTime": )" + Json::Write(Hours(seasonSettlement)) +
           R"(, "nextSeasonStartTime": )" + Json::Write(Hours(72)) + R"(, "dailySeasons": [{"startTime": )" +
           Json::Write(Hours(-1)) + R"(, "endTime": )" + Json::Write(Hours(dayEnd)) +
           R"(, "settlementStartTime": )" + Json::Write(Hours(dailySettlement)) +
           R"(}]}, "myRanking": {"rank": 3}, "ranking": [)" + ranking + "]}";
}

class ServerArenaViewTest : public SessionTest {
protected:
    ServerArenaViewTest() {
        // The reward bands leave a gap on purpose: place 0 alone, places 3 to 9, then 10 and
        // beyond with an open end written as -1.
        UseShippedTables({.shared = {
                              {"serverArenaDailyRankingRewardData",
                               R"([{"id": 0, "mailBundleId": 21, "minRank": 0, "maxRank": 0},
                {"id": 1, "mailBundleId": 22, "minRank": 3, "maxRank": 9},
                {"id": 2, "mailBundleId": 23, "minRank": 10, "maxRank": -1}])"},
                          }});
        MakePopupManagers();
        Make<ResourceManager>();
        Step();
        // A refresh of the view also asks for the recommendation, which gives the free tries.
        // Without an accepted answer for it, pages do not load, as the refused reload test shows.
        network->Answer("/server-arena/7/recommend", R"({"dailyFreeTryCountLimit": 3})");
        view = Templates::Instantiate<UIServerArena>("UIServerArena",
                                                     &UIPanelStackManager::Instance().GetNode());
    }

    void Load(const std::string& ranking, int page = 0) {
        network->Answer(RANKING_URL, ranking);
        // Awaiting covers the refresh itself; the extra second lets whatever it starts in the view
        // finish before the test looks.
        Await(view->AsyncRefreshPage(page));
        StepSeconds(ANSWER_SECONDS);
    }

    /// The server arena's records, one attack won against Wolf5 an hour ago.
    Ref<UIArenaRecordListPopup> OpenRecordsOfAWin() {
        network->Answer(RECORD_URL, R"({"record": [{"isWin": true, "isAttacker": true, "startTime": ")" +
                                        Hours(-1) + R"(", "opponentProfile": {"nickName": "Wolf5"}}]})");
        Ref<UIArenaRecordListPopup> popup = PushPanel<UIArenaRecordListPopup>();
        popup->SetUI(true);
        StepSeconds(ANSWER_SECONDS);
        return popup;
    }

    static bool IsPanelOpen(UIManagedPanel* panel) {
        // Get may give null for a panel, which counts as not open.
        return panel && UIPanelStackManager::Instance().Contains(*panel);
    }

    Ref<UserInfoManager> user = Make<UserInfoManager>();
    UIServerArena* view = nullptr;
};

TEST_F(ServerArenaViewTest, TheEnterButtonFollowsThePhaseOfTheSeason) {
    const struct {
        const char* name;
        std::string ranking;
        const char* notice;
    } cases[] = {
        {"season closed", R"({"successCode": 4})", CLOSED},
        {"between seasons", Ranking(1, -1, 3), SETTLING},
        {"daily settlement", Ranking(-1, 24, 3), SETTLING},
        {"in season", Ranking(0.5, 24, 3), nullptr},
    };
    // The refused answer has no season at all and still counts as loaded, so the button can
    // explain itself. Only the last case, where neither settlement has come, opens the opponents.
    for (const auto& c : cases) {
        Load(c.ranking);
        EXPECT_TRUE(view->LoadEnd()) << c.name;
        view->EnterBtn().clicked.Emit();
        Step();
        if (c.notice) {
            EXPECT_TRUE(UITest::IsTextShown(c.notice)) << c.name;
            EXPECT_FALSE(IsPanelOpen(UIManagedPanel::Get<UIServerArenaSelectPopup>())) << c.name;
        } else {
            EXPECT_TRUE(IsPanelOpen(UIManagedPanel::Get<UIServerArenaSelectPopup>())) << c.name;
        }
        // Clears the opponents' popup so that the next case does not find it open.
        UIPanelStackManager::Instance().PopPanelAll();
        Step();
    }
}

/// The view in season when the day's settlement comes shows the settlement, as a view opened then would.
TEST_F(ServerArenaViewTest, TheEndOfTheDaysCountdownBringsTheSettlement) {
    // Ranking takes hours, so three seconds are passed as 3 / 3600.
    constexpr double SECONDS_TO_SETTLEMENT = 3;
    Load(Ranking(SECONDS_TO_SETTLEMENT / 3600, 24, 3));
    // Makes sure that the view starts in season; otherwise the checks below would pass without any
    // change.
    ASSERT_TRUE(view->GetNode().FindDescendant("_freeCntGroup")->ActiveInHierarchy());

    // The scripted ranking stays the same and only the clock passes its settlement time. Two more
    // answer times leave room for the view to load again.
    StepSeconds(SECONDS_TO_SETTLEMENT + 2 * ANSWER_SECONDS);
    EXPECT_FALSE(view->GetNode().FindDescendant("_freeCntGroup")->ActiveInHierarchy());
    EXPECT_FALSE(view->GetNode().FindDescendant("dailyTime")->ActiveInHierarchy());
    view->EnterBtn().clicked.Emit();
    Step();
    EXPECT_TRUE(UITest::IsTextShown(SETTLING));
    EXPECT_FALSE(IsPanelOpen(UIManagedPanel::Get<UIServerArenaSelectPopup>()));
}

/// Opponents cannot be chosen while the day settles: the open popup leaves with it, as none would open then.
TEST_F(ServerArenaViewTest, TheOpponentsOpenAtTheDaysSettlementCloseOverTheSettlingView) {
    constexpr double SECONDS_TO_SETTLEMENT = 3;
    Load(Ranking(SECONDS_TO_SETTLEMENT / 3600, 24, 3));
    view->EnterBtn().clicked.Emit();
    StepSeconds(ANSWER_SECONDS);
    // The popup must really be open before the settlement, or its closing would prove nothing.
    ASSERT_TRUE(IsPanelOpen(UIManagedPanel::Get<UIServerArenaSelectPopup>()));

    StepSeconds(SECONDS_TO_SETTLEMENT + 2 * ANSWER_SECONDS);
    EXPECT_FALSE(IsPanelOpen(UIManagedPanel::Get<UIServerArenaSelectPopup>()));
    EXPECT_FALSE(view->GetNode().FindDescendant("_freeCntGroup")->ActiveInHierarchy());
}

/// The day's settlement ends with the day: the view open then shows the new day, as a view opened then would.
TEST_F(ServerArenaViewTest, TheEndOfTheDaysSettlementBringsTheNewDay) {
    constexpr double SECONDS_TO_THE_NEW_DAY = 3;
    // One text serves as the end of the first day and the start of the second, so no gap lies
    // between them.
    const std::string newDay = Json::Write(ServerText(TimeSpan::FromSeconds(SECONDS_TO_THE_NEW_DAY)));
    // Written by hand because Ranking gives only one day. The first day began 23 hours ago and has
    // been settling for half an hour; the second runs for 24 hours and settles half an hour before
    // its end.
    Load(R"({"seasonInfo": {"startTime": )" + Json::Write(Hours(-24)) + R"(, "endTime": )" +
         Json::Write(Hours(48)) + R"(, "settlementStartTime": )" + Json::Write(Hours(24)) +
         R"(, "nextSeasonStartTime": )" + Json::Write(Hours(72)) + R"(, "dailySeasons": [{"startTime": )" +
         Json::Write(Hours(-23)) + R"(, "endTime": )" + newDay + R"(, "settlementStartTime": )" +
         Json::Write(Hours(-0.5)) + R"(}, {"startTime": )" + newDay + R"(, "endTime": )" +
         Json::Write(Hours(24)) + R"(, "settlementStartTime": )" + Json::Write(Hours(23.5)) +
         R"(}]}, "myRanking": {"rank": 3},
         "ranking": [{"characterId": 100, "rank": 0}]})");
    ASSERT_FALSE(view->GetNode().FindDescendant("_freeCntGroup")->ActiveInHierarchy()) << "settling";

    // Steps three seconds to the new day and two more for the reload that follows.
    StepSeconds(SECONDS_TO_THE_NEW_DAY + 2 * ANSWER_SECONDS);
    EXPECT_TRUE(view->GetNode().FindDescendant("_freeCntGroup")->ActiveInHierarchy());
    EXPECT_TRUE(view->GetNode().FindDescendant("dailyTime")->ActiveInHierarchy());
    view->EnterBtn().clicked.Emit();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_FALSE(UITest::IsTextShown(SETTLING));
    EXPECT_TRUE(IsPanelOpen(UIManagedPanel::Get<UIServerArenaSelectPopup>()));
}

/// While the day settles the pages still turn: the label names the page whose rows are shown, and the next
/// page after it is the one asked for.
TEST_F(ServerArenaViewTest, DuringTheDaysSettlementThePageLabelNamesTheRowsShown) {
    // Built without rows so that the ranks 10 to 19 of the second page can be put in; Ranking
    // itself numbers from 0.
    std::string secondPage = Ranking(-1, 24, 0);
    std::string rows;
    for (int rank = 10; rank < 20; ++rank) {
        rows += (rows.empty() ? "" : ",") + std::string(R"({"characterId": )") + std::to_string(100 + rank) +
                R"(, "rank": )" + std::to_string(rank) + "}";
    }
    // The ranking is the last array of the answer, so the last "[]" is the empty list of rows.
    secondPage.replace(secondPage.rfind("[]"), 2, "[" + rows + "]");
    network->Answer(RANKING_URL, secondPage);
    view->Show({});  // binds the page buttons, as the arena's tab does
    Load(secondPage, 1);
    ASSERT_EQ(view->RankingDataList().at(0).rank, 10) << "the rows of the second page";
    // Pages count from zero inside and from one on the label, so page 1 reads "2".
    EXPECT_EQ(view->GetNode().FindDescendant("_pageText")->GetComponent<Text>()->GetText(), "2");
    view->GetNode().FindDescendant("_pageNextBtn")->GetComponent<Button>()->clicked.Emit();
    StepSeconds(ANSWER_SECONDS);
    // The next page is page 2, and with ten rows to a page it starts at 20. A view that had lost
    // its page would ask for another start.
    EXPECT_NE(network->Sent(RANKING_URL).back().url.find("start=20"), std::string::npos);
}

/// Between seasons the panel says when the next one opens: the time stands where its sentence points.
TEST_F(ServerArenaViewTest, BetweenSeasonsThePanelShowsWhenTheNextOneOpens) {
    Load(Ranking(1, -1, 3));
    const Node& between = *view->GetNode().FindDescendant("_seasonWarp");
    ASSERT_TRUE(between.ActiveInHierarchy());
    // Looks at each text that is visible in the panel, whatever its name, so an empty label left
    // beside the time is caught too.
    for (const Text* text : between.GetComponentsInChildren<Text>()) {
        if (text->GetNode().ActiveInHierarchy()) {
            EXPECT_NE(text->GetText(), "") << text->GetNode().Name();
        }
    }
}

TEST_F(ServerArenaViewTest, TheFreeTriesLeftAreGrouped) {
    // Replaces the fixture's answer before the load: 1500 tries less 300 used leaves 1,200.
    network->Answer("/server-arena/7/recommend",
                    R"({"dailyFreeTryCountLimit": 1500, "dailyFreeTryCount": 300})");
    Load(Ranking(0.5, 24, 3));
    EXPECT_EQ(view->GetNode().FindDescendant("_freeCntText")->GetComponent<Text>()->GetText(), "1,200/1,500");
}

/// A list reuses its rows: a row keeps one highlight, and only while it shows the place that it marks.
TEST_F(ServerArenaViewTest, ARowKeepsOneHighlightAndDropsItForAnotherPlace) {
    Load(Ranking(0.5, 24, 3));
    // The player's own slot stands in for a list row, since it has the same component and is at
    // hand without scrolling.
    UIServerArenaRankingSlot* row =
        view->GetNode().FindDescendant("myRankingSlot")->GetComponent<UIServerArenaRankingSlot>();
    row->SetUI({.characterId = 100, .rank = 0});
    // The second call comes while the first highlight is still on and must not add another.
    row->ShowFx();
    row->ShowFx();
    EXPECT_EQ(ShownFlashes(row->GetNode()), 1) << "shown twice";
    // Binding the row to another place drops the highlight; a row used again would otherwise mark
    // the wrong player.
    row->SetUI({.characterId = 105, .rank = 5});
    EXPECT_EQ(ShownFlashes(row->GetNode()), 0) << "another place";
    row->ShowFx();
    row->SetDefaultUI();
    EXPECT_EQ(ShownFlashes(row->GetNode()), 0) << "the player's own, unranked";
}

/// Either arena's row of the player without a place shows the player as the player is now, as a fresh opening
/// would; a row of a place keeps the server's.
TEST_F(ServerArenaViewTest, ThePlayersOwnRowWithoutAPlaceFollowsThePlayer) {
    Load(Ranking(0.5, 24, 3));
    Node& parent = view->GetNode();
    UIServerArenaRankingSlot* serverRow =
        parent.FindDescendant("myRankingSlot")->GetComponent<UIServerArenaRankingSlot>();
    UIArenaRankingSlot* worldRow = Templates::Instantiate<UIArenaRankingSlot>("UIArenaRankingSlot", &parent);
    // Takes the type that both arenas' rows share, so one reader serves both.
    const auto nameOf = [](const UIArenaPlaceSlot& row) {
        return row.GetNode().FindDescendant("NameText")->GetComponent<Text>()->GetText();
    };
    // The first name is set and drawn before the change, so the rows have an old name to replace.
    user->Account().SetUserName("Gore6742");
    serverRow->SetDefaultUI();
    worldRow->SetDefaultUI();
    Step();

    user->Account().SetUserName("Wolf5");
    // Announces that the state has changed; the rows redraw on the next step without another
    // SetDefaultUI.
    StateChanges::Note();
    Step();
    EXPECT_EQ(nameOf(*serverRow), "Wolf5");
    EXPECT_EQ(nameOf(*worldRow), "Wolf5");

    // Bound to a place, the same row must ignore the player's name at the next change and keep
    // "P0" from the server.
    serverRow->SetUI({.characterId = 100, .nickname = "P0", .rank = 0});
    StateChanges::Note();
    Step();
    EXPECT_EQ(nameOf(*serverRow), "P0") << "a place is the server's";
}

/// The reveal lights each row for a moment, as a wave down the list; it does not stay on.
TEST_F(ServerArenaViewTest, ARowsHighlightPassesAfterAMoment) {
    constexpr double PAST_THE_FLASH_SECONDS = 2;
    Load(Ranking(0.5, 24, 3));
    UIServerArenaRankingSlot* row =
        view->GetNode().FindDescendant("myRankingSlot")->GetComponent<UIServerArenaRankingSlot>();
    row->SetUI({.characterId = 100, .rank = 0});
    row->ShowFx();
    // Asserted before waiting, so that a highlight that never came on cannot pass for one that
    // went out.
    ASSERT_EQ(ShownFlashes(row->GetNode()), 1);
    StepSeconds(PAST_THE_FLASH_SECONDS);
    EXPECT_EQ(ShownFlashes(row->GetNode()), 0);
}

TEST_F(ServerArenaViewTest, APageWithoutRowsKeepsThePageShownAndPageZeroHasNoPrevious) {
    Load(Ranking(0.5, 24, 10));
    ASSERT_EQ(view->RankingDataList().size(), 10u);
    const size_t asked = network->Sent(RANKING_URL).size();
    // A page below zero must be turned down before any request, hence the comparison with the
    // count taken earlier.
    view->ShowPage(-1);
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(network->Sent(RANKING_URL).size(), asked);

    // Page 1 is asked for, as start=10 below proves, but comes back without rows. The view then
    // stays on page 0 with its ten rows instead of showing an empty list.
    Load(Ranking(0.5, 24, 0), 1);
    EXPECT_EQ(view->NowPage(), 0);
    EXPECT_EQ(view->RankingDataList().size(), 10u);
    EXPECT_NE(network->Sent(RANKING_URL).back().url.find("start=10"), std::string::npos);
}

TEST_F(ServerArenaViewTest, ARefusedReloadSaysSoAndKeepsThePageInView) {
    Load(Ranking(0.5, 24, 10));
    ASSERT_TRUE(view->LoadEnd());
    const size_t asked = network->Sent(RANKING_URL).size();
    // Refuses the recommendation and not the ranking: the page turn fails on its first request, so
    // no ranking request may follow it.
    network->Answer("/server-arena/7/recommend", R"({"successCode": 3})");
    view->ShowPage(1);
    StepSeconds(ANSWER_SECONDS);
    EXPECT_TRUE(UITest::IsTextShown(REFUSED));
    EXPECT_EQ(network->Sent(RANKING_URL).size(), asked) << "the page in view is not asked for again";
    // The page number moves only with a successful load, so the label and the rows still belong
    // together after the refusal.
    EXPECT_EQ(view->NowPage(), 0);
    EXPECT_EQ(view->RankingDataList().size(), 10u);
    EXPECT_TRUE(view->LoadEnd());
}

/// A medal names one place: every place that earns a medal has a row of its own, on both tabs.
TEST_F(ServerArenaViewTest, EachMedalPlaceOfTheShippedRewardsHasItsOwnRow) {
    constexpr const char* MEDALS[] = {"gold", "silver", "bronze"};
    // Puts the shipped reward rows back in place of the fixture's three bands, since this test is
    // about the shipped data.
    UseShippedTables({.clientTables = false});
    Ref<UIServerArenaRewardInfoPopup> popup = PushPanel<UIServerArenaRewardInfoPopup>();
    // No place is given, so the rows are checked without a rank of the player's own.
    popup->SetUI(-1);
    for (const auto tab :
         {UIServerArenaRewardInfoPopup::TabType::Daily, UIServerArenaRewardInfoPopup::TabType::Season}) {
        popup->SelectTab(tab);
        Step();
        for (const char* medal : MEDALS) {
            int rows = 0;
            for (const UIServerArenaRewardInfoPopupSlot* row :
                 popup->GetNode().GetComponentsInChildren<UIServerArenaRewardInfoPopupSlot>()) {
                // Reads the medal's own switch and not its visibility, so rows that are hidden for
                // other reasons still count as they are set.
                rows += row->GetNode().FindDescendant(medal)->ActiveSelf() ? 1 : 0;
            }
            EXPECT_EQ(rows, 1) << medal << " on tab " << static_cast<int>(tab);
        }
    }
}

/// The arena's times come again with each page; the open popup counts to the end that they give now.
TEST_F(ServerArenaViewTest, TheOpenRewardPopupCountsToTheDaysEndAsAFreshOpeningWould) {
    constexpr int RANK = 3;
    constexpr double LATER_DAY_END = 5;
    Load(Ranking(0.5, 24, 1));
    const auto open = [this] {
        PushPanel<UIServerArenaRewardInfoPopup>()->SetUI(RANK);
        Step();
    };
    const auto countdown = [] {
        const Node& popup = UIManagedPanel::Get<UIServerArenaRewardInfoPopup>()->GetNode();
        return popup.FindDescendant("_remainTime")->GetComponent<Text>()->GetText();
    };
    open();

    // Moves the day's end from 1 to 5 hours ahead, and its settlement to 4.5, while the popup is
    // open.
    Load(Ranking(LATER_DAY_END - 0.5, 24, 1, LATER_DAY_END));
    // Read before the popup closes; the fresh opening below gives the text to compare with.
    const std::string shown = countdown();
    PopPanel();
    open();
    EXPECT_EQ(shown, countdown());
}

TEST_F(ServerArenaViewTest, APlaceEarnsTheFirstBandThatHoldsItAsTheServerPaysIt) {
    using Tab = UIServerArenaRewardInfoPopup::TabType;
    // Places 1 and 2 lie in no band and before the open one: the server pays them nothing.
    const struct {
        int rank;
        int bundle;
    } cases[] = {{-1, -1}, {0, 21}, {1, -1}, {2, -1}, {3, 22}, {9, 22}, {10, 23}, {500, 23}};
    // Place 3 falls in the band 3 to 9 and earns bundle 22, place 9 is still inside it, and 10 and
    // 500 fall in the open band. A rank of -1 means no place and earns nothing.
    for (const auto& c : cases) {
        EXPECT_EQ(UIServerArenaRewardInfoPopup::RewardBundleOf(Tab::Daily, c.rank), c.bundle) << c.rank;
    }
    // A tab outside the enum has no reward table and gives -1, the same as a place without a
    // reward.
    EXPECT_EQ(UIServerArenaRewardInfoPopup::RewardBundleOf(static_cast<Tab>(7), 3), -1);
}

TEST_F(ServerArenaViewTest, ADefenceLostShowsTheOpponentLeftAsWinnerAndARowSharesOnceUntilRebound) {
    // A lost defence with different start and end times: 5 and 2 hours ago. The two point changes
    // differ only in sign, so each side can be told from the other.
    network->Answer(RECORD_URL, R"({"record": [{"isWin": false, "isAttacker": false, "startTime": ")" +
                                    Hours(-5) + R"(", "endTime": ")" + Hours(-2) + R"(",
        "myProfile": {"pointChange": -12}, "opponentProfile": {"nickName": "Wolf5", "pointChange": 12}}]})");
    Ref<UIArenaRecordListPopup> popup = PushPanel<UIArenaRecordListPopup>();
    popup->SetUI(true);
    StepSeconds(ANSWER_SECONDS);
    ASSERT_EQ(popup->Records().size(), 1u);
    EXPECT_TRUE(UITest::IsTextShown("Wolf5"));
    EXPECT_TRUE(UITest::IsTextShown("(+12)"));
    EXPECT_TRUE(UITest::IsTextShown("(-12)"));
    // Formatted by the helper that tells ages, so the expectation does not depend on the wording.
    // The start, 5 hours ago, would give another text.
    const std::string twoHoursAgo =
        KvUtill::GetLastUpdateStateString(TimeManager::ServerTimeKstNow() - TimeSpan::FromHours(2));
    EXPECT_TRUE(UITest::IsTextShown(twoHoursAgo)) << "a defence is dated from its end";

    ViewArenaRecordSlot* row = Node::FindComponents<ViewArenaRecordSlot>().at(0);
    network->Answer(CHAT_SEND_URL, R"({"successCode": 0, "message": "{}"})");
    // The first round asks, is agreed to and sends. In the second the row is already marked as
    // shared, so a notice comes in place of the question.
    for (int share = 0; share < 2; ++share) {
        popup->OnClickServerSharing(popup->Records()[0], *row);
        Step();
        if (const Ref<UIConfirmPopup> question = UIConfirmPopupManager::GetNowConfirmPopup()) {
            question->BtnList[0]->TargetButton()->clicked.Emit();
            StepSeconds(ANSWER_SECONDS);
        }
    }
    EXPECT_TRUE(row->IsServerSharing);
    EXPECT_TRUE(UITest::IsTextShown(ALREADY_SHARED));

    // Drawing the list again binds the row anew and clears its mark, because a row may then show
    // another fight.
    popup->RefreshUI();
    EXPECT_FALSE(row->IsServerSharing) << "a rebound row can share again";
}

/// A defence shared tells the chat who challenged whom: the opponent attacked, the player defended.
TEST_F(ServerArenaViewTest, ADefenceSharedNamesTheOpponentAsTheChallenger) {
    user->Account().SetUserName("Gore6742");
    network->Answer(RECORD_URL, R"({"record": [{"isWin": false, "isAttacker": false, "startTime": ")" +
                                    Hours(-5) + R"(", "endTime": ")" + Hours(-2) + R"(",
        "opponentProfile": {"nickName": "Wolf5"}}]})");
    Ref<UIArenaRecordListPopup> popup = PushPanel<UIArenaRecordListPopup>();
    popup->SetUI(true);
    StepSeconds(ANSWER_SECONDS);
    ASSERT_EQ(popup->Records().size(), 1u);
    network->Answer(CHAT_SEND_URL, R"({"successCode": 0, "message": "{}"})");
    popup->OnClickServerSharing(popup->Records()[0], *Node::FindComponents<ViewArenaRecordSlot>().at(0));
    Step();
    const Ref<UIConfirmPopup> question = UIConfirmPopupManager::GetNowConfirmPopup();
    ASSERT_TRUE(question);
    question->BtnList[0]->TargetButton()->clicked.Emit();
    StepSeconds(ANSWER_SECONDS);
    const std::vector<HttpRequest> sent = network->Sent(CHAT_SEND_URL);
    ASSERT_EQ(sent.size(), 1u);
    // The body names the challenger, then the defender, then Wolf5 once more, who won since isWin
    // is false.
    EXPECT_NE(sent[0].body.find("Wolf5,Gore6742,Wolf5"), std::string::npos) << sent[0].body;
}

/// Each side's points read green with a plus from nothing up, red below, and only a change wears an arrow.
TEST_F(ServerArenaViewTest, EachSidesPointsWearTheColourAndTheArrowOfTheirChange) {
    std::string rows;
    // One row each for a loss, no change and a gain; the opponent gets the opposite number, so
    // both sides meet both signs.
    for (const int change : {-12, 0, 7}) {
        rows += (rows.empty() ? "" : ",") + std::string(R"({"isAttacker": true, "startTime": ")") +
                Hours(-1) + R"(", "myProfile": {"pointChange": )" + std::to_string(change) +
                R"(}, "opponentProfile": {"nickName": "Wolf5", "pointChange": )" + std::to_string(-change) +
                "}}";
    }
    network->Answer(RECORD_URL, R"({"record": [)" + rows + "]}");
    PushPanel<UIArenaRecordListPopup>()->SetUI(true);
    StepSeconds(ANSWER_SECONDS);

    // The score, then whether the up and the down arrow show, of each side.
    std::set<std::string> sides;
    // Three rows give six sides, but the two sides of the unchanged fight read the same and fall
    // together in the set. That leaves the five texts expected below, in which nothing depends on
    // the order of the rows.
    for (const ViewArenaRecordSlot* row : Node::FindComponents<ViewArenaRecordSlot>()) {
        const Node& node = row->GetNode();
        for (const std::string side : {"Left", "Right"}) {
            sides.insert(node.FindDescendant("_text" + side + "Score")->GetComponent<Text>()->GetText() +
                         " " + (node.FindDescendant("_go" + side + "UpImage")->ActiveSelf() ? "up" : "-") +
                         " " +
                         (node.FindDescendant("_go" + side + "DownImage")->ActiveSelf() ? "down" : "-"));
        }
    }
    EXPECT_EQ(sides,
              (std::set<std::string>{"<color=#D55F63>(-12)</color> - down", "<color=#06EC72>(+0)</color> - -",
                                     "<color=#06EC72>(+7)</color> up -", "<color=#D55F63>(-7)</color> - down",
                                     "<color=#06EC72>(+12)</color> up -"}));
}

/// The one popup lists both arenas' records: the server arena's fights never pass for the world arena's.
TEST_F(ServerArenaViewTest, RefusedWorldArenaRecordsSaySoAndShowNoServerArenaFight) {
    // Leaves a server arena fight in the popup's rows, which must not show through when the popup
    // opens for the other arena.
    OpenRecordsOfAWin();
    PopPanel();
    Step();

    network->Answer(WORLD_RECORD_URL, R"({"successCode": 5})");
    Ref<UIArenaRecordListPopup> popup = PushPanel<UIArenaRecordListPopup>();
    popup->SetUI(false);
    // A single step, before the answer comes, catches the old row in the time when the new records
    // are still loading.
    Step();
    EXPECT_FALSE(UITest::IsTextShown("Wolf5")) << "while the world arena's records load";
    StepSeconds(ANSWER_SECONDS);
    EXPECT_FALSE(UITest::IsTextShown("Wolf5"));
    EXPECT_TRUE(UITest::IsTextShown(REFUSED));
    // Rows it never got would read as a player without fights: it closes, as the battle field's lists do.
    EXPECT_FALSE(UITest::IsTextShown(NO_RECORDS));
    EXPECT_FALSE(IsPanelOpen(popup.Get()));
}

/// Records asked for by an opening that was left come to nothing in the next one.
TEST_F(ServerArenaViewTest, RecordsThatComeAfterTheListWasLeftStayOutOfItsNextOpening) {
    network->Answer(WORLD_RECORD_URL, R"({"records": [{"isWin": true, "isAttacker": true, "startTime": ")" +
                                          Hours(-1) + R"(", "opponentProfile": {"nickName": "Wolf5"}}]})");
    Ref<UIArenaRecordListPopup> popup = PushPanel<UIArenaRecordListPopup>();
    popup->SetUI(false);
    // Leaves the popup right after the request went out and before its answer is taken in.
    PopPanel();
    // The second opening is refused, so any record found afterwards can only have come from the
    // first request.
    network->Answer(RECORD_URL, R"({"successCode": 5})");
    PushPanel<UIArenaRecordListPopup>()->SetUI(true);
    StepSeconds(ANSWER_SECONDS);

    EXPECT_TRUE(popup->Records().empty());
    EXPECT_FALSE(UITest::IsTextShown("Wolf5"));
}

/// Attacks of one arena fought `ages` ago, as its records answer them.
std::string AttacksAgo(bool isServerArena, const std::vector<TimeSpan>& ages) {
    std::string rows;
    for (const TimeSpan age : ages) {
        rows += (rows.empty() ? "" : ",") +
                std::string(R"({"isWin": true, "isAttacker": true, "startTime": ")") + ServerText(-age) +
                R"(", "opponentProfile": {"nickName": "Wolf5"}})";
    }
    // The two arenas name their lists differently, "record" for the server arena and "records" for
    // the world arena. With the wrong key the list would stay empty.
    return std::string(R"({")") + (isServerArena ? "record" : "records") + R"(": [)" + rows + "]}";
}

std::vector<std::string> ShownAges() {
    std::vector<std::string> ages;
    for (const ViewArenaRecordSlot* row : Node::FindComponents<ViewArenaRecordSlot>()) {
        // Skips rows that exist but are not on show, since the popup keeps its rows between
        // openings.
        if (row->GetNode().ActiveInHierarchy()) {
            ages.push_back(
                row->GetNode().FindDescendant("_textCreatedTime")->GetComponent<Text>()->GetText());
        }
    }
    // Sorted so that the comparison does not depend on the order in which the rows are found.
    std::ranges::sort(ages);
    return ages;
}

/// Each fight's age reads as a fresh opening would tell it while the records stay open and nothing else
/// changes, across the edges of its units; a chat choice left open on a row stays open.
TEST_F(ServerArenaViewTest, EachArenasRecordsAgeAcrossTheEdgesOfTheUnitsWhileOpen) {
    // Shown a second before each edge: a minute, an hour and a day.
    const std::vector<TimeSpan> ages = {TimeSpan::FromSeconds(58), TimeSpan::FromSeconds(59 * 60 + 58),
                                        TimeSpan::FromSeconds(24 * 3600 - 2)};
    constexpr double PAST_THE_EDGES_SECONDS = 1.5;
    for (const bool isServerArena : {true, false}) {
        SCOPED_TRACE(isServerArena ? "server arena" : "world arena");
        // Taken when the answer is written, so that answered - age below is the start time the
        // records carry.
        const DateTime answered = TimeManager::ServerTimeKstNow();
        network->Answer(isServerArena ? RECORD_URL : WORLD_RECORD_URL, AttacksAgo(isServerArena, ages));
        Ref<UIArenaRecordListPopup> popup = PushPanel<UIArenaRecordListPopup>();
        popup->SetUI(isServerArena);
        StepSeconds(ANSWER_SECONDS);
        ViewArenaRecordSlot* first = Node::FindComponents<ViewArenaRecordSlot>().at(0);
        // Opens the chat choice before the ages change, so that a full rebuild of the row to
        // update its text would be noticed.
        first->ChatSelectPopUp().SetActive(true);

        StepSeconds(PAST_THE_EDGES_SECONDS);
        // Worked out after the wait, so the expected texts are those that an opening at this
        // moment would show.
        std::vector<std::string> fresh;
        for (const TimeSpan age : ages) {
            fresh.push_back(KvUtill::GetLastUpdateStateString(answered - age));
        }
        std::ranges::sort(fresh);
        EXPECT_EQ(ShownAges(), fresh);
        EXPECT_TRUE(first->ChatSelectPopUp().GetNode().ActiveSelf());
        PopPanel();
        Step();
    }
}

/// The rows are drawn again with the state, as a fresh opening of the records shows them.
TEST_F(ServerArenaViewTest, TheRecordsFollowTheState) {
    // 59 minutes old at first; the two minutes stepped below carry the fight to 61, past the hour,
    // so its text has to change.
    network->Answer(RECORD_URL, AttacksAgo(true, {TimeSpan::FromMinutes(59)}));
    ExpectFollowsTheState(
        [&]() -> UIManagedPanel& {
            Ref<UIArenaRecordListPopup> popup = PushPanel<UIArenaRecordListPopup>();
            popup->SetUI(true);
            return *popup;
        },
        [&] {
            StepSeconds(TimeSpan::FromMinutes(2).TotalSeconds());
            // Announces the change, on which the open popup draws its rows again.
            StateChanges::Note();
        },
        [&] { StepSeconds(ANSWER_SECONDS); });
}

/// While the records load again, the rows kept from the last visit show no chat choice left open there.
TEST_F(ServerArenaViewTest, RecordsOpenedAfreshShowNoChatChoiceLeftOpenBefore) {
    Ref<UIArenaRecordListPopup> popup = OpenRecordsOfAWin();
    ViewArenaRecordSlot* row = Node::FindComponents<ViewArenaRecordSlot>().at(0);
    // Opened through the row's own button, and asserted below, so the choice is truly open when
    // the popup is left.
    row->GetNode().FindDescendant("_buttonSharing")->GetComponent<Button>()->clicked.Emit();
    Step();
    ASSERT_TRUE(row->ChatSelectPopUp().GetNode().ActiveSelf());
    PopPanel();
    Step();

    // The request stays unanswered, which holds the popup in its loading state with the old rows
    // for as long as the test looks.
    network->Stall(RECORD_URL);
    popup = PushPanel<UIArenaRecordListPopup>();
    popup->SetUI(true);
    StepSeconds(ANSWER_SECONDS);
    // The kept row itself must be visible; a hidden row would make the check on its chat choice
    // pass for the wrong reason.
    EXPECT_TRUE(row->GetNode().ActiveInHierarchy());
    EXPECT_FALSE(row->ChatSelectPopUp().GetNode().ActiveInHierarchy());
}

TEST_F(ServerArenaViewTest, AShareOnItsWayHoldsInputSoTheFightCannotBeSharedTwice) {
    Ref<UIArenaRecordListPopup> popup = OpenRecordsOfAWin();
    ViewArenaRecordSlot* row = Node::FindComponents<ViewArenaRecordSlot>().at(0);
    // With no answer the share stays on its way, which makes the lock on input observable after a
    // single step.
    network->Stall(CHAT_SEND_URL);
    popup->OnClickServerSharing(popup->Records()[0], *row);
    Step();
    const Ref<UIConfirmPopup> question = UIConfirmPopupManager::GetNowConfirmPopup();
    ASSERT_TRUE(question);
    question->BtnList[0]->TargetButton()->clicked.Emit();
    Step();
    EXPECT_EQ(network->Sent(CHAT_SEND_URL).size(), 1u);
    // The row is marked as shared only when the answer comes, so until then this lock is what
    // stops a second press from sending again.
    EXPECT_TRUE(InputManager::IsLocked());
}

TEST_F(ServerArenaViewTest, AResultIsSharedOnceToEachChatUntilTheNextResult) {
    // The node is switched off before GameManager is added, so the component is present without
    // its node being active.
    Node* game = Node::Create("Game");
    game->SetActive(false);
    game->AddComponent<GameManager>();
    UIArenaResultPopup* result = Templates::Instantiate<UIArenaResultPopup>(
        "UIArenaResultPopup", &UIPanelStackManager::Instance().GetNode());
    // Also clears the shared marks, which are static and could still be set from elsewhere.
    result->SetUI({}, true);
    result->OnClickSharing();
    UIpvpSharingPopup& sharing = *Node::FindComponents<UIpvpSharingPopup>().front();
    // A share asks first, but one that was already made gives only a notice; the question is
    // therefore answered only if it comes.
    const auto shareToServer = [&] {
        sharing.OnClickServerSharing();
        Step();
        if (const Ref<UIConfirmPopup> question = UIConfirmPopupManager::GetNowConfirmPopup()) {
            question->BtnList[0]->TargetButton()->clicked.Emit();
            StepSeconds(ANSWER_SECONDS);
        }
    };
    // A refusal comes first, while nothing is marked, so that the retry below also shows that the
    // chooser stayed usable.
    network->Answer(CHAT_SEND_URL, R"({"successCode": 1})");
    shareToServer();
    EXPECT_TRUE(UITest::IsTextShown(NOT_SHARED));
    EXPECT_FALSE(UITest::IsTextShown(SHARED)) << "a refused line is never called shared";
    EXPECT_FALSE(UIpvpSharingPopup::IsServerSharing) << "a refused share may be tried again";
    EXPECT_TRUE(sharing.GetNode().ActiveInHierarchy());

    network->Answer(CHAT_SEND_URL, R"({"successCode": 0, "message": "{}"})");
    // The first round shares, marks the fight and closes the chooser; the second finds the mark
    // and only says so.
    for (int share = 0; share < 2; ++share) {
        shareToServer();
    }
    EXPECT_TRUE(UITest::IsTextShown(SHARED));
    EXPECT_TRUE(UIpvpSharingPopup::IsServerSharing);
    EXPECT_FALSE(sharing.GetNode().ActiveInHierarchy()) << "a share closes the chooser";
    EXPECT_TRUE(UITest::IsTextShown(ALREADY_SHARED));

    // The guild has a mark of its own. Without a guild the attempt ends in a notice and must not
    // set it.
    sharing.OnClickGuildSharing();
    Step();
    EXPECT_TRUE(UITest::IsTextShown("You are not in a guild."));
    EXPECT_FALSE(UIpvpSharingPopup::IsGuildSharing);

    result->SetUI({}, true);
    EXPECT_FALSE(UIpvpSharingPopup::IsServerSharing) << "a new result can be shared again";
}

}  // namespace
}  // namespace ember
