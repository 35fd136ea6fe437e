#pragma once

#include "core/texts/LocalizationLanguage.h"
#include "engine/base/TextId.h"

namespace ember::KvUtill {

/// The language's name for itself.
std::string GetLanguageString(LocalizationLanguage lang);

}  // namespace ember::KvUtill

namespace ember::GameExtensions {

std::string ToLocalizedString(TextId lmk);

/// From a list with one text for each `LocalizationLanguage` value; empty when the list is too short.
std::string GetLocalizedStringOnArray(const std::vector<std::string>& array);
std::string GetLocalizedStringOnArray(const std::vector<std::string>& array, int languageIndex);

}  // namespace ember::GameExtensions
