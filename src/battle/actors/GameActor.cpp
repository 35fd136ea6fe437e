/*
 * Plays a fighter's looks on one model by writing its local position, brightness, red tint and
 * darkness. OnCreate stores the rest positions of model and shadow, from which PlaceModel and
 * PlaceShadow work, so it has to run before Init or a flash. The routines share one renderer: a
 * hurt flash or a death stops a brightness fade, and a fade begun during a flash gives way to it.
 * Soul, wing, ego and beast demon models hang under the nodes of AdditionalActorObjList, picked by
 * index.
 */
#include "battle/actors/GameActor.h"

#include <algorithm>

#include "core/behaviours/AnimationEventReceiver.h"
#include "core/math/EasingCurve.h"
#include "core/resources/ResourceManager.h"
#include "engine/animation/Animator.h"
#include "engine/async/Time.h"
#include "engine/base/Format.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Bindings.h"
#include "tables/wording/ColorHelpers.h"

namespace ember {

REGISTER_COMPONENT(GameActor);

namespace {

/// Adds this frame's time to a timer that stops at its end.
float Advance(float elapsed, float end) {
    return std::min(elapsed + Time::DeltaTime(), end);
}

}  // namespace

// ModelRenderer and ModelAnimator are used without a null test in this class, so every body has to
// bind them. The shadow, the event receiver and the entries of AdditionalActorObjList are tested
// before use and may be absent.
void GameActor::Bind(Bindings& b) {
    Component::Bind(b);
    b.Optional("AnimEventReceiver", AnimEventReceiver);
    b("ModelRenderer", ModelRenderer);
    b("ModelAnimator", ModelAnimator);
    b.Optional("ShadowObj", ShadowObj);
    b.Optional("Top", Top);
    b.Optional("AdditionalActorObjList", AdditionalActorObjList);
    b("ColliderWidth", colliderWidth);
}

void GameActor::OnCreate() {
    modelPosition = ModelRenderer->GetNode().LocalPosition();
    if (ShadowObj) {
        shadowPosition = ShadowObj->LocalPosition();
    }
    if (AnimEventReceiver) {
        // The callback holds a Ref and tests it at each call, so that an event arriving after the
        // actor is gone does not reach a dead object.
        AnimEventReceiver->RegisterDelegate([actor = Ref<GameActor>(this)](const std::string& name) {
            if (actor) {
                actor->InvokeAnimationEvent(name);
            }
        });
    }
}

void GameActor::SetAnimationEvent(AnimationEventHandler handler) {
    onAnimationEvent = std::move(handler);
}

void GameActor::InvokeAnimationEvent(const std::string& eventName) {
    // A copy, as the handler may replace itself.
    if (const AnimationEventHandler handler = onAnimationEvent) {
        handler(eventName);
    }
}

void GameActor::Init(int sortingOrder) {
    if (ShadowObj) {
        ShadowObj->SetActive(true);
    }
    ModelAnimator->SetSpeed(1);
    ModelRenderer->GetNode().SetLocalPosition(modelPosition);
    PlaceShadow({});
    ModelRenderer->SetSortingOrder(sortingOrder);
    modelOffset = {};
    // A routine left over from the last fight would go on writing position, tint or darkness over
    // the values that are reset here.
    dieRoutine.StopAndClear();
    getHurtRoutine.StopAndClear();
    brightnessRoutine.StopAndClear();
    ModelRenderer->SetBrightness(0);
    ModelRenderer->SetRedBrightness(0);
    ModelRenderer->SetDarkness(0);
    SetAdditionalObjectsActive(true);
}

void GameActor::GetHurt(bool moveRight) {
    if (getHurtRoutine.IsRunning()) {
        return;
    }
    // Fade and flash both write the renderer's brightness, so the fade has to stop before the
    // flash begins.
    brightnessRoutine.StopAndClear();
    RestartRoutine(getHurtRoutine, GetHurtRoutine(moveRight));
}

void GameActor::Die(bool moveRight, float movePower) {
    brightnessRoutine.StopAndClear();
    RestartRoutine(dieRoutine, DieRoutine(moveRight, movePower));
}

void GameActor::StartBrightness(float start, float end, float time) {
    RestartRoutine(brightnessRoutine, BrightnessRoutine(start, end, time));
}

void GameActor::Show() {
    CommonUI::SetAlpha(ModelRenderer, 1);
}

void GameActor::Hide() {
    CommonUI::SetAlpha(ModelRenderer, 0);
}

void GameActor::SetModelOffset(Vector3 offset) {
    modelOffset = offset;
    PlaceModel({});
}

// Jolts model and shadow to one side while the model whitens, then puts both back and lets a red
// tint fade out. The three phases take 0.05, 0.02 and 0.05 seconds, about 0.12 in all, plus what
// the frames round up.
Routine GameActor::GetHurtRoutine(bool moveRight) {
    const Vector3 jolt{moveRight ? HURT_JOLT : -HURT_JOLT, 0, 0};
    PlaceModel(jolt);
    PlaceShadow(jolt);

    for (float elapsed = 0; elapsed < HURT_WHITE_SECONDS;) {
        // The clamp makes the last step land exactly on full white. With frames of 0.02 seconds
        // elapsed goes 0.02, 0.04, 0.05 and the brightness 0.4, 0.8, 1.
        elapsed = Advance(elapsed, HURT_WHITE_SECONDS);
        ModelRenderer->SetBrightness(elapsed / HURT_WHITE_SECONDS);
        co_await NextFrame();
    }
    co_await WaitSeconds(HURT_HOLD_SECONDS);

    ModelRenderer->SetBrightness(0);
    ModelRenderer->SetRedBrightness(1);
    PlaceModel({});
    PlaceShadow({});
    for (float elapsed = 0; elapsed < HURT_RED_SECONDS;) {
        elapsed = Advance(elapsed, HURT_RED_SECONDS);
        ModelRenderer->SetRedBrightness(1 - elapsed / HURT_RED_SECONDS);
        co_await NextFrame();
    }
    // GetHurt turns new hits away while this slot counts as running, so it is cleared as the very
    // last step.
    getHurtRoutine.Clear();
}

Routine GameActor::DieRoutine(bool moveRight, float movePower) {
    if (ShadowObj) {
        ShadowObj->SetActive(false);
    }
    ModelRenderer->SetSortingOrder(0);
    const Vector3 start = ModelRenderer->GetNode().LocalPosition() + modelOffset;
    const Vector3 slide{moveRight ? movePower : -movePower, 0, 0};
    const Vector3 end = start + slide;
    SetAdditionalObjectsActive(false);

    for (float elapsed = 0; elapsed < DIE_SECONDS;) {
        elapsed = Advance(elapsed, DIE_SECONDS);
        // Elapsed seconds serve directly as the share from 0 to 1, here and in the easing below,
        // because DIE_SECONDS is 1. Another length would need a division by it in both places.
        ModelRenderer->SetDarkness(elapsed);
        ModelRenderer->GetNode().SetLocalPosition(
            Common::GetValue(EaseType::EaseOutQuint, start, end, elapsed));
        co_await NextFrame();
    }
}

Routine GameActor::BrightnessRoutine(float start, float end, float time) {
    // The flash owns the brightness while it runs; a fade started in that time ends without
    // writing anything.
    if (getHurtRoutine.IsRunning()) {
        co_return;
    }
    // A time of 0 or less skips the loop, so neither start nor end is written and the division by
    // time is never reached.
    for (float elapsed = 0; elapsed < time;) {
        elapsed = Advance(elapsed, time);
        ModelRenderer->SetBrightness(EasingCurve::EaseOutCirc(start, end, elapsed / time));
        co_await NextFrame();
    }
    brightnessRoutine.Clear();
}

void GameActor::PlaceModel(Vector3 extra) {
    ModelRenderer->GetNode().SetLocalPosition(modelPosition + modelOffset + extra);
}

void GameActor::PlaceShadow(Vector3 extra) {
    if (ShadowObj) {
        ShadowObj->SetLocalPosition(shadowPosition + extra);
    }
}

void GameActor::SetAdditionalObjectsActive(bool active) {
    for (const Ref<Node>& each : AdditionalActorObjList) {
        if (each) {
            each->SetActive(active);
        }
    }
}

// Replaces one attached model. The old one is destroyed first, so it is gone even when the new one
// can't be made: a negative id, no node at that index or no such resource all give an empty Ref,
// which the caller stores. For soul id 3 the name is "soul_3", placed under entry 0 of the list.
Ref<Node> GameActor::Attach(Ref<Node> current, ResourceType type, std::string_view nameFormat, int id,
                            AttachmentPoint point) {
    if (current) {
        current->Destroy();
    }
    const auto index = static_cast<size_t>(point);
    if (id < 0 || index >= AdditionalActorObjList.size() || !AdditionalActorObjList[index]) {
        return {};
    }
    const std::string name = Format(nameFormat, id);
    if (!ResourceManager::Exists(type, name)) {
        return {};
    }
    Node* model = ResourceManager::Instance().GetGameObject(type, name, AdditionalActorObjList[index].Get());
    if (model) {
        // Puts the model exactly on its anchor, whatever local position it was created with.
        model->SetLocalPosition({});
    }
    return model;
}

void GameActor::SetSoul(int soulId) {
    soulObj = Attach(soulObj, ResourceType::PREFAB_SOUL, "soul_{0}", soulId, SOUL_POINT);
}

void GameActor::SetWing(int wingId) {
    wingObj = Attach(wingObj, ResourceType::PREFAB_WING, "wing_{0}", wingId, WING_POINT);
}

void GameActor::SetEgo(int egoId) {
    egoObj = Attach(egoObj, ResourceType::PREFAB_EGO, "ego_{0}", egoId, EGO_POINT);
}

void GameActor::SetBeastDemon(int resId) {
    beastDemonObj =
        Attach(beastDemonObj, ResourceType::PREFAB_BEAST_DEMON, "beastDemon_{0}", resId, BEAST_DEMON_POINT);
}

void GameActor::SetSoulAnimationUpdateMode(bool unscaled) {
    if (soulObj) {
        ChangeAnimationUpdateMode(*soulObj, unscaled);
    }
}

void GameActor::SetWingAnimationUpdateMode(bool unscaled) {
    if (wingObj) {
        ChangeAnimationUpdateMode(*wingObj, unscaled);
    }
}

void GameActor::SetEgoAnimationUpdateMode(bool unscaled) {
    if (egoObj) {
        ChangeAnimationUpdateMode(*egoObj, unscaled);
    }
}

// Each child becomes the root of the next call after its own animator was set, so only the
// outermost root is left out.
void GameActor::ChangeAnimationUpdateMode(Node& root, bool unscaled) {
    for (Node* child : root.Children()) {
        if (auto* animator = child->GetComponent<Animator>()) {
            animator->SetUnscaled(unscaled);
        }
        ChangeAnimationUpdateMode(*child, unscaled);
    }
}

}  // namespace ember
