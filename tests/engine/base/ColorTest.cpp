/*
 * Checks colour texts: three digits are doubled, so #f80 equals FF8800, while wrong lengths, stray
 * characters and a missing # are refused.
 */
#include <gtest/gtest.h>

#include "engine/base/Color.h"

namespace ember {
namespace {

TEST(ColorTest, ReadsHexAndNames) {
    EXPECT_EQ(Color::Parse("#12abEF80").ToHexRgba(), "12ABEF80");
    EXPECT_EQ(Color::Parse("#f80"), Color::FromRgb(0xFF8800));
    EXPECT_EQ(Color::Parse("cyan").ToHexRgb(), "00FFFF");
    for (const char* text : {"", "#", "#12345", "#12345g", "#-1-1-1", "ff8800"}) {
        EXPECT_FALSE(Color::TryParse(text)) << text;
    }
}

}  // namespace
}  // namespace ember
