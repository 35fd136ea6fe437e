/*
 * Checks a list that shows many entries with a fixed pool of items, moving those that scroll out
 * of sight to the other end. The tests build a list from markup, fill it from a ListOwner, then
 * scroll, resize or initialise it again. They compare the indexes that were filled, the places of
 * the named entries and the number of pooled children with what the cell and viewport sizes give.
 */
#include "engine/widgets/Layout.h"
#include "tests/ui/lists/ListTest.h"
#include "ui/lists/UIReuseScrollView.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class UIReuseScrollViewTest : public ListTest {
protected:
    UIReuseScrollView& Fill(int count) {
        auto& list = Named<UIReuseScrollView>("list");
        owner->SetCount(count);
        list.Init<RectTransform>(owner.get(), &ListOwner::Fill, &ListOwner::entries);
        // Init leaves the pool hidden; it is the refresh that shows the items with their entries.
        list.Refresh(true);
        owner->TakeFilled();
        return list;
    }

    /// Cells of 200 by 100 in a viewport of 600 by 1000.
    UIReuseScrollView& ShowGrid(int count, const std::string& attributes = "") {
        Show(R"(<ScrollArea name="list" class="UIReuseScrollView" bar="false" width="600" height="1000"
                            CellSize="200 100" )" +
             attributes + "><Rect/></ScrollArea>");
        UIReuseScrollView& list = Fill(count);
        Step();
        return list;
    }
};

TEST_F(UIReuseScrollViewTest, ThePoolCoversTheViewportWhateverTheCount) {
    UIReuseScrollView& list = ShowGrid(100);
    // Ten rows fill the viewport and six are spare, and 600 / 200 gives three columns, so 48 items
    // hold entries 0 to 47. A hundred entries need 34 rows, hence a height of 3400.
    EXPECT_EQ(list.ItemRowCount, 16);
    EXPECT_EQ(list.ItemColumnCount, 3);
    EXPECT_EQ(Scroll().Content().Height(), 3400);
    EXPECT_EQ(PlaceOf(4), (Vector2{200, -100}));
    EXPECT_EQ(list.GetItem<RectTransform>(47), &Named("entry47"));
    EXPECT_EQ(list.GetItem<RectTransform>(48), nullptr);

    Fill(10);
    EXPECT_EQ(ShownItems(), 10);
    EXPECT_EQ(Scroll().Content().GetNode().ChildCount(), 48 + 1) << "the pool and its pattern";
}

