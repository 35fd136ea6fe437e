/*
 * Checks splitting, replacing, trimming and padding, including blanks and letters outside ASCII.
 */
#include <gmock/gmock.h>

#include "engine/base/Strings.h"

namespace ember {
namespace {

using testing::ElementsAre;

TEST(StringsTest, SplitsAndReplaces) {
    EXPECT_THAT(Split(":a::b", ':'), ElementsAre("", "a", "", "b"));
    // An empty text still gives one part, an empty one.
    EXPECT_THAT(Split("", ':'), ElementsAre(""));
    EXPECT_THAT(Split("a, , b, ", ", ", SplitOptions::RemoveEmpty), ElementsAre("a", "b"));
    EXPECT_THAT(SplitLines("a\r\n\nb\n"), ElementsAre("a", "", "b"));
    EXPECT_EQ(Replace("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
    EXPECT_EQ(Replace("ab-abab-", "ab", "x"), "x-xx-");
    // Replaced text isn't searched again: two matches give "aa", not "a".
    EXPECT_EQ(Replace("aaaa", "aa", "a"), "aa");
    EXPECT_EQ(Replace("", "a", "b"), "");
}

TEST(StringsTest, TrimsAndPadsTextOfAnyScript) {
    EXPECT_EQ(Trim("\u3000\t한 글\u00A0"), "한 글");
    EXPECT_EQ(Trim("\t글 x"), "글 x");
    EXPECT_EQ(Trim("x \r\n"), "x");
    EXPECT_EQ(Trim("000", "0"), "");
    EXPECT_TRUE(IsBlank(" \u3000"));
    // The width counts characters, so the three-byte syllable gets two dots.
    EXPECT_EQ(PadLeft("한", 3, '.'), "..한");
}

}  // namespace
}  // namespace ember
