#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "player/UserInfoManager.h"
#include "player/rules/boss_raids/BossRaidRules.h"
#include "player/rules/missions/AchievementRules.h"
#include "screens/boss_raids/UIRaidRankingInfoPopup.h"
#include "screens/covenant/UICovenantofBloodListPopup.h"
#include "tables/types/AchievementType.h"
#include "tests/support/FollowsTheState.h"
#include "tests/support/Notices.h"
#include "tests/support/PanelSessionTest.h"
#include "ui/notices/TextNotice.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr const char* BOARD_URL = "/ranking/board/Stage/";
/// The player's own place on the board, counted from 0. The pages' routes, newer, take their own requests.
constexpr const char* MY_PLACE_URL = "/ranking/board/Stage";

/// Long enough for the reveal's highlights to pass, so that two openings look alike.
constexpr double REVEALED_SECONDS = 3;

/// A page of the board: places from `first` on, named by `prefix` and the place, each with `field` 9.
std::string BoardPage(std::string_view prefix, std::string_view field, int first, int size) {
    std::string rows;
    for (int place = first; place < first + size; ++place) {
        rows += std::string(rows.empty() ? "" : ",") + R"({"nickname": ")" + std::string(prefix) +
                std::to_string(place) + R"(", ")" + std::string(field) + R"(": 9, "characterId": )" +
                std::to_string(place) + "}";
    }
    return R"({"list": [)" + rows + "]}";
}

/// The list's row that loads the next page, when it shows one.
template <class Slot>
Slot* ShowMoreRow(const Node& list, std::string_view moreName) {
    for (Slot* slot : list.GetComponentsInChildren<Slot>()) {
        const Node* more = slot->GetNode().FindDescendant(moreName);
        if (slot->ActiveInHierarchy() && more && more->ActiveInHierarchy()) {
            return slot;
        }
    }
    return nullptr;
}

/// Long enough for a stalled request to time out.
constexpr double STALLED_SECONDS = 120;

/// The stage ranking over a scripted server, two places a page.
class UIRankingInfoPopupTest : public PanelSessionTest<UIRankingInfoPopup> {
protected:
    UIRankingInfoPopupTest()
        : PanelSessionTest({{"gameVariableData", R"({"loadRankingCnt": 2, "maxStageRankingCnt": 10})"}}) {}

    static std::string PageOf(int first, int size = 2) { return BoardPage("P", "stage", first, size); }

    static UIRankingInfoPopupSlot* MoreRow() {
        return ShowMoreRow<UIRankingInfoPopupSlot>(Popup().GetNode(), "moreObj");
    }
    static bool OffersShowMore() { return MoreRow() != nullptr; }

    /// Taps the row that loads the next page, a second after the last tap.
    void ShowMore() {
        StepSeconds(1.1);
        if (UIRankingInfoPopupSlot* more = MoreRow()) {
            more->OnClickShowMore();
        }
        StepSeconds(0.5);
    }
};

TEST_F(UIRankingInfoPopupTest, APageThatFailedToLoadCanBeAskedForAgain) {
    network->Answer(BOARD_URL, PageOf(1));
    PushPanel<UIRankingInfoPopup>();
    StepSeconds(0.5);
    ASSERT_EQ(Popup().Rows().size(), 2U);

    network->Drop(BOARD_URL);
    ShowMore();
    EXPECT_EQ(Popup().Rows().size(), 2U);

    network->Answer(BOARD_URL, PageOf(3));
    ShowMore();
    EXPECT_EQ(Popup().Rows().size(), 4U);
}

TEST_F(UIRankingInfoPopupTest, APageAskedForByAnOpeningThatWasLeftLeavesTheNextFreeToAsk) {
    network->Answer(BOARD_URL, PageOf(1));
    PushPanel<UIRankingInfoPopup>();
    StepSeconds(0.5);
    network->Stall(BOARD_URL);
    ShowMore();
    PopPanel();
    StepSeconds(STALLED_SECONDS);

    network->Answer(BOARD_URL, PageOf(1));
    PushPanel<UIRankingInfoPopup>();
    StepSeconds(0.5);
    network->Answer(BOARD_URL, PageOf(3));
    ShowMore();
    EXPECT_EQ(Popup().Rows().size(), 4U);
}

