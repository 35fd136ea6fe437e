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
/// Ample for an answer that comes at once, and shorter than the server waits for a body's next bytes.
constexpr int PATIENCE_SECONDS = 2;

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

/// Neither a declared length nor a chunked body gets a call to read more than it takes. Each body is sent all
/// but whole and far ahead of its pace, so a server that read on would wait for the end for seconds, longer
/// than these clients wait for the answer.
TEST_F(RequestBodiesTest, ABodyPastItsCallsBoundIsRefusedBeforeItHasArrived) {
    const std::string chatSend = Format("POST /chat/{0}/send/", owner.characterId);
    {
        RawClient declared(port, PATIENCE_SECONDS);
        declared.Write(Head(chatSend, owner.accessToken, Format("Content-Length: {0}", BULKY)));
        declared.Write(std::string(BULKY - 1, ' '));
        EXPECT_TRUE(declared.ReadAll().starts_with(TOO_LARGE));
    }
    RawClient chunked(port, PATIENCE_SECONDS);
    chunked.Write(Head(chatSend, owner.accessToken, "Transfer-Encoding: chunked"));
    const std::string chunk = Format("{0:x}\r\n{1}\r\n", CHUNK, std::string(CHUNK, ' '));
    std::string chunks;
    while (chunks.size() < BULKY) {
        chunks += chunk;
    }
    chunked.Write(chunks);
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
