#pragma once

#include <string>

#include "engine/base/Geometry.h"

// A player's finger on the screen, for the walks: points in canvas units.
namespace ember {

class Driver;
class Node;

/// The first node in view with that path that a finger can reach; null where there is none.
Node* FindReachable(const std::string& path);

void TapAt(Driver& driver, Vector2 point);
/// Presses at the start, moves the finger that far over a few frames, as a slow swipe does, and lifts it.
void SwipeFrom(Driver& driver, Vector2 start, Vector2 distance);
/// Presses and lifts the finger there after the seconds.
void HoldAt(Driver& driver, Vector2 point, double seconds);
/// Turns the wheel there by so many notches, towards the top for more than 0, as a list a page further
/// down is reached.
void WheelAt(Driver& driver, Vector2 point, float notches);

}  // namespace ember
