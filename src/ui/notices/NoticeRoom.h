#pragma once

#include <optional>

namespace ember {

/// Where the foot of a notice of that height stands beside the top popup, so that it hides none of its title
/// or content: just above the popup, or else just below it, in world units. None while no popup is open, or
/// when neither side of it has the room.
std::optional<float> FootBesideTopPopup(float height);

}  // namespace ember
