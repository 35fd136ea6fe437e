#include <fmt/format.h>

#include "engine/widgets/RectTransform.h"
#include "tests/support/UITest.h"

namespace ember {
namespace {

class UISideButtonColumnsTest : public UITest {
protected:
    /// Three buttons and an empty group in a room of the given height.
    void ShowRoom(float height) {
        Show(fmt::format(R"(
            <Column name="room" anchor="top-left" size="600 {}">
              <Rect name="buttons" class="UISideButtonColumns" Room="room" gap="10" width="fit" height="fit">
                <Box name="first" size="100 100"/>
                <Column name="emptyGroup" width="fit"/>
                <Box name="second" size="100 100"/>
                <Box name="third" size="100 100"/>
              </Rect>
            </Column>)",
                         height));
        Step();
        Step();
    }

    static Rect PlaceOf(std::string_view name) {
        return Shown(name).GetComponent<RectTransform>()->WorldRect();
    }
};

TEST_F(UISideButtonColumnsTest, ButtonsGoDownOneColumnWhenThereIsRoom) {
    ShowRoom(400);
    EXPECT_FLOAT_EQ(PlaceOf("first").x, PlaceOf("third").x);
    EXPECT_FLOAT_EQ(PlaceOf("first").y - PlaceOf("second").y, 110);
    EXPECT_FLOAT_EQ(PlaceOf("second").y - PlaceOf("third").y, 110);
}

TEST_F(UISideButtonColumnsTest, ButtonsMoveIntoAFurtherColumnWhereTheRoomEnds) {
    ShowRoom(230);
    EXPECT_FLOAT_EQ(PlaceOf("first").x, PlaceOf("second").x);
    EXPECT_FLOAT_EQ(PlaceOf("third").x - PlaceOf("first").x, 110);
    EXPECT_FLOAT_EQ(PlaceOf("third").y, PlaceOf("first").y);
    EXPECT_FLOAT_EQ(Shown("buttons").GetComponent<RectTransform>()->Width(), 210);
}

TEST_F(UISideButtonColumnsTest, ARoomLowerThanOneButtonLinesThemUp) {
    ShowRoom(50);
    EXPECT_FLOAT_EQ(PlaceOf("second").x - PlaceOf("first").x, 110);
    EXPECT_FLOAT_EQ(PlaceOf("third").x - PlaceOf("second").x, 110);
    EXPECT_FLOAT_EQ(PlaceOf("third").y, PlaceOf("first").y);
}

TEST_F(UISideButtonColumnsTest, AGroupAmongTheButtonsFlowsByTheSameRoom) {
    Show(R"(
        <Column name="room" anchor="top-left" size="600 150">
          <Rect name="buttons" class="UISideButtonColumns" Room="room" gap="10" width="fit" height="fit">
            <Box name="first" size="100 100"/>
            <Rect name="offers" class="UISideButtonColumns" gap="10" width="fit" height="fit">
              <Box name="firstOffer" size="100 100"/>
              <Box name="secondOffer" size="100 100"/>
            </Rect>
          </Rect>
        </Column>)");
    Step();
    Step();
    const Rect room = PlaceOf("room");
    for (const std::string_view button : {"first", "firstOffer", "secondOffer"}) {
        EXPECT_GE(PlaceOf(button).YMin(), room.YMin()) << button;
    }
    EXPECT_FLOAT_EQ(PlaceOf("firstOffer").y, PlaceOf("secondOffer").y);
    EXPECT_FLOAT_EQ(PlaceOf("secondOffer").x - PlaceOf("firstOffer").x, 110);
}

}  // namespace
}  // namespace ember
