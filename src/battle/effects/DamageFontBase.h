#pragma once

#include <optional>

#include "battle/ports/BattleHud.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

namespace ember {

class Camera;
class RectTransform;
class Text;

/// One floating number over a fighter. It rises, holds and fades; newer numbers of the same fighter push
/// it up. The manager takes it from a pool and gets it back once it has faded and gone inactive.
class DamageFontBase : public Component {
public:
    static constexpr float STACK_EASE_SECONDS = 0.25f;

    /// The path of a number: its rise, a short sway, and a last rise while it fades.
    struct Motion {
        Vector2 swayEnd;
    };

    /// How far this number pushes the older ones of its fighter.
    virtual float GetHeight() const = 0;
    /// The pool that it goes back to.
    virtual DamageFontType GetFontType() const = 0;

    void Init(Node* target, Vector3 fixedWorldPos);
    /// What the number stays under, as the lowest piece of the display above the fight; none lets it rise.
    void SetCeiling(Ref<RectTransform> newCeiling) { ceiling = std::move(newCeiling); }
    /// Follows the fighter's point, or stays at the fixed point, while a camera and a canvas exist.
    void UpdateStartPos();
    void AddOffset(float height);
    void SetIsActivated(bool isActivated);
    bool IsActivated() const { return isActivated; }
    Node* Target() const { return target.Get(); }
    Vector3 FixedWorldPos() const { return fixedWorldPos; }
    /// Without a fixed point it follows its fighter.
    bool FollowsTarget() const;
    Vector2 StartPos() const { return startPos; }
    Vector2 CurOffset() const { return curOffset; }
    Vector2 TargetOffset() const { return targetOffset; }
    /// Held at the ceiling, on the one line where fresh numbers of every fighter wait.
    bool WaitsUnderCeiling() const { return waitsUnderCeiling; }
    /// Whether the letters of the two, with their outline, touch where they stand now.
    bool RunsInto(const DamageFontBase& other) const;
    RectTransform& Rt() const { return *rt; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void Update() override;

    /// Starts the rise and the fade. `scaleFrom` above 0 also starts a shrink from that scale.
    void Animate(Motion motion, float scaleFrom);
    virtual void OnScaleStep(float /*progress*/) {}

    Ref<Text> DamageText;
    float MoveTime1 = 0.2f;
    float DelayTime = 0.3f;
    float MoveTime2 = 0.3f;
    DamageFontType FontType = DamageFontType::NORMAL_DAMAGE;

private:
    Routine MoveOffsetRoutine(Vector2 from);
    Routine MoveRoutine(Motion motion);
    Routine AlphaRoutine();
    Routine ScaleRoutine(float scaleFrom);
    void PlaceAt(Vector2 phaseValue);
    /// A number stays where its blow landed while its fighter walks on, and on a tall screen the fighter
    /// stands near the edge: the number stops at the edge rather than leave the screen before it fades.
    Vector2 KeptOnScreen(Vector2 anchoredPosition, const RectTransform& parent) const;
    /// The highest that the number's middle may stand for it to stay under the ceiling; none without one.
    std::optional<float> HighestY(const RectTransform& parent) const;
    /// Where the letters reach, on the parent that every number shares.
    Rect InkBox() const;
    /// The main camera, looked up again once the one held is gone.
    Camera* CachedCamera();

    Ref<RectTransform> rt;
    Ref<RectTransform> ceiling;
    Ref<Node> target;
    Ref<Camera> cachedCamera;
    Vector3 fixedWorldPos;
    /// Measured when the number is shown, as its text sets it: measuring lays out all the numbers again, so
    /// each frame of the rise reads this instead.
    Vector2 shownSize;
    Vector2 startPos;
    Vector2 curOffset;
    Vector2 targetOffset;
    Vector2 placedAt;
    bool waitsUnderCeiling = false;
    bool isActivated = false;
    RoutineSlot moveOffsetRoutine;
    RoutineSlot moveRoutine;
    RoutineSlot alphaRoutine;
    RoutineSlot scaleRoutine;
};

/// A plain hit, in the colour that the caller gives.
class UIDamageFontDefault : public DamageFontBase {
public:
    float GetHeight() const override;
    DamageFontType GetFontType() const override { return FontType; }
    void SetUI(DamageFontType type, const std::string& text, Color color);
};

/// A critical hit: it lands large and shrinks into place.
class UIDamageFontCritical : public DamageFontBase {
public:
    float GetHeight() const override;
    DamageFontType GetFontType() const override { return FontType; }
    void SetUI(DamageFontType type, const std::string& text);
};

/// A double hit, plain or critical: it flashes white and settles into its own colour.
class UIDamageFontDouble : public DamageFontBase {
public:
    float GetHeight() const override { return FontHeight; }
    DamageFontType GetFontType() const override { return FontType; }
    void SetUI(DamageFontType type, const std::string& text);
    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnScaleStep(float progress) override;

private:
    float FontHeight = 80;
    Color originalColor;
};

/// Hit points won back.
class UIDamageFontHeal : public DamageFontBase {
public:
    float GetHeight() const override;
    DamageFontType GetFontType() const override { return FontType; }
    void SetUI(DamageFontType type, const std::string& text);
};

}  // namespace ember
