/*
 * Checks that patterns match whole code points, refuse broken UTF-8 and report groups and
 * positions.
 */
#include <gmock/gmock.h>

#include "engine/base/Errors.h"
#include "engine/base/Regex.h"

namespace ember {
namespace {

TEST(RegexTest, MatchesWholeCodePoints) {
    const Regex name("^[가-힣a-z]{2}$", Regex::Case::Ignore);

    EXPECT_TRUE(name.IsMatch("한A"));
    // Here $ means the very end, not the place before a last newline.
    EXPECT_FALSE(name.IsMatch("한A\n"));
    EXPECT_FALSE(name.IsMatch("한\xFF"));
    EXPECT_FALSE(name.IsMatch("\xFF한A"));
    EXPECT_EQ(Regex(R"([^\p{L}\s])").Replace("한😀 é!", ""), "한 é");
    // Empty matches fall between characters, not inside their three bytes.
    EXPECT_EQ(Regex("x*").Replace("한글", "-"), "-한-글-");
    EXPECT_THROW(Regex("("), ParseError);
}

TEST(RegexTest, GivesGroupsAndPositions) {
    const auto matches = Regex(R"(<(/)?(\w+)>)").Matches("<b>한</b>");

    ASSERT_EQ(matches.size(), 2);
    EXPECT_THAT(matches[0].groups, testing::ElementsAre("<b>", "", "b"));
    // Positions count bytes: 3 for the tag and 3 for the syllable.
    EXPECT_EQ(matches[1].position, 6);
}

}  // namespace
}  // namespace ember
