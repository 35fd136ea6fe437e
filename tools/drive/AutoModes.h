#pragma once

#include <string>
#include <vector>

namespace ember {

/// The automatic mode of a screen that runs now (draws, upgrades, rerolls or crafts in a row) with no control
/// in view and in reach that stops it, named with the controls that should; empty when every running one
/// can be stopped.
std::string UnstoppableAutoMode();
/// The names of the automatic modes that run now.
std::vector<std::string> RunningAutoModes();

}  // namespace ember
