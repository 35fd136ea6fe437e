#pragma once

#include <optional>

#include "core/singletons/SingletonObject.h"

namespace ember {

class Camera;
class RectTransform;

/// Drives the game camera: follows a target, zooms, pans for cut-scenes and shakes on hits. The handler's
/// node does the following, and `MainCamera`, its child, the shaking.
class CameraHandler : public SingletonObject<CameraHandler> {
public:
    /// The share of the remaining distance that it closes on each frame.
    static constexpr float DEFAULT_FIXED_RATIO = 0.09f;

    /// Also jumps onto the target.
    void SetTarget(Node* target);

    /// Moves this share of the way to the target; 1 jumps there.
    void SetPosition(float t);

    /// In fixed mode it follows the target on every frame.
    void SetFixedMode(bool fixedMode, float ratio = DEFAULT_FIXED_RATIO);

    void SetCameraOffset(Vector3 offset) { addOffset = offset; }
    void ChangeOffset(Vector3 start, Vector3 end, float time);

    /// Works out how far to look up or down for the target to appear at the height of `ResolutionRt`, and how
    /// far to draw back for the fight to fit under `CeilingRt`.
    void RefreshResolutionOffset();

    /// Zooms; at once when `tweenTime` is 0.
    void SetOrthographicValue(float value, float tweenTime = 0);
    /// Zooms at once as a step of a zoom over frames does: stops a running tween, and leaves the look up or
    /// down to the last step, which is `SetOrthographicValue`.
    void StepOrthographicValue(float value);
    /// The size last asked for, before the fit to the room.
    float OrthographicValue() const;

    /// Ignored while a shake at least as strong is running.
    void ShakeCamera(float power, float time, int shakeCount);

    void Bind(Bindings& b) override;

    /// Where on the canvas the target is to appear. Without it, that is the middle of the screen.
    Ref<RectTransform> ResolutionRt;
    /// The lowest piece of the display above the fight. Where the room between it and `ResolutionRt` is lower
    /// than the fight, the camera draws back until the fight fits.
    Ref<RectTransform> CeilingRt;
    Ref<Camera> MainCamera;
    /// A disabled camera that stays at `BASE_RESOLUTION_OFFSET` in the world, to measure with.
    Ref<Camera> ResolutionCamera;
    Vector3 BaseOffset;

    static constexpr Vector3 BASE_RESOLUTION_OFFSET{0, -50, 0};
    /// The room above the target, in canvas units, that the fight takes at the size asked for: the fighters
    /// with the bars over their heads.
    static constexpr float FIGHT_HEIGHT = 380;
    /// The camera draws back no further than this share, so the fighters stay large enough to tell apart.
    static constexpr float MIN_FIT = 0.4f;

    /// The share of the size asked for at which the fight is drawn: below 1 where the room is low.
    float Fit() const { return fit; }

private:
    void Update() override;
    void OnDisable() override;

    Routine ChangeOffsetRoutine(Vector3 start, Vector3 end, float time);
    Routine ChangeOrthographicRoutine(float endOrth, float time);
    Routine ShakeCameraRoutine(float power, float time, int shakeCount);
    void SetOrthographicSize(float size);
    /// Draws the size asked for at the share that the room under `CeilingRt` allows.
    void ApplyOrthographicSize();
    /// Canvas units between `ResolutionRt` and `CeilingRt`; none without both.
    std::optional<float> RoomHeight() const;
    void EndShake();

    Ref<Node> targetTr;
    Vector3 addOffset;
    Vector3 resolutionOffset;
    float shakePower = 0;
    /// The size last asked for, before the fit; none until then, when the camera's own size counts.
    std::optional<float> requestedSize;
    float fit = 1;
    /// The room that the fit was worked out for.
    std::optional<float> fittedRoom;
    bool isFixedMode = true;
    float fixedRatio = DEFAULT_FIXED_RATIO;

    RoutineSlot changeOffsetRoutine;
    RoutineSlot shakeCameraRoutine;
    RoutineSlot changeOrthographicRoutine;
};

}  // namespace ember
