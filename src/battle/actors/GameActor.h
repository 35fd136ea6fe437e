#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

namespace ember {

class Animator;
class AnimationEventReceiver;
class SpriteRenderer;
enum class ResourceType;

/// The visible body that every fighter wears: model, animator, shadow and anchors. It owns no rules. It
/// passes the model's clip events to its owner and plays the looks that all fighters share: the hurt
/// flash with its jolt, the slide into darkness on death, and a brightness fade. A bare body also serves
/// screens as a preview, with the soul, wing and ego models attached.
class GameActor : public Component {
public:
    using AnimationEventHandler = std::function<void(const std::string& eventName)>;

    static constexpr float HURT_JOLT = 0.1f;
    static constexpr float HURT_WHITE_SECONDS = 0.05f;
    static constexpr float HURT_HOLD_SECONDS = 0.02f;
    static constexpr float HURT_RED_SECONDS = 0.05f;
    static constexpr float DIE_SECONDS = 1;

    void Bind(Bindings& b) override;

    void SetAnimationEvent(AnimationEventHandler handler);
    void InvokeAnimationEvent(const std::string& eventName);

    /// Readies the body for a new fight; the only way back from a death.
    void Init(int sortingOrder);
    /// Ignored while a hurt flash runs.
    void GetHurt(bool moveRight);
    void Die(bool moveRight, float movePower);
    void StartBrightness(float start, float end, float time);
    void Show();
    void Hide();
    void SetModelOffset(Vector3 offset);
    Vector3 GetModelOffset() const { return modelOffset; }

    /// A negative id only removes the attached model.
    void SetSoul(int soulId);
    void SetWing(int wingId);
    void SetEgo(int egoId);
    /// The beast demon's model, named by the resource id of its record.
    void SetBeastDemon(int resId);
    void SetSoulAnimationUpdateMode(bool unscaled);
    void SetWingAnimationUpdateMode(bool unscaled);
    void SetEgoAnimationUpdateMode(bool unscaled);
    /// Every animator below the node, but not its own, runs in real time or in game time.
    static void ChangeAnimationUpdateMode(Node& root, bool unscaled);

    bool IsDying() const { return dieRoutine.IsRunning(); }

    /// Half of it is the reach of the body in the range tests.
    float ColliderWidth() const { return colliderWidth; }

    Ref<AnimationEventReceiver> AnimEventReceiver;
    Ref<SpriteRenderer> ModelRenderer;
    Ref<Animator> ModelAnimator;
    Ref<Node> ShadowObj;
    Ref<Node> Top;
    std::vector<Ref<Node>> AdditionalActorObjList;
    /// The soul's model that `SetSoul` attached; absent without one.
    Ref<Node> SoulModel() const { return soulObj; }
    Ref<Node> WingModel() const { return wingObj; }
    Ref<Node> EgoModel() const { return egoObj; }
    Ref<Node> BeastDemonModel() const { return beastDemonObj; }

private:
    enum AttachmentPoint {
        SOUL_POINT = 0,
        WING_POINT = 1,
        EGO_POINT = 2,
        BEAST_DEMON_POINT = 3
    };

    void OnCreate() override;

    Routine GetHurtRoutine(bool moveRight);
    Routine DieRoutine(bool moveRight, float movePower);
    Routine BrightnessRoutine(float start, float end, float time);

    void PlaceModel(Vector3 extra);
    void PlaceShadow(Vector3 extra);
    void SetAdditionalObjectsActive(bool active);
    Ref<Node> Attach(Ref<Node> current, ResourceType type, std::string_view nameFormat, int id,
                     AttachmentPoint point);

    float colliderWidth = 0.3f;
    AnimationEventHandler onAnimationEvent;
    Vector3 modelOffset;
    Vector3 modelPosition;
    Vector3 shadowPosition;
    RoutineSlot dieRoutine;
    RoutineSlot getHurtRoutine;
    RoutineSlot brightnessRoutine;
    Ref<Node> soulObj;
    Ref<Node> wingObj;
    Ref<Node> egoObj;
    Ref<Node> beastDemonObj;
};

}  // namespace ember
