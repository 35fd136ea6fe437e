#pragma once

#include <string>

#include "core/texts/LocalizationLanguage.h"

/// The pictures of the summon chances, by language, that the black market shows.
namespace ember::SummonChanceDataController {

/// The first picture of the language in the tables, or the English one of the content storage. A path in
/// the tables is read below the game's site.
std::string GetSummonChanceTextureUrlByLanguage(LocalizationLanguage language);

}  // namespace ember::SummonChanceDataController
