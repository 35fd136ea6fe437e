#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace ember {

struct ToolOptions {
    std::string dataFolder;
    std::string splitDumpBase;
    std::string input;
    std::string backendUrl;
    std::string operatorKeyFile;
    bool listCommands = false;
    /// Opens the tool's window; it is also what happens when no operation is given.
    bool window = false;
    /// Draws the window offscreen after the operations, writes the picture there and ends.
    std::string shotPath;
    /// The scene that the window opens in: its own, or a demo's.
    std::string scene;
    /// With a picture: takes it after so many frames, whether the operations are over or not.
    int frames = 0;
    /// With a picture: its layout faults fail the run.
    bool tidy = false;
    std::vector<std::string> operations;
};

/// Starts the game's managers and either opens the tool's window, or runs the operations in turn and prints
/// each result's rows to `out`, and the progress of the long ones to `progress`. Answers the process's exit
/// status.
int RunTools(const ToolOptions& options, std::ostream& out, std::ostream& progress);

}  // namespace ember
