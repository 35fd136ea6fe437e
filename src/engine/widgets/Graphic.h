#pragma once

#include "engine/base/Color.h"
#include "engine/widgets/Widget.h"

namespace ember {

/// A widget that draws in one colour: the base of images and texts.
class Graphic : public Widget {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }

    /// A hit target catches the pointer over its whole rectangle, even at an alpha of 0.
    bool IsHitTarget() const override { return hitTarget; }
    void SetHitTarget(bool value) { hitTarget = value; }

    void Bind(Bindings& b) override;

protected:
    explicit Graphic(bool hitTarget) : hitTarget(hitTarget) {}

private:
    Color color;
    bool hitTarget;
};

}  // namespace ember
