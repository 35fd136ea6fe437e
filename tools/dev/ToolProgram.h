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
    std::vector<std::string> operations;
};

/// Starts the game's managers without a window, runs the operations in turn and prints each result's rows
/// to `out`, and the progress of the long ones to `progress`. Answers the process's exit status.
int RunTools(const ToolOptions& options, std::ostream& out, std::ostream& progress);

}  // namespace ember
