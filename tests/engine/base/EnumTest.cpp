/*
 * Checks the names and values that NAMED_ENUM gives to a list of enumerators, and parsing them
 * back.
 */
#include <gtest/gtest.h>

#include "engine/base/Enum.h"
#include "engine/base/Errors.h"

namespace ember {
namespace {

// Common counts on from -1 to 0, Epic is 2,000,000,001 and Marked is 16 | 3 = 19. The comma in the
// comment must not split an entry.
NAMED_ENUM(Grade,
    None = -1,
    Common,  // A comment, with a comma.
    Rare = 2'000'000'000,
    Epic,
    Best = Epic,
    Marked = 1 << 4 | 0x3,
);

TEST(EnumTest, NamesMatchWhatTheCompilerAssigned) {
    EXPECT_EQ(EnumValues<Grade>(), (std::vector{Grade::None, Grade::Common, Grade::Rare, Grade::Epic,
                                                Grade::Best, Grade::Marked}));
    EXPECT_EQ(EnumName(Grade::None), "None");
    // Best has the same value as Epic, so the name declared first wins.
    EXPECT_EQ(EnumName(Grade::Best), "Epic");
    EXPECT_EQ(EnumName(Grade{7}), "7");
    EXPECT_FALSE(IsDefined(Grade{7}));
}

TEST(EnumTest, ParsesNamesAndNumbers) {
    EXPECT_EQ(ParseEnum<Grade>(" Rare "), Grade::Rare);
    EXPECT_EQ(ParseEnum<Grade>("-1"), Grade::None);
    EXPECT_EQ(ParseEnum<Grade>("rARE", true), Grade::Rare);
    EXPECT_EQ(TryParseEnum<Grade>("rare"), std::nullopt);
    EXPECT_THROW(ParseEnum<Grade>(""), ParseError);
}

}  // namespace
}  // namespace ember
