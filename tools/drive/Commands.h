#pragma once

#include <string>
#include <string_view>

namespace ember {

class Driver;
class ScriptLine;

/// Something that a script can say. To add one, give it a row in the table of Commands.cpp.
struct Command {
    std::string_view name;
    std::string_view arguments;
    std::string_view summary;
    /// Takes its arguments from the line, and throws when it fails.
    void (*run)(Driver& driver, ScriptLine& line);
};

/// Throws when there is none of that name.
const Command& FindCommand(std::string_view name);

/// Runs one line of a script, its command with its arguments, as a test or a benchmark would.
void RunCommand(Driver& driver, std::string_view text);

/// One line for each command, for --help.
std::string DescribeCommands();

/// Goes through the title as a player would, agreeing to the terms, until the main scene is in view. Throws
/// if it does not come.
void EnterMainScene(Driver& driver);

}  // namespace ember
