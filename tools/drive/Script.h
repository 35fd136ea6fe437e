#pragma once

#include <iosfwd>
#include <string>

namespace ember {

class Driver;

/// Runs a script line by line, and then quits the game. Throws `DriveError`, naming the script and the
/// line, at the first that fails.
void RunScript(Driver& driver, std::istream& script, const std::string& name);

}  // namespace ember
