/*
 * Returns a default-constructed URL string for every language, so callers must handle having no
 * address to load.
 */
#include "screens/summon_events/SummonChanceDataController.h"

namespace ember::SummonChanceDataController {

std::string GetSummonChanceTextureUrlByLanguage(LocalizationLanguage) {
    return {};
}

}  // namespace ember::SummonChanceDataController
