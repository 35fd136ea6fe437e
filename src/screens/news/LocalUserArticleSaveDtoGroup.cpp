/*
 * Holds the read marks of the news articles and sorts a downloaded catalog into the tabs.
 * MigrationData rebuilds the tab lists, drops marks whose article no list holds any more and adds
 * unread marks for new ones. SetRead and SetReadAll then change the marks and write them to the
 * preferences, while MigrationData changes memory only. The lists, the marks and NeedRedDot are
 * static state shared with the news popup, so a change to the marks has to bring NeedRedDot up to
 * date as well.
 */
#include "screens/news/LocalUserArticleSaveDtoGroup.h"

#include <algorithm>

#include "core/log/DebugWrapper.h"
#include "engine/json/Fields.h"
#include "engine/json/Json.h"
#include "engine/platform/Preferences.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember {
namespace {

using PreviewList = ArticleBoard::PreviewList;

// Empty until Instance() first reads the preferences; after that it is the one copy that the
// static methods work on.
Resettable<std::optional<LocalUserArticleSaveDtoGroup>> instance;

bool IsCollectedBy(const vantel::ArticleTypeData& tab, const GameArticlePreviewDto& preview) {
    return std::ranges::find(tab.filterArticleTypes, preview.articleType) != tab.filterArticleTypes.end();
}

/// Each order is taken once, as taking it marks an ended article.
PreviewList SortedByOrder(PreviewList list) {
    std::vector<std::pair<int, GameArticlePreviewDto>> ordered;
    for (GameArticlePreviewDto& preview : list) {
        const int order = preview.SortingOrder();
        ordered.emplace_back(order, std::move(preview));
    }
    // Only the order is compared, and the sort is stable, so articles of equal order stay as the
    // catalog had them.
    std::ranges::stable_sort(ordered, {}, &std::pair<int, GameArticlePreviewDto>::first);
    PreviewList sorted;
    for (auto& [order, preview] : ordered) {
        sorted.push_back(std::move(preview));
    }
    return sorted;
}

/// The first of the tab's articles in the file's order, then sorted.
PreviewList TabListOf(const vantel::ArticleTypeData& tab, const GameArticleCatalogDto& catalog) {
    PreviewList list;
    for (const GameArticlePreviewDto& preview : catalog.catalog) {
        // The limit counts before the sort, so the file's order decides which articles get in.
        // With a limit of 2 and matching active articles of orders 5, 3 and 1, the list becomes 3,
        // 5 and the article of order 1 is left out.
        if (std::ssize(list) >= tab.maxArticleCount) {
            break;
        }
        if (IsCollectedBy(tab, preview) && preview.IsActive()) {
            list.push_back(preview);
        }
    }
    return SortedByOrder(std::move(list));
}

/// A mark is kept by what the tabs list, not by the catalog's head: old entries there would push a listed
/// article out and show it unread again.
bool IsListed(int id, const OrderedMap<int, PreviewList>& lists) {
    for (const auto& [tab, list] : lists) {
        if (std::ranges::find(list, id, &GameArticlePreviewDto::id) != list.end()) {
            return true;
        }
    }
    return false;
}

}  // namespace

void ArticleSaveDto::Describe(Fields& f) {
    f("id", id)("hasRead", hasRead);
}

const std::vector<vantel::ArticleTypeData>& ArticleBoard::CurrentActiveTabDatas() {
    // Built once and then kept. A tab's index elsewhere is its position in this vector, and the
    // lists of ArticlePreviewListByTabDic are keyed by it, so filter and sort must give one
    // lasting order.
    if (!*_currentActiveTabDatas) {
        std::vector<vantel::ArticleTypeData> tabs;
        std::ranges::copy_if(SharedData().articleTypeData, std::back_inserter(tabs),
                             &vantel::ArticleTypeData::isService);
        std::ranges::stable_sort(tabs, {}, &vantel::ArticleTypeData::sortingOrder);
        *_currentActiveTabDatas = std::move(tabs);
    }
    return **_currentActiveTabDatas;
}

ArticleBoard::PreviewList* ArticleBoard::CachedFocusedArticlePreviews() {
    return *ArticlePreviewListByTabDic ? (*ArticlePreviewListByTabDic)->Find(*CurrentFocusedTabIndex)
                                       : nullptr;
}

int ArticleBoard::ArticleCount() {
    const PreviewList* list = CachedFocusedArticlePreviews();
    return list ? static_cast<int>(list->size()) : 0;
}

void LocalUserArticleSaveDtoGroup::Describe(Fields& f) {
    f("dtos", dtos);
}

LocalUserArticleSaveDtoGroup& LocalUserArticleSaveDtoGroup::Instance() {
    if (!*instance) {
        *instance = ReadSaved();
    }
    return **instance;
}