/// Full pages offer the next, one after another, until a short page ends the list; the rows are ranked by
/// their place in it, and the player's own text stays the highest stage while the player has no place.
TEST_F(UIRankingInfoPopupTest, FullPagesOfferTheNextUntilAShortOneEndsTheList) {
    network->Answer(MY_PLACE_URL, R"({"ranking": -1})");
    network->Answer(BOARD_URL, PageOf(1));
    PushPanel<UIRankingInfoPopup>();
    StepSeconds(0.5);
    ASSERT_FALSE(network->Sent(BOARD_URL).empty());
    EXPECT_TRUE(network->Sent(BOARD_URL).front().url.ends_with("start=0&stop=1")) << "one page of two";
    EXPECT_TRUE(IsShown("MyRankingText"));
    EXPECT_EQ(TextOf("MyRankingText"), "Highest stage: 0");
    EXPECT_EQ(Popup().OnGetItemCount(), 3) << "two rows and the one that loads more";
    EXPECT_TRUE(OffersShowMore());

    network->Answer(BOARD_URL, PageOf(3));
    ShowMore();
    EXPECT_EQ(Popup().Rows().size(), 4U);
    EXPECT_TRUE(OffersShowMore()) << "a full page suggests more";

    network->Answer(BOARD_URL, PageOf(5, 1));
    ShowMore();
    EXPECT_EQ(Popup().Rows().size(), 5U);
    EXPECT_EQ(Popup().OnGetItemCount(), 5);
    EXPECT_FALSE(OffersShowMore());
    EXPECT_NE(WordsBelow("RakingListView").find("#5 P5"), std::string::npos) << WordsBelow("RakingListView");
}

TEST_F(UIRankingInfoPopupTest, TwoTapsWithinASecondLoadOnePage) {
    network->Answer(BOARD_URL, PageOf(1));
    PushPanel<UIRankingInfoPopup>();
    StepSeconds(0.5);
    network->Answer(BOARD_URL, PageOf(3));
    ShowMore();
    ASSERT_EQ(Popup().Rows().size(), 4U);

    network->Answer(BOARD_URL, PageOf(5));
    ASSERT_TRUE(OffersShowMore());
    MoreRow()->OnClickShowMore();
    StepSeconds(0.5);
    EXPECT_EQ(Popup().Rows().size(), 4U) << "the tap came within a second of the last";
}

TEST_F(UIRankingInfoPopupTest, APlaceWithinTheListIsThePlayersOwnText) {
    network->Answer(MY_PLACE_URL, R"({"ranking": 6})");
    network->Answer(BOARD_URL, PageOf(1));
    PushPanel<UIRankingInfoPopup>();
    StepSeconds(0.5);
    EXPECT_EQ(TextOf("MyRankingText"), "My rank: 7");
}

TEST_F(UIRankingInfoPopupTest, WithoutAPlaceThePlayersOwnTextFollowsTheHighestStage) {
    AchievementRules& achievements = UserInfoManager::Instance().Achievements();
    achievements.RefreshAchievementValue();
    ember::ExpectFollowsTheState(
        [&]() -> UIManagedPanel& {
            network->Answer(MY_PLACE_URL, R"({"ranking": -1})");
            network->Answer(BOARD_URL, PageOf(1));
            PushPanel<UIRankingInfoPopup>();
            return Popup();
        },
        [] {
            UserInfoManager::Instance().Achievements().SetAchievementValue(AchievementType::MAX_STAGE_LEVEL,
                                                                           7);
        },
        [&] { StepSeconds(REVEALED_SECONDS); });
}

/// A page asked for by an opening that was left, come after the ranking was opened again: the new opening
/// still offers its next page.
TEST_F(UIRankingInfoPopupTest, ALatePageOfALeftOpeningKeepsTheShowMoreOfTheOpeningSince) {
    network->Answer(MY_PLACE_URL, R"({"ranking": -1})");
    int pagesAsked = 0;
    network->Route(BOARD_URL, [&](const HttpRequest&) {
        ++pagesAsked;
        return HttpResponse::Answered(200, PageOf(pagesAsked == 2 ? 3 : 1));
    });
    PushPanel<UIRankingInfoPopup>();
    StepSeconds(0.5);
    ASSERT_TRUE(OffersShowMore());
    StepSeconds(1.1);
    MoreRow()->OnClickShowMore();
    PopPanel();
    PushPanel<UIRankingInfoPopup>();
    StepSeconds(0.5);

    ASSERT_EQ(pagesAsked, 3);
    EXPECT_EQ(Popup().Rows().size(), 2U);
    EXPECT_TRUE(OffersShowMore()) << "the left opening's page took the show-more row of this one";
}

