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

}  // namespace
}  // namespace ember
