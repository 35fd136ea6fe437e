/*
 * Compares the newest recorded request with the expected one, so it has to be called before
 * another request goes out.
 */
#include "tests/support/CloudTest.h"

#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "sdk/web/Wire.h"

namespace ember::vantel {

void CloudTest::ExpectLastSent(const std::string& methodAndPath, const std::string& body) const {
    SCOPED_TRACE(methodAndPath);
    const std::vector<HttpRequest> sent = network->Sent();
    ASSERT_FALSE(sent.empty());

    const HttpRequest& request = sent.back();
    EXPECT_EQ(Format("{0} {1}", request.method, Replace(request.url, GAME_URL, "")), methodAndPath);
    EXPECT_EQ(request.body, body);
    EXPECT_EQ(request.headers.Find(Wire::HEADER_AUTHORIZATION_KEY), Wire::BEARER_PREFIX + ACCESS_TOKEN);
    // The signature header must be there when a body is sent, and absent when the body is empty.
    EXPECT_EQ(request.headers.Find(Wire::HEADER_HMAC_KEY).has_value(), !body.empty());
}

}  // namespace ember::vantel
