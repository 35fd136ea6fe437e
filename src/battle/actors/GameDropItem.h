#pragma once

#include <cstdint>

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

namespace ember {

class SpriteRenderer;

/// An item that a monster dropped. It jumps out, lands and lies ahead of the demon until it is picked up;
/// the last monster's drops fly to the demon by themselves. Once gained it rises, fades and goes back to
/// the pool, and the game manager never grants it again.
class GameDropItem : public Component {
public:
    static constexpr float GRAVITY = 10;
    static constexpr float JUMP_SECONDS = 0.3f;
    static constexpr float SLIDE_SECONDS = 0.1f;
    static constexpr float SLIDE_SPEED = 0.7f;
    static constexpr float TILT_DEGREES = -7;
    static constexpr float AUTO_LOOT_BOOST = 1.4f;
    static constexpr float AUTO_LOOT_JUMP_SECONDS = 0.5f;
    static constexpr float HOMING_SPEED = 4;
    static constexpr float GAIN_SECONDS = 0.5f;
    static constexpr float GAIN_RISE = 0.15f;

    void Bind(Bindings& b) override;

    void SetItem(int64_t itemId, int64_t itemCount, bool isAutoLooting);
    /// Marks it gained and starts its rise; it goes back to the pool at the end.
    void GainItem();
    /// Marks it gained and hides it at once.
    void RemoveItem();
    /// The renderer whose sprite size suits the item.
    SpriteRenderer* GetItemRenderer() const;

    int64_t ItemId = 0;
    int64_t ItemCount = 0;
    bool IsGained = false;

    Ref<SpriteRenderer> ItemRenderer_16x16;
    Ref<SpriteRenderer> ItemRenderer_32x32;
    Ref<SpriteRenderer> ItemRenderer_128x128;
    Ref<SpriteRenderer> ItemRenderer_256x256;
    float Gravity = GRAVITY;  // Set on the template; the motion keeps to its own.

private:
    void OnCreate() override;

    Routine DropMoveRoutine();
    Routine AutoLootingRoutine();
    Routine GainRoutine();
    /// One frame of the jump; false once it has come down.
    bool StepJump(float& scaleTime);
    Vector2 DrawVelocity(float boost) const;
    /// Shows that renderer alone, or none.
    void ShowOnly(const SpriteRenderer* shown);

    RoutineSlot dropMoveRoutine;
    RoutineSlot gainRoutine;
    RoutineSlot autoLootingRoutine;
    Vector2 velocity;
    Vector3 originalScale = Vector3::One();
};

}  // namespace ember
