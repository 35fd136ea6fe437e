#include "screens/summon_events/SummonChanceDataController.h"

#include "engine/platform/Settings.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/ChanceImageRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember {
namespace {

constexpr const char* DEFAULT_PICTURE_PATH = "/staticData/qx/summonChance/qx_summon_chance_en.jpg";

}  // namespace

std::string SummonChanceDataController::GetSummonChanceTextureUrlByLanguage(LocalizationLanguage language) {
    // The tables' languages keep the game's numbers.
    const auto tableLanguage = static_cast<vantel::QXLocalizationLanguage>(static_cast<int>(language));
    const vantel::SummonChanceViewData* row =
        SharedData().summonChanceViewData.Find(&vantel::SummonChanceViewData::language, tableLanguage);
    return row ? row->imgUrl : Settings::Current().contentUrl + DEFAULT_PICTURE_PATH;
}

}  // namespace ember
