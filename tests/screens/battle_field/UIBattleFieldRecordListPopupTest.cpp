/*
 * Opens the popup of the player's past fights over a scripted answer and reads the rows it shows.
 * Record writes one fight as JSON, Open scripts the answer and pushes the panel, and ShownRows
 * collects the rows on screen. The tests cover the limit of the ranked places, the time in the
 * player's zone, the empty note and a refusal.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/time/KoreanTime.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "screens/battle_field/UIBattleFieldRecordListPopup.h"
#include "screens/battle_field/ViewBattleFieldRecordSlot.h"
#include "tests/support/Notices.h"
#include "tests/support/PanelSessionTest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr const char* RECORD_URL = "/battlefield/7/record";
constexpr const char* FOUGHT_AT = "2026-03-04T05:06:07Z";

// The rank counts from 0, as in the server's answer. The number joined first makes the whole a
// std::string, which lets the plain literals after it be added.
std::string Record(int rank, int level) {
    return R"({"battlefieldId": 40, "score": 900, "rank": )" + std::to_string(rank) +
           R"(, "createdTime": ")" + FOUGHT_AT + R"(", "battlefield": {"id": 40, "monsterId": 0, "level": )" +
           std::to_string(level) + "}}";
}

/// The battle field's record list over a scripted server.
class UIBattleFieldRecordListPopupTest : public PanelSessionTest<UIBattleFieldRecordListPopup> {
protected:
    void Open(const std::string& answer) {
        // The answer has to be in place before the panel is pushed, and the steps afterwards give
        // it time to arrive.
        network->Answer(RECORD_URL, answer);
        PushPanel<UIBattleFieldRecordListPopup>();
        StepSeconds(0.5);
    }

    static std::vector<ViewBattleFieldRecordSlot*> ShownRows() {
        std::vector<ViewBattleFieldRecordSlot*> rows;
        for (ViewBattleFieldRecordSlot* row : Node::FindComponents<ViewBattleFieldRecordSlot>()) {
            // The search can also find rows that are switched off, and these are not on screen.
            if (row->GetNode().ActiveInHierarchy()) {
                rows.push_back(row);
            }
        }
        return rows;
    }

    static const Text& RankOf(const ViewBattleFieldRecordSlot& row) {
        return *row.GetNode().FindDescendant("_textRank")->GetComponent<Text>();
    }
};

TEST_F(UIBattleFieldRecordListPopupTest, TheTenthPlaceIsRankedAndTheEleventhIsNot) {
    // Counted from 0, rank 9 is the tenth place and reads "#10", while rank 10 is the eleventh and
    // falls among the others.
    Open(R"({"records": [)" + Record(9, 12) + "," + Record(10, 3) + "]}");
    const std::vector<ViewBattleFieldRecordSlot*> rows = ShownRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_FALSE(IsShown("EmptyText"));
    EXPECT_EQ(RankOf(*rows[0]).GetText(), "#10");
    EXPECT_EQ(RankOf(*rows[1]).GetText(), "Others");
    EXPECT_NE(RankOf(*rows[0]).GetColor(), RankOf(*rows[1]).GetColor()) << "ranked and unranked differ";
    const std::string name = rows[0]->GetNode().FindDescendant("_textName")->GetComponent<Text>()->GetText();
    // Searching backwards from position 0 can match only at the start, so the name must begin with
    // the level.
    EXPECT_EQ(name.rfind("Lv.12 ", 0), 0u) << name;

    // The expected time goes through the same conversions, so the check does not depend on the
    // machine's time zone. 05:06:07 UTC is 14:06:07 in Korea, and from there it becomes local
    // time.
    const DateTime local = GameExtensions::ConvertKSTToLocal(
        GameExtensions::ConvertUtcToKST(GameExtensions::ToDateTime(FOUGHT_AT)));
    EXPECT_EQ(rows[0]->GetNode().FindDescendant("_textTime")->GetComponent<Text>()->GetText(),
              local.ToString("yyyy/MM/dd HH:mm:ss"));
}

TEST_F(UIBattleFieldRecordListPopupTest, NoRecordShowsTheEmptyNoteAndARefusalSaysSoAndClosesThePopup) {
    Open(R"({"records": []})");
    EXPECT_TRUE(IsShown("EmptyText"));
    EXPECT_TRUE(ShownRows().empty());

    // Takes the panel off first, so that the next Open pushes it anew. The row that follows must
    // also hide the empty note again.
    UIPanelStackManager::Instance().PopPanel();
    Open(R"({"records": [)" + Record(0, 5) + "]}");
    EXPECT_EQ(ShownRows().size(), 1u);
    EXPECT_FALSE(IsShown("EmptyText"));

    UIPanelStackManager::Instance().PopPanel();
    Open(R"({"successCode": 3, "records": []})");
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    EXPECT_FALSE(Popup().ActiveInHierarchy());
}

}  // namespace
}  // namespace ember