TEST_F(UIReuseScrollViewTest, ScrollingFillsOnlyTheLinesThatMoved) {
    ShowGrid(1000);
    const int64_t arranged = Layout::ArrangeCount();
    // At 99 row 0 is still in sight, so nothing is filled or arranged. At 100 it has left, and its
    // three items move to row 16, at -1600, as entries 48 to 50.
    ScrollTo({0, 99});
    EXPECT_THAT(owner->TakeFilled(), IsEmpty());
    EXPECT_EQ(Layout::ArrangeCount(), arranged);

    ScrollTo({0, 100});
    EXPECT_THAT(owner->TakeFilled(), ElementsAre(48, 49, 50));
    EXPECT_EQ(PlaceOf(50), (Vector2{400, -1600}));

    ScrollTo({0, 0});
    EXPECT_THAT(owner->TakeFilled(), ElementsAre(0, 1, 2));
    EXPECT_EQ(PlaceOf(0), (Vector2{0, 0}));

    // Row 200 begins with entry 600 and is far beyond the rows held before, so all 48 items are
    // filled again.
    ScrollTo({0, 20'000});
    EXPECT_THAT(owner->TakeFilled(), SizeIs(48));
    EXPECT_EQ(PlaceOf(600), (Vector2{0, -20'000}));
}

TEST_F(UIReuseScrollViewTest, AFlickBackwardsLeavesNoGapAtTheTop) {
    UIReuseScrollView& list = ShowGrid(1000);
    list.MoveTo(0.5f);
    Drag(CenterOf("list"), {0, -450});
    Release();
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        // At 1250, for example, the top row is 12 and its first entry 36; with no item for that
        // entry the top of the view would be blank.
        const int topRow = FloorToInt(Scroll().ContentPosition().y / 100);
        ASSERT_NE(list.GetItem<RectTransform>(topRow * 3), nullptr) << frame;
    }
}

TEST_F(UIReuseScrollViewTest, ASidewaysListRecyclesColumns) {
    UIReuseScrollView& list = ShowGrid(500, R"(horizontal="true" vertical="false" Padding="20 10")");
    EXPECT_EQ(list.ItemRowCount, 9);
    EXPECT_EQ(list.ItemColumnCount, 11);

    ScrollTo({-220, 0});
    // The padding of 20 and a column of 200 have passed, so the nine items of column 0 become
    // column 11. Entry 100 is the second there, at 20 + 2200 across and 10 + 100 down. A tenth of
    // 500 is entry 50, in column 5, hence 20 + 1000.
    EXPECT_THAT(owner->TakeFilled(), SizeIs(9));
    EXPECT_EQ(PlaceOf(100), (Vector2{20 + 11 * 200, -110}));
    EXPECT_EQ(list.GetMoveTargetPos(0.1f), (Vector2{-1020, 0}));
}

TEST_F(UIReuseScrollViewTest, CellsAreCentredScaledOrTakenFromTheItem) {
    ShowGrid(3, R"(StartFromCenter="true")");
    EXPECT_EQ(PlaceOf(0).x, -200);
    EXPECT_EQ(PlaceOf(2).x, 200);

    // At half scale a cell is 100 wide, so six fit. At scale 4 it is 800 wide, more than the
    // viewport, and one column is still kept.
    EXPECT_EQ(ShowGrid(3, R"(CellScale="0.5")").ItemColumnCount, 6);
    EXPECT_EQ(Named("entry1").WorldRect().Size(), (Vector2{100, 50}));
    EXPECT_EQ(ShowGrid(3, R"(CellScale="4")").ItemColumnCount, 1) << "too narrow for a cell";

    Show(R"(<ReuseList name="list" width="600"><Row height="80"/></ReuseList>)");
    Fill(2);
    // The cell takes its height from the Row and its width from the 600 less 14 on each side. The
    // second entry lies at 14 + 80 + 10.
    EXPECT_EQ(Named("entry1").Size(), (Vector2{572, 80}));
    EXPECT_EQ(PlaceOf(1), (Vector2{14, -104}));
}

TEST_F(UIReuseScrollViewTest, MovesBringAnEntryToTheTop) {
    UIReuseScrollView& list = ShowGrid(100);
    list.MoveTo(0.5f);
    EXPECT_EQ(Scroll().ContentPosition().y, 1600);
    // Entry 60 is past the first 48, so the move itself has to refill the pool, with no frame
    // stepped in between.
    EXPECT_NE(list.GetItem<RectTransform>(60), nullptr);

    list.MoveTo(1, 0);
    EXPECT_EQ(Scroll().ContentPosition().y, 1600);

    // A timed move must reach its end even while scaled time stands still.
    Time::SetTimeScale(0);
    list.MoveTo(0, 7, 0.5f);
    EXPECT_LT(Scroll().ContentPosition().y, 100);
    StepSeconds(0.6);
    EXPECT_NEAR(Scroll().ContentPosition().y, 2400, 0.1);

    // Six entries make two rows, 200 in a viewport of 1000, so there is nowhere to move.
    EXPECT_EQ(Fill(6).GetMoveTargetPos(1).y, 0);
}

TEST_F(UIReuseScrollViewTest, ANewSizeRebuildsItOnTheSeventhFrame) {
    UIReuseScrollView& list = ShowGrid(100);
    ScrollTo({0, 500});
    Named("list").SetWidth(800);
    // For six frames the old three columns stand. On the seventh the pool is rebuilt with 800 /
    // 200 = 4 and the view returns to the top, so entry 3 now ends the first row.
    Step(6);
    EXPECT_EQ(list.ItemColumnCount, 3);

    Step();
    EXPECT_EQ(list.ItemColumnCount, 4);
    EXPECT_EQ(Scroll().ContentPosition().y, 0);
    EXPECT_EQ(PlaceOf(3), (Vector2{600, 0}));
}

TEST_F(UIReuseScrollViewTest, RoomThatChangesAsTheScreenFillsItDoesNotLoseThePlace) {
    Show(R"(<Column height="1500">
              <Rect name="banner" height="1000"/>
              <ReuseList name="list" Padding="0" Spacing="0"><Row height="100"/></ReuseList>
            </Column>)");
    UIReuseScrollView& list = Fill(100);
    list.MoveTo(0.5f);
    Named("banner").SetActive(false);
    Step(20);

    // Only the height has grown, so entry 50 stays at the top. With 1500 in view, entry 64, from
    // 6400 to 6500, is the last in sight and needs an item.
    EXPECT_EQ(Scroll().ContentPosition().y, 5000);
    EXPECT_EQ(PlaceOf(64).y, -6400);
}

TEST_F(UIReuseScrollViewTest, EntriesThatAreGoneAreNeverAskedFor) {
    UIReuseScrollView& list = ShowGrid(1000);
    // The list is not told of the cut. Row 16 would take 48 to 50, but it may ask for 48 alone, as
    // ListOwner::Fill throws on an index past the end.
    owner->SetCount(49);
    ScrollTo({0, 100});
    EXPECT_THAT(owner->TakeFilled(), ElementsAre(48));

    // Once the owner is destroyed, a refresh hides the items instead of calling it.
    owner.reset();
    list.Refresh(true);
    EXPECT_EQ(ShownItems(), 0);
}

TEST_F(UIReuseScrollViewTest, ALaterInitKeepsThePoolAndFillsItWithTheNewEntries) {
    UIReuseScrollView& list = ShowGrid(100);
    ScrollTo({0, 500});
    const Node* firstItem = &Named("entry15").GetNode();

    owner->SetCount(10);
    // Index 0 now holds entry 9, and entry 0 is at index 9, in row 3. As names and indexes differ,
    // an item that kept its old contents would show.
    std::ranges::reverse(owner->entries);
    list.Init<RectTransform>(owner.get(), &ListOwner::Fill, &ListOwner::entries);
    EXPECT_EQ(ShownItems(), 0) << "hidden until the refresh";
    list.Refresh(true);

    EXPECT_EQ(Scroll().Content().GetNode().ChildCount(), 48 + 1) << "the pool and its pattern";
    EXPECT_EQ(ShownItems(), 10);
    EXPECT_EQ(list.GetItem<RectTransform>(0), &Named("entry9"));
    EXPECT_EQ(PlaceOf(0), (Vector2{0, -300}));
    EXPECT_EQ(&list.GetItem<RectTransform>(0)->GetNode(), firstItem) << "the item that was first in view";
}

TEST_F(UIReuseScrollViewTest, ALaterInitWithAnotherCellMakesThePoolAnew) {
    UIReuseScrollView& list = ShowGrid(100);
    // The cell has to change before Fill, which calls Init: two columns of 300 and 16 rows make 32
    // items.
    list.CellSize = {300, 100};
    Fill(100);

    EXPECT_EQ(list.ItemColumnCount, 2);
    EXPECT_EQ(Scroll().Content().GetNode().ChildCount(), 32 + 1);
    EXPECT_EQ(PlaceOf(1), (Vector2{300, 0}));
}

TEST_F(UIReuseScrollViewTest, ItIsIdleBeforeInitAfterResetAndWithoutAnItem) {
    ShowGrid(1000).ResetInit();
    ScrollTo({0, 500});
    EXPECT_THAT(owner->TakeFilled(), IsEmpty());

    // This list has no child to copy, so filling and moving it must pass without showing anything.
    Show(R"(<ReuseList name="list"/>)");
    Named<UIReuseScrollView>("list").Refresh(true);
    EXPECT_FALSE(Named<UIReuseScrollView>("list").IsInit());
    Fill(5).MoveTo(1);
    Step();
    EXPECT_EQ(ShownItems(), 0);
}

}  // namespace
}  // namespace ember
