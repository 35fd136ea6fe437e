#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"

namespace ember {

/// Steps something through a list of sprites in real time. One that does not loop ends on its last frame.
class FlipBook : public Component {
public:
    void StartAnimation();
    /// From the first frame. Like `StartAnimation`, it leaves a playing animation alone.
    void ReStartAnimation();
    void StopAnimation() { animationCoroutine.StopAndClear(); }
    bool IsPlaying() const { return animationCoroutine.IsRunning(); }

    void UpdateAnimationSettings(float newFrameTime, float newStartDelay);

    void Bind(Bindings& b) override;

    /// May be replaced at any time.
    std::vector<Sprite> sprites;
    bool loop = true;
    bool playOnEnable = true;

protected:
    virtual bool HasTarget() const = 0;
    virtual void Show(const Sprite& sprite) const = 0;
    /// Whether `StartAnimation` goes on from where it was stopped.
    virtual bool Resumes() const = 0;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { StopAnimation(); }

    void Play(bool fromFirstFrame);
    Routine Animate();

    float frameTime = 0.1f;
    /// In game time, unlike the frames.
    float startDelay = 0;
    /// The next to be shown.
    size_t currentFrame = 0;
    RoutineSlot animationCoroutine;
};

}  // namespace ember
