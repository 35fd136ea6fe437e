#include "app/FramePacer.h"

#include <thread>

namespace ember {

double FramePacer::WaitForNextFrame(int framesPerSecond) {
    // After a slow frame the beat starts afresh; a burst of frames to catch up would show as a jerk.
    const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
    due = std::max(due + period, Clock::now());
    std::this_thread::sleep_until(due);

    const Clock::time_point now = Clock::now();
    return std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count();
}

}  // namespace ember
