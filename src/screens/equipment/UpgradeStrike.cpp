/*
 * Moves the piece and its material sideways for 0.2 seconds, then plays the lightning and puts
 * both back where they stood, all in one routine that a screen awaits.
 */
#include "screens/equipment/UpgradeStrike.h"

#include <algorithm>

#include "core/input/InputManager.h"
#include "core/math/EasingCurve.h"
#include "core/resources/ResourceManager.h"
#include "core/sound/SoundManager.h"
#include "engine/async/Time.h"
#include "engine/scene/Node.h"

namespace ember::UpgradeStrike {
namespace {

constexpr const char* LIGHTNING_SOUND = "SFX_Summon_Lightning1";
constexpr const char* LIGHTNING_EFFECT = "UI_Fx_Lightning12_noloop";
constexpr float LEAVE_SECONDS = 0.2f;
constexpr float LEAVE_REACH = 1.5f;
constexpr double LIGHTNING_SECONDS = 0.9;

}  // namespace

Routine Play(Ref<Node> piece, Ref<Node> material, bool playSound) {
    // Held in the routine's own frame, so input is released when the routine ends or is destroyed.
    const InputLock lock;
    const Vector3 pieceStart = piece->LocalPosition();
    const Vector3 materialStart = material->LocalPosition();
    float elapsed = 0;
    while (elapsed < LEAVE_SECONDS) {
        // Capped so that the last step lands exactly on the end: 0.19 plus a frame of 0.02 gives
        // 0.2, and t is 1.
        elapsed = std::min(elapsed + Time::UnscaledDeltaTime(), LEAVE_SECONDS);
        const float t = elapsed / LEAVE_SECONDS;
        piece->SetLocalPosition(
            {LEAVE_REACH * EasingCurve::EaseInBack(pieceStart.x, 0, t), pieceStart.y, pieceStart.z});
        material->SetLocalPosition(
            {LEAVE_REACH * EasingCurve::EaseInBack(materialStart.x, 0, t), pieceStart.y, materialStart.z});
        co_await NextFrame();
    }
    if (playSound) {
        SoundManager::Instance().PlaySoundEffect(LIGHTNING_SOUND);
    }
    ResourceManager::Instance().AddFx(ResourceType::FX_UI, LIGHTNING_EFFECT, piece.Get());
    co_await WaitSecondsRealtime(LIGHTNING_SECONDS);
    // The places taken before the first move are restored, so a repeat starts from the same spot.
    piece->SetLocalPosition(pieceStart);
    material->SetLocalPosition(materialStart);
}

}  // namespace ember::UpgradeStrike