/// The first raid's ranking over a scripted server, two places a page.
class UIRaidRankingInfoPopupTest : public PanelSessionTest<UIRaidRankingInfoPopup> {
protected:
    static constexpr const char* RAID_BOARD_URL = "/ranking/board/BestBossRaidScore/";
    static constexpr const char* RAID_PLACE_URL = "/ranking/board/BestBossRaidScore";

    UIRaidRankingInfoPopupTest()
        : PanelSessionTest({{"gameVariableData", R"({"loadRankingCnt": 2, "maxRaidRankingCnt": 10})"}}) {}

    static std::string RaidPageOf(int first, int size) {
        return BoardPage("R", "bestBossRaidScore1", first, size);
    }

    void Open(int ownPlaceFromZero) {
        network->Answer(RAID_PLACE_URL, R"({"ranking": )" + std::to_string(ownPlaceFromZero) + "}");
        network->Answer(RAID_BOARD_URL, RaidPageOf(1, 2));
        Popup().InitBeforeOpenPanel(BossRaidType::RAID_1);
        PushPanel<UIRaidRankingInfoPopup>();
        StepSeconds(0.5);
    }

    /// Taps the row that loads the next page.
    void ShowMore() {
        if (auto* more = ShowMoreRow<UIRaidRankingInfoPopupSlot>(Popup().GetNode(), "MoreObj")) {
            more->OnClickShowMore();
        }
        StepSeconds(0.5);
    }
};

TEST_F(UIRaidRankingInfoPopupTest, RowsAreRankedByTheirPlaceAndAShortPageEndsTheList) {
    Open(1);
    EXPECT_EQ(TextOf("MyRankingText"), "My rank: 2");
    EXPECT_EQ(Popup().OnGetItemCount(), 3);

    network->Answer(RAID_BOARD_URL, RaidPageOf(3, 2));
    ShowMore();
    ASSERT_EQ(Popup().Rows().size(), 4U);
    EXPECT_EQ(Popup().OnGetItemCount(), 5);

    network->Answer(RAID_BOARD_URL, RaidPageOf(5, 1));
    ShowMore();
    ASSERT_EQ(Popup().Rows().size(), 5U) << "each page in turn";
    EXPECT_EQ(Popup().OnGetItemCount(), 5) << "no row that loads more after a short page";
    const std::string words = WordsBelow("SlotListView");
    for (const char* row : {"#1 R1", "#2 R2", "#5 R5"}) {
        EXPECT_NE(words.find(row), std::string::npos) << row << " in " << words;
    }
}

TEST_F(UIRaidRankingInfoPopupTest, WithoutAPlaceThePlayersOwnTextIsTheBestScore) {
    Open(-1);
    EXPECT_TRUE(IsShown("MyRankingText"));
    EXPECT_EQ(TextOf("MyRankingText"), "My best: 0");
    PopPanel();

    ember::ExpectFollowsTheState(
        [&]() -> UIManagedPanel& {
            Open(-1);
            return Popup();
        },
        [] { UserInfoManager::Instance().BossRaids().SetBossRaidScore(BossRaidType::RAID_1, 12345, 1); },
        [&] { StepSeconds(REVEALED_SECONDS); });
}

/// A board of exactly two full pages: the show-more row that finds nothing past them goes, as the stage
/// ranking's does, rather than staying to ask again for nothing.
TEST_F(UIRaidRankingInfoPopupTest, AShowMoreThatFindsNoFurtherRowOffersNoMore) {
    Open(-1);
    network->Answer(RAID_BOARD_URL, RaidPageOf(3, 2));
    ShowMore();
    ASSERT_EQ(Popup().Rows().size(), 4U);

    network->Answer(RAID_BOARD_URL, R"({"list": []})");
    ShowMore();
    EXPECT_EQ(Popup().Rows().size(), 4U);
    EXPECT_EQ(Popup().OnGetItemCount(), 4) << "a show-more row past the end of the board";
}

