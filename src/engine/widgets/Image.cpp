/*
 * Works out how large an image wants to be, paints it through a `Painter` and lets its settings be
 * bound by name. The flag `plain` decides between a block of colour and a sprite, and holds until
 * the first `SetSprite`. `isBackground` and the fit decide in `KeepsProportions` whether the
 * natural size follows the sprite's shape. `Paint` picks the shading for each pass, and
 * `PaintWith` does the drawing for both the outline and the image itself.
 */
#include "engine/widgets/Image.h"

#include "engine/base/MathUtil.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Sprites.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Outline.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/SettingWords.h"
#include "engine/widgets/Theme.h"

namespace ember {

namespace {

constexpr SettingWord<SpriteFit> FITS[] = {
    {"auto", SpriteFit::Auto},   {"stretch", SpriteFit::Stretch}, {"contain", SpriteFit::Contain},
    {"cover", SpriteFit::Cover}, {"tile", SpriteFit::Tile},
};

constexpr SettingWord<FillMethod> FILL_METHODS[] = {
    {"left", FillMethod::FromLeft},       {"right", FillMethod::FromRight},
    {"bottom", FillMethod::FromBottom},   {"top", FillMethod::FromTop},
    {"clockwise", FillMethod::Clockwise}, {"anticlockwise", FillMethod::Anticlockwise},
};

/// Stands in for a plain block that is only partly filled.
constexpr std::string_view BLOCK_SPRITE = "shape_block";

}  // namespace

REGISTER_COMPONENT(Image);

void Image::SetSprite(Sprite value) {
    // Compared before the move replaces the old sprite. A sprite of the same size, such as the
    // next frame of an animation, spares a new layout.
    const bool resized = value.Size() != sprite.Size();
    sprite = std::move(value);
    plain = false;
    if (resized) {
        InvalidateLayout();
    }
}

void Image::SetNativeSize() {
    Rt().SetSize(sprite.Size());
}

void Image::SetFillAmount(float value) {
    // NaN compares false with everything, so clamping can't be relied on to bring it into range;
    // it counts as empty.
    style.fillAmount = std::isnan(value) ? 0 : Clamp01(value);
}

void Image::SetStateLook(float darkness, float greyness) {
    style.shading.darkness = darkness;
    style.shading.greyness = greyness;
}

float Image::NaturalWidth() const {
    const SizeRule& height = Rt().Element().height;
    // With a fixed height the width follows the sprite's shape: a 200 by 100 sprite at height 50
    // asks for 50 * 200 / 100 = 100.
    if (KeepsProportions() && height.Is(Length::Mode::Fixed)) {
        return height.length.value * sprite.Size().x / sprite.Size().y;
    }
    return isBackground ? 0 : sprite.Size().x;
}

float Image::NaturalHeight(float width) const {
    // The inverse of the rule for width: a 200 by 100 sprite given a width of 300 asks for 300 *
    // 100 / 200 = 150.
    if (KeepsProportions()) {
        return width * sprite.Size().y / sprite.Size().x;
    }
    return isBackground ? 0 : sprite.Size().y;
}

void Image::Paint(const Painter& painter, const Rect& rect) const {
    if (Alpha() <= 0 || !painter.IsVisible(rect)) {
        return;
    }

    if (const auto* outline = GetComponent<Outline>(); outline && outline->Enabled()) {
        // The alphas multiply, so an outline of 0.8 on an image at 0.5 is drawn at 0.4 and fades
        // along with it. These copies go first, so that the image lands on top of them.
        const Shading silhouette{.tint = outline->GetColor().WithAlpha(outline->GetColor().a * Alpha())};
        for (const Vector2 offset : outline->Offsets()) {
            PaintWith(painter.Transformed(Affine::Translation(offset)), rect, silhouette);
        }
    }

    Shading shading = style.shading;
    shading.tint = GetColor();
    // `grey` overrides the greyness from `SetStateLook` without erasing it, so the control's look
    // returns once `grey` is off.
    shading.greyness = grey ? 1 : shading.greyness;
    PaintWith(painter, rect, shading);
}

void Image::Bind(Bindings& b) {
    b.Setter("background", [this](std::string_view text) { SetBackground(text); });
    b.Setter("sprite", [this](std::string_view text) { SetSprite(Sprites::Get(text)); });
    Graphic::Bind(b);
    b.Setter("fit", [this](std::string_view text) { style.fit = ParseWord(text, FITS); });
    b.Setter("fillFrom", [this](std::string_view text) { style.fillMethod = ParseWord(text, FILL_METHODS); });
    b("fillAmount", style.fillAmount);
    b("borderScale", style.borderScale);
    b("additive", style.shading.additive);
    b("grey", grey);

    // The setters above only take text in, so the fields they change are listed here, with the two
    // flags that change along with them.
    b.State(sprite);
    b.State(style.fit);
    b.State(style.fillMethod);
    b.State(plain);
    b.State(isBackground);
}

void Image::SetBackground(std::string_view spriteOrColor) {
    isBackground = true;
    // A theme colour wins over a sprite of the same name. A colour leaves `plain` as it is, so an
    // image without a sprite stays a block.
    if (spriteOrColor.starts_with('#') || Theme::FindColor(spriteOrColor)) {
        SetColor(Theme::ColorOf(spriteOrColor));
    } else {
        SetSprite(Sprites::Get(spriteOrColor));
    }
}

bool Image::KeepsProportions() const {
    const bool deforms = style.fit == SpriteFit::Stretch || style.fit == SpriteFit::Tile;
    // The sprite is tested first because the natural sizes divide by its width or height. One with
    // borders is nine-sliced and can take any shape, so it has no proportions to keep.
    return sprite && !isBackground && !deforms && sprite.Borders().IsEmpty();
}

void Image::PaintWith(const Painter& painter, const Rect& rect, const Shading& shading) const {
    // A plain rectangle can't be partly filled, so below 1 the block goes through `DrawSprite`,
    // which gets the fill amount and method in its style.
    if (plain && style.fillAmount >= 1) {
        painter.FillRect(rect, shading.tint);
        return;
    }
    SpriteStyle shaded = style;
    shaded.shading = shading;
    painter.DrawSprite(plain ? Sprites::Get(BLOCK_SPRITE) : sprite, rect, shaded);
}

}  // namespace ember
