#pragma once

#include <set>
#include <string>
#include <vector>

#include "tests/screens/dead_ends/ScreenWalk.h"

namespace ember {

/// What became of the swipes on one list longer than its frame.
struct ListVerdict {
    std::string screen;
    std::string list;
    int swipes = 0;
    /// Empty when the list came to its end and showed its last row there.
    std::string fault;
};

/// What became of one hold or drag that a control offers.
struct GestureVerdict {
    std::string screen;
    std::string control;
    /// "hold" or "drag".
    std::string gesture;
    /// The first thing that the player could see change; empty when nothing did.
    std::string seen;
};

/// On every screen that a screen walk opened and that opens again, swipes each list longer than its frame to
/// its end with a finger that starts on its rows, and makes once each hold and drag that a control offers.
class GestureWalk {
public:
    GestureWalk(RefusalWorld& world, ScreenWalk& screens) : world(world), screens(screens) {}

    /// Once the screen walk is done: a hold may choose what a screen shows, as a slot does, and the choice
    /// stays for the taps to come.
    void Walk();

    const std::vector<ListVerdict>& Lists() const { return lists; }
    const std::vector<GestureVerdict>& Gestures() const { return gestures; }
    /// What the walk could not judge, with why: a screen that did not open, a list with no row in reach.
    const std::vector<std::string>& LeftOut() const { return leftOut; }
    /// What it found and what it left out, for the log.
    std::string Summary() const;

private:
    void SwipeLists(const ScreenRoute& route);
    void MakeGestures(const ScreenRoute& route);
    void MakeGesture(const ScreenRoute& route, const std::string& control, const std::string& gesture);

    RefusalWorld& world;
    ScreenWalk& screens;
    std::set<std::string> listsSeen;
    std::set<std::string> gesturesSeen;
    std::vector<ListVerdict> lists;
    std::vector<GestureVerdict> gestures;
    std::vector<std::string> leftOut;
};

}  // namespace ember
