/*
 * Checks who receives a tap on a profile picture: the slot when it has been given something to
 * open, and otherwise the widget that holds it. Both tests build the slot from markup and count
 * calls in local variables, so a tap that goes to the wrong receiver shows up as a wrong count.
 */
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "screens/profiles/ViewProfileSlot.h"
#include "tests/support/UITest.h"

namespace ember {
namespace {

class ViewProfileSlotTest : public UITest {};

TEST_F(ViewProfileSlotTest, ThePictureOpensOnlyWhatItWasLastGivenAndTheCrownFollows) {
    ViewProfileSlot& slot = *Show("<ViewProfileSlot/>")->GetComponent<ViewProfileSlot>();
    int opened = 0;
    slot.SetOnClickProfile([&] { ++opened; }).SetActiveCrown(true);
    Step();
    EXPECT_NO_THROW(Shown("_goCrown"));
    Tap("_buttonProfile");
    EXPECT_EQ(opened, 1);

    // An empty callback takes the place of the earlier one, so the next tap must leave the count
    // at 1.
    slot.SetOnClickProfile({}).SetActiveCrown(false);
    Tap("_buttonProfile");
    EXPECT_EQ(opened, 1);
    // Shown throws for a node that is not visible, which is how the hidden crown is proved.
    EXPECT_ANY_THROW(Shown("_goCrown"));
}

// A portrait that opens nothing, as the hot time's own, must not take a tap as if it were a button.
TEST_F(ViewProfileSlotTest, APictureWithNothingToOpenLeavesTheTapToWhatHoldsIt) {
    // The slot sits inside a button and has no callback yet, so the first tap on the picture has
    // to reach the holder.
    Node& root = *Show(R"(<Button name="holder" size="200 200"><ViewProfileSlot name="slot"/></Button>)");
    int under = 0;
    root.GetComponent<Button>()->clicked.Subscribe(&root, [&] { ++under; });
    Tap("_buttonProfile");
    EXPECT_EQ(under, 1);

    int opened = 0;
    // Once it has a callback the slot keeps the tap for itself: opened rises to 1 while under
    // stays at 1, so one tap never triggers both.
    Shown("slot").GetComponent<ViewProfileSlot>()->SetOnClickProfile([&] { ++opened; });
    Tap("_buttonProfile");
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(under, 1);
}

}  // namespace
}  // namespace ember
