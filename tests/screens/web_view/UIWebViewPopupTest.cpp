/*
 * Opens web pages in the game's popup against a fake transport and a virtual device, so no real
 * server or browser takes part. A test routes its pages first, asks for one, then steps time,
 * because the answer arrives with the steps and not within the call. What is checked afterwards is
 * the popup's title, the page on show, the error text and the addresses handed to the device. The
 * cases cover links and history, pages that cannot be shown, pages that come too late, and the
 * pictures and style sheets a page brings with it.
 */
#include <gtest/gtest.h>

#include "core/options/OptionManager.h"
#include "core/web/WebPages.h"
#include "engine/graphics/ImageCodec.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/platform/VirtualDevice.h"
#include "engine/widgets/HtmlPage.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/RectTransform.h"
#include "screens/web_view/UIWebViewPopup.h"
#include "tests/support/FakeTransport.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopup.h"

namespace ember {
namespace {

constexpr const char* SITE = "http://127.0.0.1:9000";
constexpr const char* PAGE_ERROR = "The page could not be shown. Please try again later.";

class UIWebViewPopupTest : public UITest {
protected:
    // The member initializers below run before this body, so the fake transport is already in
    // place when Serve adds its route.
    UIWebViewPopupTest() {
        Settings::Current().webSiteUrl = SITE;
        OptionManager::SetOption(OptionType::TURN_ON_WEB_VIEW, 1);
        Serve("/terms-of-service", "<title>Terms</title><p>The terms</p>");
    }

    // The handler owns both strings because it runs after Serve has returned, and may run more
    // than once. The default type matters to the tests: a picture or sheet served without its own
    // type goes out as HTML.
    void Serve(const std::string& path, std::string html, std::string type = "text/html; charset=utf-8") {
        network.Route(path, [html = std::move(html), type = std::move(type)](const HttpRequest&) {
            HttpResponse answer = HttpResponse::Answered(200, html);
            answer.headers.Add("Content-Type", type);
            return answer;
        });
    }

    /// Asks for the page and lets it arrive.
    void Open(const std::string& path) {
        Common::ShowWebView(SITE + path);
        StepSeconds(1);
    }

    /// A page whose first line is the link.
    static std::string LinkPage(const std::string& title, const std::string& href) {
        // The zero margins put the link at the very top left of the page, which is where
        // TapFirstLine taps.
        return "<title>" + title + R"(</title><body style="margin:0"><p style="margin:0"><a href=")" + href +
               R"(">Go on</a></p><p>And more</p></body>)";
    }

    /// Taps the first line of the page on show.
    void TapFirstLine() {
        const Rect page = RectTransform::Of(Shown("_pageRoot")).WorldRect();
        // World y grows upwards, so YMax is the page's top edge. The tap lands five units in from
        // the left and five below the top.
        Input::InjectTap({page.x + 5, page.YMax() - 5});
        StepSeconds(1);
    }

    static std::string Title() {
        // The search is given the popup's own node, so the title read is this popup's and not
        // another panel's.
        return WordsOf("titleText", &UIManagedPanel::Get<UIWebViewPopup>()->GetNode());
    }

    /// A PNG of that many pixels a side, all red.
    static std::string Png(int side) {
        const std::string path = DataFolder::PathOf("picture.png");
        // The encoder writes to a path, so the bytes take a detour through a file in the data
        // folder. Each call overwrites that file, which does no harm as the bytes are read back
        // before returning.
        Bitmap red({side, side});
        red.Clear(ToPixel(Color{1, 0, 0}));
        ImageCodec::SavePng(red, path);
        return Files::Read(path);
    }

    // Needs a page on show, since the component is dereferenced unchecked; tests assert IsOpen
    // first.
    static HtmlPage& ShownPage() { return *Shown("_pageRoot").GetComponent<HtmlPage>(); }

    static bool IsOpen() { return UIManagedPanel::Get<UIWebViewPopup>()->GetNode().ActiveInHierarchy(); }

    FakeTransport& network = FakeTransport::Install();
    VirtualDevice& device = Device::Install<VirtualDevice>();
};

TEST_F(UIWebViewPopupTest, TheGamesOwnPageOpensInsideAndAnyOtherInTheBrowser) {
    Open("/terms-of-service");
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(Title(), "Terms");
    EXPECT_TRUE(device.openedUrls.empty());

    // The host differs from SITE, so the address goes to the device at once, with no step of time.
    Common::ShowWebView("https://example.com/terms");
    EXPECT_EQ(device.openedUrls, std::vector<std::string>{"https://example.com/terms"});

    // With the option off even the site's own page goes to the browser. The earlier address is
    // still in the list, hence back().
    OptionManager::SetOption(OptionType::TURN_ON_WEB_VIEW, 0);
    Common::ShowWebView(std::string(SITE) + "/terms-of-service");
    EXPECT_EQ(device.openedUrls.back(), std::string(SITE) + "/terms-of-service");
}

