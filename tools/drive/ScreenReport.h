#pragma once

#include <string>
#include <vector>

namespace ember {

/// The visible UI, a node a line: its name, classes, rectangle and text.
std::string DescribeTree();

/// Text that is cut off, controls that overlap or lie off the screen, and what runs out of its popup's frame.
std::vector<std::string> FindLayoutFaults();

}  // namespace ember
