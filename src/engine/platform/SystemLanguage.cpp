/*
 * Converts between language numbers, ISO codes and locale names by table lookup. ISO_CODES serves
 * both ways: IsoCodeOf indexes it by the enumeration's number, and LanguageOfLocale turns a
 * position found in it back into the number.
 */
#include "engine/platform/SystemLanguage.h"

namespace ember {
namespace {

/// In the order of the enumeration.
constexpr auto ISO_CODES = std::to_array<std::string_view>({
    "af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo", "fi", "fr",
    "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "no", "pl", "pt", "ro",
    "ru", "sh", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi", "zh", "zh", "hi",
});
// Catches a missing or extra code, but not two that are swapped. Unknown has to stay last.
static_assert(ISO_CODES.size() == static_cast<size_t>(SystemLanguage::Unknown));

// Tried before ISO_CODES, for what the bare code cannot tell: "zh" is found there at its first
// place, 6, which is plain Chinese, and "nb", "nn", "hr" and "sr" are not listed.
constexpr std::pair<std::string_view, SystemLanguage> LOCALE_PREFIXES[] = {
    {"zh_CN", SystemLanguage::ChineseSimplified},
    {"zh_SG", SystemLanguage::ChineseSimplified},
    {"zh_Hans", SystemLanguage::ChineseSimplified},
    {"zh_TW", SystemLanguage::ChineseTraditional},
    {"zh_HK", SystemLanguage::ChineseTraditional},
    {"zh_MO", SystemLanguage::ChineseTraditional},
    {"zh_Hant", SystemLanguage::ChineseTraditional},
    {"nb_", SystemLanguage::Norwegian},
    {"nn_", SystemLanguage::Norwegian},
    {"hr_", SystemLanguage::SerboCroatian},
    {"sr_", SystemLanguage::SerboCroatian},
};

}  // namespace

std::string_view IsoCodeOf(SystemLanguage language) {
    const auto index = static_cast<size_t>(language);
    return index < ISO_CODES.size() ? ISO_CODES[index] : "";
}

SystemLanguage LanguageOfLocale(std::string_view locale) {
    std::string name(locale);
    std::ranges::replace(name, '-', '_');
    // "zh-Hans-HK" has become "zh_Hans_HK" and matches "zh_Hans". "ko_KR.UTF-8" matches no prefix;
    // its code "ko" is found at 23, which is Korean.
    for (const auto& [prefix, language] : LOCALE_PREFIXES) {
        if (name.starts_with(prefix)) {
            return language;
        }
    }

    // A code that is not listed lands one past the end, which is Unknown.
    const std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
    return static_cast<SystemLanguage>(std::ranges::find(ISO_CODES, code) - ISO_CODES.begin());
}

}  // namespace ember
