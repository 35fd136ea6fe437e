/*
 * Checks that text survives its ciphers and encodings: a repeating key, names encrypted for use in
 * paths, and decoding by byte order mark.
 */
#include "core/files/DecodeText.h"
#include "core/files/StringEncryptor.h"
#include "core/files/SympleEncrypt.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Encoding.h"
#include "tests/support/EngineTest.h"

namespace ember {
namespace {

using namespace std::string_literals;

using FileCiphers = EngineTest;

TEST_F(FileCiphers, TheKeyRepeatsOverTheData) {
    SympleEncrypt::SetKeys("\x01\x02");
    std::string data = "aaa";

    SympleEncrypt::Encrypt(data);
    // Each byte is XORed with the next key byte: 0x61 ^ 1 is '`', 0x61 ^ 2 is 'c', then the key
    // starts over.
    EXPECT_EQ(data, "`c`");
    SympleEncrypt::Decrypt(data);
    EXPECT_EQ(data, "aaa");
}

TEST_F(FileCiphers, NamesAreSafeInAPathAndComeBack) {
    for (std::string name; name.size() < 50; name += 'x') {
        const std::string fileName = StringEncryptor::EncryptForPath(name);
        EXPECT_EQ(fileName.find_first_of("+/="), std::string::npos);
        EXPECT_EQ(StringEncryptor::DecryptFromPath(fileName), name);
    }
    // 22 characters carry 16 bytes: the 13 letters padded to a block, without trailing '='.
    EXPECT_EQ(StringEncryptor::EncryptForPath("ItemInfoTable").size(), 22);
    EXPECT_THROW(StringEncryptor::DecryptFromPath("abcde"), ParseError);
    EXPECT_THROW(StringEncryptor::DecryptFromPath("abcd"), CryptoError);
}

TEST(DecodeText, FollowsTheByteOrderMark) {
    // The last mark begins with the same two bytes as UTF-16's, so the longer one must be tried
    // first.
    for (const std::string& bytes :
         {"가"s, "\xEF\xBB\xBF가"s, "\xFF\xFE\0\xAC"s, "\xFE\xFF\xAC\0"s, "\xFF\xFE\0\0\0\xAC\0\0"s}) {
        EXPECT_EQ(DecodeText(bytes), "가");
    }
}

}  // namespace
}  // namespace ember
