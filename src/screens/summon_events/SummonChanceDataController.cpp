/*
 * Finds the address of the chance picture for a language: the first table row of that language
 * gives it, and a language without a row falls back to the English picture of the content storage.
 */
#include "screens/summon_events/SummonChanceDataController.h"

#include <map>

#include "engine/platform/Settings.h"
#include "tables/GameVariables.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/ChanceImageRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember {
namespace {

using vantel::QXLocalizationLanguage;
using vantel::SummonChanceViewData;

constexpr const char* DEFAULT_PICTURE_PATH = "/staticData/qx/summonChance/qx_summon_chance_en.jpg";

/// The first row of each language, in the table's order, read once.
const std::map<QXLocalizationLanguage, SummonChanceViewData>& SummonChanceViewDataDic() {
    // Built on the first call and kept for the program's run, so table rows that change afterwards
    // are not seen here.
    static const std::map<QXLocalizationLanguage, SummonChanceViewData> rows = [] {
        std::map<QXLocalizationLanguage, SummonChanceViewData> firsts;
        for (const SummonChanceViewData& row : SharedData().summonChanceViewData) {
            // try_emplace leaves an existing key alone: of two rows for one language, the earlier
            // one stays.
            firsts.try_emplace(row.language, row);
        }
        return firsts;
    }();
    return rows;
}

}  // namespace

std::string SummonChanceDataController::GetSummonChanceTextureUrlByLanguage(LocalizationLanguage language) {
    // The tables' languages keep the game's numbers.
    const auto tableLanguage = static_cast<QXLocalizationLanguage>(static_cast<int>(language));
    const auto& rows = SummonChanceViewDataDic();
    const auto found = rows.find(tableLanguage);
    // The default path begins with its own slash and is appended to contentUrl as it is.
    return found != rows.end() ? GameVariables::SitePictureUrl(found->second.imgUrl)
                               : Settings::Current().contentUrl + DEFAULT_PICTURE_PATH;
}

}  // namespace ember