/// Damaged marks are only forgotten: every listed article then reads as new.
LocalUserArticleSaveDtoGroup LocalUserArticleSaveDtoGroup::ReadSaved() {
    const std::string saved = Preferences::GetString(PREFERENCE_KEY);
    // An empty text skips the parser and gives a group without marks, so no warning is logged for
    // it.
    if (saved.empty()) {
        return {};
    }
    try {
        return Json::Parse<LocalUserArticleSaveDtoGroup>(saved);
    } catch (const JsonError& error) {
        DebugWrapper::LogWarningFormat("The read marks of the news could not be read - {0}", error.what());
        return {};
    }
}

int LocalUserArticleSaveDtoGroup::MAX_COUNT() {
    // -1 stands for not counted yet, so a total of 0 is kept too. Tabs that allow 10 and 20
    // articles give 30.
    if (*_maxArticleCount < 0) {
        int total = 0;
        for (const vantel::ArticleTypeData& tab : ArticleBoard::CurrentActiveTabDatas()) {
            total += tab.maxArticleCount;
        }
        *_maxArticleCount = total;
    }
    return *_maxArticleCount;
}

// The pointer leads into dtos, so it must not be kept across a push_back or an erase.
ArticleSaveDto* LocalUserArticleSaveDtoGroup::Find(int id) {
    const auto found = std::ranges::find(dtos, id, &ArticleSaveDto::id);
    return found == dtos.end() ? nullptr : &*found;
}

bool LocalUserArticleSaveDtoGroup::HasRead(int id) {
    // An article without a mark counts as unread here, whereas HasAnyUnReady passes over it.
    const ArticleSaveDto* entry = Instance().Find(id);
    return entry && entry->hasRead;
}

bool LocalUserArticleSaveDtoGroup::HasAnyUnRead() {
    return std::ranges::any_of(Instance().dtos, [](const ArticleSaveDto& entry) { return !entry.hasRead; });
}

bool LocalUserArticleSaveDtoGroup::HasAnyUnReady(int tabIndex) {
    const PreviewList* list = *ArticleBoard::ArticlePreviewListByTabDic
                                  ? (*ArticleBoard::ArticlePreviewListByTabDic)->Find(tabIndex)
                                  : nullptr;
    if (!list) {
        return false;
    }
    return std::ranges::any_of(*list, [](const GameArticlePreviewDto& preview) {
        const ArticleSaveDto* entry = Instance().Find(preview.id);
        return entry && !entry->hasRead;
    });
}

void LocalUserArticleSaveDtoGroup::SetRead(int id, bool hasRead) {
    LocalUserArticleSaveDtoGroup& group = Instance();
    if (ArticleSaveDto* entry = group.Find(id)) {
        entry->hasRead = hasRead;
    } else {
        group.dtos.push_back({.id = id, .hasRead = hasRead});
        // New marks go to the back, so the front one is the oldest. With a limit of 30, adding a
        // 31st mark drops the first.
        if (std::ssize(group.dtos) > MAX_COUNT()) {
            group.dtos.erase(group.dtos.begin());
        }
    }
    *NeedRedDot = HasAnyUnRead();
    Save();
}

void LocalUserArticleSaveDtoGroup::SetReadAll() {
    for (ArticleSaveDto& entry : Instance().dtos) {
        entry.hasRead = true;
    }
    *NeedRedDot = false;
    Save();
}

void LocalUserArticleSaveDtoGroup::MigrationData(GameArticleCatalogDto& catalog) {
    auto& lists = *ArticleBoard::ArticlePreviewListByTabDic;
    // Replaces the lists of the previous catalog with an empty map. They must be filled before the
    // marks are pruned, as IsListed looks in them.
    lists.emplace();
    const std::vector<vantel::ArticleTypeData>& tabs = ArticleBoard::CurrentActiveTabDatas();
    for (size_t i = 0; i < tabs.size(); ++i) {
        lists->Add(static_cast<int>(i), TabListOf(tabs[i], catalog));
    }

    std::vector<ArticleSaveDto>& dtos = Instance().dtos;
    // Marks that are still listed keep their place and their read state; only the others go.
    std::erase_if(dtos, [&](const ArticleSaveDto& entry) { return !IsListed(entry.id, *lists); });
    for (const auto& [tab, list] : *lists) {
        for (const GameArticlePreviewDto& preview : list) {
            // Find also sees the marks added by this loop, so an article listed in two tabs gets a
            // single mark.
            if (!Instance().Find(preview.id)) {
                dtos.push_back({.id = preview.id, .hasRead = false});
            }
        }
    }
    *NeedRedDot = HasAnyUnRead();
}

// Writes the whole group, so what MigrationData changed in memory is stored along with the next
// mark that is set.
void LocalUserArticleSaveDtoGroup::Save() {
    Preferences::SetString(PREFERENCE_KEY, Json::Write(Instance()));
    Preferences::Flush();
}

}  // namespace ember
