/*
 * Checks the shared message cache, whose first text for a key wins, and the choice of a
 * translation by the device's language.
 */
#include "sdk/localization/LocalizedMessageCache.h"
#include "tests/support/SdkTest.h"

namespace ember::vantel {
namespace {

using namespace LocalizedMessageCache;
using LocalizedMessageCacheTest = SdkTest;

TEST_F(LocalizedMessageCacheTest, FormatsTheFirstTextOfAKeyAndFailsOnlyWhileEmpty) {
    constexpr LocalizedMessageKey LEVEL{40};
    // This has to run before the first TryAdd: a lookup throws while the cache is empty, but once
    // it holds a text an absent key gives an empty string.
    EXPECT_THROW(ToLocalizedString(LEVEL), InvalidOperationError);

    EXPECT_TRUE(TryAdd(LEVEL, "{0} Lv.{1}"));
    EXPECT_FALSE(TryAdd(LEVEL, "later"));
    EXPECT_EQ(ToLocalizedString(LEVEL, "Ash", 7), "Ash Lv.7");
    EXPECT_EQ(ToLocalizedString(LEVEL), "{0} Lv.{1}");
    // One argument for two placeholders throws, while passing none returns the raw template.
    EXPECT_THROW(ToLocalizedString(LEVEL, 1.5), FormatError);
    EXPECT_EQ(ToLocalizedString(LocalizedMessageKey::none), "");
}

TEST_F(LocalizedMessageCacheTest, MatchesTheDevicesLanguageToTheMessages) {
    const LocalizedMessage message{.messages = {{"chineseTraditional", "火"}, {"ENGLISH", "Fire"}}};
    EXPECT_EQ(message.Find(SystemLanguage::Korean), std::nullopt);

    device->language = SystemLanguage::French;
    EXPECT_EQ(message.Find(GetLanguageCode()), "Fire");
    device->language = SystemLanguage::ChineseTraditional;
    EXPECT_EQ(message.Find(GetLanguageCode()), "火");
    device->language = SystemLanguage::Chinese;
    EXPECT_EQ(GetLanguageFullString(), "chineseSimplified");
}

}  // namespace
}  // namespace ember::vantel
