/*
 * Turns a language's name or a locale tag into a Language and a Language back into its name,
 * through one table, so that a name from NameOf reads back as the same value.
 */
#include "backend/framework/Language.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/base/Unicode.h"

namespace ember::backend {
namespace {

struct LanguageName {
    Language language;
    std::string_view name;
};

// The first entry is also what NameOf falls back to.
constexpr std::array NAMES{
    LanguageName{Language::English, "english"},
    LanguageName{Language::Korean, "korean"},
    LanguageName{Language::TraditionalChinese, "chineseTraditional"},
    LanguageName{Language::SimplifiedChinese, "chineseSimplified"},
};

/// Traditional characters are written in Taiwan, Hong Kong and Macau; the other Chinese tags are simplified.
constexpr std::array TRADITIONAL_CHINESE_TAGS{"zh-hant", "zh-tw", "zh-hk", "zh-mo"};

bool IsTraditionalChineseTag(std::string_view tag) {
    for (const std::string_view prefix : TRADITIONAL_CHINESE_TAGS) {
        if (tag.starts_with(prefix)) {
            return true;
        }
    }
    return false;
}

// "zh_TW" becomes "zh-tw" and gives TraditionalChinese; a bare "zh" gives SimplifiedChinese.
Language LanguageOfTag(std::string_view name) {
    std::string tag = ToLower(name);
    std::ranges::replace(tag, '_', '-');
    // The hyphen keeps out longer codes that merely begin alike, such as "kok".
    if (tag == "ko" || tag.starts_with("ko-")) {
        return Language::Korean;
    }
    if (tag == "zh" || tag.starts_with("zh-")) {
        return IsTraditionalChineseTag(tag) ? Language::TraditionalChinese : Language::SimplifiedChinese;
    }
    return Language::English;
}

}  // namespace

// Table names must match in case: "Korean" fails here, is no "ko" tag either, and ends as English.
Language LanguageNamed(std::string_view name) {
    for (const LanguageName& known : NAMES) {
        if (known.name == name) {
            return known.language;
        }
    }
    return LanguageOfTag(name);
}

std::string_view NameOf(Language language) {
    for (const LanguageName& known : NAMES) {
        if (known.language == language) {
            return known.name;
        }
    }
    return NAMES.front().name;
}

}  // namespace ember::backend
