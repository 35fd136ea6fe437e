#pragma once

#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Enum.h"
#include "engine/graphics/Sprite.h"
#include "tables/shared/CommunityRows.h"

namespace ember {
class Fields;
}

// The news files of the content CDN: a catalog of previews per language, and one file per article.

namespace ember {

/// One article of the catalog. Its times are read as Korean time; an empty one means now.
struct GameArticlePreviewDto {
    /// The state of an article that has ended.
    static constexpr int ENDED_STATE = 5;

    int id = 0;
    std::string title;
    std::string thumbnail;
    std::string createdTime;
    std::string updatedTime;
    std::string startTime;
    std::string disappearTime;
    std::string endTime;
    std::string minVersion;
    std::string maxVersion;
    std::vector<int> targetServers;
    int state = 0;
    vantel::ArticleType articleType = vantel::ArticleType::Notice;

    void Describe(Fields& f);

    DateTime StartTime() const;
    DateTime EndTime() const;
    DateTime DisappearTime() const;
    DateTime CreatedTime() const;
    TimeSpan LeftCreatedTime() const;
    bool CheckedEndTime() const;
    /// Marks an ended article with the ended state.
    int State();
    bool IsOpenTime() const;
    bool CheckedOpenVersion() const;
    bool CheckedTargetServer() const;
    bool IsActive() const;
    /// Lower states first and, within one, newer articles first.
    int SortingOrder();
};

struct GameArticleCatalogDto {
    static constexpr int MAX_COUNT = 10;

    std::vector<GameArticlePreviewDto> catalog;

    void Describe(Fields& f);

    int Count() const;
};

NAMED_ENUM(ArticleContentType,
    Text = 0,
    Image = 1,
    HyperLink = 2,
);

/// One block of an article: a text, a picture below the CDN's address, or a label and an address joined by a
/// comma.
struct GameArticleContentDto {
    ArticleContentType type = ArticleContentType::Text;
    std::string content;
    float whiteSpaceLine = 0;  // blank space below, in fives of layout pixels
    /// Not in the file: the picture once it is downloaded.
    Sprite TargetSprite;

    void Describe(Fields& f);
};

struct GameArticleDto {
    int id = 0;
    std::string title;
    std::string thumbnail;
    int state = 0;
    std::vector<GameArticleContentDto> contents;
    std::string createdTime;
    std::string updatedTime;

    void Describe(Fields& f);
};

}  // namespace ember
