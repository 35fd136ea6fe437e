#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/screens/dead_ends/ScreenWalk.h"
#include "tests/support/TemporaryFolder.h"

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
    /// Opens the screen and brings the count to one end, by its max or min, or else by its steps, for the
    /// control to be pressed past it, if any. False when that did not come.
    bool ToEnd(const ScreenRoute& route, const std::vector<Control>& controls, Role end,
               const Control* pressedPast = nullptr);
    void PressPast(const ScreenRoute& route, const std::vector<Control>& controls, const Control& control,
                   Role end);
    void TypePast(const ScreenRoute& route, const std::vector<Control>& controls, const Control& field);
    /// Taps a button, or drags a slider's thumb far towards the end.
    bool Press(const Control& control, Role towards);

    /// What the action took at one end of the count, with the count that the screen showed.
    struct Taking {
        std::optional<double> shown;
        /// By item, what each held count lost; empty when the action took nothing.
        std::map<int64_t, double> taken;
        /// The words of the screen before the action, which may show the price in full.
        std::string words;
    };
    /// Pressed past both ends, the count's action (buy, use, craft...) must take at each end what the
    /// count shows: nothing at 0, and otherwise in proportion to the count or what the screen showed as
    /// the price, as a price that rises with each unit does. The state is given back after each, so that
    /// the walk goes on as it was.
    void JudgeAction(const ScreenRoute& route, const std::vector<Control>& controls);
    /// Brings the count past an end, presses the action and gives the state back. None when the count or
    /// the action could not be found.
    std::optional<Taking> TakeAt(const ScreenRoute& route, const std::vector<Control>& controls, Role end);

    RefusalWorld& world;
    ScreenWalk& screens;
    std::set<std::string> panelsSeen;
    std::vector<CountVerdict> verdicts;
    std::vector<std::string> leftOut;
    /// Where the state is put aside while an action is tried.
    TemporaryFolder aside;
    int screensWithCounts = 0;
    int actionsJudged = 0;
};

}  // namespace ember
