#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/Errors.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Painter.h"
#include "engine/platform/Assets.h"
#include "engine/widgets/HtmlPage.h"
#include "engine/widgets/RectTransform.h"
#include "tests/engine/graphics/TestPictures.h"
#include "tests/support/EngineTest.h"

namespace ember {
namespace {

constexpr const char* SITE = "http://127.0.0.1:8080/terms-of-service";
constexpr const char* STYLESHEET = "http://127.0.0.1:8080/pages.css";
constexpr float WIDTH = 1000;
constexpr int PICTURE_ROWS = 200;

class HtmlPageTest : public EngineTest {
protected:
    static std::string Repeated(std::string_view text, size_t times) {
        std::string repeated;
        for (size_t i = 0; i < times; ++i) {
            repeated += text;
        }
        return repeated;
    }

    /// The page as it is drawn at a width, at its natural height.
    Bitmap Drawn(const std::string& html, float width) {
        page.SetHtml(html, SITE);
        const float height = page.NaturalHeight(width);
        Bitmap bitmap({static_cast<int>(width), static_cast<int>(height)});
        page.Paint(Painter(bitmap), {0, 0, width, height});
        return bitmap;
    }

    /// The narrowest width at which the page's text stays on one line.
    float NarrowestOneLine(const std::string& html) {
        page.SetHtml(html, SITE);
        const float oneLine = page.NaturalHeight(WIDTH);
        float width = WIDTH;
        while (width > 1 && page.NaturalHeight(width - 1) == oneLine) {
            --width;
        }
        return width;
    }

    static bool AreAlike(const Bitmap& a, const Bitmap& b) {
        return a.Size() == b.Size() && std::ranges::equal(a.Pixels(), b.Pixels());
    }

