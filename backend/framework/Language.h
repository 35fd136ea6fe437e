#pragma once

#include <string_view>

namespace ember::backend {

/// The languages in which the backend's own texts are written. Any other reads as English, as in the game.
enum class Language {
    English,
    Korean,
    TraditionalChinese,
    SimplifiedChinese
};

/// The language that a character's stored language stands for: the game's own names ("korean",
/// "chineseTraditional") or a tag ("ko-KR", "zh-Hant", "zh-TW").
Language LanguageNamed(std::string_view name);

/// The game's own name of the language, which also names its folders, such as "korean".
std::string_view NameOf(Language language);

}  // namespace ember::backend
