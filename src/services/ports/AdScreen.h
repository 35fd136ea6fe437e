#pragma once

#include <functional>

// What the placeholder ad needs of the screens.

namespace ember {

/// Plays the placeholder ad, and tells at its close whether it was watched to the end.
void PlayPlaceholderAd(std::function<void(bool rewarded)> onClosed);

}  // namespace ember