    HtmlPage& page = *Make<HtmlPage>();
};

TEST_F(HtmlPageTest, AGamePageIsLaidOutAtItsWidthAndDrawnInItsColours) {
    page.SetHtml(Assets::Read("web/terms-of-service.html"), SITE);
    EXPECT_TRUE(page.HasPage());
    EXPECT_EQ(page.Title(), "Emberhorn: Terms of Service");
    ASSERT_EQ(page.WantedStylesheets(), std::vector<std::string>{STYLESHEET});
    page.SetStylesheet(STYLESHEET, Assets::Read("web/pages.css"));

    const float wide = page.NaturalHeight(WIDTH);
    const float narrow = page.NaturalHeight(WIDTH / 2);
    EXPECT_GT(wide, WIDTH / 2);
    EXPECT_GT(narrow, wide);

    const auto height = static_cast<int>(wide);
    Bitmap bitmap({static_cast<int>(WIDTH), height});
    page.Paint(Painter(bitmap), {0, 0, WIDTH, wide});
    // The page's dark background, behind its first heading.
    EXPECT_EQ(bitmap.At(2, height - 2), ToPixel(Color{0x16 / 255.0f, 0x11 / 255.0f, 0x0f / 255.0f}));
}

TEST_F(HtmlPageTest, ALineStartsWithNoClosingPunctuationAndEndsWithNoOpeningBracket) {
    const float width = NarrowestOneLine("<p>甲乙丙丁戊</p>");
    // Each text is one character too wide for a line. A space marks where its line must break, and where it
    // must not: a line ends at a space, and the next one starts after it.
    struct Case {
        const char* text;
        const char* soundBreak;
        const char* faultyBreak;
    };
    const Case cases[] = {
        // The character before "，" or "」" goes down with it.
        {"<p>甲乙丙丁戊，己</p>", "<p>甲乙丙丁 戊，己</p>", "<p>甲乙丙丁戊 ，己</p>"},
        {"<p>甲乙丙丁戊」己</p>", "<p>甲乙丙丁 戊」己</p>", "<p>甲乙丙丁戊 」己</p>"},
        // "「" goes down with the character after it.
        {"<p>甲乙丙丁「戊</p>", "<p>甲乙丙丁 「戊</p>", "<p>甲乙丙丁「 戊</p>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Bitmap drawn = Drawn(c.text, width);
        EXPECT_TRUE(AreAlike(drawn, Drawn(c.soundBreak, width)));
        EXPECT_FALSE(AreAlike(drawn, Drawn(c.faultyBreak, width)));
    }
}

TEST_F(HtmlPageTest, ALineBreakStartsANewLineWhereItStands) {
    // A notice or a news text writes its lines with breaks; each must read as a line of its own.
    struct Case {
        const char* text;
        const char* asLines;
    };
    const Case cases[] = {
        {"<div>Line one<br>Line two</div>", "<div>Line one</div><div>Line two</div>"},
        {"<div>Line one<br/>Line two<br>Line three</div>",
         "<div>Line one</div><div>Line two</div><div>Line three</div>"},
        {"<div>獎勵將寄送至郵件箱。<br>請查收。</div>", "<div>獎勵將寄送至郵件箱。</div><div>請查收。</div>"},
        {"<div>Line one <br> Line two</div>", "<div>Line one</div><div>Line two</div>"},
        // A break that ends its block adds no line; a second break leaves a line empty.
        {"<div>Line one<br></div><div>Line two</div>", "<div>Line one</div><div>Line two</div>"},
        {"<div>Line one<br><br>Line two</div>", "<div>Line one</div><div>&nbsp;</div><div>Line two</div>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_TRUE(AreAlike(Drawn(c.text, WIDTH), Drawn(c.asLines, WIDTH)));
    }
}

TEST_F(HtmlPageTest, ALinkedStyleSheetIsAskedForAndThePageReadsPlainInTheMeantime) {
    constexpr const char* LINKED =
        R"(<link rel="stylesheet" href="/pages.css"><link rel="icon" href="a.ico">)"
        R"(<body style="margin:0"><p>Text</p></body>)";
    const auto paintedCorner = [this] {
        const float height = page.NaturalHeight(WIDTH);
        Bitmap bitmap({static_cast<int>(WIDTH), static_cast<int>(height)});
        page.Paint(Painter(bitmap), {0, 0, WIDTH, height});
        return bitmap.At(2, static_cast<int>(height) - 2);
    };
    page.SetHtml(LINKED, SITE);
    EXPECT_EQ(page.WantedStylesheets(), std::vector<std::string>{STYLESHEET});
    const Pixel plain = paintedCorner();

    page.SetStylesheet(STYLESHEET, "body { background: #ff0000; }");
    EXPECT_TRUE(page.WantedStylesheets().empty());
    EXPECT_NE(paintedCorner(), plain);
    EXPECT_EQ(paintedCorner(), ToPixel(Color{1, 0, 0}));

    // Kept for the next page that links it; one that is refused changes nothing.
    page.SetHtml(LINKED, SITE);
    EXPECT_TRUE(page.WantedStylesheets().empty());
    EXPECT_THROW(page.SetStylesheet(STYLESHEET, std::string(HtmlPage::MAX_STYLESHEET_BYTES + 1, ' ')),
                 ParseError);
    EXPECT_THROW(page.SetStylesheet(STYLESHEET, "body { color: \xff; }"), ParseError);
    EXPECT_EQ(paintedCorner(), ToPixel(Color{1, 0, 0}));
}

TEST_F(HtmlPageTest, ALinkIsFoundUnderThePointAndMadeAbsolute) {
    page.SetHtml(R"(<body style="margin:0"><p style="margin:0"><a href="/privacy-policy">Privacy</a></p>)"
                 R"(<p style="margin:0">Plain</p></body>)",
                 SITE);
    page.Rt().SetSize({WIDTH, page.NaturalHeight(WIDTH)});
    const Rect rect = page.Rt().WorldRect();
    EXPECT_EQ(page.LinkAt({rect.x + 5, rect.YMax() - 5}), "http://127.0.0.1:8080/privacy-policy");
    EXPECT_EQ(page.LinkAt({rect.x + 5, rect.y + 5}), "");
    EXPECT_EQ(page.LinkAt({rect.XMax() - 5, rect.YMax() - 5}), "");
}

TEST_F(HtmlPageTest, AMalformedOrHugePageIsRefusedAndTheShownOneStays) {
    page.SetHtml("<title>Kept</title><p>Text</p>", SITE);
    const std::string cases[] = {
        std::string(HtmlPage::MAX_BYTES + 1, 'a'),
        "<p>\xC3\x28</p>",
        "",
        "<html><head><title>Nothing</title></head><body> <p></p> </body></html>",
        Repeated("<div>", HtmlPage::MAX_BYTES / 5) + "deep",
    };
    for (const std::string& html : cases) {
        EXPECT_THROW(page.SetHtml(html, SITE), ParseError) << html.substr(0, 40);
        EXPECT_EQ(page.Title(), "Kept");
    }

    constexpr size_t DEEPEST_SHOWN = 500;
    page.SetHtml("<title>Deep</title>" + Repeated("<div>", DEEPEST_SHOWN) + "deep", SITE);
    EXPECT_GT(page.NaturalHeight(WIDTH), 0);
}

TEST_F(HtmlPageTest, APictureTakesRoomOnceItIsGivenAndAWideOneKeepsWithinThePage) {
    page.SetHtml(
        R"(<body style="margin:0"><p style="margin:0">Above</p><img style="display:block" src="/news/a.png">)"
        R"(<img src="b.png" alt="B"><img style="display:block" src="/news/a.png"></body>)",
        SITE);
    const std::vector<std::string> wanted = {"http://127.0.0.1:8080/news/a.png",
                                             "http://127.0.0.1:8080/b.png"};
    EXPECT_EQ(page.WantedPictures(), wanted);
    const float textOnly = page.NaturalHeight(WIDTH);

    // Far wider than the page, so it shrinks to the page's width.
    std::string red = std::string(static_cast<size_t>(WIDTH), 'R');
    for (int row = 1; row < PICTURE_ROWS; ++row) {
        red += "/" + std::string(static_cast<size_t>(WIDTH), 'R');
    }
    page.SetPicture(wanted[0], SpriteOf(red));
    const float withPicture = page.NaturalHeight(WIDTH);
    EXPECT_EQ(page.WantedPictures(), std::vector<std::string>{wanted[1]});
    // Shown twice, each as wide as the page, which is as wide as the picture.
    EXPECT_NEAR(withPicture - textOnly, 2 * PICTURE_ROWS, 2 * HtmlPage::SCALE);

    const auto height = static_cast<int>(withPicture);
    Bitmap bitmap({static_cast<int>(WIDTH), height});
    page.Paint(Painter(bitmap), {0, 0, WIDTH, withPicture});
    EXPECT_EQ(bitmap.At(static_cast<int>(WIDTH) - 4, height - 2), ToPixel(Color{1, 0, 0}));

    // One that is not asked for, and an empty one, change nothing.
    page.SetPicture("http://127.0.0.1:8080/other.png", SpriteOf("G"));
    page.SetPicture(wanted[1], Sprite());
    EXPECT_EQ(page.NaturalHeight(WIDTH), withPicture);
    EXPECT_EQ(page.WantedPictures(), std::vector<std::string>{wanted[1]});
}

TEST_F(HtmlPageTest, APictureAloneIsAPageAndANewPageAsksForItsOwnPictures) {
    page.SetHtml(R"(<body><img src="/a.png"></body>)", SITE);
    EXPECT_EQ(page.WantedPictures(), std::vector<std::string>{"http://127.0.0.1:8080/a.png"});
    page.SetPicture("http://127.0.0.1:8080/a.png", SpriteOf("R"));

    page.SetHtml("<p>Text</p>", SITE);
    EXPECT_TRUE(page.WantedPictures().empty());
}

}  // namespace
}  // namespace ember
