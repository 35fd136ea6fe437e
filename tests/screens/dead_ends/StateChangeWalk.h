#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/screens/dead_ends/ScreenWalk.h"

namespace ember {

/// On every screen that a screen walk opened, changes the state under it while it is in view, as the rest of
/// the game would, and compares it after each change with itself opened afresh by its route: the screen in
/// front and every panel that shows under it, node by node. On the first screen of the walk that judges the
/// main view it also compares the red dots and counts of the main view, after each change, with those of a
/// game started again from its save.
///
/// The changes, in turn: each item and currency whose icon or name is in view drops (as the fight drops them,
/// at least enough for what the screen offers to make or use with it) and is spent whole elsewhere (as a rule
/// spends it); the red dots and the number format are turned; the items come back and the options are turned
/// back; then, once every screen has had those, on each in turn the shortest time that it shows runs out and
/// the day turns. The changes of the player's are judged at one world time, as the other players stand still
/// meanwhile; after the clock's changes, what a search found of them is left out.
class StateChangeWalk {
public:
    StateChangeWalk(RefusalWorld& world, ScreenWalk& screens) : world(world), screens(screens) {}

    /// Once the screen walk is done, as its taps left the state.
    void Walk();

    /// Where a screen differed from itself opened afresh after a change: `cause` tells which.
    const std::vector<RedrawVerdict>& Differences() const { return differences; }
    /// What the walk could not judge, with why.
    const std::vector<std::string>& LeftOut() const { return leftOut; }
    /// What it compared and what it left out, for the log.
    std::string Summary() const;

private:
    void WalkScreen(const ScreenRoute& route, bool isClockPass);
    /// Lets the change show, and compares the screen with itself opened afresh. False when the route no
    /// longer opens the screen, so that no further change there can be judged.
    bool Judge(const ScreenRoute& route, const std::string& change, const std::set<std::string>& restless,
               bool isClockChange);
    /// Moves the clock on, as a player away for that long finds it, until the game has seen the date.
    void Jump(TimeSpan span);
    void Drop(const std::map<int64_t, int64_t>& held);
    void SpendElsewhere(const std::map<int64_t, int64_t>& held);
    void Regain(const std::map<int64_t, int64_t>& held);

    RefusalWorld& world;
    ScreenWalk& screens;
    bool isMainViewJudged = false;
    std::vector<RedrawVerdict> differences;
    std::vector<std::string> leftOut;
    /// The parts showing the world's other players as found that a clock's change left out, with why.
    std::set<std::string> snapshotsLeftOut;
    std::map<std::string, int> compared;
    int screensJudged = 0;
};

}  // namespace ember