/// A player on a slow line leaves the first raid's ranking before it answers and opens the second's: the
/// first opening's refusal is not the second's, which shows its own board.
TEST_F(UIRaidRankingInfoPopupTest, ALateRefusalOfALeftOpeningLeavesTheOpeningSinceAlone) {
    constexpr const char* SECOND_BOARD_URL = "/ranking/board/BestBossRaidScore2/";
    network->Answer(RAID_BOARD_URL, R"({"successCode": 1})");
    network->Answer("/ranking/board/BestBossRaidScore2", R"({"ranking": -1})");
    network->Answer(SECOND_BOARD_URL, BoardPage("S", "bestBossRaidScore2", 1, 2));
    Popup().InitBeforeOpenPanel(BossRaidType::RAID_1);
    PushPanel<UIRaidRankingInfoPopup>();
    PopPanel();
    Popup().InitBeforeOpenPanel(BossRaidType::RAID_2);
    PushPanel<UIRaidRankingInfoPopup>();
    StepSeconds(0.5);

    EXPECT_TRUE(Popup().ActiveInHierarchy()) << "the first raid's refusal closed the second's ranking";
    EXPECT_EQ(Popup().Rows().size(), 2U);
    EXPECT_EQ(LastNotice(), "") << "the left opening's refusal was said in the opening since";
}

/// The stage ranking opened again before the first opening's answer came: that answer's refusal does not
/// close the new opening, whose own board came.
TEST_F(UIRankingInfoPopupTest, ALateRefusalOfALeftOpeningLeavesTheOpeningSinceAlone) {
    int boardsAsked = 0;
    network->Answer(MY_PLACE_URL, R"({"ranking": -1})");
    network->Route(BOARD_URL, [&](const HttpRequest&) {
        ++boardsAsked;
        return HttpResponse::Answered(200, boardsAsked == 1 ? R"({"successCode": 1})" : PageOf(1));
    });
    PushPanel<UIRankingInfoPopup>();
    PopPanel();
    PushPanel<UIRankingInfoPopup>();
    StepSeconds(0.5);

    EXPECT_TRUE(Popup().ActiveInHierarchy()) << "the first opening's refusal closed the second";
    EXPECT_EQ(Popup().Rows().size(), 2U);
    EXPECT_EQ(LastNotice(), "") << "the left opening's refusal was said in the opening since";
}

/// A ranking screen as the refusal tests open it: its board, its player's place and how it pages.
struct RankingScreen {
    const char* name;
    const char* boardUrl;
    const char* placeUrl;
    std::string firstPage;
    std::string nextPage;
    /// The player's own text without a place.
    const char* placeless;
    std::function<UIManagedPanel&()> open;
    std::function<size_t()> rows;
};

constexpr const char* REFUSED = R"({"successCode": 1})";
constexpr const char* REFUSAL_TEXT = "That did not go through. Please try again.";

/// Every ranking screen hears a refusal of its board, its page or its player's place the one way.
class RankingRefusalTest : public PanelSessionTest<UIRankingInfoPopup> {
protected:
    RankingRefusalTest()
        : PanelSessionTest(
              {{"gameVariableData",
                R"({"loadRankingCnt": 2, "maxStageRankingCnt": 10, "maxRaidRankingCnt": 10})"}}) {}

    static int NoticesShown() {
        int shown = 0;
        for (const UINoticeDefault* notice : Node::FindComponents<UINoticeDefault>()) {
            shown += notice->ActiveInHierarchy() ? 1 : 0;
        }
        return shown;
    }

    /// The board's path is the start of a page's, which goes on with the division and the range.
    size_t PlacesAsked(const RankingScreen& screen) const {
        return std::ranges::count_if(network->Sent(screen.placeUrl), [&](const HttpRequest& request) {
            return request.url.ends_with(screen.placeUrl);
        });
    }

