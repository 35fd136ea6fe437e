#pragma once

#include <string>
#include <vector>

namespace ember {

/// The visible UI, a node a line: its name, classes, rectangle and text.
std::string DescribeTree();

/// Text that is cut off, and controls that overlap or lie off the screen.
std::vector<std::string> FindLayoutFaults();

}  // namespace ember
