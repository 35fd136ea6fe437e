#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "backend/framework/Context.h"
#include "engine/graphics/ImageCodec.h"
#include "engine/platform/Http.h"
#include "tests/support/BackendTest.h"

namespace ember::backend {
namespace {

using namespace testing;

class BackendChancePicturesTest : public BackendTest {
protected:
    HttpResponse Get(const std::string& path) {
        return Await(Http::Send(HttpRequest{.method = HttpMethod::GET, .url = backend->BaseUrl() + path}));
    }
};

/// The black market's, the phantom summon's, the monster bond summon's and the festival draw's.
TEST_F(BackendChancePicturesTest, EachDrawHasAPictureForEachOfferedLanguageThatABrowserShows) {
    for (const std::string draw : {"black_market", "phantoms", "monster_bonds", "festival_draw"}) {
        for (const char* language : {"korean", "english", "chinese_traditional", "chinese_simplified"}) {
            const std::string path = "/chances/" + draw + "_" + language + ".png";
            const HttpResponse picture = Get(path);
            EXPECT_EQ(picture.status, 200) << path;
            EXPECT_THAT(picture.headers.Find("Content-Type").value_or(""), StartsWith("image/png")) << path;
            EXPECT_TRUE(ImageCodec::SizeOf(picture.body)) << path;
        }
    }
}

/// A picture is a file that ships with the backend: no call that holds the database delays it.
TEST_F(BackendChancePicturesTest, APictureIsServedWhileTheDatabaseIsHeld) {
    // Long enough that a picture that waited for its turn comes only after the holder lets go.
    constexpr std::chrono::seconds HOLDER_GIVES_UP{10};
    std::promise<void> held;
    std::promise<void> letGo;
    std::atomic<bool> released = false;
    std::thread holder([&] {
        backend->Operate([&](Context&) {
            held.set_value();
            letGo.get_future().wait_for(HOLDER_GIVES_UP);
            released = true;
        });
    });
    held.get_future().wait();

    EXPECT_EQ(Get("/chances/black_market_english.png").status, 200);
    EXPECT_FALSE(released);
    letGo.set_value();
    holder.join();
}

TEST_F(BackendChancePicturesTest, OnlyThePicturesAreServed) {
    for (const char* path : {"/chances/black_market_japanese.png", "/chances/..%2Fmaster.css",
                             "/chances/terms-of-service.html", "/chances/Black.png"}) {
        EXPECT_THAT(Get(path).status, AnyOf(400, 404)) << path;
    }
}

}  // namespace
}  // namespace ember::backend
