/*
 * Runs the news popup against scripted network answers and checks what it then shows. The
 * constructor lays down a catalog of two notices and a page for both. A test that needs other
 * answers replaces or drops them before Open, because opening the popup is what asks for the
 * catalog. After that the tests press buttons found by node name and step ANSWER_SECONDS wherever
 * an answer has to arrive.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/options/OptionManager.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "screens/news/UIArticlePopup.h"
#include "screens/time_deal/UITimedealTabSlot.h"
#include "tests/support/PanelSessionTest.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

constexpr double ANSWER_SECONDS = 1;

/// A Korean time as the catalog writes it, in UTC.
std::string HoursAgo(int hours) {
    // Korea is nine hours ahead of UTC, so the nine comes off together with the age. At 20:00 in
    // Korea, HoursAgo(2) takes off 11 hours and gives 09:00, two hours before 11:00 UTC.
    return (TimeManager::ServerTimeKstNow() - TimeSpan::FromHours(hours + 9)).ToString("o");
}

// The id doubles as the age in hours, so notice 1 is an hour newer than notice 2. The title goes
// in unescaped and must hold no quotes or backslashes.
std::string NoticeJson(int id, const std::string& title) {
    return R"({"id":)" + std::to_string(id) + R"(,"title":")" + title + R"(","createdTime":")" +
           HoursAgo(id) + R"(","state":0,"articleType":0})";
}

std::string ArticleJson(int id, const std::string& text) {
    return R"({"id":)" + std::to_string(id) + R"(,"contents":[{"type":0,"content":")" + text + R"("}]})";
}

/// The news with two notices on the content storage, each with a page of one line.
class UIArticlePopupTest : public PanelSessionTest<UIArticlePopup> {
protected:
    UIArticlePopupTest() {
        ServeContentCdn();
        OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 1);
        network->Answer("/catalog.json", R"({"catalog":[)" + NoticeJson(1, "First notice") + "," +
                                             NoticeJson(2, "Second notice") + "]}");
        network->Answer("/english/1.json", ArticleJson(1, "The first page"));
        network->Answer("/english/2.json", ArticleJson(2, "The second page"));
    }

    void Open() {
        PushPanel<UIArticlePopup>();
        StepSeconds(ANSWER_SECONDS);
    }

    /// Presses the button and lets a frame pass, or none, as two quick taps do.
    void Click(const Node& button, bool letAFramePass = true) {
        // Emits the signal directly, without a pointer, so it does not matter where the button
        // lies on screen. Without the Step the next click falls in the same frame.
        button.GetComponent<Button>()->clicked.Emit();
        if (letAFramePass) {
            Step();
        }
    }

    void BackToCatalog(bool letAFramePass = true) { Click(*Below("_buttonBackToCatalog"), letAFramePass); }

    /// Taps the detail button of the catalog row with that title.
    void TapRow(std::string_view title, bool letAFramePass = true) {
        for (const auto* row : Popup().GetNode().GetComponentsInChildren<UIArticleCatalogSlot>()) {
            const Node& node = row->GetNode();
            if (node.FindDescendant("_textTitle")->GetComponent<Text>()->GetText() == title) {
                Click(*node.FindDescendant("_goWrapper"), letAFramePass);
                return;
            }
        }
        // FAIL leaves this helper but not the test that called it, so the test's later lines still
        // run.
        FAIL() << "no row " << title;
    }

    static bool IsTabDotOn(size_t tab) {
        auto tabs = Popup().GetNode().GetComponentsInChildren<UITimedealTabSlot>();
        const Node* dot = tabs.at(tab)->GetNode().FindDescendant("_reddot");
        // An absent dot, a hidden one and an unlit one all count as off.
        return dot && dot->ActiveInHierarchy() && dot->GetComponent<UIReddot>()->IsRedDotOn();
    }
};

TEST_F(UIArticlePopupTest, TheTabsRedDotShowsWhileOneOfItsArticlesIsUnread) {
    Open();
    EXPECT_TRUE(IsTabDotOn(0));

    TapRow("First notice");
    StepSeconds(ANSWER_SECONDS);
    BackToCatalog();
    EXPECT_TRUE(IsTabDotOn(0)) << "the second notice is still unread";

    TapRow("Second notice");
    StepSeconds(ANSWER_SECONDS);
    BackToCatalog();
    EXPECT_FALSE(IsTabDotOn(0));
}

TEST_F(UIArticlePopupTest, APageThatArrivesAfterThePlayerLeftItDoesNotReplaceTheArticleOpened) {
    Open();
    TapRow("First notice");
    StepSeconds(ANSWER_SECONDS);
    BackToCatalog();

    // No frame passes between these three clicks, so the second page is still on its way when the
    // first article is opened again. The time stepped afterwards lets it arrive late.
    TapRow("Second notice", false);
    BackToCatalog(false);
    TapRow("First notice", false);
    StepSeconds(ANSWER_SECONDS);

    EXPECT_TRUE(UITest::IsTextShown("The first page"));
    EXPECT_FALSE(UITest::IsTextShown("The second page"));
}

TEST_F(UIArticlePopupTest, ACatalogThatCannotBeFetchedEndsItsLoadingAndSaysItCouldNotBeRead) {
    network->Drop("/catalog.json");
    Open();

    EXPECT_FALSE(IsShown("_goLoadingWrap"));
    EXPECT_TRUE(IsShown("_goEmptyCatalogGuide"));
    EXPECT_TRUE(UITest::IsTextShown(Localization::Dev(TextId{987123})));
}

TEST_F(UIArticlePopupTest, AnEmptyCatalogSaysThereIsNoNewsYet) {
    // Replaces the constructor's answer. A catalog that arrives without rows and one that does not
    // arrive lead to different words, and the two expectations below tell them apart.
    network->Answer("/catalog.json", R"({"catalog":[]})");
    Open();

    EXPECT_TRUE(UITest::IsTextShown(Localization::Dev(TextId{987121})));
    EXPECT_FALSE(UITest::IsTextShown(Localization::Dev(TextId{987123})));
}

// A catalog that never came tells nothing of the news: the page says it could not be read, not that there is
// none.
TEST_F(UIArticlePopupTest, ACatalogThatCannotBeFetchedSaysSoRatherThanThatThereIsNoNews) {
    network->Drop("/catalog.json");
    Open();

    EXPECT_FALSE(UITest::IsTextShown(Localization::Dev(TextId{987121})));
}

TEST_F(UIArticlePopupTest, AnArticleThatCannotBeFetchedSaysSoAndLeadsBackToTheCatalog) {
    network->Drop("/english/1.json");
    Open();
    TapRow("First notice");
    StepSeconds(ANSWER_SECONDS);

    EXPECT_TRUE(UITest::IsTextShown(Localization::Dev(TextId{11838})));
    EXPECT_FALSE(IsShown("_goArticleWrap"));
    EXPECT_FALSE(IsShown("_goLoadingWrap"));
    // The list is back without a press of the back button.
    EXPECT_TRUE(IsShown("_goCatalogScrollViewWrap"));
}

// The article page stands alone: the catalog goes, and a link block shows its label, a block without an
// address nothing.
TEST_F(UIArticlePopupTest, AnArticleReplacesTheCatalogAndShowsItsLinkByItsLabel) {
    // The content of a type 2 block is split at the comma: "Read more" is the label,
    // "/terms-of-service" the address. "No address" has no comma, so nothing is drawn for it.
    network->Answer("/english/1.json", R"({"id":1,"contents":[{"type":0,"content":"The first page"},
        {"type":2,"content":"Read more,/terms-of-service"},{"type":2,"content":"No address"}]})");
    Open();
    TapRow("First notice");
    StepSeconds(ANSWER_SECONDS);

    EXPECT_FALSE(IsShown("_goCatalogWrap"));
    EXPECT_TRUE(UITest::IsTextShown("The first page"));
    EXPECT_TRUE(UITest::IsTextShown("Read more"));
    EXPECT_FALSE(UITest::IsTextShown("No address"));
}

}  // namespace
}  // namespace ember
