/*
 * Checks both directions of the language lookup: LanguageNamed turns a game name or a language tag
 * into a Language, and NameOf must give a name that LanguageNamed reads back as the same one.
 */
#include <gtest/gtest.h>

#include "backend/framework/Language.h"

namespace ember::backend {
namespace {

TEST(BackendLanguageTest, TheGamesNamesAndTheTagsOfEachLanguageAreKnownAndAnyOtherIsEnglish) {
    // Names and tags are matched whole, not by how they begin: "ko" is Korean but "kor" falls back
    // to English. Within zh, a Hant script or the HK region selects Traditional Chinese, and a
    // bare zh is Simplified.
    const struct {
        const char* name;
        Language language;
    } cases[] = {
        {"korean", Language::Korean},
        {"ko", Language::Korean},
        {"ko_KR", Language::Korean},
        {"chineseTraditional", Language::TraditionalChinese},
        {"zh-Hant-TW", Language::TraditionalChinese},
        {"zh_HK", Language::TraditionalChinese},
        {"chineseSimplified", Language::SimplifiedChinese},
        {"zh", Language::SimplifiedChinese},
        {"zh-CN", Language::SimplifiedChinese},
        {"english", Language::English},
        {"japanese", Language::English},
        {"kor", Language::English},
        {"", Language::English},
    };
    for (const auto& [name, language] : cases) {
        EXPECT_EQ(LanguageNamed(name), language) << name;
    }
    for (const Language language :
         {Language::English, Language::Korean, Language::TraditionalChinese, Language::SimplifiedChinese}) {
        EXPECT_EQ(LanguageNamed(NameOf(language)), language);
    }
}

}  // namespace
}  // namespace ember::backend
