#pragma once

#include <chrono>

namespace ember {

/// Holds a frame rate by sleeping. It keeps to a fixed beat, so that oversleeping one frame shortens the
/// next.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and answers with the real seconds since the last one.
    double WaitForNextFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point lastFrame = Clock::now();
    Clock::time_point due = lastFrame;
};

}  // namespace ember
