#pragma once

#include <functional>

namespace ember {

/// Counts as one piece of work that runs outside the frame loop, such as a request, while it or a copy
/// of it exists. Keep it until the result has been posted. Safe on any thread.
class OutsideWork {
public:
    OutsideWork();
    OutsideWork(const OutsideWork&);
    OutsideWork& operator=(const OutsideWork&) = default;
    ~OutsideWork();

    static int Count();
};

/// The way back to the thread that runs the game.
namespace MainThread {

/// Runs the action with the tasks of a coming frame. Safe on any thread.
void Post(std::function<void()> action);

/// Runs what has been posted so far.
void RunPosted();

/// Runs posted actions as they arrive until no outside work is left. A program on a virtual clock calls
/// this between frames, so that outside work takes no game time. False if the real time ran out first.
bool Settle(double realSecondsLimit = 60);

/// While held, what other threads post waits for the next `Settle`, so that a frame never takes in the
/// answer to work that it started itself. A program on a virtual clock holds them: else how fast a worker
/// runs beside the frame would decide in which frame its answer lands. Call it on the game's thread.
void HoldOutsideAnswers(bool hold);

void DiscardPosted();

}  // namespace MainThread

}  // namespace ember
