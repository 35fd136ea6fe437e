/*
 * Checks helpers that measure UTF-8 text in UTF-16 units, hash and classify it, and replace bad
 * bytes.
 */
#include <gtest/gtest.h>

#include "engine/base/Errors.h"
#include "engine/base/Unicode.h"

namespace ember {
namespace {

TEST(UnicodeTest, CountsUtf16Units) {
    EXPECT_EQ(Utf16Length("a한😀"), 4);
    EXPECT_EQ(Utf16Substring("a한😀", 1), "한😀");
    // Cutting through the emoji's two units leaves a replacement character; Utf16Truncate drops
    // the whole emoji instead.
    EXPECT_EQ(Utf16Substring("😀", 0, 1), "\uFFFD");
    EXPECT_THROW(Utf16Substring("ab", 1, 2), IndexOutOfRangeError);
    EXPECT_EQ(Utf16Truncate("a한😀", 3), "a한");
    EXPECT_EQ(Utf16Shortened("a한😀", 4), "a한😀");
    // The ellipsis takes one of the three units.
    EXPECT_EQ(Utf16Shortened("a한😀", 3), "a한\u2026");
}

TEST(UnicodeTest, TheHashNeverChanges) {
    EXPECT_EQ(Utf16Hash("abc"), 1099313834);
    EXPECT_EQ(Utf16Hash(""), 371857150);
}

TEST(UnicodeTest, KnowsClassesAndCases) {
    EXPECT_TRUE(IsLetter(U'한') && IsDigit(U'３') && IsMark(U'\u0301'));
    EXPECT_FALSE(IsLetterOrDigit(U'😀'));
    EXPECT_EQ(ToLower("ÀБI한"), "àбi한");
}

TEST(UnicodeTest, BadBytesReadAsReplacements) {
    // Each byte of the broken sequence gets its own replacement.
    EXPECT_EQ(ToCodePoints("a\xED\x95"), U"a\uFFFD\uFFFD");
    EXPECT_FALSE(IsValidUtf8("a\xED\x95"));
    EXPECT_TRUE(IsValidUtf8("\uFFFD"));
}

}  // namespace
}  // namespace ember
