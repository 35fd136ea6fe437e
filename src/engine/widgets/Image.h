#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteStyle.h"
#include "engine/widgets/Graphic.h"

namespace ember {

/// A sprite in a rectangle, nine-sliced when it has borders, and tinted by the colour. One that has never
/// been given a sprite is a plain block of its colour. To show an off-screen camera, give it that camera's
/// `Picture()`.
class Image : public Graphic {
public:
    Image() : Graphic(true) {}

    const Sprite& GetSprite() const { return sprite; }
    /// With no sprite it draws nothing.
    void SetSprite(Sprite value);
    /// Fixes the rectangle at the sprite's own size.
    void SetNativeSize();

    void SetFit(SpriteFit value) { style.fit = value; }
    /// How much of it shows, from 0 to 1.
    float FillAmount() const { return style.fillAmount; }
    void SetFillAmount(float value);
    void SetFillMethod(FillMethod value) { style.fillMethod = value; }

    /// Drains the colour, for what is locked or not owned.
    void SetGrey(bool value) { grey = value; }
    /// How a control shows its state on its image, whatever colour that has.
    void SetStateLook(float darkness, float greyness);

    float NaturalWidth() const override;
    float NaturalHeight(float width) const override;
    void Paint(const Painter& painter, const Rect& rect) const override;

    void Bind(Bindings& b) override;

private:
    void SetBackground(std::string_view spriteOrColor);
    bool KeepsProportions() const;
    void PaintWith(const Painter& painter, const Rect& rect, const Shading& shading) const;

    Sprite sprite;
    SpriteStyle style;
    bool plain = true;
    bool grey = false;
    /// A background takes the size of what it is behind.
    bool isBackground = false;
};

}  // namespace ember
