#pragma once

#include <functional>

// What the tracking prompt needs of the screens.

namespace ember {

/// Shows the device's question whether the game may track the player, and tells the answer.
void OpenTrackingPrompt(std::function<void(bool allowed)> onAnswer);

}  // namespace ember
