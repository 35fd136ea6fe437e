#pragma once

#include <iosfwd>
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
    /// The scene to open: the tool's window, or one of its demos. Empty for the window.
    std::string scene;
    /// When above 0, the picture is taken after so many frames, whether the operations are over or not.
    int frames = 0;
    /// The picture's layout faults fail the run; they are listed in any case.
    bool tidy = false;
};

/// The scenes that the window may open in: its own and those of its demos.
const std::vector<std::string>& ToolScenes();

/// Opens the audit tool's window over `tool` and runs its frames until the operator closes it, or until the
/// picture is taken. The picture's layout faults go to `report`. Answers the process's exit status.
int RunToolWindow(Engine& engine, DatabaseDataTool& tool, const ToolWindowOptions& options,
                  std::ostream& report);

}  // namespace ember
