#pragma once

#include <optional>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/base/Resettable.h"
#include "screens/news/GameArticleRecords.h"

namespace ember {

/// Whether the player has read one article.
struct ArticleSaveDto {
    int id = 0;
    bool hasRead = false;

    void Describe(Fields& f);
};

/// The news board's tabs and what each lists from the last catalog. It lasts for the run; the focused tab
/// returns to the first at every opening.
class ArticleBoard {
public:
    using PreviewList = std::vector<GameArticlePreviewDto>;

    static inline Resettable<int> CurrentFocusedTabIndex{0};
    static inline Resettable<std::optional<OrderedMap<int, PreviewList>>> ArticlePreviewListByTabDic;
    static inline Resettable<std::optional<GameArticleCatalogDto>> CachedArticleCatalogDto;

    /// The tabs in service, by their sorting order.
    static const std::vector<vantel::ArticleTypeData>& CurrentActiveTabDatas();
    /// Null without a list for the focused tab.
    static PreviewList* CachedFocusedArticlePreviews();
    static int ArticleCount();

private:
    static inline Resettable<std::optional<std::vector<vantel::ArticleTypeData>>> _currentActiveTabDatas;
};

/// The articles that the player has read, oldest first, kept in the preferences. It drives the red dots of
/// the news.
class LocalUserArticleSaveDtoGroup {
public:
    static constexpr const char* PREFERENCE_KEY = "lastArticleKey";

    /// Whether a stored article is unread.
    static inline Resettable<bool> NeedRedDot{false};

    std::vector<ArticleSaveDto> dtos;

    void Describe(Fields& f);

    /// Read from the preferences on first use.
    static LocalUserArticleSaveDtoGroup& Instance();
    /// As many articles as the tabs in service list together.
    static int MAX_COUNT();

    static bool HasRead(int id);
    static bool HasAnyUnRead();
    /// Whether an article of that tab is known and unread.
    static bool HasAnyUnReady(int tabIndex);

    static void SetRead(int id, bool hasRead);
    static void SetReadAll();
    /// Sorts a fresh catalog into the tabs, forgets what it no longer lists and marks what is new unread.
    static void MigrationData(GameArticleCatalogDto& catalog);
    static void Save();

private:
    static LocalUserArticleSaveDtoGroup ReadSaved();
    ArticleSaveDto* Find(int id);

    static inline Resettable<int> _maxArticleCount{-1};
};

}  // namespace ember
