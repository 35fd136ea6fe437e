/*
 * Exercises the record list popup over a scripted server, both alone and while a fight is running.
 * Open scripts the record answer, pushes the popup and steps time until the rows are filled, so
 * each check reads a settled list. The fight tests add a GameManager and set the static
 * IsWorldBattleField and CurrentMonsterCache, state that the list's detail button could disturb
 * and that the finish request depends on. They call the finish by hand and judge it by the request
 * sent or by what the open list then shows.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/GameManager.h"
#include "engine/json/JsonValue.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Text.h"
#include "player/models/preset/Preset.h"
#include "player/models/world_battle_field/WorldBattleField.h"
#include "screens/battle_field/ViewBattleFieldRecordSlot.h"
#include "screens/world_battle_field/UIWorldBattleFieldRecordListPopup.h"
#include "tests/support/Notices.h"
#include "tests/support/PanelSessionTest.h"
#include "ui/controls/UIButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr const char* RECORD_URL = "/world-battlefield/7/record";

// Builds one record of monster entry 40 as JSON. The rank counts from 0, with -1 for no place, and
// the level serves the tests as a label that tells one row from another.
std::string Record(int rank, int level) {
    return R"({"battlefieldId": 40, "score": 900, "rank": )" + std::to_string(rank) +
           R"(, "createdTime": "2026-03-04T05:06:07Z", "worldBattlefield": {"id": 40, "monsterId": 0, "level": )" +
           std::to_string(level) + "}}";
}

/// The world battle field's record list over a scripted server.
class UIWorldBattleFieldRecordListPopupTest : public PanelSessionTest<UIWorldBattleFieldRecordListPopup> {
protected:
    void Open(const std::string& answer) {
        network->Answer(RECORD_URL, answer);
        PushPanel<UIWorldBattleFieldRecordListPopup>();
        StepSeconds(0.5);
    }

    // Keeps the rows that are active together with all their parents, so rows of a closed popup do
    // not count. The tests index the result in the order of the records.
    static std::vector<ViewBattleFieldRecordSlot*> ShownRows() {
        std::vector<ViewBattleFieldRecordSlot*> rows;
        for (ViewBattleFieldRecordSlot* row : Node::FindComponents<ViewBattleFieldRecordSlot>()) {
            if (row->GetNode().ActiveInHierarchy()) {
                rows.push_back(row);
            }
        }
        return rows;
    }

    static std::string RankOf(const ViewBattleFieldRecordSlot& row) {
        return row.GetNode().FindDescendant("_textRank")->GetComponent<Text>()->GetText();
    }
};

TEST_F(UIWorldBattleFieldRecordListPopupTest, TheFirstAndTenthPlacesAreRankedAndTheEleventhAndNoneAreNot) {
    // The ranks sit on both sides of the limit: 9 is shown one higher as "#10", while 10 would be
    // the eleventh place and falls to "Others", as does -1.
    Open(R"({"records": [)" + Record(0, 12) + "," + Record(9, 3) + "," + Record(10, 3) + "," + Record(-1, 3) +
         "]}");
    const std::vector<ViewBattleFieldRecordSlot*> rows = ShownRows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_FALSE(IsShown("EmptyText"));
    EXPECT_EQ(RankOf(*rows[0]), "#1");
    EXPECT_EQ(RankOf(*rows[1]), "#10");
    EXPECT_EQ(RankOf(*rows[2]), "Others");
    EXPECT_EQ(RankOf(*rows[3]), "Others");
    const std::string name = rows[0]->GetNode().FindDescendant("_textName")->GetComponent<Text>()->GetText();
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // a prefix.
    EXPECT_EQ(name.rfind("Lv.12 ", 0), 0u) << name;
}

TEST_F(UIWorldBattleFieldRecordListPopupTest, NoRecordShowsTheEmptyNoteAndARefusalSaysSoAndClosesThePopup) {
    Open(R"({"records": []})");
    EXPECT_TRUE(IsShown("EmptyText"));
    EXPECT_TRUE(ShownRows().empty());

    // The popup leaves the stack before each new opening, so that Open pushes it again and the
    // newly scripted answer is the one asked for.
    UIPanelStackManager::Instance().PopPanel();
    Open(R"({"records": [)" + Record(0, 5) + "]}");
    EXPECT_EQ(ShownRows().size(), 1u);

    UIPanelStackManager::Instance().PopPanel();
    Open(R"({"successCode": 3, "records": []})");
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    EXPECT_FALSE(Popup().ActiveInHierarchy());
}

/// A list opened again with as many records as before starts from the first, not where it was scrolled to.
TEST_F(UIWorldBattleFieldRecordListPopupTest, ReopeningWithAsManyRecordsStartsFromTheFirst) {
    std::string records;
    for (int level = 1; level <= 30; ++level) {
        // Thirty unranked records differ only in level, 1 to 30, and a comma goes before each but
        // the first to keep the array valid.
        records += (level > 1 ? "," : "") + Record(-1, level);
    }
    const std::string answer = R"({"records": [)" + records + "]}";
    const auto firstShown = [] {
        for (const ViewBattleFieldRecordSlot* row : ShownRows()) {
            const Text& name = *row->GetNode().FindDescendant("_textName")->GetComponent<Text>();
            // The space after the number matters: without it "Lv.10" to "Lv.19" would pass for the
            // first record too.
            if (name.GetText().rfind("Lv.1 ", 0) == 0) {
                return true;
            }
        }
        return false;
    };
    Open(answer);
    ASSERT_TRUE(firstShown());
    Node::FindComponents<UIReuseScrollView>().front()->MoveTo(1);
    StepSeconds(0.5);
    // Without this check the final one would prove nothing, since a list that never moved would
    // also show its first record.
    ASSERT_FALSE(firstShown()) << "scrolled to the end";

    UIPanelStackManager::Instance().PopPanel();
    Open(answer);
    EXPECT_TRUE(firstShown());
}

constexpr const char* FINISH_URL = "/world-battlefield/7/battle/finish";
// Differs from the 40 that each record carries, so the finish request's body tells which of the
// two monsters it was sent for.
constexpr int FOUGHT_MONSTER = 11;

/// The same list opened from the menu while a world battle field fight runs on another monster.
class UIWorldBattleFieldRecordListInFightTest : public UIWorldBattleFieldRecordListPopupTest {
protected:
    UIWorldBattleFieldRecordListInFightTest() {
        Templates::Instantiate("UIModeling");
        game = Node::Create("Game")->AddComponent<GameManager>();
        Step();
        // The manager gets one step to start, then its running routines are stopped, so that the
        // fight ends when a test calls the finish and not by the manager's own course.
        game->StopAllRoutines();
        // The finish puts the player's own preset back.
        Player::Preset::Init(nullptr, nullptr, nullptr, JsonValue::Parse(R"({"presetContents":[]})"));
        // The data field is a string that itself holds JSON, here an empty object.
        network->Answer("/data/common/target/7?contentId=-1", R"({"data":"{}"})");
        *Player::WorldBattleField::IsWorldBattleField = true;
        *Player::WorldBattleField::CurrentMonsterCache =
            Player::WorldBattleField::WorldBattleFieldMonsterCache::Of({{.id = FOUGHT_MONSTER}},
                                                                       std::nullopt);
    }

    GameManager* game = nullptr;
};

/// A record looked at while another monster is fought: the fight's score still goes to the monster fought.
TEST_F(UIWorldBattleFieldRecordListInFightTest, ARecordsDetailOpenedInAFightLeavesTheFightOnItsMonster) {
    network->Answer(FINISH_URL, R"({"successCode": 0})");
    Open(R"({"records": [)" + Record(3, 5) + "]}");
    const std::vector<ViewBattleFieldRecordSlot*> rows = ShownRows();
    ASSERT_EQ(rows.size(), 1u);
    Node* detail = rows[0]->GetNode().FindDescendant("_buttonDetail");
    ASSERT_NE(detail, nullptr);
    ASSERT_NE(detail->GetComponent<Button>(), nullptr);
    // The record is for entry 40 while the fight is on 11; opening its detail is the moment at
    // which the current monster could be replaced.
    detail->GetComponent<Button>()->clicked.Emit();
    StepSeconds(0.5);
    // Every panel is closed first, so the finish runs with neither the detail nor the list open.
    UIPanelStackManager::Instance().PopPanelAll();
    StepSeconds(0.5);

    game->AsyncWorldBattleFieldBattleFinish();
    StepSeconds(0.5);
    const std::vector<HttpRequest> finishes = network->Sent(FINISH_URL);
    ASSERT_EQ(finishes.size(), 1u);
    // The body must name 11, the monster fought, and not 40, the one looked at.
    EXPECT_NE(finishes[0].body.find(R"("worldBattlefieldId":11)"), std::string::npos) << finishes[0].body;
}

/// The list left open over the fight says nothing false once the fight's record exists.
TEST_F(UIWorldBattleFieldRecordListInFightTest, TheListOpenWhenTheFightEndsShowsTheFightsRecord) {
    // Starting from an empty answer means that a row seen later can only come from the list asking
    // again.
    Open(R"({"records": []})");
    ASSERT_TRUE(IsShown("EmptyText"));

    // All the answers are in place before the finish is called, and the record answer now holds
    // one row in place of none.
    network->Answer(FINISH_URL, R"({"successCode": 0, "updatedScore": 900, "addedScore": 900})");
    network->Answer("/world-battlefield/7/rank", "{}");
    network->Answer(RECORD_URL, R"({"records": [)" + Record(3, 5) + "]}");
    game->AsyncWorldBattleFieldBattleFinish();
    StepSeconds(1);
    ASSERT_EQ(network->Sent(FINISH_URL).size(), 1u);
    // The cleared flag shows that the finish was accepted; if it had not been, the list would have
    // had no reason to change and the checks below would mislead.
    ASSERT_FALSE(*Player::WorldBattleField::IsWorldBattleField) << "the finish was taken";
    EXPECT_FALSE(IsShown("EmptyText")) << "it still says that the player has never fought";
    EXPECT_EQ(ShownRows().size(), 1u);
}

}  // namespace
}  // namespace ember
