#pragma once

#include <string_view>

namespace ember {

/// Plays an effect at once and at full volume. A scene without a sound manager stays silent.
void PlayUISound(std::string_view soundName);

}  // namespace ember
