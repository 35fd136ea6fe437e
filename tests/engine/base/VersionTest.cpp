#include <gmock/gmock.h>

#include "engine/base/Version.h"

namespace ember {

// The update check compares versions number by number.
TEST(Version, HasThreeNumbers) {
    EXPECT_THAT(std::string(AppVersion()), testing::MatchesRegex("[0-9]+\\.[0-9]+\\.[0-9]+"));
}

}  // namespace ember
