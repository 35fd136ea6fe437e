#pragma once

#include <cstdint>

/// Frame time, in seconds. It stands still within a frame. Scaled time follows the time scale and skips
/// the excess of a very long frame; unscaled time is real time.
namespace ember::Time {

constexpr float FIXED_DELTA_TIME = 0.02f;

/// The most real time that one frame passes on to the scaled clock.
constexpr double MAX_FRAME_SECONDS = 1.0 / 3;

/// The scaled length of this frame, or of the step while a fixed step runs.
float DeltaTime();
float UnscaledDeltaTime();

/// Since the engine started.
double ScaledTime();
double UnscaledTime();
int64_t FrameCount();

/// 0 pauses. A change counts from the next frame.
float TimeScale();
void SetTimeScale(float scale);

/// For the frame loop: moves the clocks on.
void BeginFrame(double realSeconds);

/// For the frame loop: enters the next fixed step that is due, or leaves the last and answers false.
bool NextFixedStep();

/// Whether a clock has come to a deadline, forgiving the rounding of summed frame times.
bool HasReached(double clock, double deadline);

}  // namespace ember::Time
