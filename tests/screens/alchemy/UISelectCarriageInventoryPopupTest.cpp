/*
 * Checks the picker that lists the carriages of a grade with the copies held and writes the tapped
 * one into a row of the static SelectedObjectIndex. The fixture reads in the carriages held and
 * clears two rows before each test. OpenForGrade then opens the picker for the second row, and the
 * tests read its cards, tap one or change what is held beneath it.
 */
#include <gmock/gmock.h>

#include "core/states/StateChanges.h"
#include "engine/json/Json.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/models/alchemy/Alchemy.h"
#include "player/models/carriage/Carriage.h"
#include "player/models/carriage/CarriageCache.h"
#include "screens/alchemy/UISelectCarriageInventoryPopup.h"
#include "screens/soul/DemonPowerCard.h"
#include "sdk/cloud/carriage/CarriageRecords.h"
#include "tests/support/FollowsTheState.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {
namespace {

/// Two carriages of the first grade ship; the player holds three copies of the second.
constexpr int FIRST_GRADE = 1;
constexpr int SECOND_CARRIAGE = 2;
// Only the second carriage has a record, so the first one shows how a carriage that is not held is
// listed.
constexpr const char* HELD = R"({"carriages":[{"carriageId":2,"level":1,"count":3}]})";
// The second of the two rows the fixture clears. A choice written to the wrong row would show,
// because row 0 has to stay 0.
constexpr int ROW = 1;

class UISelectCarriageInventoryPopupTest : public SessionTest {
protected:
    UISelectCarriageInventoryPopupTest() {
        UseShippedTables();
        Player::Carriage::Init(Json::Parse<vantel::ResponseGetCarriageList>(HELD));
        *Player::Alchemy::SelectedObjectIndex = {0, 0};
        MakePopupManagers();
        Step();
    }

    UISelectCarriageInventoryPopup& OpenForGrade(int grade) {
        // The picker is opened through a static call that hands nothing back here, so the popup is
        // fetched by its type afterwards.
        UISelectCarriageInventoryPopup::OpenPicker(grade, ROW);
        picker = UIManagedPanel::Get<UISelectCarriageInventoryPopup>();
        Step();
        return *picker;
    }

    // Reads the count texts in the order the cards are found. Inactive cards are skipped, so they
    // add no entries.
    static std::vector<std::string> Counts() {
        std::vector<std::string> counts;
        for (ViewCarriageSlot* card : Node::FindComponents<ViewCarriageSlot>()) {
            if (card->ActiveInHierarchy()) {
                counts.push_back(
                    card->GetNode().FindDescendant("_textCount")->GetComponent<Text>()->GetText());
            }
        }
        return counts;
    }

    // Kept so that a test can still ask the popup whether it is open after a tap has closed it.
    Ref<UISelectCarriageInventoryPopup> picker;
};

TEST_F(UISelectCarriageInventoryPopupTest, ItListsEveryCarriageOfTheGradeWithTheCountHeld) {
    const UISelectCarriageInventoryPopup& shown = OpenForGrade(FIRST_GRADE);
    ASSERT_THAT(shown.Listed(), testing::SizeIs(2));
    // A carriage without a record shows an empty count, not "0".
    EXPECT_THAT(Counts(), testing::ElementsAre("", "3"));
    EXPECT_FALSE(shown.GetNode().FindDescendant("_textEmpty")->ActiveInHierarchy());
}

TEST_F(UISelectCarriageInventoryPopupTest, AGradeWithoutCarriagesSaysSo) {
    // The tables have no carriage of grade 9, so the list is empty and the empty text takes its
    // place.
    const UISelectCarriageInventoryPopup& shown = OpenForGrade(9);
    EXPECT_TRUE(shown.Listed().empty());
    EXPECT_TRUE(shown.GetNode().FindDescendant("_textEmpty")->ActiveInHierarchy());
}

TEST_F(UISelectCarriageInventoryPopupTest, ATapWritesTheChoiceIntoItsRowAndCloses) {
    OpenForGrade(FIRST_GRADE);
    const std::vector<ViewCarriageSlot*> cards = Node::FindComponents<ViewCarriageSlot>();
    ASSERT_GE(cards.size(), 2U);
    // The second card belongs to carriage 2, the same order as in the counts above.
    Input::InjectTap(RectTransform::Of(cards[1]->GetNode()).WorldRect().Center());
    // Gives the popup time to close before it is checked.
    StepSeconds(0.3);
    EXPECT_THAT(*Player::Alchemy::SelectedObjectIndex, testing::ElementsAre(0, SECOND_CARRIAGE));
    EXPECT_FALSE(picker->GetNode().ActiveInHierarchy());
}

/// A sale that changes what is held while the picker is open lists the carriages again, with the counts now
/// held.
TEST_F(UISelectCarriageInventoryPopupTest, TheOpenPickerShowsWhatAFreshOpeningWouldAfterASale) {
    // Three copies become two. The picker left open has to match one opened after the sale.
    ExpectFollowsTheState(
        *this, [&]() -> UIManagedPanel& { return OpenForGrade(FIRST_GRADE); },
        [] {
            // As the answer of the sale reads the carriages in.
            Player::Carriage::Init(Json::Parse<vantel::ResponseGetCarriageList>(
                R"({"carriages":[{"carriageId":2,"level":1,"count":2}]})"));
            StateChanges::Note();
        });
}

}  // namespace
}  // namespace ember
