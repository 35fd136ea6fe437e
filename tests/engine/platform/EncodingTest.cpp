/*
 * Checks the byte encodings against known texts and then the ciphers built on bytes and keys. Most
 * tests pair a round trip with inputs that must be refused, so a decoder that quietly returns part
 * of its input fails here. Malformed data is expected as ParseError from the decoders and as
 * CryptoError from the ciphers.
 */
#include <gmock/gmock.h>

#include "engine/platform/Crypto.h"
#include "engine/platform/Encoding.h"

namespace ember {
namespace {

using namespace testing;

constexpr std::string_view IV = "ABCDEFGHIJKLMNOP";

TEST(EncodingTest, Base64GoesBothWays) {
    // The last input needs its explicit length, since the literal would otherwise end at its zero
    // byte. Its 24 bits split into 62, 63, 60 and 0, which reach both special signs of the
    // alphabet: "+/8A".
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {{"\xfb\xff\0", 3}, "+/8A"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Encoding::ToBase64(bytes), text);
        EXPECT_EQ(Encoding::FromBase64(text), bytes);
    }
    // Line breaks and blanks between the digits are skipped, also at the end.
    EXPECT_EQ(Encoding::FromBase64("Zm9v\r\nYmFy "), "foobar");
}

TEST(EncodingTest, MalformedBase64SaysWhere) {
    // These cover missing, short, excessive and early padding, text after the padding, a sign of
    // the URL alphabet, and JSON passed by mistake.
    for (const char* text : {"Zg", "Zg=", "Z===", "Zg==Zg==", "====", "Zm9v-A==", "{\"a\"}"}) {
        EXPECT_THAT([&] { Encoding::FromBase64(text); }, ThrowsMessage<ParseError>(HasSubstr("offset")))
            << text;
    }
}

TEST(EncodingTest, GunzipRefusesWhatIsCutShortDamagedOrTooLarge) {
    const std::string bytes(300'000, 'z');
    const std::string stream = Encoding::Gzip(bytes);
    EXPECT_EQ(Encoding::Gunzip(stream, bytes.size()), bytes);
    EXPECT_EQ(Encoding::Gunzip(Encoding::Gzip("")), "");

    // The limit is inclusive: 300,000 bytes pass with a limit of 300,000 and are refused with
    // 299,999.
    EXPECT_THROW(Encoding::Gunzip(stream, bytes.size() - 1), ParseError);
    // Each proper prefix is tried, from the empty one to the stream without its last byte, so a
    // missing trailer counts as damage too.
    for (size_t length = 0; length < stream.size(); length++) {
        EXPECT_THROW(Encoding::Gunzip(stream.substr(0, length)), ParseError) << length;
    }
    std::string damaged = stream;
    damaged[damaged.size() / 2] ^= 1;
    EXPECT_THROW(Encoding::Gunzip(damaged), ParseError);
}

TEST(EncodingTest, EscapesQueriesAndMakesUuids) {
    // The hex digits are lower case here, whereas Url::EscapeQueryValue writes upper case. The
    // Korean letter is escaped as its three UTF-8 bytes.
    EXPECT_EQ(Encoding::EscapeQuery("a b&c=d/가-_.+"), "a+b%26c%3dd%2f%ea%b0%80-_.%2b");

    const std::string uuid = Encoding::NewUuid();
    // The fixed 4 is the version of a random UUID, and the digit from 8 to b carries its variant.
    EXPECT_THAT(uuid, MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(uuid, Encoding::NewUuid());
}

// The cipher texts are from `openssl enc -aes-N-cbc`.
TEST(CryptoTest, TheKeysLengthSelectsTheCipher) {
    // The keys have 16, 24 and 32 bytes. The five bytes of "hello" are padded to one block of 16,
    // hence 32 hex digits each time.
    const std::pair<std::string, std::string> cases[] = {
        {"0123456789abcdef", "d4108316eafef01f14582211339433bb"},
        {"0123456789abcdef01234567", "5171f7c8b735cc1c483219476e1ecf18"},
        {"0123456789abcdef0123456789abcdef", "7c3a6d0ea4c133fac9cd9acc7314d318"},
    };
    for (const auto& [key, expected] : cases) {
        const std::string cipher = Crypto::EncryptAesCbc("hello", key, IV);
        EXPECT_EQ(Encoding::ToHex(cipher), expected);
        EXPECT_EQ(Crypto::DecryptAesCbc(cipher, key, IV), "hello");
        // One byte less leaves 15, which is no whole block. The shortened keys and the shortened
        // IV likewise have lengths that AES does not take.
        EXPECT_THROW(Crypto::DecryptAesCbc(cipher.substr(1), key, IV), CryptoError);
        EXPECT_THROW(Crypto::DecryptAesCbc(cipher, key.substr(1), IV), CryptoError);
        EXPECT_THROW(Crypto::DecryptAesCbc(cipher, key, IV.substr(1)), CryptoError);
    }
}

TEST(CryptoTest, ASealedTextOpensOnlyUntouchedAndWithItsKey) {
    const std::string sealed = Crypto::Seal("secret", "key");
    EXPECT_EQ(Crypto::Unseal(sealed, "key"), "secret");
    // Sealing the same text twice gives different results, so sealed texts cannot be compared to
    // find out whether their contents are equal.
    EXPECT_NE(sealed, Crypto::Seal("secret", "key"));

    EXPECT_THROW(Crypto::Unseal(sealed, "other"), CryptoError);
    // Flipping one bit in each byte in turn shows that no part of the sealed text is left
    // unchecked.
    for (size_t i = 0; i < sealed.size(); i++) {
        std::string changed = sealed;
        changed[i] ^= 1;
        EXPECT_THROW(Crypto::Unseal(changed, "key"), CryptoError) << i;
        EXPECT_THROW(Crypto::Unseal(sealed.substr(0, i), "key"), CryptoError) << i;
    }
}

}  // namespace
}  // namespace ember
