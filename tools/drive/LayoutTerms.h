#pragma once

#include <string>

#include "engine/base/Geometry.h"

// What the checks of a screen's layout share.
namespace ember {

class Node;

/// In canvas units. Less than this is rounding, or a deliberate shared edge.
constexpr float TOLERANCE = 2;

/// Whether the inner rectangle lies within the outer one, but for the tolerance.
bool Holds(const Rect& outer, const Rect& inner);

/// The words in quotes, a line break written as a backslash and n.
std::string Quoted(const std::string& words);

/// Whether either node says that it lies over the other on purpose, by an `Overlay` at or above it.
bool IsDeliberate(const Node& one, const Node& other);

/// Whether the node lies in a deliberate overlay that may lie over anything, and so come in from beyond the
/// edge, as a notice.
bool FloatsOverTheScreen(const Node& node);

}  // namespace ember
