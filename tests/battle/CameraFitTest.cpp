/*
 * Fixes the camera size for a player of 0.6: 1.8 normally, 2.2 once a monster of 1.6 is there.
 */
#include <gtest/gtest.h>

#include "battle/CameraFit.h"

namespace ember::CommonGame {
namespace {

TEST(CameraFitTest, DrawsBackOnlyForAMonsterThatTowersOverThePlayer) {
    EXPECT_FLOAT_EQ(GetBestOthographicSize(0.6f, {}), 1.8f);
    EXPECT_FLOAT_EQ(GetBestOthographicSize(0.6f, std::array{0.7f}), 1.8f);
    EXPECT_FLOAT_EQ(GetBestOthographicSize(0.6f, std::array{0.5f, 1.6f}), 2.2f);
}

}  // namespace
}  // namespace ember::CommonGame