TEST_F(UIWebViewPopupTest, ALinkOpensTheSitesPageHereAndBackAndForwardWalkThem) {
    // The first link is a path of the same site and the second an address on another host, so one
    // walk covers both outcomes.
    Serve("/first", LinkPage("First", "/second"));
    Serve("/second", LinkPage("Second", "https://example.com/away"));
    Open("/first");
    TapFirstLine();
    EXPECT_EQ(Title(), "Second");

    // This tap follows Second's link to the other host. The popup must stay on Second and gain no
    // history entry, or the step back below would not land on First.
    TapFirstLine();
    EXPECT_EQ(Title(), "Second");
    EXPECT_EQ(device.openedUrls, std::vector<std::string>{"https://example.com/away"});

    Tap("_buttonBack");
    StepSeconds(1);
    EXPECT_EQ(Title(), "First");
    Tap("_buttonForward");
    StepSeconds(1);
    EXPECT_EQ(Title(), "Second");
}

TEST_F(UIWebViewPopupTest, ALinkOfTheOpenersOwnSchemeGoesBackToIt) {
    Serve("/first", LinkPage("First", "game:reward"));
    std::vector<std::string> heard;
    WebViewRequest request{.url = std::string(SITE) + "/first", .customSchemes = {"game"}};
    // The callback keeps a reference to heard, which therefore has to outlive the popup's use of
    // it; PressBack comes before the test ends.
    request.callback = [&heard](WebViewEvent event, std::string_view data, std::string_view) {
        heard.push_back(std::to_string(static_cast<int>(event)) + " " + std::string(data));
    };
    OpenWebView(request);
    StepSeconds(1);
    TapFirstLine();
    PressBack();

    // Each entry is the event's number and its data, in the order of the steps: the page's address
    // on opening, the tapped link with its scheme, and an event without data after the back press.
    EXPECT_EQ(heard, (std::vector<std::string>{"0 " + request.url, "5 game:reward", "1 "}));
    EXPECT_TRUE(device.openedUrls.empty());
}

TEST_F(UIWebViewPopupTest, APageThatCannotBeShownIsReportedAndChangesNothing) {
    // The text alone is MAX_BYTES long, so the seven bytes of the two tags take the page over the
    // limit.
    Serve("/huge", "<p>" + std::string(HtmlPage::MAX_BYTES, 'a') + "</p>");
    // The first byte opens a two-byte UTF-8 sequence and the second cannot continue one, so the
    // text is not valid UTF-8.
    Serve("/broken", "<p>\xC3\x28</p>");
    Serve("/blank", "<body> </body>");
    Serve("/json", R"({"error":1})", "application/json");
    // The body could be shown; it is the status 404 that rules the page out.
    network.Answer("/gone", "<p>Gone</p>", 404);
    for (const char* path : {"/huge", "/broken", "/blank", "/json", "/gone"}) {
        Open(path);
        EXPECT_FALSE(IsOpen()) << path;
        EXPECT_TRUE(IsTextShown(PAGE_ERROR)) << path;
    }

    // With a good page already open, a failed one must neither close the popup nor replace its
    // content.
    Open("/terms-of-service");
    Open("/broken");
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(Title(), "Terms");
}

TEST_F(UIWebViewPopupTest, APageThatArrivesAfterThePlayerWentOnOpensNothing) {
    UIPanelStackManager& stack = UIPanelStackManager::Instance();
    const std::string terms = std::string(SITE) + "/terms-of-service";

    // Asked for from the main screen, then another screen opened before the page came.
    Common::ShowWebView(terms);
    // No time has been stepped since the request, so this popup is in front before the answer can
    // arrive.
    Ref<UIConfirmPopup> popup = PushPanel<UIConfirmPopup>();
    StepSeconds(1);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(stack.FrontPanel(), popup.Get());

    // Asked for from a popup that was closed, and from one closed and opened again.
    Common::ShowWebView(terms);
    stack.ClosePanel(*popup);
    StepSeconds(1);
    EXPECT_FALSE(IsOpen());

    // A popup of the same kind is in front both when the page is asked for and when it arrives.
    // The close in between must still count, so comparing the kind of panel in front would not be
    // enough.
    popup = PushPanel<UIConfirmPopup>();
    Common::ShowWebView(terms);
    stack.ClosePanel(*popup);
    popup = PushPanel<UIConfirmPopup>();
    StepSeconds(1);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(stack.FrontPanel(), popup.Get());

    // Asked for from the screen that is still in front, it opens over it.
    Open("/terms-of-service");
    EXPECT_TRUE(IsOpen());
}

