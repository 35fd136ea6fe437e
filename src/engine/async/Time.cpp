/*
 * Keeps the scaled, unscaled and fixed clocks. The frame loop calls `BeginFrame` once, then
 * `NextFixedStep` until it answers false; stopping earlier would leave `DeltaTime` at the fixed
 * length.
 */
#include "engine/async/Time.h"

#include <algorithm>

#include "engine/base/Resettable.h"

namespace ember::Time {
namespace {

constexpr double ROUNDING_TOLERANCE = 1e-5;

struct Clocks {
    double scaled = 0;
    double unscaled = 0;
    double fixed = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    int64_t frame = 0;
    bool inFixedStep = false;
};

Resettable<Clocks> clocks;

}  // namespace

float DeltaTime() {
    return clocks->inFixedStep ? FIXED_DELTA_TIME : clocks->delta;
}

float UnscaledDeltaTime() {
    return clocks->unscaledDelta;
}

double ScaledTime() {
    return clocks->scaled;
}

double UnscaledTime() {
    return clocks->unscaled;
}

int64_t FrameCount() {
    return clocks->frame;
}

float TimeScale() {
    return clocks->scale;
}

void SetTimeScale(float scale) {
    clocks->scale = std::max(scale, 0.0f);
}

void BeginFrame(double realSeconds) {
    // The limit applies before the scale: a frame of 1 s at scale 2 adds about 0.67 s here, but 1
    // s to the unscaled clock.
    const double scaledSeconds = std::min(realSeconds, MAX_FRAME_SECONDS) * clocks->scale;

    ++clocks->frame;
    clocks->unscaled += realSeconds;
    clocks->unscaledDelta = static_cast<float>(realSeconds);
    clocks->scaled += scaledSeconds;
    clocks->delta = static_cast<float>(scaledSeconds);
}

bool NextFixedStep() {
    // From zero, a scaled clock at 0.05 s allows steps to 0.02 and 0.04; the remaining 0.01 s
    // counts towards a later frame.
    clocks->inFixedStep = HasReached(clocks->scaled, clocks->fixed + FIXED_DELTA_TIME);
    if (clocks->inFixedStep) {
        clocks->fixed += FIXED_DELTA_TIME;
    }
    return clocks->inFixedStep;
}

bool HasReached(double clock, double deadline) {
    // Without the tolerance, a sum that lands a hair below its deadline would cost another frame.
    return clock + ROUNDING_TOLERANCE >= deadline;
}

}  // namespace ember::Time
