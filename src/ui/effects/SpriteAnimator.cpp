/*
 * Draws flip-book frames on an image or on a sprite renderer. Two of the components only supply
 * the target and the drawing to the FlipBook they extend, while the looping one keeps its own
 * clock and frame index. All of them look their target up through TargetOrOwn at each draw.
 */
#include "ui/effects/SpriteAnimator.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "ui/TargetOrOwn.h"

namespace ember {

namespace {

// Without a target the frame is dropped quietly.
template <class Target>
void ShowOn(Target* target, const Sprite& sprite) {
    if (target) {
        target->SetSprite(sprite);
    }
}

}  // namespace

REGISTER_COMPONENT(SpriteAnimator);
REGISTER_COMPONENT(SpriteRendererAnimator);
REGISTER_COMPONENT(SpriteAnimatorLoop);

void SpriteAnimator::Bind(Bindings& b) {
    FlipBook::Bind(b);
    b.Optional("targetImage", targetImage);
}

bool SpriteAnimator::HasTarget() const {
    return TargetOrOwn(targetImage, *this) != nullptr;
}

void SpriteAnimator::Show(const Sprite& sprite) const {
    ShowOn(TargetOrOwn(targetImage, *this), sprite);
}

void SpriteRendererAnimator::Bind(Bindings& b) {
    FlipBook::Bind(b);
    b.Optional("targetRenderer", targetRenderer);
}

bool SpriteRendererAnimator::HasTarget() const {
    return TargetOrOwn(targetRenderer, *this) != nullptr;
}

void SpriteRendererAnimator::Show(const Sprite& sprite) const {
    ShowOn(TargetOrOwn(targetRenderer, *this), sprite);
}

void SpriteAnimatorLoop::Bind(Bindings& b) {
    b.Optional("targetImage", targetImage);
    b("sprites", sprites);
    b("frameTime", frameTime);
}

void SpriteAnimatorLoop::Update() {
    if (sprites.empty()) {
        return;
    }

    ShowOn(TargetOrOwn(targetImage, *this), sprites[nowFrame % sprites.size()]);
    // The update that finds the time used up only resets it, without carrying the excess over.
    // With a frameTime of 0.1 and updates 0.04 apart, a sprite is drawn in four updates: three add
    // up to 0.12 and the fourth moves on.
    if (time < frameTime) {
        time += Time::UnscaledDeltaTime();
    } else {
        time = 0;
        nowFrame = (nowFrame + 1) % sprites.size();
    }
}

}  // namespace ember
