/*
 * Gives each language's own name for itself and picks one text out of a list by language. The
 * language is either the run's own, asked of LocalizationReader, or an index from the caller.
 */
#include "core/texts/LanguageTexts.h"

#include "core/texts/Localization.h"
#include "core/texts/LocalizationReader.h"
#include "engine/base/Strings.h"

namespace ember::KvUtill {

std::string GetLanguageString(LocalizationLanguage lang) {
    switch (lang) {
        case LocalizationLanguage::Korean:
            return "한국어";
        case LocalizationLanguage::English:
            return "English";
        case LocalizationLanguage::Japanese:
            return "日本語";
        case LocalizationLanguage::Chinese_Traditional:
            return "繁體中文";
        case LocalizationLanguage::Chinese_Simplified:
            return "简体中文";
        // None has no name of its own and ends here.
        default:
            return "Undefined";
    }
}

}  // namespace ember::KvUtill

namespace ember::GameExtensions {

std::string ToLocalizedString(TextId lmk) {
    return Localization::Dev(lmk);
}

std::string GetLocalizedStringOnArray(const std::vector<std::string>& array) {
    // The enum's value is the index, so place 0 belongs to None and English reads place 2, not the
    // place that LanguageIndex gives.
    return GetLocalizedStringOnArray(array, static_cast<int>(LocalizationReader::GetLanguage()));
}

std::string GetLocalizedStringOnArray(const std::vector<std::string>& array, int languageIndex) {
    if (languageIndex < 0 || languageIndex >= std::ssize(array)) {
        return "";
    }
    return Replace(array[languageIndex], "\\n", "\n");
}

}  // namespace ember::GameExtensions
