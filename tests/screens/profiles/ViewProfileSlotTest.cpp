#include "engine/scene/Node.h"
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

    slot.SetOnClickProfile({}).SetActiveCrown(false);
    Tap("_buttonProfile");
    EXPECT_EQ(opened, 1);
    EXPECT_ANY_THROW(Shown("_goCrown"));
}

}  // namespace
}  // namespace ember
