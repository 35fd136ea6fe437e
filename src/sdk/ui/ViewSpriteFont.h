#pragma once

#include "engine/scene/Component.h"
#include "sdk/ui/SpriteFont.h"

namespace ember {
class SpriteRenderer;
}

namespace ember::vantel {

/// One floating number: it lays out its glyphs, plays its font's animation in game time, and says when that
/// is over.
class ViewSpriteFont : public Component {
public:
    /// In world units.
    static float GetSpriteWidth(const Sprite& sprite);

    /// The points of a quadratic and of a cubic curve.
    static Vector2 Bezier(float t, Vector2 start, Vector2 control, Vector2 end);
    static Vector2 Bezier(float t, Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3);

    Signal<ViewSpriteFont&> onPush;

    /// Starts from where it stands. Characters without a glyph are left out, and a space is half a glyph
    /// wide.
    void Set(std::string_view value, const SpriteFont& font, Vector2 velocity);
    /// Emits `onPush`, unless it is hidden already.
    void Push();

    void Bind(Bindings& b) override;

private:
    void OnCreate() override { DisableSlotsFrom(0); }
    void Update() override;

    void PreparePath(Vector2 velocity);
    void LayOut(std::string_view value, const SpriteFont& font);
    void ShowGlyph(int slot, const Sprite& glyph, float x, int baseSortingOrder);
    void DisableSlotsFrom(int slot) const;

    void AnimateThrow();
    void AnimateImpact(float progress);
    void SetScale(float factor) const;
    void SetAlpha(float value);

    Ref<Node> transformAlignment;
    /// The rightmost first.
    std::vector<Ref<SpriteRenderer>> textSrs;

    FontAnimation animation = FontAnimation::Throw;
    float size = 1;
    Vector2 start;
    Vector2 end;
    Vector2 curve;
    /// From 0 to 1 over its life.
    float t = 0;
    float alpha = 1;
};

}  // namespace ember::vantel
