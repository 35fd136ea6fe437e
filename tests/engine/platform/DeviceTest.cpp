/*
 * Checks how locale names become languages, which URLs count as this machine, and how query values
 * are escaped and read back. The tests walk short tables of inputs and mostly stream the input
 * into the failure message, so that a failing row names itself. The reachability check depends on
 * shared state: the backend's URL must be in the current settings before the device is asked.
 */
#include <gtest/gtest.h>

#include "engine/platform/DesktopDevice.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Url.h"
#include "tests/support/EngineTest.h"

namespace ember {
namespace {

using DeviceTest = EngineTest;

TEST_F(DeviceTest, ReadsLocaleNames) {
    using enum SystemLanguage;
    // "kok_IN" starts with the letters of "ko" and must still be Unknown, so the language part has
    // to be compared whole and not by its prefix.
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"ko_KR.UTF-8", Korean},
        {"ja", Japanese},
        {"zh_CN.UTF-8", ChineseSimplified},
        {"zh-Hant-HK", ChineseTraditional},
        {"zh", Chinese},
        {"hi_IN", Hindi},
        {"kok_IN", Unknown},
        {"C.UTF-8", Unknown},
    };
    for (const auto& [locale, language] : cases) {
        EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
    }
}

TEST_F(DeviceTest, ABackendOnThisMachineNeedsNoNetwork) {
    for (const char* url : {"http://127.0.0.1:8080/a", "http://localhost/", "http://[::1]:1/"}) {
        Settings::Current().localConfigUrl = url;
        EXPECT_TRUE(Url::IsLoopback(url)) << url;
        EXPECT_TRUE(DesktopDevice().IsNetworkReachable()) << url;
    }
    for (const char* url : {"http://127.0.0.1.example.com/", "http://127.0.0.1@example.com/", ""}) {
        EXPECT_FALSE(Url::IsLoopback(url)) << url;
    }
}

TEST_F(DeviceTest, AQueryValueReadsBackAsItWasWritten) {
    for (const std::string value : {"a b+c/d=e&f%g", "", "é?"}) {
        // The parameter that follows shows that reading stops at the separator, although the first
        // value holds an escaped & of its own.
        const std::string url = "https://example.com/i?x=1&_p=" + Url::EscapeQueryValue(value) + "&y";
        EXPECT_EQ(Url::QueryValue(url, "_p"), value) << url;
    }
    EXPECT_EQ(Url::EscapeQueryValue("+/= a"), "%2B%2F%3D+a");
    // Escapes that are not two hex digits come back as they stand instead of failing the read.
    EXPECT_EQ(Url::QueryValue("https://example.com/?_p=%zz%4", "_p"), "%zz%4");
    EXPECT_EQ(Url::QueryValue("https://example.com/?y", "y"), "");
    EXPECT_EQ(Url::QueryValue("https://example.com/?_q=1", "_p"), std::nullopt);
    EXPECT_EQ(Url::QueryValue("not a link", "_p"), std::nullopt);
}

}  // namespace
}  // namespace ember
