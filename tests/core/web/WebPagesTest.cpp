/*
 * Checks which addresses count as web pages and which installed store is named.
 */
#include "core/web/WebPages.h"
#include "engine/platform/VirtualDevice.h"
#include "tests/support/EngineTest.h"

namespace ember {
namespace {

using WebPagesTest = EngineTest;

TEST_F(WebPagesTest, AcceptsOnlyAbsoluteWebAddresses) {
    // The scheme may be in capitals, and a port, a query or an IPv6 host is accepted.
    for (const char* url : {"https://example.org", "HTTP://example.org:80/a?b=c", "http://[::1]/"}) {
        EXPECT_TRUE(KvUtill::IsValidURL(url)) << url;
    }
    for (const char* url :
         {"", "ftp://example.org", "/news/1", "https://", "https://two words", "file:///etc"}) {
        EXPECT_FALSE(KvUtill::IsValidURL(url)) << url;
    }
}

TEST_F(WebPagesTest, NamesTheFirstStoreThatIsInstalled) {
    auto& device = Device::Install<VirtualDevice>();
    EXPECT_EQ(Common::GetFromInstalledMarket(), std::nullopt);

    // OneStore is named although the other package stands first here, so the order of this list
    // does not decide.
    device.installedApps = {"com.sec.android.app.samsungapps", "com.skt.skaf.A000Z00040"};
    EXPECT_EQ(Common::GetFromInstalledMarket(), "OneStore");
}

}  // namespace
}  // namespace ember
