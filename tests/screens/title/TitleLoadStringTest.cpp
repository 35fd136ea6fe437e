#include "screens/title/TitleLoadString.h"
#include "tests/support/EngineTest.h"

namespace ember {
namespace {

using TitleLoadStringTest = EngineTest;

TEST_F(TitleLoadStringTest, AProgressPicksItsLineOfTheStory) {
    const std::string first = TitleLoadString::GetStoryStr(0);
    const std::string last = TitleLoadString::GetStoryStr(TitleLoadString::LOADING_TEXT_LEN - 1);
    EXPECT_THAT(first, testing::HasSubstr("nap time"));

    const struct {
        float progress;
        std::string line;
    } cases[] = {
        {0.f, first}, {0.5f, TitleLoadString::GetStoryStr(8)}, {0.9997f, last}, {1.f, last}, {-0.1f, ""},
    };
    for (const auto& [progress, line] : cases) {
        EXPECT_EQ(TitleLoadString::GetStoryStr(progress), line) << progress;
    }
    EXPECT_EQ(TitleLoadString::GetStoryStr(TitleLoadString::LOADING_TEXT_LEN), "");
}

}  // namespace
}  // namespace ember
