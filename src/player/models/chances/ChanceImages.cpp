#include "player/models/chances/ChanceImages.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

#include "core/texts/LocalizationLanguage.h"
#include "core/texts/LocalizationReader.h"
#include "core/web/WebPages.h"
#include "tables/GameVariables.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/ChanceImageRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember::Player {
namespace {

using enum LocalizationLanguage;

/// The languages of a row's addresses, in the order in which the table lists them.
constexpr LocalizationLanguage ADDRESS_LANGUAGES[] = {English, Korean, Japanese, Chinese_Traditional,
                                                      Chinese_Simplified};

/// The position of the player's language among a row's addresses, or none for a language it lacks.
std::optional<size_t> AddressIndex() {
    const auto found = std::ranges::find(ADDRESS_LANGUAGES, LocalizationReader::GetLanguage());
    if (found == std::end(ADDRESS_LANGUAGES)) {
        return std::nullopt;
    }
    return static_cast<size_t>(std::distance(std::begin(ADDRESS_LANGUAGES), found));
}

}  // namespace

void ShowChanceByGroupIdAndIndex(int groupId, int index) {
    for (const vantel::IngameChanceImageData& row : SharedData().ingameChanceImageData) {
        if (row.groupId != groupId || row.groupIndex != index) {
            continue;
        }
        const std::optional<size_t> language = AddressIndex();
        if (!language || *language >= row.localizedImageUrls.size()) {
            return;
        }
        const std::string address = GameVariables::SitePictureUrl(row.localizedImageUrls[*language]);
        if (KvUtill::IsValidURL(address)) {
            Common::OpenURL(address);
        }
        return;
    }
}

}  // namespace ember::Player
