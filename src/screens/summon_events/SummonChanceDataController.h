#pragma once

#include <string>

#include "core/texts/LocalizationLanguage.h"

/// The pictures of the summon chances, by language, that the summon events list.
namespace ember::SummonChanceDataController {

/// Empty while the game has no such pictures.
std::string GetSummonChanceTextureUrlByLanguage(LocalizationLanguage language);

}  // namespace ember::SummonChanceDataController
