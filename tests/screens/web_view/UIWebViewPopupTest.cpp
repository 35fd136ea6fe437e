#include <gtest/gtest.h>

#include "core/options/OptionManager.h"
#include "core/web/WebPages.h"
#include "engine/platform/Settings.h"
#include "engine/platform/VirtualDevice.h"
#include "engine/widgets/HtmlPage.h"
#include "screens/web_view/UIWebViewPopup.h"
#include "tests/support/FakeTransport.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr const char* SITE = "http://127.0.0.1:9000";
constexpr const char* PAGE_ERROR = "The page could not be shown. Please try again later.";

class UIWebViewPopupTest : public UITest {
protected:
    UIWebViewPopupTest() {
        Settings::Current().webSiteUrl = SITE;
        OptionManager::SetOption(OptionType::TURN_ON_WEB_VIEW, 1);
        Serve("/terms-of-service", "<title>Terms</title><p>The terms</p>");
    }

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

    static bool IsOpen() { return UIManagedPanel::Get<UIWebViewPopup>()->GetNode().ActiveInHierarchy(); }

    FakeTransport& network = FakeTransport::Install();
    VirtualDevice& device = Device::Install<VirtualDevice>();
};

TEST_F(UIWebViewPopupTest, TheGamesOwnPageOpensInsideAndAnyOtherInTheBrowser) {
    Open("/terms-of-service");
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(WordsOf("titleText", &UIManagedPanel::Get<UIWebViewPopup>()->GetNode()), "Terms");
    EXPECT_TRUE(device.openedUrls.empty());

    Common::ShowWebView("https://example.com/terms");
    EXPECT_EQ(device.openedUrls, std::vector<std::string>{"https://example.com/terms"});

    OptionManager::SetOption(OptionType::TURN_ON_WEB_VIEW, 0);
    Common::ShowWebView(std::string(SITE) + "/terms-of-service");
    EXPECT_EQ(device.openedUrls.back(), std::string(SITE) + "/terms-of-service");
}

TEST_F(UIWebViewPopupTest, APageThatCannotBeShownIsReportedAndChangesNothing) {
    Serve("/huge", "<p>" + std::string(HtmlPage::MAX_BYTES, 'a') + "</p>");
    Serve("/broken", "<p>\xC3\x28</p>");
    Serve("/blank", "<body> </body>");
    Serve("/json", R"({"error":1})", "application/json");
    network.Answer("/gone", "<p>Gone</p>", 404);
    for (const char* path : {"/huge", "/broken", "/blank", "/json", "/gone"}) {
        Open(path);
        EXPECT_FALSE(IsOpen()) << path;
        EXPECT_TRUE(IsTextShown(PAGE_ERROR)) << path;
    }

    Open("/terms-of-service");
    Open("/broken");
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(WordsOf("titleText", &UIManagedPanel::Get<UIWebViewPopup>()->GetNode()), "Terms");
}

}  // namespace
}  // namespace ember