    /// The row that loads the next page, of whichever board the screen shows.
    static void TapShowMore(const UIManagedPanel& panel) {
        if (auto* stage = ShowMoreRow<UIRankingInfoPopupSlot>(panel.GetNode(), "moreObj")) {
            stage->OnClickShowMore();
        } else if (auto* raid = ShowMoreRow<UIRaidRankingInfoPopupSlot>(panel.GetNode(), "MoreObj")) {
            raid->OnClickShowMore();
        }
    }

    static UIManagedPanel& Open(auto& panel) {
        PushPanel(panel);
        return panel;
    }

    const std::vector<RankingScreen> screens = {
        {"stage", BOARD_URL, MY_PLACE_URL, BoardPage("P", "stage", 1, 2), BoardPage("P", "stage", 3, 2),
         "Highest stage: 0", []() -> UIManagedPanel& { return Open(Popup()); },
         [] { return Popup().Rows().size(); }},
        {"raid", "/ranking/board/BestBossRaidScore/", "/ranking/board/BestBossRaidScore",
         BoardPage("R", "bestBossRaidScore1", 1, 2), BoardPage("R", "bestBossRaidScore1", 3, 2), "My best: 0",
         []() -> UIManagedPanel& {
             auto& raid = *UIManagedPanel::Get<UIRaidRankingInfoPopup>();
             raid.InitBeforeOpenPanel(BossRaidType::RAID_1);
             return Open(raid);
         },
         [] { return UIManagedPanel::Get<UIRaidRankingInfoPopup>()->Rows().size(); }},
    };
};

TEST_F(RankingRefusalTest, ARefusedBoardSaysSoAndClosesTheScreenThatShowedNoBoardYet) {
    for (const RankingScreen& screen : screens) {
        SCOPED_TRACE(screen.name);
        network->Answer(screen.boardUrl, REFUSED);
        const size_t placesAsked = PlacesAsked(screen);
        UIManagedPanel& panel = screen.open();
        StepSeconds(0.5);

        EXPECT_EQ(LastNotice(), REFUSAL_TEXT);
        EXPECT_FALSE(panel.ActiveInHierarchy());
        EXPECT_FALSE(UIPanelStackManager::Instance().Contains(panel));
        EXPECT_EQ(PlacesAsked(screen), placesAsked) << "no place on a refused board";
        StepSeconds(REVEALED_SECONDS);
    }
}

TEST_F(RankingRefusalTest, ARefusedPlaceIsNoPlaceAndSaysSoOnce) {
    for (const RankingScreen& screen : screens) {
        SCOPED_TRACE(screen.name);
        StepSeconds(REVEALED_SECONDS);
        const int noticesBefore = NoticesShown();
        network->Answer(screen.placeUrl, REFUSED);
        network->Answer(screen.boardUrl, screen.firstPage);
        UIManagedPanel& panel = screen.open();
        StepSeconds(0.5);

        EXPECT_TRUE(panel.ActiveInHierarchy());
        EXPECT_EQ(screen.rows(), 2U);
        const Text& own = *panel.GetNode().FindDescendant("MyRankingText")->GetComponent<Text>();
        EXPECT_EQ(own.GetText(), screen.placeless) << "not the first place";
        EXPECT_EQ(LastNotice(), REFUSAL_TEXT);
        EXPECT_EQ(NoticesShown(), noticesBefore + 1);
        PopPanel();
    }
}

TEST_F(RankingRefusalTest, ARefusedPageSaysSoAndKeepsTheRowsShown) {
    for (const RankingScreen& screen : screens) {
        SCOPED_TRACE(screen.name);
        network->Answer(screen.placeUrl, R"({"ranking": -1})");
        network->Answer(screen.boardUrl, screen.firstPage);
        UIManagedPanel& panel = screen.open();
        StepSeconds(REVEALED_SECONDS);
        ASSERT_EQ(screen.rows(), 2U);

        network->Answer(screen.boardUrl, REFUSED);
        TapShowMore(panel);
        StepSeconds(0.5);
        EXPECT_EQ(LastNotice(), REFUSAL_TEXT);
        EXPECT_TRUE(panel.ActiveInHierarchy());
        EXPECT_EQ(screen.rows(), 2U);

        network->Answer(screen.boardUrl, screen.nextPage);
        StepSeconds(1.1);
        TapShowMore(panel);
        StepSeconds(0.5);
        EXPECT_EQ(screen.rows(), 4U) << "the page may be asked for again";
        PopPanel();
    }
}

