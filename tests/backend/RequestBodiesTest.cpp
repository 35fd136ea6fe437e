#include <gtest/gtest.h>

#include <string>

#include "backend/framework/HttpServer.h"
#include "engine/base/Format.h"
#include "sdk/web/Wire.h"
#include "tests/support/BackendTest.h"
#include "tests/support/RawClient.h"

namespace ember::backend {
namespace {

constexpr const char* TOO_LARGE = "HTTP/1.1 413";
constexpr const char* UNAUTHORIZED = "HTTP/1.1 401";
/// More than any call but an upload takes, and less than the largest upload.
constexpr size_t BULKY = 16 * 1024 * 1024;
constexpr size_t CHUNK = 16 * 1024;
constexpr int CHUNKS_PAST_THE_BOUND = 8;

/// What a body costs before its caller has proved anything, sent over raw connections so that the test sees
/// the answer come before the body has.
class RequestBodiesTest : public BackendTest {
protected:
    std::string Head(const std::string& line, const std::string& token, const std::string& framing) const {
        return Format("{0} HTTP/1.1\r\nHost: here\r\n{1}: {2}{3}\r\n{4}\r\n\r\n", line,
                      vantel::Wire::HEADER_AUTHORIZATION_KEY, vantel::Wire::BEARER_PREFIX, token, framing);
    }

    const TestPlayer owner = SignUp("owner");
    const int port = PortOf(backend->BaseUrl());
};

/// Neither a declared length nor a chunked body gets a call to read more than it takes.
TEST_F(RequestBodiesTest, ABodyPastItsCallsBoundIsRefusedBeforeItHasArrived) {
    const std::string chatSend = Format("POST /chat/{0}/send/", owner.characterId);
    {
        RawClient declared(port);
        declared.Write(Head(chatSend, owner.accessToken, Format("Content-Length: {0}", BULKY)));
        EXPECT_TRUE(declared.ReadAll().starts_with(TOO_LARGE));
    }
    RawClient chunked(port);
    chunked.Write(Head(chatSend, owner.accessToken, "Transfer-Encoding: chunked"));
    const std::string chunk = Format("{0:x}\r\n{1}\r\n", CHUNK, std::string(CHUNK, ' '));
    for (int i = 0; i < CHUNKS_PAST_THE_BOUND; ++i) {
        chunked.Write(chunk);
    }
    EXPECT_TRUE(chunked.ReadAll().starts_with(TOO_LARGE));
}

/// An upload may be long, but only a caller with a login gets it read.
TEST_F(RequestBodiesTest, AnUploadWithoutALoginIsRefusedBeforeItsBodyIsRead) {
    const std::string upload = Format("PUT /character/{0}/data/common/string", owner.characterId);
    RawClient forged(port);
    forged.Write(Head(upload, "forged", Format("Content-Length: {0}", BULKY)));
    EXPECT_TRUE(forged.ReadAll().starts_with(UNAUTHORIZED));
}

}  // namespace
}  // namespace ember::backend
