/*
 * Checks that ResetStatics restores starting values even if clearing one static changes another.
 */
#include <gtest/gtest.h>

#include "engine/base/Resettable.h"

namespace ember {
namespace {

constinit Resettable<int> counter{5};

struct CountsItsEnd {
    ~CountsItsEnd() { ++*counter; }
};

constinit Resettable<std::vector<std::unique_ptr<CountsItsEnd>>> owners;

TEST(ResettableTest, ResetsEvenWhatADestructorTouchesOnTheWay) {
    owners->push_back(std::make_unique<CountsItsEnd>());
    counter = 9;

    // Emptying owners increments counter, which must end at 5 whichever is reset first.
    ResetStatics();

    EXPECT_EQ(*counter, 5);
    EXPECT_TRUE(owners->empty());
}

}  // namespace
}  // namespace ember