/// Whether a row wears the highlight of a reveal.
bool IsHighlighted(const Node& row) {
    const Node* highlight = row.FindDescendant("UI_Fx_Universal");
    return highlight && highlight->ActiveInHierarchy();
}

/// A list's rows are reused as it scrolls: the reveal's highlight of a place goes with the place, not the
/// row.
TEST_F(UIRankingInfoPopupTest, ARowFilledForAnotherPlaceDropsTheHighlightOfItsLast) {
    Node& holder = UIPanelStackManager::Instance().GetNode();
    UIRaidRankingInfoPopupSlot& raidRow =
        *Templates::Instantiate<UIRaidRankingInfoPopupSlot>("UIRaidRankingInfoPopupSlot", &holder);
    raidRow.SetUI(1, UserRaidRankingData{.UserName = "P1"});
    raidRow.ShowFx();
    ASSERT_TRUE(IsHighlighted(raidRow.GetNode()));
    raidRow.SetUI(14, UserRaidRankingData{.UserName = "P14"});
    EXPECT_FALSE(IsHighlighted(raidRow.GetNode()));

    UIRankingInfoPopupSlot& stageRow =
        *Templates::Instantiate<UIRankingInfoPopupSlot>("UIRankingInfoPopupSlot", &holder);
    stageRow.SetUI(2, UserRankingData{.UserName = "P2"});
    stageRow.ShowFx();
    ASSERT_TRUE(IsHighlighted(stageRow.GetNode()));
    stageRow.SetUI([] {}, true);
    EXPECT_FALSE(IsHighlighted(stageRow.GetNode())) << "the show-more row";

    UIRankingCovenantofBloodRankingSlot& covenantRow =
        *Templates::Instantiate<UIRankingCovenantofBloodRankingSlot>("UIRankingCovenantofBloodRankingSlot",
                                                                     &holder);
    covenantRow.SetUI(3, UserRankingData{.UserName = "P3"});
    covenantRow.ShowFx();
    ASSERT_TRUE(IsHighlighted(covenantRow.GetNode()));
    covenantRow.SetUI(20, UserRankingData{.UserName = "P20"});
    EXPECT_FALSE(IsHighlighted(covenantRow.GetNode()));
}

/// The reveal lights each row for a moment, as a wave down the list; it does not stay on.
TEST_F(UIRankingInfoPopupTest, ARevealedRowsHighlightPassesAfterAMoment) {
    constexpr double PAST_THE_FLASH_SECONDS = 2;
    Node& holder = UIPanelStackManager::Instance().GetNode();
    auto& raidRow =
        *Templates::Instantiate<UIRaidRankingInfoPopupSlot>("UIRaidRankingInfoPopupSlot", &holder);
    raidRow.SetUI(1, UserRaidRankingData{.UserName = "P1"});
    auto& stageRow = *Templates::Instantiate<UIRankingInfoPopupSlot>("UIRankingInfoPopupSlot", &holder);
    stageRow.SetUI(2, UserRankingData{.UserName = "P2"});
    auto& covenantRow = *Templates::Instantiate<UIRankingCovenantofBloodRankingSlot>(
        "UIRankingCovenantofBloodRankingSlot", &holder);
    covenantRow.SetUI(3, UserRankingData{.UserName = "P3"});

    raidRow.ShowFx();
    stageRow.ShowFx();
    covenantRow.ShowFx();
    ASSERT_TRUE(IsHighlighted(raidRow.GetNode()));
    ASSERT_TRUE(IsHighlighted(stageRow.GetNode()));
    ASSERT_TRUE(IsHighlighted(covenantRow.GetNode()));

    StepSeconds(PAST_THE_FLASH_SECONDS);
    EXPECT_FALSE(IsHighlighted(raidRow.GetNode()));
    EXPECT_FALSE(IsHighlighted(stageRow.GetNode()));
    EXPECT_FALSE(IsHighlighted(covenantRow.GetNode()));
}

}  // namespace
}  // namespace ember
