#pragma once

#include <functional>
#include <utility>

namespace ember {

/// Runs a result's close callback once, however the result is closed. It is taken first, so that a callback
/// that fills the same result again keeps its own.
inline void RunCloseCallback(std::function<void()>& callback) {
    if (const std::function<void()> taken = std::exchange(callback, {})) {
        taken();
    }
}

}  // namespace ember
