/*
 * Moves, fades and scales the floating numbers over the fight. Init sets the target and the start
 * point, then SetUI of the concrete kind fills in the text and starts the coroutines through
 * Animate. Update projects the world point anew each frame, while MoveRoutine hands its current
 * step to PlaceAt, which adds the start point and the stack offset and keeps the result within
 * bounds. A number ends by deactivating itself, after its fade or when pushed against the ceiling.
 */
#include "battle/effects/DamageFontBase.h"

#include <algorithm>

#include "core/math/EasingCurve.h"
#include "engine/async/Time.h"
#include "engine/base/Resettable.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "ui/panels/UICanvas.h"

namespace ember {

REGISTER_COMPONENT(UIDamageFontDefault);
REGISTER_COMPONENT(UIDamageFontCritical);
REGISTER_COMPONENT(UIDamageFontDouble);
REGISTER_COMPONENT(UIDamageFontHeal);

namespace {

constexpr float RISE = 50;
constexpr float SWAY_RISE = 5;
constexpr float LAST_RISE = 25;
constexpr float SWAY_SIDE = 5;
constexpr float CRITICAL_SCALE = 3;
constexpr float DEFAULT_HEIGHT = 60;
constexpr float CRITICAL_HEIGHT = 70;
// A squared length, so it stands for a distance of 0.00001.
constexpr float ZERO_SQUARED_LENGTH = 1e-10f;
/// The outline and the tails of the letters reach this far out of a number's rectangle.
constexpr float INK_OVERHANG = 24;

// Measured from the start point: the sway ends 5 to the side and 55 up, after a rise to 50.
constexpr DamageFontBase::Motion SWAYING{{SWAY_SIDE, RISE + SWAY_RISE}};
constexpr DamageFontBase::Motion STRAIGHT{{0, RISE + SWAY_RISE}};

/// The ceiling's lower edge on the canvas, read once a frame for all the numbers: reading it lays out the
/// canvas, which every number that moved or was shown has changed.
struct CeilingEdge {
    // Only compared, never dereferenced. Null matches no real ceiling, so the first call always
    // measures.
    const RectTransform* ceiling = nullptr;
    int64_t frame = -1;
    float bottom = 0;
};
Resettable<CeilingEdge> ceilingEdge;

float BottomOf(RectTransform& ceiling) {
    CeilingEdge& edge = *ceilingEdge;
    // A ceiling that moves after the first read of a frame is noticed in the next one.
    if (edge.ceiling != &ceiling || edge.frame != Time::FrameCount()) {
        edge = {&ceiling, Time::FrameCount(), ceiling.WorldRect().YMin()};
    }
    return edge.bottom;
}

}  // namespace

void DamageFontBase::Bind(Bindings& b) {
    Component::Bind(b);
    b("DamageText", DamageText);
    b("MoveTime1", MoveTime1);
    b("DelayTime", DelayTime);
    b("MoveTime2", MoveTime2);
}

void DamageFontBase::OnCreate() {
    rt = GetComponent<RectTransform>();
}

void DamageFontBase::Update() {
    UpdateStartPos();
}

// A zero vector means that no fixed point was given, so the world's origin itself can't serve as
// one.
bool DamageFontBase::FollowsTarget() const {
    return fixedWorldPos.x * fixedWorldPos.x + fixedWorldPos.y * fixedWorldPos.y +
               fixedWorldPos.z * fixedWorldPos.z <
           ZERO_SQUARED_LENGTH;
}

void DamageFontBase::Init(Node* newTarget, Vector3 newFixedWorldPos) {
    target = newTarget;
    fixedWorldPos = newFixedWorldPos;
    // Sets the start point at once, so the first placement doesn't depend on Update having run.
    UpdateStartPos();
}

void DamageFontBase::UpdateStartPos() {
    // Without a target, camera or canvas the last start point stays, and the number plays on from
    // there. The target is needed even when a fixed point is used.
    if (!target) {
        return;
    }
    Camera* camera = CachedCamera();
    UICanvas* canvas = UICanvas::Find();
    if (!camera || !camera->ActiveInHierarchy() || !canvas) {
        return;
    }
    const Vector3 world = FollowsTarget() ? target->Position() : fixedWorldPos;
    startPos = canvas->WorldToCanvasPos(*camera, world);
}

Camera* DamageFontBase::CachedCamera() {
    if (!cachedCamera) {
        cachedCamera = Camera::Main();
    }
    return cachedCamera.Get();
}

// Pushes add up, and the easing restarts from the offset reached so far, so there is no jump: at
// 30 of 60, another 60 moves it from 30 to 120.
void DamageFontBase::AddOffset(float height) {
    targetOffset.y += height;
    RestartRoutine(moveOffsetRoutine, MoveOffsetRoutine(curOffset));
}

void DamageFontBase::SetIsActivated(bool activated) {
    isActivated = activated;
    // The offsets are cleared so that a number used again doesn't start where the last stack had
    // pushed it.
    if (!activated) {
        curOffset = {};
        targetOffset = {};
        waitsUnderCeiling = false;
    }
}

Routine DamageFontBase::MoveOffsetRoutine(Vector2 from) {
    for (float elapsed = 0;;) {
        // Capping the time makes the last step land exactly on the target offset.
        elapsed = std::min(elapsed + Time::DeltaTime(), STACK_EASE_SECONDS);
        curOffset = Common::GetValue(EaseType::EaseOutCirc, from, targetOffset, elapsed / STACK_EASE_SECONDS);
        if (elapsed >= STACK_EASE_SECONDS) {
            co_return;
        }
        co_await NextFrame();
    }
}

void DamageFontBase::Animate(Motion motion, float scaleFrom) {
    // Read once after SetUI has set the text; the bounds and overlap checks all use this size.
    shownSize = rt->Size();
    RestartRoutine(moveRoutine, MoveRoutine(motion));
    RestartRoutine(alphaRoutine, AlphaRoutine());
    // A scale of 0 means no scaling, and the node keeps the scale it has.
    if (scaleFrom > 0) {
        RestartRoutine(scaleRoutine, ScaleRoutine(scaleFrom));
    }
}

// Sideways limits come first, then the ceiling. Without a parent rectangle neither applies.
void DamageFontBase::PlaceAt(Vector2 phaseValue) {
    Vector2 position = startPos + curOffset + phaseValue;
    waitsUnderCeiling = false;
    if (const RectTransform* parent = rt->ParentRect()) {
        position = KeptOnScreen(position, *parent);
        if (const std::optional<float> highest = HighestY(*parent); highest && position.y > *highest) {
            // One that newer numbers pushed up goes, as the lines of the pick-ups do; a fresh one waits
            // there.
            if (targetOffset.y > 0) {
                SetActive(false);
                return;
            }
            position.y = *highest;
            waitsUnderCeiling = true;
        }
    }
    placedAt = position;
    rt->SetAnchoredPosition(position);
}

// Compares positions as last placed, which are relative to the parent, so both numbers need the
// same one.
bool DamageFontBase::RunsInto(const DamageFontBase& other) const {
    return InkBox().Overlaps(other.InkBox());
}

Rect DamageFontBase::InkBox() const {
    const Vector3 scale = GetNode().LocalScale();
    // The size follows the current scale but the overhang doesn't: a width of 100 at scale 3
    // reaches 150 + 24 = 174 to each side.
    const Vector2 half{shownSize.x * scale.x / 2 + INK_OVERHANG, shownSize.y * scale.y / 2 + INK_OVERHANG};
    return Rect::FromMinMax(placedAt - half, placedAt + half);
}

std::optional<float> DamageFontBase::HighestY(const RectTransform& parent) const {
    if (!ceiling || !ceiling->ActiveInHierarchy()) {
        return std::nullopt;
    }
    // Turns the world edge into the parent's terms, for the centre of the number: an edge at 800,
    // a height of 60 and a parent at 300 give 470.
    return BottomOf(*ceiling) - shownSize.y / 2 - parent.GetNode().Position().y;
}

Vector2 DamageFontBase::KeptOnScreen(Vector2 anchoredPosition, const RectTransform& parent) const {
    const float origin = parent.GetNode().Position().x;
    const float halfWidth = shownSize.x / 2 + INK_OVERHANG;
    const float screenWidth = Screen::CanvasSize().x;
    // A number wider than the screen is left alone, since std::clamp needs its lower bound not to
    // exceed the upper.
    if (screenWidth < 2 * halfWidth) {
        return anchoredPosition;
    }
    // With a half width of 100, a screen of 1000 and the parent at 500, x stays between -400 and
    // 400.
    anchoredPosition.x = std::clamp(anchoredPosition.x, halfWidth - origin, screenWidth - halfWidth - origin);
    return anchoredPosition;
}

// Each phase starts where the last one ended, so the path has no jumps: the height goes from 0 to
// 50, 55 and 80.
Routine DamageFontBase::MoveRoutine(Motion motion) {
    struct Phase {
        float seconds;
        Vector2 from;
        Vector2 to;
        EaseType ease;
    };
    const Vector2 risen{0, RISE};
    const Vector2 last = motion.swayEnd + Vector2{0, LAST_RISE};
    const Phase phases[] = {{MoveTime1, {}, risen, EaseType::EaseOutCirc},
                            {DelayTime, risen, motion.swayEnd, EaseType::EaseInOutBack},
                            {MoveTime2, motion.swayEnd, last, EaseType::EaseOutCirc}};
    // A phase that has run out hands over to the next one in the same frame.
    for (const Phase& phase : phases) {
        for (float elapsed = 0;;) {
            elapsed = std::min(elapsed + Time::DeltaTime(), phase.seconds);
            // A phase of no length counts as finished, which avoids dividing by zero.
            const float progress = phase.seconds > 0 ? elapsed / phase.seconds : 1;
            PlaceAt(Common::GetValue(phase.ease, phase.from, phase.to, progress));
            if (elapsed >= phase.seconds) {
                break;
            }
            co_await NextFrame();
        }
    }
}

// Uses the same three times as MoveRoutine, so the number fades in on the rise, holds during the
// delay and fades out on the last rise.
Routine DamageFontBase::AlphaRoutine() {
    for (float elapsed = 0;;) {
        elapsed = std::min(elapsed + Time::DeltaTime(), MoveTime1);
        DamageText->SetAlpha(EasingCurve::EaseOutCirc(0, 1, MoveTime1 > 0 ? elapsed / MoveTime1 : 1));
        if (elapsed >= MoveTime1) {
            break;
        }
        co_await NextFrame();
    }
    co_await WaitSeconds(DelayTime);
    for (float elapsed = 0;;) {
        elapsed = std::min(elapsed + Time::DeltaTime(), MoveTime2);
        DamageText->SetAlpha(EasingCurve::EaseOutCirc(1, 0, MoveTime2 > 0 ? elapsed / MoveTime2 : 1));
        if (elapsed >= MoveTime2) {
            break;
        }
        co_await NextFrame();
    }
    // The normal end of a number's life; without it, an invisible number would stay active.
    SetActive(false);
}

Routine DamageFontBase::ScaleRoutine(float scaleFrom) {
    for (float elapsed = 0;;) {
        elapsed = std::min(elapsed + Time::DeltaTime(), MoveTime1);
        const float progress = MoveTime1 > 0 ? elapsed / MoveTime1 : 1;
        const float scale = EasingCurve::EaseOutCirc(scaleFrom, 1, progress);
        GetNode().SetLocalScale({scale, scale, 1});
        // Called at every step, the last one with a progress of 1, so a subclass can rely on
        // reaching its end state.
        OnScaleStep(progress);
        if (elapsed >= MoveTime1) {
            co_return;
        }
        co_await NextFrame();
    }
}

float UIDamageFontDefault::GetHeight() const {
    return DEFAULT_HEIGHT;
}

void UIDamageFontDefault::SetUI(DamageFontType type, const std::string& text, Color color) {
    FontType = type;
    DamageText->SetText(text);
    DamageText->SetColor(color);
    Animate(SWAYING, 0);
}

float UIDamageFontCritical::GetHeight() const {
    return CRITICAL_HEIGHT;
}

// The text keeps its present colour; only the size marks the blow, shrinking from 3 to 1.
void UIDamageFontCritical::SetUI(DamageFontType type, const std::string& text) {
    FontType = type;
    DamageText->SetText(text);
    Animate(SWAYING, CRITICAL_SCALE);
}

void UIDamageFontDouble::Bind(Bindings& b) {
    DamageFontBase::Bind(b);
    b("FontHeight", FontHeight);
}

void UIDamageFontDouble::OnCreate() {
    DamageFontBase::OnCreate();
    // Must be read before the first SetUI turns the text white, or there would be no colour to
    // return to.
    originalColor = DamageText->GetColor();
}

void UIDamageFontDouble::SetUI(DamageFontType type, const std::string& text) {
    FontType = type;
    DamageText->SetText(text);
    DamageText->SetColor(Color::White());
    Animate(STRAIGHT, CRITICAL_SCALE);
}

void UIDamageFontDouble::OnScaleStep(float progress) {
    // AlphaRoutine fades the same text at the same time, so its alpha is put back into the new
    // colour; otherwise each step would undo the fade.
    const float alpha = DamageText->Alpha();
    Color color = Common::GetValue(EaseType::EaseInCirc, Color::White(), originalColor, progress);
    color.a = alpha;
    DamageText->SetColor(color);
}

float UIDamageFontHeal::GetHeight() const {
    return DEFAULT_HEIGHT;
}

// Rises straight, without scaling, and leaves the text's colour untouched.
void UIDamageFontHeal::SetUI(DamageFontType type, const std::string& text) {
    FontType = type;
    DamageText->SetText(text);
    Animate(STRAIGHT, 0);
}

}  // namespace ember
