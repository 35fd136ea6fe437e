/*
 * Shows small widget trees written as XML and checks where the layout puts them and how much work
 * it does. Show() brings a tree onto the canvas, Named() finds a widget by its name, and
 * ExpectAt() compares its world rectangle with the expected one. The later tests compare counts of
 * arranging and shaping around a change, so whatever still has to settle must do so before a
 * counter is read.
 */
#include "engine/graphics/Screen.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Text.h"
#include "tests/support/WidgetTest.h"

namespace ember {

namespace {

class LayoutTest : public WidgetTest {
protected:
    /// The rectangle is measured from the top left of the canvas, as one reads a page.
    void ExpectAt(std::string_view name, Rect expected) {
        const Rect rect = Named(name).WorldRect();
        EXPECT_NEAR(rect.x, expected.x, 0.1);
        // World y grows upwards, so the top edge is YMax: a widget whose top lies 65 below the top
        // of a 1920 high canvas has a YMax of 1855.
        EXPECT_NEAR(Screen::CanvasSize().y - rect.YMax(), expected.y, 0.1);
        EXPECT_NEAR(rect.width, expected.width, 0.1);
        EXPECT_NEAR(rect.height, expected.height, 0.1);
    }
};

TEST_F(LayoutTest, PlacesChildren) {
    // The numbers follow from a canvas of 1080 by 1920. In the first case 10 + 50 + 5 puts the box
    // at 65, and 1080 less twice 10 leaves 1060. Growing by 1 and 3 splits 1080 into 270 and 810.
    // Two cells of 500 fit in a row, and the 80 left over gives 40 on either side.
    const std::pair<const char*, Rect> cases[] = {
        {"<Column padding='10' gap='5'><Box height='50'/><Box name='it' height='20'/></Column>",
         {10, 65, 1060, 20}},
        {"<Column gap='0'><Box height='100'/><Box name='it' height='fill'/></Column>", {0, 100, 1080, 1820}},
        {"<Column justify='end'><Box name='it' size='80 20' margin='10'/></Column>", {500, 1890, 80, 20}},
        {"<Row gap='0'><Box width='80'/><Spacer/><Box name='it' size='100'/></Row>", {980, 910, 100, 100}},
        {"<Row gap='0' align='stretch'><Box grow='1'/><Box name='it' grow='3'/></Row>", {270, 0, 810, 1920}},
        {"<Row gap='0'><Box grow='1' maxWidth='80'/><Box name='it' size='fill'/></Row>", {80, 0, 1000, 1920}},
        {"<Row justify='between' align='top'><Box size='10'/><Box name='it' size='10'/></Row>",
         {1070, 0, 10, 10}},
        {"<Row gap='0' align='top'><Box width='900'/><Box name='it'><Box size='400 10'/></Box></Row>",
         {900, 0, 180, 10}},
        {"<Grid columns='2' gap='20'><Box height='30'/><Box/><Box name='it' height='40'/></Grid>",
         {0, 50, 530, 40}},
        {"<Gauge name='it' anchor='top-left' size='300 20'/>", {0, 0, 300, 20}},
        {"<Grid cell='500 100' gap='0'><Box/><Box/><Box name='it'/></Grid>", {40, 100, 500, 100}},
        {"<Box name='it' anchor='top-right' size='100' margin='m'/>", {960, 20, 100, 100}},
        {"<Box name='it' anchor='bottom-edge' height='100' margin='10 0 30 0'/>", {10, 1820, 1040, 100}},
        {"<Column gap='0'><Box height='20'/><Column><Scroll name='it'/></Column></Column>",
         {0, 20, 1080, 1900}},
        {"<Column anchor='top' width='80' maxHeight='300'><Scroll name='it'/></Column>", {500, 0, 80, 300}},
        {"<Column><Box height='50' active='false'/><Box name='it' height='20'/></Column>", {0, 0, 1080, 20}},
    };
    for (const auto& [xml, expected] : cases) {
        SCOPED_TRACE(xml);
        Show(xml);
        ExpectAt("it", expected);
    }
}

TEST_F(LayoutTest, FollowsTheScreen) {
    Show("<Box name='it'/>");
    Screen::SetOffscreenSize(540, 1200);
    Step();
    // The canvas stays 1080 wide and takes its height from the screen's shape: 1080 * 1200 / 540 =
    // 2400.
    ExpectAt("it", {0, 0, 1080, 2400});
}

TEST_F(LayoutTest, HiddenNodesAreMeasuredOnDemand) {
    Show(
        "<Column name='it' width='300' height='fit' active='false'><Text name='words' text='One'/></Column>");
    const float oneLine = Named("it").Height();
    EXPECT_GT(oneLine, 0);

    Named<Text>("words").SetText("A sentence that is far too long for a single line");
    // No Step() runs after the text changes, so reading the height must itself bring the inactive
    // column up to date.
    EXPECT_GT(Named("it").Height(), 2 * oneLine);
    EXPECT_EQ(Named("words").Width(), 300);
}

TEST_F(LayoutTest, ACloneKeepsItsPlaceUnderAnotherParent) {
    Show(
        "<Column padding='40'><Row><Spacer/><PrimaryButton name='it' text='Go'/></Row></Column><Box "
        "name='layer'/>");
    RectTransform& original = Named("it");
    Node* copy = original.GetNode().Clone(original.GetNode().Parent());
    copy->SetParent(&Named("layer").GetNode(), KeepPose::WORLD);
    // The original is read after the copy has left the row, because a second button there could
    // have pushed it aside.
    RectTransform::Of(*copy).SetSize(original.Size());
    copy->SetPosition(original.GetNode().Position());
    Step();

    EXPECT_EQ(RectTransform::Of(*copy).WorldRect(), original.WorldRect());
    EXPECT_EQ(copy->GetComponentInChildren<Text>()->GetText(), "Go");
}

TEST_F(LayoutTest, ACanvasGivesItsSizeWithoutLayingOutWhatChangedInIt) {
    Show("<Gallery/>");
    RectTransform& canvasRect = RectTransform::Of(*canvas);
    const Vector2 size = canvasRect.Size();
    const int64_t arranged = Layout::ArrangeCount();

    Named<Text>("titleText").SetText("The Forge");
    EXPECT_EQ(canvasRect.OwnSize(), size);
    EXPECT_EQ(Layout::ArrangeCount(), arranged);
    EXPECT_EQ(Named("titleText").OwnSize(), Named("titleText").Size()) << "under a parent, all is laid out";
}

TEST_F(LayoutTest, AnIdleFrameLaysOutAndShapesNothing) {
    Show("<Gallery/>");
    Screen::Capture();
    const int64_t arranged = Layout::ArrangeCount();
    const int64_t shaped = TextLayout::ShapingCount();

    // This call must lead to neither shaping nor arranging, unlike the later change to "The
    // Forge".
    Named<Text>("titleText").SetText("The Armoury");
    Step(3);
    Screen::Capture();
    EXPECT_EQ(TextLayout::ShapingCount(), shaped);
    EXPECT_EQ(Layout::ArrangeCount(), arranged);

    Named<Text>("titleText").SetText("The Forge");
    Step();
    // The counter still stood at its first reading before the title changed, so the difference is
    // the cost of that one change.
    EXPECT_LE(Layout::ArrangeCount() - arranged, 6)
        << "only the title, the row of its ornaments and what holds them";
}

}  // namespace

}  // namespace ember