TEST_F(UIWebViewPopupTest, APicturesAddressShowsThePictureAsABrowserDoes) {
    // Far wider than the popup, so it is shown at the popup's width, and so as tall.
    Serve("/chances/market.png", Png(2000), "image/png");
    Open("/chances/market.png");
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(Title(), "Page") << "a picture names no title";
    // An empty list means that the picture has arrived and nothing is left to load.
    EXPECT_TRUE(ShownPage().WantedPictures().empty());
    const float width = RectTransform::Of(Shown("_pageRoot")).WorldRect().width;
    // The picture is square, so its height should equal the width it is drawn at. A twentieth is
    // allowed either way: at a width of 600, anything from 570 to 630 passes.
    EXPECT_NEAR(ShownPage().NaturalHeight(width), width, width / 20);
}

TEST_F(UIWebViewPopupTest, APagesOwnPicturesFollowItAndOneThatCannotBeShownIsLeftOut) {
    // A header that claims far more pixels than a phone could hold.
    std::string huge = Png(1);
    // A PNG holds its width and height from offset 16, four bytes each, so these eight bytes
    // replace both. The explicit length is needed because a plain C string would end at the first
    // zero byte.
    huge.replace(16, 8, std::string("\x00\x01\x86\xA0\x00\x01\x86\xA0", 8));
    Serve("/pictures/small.png", Png(4), "image/png");
    Serve("/pictures/huge.png", huge, "image/png");
    // The name ends in .png, but both the type and the content are HTML, so the ending must not
    // decide.
    Serve("/pictures/page.png", "<p>Not a picture</p>");
    // The first two addresses are relative and resolve against /news, which gives
    // /pictures/small.png and /pictures/huge.png.
    Serve("/news",
          R"(<title>News</title><p>Text</p><img src="pictures/small.png"><img src="pictures/huge.png">)"
          R"(<img src="/pictures/page.png"><img src="/pictures/none.png" alt="None">)"
          R"(<img src="https://example.com/tracker.png">)");
    int outsideAsks = 0;
    // Counts requests that reach the other host. The route answers them, so a stray request shows
    // up in the count and not as a failed load.
    network.Route("example.com", [&outsideAsks](const HttpRequest&) {
        ++outsideAsks;
        return HttpResponse::Answered(200, "");
    });
    network.Answer("/pictures/none.png", "", 404);

    Open("/news");
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(Title(), "News");
    // The list holds what the page still lacks, by full address and in page order. small.png is
    // missing from it because it was loaded; the outside picture stays in it without having been
    // requested.
    EXPECT_EQ(ShownPage().WantedPictures(),
              (std::vector<std::string>{
                  std::string(SITE) + "/pictures/huge.png", std::string(SITE) + "/pictures/page.png",
                  std::string(SITE) + "/pictures/none.png", "https://example.com/tracker.png"}));
    EXPECT_EQ(outsideAsks, 0);
    EXPECT_FALSE(IsTextShown(PAGE_ERROR));
}

TEST_F(UIWebViewPopupTest, APageOpensInTheSitesOwnStyleSheetAndOneFromElsewhereIsNeverAskedFor) {
    Serve("/pages.css", "body { color: #f0b35a; }", "text/css; charset=utf-8");
    // The same rules as pages.css, but served with the default HTML type, so only the type can
    // make the difference.
    Serve("/plain.css", "body { color: #f0b35a; }");
    Serve("/rules",
          R"(<link rel="stylesheet" href="pages.css"><link rel="stylesheet" href="/plain.css">)"
          R"(<link rel="stylesheet" href="https://example.com/track.css"><title>Rules</title><p>Text</p>)");
    Serve("/more", R"(<link rel="stylesheet" href="pages.css"><title>More</title><p>Text</p>)");
    int outsideAsks = 0;
    network.Route("example.com", [&outsideAsks](const HttpRequest&) {
        ++outsideAsks;
        return HttpResponse::Answered(200, "");
    });

    Open("/rules");
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(network.Sent("/pages.css").size(), 1u);
    // A sheet that is not served as one is left out, and the page reads on without it.
    EXPECT_EQ(ShownPage().WantedStylesheets(),
              (std::vector<std::string>{std::string(SITE) + "/plain.css", "https://example.com/track.css"}));
    EXPECT_EQ(outsideAsks, 0);
    EXPECT_FALSE(IsTextShown(PAGE_ERROR));

    // The next page of the site finds the sheet at once.
    Open("/more");
    EXPECT_EQ(Title(), "More");
    EXPECT_TRUE(ShownPage().WantedStylesheets().empty());
    // Still the one request from /rules: the second page took the sheet from what was already
    // loaded.
    EXPECT_EQ(network.Sent("/pages.css").size(), 1u);
}

}  // namespace
}  // namespace ember
