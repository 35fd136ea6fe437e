#pragma once

#include <span>

namespace ember::CommonGame {

/// The camera size that has room for the tallest monster. A height runs from an actor's feet to its top
/// marker.
float GetBestOthographicSize(float playerHeight, std::span<const float> monsterHeights);

}  // namespace ember::CommonGame
