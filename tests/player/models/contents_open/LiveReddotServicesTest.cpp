#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "player/models/beast_demon/BeastDemon.h"
#include "player/rules/red_dots/ReddotServices.h"
#include "sdk/cloud/beast_demon/BeastDemonRecords.h"

namespace ember {
namespace {

using Player::BeastDemon;

TEST(LiveReddotServicesTest, ABeastDemonCollectionClearedAndNotEnrolledCanBeEnrolled) {
    const std::unique_ptr<ReddotServices> services = ReddotServices::MakeLive();
    struct Case {
        std::vector<vantel::BeastDemonawCollectionDto> collections;
        bool canEnroll;
    };
    const Case cases[] = {
        {{}, false},
        {{{.collectionId = 1, .isCleared = false, .isEnrolled = false}}, false},
        {{{.collectionId = 1, .isCleared = true, .isEnrolled = true}}, false},
        {{{.collectionId = 1, .isCleared = true, .isEnrolled = true},
          {.collectionId = 2, .isCleared = true, .isEnrolled = false}},
         true},
    };
    for (const Case& c : cases) {
        *BeastDemon::BeastDemonCollection = c.collections;
        EXPECT_EQ(services->CanEnrollBeastDemonCollection(), c.canEnroll) << c.collections.size();
    }
    BeastDemon::BeastDemonCollection->clear();
}

}  // namespace
}  // namespace ember
