#include "engine/json/Json.h"
#include "player/ports/StartUpFeatures.h"
#include "screens/news/LocalUserArticleSaveDtoGroup.h"
#include "screens/news/UIArticlePopup.h"
#include "session/ports/News.h"
#include "ui/panels/UIPanelStackManager.h"

// Where the session's news check and the red dots reach the read state, and the maintenance notice the news.

namespace ember {

bool IsNewsRedDotNeeded() {
    return *LocalUserArticleSaveDtoGroup::NeedRedDot;
}

void MigrateArticleCatalog(const std::string& catalogJson) {
    auto catalog = Json::Parse<GameArticleCatalogDto>(catalogJson);
    LocalUserArticleSaveDtoGroup::MigrationData(catalog);
}

void StartUpFeatures::PushArticlePopup() {
    PushPanel<UIArticlePopup>();
}

}  // namespace ember
