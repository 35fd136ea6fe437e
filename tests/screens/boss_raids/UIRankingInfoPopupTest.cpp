#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "screens/boss_raids/UIRaidRankingInfoPopup.h"
#include "screens/covenant/UICovenantofBloodListPopup.h"
#include "tests/support/PanelSessionTest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr const char* BOARD_URL = "/ranking/board/Stage/";

/// The stage ranking over a scripted server, two places a page.
class UIRankingInfoPopupTest : public PanelSessionTest<UIRankingInfoPopup> {
protected:
    UIRankingInfoPopupTest()
        : PanelSessionTest({{"gameVariableData", R"({"loadRankingCnt": 2, "maxStageRankingCnt": 10})"}}) {}

    static std::string PageOf(int first) {
        std::string rows;
        for (int place = first; place < first + 2; ++place) {
            rows += (rows.empty() ? "" : ",") + std::string(R"({"nickname": "P)") + std::to_string(place) +
                    R"(", "stage": 9, "characterId": )" + std::to_string(place) + "}";
        }
        return R"({"list": [)" + rows + "]}";
    }

    /// Taps the row that loads the next page, a second after the last tap.
    void ShowMore() {
        StepSeconds(1.1);
        for (UIRankingInfoPopupSlot* slot :
             Popup().GetNode().GetComponentsInChildren<UIRankingInfoPopupSlot>()) {
            const Node* more = slot->GetNode().FindDescendant("moreObj");
            if (slot->ActiveInHierarchy() && more && more->ActiveInHierarchy()) {
                slot->OnClickShowMore();
                break;
            }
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
