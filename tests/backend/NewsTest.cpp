/*
 * Requests news catalogs, articles and images over HTTP and checks which file answers. Files in
 * the data folder's news directory win over the shipped ones, and a language without news of its
 * own gets the English files. Paths that name no news file end in 404.
 */
#include <gmock/gmock.h>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "tests/support/BackendTest.h"

namespace ember::backend {
namespace {

using namespace testing;

class BackendNewsTest : public BackendTest {
protected:
    HttpResponse Get(const std::string& path) {
        return Await(Http::Send(HttpRequest{.method = HttpMethod::GET, .url = backend->BaseUrl() + path}));
    }
};

TEST_F(BackendNewsTest, EachOfferedLanguageHasItsNewsAndEnglishStandsInForAnother) {
    // Kept as the expected body for Japanese, which must match it whole.
    const HttpResponse english = Get("/article/english/catalog.json");

    EXPECT_EQ(english.status, 200);
    EXPECT_THAT(english.body, HasSubstr("\"catalog\""));
    EXPECT_THAT(Get("/article/korean/catalog.json").body, HasSubstr("환영합니다"));
    EXPECT_THAT(Get("/article/chineseTraditional/1001.json").body, HasSubstr("歡迎"));
    EXPECT_THAT(Get("/article/chineseSimplified/1001.json").body, HasSubstr("欢迎"));
    EXPECT_EQ(Get("/article/japanese/catalog.json").body, english.body);
    EXPECT_EQ(Get("/article/english/1001.json").status, 200);
    EXPECT_EQ(Get("/article/images/welcome.png").status, 200);
}

TEST_F(BackendNewsTest, AnOperatorsFileComesFirst) {
    const std::string catalog = R"({"catalog":[{"id":7,"title":"Our own"}]})";
    Files::CreateFolders(DataFolder::PathOf("news/english"));
    Files::Write(DataFolder::PathOf("news/english/catalog.json"), catalog);
    Files::Write(DataFolder::PathOf("news/english/7.json"), R"({"id":7,"contents":[]})");

    // The operator's catalog replaces the shipped one byte for byte; the two are not merged.
    EXPECT_EQ(Get("/article/english/catalog.json").body, catalog);
    // The fallback looks among the operator's files too: 7.json was written only under english,
    // and the Japanese request finds it.
    EXPECT_EQ(Get("/article/japanese/7.json").status, 200);
}

TEST_F(BackendNewsTest, OnlyNewsFilesAreServed) {
    // Each path fails for its own reason: a kind of file that is not news, JSON among the images,
    // an article that is not there, and a language name with a hyphen. Unlike japanese, that last
    // one does not fall back to English.
    for (const char* path :
         {"/article/english/2.txt", "/article/english/backend.db", "/article/images/a.json",
          "/article/english/99999.json", "/article/e-n/catalog.json"}) {
        EXPECT_EQ(Get(path).status, 404) << path;
    }
}

}  // namespace
}  // namespace ember::backend
