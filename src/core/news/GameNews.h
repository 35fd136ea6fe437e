#pragma once

#include <string>
#include <vector>

#include "engine/base/Enum.h"

namespace ember {
class Fields;
}

/// A plain form of the news files: a catalog of previews, and articles made of contents. The news screen
/// reads the same files into records of its own.
namespace ember::GameNews {

NAMED_ENUM(ContentType,
    Text = 0,
    Image = 1,
    TextList = 2,
);

struct GameNewsPreview {
    int id = 0;
    std::string title;
    std::string thumbnail;
    std::string createdTime;

    void Describe(Fields& f);
};

struct GameNewsCatalog {
    std::vector<GameNewsPreview> catalog;

    void Describe(Fields& f);
};

struct GameNewContent {
    ContentType type = ContentType::Text;
    std::string content;
    float height = 0;

    void Describe(Fields& f);
};

struct GameNewsArticle {
    int id = 0;
    std::string title;
    std::string thumbnail;
    std::vector<GameNewContent> contents;

    void Describe(Fields& f);
};

}  // namespace ember::GameNews
