#pragma once

#include <string>

#include "session/SessionCalls.h"

namespace ember {

/// The news: notices and event articles that lie as JSON files on the content CDN, a catalog for each
/// language and a file for each article. The catalog decides whether the news button shows a red dot.
class NewsCalls : public SessionCalls {
public:
    /// In game time.
    static constexpr double ARTICLE_CHECK_SECONDS = 120;

    using SessionCalls::SessionCalls;

    /// The name of the game's language in the addresses, such as "japanese".
    static std::string GetArticleLanguage();
    static std::string GetArticleCatalogUrl();
    static std::string GetArticleUrlById(int id);

    /// Reads the catalog, unless this is not the first check and an article is known to be unread. A catalog
    /// that cannot be had changes nothing.
    Task<> IeCheckArticle(int count);

    /// A check every two minutes, for as long as the session lasts.
    Task<> IeCheckArticleRoutine();
};

}  // namespace ember
