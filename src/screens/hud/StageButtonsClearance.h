#pragma once

#include <optional>

namespace ember {

class RectTransform;

/// What stands over the fight while a stage runs keeps clear of the stage buttons, so that a running mode can
/// always be stopped.
namespace StageButtonsClearance {

/// How far below the top of the area, in its own units, a thing must start to stand that margin below the
/// buttons; none when the buttons are hidden or do not end inside the area.
std::optional<float> DepthBelow(RectTransform& area, RectTransform* buttons, float margin);

/// Moves a thing that hangs in the area down from where its anchors put it, as far as it would cover the
/// buttons.
void MoveBelow(RectTransform& thing, RectTransform* buttons, float margin);

}  // namespace StageButtonsClearance
}  // namespace ember
