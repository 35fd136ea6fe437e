#pragma once

#include "ui/tweens/TweenBase.h"

// Tweens for what stands in the world. One without a `TargetTr` moves its own node.

namespace ember {

class SpriteRenderer;

/// Moves a node.
class TweenPosition : public TweenBase {
public:
    void OnUpdateTween(float value) override;
    void Bind(Bindings& b) override;

    Ref<Node> TargetTr;
    Vector3 StartPos;
    Vector3 EndPos;
};

/// Turns a node by the z of its angles, through every degree between them rather than the short way round.
class TweenRotation : public TweenBase {
public:
    void OnUpdateTween(float value) override;
    void Bind(Bindings& b) override;

    Ref<Node> TargetTr;
    Vector3 StartEuler;
    Vector3 EndEuler;
};

/// Scales a node.
class TweenScale : public TweenBase {
public:
    void OnUpdateTween(float value) override;
    void Bind(Bindings& b) override;

    Ref<Node> TargetTr;
    Vector3 StartScale = Vector3::One();
    Vector3 EndScale = Vector3::One();
};

/// Fades sprites, and leaves their tints.
class TweenAlpha : public TweenBase {
public:
    void OnUpdateTween(float value) override;
    void Bind(Bindings& b) override;

    std::vector<Ref<SpriteRenderer>> TargetList;
    float StartAlpha = 0;
    float EndAlpha = 0;

private:
    void SetAlpha(float alpha) const;
};

}  // namespace ember
