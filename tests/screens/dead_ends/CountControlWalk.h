#pragma once

#include <set>
#include <string>
#include <vector>

#include "tests/screens/dead_ends/ScreenWalk.h"

namespace ember {

/// What became of one count control pressed past an end of its count.
struct CountVerdict {
    std::string screen;
    std::string control;
    /// "top" or "bottom".
    std::string end;
    /// Empty when the count stayed at its end and the next step back counted from there.
    std::string fault;
};

/// On every screen that a screen walk opened, presses each count control (+1, +10, -1, -10, max, min, a
/// slider, a typed count) past both ends of its count: pressed past an end, the screen must show what it
/// showed at that end, and the next step back must count from there, so that no count runs on where nothing
/// shows it.
class CountControlWalk {
public:
    /// Judges each screen that the screen walk comes to, before its taps spend what the counts could take.
    CountControlWalk(RefusalWorld& world, ScreenWalk& screens) : world(world), screens(screens) {
        screens.OnEachScreen([this](const ScreenRoute& route) { Visit(route); });
    }

    /// Judges one screen that the screen walk opens.
    void Visit(const ScreenRoute& route);

    const std::vector<CountVerdict>& Verdicts() const { return verdicts; }
    const std::vector<std::string>& LeftOut() const { return leftOut; }
    std::string Summary() const;

    /// The kinds of count control, by the names that the templates give them.
    enum class Role {
        TOP,
        UP,
        DOWN,
        BOTTOM,
        SLIDER,
        TYPED
    };

    struct Control {
        std::string path;
        Role role;
    };

private:
    /// Opens the screen and brings the count to one end, by its max or min, or else by its steps. False
    /// when that did not come.
    bool ToEnd(const ScreenRoute& route, const std::vector<Control>& controls, Role end);
    void PressPast(const ScreenRoute& route, const std::vector<Control>& controls, const Control& control,
                   Role end);
    void TypePast(const ScreenRoute& route, const std::vector<Control>& controls, const Control& field);
    /// Taps a button, or drags a slider's thumb far towards the end.
    bool Press(const Control& control, Role towards);

    RefusalWorld& world;
    ScreenWalk& screens;
    std::set<std::string> panelsSeen;
    std::vector<CountVerdict> verdicts;
    std::vector<std::string> leftOut;
    int screensWithCounts = 0;
};

}  // namespace ember
