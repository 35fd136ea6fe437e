/*
 * Moves a dropped item through its life as one of three frame-by-frame routines. SetItem dresses a
 * fresh or reused drop and starts either DropMoveRoutine, which jumps, lands and slides, or
 * AutoLootingRoutine, which jumps and then homes in on the player; both share StepJump, velocity
 * and originalScale. GainItem ends either one and runs GainRoutine, which lifts and fades the drop
 * and switches it off. Starting one stops the others, since each writes the node's position.
 */
#include "battle/actors/GameDropItem.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "battle/actors/GamePlayer.h"
#include "core/math/EasingCurve.h"
#include "core/resources/ResourceManager.h"
#include "engine/async/Time.h"
#include "engine/base/Random.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Bindings.h"
#include "tables/ItemKinds.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/SkillRows.h"
#include "tables/rows/StageRows.h"
#include "tables/wording/ColorHelpers.h"

namespace ember {

REGISTER_COMPONENT(GameDropItem);

namespace {

constexpr float MIN_SPEED_X = 0.7f;
constexpr float MAX_SPEED_X = 1.5f;
constexpr float MIN_SPEED_Y = 1.5f;
constexpr float MAX_SPEED_Y = 2.5f;
constexpr float HOMING_MIN_DISTANCE = 1e-5f;

}  // namespace

void GameDropItem::Bind(Bindings& b) {
    Component::Bind(b);
    b("ItemRenderer_16x16", ItemRenderer_16x16);
    b("ItemRenderer_32x32", ItemRenderer_32x32);
    b("ItemRenderer_128x128", ItemRenderer_128x128);
    b("ItemRenderer_256x256", ItemRenderer_256x256);
    b("Gravity", Gravity);
}

void GameDropItem::OnCreate() {
    // Kept from the template, since StepJump rescales the node and a reused drop must not grow
    // from its last scale.
    originalScale = GetNode().LocalScale();
}

SpriteRenderer* GameDropItem::GetItemRenderer() const {
    const ItemInfoData* item = TableManager::ItemInfoTable().TryGetValue(ItemId);
    // An unknown item falls back to the 128 renderer, as equipment does; the rest use the 256 one.
    return !item || IsEquipmentItemType(item->Type) ? ItemRenderer_128x128.Get() : ItemRenderer_256x256.Get();
}

void GameDropItem::SetItem(int64_t itemId, int64_t itemCount, bool isAutoLooting) {
    IsGained = false;
    ItemId = itemId;
    ItemCount = itemCount;
    const ItemInfoData* item = TableManager::ItemInfoTable().TryGetValue(itemId);
    if (!item) {
        // A pooled drop would otherwise still wear the item it carried before.
        ShowOnly(nullptr);
        return;
    }
    SpriteRenderer* shown = GetItemRenderer();
    ResourceManager::SetSprite(shown, ResourceType::ATLAS_PUBLIC, item->ResName);
    // GainRoutine fades the renderer to 0, so a reused drop has to be made opaque again.
    CommonUI::SetAlpha(Ref<SpriteRenderer>(shown), 1);
    ShowOnly(shown);
    // A rise left over from the last item would fade this one and switch the drop off at its end.
    gainRoutine.StopAndClear();
    if (isAutoLooting) {
        dropMoveRoutine.StopAndClear();
        RestartRoutine(autoLootingRoutine, AutoLootingRoutine());
    } else {
        autoLootingRoutine.StopAndClear();
        RestartRoutine(dropMoveRoutine, DropMoveRoutine());
    }
}

void GameDropItem::ShowOnly(const SpriteRenderer* shown) {
    for (const Ref<SpriteRenderer>& each :
         {ItemRenderer_16x16, ItemRenderer_32x32, ItemRenderer_128x128, ItemRenderer_256x256}) {
        if (each) {
            each->GetNode().SetActive(each.Get() == shown);
        }
    }
}

void GameDropItem::GainItem() {
    IsGained = true;
    dropMoveRoutine.StopAndClear();
    autoLootingRoutine.StopAndClear();
    RestartRoutine(gainRoutine, GainRoutine());
}

void GameDropItem::RemoveItem() {
    IsGained = true;
    SetActive(false);
}

Vector2 GameDropItem::DrawVelocity(float boost) const {
    const float x = Random::Range(MIN_SPEED_X, MAX_SPEED_X);
    const float y = Random::Range(MIN_SPEED_Y, MAX_SPEED_Y);
    return {boost * x, boost * y};
}

bool GameDropItem::StepJump(float& scaleTime) {
    const float dt = Time::DeltaTime();
    // The clamp keeps the share at 1 at most, so the scale shrinks from double to original within
    // 0.3 seconds and then holds.
    scaleTime = std::min(scaleTime + dt, JUMP_SECONDS);
    GetNode().SetLocalScale(
        Common::GetValue(EaseType::EaseOutCirc, originalScale * 2, originalScale, scaleTime / JUMP_SECONDS));
    // Speed changes before position: rising at 2 with a frame of 0.02 seconds, it drops to 1.8 and
    // the node climbs 0.036.
    velocity.y -= GRAVITY * dt;
    Vector3 position = GetNode().LocalPosition() + Vector3{velocity.x * dt, velocity.y * dt, 0};
    // Tested before the clamp below, which would hide that the drop went under the ground line.
    const bool airborne = position.y >= 0;
    position.y = std::max(position.y, 0.0f);
    GetNode().SetLocalPosition(position);
    return airborne;
}

Routine GameDropItem::DropMoveRoutine() {
    velocity = DrawVelocity(1);
    GetNode().SetLocalRotation(TILT_DEGREES);
    float scaleTime = 0;
    while (StepJump(scaleTime)) {
        co_await NextFrame();
    }
    // StepJump's last step left the loop without a wait, so this one keeps the first slide step
    // out of the landing frame.
    co_await NextFrame();

    for (float slide = 0; slide < SLIDE_SECONDS;) {
        const float dt = Time::DeltaTime();
        slide = std::min(slide + dt, SLIDE_SECONDS);
        const float speed = EasingCurve::EaseInCirc(SLIDE_SPEED, 0, slide / SLIDE_SECONDS);
        GetNode().SetLocalPosition(GetNode().LocalPosition() + Vector3{speed * dt, 0, 0});
        GetNode().SetLocalRotation(EasingCurve::EaseOutCirc(TILT_DEGREES, 0, slide / SLIDE_SECONDS));
        co_await NextFrame();
    }
}

Routine GameDropItem::AutoLootingRoutine() {
    velocity = DrawVelocity(AUTO_LOOT_BOOST);
    GetNode().SetLocalRotation(TILT_DEGREES);
    float scaleTime = 0;
    for (float moveTime = 0; moveTime < AUTO_LOOT_JUMP_SECONDS;) {
        // A boosted rise of 2.1 from the ground lands after about 0.42 seconds, while one of 3.5
        // would take 0.7 and is cut short in the air at 0.5.
        moveTime = std::min(moveTime + Time::DeltaTime(), AUTO_LOOT_JUMP_SECONDS);
        if (!StepJump(scaleTime)) {
            break;
        }
        co_await NextFrame();
    }

    while (true) {
        const GamePlayer* player = GameManager::Instance().Player;
        if (!player) {
            co_return;
        }
        const Vector3 target = player->GetCenterPos();
        const Vector3 position = GetNode().Position();
        // Once left of the player's centre the flight is over; picking the item up is not done
        // here.
        if (position.x < target.x) {
            co_return;
        }
        // Two nearly equal points give no usable direction to normalize.
        if (Distance(position, target) > HOMING_MIN_DISTANCE) {
            GetNode().SetPosition(position +
                                  (target - position).Normalized() * (HOMING_SPEED * Time::DeltaTime()));
        }
        co_await NextFrame();
    }
}

Routine GameDropItem::GainRoutine() {
    const Vector3 start = GetNode().LocalPosition();
    const Vector3 end = start + Vector3{0, GAIN_RISE, 0};
    SpriteRenderer* renderer = GetItemRenderer();
    for (float elapsed = 0; elapsed < GAIN_SECONDS;) {
        elapsed = std::min(elapsed + Time::DeltaTime(), GAIN_SECONDS);
        const float progress = elapsed / GAIN_SECONDS;
        GetNode().SetLocalPosition(Common::GetValue(EaseType::EaseOutCirc, start, end, progress));
        CommonUI::SetAlpha(Ref<SpriteRenderer>(renderer), EasingCurve::EaseOutCirc(1, 0, progress));
        co_await NextFrame();
    }
    SetActive(false);
}

}  // namespace ember
