#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <utility>

#include "player/models/alchemy/Alchemy.h"

namespace ember::Player {
namespace {

TEST(AlchemyCacheTest, TheCountLeftLiesBetweenNoneAndTheMaximum) {
    const vantel::AlchemyData row{.maxProduceCount = 5};
    // What the server says was produced, and what is left of the period's five.
    const std::pair<int, int> cases[] = {{0, 5}, {2, 3}, {5, 0}, {7, 0}, {INT_MAX, 0}, {-3, 5}, {INT_MIN, 5}};
    for (const auto& [produced, left] : cases) {
        auto server = std::make_shared<vantel::ServerDataAlchemy>();
        server->currQuantity = produced;
        EXPECT_EQ(AlchemyCache(row, server).LeftCurrQuantity(), left) << produced;
    }
}

}  // namespace
}  // namespace ember::Player
