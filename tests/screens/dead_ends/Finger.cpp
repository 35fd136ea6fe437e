/*
 * Turns points in canvas units into pointer events at screen positions and sends them through the
 * driver, pairing each press with a release.
 */
#include "tests/screens/dead_ends/Finger.h"

#include "engine/graphics/Screen.h"
#include "engine/scene/Node.h"
#include "tools/drive/Driver.h"
#include "tools/drive/NodeQuery.h"
#include "tools/drive/Reach.h"

namespace ember {
namespace {

using EventType = DisplayEvent::Type;

/// As the script's drag: enough frames that a list follows the finger and takes no fling for a tap.
constexpr int SWIPE_MOVES = 8;

}  // namespace

Node* FindReachable(const std::string& path) {
    for (Node* root : Node::Roots()) {
        for (Node* node : VisibleSubtree(*root)) {
            // Nodes may share a path, so a match out of reach does not end the search.
            if (node->Path() == path && ReachablePoint(*node)) {
                return node;
            }
        }
    }
    return nullptr;
}

void TapAt(Driver& driver, Vector2 point) {
    driver.Send({EventType::PointerDown, Screen::CanvasToScreen(point)});
    driver.Send({EventType::PointerUp, Screen::CanvasToScreen(point)});
}

void SwipeFrom(Driver& driver, Vector2 start, Vector2 distance) {
    driver.Send({EventType::PointerDown, Screen::CanvasToScreen(start)});
    for (int move = 1; move <= SWIPE_MOVES; ++move) {
        // The share runs from 1/8 to 1: a distance of 150 moves 18.75 first and all 150 last,
        // where the finger then lifts. Without the cast, integer division gives 0 until the last
        // move.
        const float share = static_cast<float>(move) / SWIPE_MOVES;
        driver.Send({EventType::PointerMove, Screen::CanvasToScreen(start + distance * share)});
    }
    driver.Send({EventType::PointerUp, Screen::CanvasToScreen(start + distance)});
}

void HoldAt(Driver& driver, Vector2 point, double seconds) {
    driver.Send({EventType::PointerDown, Screen::CanvasToScreen(point)});
    // The wait must fall between press and release, or this is a plain tap.
    driver.Wait(seconds);
    driver.Send({EventType::PointerUp, Screen::CanvasToScreen(point)});
}

void WheelAt(Driver& driver, Vector2 point, float notches) {
    // The notches go into the vertical part only.
    driver.Send({.type = EventType::Wheel, .position = Screen::CanvasToScreen(point), .wheel = {0, notches}});
}

}  // namespace ember
