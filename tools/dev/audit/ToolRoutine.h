#pragma once

#include <functional>
#include <string_view>

namespace ember {

/// How far a long operation has come.
struct ToolProgress {
    int done = 0;
    int total = 0;
};

/// A long operation cut into one frame's steps. `step` does the next share and answers whether it is over.
/// Replacing the routine stops the one that ran.
struct ToolRoutine {
    std::function<bool(ToolProgress&)> step;
    ToolProgress progress;
    /// The operation that started it, which the window names while it runs.
    std::string_view operation;

    /// True once it is over.
    bool Advance() { return step(progress); }
};

}  // namespace ember
