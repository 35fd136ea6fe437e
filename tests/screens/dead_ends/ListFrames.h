#pragma once

#include "engine/base/Geometry.h"

// Where a list's content lies beside its frame, for the walks: in canvas units.
namespace ember {

class ScrollView;

/// How far the content must still run past its frame before the walks take the list for one at its end.
inline constexpr float END_TOLERANCE = 4;

/// The ways a list runs past its frame: down the screen, or across it.
enum class Way {
    DOWN,
    ACROSS
};

const char* Named(Way way);
/// What a finger can see of the list's frame on the screen.
Rect FrameOf(const ScrollView& list);
/// How far the content still runs past the frame's end, the bottom or the right.
float Remaining(const ScrollView& list, Way way);
/// Whether the list scrolls that way and its content runs past the frame, by more than a layout's rounding.
bool IsLonger(const ScrollView& list, Way way);

}  // namespace ember
