/*
 * Lays a text out as a row of sprites, then moves, scales and fades it by one of three animations.
 * `Set` comes first: it fixes the path from the node's present position and rewinds `t`. `Update`
 * then advances `t` by game time and draws the matching step; once `t` has passed 1 it calls
 * `Push` each frame for as long as the node stays active. Renderers are reused from text to text,
 * and those left over are disabled.
 */
#include "sdk/ui/ViewSpriteFont.h"

#include "engine/base/Random.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Bindings.h"
#include "sdk/util/VantelUtilScene.h"

namespace ember::vantel {

namespace {

// A life lasts 1 / 0.45, or about 2.2 seconds.
constexpr float LIFE_PER_SECOND = 0.45f;
constexpr int SORTING_ORDERS = 1000;

constexpr float THROW_MIN_REACH = 0.4f;
constexpr float THROW_MAX_REACH = 0.6f;
constexpr float THROW_MIN_PEAK = 0.3f;
constexpr float THROW_MAX_PEAK = 0.4f;
constexpr Vector2 THROW_LIFT{0, 1};
// In shares of the life: the flight ends after about 0.33 seconds and the fade begins after about
// 0.94.
constexpr float THROW_LANDS_AT = 0.15f;
constexpr float THROW_FADES_AT = 0.425f;
constexpr Vector2 SINKING_VELOCITY{0, -0.1f};

constexpr float IMPACT_MIN_RISE = 0.3f;
constexpr float IMPACT_MAX_RISE = 0.4f;
constexpr float IMPACT_UP_RISE = 0.6f;
// Progress is twice `t`, so the number has faded out at `t` = 0.5, while `onPush` still waits for
// `t` to pass 1.
constexpr float IMPACT_UP_PACE = 2;
constexpr float IMPACT_FADES_AT = 0.7f;

/// A stretch of an impact's bounce, over which the scale changes evenly.
struct BouncePhase {
    float from;
    float until;
    float firstScale;
    float lastScale;
};

// Each phase includes its start and excludes its end. From 0.4 on none applies, and the scale
// stays where the last one left it.
constexpr BouncePhase BOUNCE[] = {
    {0.0f, 0.1f, 1.5f, 0.9f},
    {0.1f, 0.2f, 0.9f, 1.05f},
    {0.2f, 0.4f, 1.0f, 0.9f},
};

/// Puts each glyph in front of those drawn before it.
Resettable<int> order{0};

}  // namespace

REGISTER_COMPONENT(ViewSpriteFont);

float ViewSpriteFont::GetSpriteWidth(const Sprite& sprite) {
    return sprite.Size().x / CANVAS_UNITS_PER_WORLD_UNIT;
}

Vector2 ViewSpriteFont::Bezier(float t, Vector2 start, Vector2 control, Vector2 end) {
    // Blends two blends: with heights 0, 1, 0 and `t` = 0.5 both inner ones give 0.5, and so does
    // the result.
    return LerpUnclamped(LerpUnclamped(start, control, t), LerpUnclamped(control, end, t), t);
}

Vector2 ViewSpriteFont::Bezier(float t, Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3) {
    return LerpUnclamped(Bezier(t, p0, p1, p2), Bezier(t, p1, p2, p3), t);
}

void ViewSpriteFont::Set(std::string_view value, const SpriteFont& font, Vector2 velocity) {
    animation = font.animation;
    size = font.size;
    t = 0;

    // The order matters: the path depends on `animation`, the alpha must also reach renderers that
    // the layout adds, and the scale multiplies by `size`.
    PreparePath(velocity);
    LayOut(value, font);
    SetAlpha(1);
    SetScale(1);
}

void ViewSpriteFont::Push() {
    if (ActiveInHierarchy()) {
        onPush.Emit(*this);
    }
}

void ViewSpriteFont::Bind(Bindings& b) {
    b("transformAlignment", transformAlignment);
    b("textSrs", textSrs);
}

void ViewSpriteFont::Update() {
    if (t > 1) {
        Push();
    } else if (animation == FontAnimation::Throw) {
        AnimateThrow();
    } else {
        AnimateImpact(animation == FontAnimation::ImpactUp ? t * IMPACT_UP_PACE : t);
    }
    t += Time::DeltaTime() * LIFE_PER_SECOND;
}

void ViewSpriteFont::PreparePath(Vector2 velocity) {
    start = GetNode().Position().XY();
    switch (animation) {
        case FontAnimation::Throw:
            end = start + velocity * Random::Range(THROW_MIN_REACH, THROW_MAX_REACH);
            // The control point lies 30% to 40% along the way and one unit up. As the curve only
            // leans towards it, a level throw rises about half a unit.
            curve = Lerp(start, end, Random::Range(THROW_MIN_PEAK, THROW_MAX_PEAK)) + THROW_LIFT;
            break;
        case FontAnimation::Impact:
            end = start + Vector2{0, Random::Range(IMPACT_MIN_RISE, IMPACT_MAX_RISE)};
            break;
        case FontAnimation::ImpactUp:
            end = start + Vector2{0, IMPACT_UP_RISE};
            break;
    }
}

// Works from the last character leftwards, so `cursor` runs from 0 down to minus the full width.
// Two glyphs with an advance of 1 stand at -0.5 and -1.5, and the parent's shift of 1 centres them
// at 0.5 and -0.5. A space takes half the advance of the glyph to its right, and nothing at the
// end of the text, where `halfAdvance` is still 0.
void ViewSpriteFont::LayOut(std::string_view value, const SpriteFont& font) {
    float cursor = 0;
    float halfAdvance = 0;
    int slot = 0;
    for (const char character : value | std::views::reverse) {
        if (character == ' ') {
            cursor -= halfAdvance;
        } else if (const Sprite* glyph = font.FindGlyph(character)) {
            halfAdvance = GetSpriteWidth(*glyph) * font.spacing / 2;
            ShowGlyph(slot++, *glyph, cursor - halfAdvance, font.baseSortingOrder);
            cursor -= 2 * halfAdvance;
        }
    }

    transformAlignment->SetLocalPosition({-cursor / 2, 0});
    DisableSlotsFrom(slot);
}

void ViewSpriteFont::ShowGlyph(int slot, const Sprite& glyph, float x, int baseSortingOrder) {
    SpriteRenderer& renderer = *VantelUtil::UpdateListDontDestroy(textSrs, slot + 1)[slot];
    renderer.SetSprite(glyph);
    renderer.SetEnabled(true);
    renderer.SetSortingOrder(baseSortingOrder + *order);
    renderer.GetNode().SetLocalPosition({x, 0});
    // Shared by all numbers and wrapped, so the offset stays between 0 and 999 above the font's
    // base order.
    order = (*order + 1) % SORTING_ORDERS;
}

void ViewSpriteFont::DisableSlotsFrom(int slot) const {
    for (const Ref<SpriteRenderer>& renderer : textSrs | std::views::drop(slot)) {
        renderer->SetEnabled(false);
    }
}

void ViewSpriteFont::AnimateThrow() {
    if (t < THROW_LANDS_AT) {
        GetNode().SetPosition(Bezier(t / THROW_LANDS_AT, start, curve, end));
        return;
    }

    GetNode().SetPosition(GetNode().Position() + SINKING_VELOCITY * Time::DeltaTime());
    const float fade = InverseLerp(THROW_FADES_AT, 1, t);
    // Works on the alpha left by the frame before, so the fade builds up. At `t` = 0.7125 `fade`
    // is 0.5, and each frame takes a quarter of what remains.
    SetAlpha(Lerp(alpha, 0, fade * fade));
}

void ViewSpriteFont::AnimateImpact(float progress) {
    // Squaring makes the rise start slowly: at half the progress only a quarter of the way is
    // done.
    GetNode().SetPosition(Lerp(start, end, progress * progress));
    SetAlpha(1 - InverseLerp(IMPACT_FADES_AT, 1, progress));

    for (const BouncePhase& phase : BOUNCE) {
        if (progress >= phase.from && progress < phase.until) {
            SetScale(Lerp(phase.firstScale, phase.lastScale, InverseLerp(phase.from, phase.until, progress)));
        }
    }
}

void ViewSpriteFont::SetScale(float factor) const {
    GetNode().SetLocalScale(Vector3::One() * size * factor);
}

void ViewSpriteFont::SetAlpha(float value) {
    alpha = value;
    for (const Ref<SpriteRenderer>& renderer : textSrs) {
        renderer->SetColor(Color::White().WithAlpha(alpha));
    }
}

}  // namespace ember::vantel
