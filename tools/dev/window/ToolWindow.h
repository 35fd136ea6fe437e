#pragma once

#include <string>
#include <vector>

namespace ember {

class DatabaseDataTool;
class Engine;

struct ToolWindowOptions {
    /// With a picture's path the window is drawn offscreen: the operations run as if clicked, and once they
    /// are over the picture is written and the window closes.
    std::string shotPath;
    std::vector<std::string> operations;
};

/// Opens the audit tool's window over `tool` and runs its frames until the operator closes it. Answers the
/// process's exit status.
int RunToolWindow(Engine& engine, DatabaseDataTool& tool, const ToolWindowOptions& options);

}  // namespace ember
