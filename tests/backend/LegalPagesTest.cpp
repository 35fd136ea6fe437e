/*
 * Fetches the backend's public pages over HTTP and checks the language they answer in, the English
 * fallback and the style sheet that they share. The tests read pages through Page, which asks the
 * running backend and hands back only the body. The style sheet is fetched directly instead,
 * because its headers are checked as well.
 */
#include <gmock/gmock.h>

#include "engine/platform/Http.h"
#include "tests/support/BackendTest.h"

namespace ember::backend {
namespace {

using namespace testing;

class BackendLegalPagesTest : public BackendTest {
protected:
    // A status other than 200 is recorded as a failure but does not stop the test, so the caller
    // still gets whatever body came back.
    std::string Page(const std::string& path) {
        const HttpResponse response =
            Await(Http::Send(HttpRequest{.method = HttpMethod::GET, .url = backend->BaseUrl() + path}));
        EXPECT_EQ(response.status, 200) << path;
        return response.body;
    }
};

TEST_F(BackendLegalPagesTest, EachPageAnswersInTheAskedLanguage) {
    const struct {
        const char* query;
        const char* title;
    } cases[] = {
        {"", "Terms of Service"},
        {"?language=english", "Terms of Service"},
        {"?language=korean", "서비스 이용약관"},
        {"?language=chineseTraditional", "服務條款"},
        {"?language=chineseSimplified", "服务条款"},
        {"?language=ko-KR", "서비스 이용약관"},
    };
    for (const auto& [query, title] : cases) {
        EXPECT_THAT(Page(std::string("/terms-of-service") + query), HasSubstr(title)) << query;
    }
    EXPECT_THAT(Page("/privacy-policy?language=korean"), HasSubstr("개인정보 처리방침"));
    EXPECT_THAT(Page("/returning-players?language=chineseSimplified"), HasSubstr("欢迎回归"));
}

TEST_F(BackendLegalPagesTest, AnyOtherLanguageReadsTheEnglishPage) {
    const std::string english = Page("/privacy-policy");
    // The value shaped like a file path has to count as one more unknown language: the whole
    // answer must equal the English page, not merely contain its title.
    for (const char* language : {"japanese", "../../backend.db", "fr"}) {
        EXPECT_EQ(Page(std::string("/privacy-policy?language=") + language), english) << language;
    }
}

TEST_F(BackendLegalPagesTest, EveryPageInEveryLanguageLinksTheOneStyleSheetThatIsServed) {
    const HttpResponse sheet =
        Await(Http::Send(HttpRequest{.method = HttpMethod::GET, .url = backend->BaseUrl() + "/pages.css"}));
    EXPECT_EQ(sheet.status, 200);
    EXPECT_THAT(sheet.headers.Find("Content-Type").value_or(""), StartsWith("text/css"));
    EXPECT_THAT(sheet.body, HasSubstr("body {"));
    for (const char* path : {"/terms-of-service", "/privacy-policy", "/returning-players"}) {
        // The empty entry asks with "?language=" and no value, a different request from the one
        // without a query.
        for (const char* language : {"", "korean", "chineseTraditional", "chineseSimplified"}) {
            const std::string page = Page(std::string(path) + "?language=" + language);
            // The link is relative. From /privacy-policy it resolves to /pages.css, the address
            // fetched above, and that holds only while the pages stay at the top level.
            EXPECT_THAT(page, HasSubstr(R"(<link rel="stylesheet" href="pages.css">)")) << path << language;
            EXPECT_THAT(page, Not(HasSubstr("<style>"))) << path << language;
        }
    }
}

}  // namespace
}  // namespace ember::backend
