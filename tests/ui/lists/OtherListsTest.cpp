/*
 * Checks three kinds of scrolling list by stepping frames: a chat whose entries may differ in
 * height, a list that sizes its content to its shown copies, and a pager with a scrolling page
 * inside. The first two let a ListOwner fill the items, then read which indexes were filled and
 * where the named entries lie. The pager tests send touches or call the pager, and read positions
 * and reported pages.
 */
#include "tests/ui/lists/ListTest.h"
#include "ui/lists/UIChatReuseScrollView.h"
#include "ui/lists/UINestedScrollViewParent.h"
#include "ui/lists/UIScrollViewStretch.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class UIChatReuseScrollViewTest : public ListTest {
protected:
    UIChatReuseScrollView& ShowChat(int count, const std::string& attributes = "") {
        Show(R"(<ChatList name="list" height="1000" )" + attributes + "><Rect/></ChatList>");
        auto& list = Named<UIChatReuseScrollView>("list");
        // The callback reads tallEntry each time it is called, so a test can make an entry grow
        // after Init and then tell the list.
        const auto cellSize = [this](int index) { return Vector2{500, index == tallEntry ? 300.f : 100.f}; };
        owner->SetCount(count);
        list.Init<RectTransform>(owner.get(), &ListOwner::Fill, cellSize, &ListOwner::entries);
        // Drops the fills made so far, so that a test sees just those that its own steps cause.
        owner->TakeFilled();
        return list;
    }

    int tallEntry = -1;
};

TEST_F(UIChatReuseScrollViewTest, ItRefillsWhenAnotherEntryIsTheFirstInSight) {
    ShowChat(15);
    EXPECT_EQ(ShownItems(), 15);

    ShowChat(100);
    EXPECT_EQ(ShownItems(), 30);
    // Entry 7 spans 700 to 800, so at 710 it is the first in sight and the 30 items hold entries 7
    // to 36. At 790 it still is, so nothing is refilled.
    ScrollTo({0, -710});
    EXPECT_EQ(owner->filled.front(), 7);
    EXPECT_THAT(owner->TakeFilled(), SizeIs(30));
    EXPECT_EQ(PlaceOf(36).y, 3600);

    ScrollTo({0, -790});
    EXPECT_THAT(owner->TakeFilled(), IsEmpty());
}

