#pragma once

#include <optional>

namespace ember {

/// The room that the newest toast needs beside a popup: the tallest kind's.
constexpr float TALLEST_NOTICE = 120;

/// The highest that a notice reaches: the top of the screen, or the foot of the bars over the top of the
/// panels while they show.
float CeilingOfNotices();

/// Where the foot of a notice of that height stands beside the top popup, so that it hides none of its title
/// or content: just above the popup, or else just below it, in world units. None while no popup is open, or
/// when neither side of it has the room.
std::optional<float> FootBesideTopPopup(float height);

/// The same for the battle-power strip, which comes with toasts of its own change (a passive switched, a
/// trait raised): it takes the side of the popup that the notices leave, where it has the room, so that
/// neither covers the other.
std::optional<float> StripFootBesideTopPopup(float height);

}  // namespace ember
