#include "player/models/chances/ChanceImages.h"

#include "core/texts/LocalizationReader.h"
#include "core/web/WebPages.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/ChanceImageRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember::Player {

void ShowChanceByGroupIdAndIndex(int groupId, int index) {
    for (const vantel::IngameChanceImageData& row : SharedData().ingameChanceImageData) {
        if (row.groupId != groupId || row.groupIndex != index) {
            continue;
        }
        const auto language = static_cast<size_t>(LocalizationReader::LanguageIndex());
        if (language < row.localizedImageUrls.size() &&
            KvUtill::IsValidURL(row.localizedImageUrls[language])) {
            Common::OpenURL(row.localizedImageUrls[language]);
        }
        return;
    }
}

}  // namespace ember::Player
