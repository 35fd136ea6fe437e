/*
 * Ties the members of the news records to their JSON keys. The key strings belong to the file
 * format, so a member can be renamed freely but its key cannot.
 */
#include "core/news/GameNews.h"

#include "engine/json/Fields.h"

namespace ember::GameNews {

void GameNewsPreview::Describe(Fields& f) {
    f("id", id);
    f("title", title);
    f("thumbnail", thumbnail);
    f("createdTime", createdTime);
}

void GameNewsCatalog::Describe(Fields& f) {
    f("catalog", catalog);
}

void GameNewContent::Describe(Fields& f) {
    f("type", type);
    f("content", content);
    f("height", height);
}

void GameNewsArticle::Describe(Fields& f) {
    f("id", id);
    f("title", title);
    f("thumbnail", thumbnail);
    f("contents", contents);
}

}  // namespace ember::GameNews
