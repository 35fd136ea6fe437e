#include "session/news/NewsCalls.h"

#include "core/log/DebugWrapper.h"
#include "core/texts/LocalizationReader.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "sdk/web/Req.h"
#include "sdk/web/VantelManager.h"
#include "session/ports/News.h"

namespace ember {
namespace {

/// The names of the languages in the addresses, by the game's number of each.
constexpr const char* ARTICLE_LANGUAGES[] = {
    "none", "korean", "english", "japanese", "chineseTraditional", "chineseSimplified",
};

std::string ContentCdnBase() {
    return vantel::VantelManager::Get().SharedStorage().cdnBaseUrl;
}

}  // namespace

std::string NewsCalls::GetArticleLanguage() {
    const auto index = static_cast<size_t>(LocalizationReader::GetLanguage());
    return index < std::size(ARTICLE_LANGUAGES) ? ARTICLE_LANGUAGES[index] : ARTICLE_LANGUAGES[0];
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
        throw;
    } catch (const std::exception& error) {
        DebugWrapper::LogWarningFormat("[QXVANTEL] The news catalog could not be read - {0}", error.what());
    }
}

Task<> NewsCalls::IeCheckArticleRoutine() {
    for (int count = 0;; ++count) {
        co_await IeCheckArticle(count);
        co_await Delay(ARTICLE_CHECK_SECONDS);
    }
}

}  // namespace ember