TEST_F(UIChatReuseScrollViewTest, AnEntryThatGrowsMovesThoseAfterIt) {
    UIChatReuseScrollView& list = ShowChat(100);
    ScrollTo({0, -710});
    owner->TakeFilled();
    list.OnItemSizeChangedOptimized(6);
    EXPECT_THAT(owner->TakeFilled(), IsEmpty());

    // Entry 35 grows by 200, so 36 moves from 3600 to 3800 and the content grows from 10,000 to
    // 10,200. Entry 6 caused no fill, as it lies outside the held 7 to 36.
    tallEntry = 35;
    list.OnItemSizeChangedOptimized(35);
    EXPECT_THAT(owner->TakeFilled(), ElementsAre(35, 36));
    EXPECT_EQ(PlaceOf(36).y, 3800);
    EXPECT_EQ(Scroll().Content().Height(), 10'200);
}

TEST_F(UIChatReuseScrollViewTest, NewEntriesAreFollowedOnlyFromTheEnd) {
    UIChatReuseScrollView& list = ShowChat(20, R"(scrollContent.anchor="top-edge")");
    // Twenty entries make 2000 in a viewport of 1000, so 1000 is the end. Two more move the end,
    // and the view with it, to 1200. From 500 an append leaves the view alone, but three prepended
    // entries shift it by 300, which keeps the same entries in sight.
    ScrollTo({0, 1000});
    owner->SetCount(22);
    list.OnItemsAppended(2);
    EXPECT_EQ(Scroll().ContentPosition().y, 1200);

    ScrollTo({0, 500});
    owner->SetCount(24);
    list.OnItemsAppended(2);
    EXPECT_EQ(Scroll().ContentPosition().y, 500);

    owner->SetCount(27);
    list.OnItemsPrepended(3);
    EXPECT_EQ(Scroll().ContentPosition().y, 800);
}

// A list that began short takes the items that its new entries need, as one made with them would have.
TEST_F(UIChatReuseScrollViewTest, NewEntriesTakeTheItemsThatTheyNeed) {
    for (const bool atTheEnd : {true, false}) {
        UIChatReuseScrollView& list = ShowChat(3);
        owner->SetCount(33);
        if (atTheEnd) {
            list.OnItemsAppended(30);
        } else {
            list.OnItemsPrepended(30);
        }
        EXPECT_EQ(ShownItems(), 30) << (atTheEnd ? "appended" : "prepended");
    }
}

using UIScrollViewStretchTest = ListTest;

TEST_F(UIScrollViewStretchTest, TheContentIsAsLongAsTheShownCopies) {
    Show(R"(<StretchList name="list" width="600" height="200"><Row height="90"/></StretchList>)");
    auto& list = Named<UIScrollViewStretch>("list");
    owner->SetCount(6);
    list.Init();
    list.CheckItemEnough(6);
    list.CheckItemEnough(2);
    list.SetItems<RectTransform>([&](int index, RectTransform& item) {
        owner->Fill(index, item);
        item.SetActive(index < 4);
    });
    // Four shown rows of 90 and three gaps of 10 make 390, and the padding adds 24. The hidden
    // copy 5 still has its place, at 14 + 5 * 100.
    EXPECT_EQ(Scroll().Content().Height(), 414);
    EXPECT_EQ(PlaceOf(5).y, -514);
    EXPECT_EQ(Named("entry1").Size(), (Vector2{572, 90}));

    list.MovePosition(0.25f, 0, 0);
    EXPECT_EQ(Scroll().ContentPosition().y, 100);
    list.MovePosition(1, 0, 0.3f);
    EXPECT_LT(Scroll().ContentPosition().y, 100);
    StepSeconds(0.4);
    EXPECT_NEAR(Scroll().ContentPosition().y, 214, 0.1);
}

class UINestedScrollViewTest : public WidgetTest {
protected:
    UINestedScrollViewTest() {
        Show(R"(
            <Rect name="pager" class="ScrollView" horizontal="true" vertical="false">
              <UINestedScrollViewParent CanvasRt="." PageLayoutGroup="scrollContent" PageCount="4"/>
              <Grid name="scrollContent" anchor="left" rows="1" gap="0">
                <Scroll name="page" class="UINestedScrollView">
                  <UINestedScrollViewHelper ParentScrollView="pager"/>
                  <Rect height="5000"/>
                </Scroll>
                <Rect/><Rect/><Rect/>
              </Grid>
            </Rect>)");
        Pager().OnIndexChange = [this](int page) { changes.push_back(page); };
        StepSeconds(1);
    }

    UINestedScrollViewParent& Pager() { return Named<UINestedScrollViewParent>("pager"); }
    Vector2 PositionOf(std::string_view name) { return Named<ScrollView>(name).ContentPosition(); }

    std::vector<int> changes;
};

TEST_F(UINestedScrollViewTest, TheFirstMovementDecidesWhoHasTheDrag) {
    // The drag begins vertically, so the page keeps it when the finger then goes 800 sideways, and
    // the pager stays put.
    Drag({900, 500}, {0, 300});
    Point(TouchPhase::Moved, {100, 800});
    Release();
    EXPECT_GT(PositionOf("page").y, 200);
    EXPECT_NEAR(PositionOf("pager").x, 0, 0.1);

    Drag({900, 500}, {-700, 0});
    Release();
    StepSeconds(0.6);
    EXPECT_NEAR(PositionOf("pager").x, -1080, 0.1);
    EXPECT_THAT(changes, ElementsAre(1));
}

TEST_F(UINestedScrollViewTest, AReleaseGoesToTheNearestPageOrFlicksToTheNext) {
    // Four pages are three steps from end to end, so 0.4 lies at page 1.2, nearest to 1, where a
    // delta of 30 flicks to a neighbour but 19 does not. 0.55 lies at 1.65, nearest to 2, and the
    // flick back does not undo that.
    const struct {
        float position;
        float delta;
        int page;
    } cases[] = {{0.4f, -30, 2}, {0.4f, -19, 1}, {0.4f, 30, 0}, {0.55f, 30, 2}};

    for (const auto& [position, delta, page] : cases) {
        Pager().MovePage(1);
        Named<ScrollView>("pager").SetHorizontalNormalizedPosition(position);
        Pager().SetTargetPage({delta, 0});
        EXPECT_EQ(Pager().CurPageIndex, page) << position << " " << delta;
    }
    // Neither MovePage nor a release that stays on page 1 is reported, so four cases give three
    // changes.
    EXPECT_THAT(changes, ElementsAre(2, 0, 2));
}

TEST_F(UINestedScrollViewTest, HidingAPageInMidDragDoesNotBlockTheNext) {
    // The page is inactive when the release comes, so the drag it was part of must not linger and
    // hold up the next one.
    Drag({900, 500}, {-100, 0});
    Named("page").SetActive(false);
    Release();
    Named("page").SetActive(true);
    StepSeconds(0.6);

    Drag({900, 500}, {0, 300});
    EXPECT_GT(PositionOf("page").y, 200);
}

}  // namespace
}  // namespace ember
