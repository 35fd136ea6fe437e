/*
 * Runs a PageController on a real pager widget and records what its two callbacks say: the page
 * shown, and whether the list is empty. Pages count from 0 in the controller and from 1 in the
 * label. A page is reported even when a move leaves it unchanged, so the tests compare the whole
 * sequence of reports and not just the last page.
 */
#include <gmock/gmock.h>

#include <limits>

#include "engine/widgets/Text.h"
#include "tests/support/WidgetTest.h"
#include "ui/controls/PageController.h"

namespace ember {
namespace {

using testing::ElementsAre;

class PageControllerTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        canvas = Build(R"(<Canvas><Pager name="pager"/></Canvas>)");
        Step();
    }

    // May be called again on the same controller. The records keep growing, so a test that
    // restarts must clear the one it compares. Without a format the label is the bare page number.
    void Start(int totalCount, int pageCount, int page, std::string format = {}) {
        pages.Initialize(
            Ref(canvas->FindDescendant("pager"))->GetComponent<ViewPage>(), totalCount, pageCount, page,
            [this](int shown) { reported.push_back(shown); },
            [this](bool isEmpty) { empties.push_back(isEmpty); }, std::move(format));
    }

    std::string Label() { return Named<Text>("pageText").GetText(); }
    bool Shows(const char* arrow) { return Named(arrow).ActiveSelf(); }

    PageController pages;
    std::vector<int> reported;
    std::vector<bool> empties;
};

TEST_F(PageControllerTest, AStartBeyondTheLastPageIsClampedAndReported) {
    // Twelve entries at five a page make three pages, so the start at 7 is clamped to index 2,
    // labelled "3".
    Start(12, PageController::PagesFor(12, 5), 7);
    EXPECT_EQ(pages.CurrentPage(), 2);
    EXPECT_THAT(reported, ElementsAre(2));
    EXPECT_EQ(Label(), "3");
    EXPECT_TRUE(Shows("leftButton"));
    EXPECT_FALSE(Shows("rightButton"));
    EXPECT_THAT(empties, ElementsAre(false));
}

TEST_F(PageControllerTest, AStartBeforeTheFirstPageOpensTheLastOne) {
    struct Case {
        int pageCount;
        int start;
        int opened;
    };
    // A negative start does not count back from the end: with three pages both -1 and -5 open
    // index 2. Without pages, -1 opens 0, while a start at 0 gives -1, which is NO_PAGE.
    for (const Case& c : {Case{3, -1, 2}, Case{3, -5, 2}, Case{1, -1, 0}, Case{0, -1, 0}, Case{0, 0, -1}}) {
        reported.clear();
        Start(c.pageCount * 10, c.pageCount, c.start);
        EXPECT_EQ(pages.CurrentPage(), c.opened) << c.pageCount << " pages from " << c.start;
        EXPECT_THAT(reported, ElementsAre(c.opened));
    }
}

TEST_F(PageControllerTest, TheArrowsMoveOnePageAndAtAnEdgeReportTheSamePageAgain) {
    Start(10, 2, 0, "Page {0}");
    EXPECT_EQ(Label(), "Page 1");
    EXPECT_FALSE(Shows("leftButton"));
    Tap("rightButton");
    EXPECT_EQ(Label(), "Page 2");
    pages.MovePage(+1);
    EXPECT_EQ(pages.CurrentPage(), 1);
    Tap("leftButton");
    pages.MovePage(-1);
    // In order: the start, the tap to the right, the blocked move at the right edge, the tap to
    // the left, and the blocked move at the left edge.
    EXPECT_THAT(reported, ElementsAre(0, 1, 1, 0, 0));
    EXPECT_THAT(empties, ElementsAre(false)) << "only the set-up tells whether the list is empty";
}

TEST_F(PageControllerTest, NoPagesReportNoPageAndShowTheFirstLabel) {
    Start(0, PageController::PagesFor(0, 5), 0);
    EXPECT_EQ(pages.CurrentPage(), PageController::NO_PAGE);
    EXPECT_THAT(reported, ElementsAre(PageController::NO_PAGE));
    EXPECT_EQ(Label(), "1");
    EXPECT_FALSE(Shows("leftButton"));
    EXPECT_FALSE(Shows("rightButton"));
    pages.MovePage(+1);
    EXPECT_THAT(reported, ElementsAre(PageController::NO_PAGE, 0))
        << "an arrow never goes below the first page";
    EXPECT_THAT(empties, ElementsAre(true));
}

// The total is the server's count: the pages of the largest one a count holds are still all there.
TEST(PageCountTest, PagesHoldEveryEntryUpToTheLargestCount) {
    constexpr int MOST = std::numeric_limits<int>::max();
    // The largest int is no multiple of 5, so a last, partly filled page is added. Rounding up by
    // adding the page size before dividing would overflow there. A negative total gives no pages.
    const struct {
        int total;
        int pageSize;
        int pages;
    } cases[] = {{1, 5, 1}, {5, 5, 1}, {6, 5, 2}, {MOST, 5, MOST / 5 + 1}, {MOST, 1, MOST}, {-1, 5, 0}};

    for (const auto& c : cases) {
        EXPECT_EQ(PageController::PagesFor(c.total, c.pageSize), c.pages) << c.total << " by " << c.pageSize;
    }
}

TEST_F(PageControllerTest, AScreenMayDriveTheWidgetItselfAndMoveThePageWithoutAnArrow) {
    Start(30, 3, 0);
    ViewPage& view = *Ref(canvas->FindDescendant("pager"))->GetComponent<ViewPage>();
    view.SetText("Page {0}", 0);
    EXPECT_EQ(Label(), "Page 1") << "a number below 2 reads as the first page";
    int left = 0;
    // The new handler replaces the controller's own. The arrow has to be switched on as well,
    // because it is hidden on the first page and could not be tapped.
    view.SetOnClickLeft([&left] { ++left; }).SetActiveButtonLeft(true);
    Tap("leftButton");
    EXPECT_EQ(left, 1);
    EXPECT_THAT(reported, ElementsAre(0)) << "the arrow no longer moves the controller";

    // OnUpdatePage() renews the label and arrows and reports the page, while SetCurrentPage() only
    // stores the number.
    pages.OnUpdatePage(2);
    EXPECT_EQ(Label(), "3");
    EXPECT_FALSE(Shows("rightButton"));
    pages.SetCurrentPage(1);
    EXPECT_EQ(pages.CurrentPage(), 1);
    EXPECT_THAT(reported, ElementsAre(0, 2)) << "setting the page alone reports nothing";
}

}  // namespace
}  // namespace ember
