/*
 * Builds the CDN addresses of the news and fetches the catalog from there. `IeCheckArticleRoutine`
 * drives `IeCheckArticle`, which hands the catalog's raw text to `MigrateArticleCatalog`.
 */
#include "session/news/NewsCalls.h"

#include "core/log/DebugWrapper.h"
#include "core/texts/LocalizationReader.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Wait.h"
#include "engine/base/Enum.h"
#include "engine/base/Format.h"
#include "sdk/web/Req.h"
#include "sdk/web/VantelManager.h"
#include "session/ports/News.h"

namespace ember {
namespace {

/// The languages by the names that the addresses use, numbered as the game's.
NAMED_ENUM(ArticleLanguage,
    none = 0,
    korean = 1,
    english = 2,
    japanese = 3,
    chineseTraditional = 4,
    chineseSimplified = 5,
);

std::string ContentCdnBase() {
    return vantel::VantelManager::Get().SharedStorage().cdnBaseUrl;
}

}  // namespace

std::string NewsCalls::GetArticleLanguage() {
    const auto language = static_cast<ArticleLanguage>(LocalizationReader::GetLanguage());
    // A number outside the enum falls back to `none`: 3 gives "japanese", 9 gives "none".
    return ToString(IsDefined(language) ? language : ArticleLanguage::none);
}

std::string NewsCalls::GetArticleCatalogUrl() {
    return ContentCdnBase() + "/article/" + GetArticleLanguage() + "/catalog.json";
}

std::string NewsCalls::GetArticleUrlById(int id) {
    return Format("{0}/article/{1}/{2}.json", ContentCdnBase(), GetArticleLanguage(), id);
}

Task<> NewsCalls::IeCheckArticle(int count) {
    if (count >= 1 && IsNewsRedDotNeeded()) {
        co_return;
    }

    try {
        const std::string catalog = co_await vantel::Req().GetBuffer(Token(), GetArticleCatalogUrl());
        MigrateArticleCatalog(catalog);
    } catch (const OperationCanceled&) {
        // Cancellation has to get out, so that the routine's loop ends instead of going on to its
        // next delay.
        throw;
    } catch (const std::exception& error) {
        DebugWrapper::LogWarningFormat("[QXVANTEL] The news catalog could not be read - {0}", error.what());
    }
}

Task<> NewsCalls::IeCheckArticleRoutine() {
    // Round 0 reads the catalog even with the red dot up. The wait starts only after a check ends,
    // so checks start 120 seconds plus the check's own time apart.
    for (int count = 0;; ++count) {
        co_await IeCheckArticle(count);
        co_await Delay(ARTICLE_CHECK_SECONDS);
    }
}

}  // namespace ember
