/*
 * Runs one routine that shows sprites in turn, leaving the drawing to subclasses. `currentFrame`
 * outlives a stopped routine, which lets `StartAnimation` resume where the subclass wants it.
 */
#include "ui/effects/FlipBook.h"

#include "engine/base/Log.h"
#include "engine/scene/Bindings.h"

namespace ember {

void FlipBook::StartAnimation() {
    Play(!Resumes());
}

void FlipBook::ReStartAnimation() {
    Play(true);
}

void FlipBook::UpdateAnimationSettings(float newFrameTime, float newStartDelay) {
    frameTime = newFrameTime;
    startDelay = newStartDelay;
}

void FlipBook::Bind(Bindings& b) {
    b("sprites", sprites);
    b("frameTime", frameTime);
    b("startDelay", startDelay);
    b("loop", loop);
    b("playOnEnable", playOnEnable);
}

void FlipBook::OnCreate() {
    if (!HasTarget()) {
        ReportError(GetNode().Path() + ": the animator's target is not assigned, and none was found on it");
    }
}

void FlipBook::OnEnable() {
    if (playOnEnable && !sprites.empty()) {
        StartAnimation();
    }
}

void FlipBook::Play(bool fromFirstFrame) {
    if (sprites.empty()) {
        Log::Warning("Sprite list is empty!");
        return;
    }
    if (IsPlaying()) {
        Log::Warning("Animation is already playing!");
        return;
    }

    // Shown at once, so the first sprite is already visible during the start delay.
    if (fromFirstFrame) {
        currentFrame = 0;
        Show(sprites.front());
    }
    StartRoutine(animationCoroutine, Animate());
}

Routine FlipBook::Animate() {
    co_await WaitSeconds(startDelay);

    while (!sprites.empty()) {
        // The list may have shrunk during the wait: frame 5 of a list now 3 long shows sprite 2.
        Show(sprites[currentFrame % sprites.size()]);
        currentFrame = (currentFrame + 1) % sprites.size();
        co_await WaitSecondsRealtime(frameTime);

        // Tested after the wait, so the last sprite gets its full time before the routine ends.
        if (!loop && currentFrame == 0) {
            break;
        }
    }
}

}  // namespace ember
