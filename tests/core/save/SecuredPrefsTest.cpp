/*
 * Checks the compressed text form and the preferences built on it, including the move from an
 * older store. Values pass through Compresson on their way into Preferences, and a key not found
 * there is looked for in the older store on first read. Plain writes need Init first, but reads do
 * not.
 */
#include "core/save/Compresson.h"
#include "core/save/OlderPreferenceStore.h"
#include "core/save/SecuredPrefs.h"
#include "engine/base/Errors.h"
#include "engine/platform/Preferences.h"
#include "tests/support/EngineTest.h"

namespace ember {
namespace {

TEST(CompressonTest, ReadsItsOwnFormAndAnotherWritersAndHandsPlainTextBack) {
    for (const std::string text : {"", "{\"이름\":\"악마\"}"}) {
        std::string result;
        EXPECT_TRUE(Compresson::CheckBase64AndDecompress(Compresson::CompressString(text), result));
        EXPECT_EQ(result, text);
    }
    EXPECT_EQ(Compresson::DecompressString("H4sIAAAAAAAAA8tIzcnJBwCGphA2BQAAAA=="), "hello");

    // "true" consists of four valid Base64 characters, so the alphabet alone cannot decide. What
    // it decodes to must also prove to be compressed data.
    for (const std::string plain : {"{\"a\":1}", "true"}) {
        std::string result;
        EXPECT_FALSE(Compresson::CheckBase64AndDecompress(plain, result));
        EXPECT_EQ(result, plain);
        EXPECT_THROW(Compresson::DecompressString(plain), ParseError);
    }
    // A byte that is not valid UTF-8 is replaced by U+FFFD.
    EXPECT_EQ(Compresson::DecompressString(Compresson::CompressString("a\xFF")), "a\uFFFD");
}

using SecuredPrefsTest = EngineTest;

TEST_F(SecuredPrefsTest, RefusesWritesBeforeInitExceptThoseAlreadyEncoded) {
    SecuredPrefs::SetString("text", "early");
    SecuredPrefs::SetBool("flag", true);
    // This text is already in its stored form, so it is accepted before Init, while the two writes
    // above are dropped.
    SecuredPrefs::SetEncryptedString("record", Compresson::CompressString("saved"));
    EXPECT_FALSE(SecuredPrefs::HasKey("text") || SecuredPrefs::HasKey("flag"));
    EXPECT_EQ(SecuredPrefs::GetString("record"), "saved");

    SecuredPrefs::Init();
    SecuredPrefs::SetString("text", "late");
    SecuredPrefs::SetBool("flag", true);
    EXPECT_EQ(Preferences::GetString("text"), Compresson::CompressString("late"));
    EXPECT_EQ(SecuredPrefs::GetInt("flag"), 1);
}

TEST_F(SecuredPrefsTest, TheFirstReadMovesAValueOverFromTheOlderStoreOrStoresTheEmptyOne) {
    for (const auto& [key, value] : {std::pair{"name", "Imp"}, {"level", "7"}}) {
        // Fills the older store directly, with its own key and value encoding, as there is no
        // other copy of these values.
        Preferences::SetString(OlderPreferenceStore::EncodeKey(key),
                               SecuredPrefs::GetEncryptValue(key, value));
    }
    // Must hold before anything has been moved, so the older store is consulted as well.
    EXPECT_TRUE(SecuredPrefs::HasKey("name"));

    EXPECT_EQ(SecuredPrefs::GetString("name"), "Imp");
    EXPECT_TRUE(SecuredPrefs::GetBool("level"));
    EXPECT_EQ(SecuredPrefs::GetString("absent"), "");

    EXPECT_FALSE(OlderPreferenceStore::HasKey("name") || OlderPreferenceStore::HasKey("level"));
    // Reading "level" as a bool still moves the whole number: 7 is kept, not 1.
    EXPECT_EQ(Preferences::GetInt("level"), 7);
    // Even a read that found nothing leaves the key behind with an empty value.
    EXPECT_TRUE(Preferences::HasKey("absent"));
}

TEST_F(SecuredPrefsTest, ASingleChunkHasNoCount) {
    int chunks = 0;
    SecuredPrefs::SetChunkNumber("save", 3);
    EXPECT_TRUE(SecuredPrefs::IsChunkedData("save", chunks));
    EXPECT_EQ(SecuredPrefs::GetChunkDataKey("save", chunks), "save_3");

    SecuredPrefs::SetChunkNumber("save", 1);
    EXPECT_FALSE(SecuredPrefs::IsChunkedData("save", chunks));
    // The failed check must also reset chunks from 3, or the key would still be "save_3".
    EXPECT_EQ(SecuredPrefs::GetChunkDataKey("save", chunks), "save");
}

}  // namespace
}  // namespace ember
