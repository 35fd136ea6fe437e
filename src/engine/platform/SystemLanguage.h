#pragma once

#include <string_view>

#include "engine/base/Enum.h"

namespace ember {

/// The language that the device is set to. The backend knows these by number, so their order is fixed.
NAMED_ENUM(SystemLanguage,
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
    English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
    Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian,
    Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
    ChineseSimplified, ChineseTraditional, Hindi, Unknown);

/// The ISO 639-1 code, such as "ko"; "zh" for all three kinds of Chinese, and empty for Unknown.
std::string_view IsoCodeOf(SystemLanguage language);

/// Reads a locale name such as "ko_KR.UTF-8" or "zh-Hant".
SystemLanguage LanguageOfLocale(std::string_view locale);

}  // namespace ember
