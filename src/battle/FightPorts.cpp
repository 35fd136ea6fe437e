/*
 * Passes the fight's requests for pictures and sound on to the scene's singletons. Each function
 * looks its receiver up with Find at the moment of the call and keeps no pointer, so a scene may
 * come or go between two calls. The camera requests share WithCamera for that check, and
 * ScreenRangeRightX, which has to return something, answers with negative infinity instead.
 */
#include <cmath>
#include <limits>

#include "battle/GameManager.h"
#include "battle/effects/UIDamageFontManager.h"
#include "battle/effects/UIDropItemAlarm.h"
#include "battle/ports/BattleHud.h"
#include "core/camera/CameraHandler.h"
#include "core/resources/ResourceManager.h"
#include "core/sound/SoundManager.h"
#include "core/texts/Localization.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Node.h"

// What the fight asks of its camera, its numbers, its effects and its sounds. These all live in the scene of
// the fight; in one without them, as in a fight with no drawing, nothing is shown or heard.

namespace ember::BattleHud {

namespace {

/// How far beyond the right edge of the screen a fighter still counts as on it, in screen widths.
constexpr float SCREEN_RANGE_MARGIN = 0.1f;

// The call runs before this returns, which is why the lambdas below may capture their arguments by
// reference.
template <class Call>
void WithCamera(Call call) {
    if (CameraHandler* camera = CameraHandler::Find()) {
        call(*camera);
    }
}

}  // namespace

void ShowDamage(DamageFontType type, double value, Vector3 position, Node* target) {
    if (UIDamageFontManager* fonts = UIDamageFontManager::Find()) {
        fonts->ShowDamageFont(type, value, target, position);
    }
}

void ShowText(TextId text, Vector3 position, Node* target) {
    if (UIDamageFontManager* fonts = UIDamageFontManager::Find()) {
        // Texts share the style of normal damage, in white, and are resolved from their id here,
        // so the fight deals in ids only.
        fonts->ShowText(DamageFontType::NORMAL_DAMAGE, Localization::Dev(text), target, position,
                        Color::White());
    }
}

void AddDropItemAlarm(int64_t itemId, Decimal count, Vector3 position) {
    if (UIDropItemAlarm* alarm = UIDropItemAlarm::Find()) {
        alarm->AddItem(itemId, count, position);
    }
}

void ClearDropItemAlarm() {
    if (UIDropItemAlarm* alarm = UIDropItemAlarm::Find()) {
        alarm->Clear();
    }
}

void AddFx(const std::string& fxName, Vector3 position, bool isMirrored) {
    ResourceManager* resources = ResourceManager::Find();
    GameManager* game = GameManager::Find();
    // Checked before the effect is made, since it needs a parent from the game and a prefab that
    // exists; an unknown name shows nothing.
    if (!resources || !game || !ResourceManager::Exists(ResourceType::PREFAB_GLOBAL, fxName)) {
        return;
    }
    Node* effect = resources->AddFx(ResourceType::PREFAB_GLOBAL, fxName, game->RootSkill.Get());
    if (!effect) {
        return;
    }
    effect->SetPosition(position);
    Vector3 scale = effect->LocalScale();
    // The absolute value comes first so that the sign is set, not flipped: an x scale of -2
    // becomes 2 unmirrored and -2 mirrored.
    scale.x = isMirrored ? -std::abs(scale.x) : std::abs(scale.x);
    effect->SetLocalScale(scale);
}

void PlaySoundEffect(const std::string& name, float delay, float volume) {
    if (SoundManager* sounds = SoundManager::Find()) {
        sounds->PlaySoundEffectWhenPanelClosed(name, delay, volume);
    }
}

void PlayMusic(const std::string& name) {
    if (SoundManager* sounds = SoundManager::Find()) {
        sounds->PlayBgm(name);
    }
}

void ShakeCamera(float power, float seconds, int count) {
    WithCamera([&](CameraHandler& camera) { camera.ShakeCamera(power, seconds, count); });
}

void SetOrthographicSize(float size) {
    WithCamera([&](CameraHandler& camera) { camera.SetOrthographicValue(size); });
}

void TweenOrthographicSize(float size, float seconds) {
    WithCamera([&](CameraHandler& camera) { camera.SetOrthographicValue(size, seconds); });
}

void FollowPlayer(Vector3 addedOffset) {
    GameManager* game = GameManager::Find();
    WithCamera([&](CameraHandler& camera) {
        camera.BaseOffset = addedOffset;
        camera.SetFixedMode(true);
        // With no player the target is set to null, so a fighter followed before does not stay the
        // target.
        camera.SetTarget(game && game->Player ? &game->Player->GetNode() : nullptr);
    });
}

void FollowFighter(Node& fighter, Vector3 addedOffset) {
    WithCamera([&](CameraHandler& camera) {
        camera.BaseOffset = addedOffset;
        camera.SetFixedMode(true);
        camera.SetTarget(&fighter);
        camera.SetPosition(1);
    });
}

void TweenAddedOffset(Vector3 from, Vector3 to, float seconds) {
    WithCamera([&](CameraHandler& camera) { camera.ChangeOffset(from, to, seconds); });
}

float ScreenRangeRightX() {
    CameraHandler* handler = CameraHandler::Find();
    if (!handler || !handler->MainCamera) {
        // Without a camera nothing is drawn, and no fighter is on the screen.
        return -std::numeric_limits<float>::infinity();
    }
    const Rect view = handler->MainCamera->WorldBounds();
    // With a view that starts at x = -5 and is 10 wide, the limit is -5 + 10 * 1.1 = 6, one unit
    // past the right edge at 5.
    return view.x + view.width * (1 + SCREEN_RANGE_MARGIN);
}

}  // namespace ember::BattleHud
