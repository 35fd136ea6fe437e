#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

class DatabaseDataTool;

/// One of the tool's buttons: `OnActivityLogBtnClick:22` passes 22.
struct ToolOperation {
    std::string_view name;
    std::string_view description;
    void (*run)(DatabaseDataTool& tool, int argument);
    bool takesArgument = false;
};

namespace ToolOperations {

const std::vector<ToolOperation>& All();

/// Throws `ArgumentError` naming the operations when there is none of that name.
const ToolOperation& Find(std::string_view name);

/// The name and the number of "Name:12".
std::pair<std::string, std::optional<int>> Split(std::string_view call);

}  // namespace ToolOperations
}  // namespace ember
