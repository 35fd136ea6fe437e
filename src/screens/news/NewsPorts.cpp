#include "engine/json/Json.h"
#include "screens/news/LocalUserArticleSaveDtoGroup.h"
#include "session/ports/News.h"

// Where the session's news check and the red dots reach the read state.

namespace ember {

bool IsNewsRedDotNeeded() {
    return *LocalUserArticleSaveDtoGroup::NeedRedDot;
}

void MigrateArticleCatalog(const std::string& catalogJson) {
    auto catalog = Json::Parse<GameArticleCatalogDto>(catalogJson);
    LocalUserArticleSaveDtoGroup::MigrationData(catalog);
}

}  // namespace ember
