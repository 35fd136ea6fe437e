#pragma once

#include <string>
#include <vector>

#include "engine/async/Signal.h"
#include "engine/graphics/Display.h"

namespace ember {

class Node;

enum class TouchPhase {
    Began,
    Moved,
    Ended,
};

/// Something that one finger, or the mouse, did in this frame. The position is in canvas units.
struct Touch {
    int pointerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
};

/// What the player does. Injected events are handed to the UI at the start of the next frame, and can be
/// read here throughout that frame. Positions are in canvas units, but for those of a `DisplayEvent`.
namespace Input {

using Key = DisplayEvent::Key;

/// Events that are not input are ignored.
void Inject(const DisplayEvent& event);
void InjectTouch(const Touch& touch);
/// A press and a release.
void InjectTap(Vector2 position);
void InjectWheel(Vector2 position, Vector2 notches);
void InjectKey(Key key);
void InjectText(std::string text);

// These see everything, whatever was hit and even while the UI is locked.

const std::vector<Touch>& Touches();
bool WasPressed();
bool WasReleased();
bool IsPointerDown();
Vector2 PointerPosition();
bool WasBackPressed();

/// Keys other than the back key, typed text and the input method's unfinished text, for the focused field.
Signal<const DisplayEvent&>& Typed();

/// While the count is above 0 no press, click or turn of the wheel reaches the UI.
void Lock();
void Unlock();
bool IsLocked();

/// Every node that catches the pointer at that point, the topmost first. The lock does not affect it.
std::vector<Node*> HitsAt(Vector2 position);

}  // namespace Input

}  // namespace ember
