/*
 * Eases the handler's node towards the target plus its offsets, and gives two cameras the same
 * size so that one can measure canvas positions for the other. The requested size is kept apart
 * from the fit, so the fit can be worked out again without compounding. Each update refits first
 * if the room has changed and then follows, so the move uses the fresh offset. Pan, zoom and shake
 * have a routine slot each and can overlap.
 */
#include "core/camera/CameraHandler.h"

#include <algorithm>
#include <cmath>

#include "core/math/EasingCurve.h"
#include "core/options/OptionManager.h"
#include "engine/async/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/RectTransform.h"

namespace ember {
namespace {

constexpr Vector3 SHAKE_DIRECTION{1, 0.1f, 0};
/// A change of the room smaller than this is rounding, and leaves the camera as it is.
constexpr float ROOM_TOLERANCE = 1;

/// Calls `show` on every frame with the share of `time` that has passed, the last time with exactly 1.
Routine OverTime(float time, std::function<void(float progress)> show) {
    // With a time of 0 the loop is skipped, so `show` is never called and nothing divides by zero.
    for (float timer = 0; timer < time;) {
        timer = std::min(timer + Time::DeltaTime(), time);
        show(timer / time);
        co_await NextFrame();
    }
}

}  // namespace

REGISTER_COMPONENT(CameraHandler);

void CameraHandler::Bind(Bindings& b) {
    b.Optional("ResolutionRt", ResolutionRt);
    b.Optional("CeilingRt", CeilingRt);
    b("MainCamera", MainCamera);
    b("ResolutionCamera", ResolutionCamera);
    b("BaseOffset", BaseOffset);
}

void CameraHandler::Update() {
    // The display above the fight grows and shrinks with what it shows, and no one calls when it does.
    if (const std::optional<float> room = RoomHeight();
        room && (!fittedRoom || std::abs(*room - *fittedRoom) > ROOM_TOLERANCE)) {
        // This also stores the new room in `fittedRoom`, which keeps the check from firing again
        // on the next frame.
        RefreshResolutionOffset();
    }
    if (isFixedMode) {
        SetPosition(fixedRatio);
    }
}

void CameraHandler::OnDisable() {
    // A shake stopped halfway would leave the camera displaced and `shakePower` set, which would
    // turn away weaker shakes later, so both are reset.
    shakeCameraRoutine.StopAndClear();
    EndShake();
}

void CameraHandler::SetTarget(Node* target) {
    // Comes before the jump, since `SetPosition` adds the offset worked out here.
    RefreshResolutionOffset();
    targetTr = target;
    SetPosition(1);
}

void CameraHandler::SetPosition(float t) {
    if (targetTr) {
        const Vector3 goal = targetTr->Position() + BaseOffset + addOffset + Vector3(0, resolutionOffset.y);
        // At a share of 0.09, a distance of 100 shrinks to 91 after one frame and to about 82.8
        // after two.
        GetNode().SetPosition(Lerp(GetNode().Position(), goal, t));
    }
}

void CameraHandler::SetFixedMode(bool fixedMode, float ratio) {
    isFixedMode = fixedMode;
    fixedRatio = ratio;
}

void CameraHandler::ChangeOffset(Vector3 start, Vector3 end, float time) {
    RestartRoutine(changeOffsetRoutine, ChangeOffsetRoutine(start, end, time));
}

void CameraHandler::RefreshResolutionOffset() {
    if (!ResolutionRt) {
        resolutionOffset = Vector3::Zero();
        return;
    }

    // The layout goes first because the fit and the measurement read the rectangle's place; the
    // size goes next because it changes which world point a canvas point maps to.
    ResolutionRt->RebuildLayout();
    ApplyOrthographicSize();
    const Vector2 onCanvas = ResolutionRt->GetNode().Position().XY();
    ResolutionCamera->GetNode().SetPosition(BASE_RESOLUTION_OFFSET);
    // If the canvas point maps to a y of -52, the offset is -50 + 52 = 2: the camera rises by 2
    // and the target appears lower.
    resolutionOffset = BASE_RESOLUTION_OFFSET - ResolutionCamera->CanvasToWorld(onCanvas);
}

void CameraHandler::SetOrthographicValue(float value, float tweenTime) {
    if (tweenTime != 0) {
        RestartRoutine(changeOrthographicRoutine, ChangeOrthographicRoutine(value, tweenTime));
        return;
    }

    // A tween left running would overwrite this size on its next frame.
    changeOrthographicRoutine.StopAndClear();
    SetOrthographicSize(value);
    RefreshResolutionOffset();
}

void CameraHandler::StepOrthographicValue(float value) {
    changeOrthographicRoutine.StopAndClear();
    SetOrthographicSize(value);
}

float CameraHandler::OrthographicValue() const {
    return requestedSize.value_or(MainCamera->OrthographicSize());
}

void CameraHandler::ShakeCamera(float power, float time, int shakeCount) {
    // At rest `shakePower` is 0, so a power of 0 or less is turned away here too.
    if (power <= shakePower || !ActiveInHierarchy()) {
        return;
    }

    shakePower = OptionManager::GetOption(OptionType::SHAKE_POWER) * power;
    if (shakePower > 0) {
        RestartRoutine(shakeCameraRoutine, ShakeCameraRoutine(power, time, shakeCount));
    }
}

Routine CameraHandler::ChangeOffsetRoutine(Vector3 start, Vector3 end, float time) {
    // The captured references stay valid because the parameters live in this coroutine's frame,
    // which waits for `OverTime` to end.
    co_await OverTime(time, [&](float progress) {
        addOffset = Common::GetValue(EaseType::EaseOutCirc, start, end, progress);
    });
}

Routine CameraHandler::ChangeOrthographicRoutine(float endOrth, float time) {
    // Starts from the requested size, as the camera's own may already be enlarged by the fit.
    const float start = requestedSize.value_or(MainCamera->OrthographicSize());
    co_await OverTime(time, [&](float progress) {
        SetOrthographicSize(EasingCurve::EaseOutCirc(start, endOrth, progress));
    });
    // The steps change only the size, so the offset is brought up to date for the final one.
    RefreshResolutionOffset();
}

Routine CameraHandler::ShakeCameraRoutine(float power, float time, int shakeCount) {
    for (int count = 0; count < shakeCount; ++count) {
        // Five steps go forward, forward, back, forward, back.
        const bool isForward = count == 0 || count % 2 == 1;
        MainCamera->GetNode().SetLocalPosition(SHAKE_DIRECTION * (isForward ? power : -power));
        co_await WaitSeconds(time / static_cast<float>(shakeCount));
    }
    EndShake();
}

void CameraHandler::SetOrthographicSize(float size) {
    requestedSize = size;
    ApplyOrthographicSize();
}

void CameraHandler::ApplyOrthographicSize() {
    const std::optional<float> room = RoomHeight();
    fittedRoom = room;
    // A room of 190 gives a fit of 0.5, so a requested size of 5 is drawn at 10; a room of 100
    // would give 0.26 and is held at 0.4.
    fit = room ? std::clamp(*room / FIGHT_HEIGHT, MIN_FIT, 1.f) : 1;
    // The camera's own size is read before the first overwrite; read later, it would already
    // contain the fit.
    if (!requestedSize) {
        requestedSize = MainCamera->OrthographicSize();
    }
    MainCamera->SetOrthographicSize(*requestedSize / fit);
    ResolutionCamera->SetOrthographicSize(*requestedSize / fit);
}

std::optional<float> CameraHandler::RoomHeight() const {
    if (!ResolutionRt || !CeilingRt || !CeilingRt->ActiveInHierarchy()) {
        return std::nullopt;
    }
    // Negative when the ceiling hangs below the target's place; the clamp in
    // `ApplyOrthographicSize` turns that into the minimum fit.
    return CeilingRt->WorldRect().YMin() - ResolutionRt->WorldRect().y;
}

void CameraHandler::EndShake() {
    shakePower = 0;
    if (MainCamera) {
        MainCamera->GetNode().SetLocalPosition(Vector3::Zero());
    }
}

}  // namespace ember
