#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Node.h"
#include "screens/boss_raids/UIRaidRankingInfoPopup.h"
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

}  // namespace
}  // namespace ember
