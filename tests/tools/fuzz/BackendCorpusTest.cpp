/*
 * Compares the corpus of backend requests with the routes in both directions, so that neither
 * holds an entry the other lacks. Both tests rely on Requests, which wants the method and the path
 * to fit. A third test looks at the routes alone and ties a character step in the path to the
 * access they require.
 */
#include <gmock/gmock.h>

#include "backend/framework/Route.h"
#include "engine/base/Strings.h"
#include "tests/support/BackendCorpus.h"

namespace ember::backend {
namespace {

/// The fuzzer reads a request only when its method and target, authorization and signature each end a line.
constexpr size_t HEAD_LINES = 3;
constexpr std::string_view CHARACTER_STEP = "{character}";

std::string PatternOf(const Route& route) {
    std::string pattern = EnumName(route.Method());
    for (const std::string& step : route.Steps()) {
        // Compares addresses and not texts, so a later step equal to the first still gets a plain
        // slash: steps a and b give " /a/b" after the method.
        pattern += (&step == &route.Steps().front() ? " /" : "/") + step;
    }
    return pattern;
}

bool Requests(const CorpusRequest& request, const Route& route) {
    return request.method == EnumName(route.Method()) && route.Match(route.Method(), request.path);
}

TEST(BackendCorpusTest, EveryRequestReachesARoute) {
    const std::vector<CorpusRequest> corpus = ReadBackendCorpus();
    // An empty corpus would pass the loop below without checking anything.
    ASSERT_THAT(corpus, testing::Not(testing::IsEmpty()));
    for (const CorpusRequest& request : corpus) {
        SCOPED_TRACE(request.name);
        EXPECT_GE(request.lines, HEAD_LINES);
        EXPECT_TRUE(
            std::ranges::any_of(Route::All(), [&](const Route* route) { return Requests(request, *route); }));
    }
}

TEST(BackendCorpusTest, EveryRouteHasARequest) {
    const std::vector<CorpusRequest> corpus = ReadBackendCorpus();
    for (const Route* route : Route::All()) {
        EXPECT_TRUE(std::ranges::any_of(corpus, [&](const CorpusRequest& request) {
            return Requests(request, *route);
        })) << PatternOf(*route);
    }
}

/// A stranger may not reach another player's character, whatever the route's own checks.
TEST(BackendCorpusTest, EveryRouteOfACharacterOpensOnlyToItsOwner) {
    for (const Route* route : Route::All()) {
        if (std::ranges::find(route->Steps(), CHARACTER_STEP) != route->Steps().end()) {
            EXPECT_EQ(route->RequiredAccess(), Access::OwnCharacter) << PatternOf(*route);
        }
    }
}

}  // namespace
}  // namespace ember::backend
