#pragma once

#include "engine/widgets/RectTransform.h"
#include "ui/tweens/PoseTween.h"

// Tweens for the interface. One without a `TargetRt` moves its own rectangle.

namespace ember {

class Graphic;

/// Moves a rectangle from its anchors. A row, column or grid would put it back, so give it an `anchor`.
class UITweenPosition : public PoseTween<UITweenPosition, RectTransform> {
public:
    static void Show(RectTransform& target, Vector2 position);
    PoseFields<RectTransform, Vector2> Poses() {
        return {{"TargetRt", TargetRt}, {"StartPos", StartPos}, {"EndPos", EndPos}};
    }

    Ref<RectTransform> TargetRt;
    Vector2 StartPos;
    Vector2 EndPos;
};

/// Turns a rectangle by the z of its angles, through every degree between them.
class UITweenRotation : public PoseTween<UITweenRotation, RectTransform> {
public:
    static void Show(RectTransform& target, Vector3 angles);
    PoseFields<RectTransform, Vector3> Poses() {
        return {{"TargetRt", TargetRt}, {"StartAngle", StartAngle}, {"EndAngle", EndAngle}};
    }

    Ref<RectTransform> TargetRt;
    Vector3 StartAngle;
    Vector3 EndAngle;
};

/// Scales a rectangle about its pivot. The room that it takes in a layout stays the same.
class UITweenScale : public PoseTween<UITweenScale, RectTransform> {
public:
    static void Show(RectTransform& target, Vector3 scale);
    PoseFields<RectTransform, Vector3> Poses() {
        return {{"TargetRt", TargetRt}, {"StartScale", StartScale}, {"EndScale", EndScale}};
    }

    Ref<RectTransform> TargetRt;
    Vector3 StartScale = Vector3::One();
    Vector3 EndScale = Vector3::One();
};

/// Fades images and texts.
class UITweenAlpha : public AlphaTween<UITweenAlpha, Graphic> {
public:
    static void ShowAlpha(Graphic& target, float alpha);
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
