/*
 * Writes dates in the round-trip format and turns system languages into codes.
 */
#include "sdk/util/VantelExtension.h"

namespace ember::vantel {

std::string VantelExtension::ToIsoString(DateTime date) {
    return date.ToString("o");
}

std::string VantelExtension::ToShortCode(SystemLanguage language) {
    using enum SystemLanguage;
    // Traditional Chinese and the six languages sent to English are settled before the general
    // lookup; any other language without a code also becomes "en".
    switch (language) {
        case ChineseTraditional:
            return "zh-TW";
        case Basque:
        case Belarusian:
        case Bulgarian:
        case Faroese:
        case SerboCroatian:
        case Hindi:
            return "en";
        default:
            const std::string_view code = IsoCodeOf(language);
            return code.empty() ? "en" : std::string(code);
    }
}

}  // namespace ember::vantel
