#pragma once

#include "ui/effects/FlipBook.h"

namespace ember {

class Image;
class SpriteRenderer;

/// A flip-book on an image, by default that of its own node. Started again, it goes on where it stopped.
class SpriteAnimator : public FlipBook {
public:
    void Bind(Bindings& b) override;

    Ref<Image> targetImage;

private:
    bool HasTarget() const override;
    void Show(const Sprite& sprite) const override;
    bool Resumes() const override { return true; }
};

/// A flip-book in the world, which always starts from its first frame.
class SpriteRendererAnimator : public FlipBook {
public:
    void Bind(Bindings& b) override;

    Ref<SpriteRenderer> targetRenderer;

private:
    bool HasTarget() const override;
    void Show(const Sprite& sprite) const override;
    bool Resumes() const override { return false; }
};

/// A flip-book on an image that has no controls: it loops whenever it has frames.
class SpriteAnimatorLoop : public Component {
public:
    void Bind(Bindings& b) override;

    Ref<Image> targetImage;
    std::vector<Sprite> sprites;
    float frameTime = 0.1f;

private:
    void Update() override;

    float time = 0;
    size_t nowFrame = 0;
};

}  // namespace ember
