#pragma once

#include "ui/tweens/TweenBase.h"

// Tweens for the interface. One without a `TargetRt` moves its own rectangle.

namespace ember {

class Graphic;
class RectTransform;

/// Moves a rectangle from its anchors. A row, column or grid would put it back, so give it an `anchor`.
class UITweenPosition : public TweenBase {
public:
    void OnUpdateTween(float value) override;
    void Bind(Bindings& b) override;

    Ref<RectTransform> TargetRt;
    Vector2 StartPos;
    Vector2 EndPos;
};

/// Turns a rectangle by the z of its angles, through every degree between them.
class UITweenRotation : public TweenBase {
public:
    void OnUpdateTween(float value) override;
    void Bind(Bindings& b) override;

    Ref<RectTransform> TargetRt;
    Vector3 StartAngle;
    Vector3 EndAngle;
};

/// Scales a rectangle about its pivot. The room that it takes in a layout stays the same.
class UITweenScale : public TweenBase {
public:
    void OnUpdateTween(float value) override;
    void Bind(Bindings& b) override;

    Ref<RectTransform> TargetRt;
    Vector3 StartScale = Vector3::One();
    Vector3 EndScale = Vector3::One();
};

/// Fades images and texts, and leaves their colours.
class UITweenAlpha : public TweenBase {
public:
    void OnUpdateTween(float value) override;
    void Bind(Bindings& b) override;

    std::vector<Ref<Graphic>> TargetList;
    float StartAlpha = 0;
    float EndAlpha = 0;

private:
    void SetAlpha(float alpha) const;
};

/// Blends all four channels of an image or a text.
class UITweenColor : public TweenBase {
public:
    void OnUpdateTween(float value) override;
    void Bind(Bindings& b) override;

    Ref<Graphic> TargetGraphic;
    Color StartColor;
    Color EndColor;
};

}  // namespace ember
