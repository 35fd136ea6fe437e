#include "backend/framework/Language.h"
#include "backend/framework/Route.h"
#include "engine/platform/Assets.h"

// The game's own web pages: the terms of service and privacy policy, which the terms popup and the options
// open, and the page for returning players, with the one style sheet that they all link. The client finds
// them at the paths that it adds to its web site's address, which is this backend's while it uses it, and
// names its language in the query.

namespace ember::backend {
namespace {

using enum HttpMethod;

constexpr const char* PAGES_FOLDER = "web/";
constexpr const char* LANGUAGE_QUERY = "language";
constexpr const char* PAGE_STYLE = "web/pages.css";

/// The page in the asked language, or in English where that language has none. The folder comes from the
/// list of known languages, never from the query itself.
std::string PageIn(const Call& call, const std::string& page) {
    const auto asked = call.request.query.find(LANGUAGE_QUERY);
    const Language language = LanguageNamed(asked == call.request.query.end() ? "" : asked->second);
    if (language != Language::English) {
        const std::string translated = PAGES_FOLDER + std::string(NameOf(language)) + "/" + page;
        if (Assets::Exists(translated)) {
            return Assets::Read(translated);
        }
    }
    return Assets::Read(PAGES_FOLDER + page);
}

Response TermsOfService(Call& call) {
    return Response::Page(PageIn(call, "terms-of-service.html"));
}

Response PrivacyPolicy(Call& call) {
    return Response::Page(PageIn(call, "privacy-policy.html"));
}

Response ReturningPlayers(Call& call) {
    return Response::Page(PageIn(call, "returning-players.html"));
}

// One for every language: the pages differ only in their words.
Response PageStyle(Call& /*call*/) {
    return Response::Stylesheet(Assets::Read(PAGE_STYLE));
}

const Route ROUTES[] = {
    {GET, "/terms-of-service", Access::Open, TermsOfService},
    {GET, "/privacy-policy", Access::Open, PrivacyPolicy},
    {GET, "/returning-players", Access::Open, ReturningPlayers},
    {GET, "/pages.css", Access::Open, PageStyle},
};

}  // namespace
}  // namespace ember::backend
