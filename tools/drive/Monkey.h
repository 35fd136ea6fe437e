#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace ember {

class Driver;
class Node;

/// What a monkey did, by kind.
struct MonkeyTally {
    int taps = 0;
    int drags = 0;
    int backs = 0;
    /// How many different controls, by their paths, the taps and drags began on.
    int controls = 0;
    /// Turns at which nothing was in reach, so that only time passed.
    int idles = 0;
};

/// Plays as a careless player does: taps, drags and back keys at random over the controls that are in view
/// and in reach, with a few frames between them. It never touches what quits the game, signs the player out
/// or deletes the account. Should the game leave the scene that it started in, the monkey goes back to the
/// main scene through the title, starting the game again first when the exit scene asks for that. The same
/// seed in the same game makes the same moves.
class Monkey {
public:
    Monkey(Driver& driver, uint64_t seed);

    /// Throws as soon as the game reports an error, quits, or is left with its input locked, a count below
    /// zero, or an automatic mode running that nothing in reach stops.
    MonkeyTally Play(int turns);

private:
    void PlayTurn(int turn);
    void Turn();
    bool Tap();
    bool Drag();
    bool Back();
    void Touch(Vector2 point);
    void Pause();
    void Check(int turn);
    void ExpectAutoModesStoppable(int turn) const;
    /// A red dot that the game switched on is one that the player can see.
    void ExpectRedDotsSeen(int turn) const;
    void ExpectInputFreed();

    /// A point in reach of one of the controls that may be pressed, if there is one.
    std::optional<Vector2> PointOnAControl();
    Vector2 AnyPoint();

    int Pick(int low, int high);
    float PickShare();

    Driver& driver;
    std::mt19937_64 dice;
    MonkeyTally tally;
    /// Once it is left, the monkey goes back to the main scene through the title.
    std::string startScene;
    /// For the report of a fault.
    std::string lastMove = "the start";
    std::set<std::string> touched;
};

/// Whether a press on the node could quit the game, sign the player out or delete the account: by the panel
/// that it lies in, or by the handler that its button calls.
bool IsForbiddenControl(const Node& node);

/// The nodes in view that take presses themselves and that the monkey may press, in the order of the tree.
std::vector<Node*> PressableControls();

}  // namespace ember
