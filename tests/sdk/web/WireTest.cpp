#include <gtest/gtest.h>

#include <sstream>

#include "engine/platform/Crypto.h"
#include "engine/platform/Encoding.h"
#include "sdk/web/Cryptography.h"
#include "sdk/web/Wire.h"

namespace ember::vantel {
namespace {

// Every expected value here was worked out with the openssl and gzip commands, never with our own code.
// With hash() being `openssl dgst -sha256 -binary | openssl base64 -A`:
//   salt:      printf %s 0123456789abcdef-sdk-key | hash | cut -c1-16
//   signature: printf %s '{}xziwrWl+1i/MGWpq' | hash
//   cipher:    printf %s "$TABLE" | openssl enc -aes-128-cbc -base64 -A
//                  -K $(printf %s xziwrWl+1i/MGWpq | xxd -p) -iv $(printf %s ABCDEFGHIJKLMNOP | xxd -p)
//   file:      printf '{"code":"%s","iv":"ABCDEFGHIJKLMNOP"}' "$CIPHER" | gzip -n -6 | openssl base64 -A
constexpr std::string_view SALT = "xziwrWl+1i/MGWpq";
constexpr std::string_view TABLE = R"([{"id":1,"memo":"불꽃"}])";
constexpr std::string_view TABLE_CIPHER = "TF3oABe+B4hf/w0uUoeis5KCcK9yxlmtFKX/d4CE97k=";
constexpr std::string_view TABLE_FILE =
    "H4sIAAAAAAAAA6tWSs5PSVWyUgpxM853dErVdjLJSNMvNygNzU/NLDb1dk72tqysyMktcfOO0E8xcXa1NM+2VdJRyiwD6nF0"
    "cnZxdXP38PTy9vH18w9QqgUAVFxGKE8AAAA=";

TEST(WireTest, DerivesTheSaltAndSignsAsOpensslDoes) {
    EXPECT_EQ(Wire::SaltOf("0123456789abcdef-sdk-key"), SALT);
    EXPECT_EQ(Wire::Signature("{}", SALT), "DItpLtrfJkJojxLR3EdM6S2dUKD2gmCj76RrBAlyWGk=");
    EXPECT_EQ(Wire::Signature(R"({"nickname":"가나다","level":3})", SALT),
              "IoewowPyrhE1WTcoMqGDIU6+7jbY+B0dRxN5QW7vUXY=");
}

TEST(WireTest, OpensATableFileMadeByOpensslAndItsOwn) {
    EXPECT_EQ(Wire::DecodeTableFile(Encoding::FromBase64(TABLE_FILE), SALT), TABLE);
    EXPECT_EQ(Wire::DecodeTableFile(Wire::EncodeTableFile(TABLE, SALT), SALT), TABLE);
}

TEST(WireTest, ADamagedTableFileIsAnError) {
    EXPECT_THROW(Wire::DecodeTableFile("<html>", SALT), ParseError);
    EXPECT_THROW(Wire::DecodeTableFile(Encoding::FromBase64(TABLE_FILE), "another 16 bytes"), CryptoError);
    for (const char* envelope :
         {"", "{}", R"({"code":"?","iv":"ABCDEFGHIJKLMNOP"})", R"({"code":"","iv":"short"})"}) {
        EXPECT_THROW(Wire::DecodeTableFile(Cryptography::Zip(envelope), SALT), Error) << envelope;
    }
}

TEST(CryptographyTest, TakesTheVectorFromBase64OrFromTheKey) {
    EXPECT_EQ(Cryptography::DecryptAesToBytes(TABLE_CIPHER, SALT, Encoding::ToBase64("ABCDEFGHIJKLMNOP")),
              TABLE);

    const std::string cipher = Cryptography::EncryptAes(TABLE, SALT);
    EXPECT_EQ(Crypto::DecryptAesCbc(cipher, SALT, SALT), TABLE);
    EXPECT_EQ(Cryptography::DecryptAes(cipher, SALT), TABLE);
}

TEST(CryptographyTest, CopiesTheLastPartialBlockToo) {
    std::istringstream source(std::string(5000, 'x'));
    std::ostringstream target;
    Cryptography::CopyTo(source, target);
    EXPECT_EQ(target.str(), source.str());
}

}  // namespace
}  // namespace ember::vantel
