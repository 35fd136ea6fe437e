/*
 * Plays the staged fight behind the title, cued by named events from the Animator on this node.
 * Most cues restart a routine in a slot of its own, so a repeated cue begins its motion afresh
 * while the other motions run on. The walk chooses PlayerActor, which the lightning and the death
 * use later. The fire and the death are set off by the monster's own animation event, not by the
 * timeline. EnterStage closes the scene, taking over the monster's height and the camera's size
 * from the routines that drove them.
 */
#include "screens/title/TitleSceneAnimation.h"

#include <algorithm>

#include "battle/actors/GameActor.h"
#include "battle/actors/GameBackground.h"
#include "core/log/DebugWrapper.h"
#include "core/math/EasingCurve.h"
#include "core/resources/ResourceManager.h"
#include "engine/animation/Animator.h"
#include "engine/async/Time.h"
#include "engine/base/Random.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"

namespace ember {
namespace {

constexpr const char* FIRE_FX = "fx_dragon_fire_breath_2_origin";
constexpr Vector3 FIRE_AT{-0.445f, 0.319f, 0};
constexpr float DIE_MOVE_POWER = 0.3f;

constexpr float WALK_SECONDS = 1;
constexpr Vector3 WALK_FROM{1, 0.18f, 0};
constexpr Vector3 WALK_TO{1.74f, 0.18f, 0};
constexpr float LAND_DARKEST = 0.5f;

constexpr float LIFT_DELAY = 0.2f;
constexpr float RISE_SECONDS = 1.5f;
// Both the take-off and the closing end here, so the monster settles at the same height whichever
// of them brings it up.
constexpr Vector3 AIRBORNE{0.792f, 0.278f, 0};

constexpr float CAMERA_SECONDS = 2.25f;
constexpr Vector3 CAMERA_FROM{0.99f, 0.51f, -10};
constexpr Vector3 CAMERA_TO{2.35f, 0.51f, -10};
constexpr float CAMERA_SIZE_FROM = 1;
constexpr float CAMERA_SIZE_TO = 2;
// A smaller orthographic size shows less of the scene, so the closing moves in from the pan's
// final 2 to closer than its opening 1.
constexpr float CLOSING_SIZE = 0.5f;
constexpr float CLOSING_SECONDS = 2;

constexpr Vector3 THUNDER_AT{1, 1, 1};
constexpr int MOST_STRIKES = 2;
constexpr float STRIKE_SHAKE_POWER = 0.05f;
constexpr float STRIKE_SHAKE_TIME = 0.1f;
constexpr int STRIKE_SHAKES = 4;
constexpr Vector3 SHAKE_DIRECTION{1, 0.1f, 0};

}  // namespace

REGISTER_COMPONENT(TitleSceneAnimation);

void TitleSceneAnimation::Bind(Bindings& b) {
    Component::Bind(b);
    b("ManagerObject", ManagerObject);
    b("ThunderFxObj", ThunderFxObj);
    b("MainCamera", MainCamera);
    // The code tests BlackImage and PlayerActor before using them because both are bound as
    // optional.
    b.Optional("BlackImage", BlackImage);
    b("CameraObj", CameraObj);
    b("PlayerActorList", PlayerActorList);
    b.Optional("PlayerActor", PlayerActor);
    b("MonsterActor", MonsterActor);
    b("LevelBg", LevelBg);
    b("TileBg", TileBg);
    b.Handler("EnterStage", &TitleSceneAnimation::EnterStage);
}

void TitleSceneAnimation::OnStart() {
    // A failure before the last step of SetUp leaves the timeline unsubscribed, so its cues start
    // nothing; the steps already done stay done.
    try {
        SetUp();
    } catch (const std::exception& error) {
        // The intro is only a backdrop: the start-up goes on without it.
        DebugWrapper::LogWarning(std::string("The title's intro could not be set up: ") + error.what());
    }
}

void TitleSceneAnimation::SetUp() {
    ManagerObject->SetActive(true);
    LevelBg->SetBackground(CameraObj.Get());
    TileBg->SetBackground(CameraObj.Get());
    for (const Ref<Node>& layer : LevelBg->BackgroundList) {
        // Layers without a SpriteRenderer are left out, so the walk's darkening touches only those
        // that can be tinted.
        if (auto* renderer = layer->GetComponent<SpriteRenderer>()) {
            levelBgRendererList.emplace_back(renderer);
        }
    }
    MonsterActor->SetAnimationEvent(Callback(this, &TitleSceneAnimation::MonsterEventHandler));
    if (BlackImage) {
        BlackImage->SetActive(false);
    }
    // Subscribed last, so no cue arrives before the renderers are collected and the monster's
    // events are connected. Without an Animator the scene is set up but receives no cues.
    if (auto* timeline = GetNode().GetComponent<Animator>()) {
        timeline->onEvent.Subscribe(this, &TitleSceneAnimation::OnSceneEvent);
    }
}

void TitleSceneAnimation::StartIn(RoutineSlot& slot, Routine routine) {
    RestartRoutine(slot, std::move(routine));
}

void TitleSceneAnimation::OnSceneEvent(const std::string& eventName) {
    if (eventName == "MovePlayer") {
        StartIn(movePlayerRoutine, MovePlayerRoutine());
    } else if (eventName == "MonsterFlying") {
        StartIn(monsterFlyingRoutine, MonsterFlyingRoutine());
    } else if (eventName == "MoveCamera") {
        StartIn(moveCameraRoutine, MoveCameraRoutine());
    } else if (eventName == "Thunder") {
        StartIn(thunderFxRoutine, ThunderFxRoutine());
    } else if (eventName == "Breathe") {
        // Needs no slot, as the animation plays by itself.
        MonsterActor->ModelAnimator->Play("fly_attack");
    }
}

void TitleSceneAnimation::EnterStage() {
    // The closing writes the same model offset and camera size as these two routines, so they have
    // to stop first or both would set them in the same frame.
    monsterFlyingRoutine.StopAndClear();
    moveCameraRoutine.StopAndClear();
    StartIn(enterStageRoutine, EnterStageRoutine());
}

void TitleSceneAnimation::MonsterEventHandler(const std::string& eventName) {
    if (eventName != "spit_2") {
        return;
    }
    // The effect may be absent; the player's death follows all the same.
    if (ResourceManager::Exists(ResourceType::PREFAB_GLOBAL, FIRE_FX)) {
        Node* fire =
            ResourceManager::Instance().AddFx(ResourceType::PREFAB_GLOBAL, FIRE_FX, &MonsterActor->GetNode());
        fire->SetLocalPosition(FIRE_AT);
    }
    StartIn(dieRoutine, DieRoutine());
}

Routine TitleSceneAnimation::DieRoutine() {
    co_await WaitSeconds(DIE_DELAY);
    // Tested after the wait, because the player may have been chosen or lost in the meantime.
    if (PlayerActor) {
        PlayerActor->Die(false, DIE_MOVE_POWER);
    }
}

Routine TitleSceneAnimation::MovePlayerRoutine() {
    // The upper bound is exclusive, so the pick is always a valid index of a list that has
    // entries.
    const int pick = Random::Range(0, static_cast<int>(PlayerActorList.size()));
    PlayerActor = PlayerActorList[static_cast<size_t>(pick)];
    GameActor& player = *PlayerActor;
    player.GetNode().SetActive(true);
    player.ModelAnimator->Play("move");
    player.ModelAnimator->SetFloat("MoveSpeed", 1);
    for (const Ref<SpriteRenderer>& layer : levelBgRendererList) {
        // Puts the land back to full brightness, as an earlier walk leaves it at half.
        layer->SetColor(Color::White());
    }
    for (float timer = 0; timer < WALK_SECONDS;) {
        timer += Time::DeltaTime();
        // The time is capped so the last pass lands exactly on WALK_TO and the darkest shade.
        // Halfway, at 0.5 seconds, the player stands at x 1.37 and the shade is 0.75.
        const float t = std::min(timer / WALK_SECONDS, 1.0f);
        player.GetNode().SetLocalPosition(Lerp(WALK_FROM, WALK_TO, t));
        const float shade = EasingCurve::Linear(1, LAND_DARKEST, t);
        for (const Ref<SpriteRenderer>& layer : levelBgRendererList) {
            layer->SetColor({shade, shade, shade, 1});
        }
        co_await NextFrame();
    }
    player.ModelAnimator->Play("idle");
}

Routine TitleSceneAnimation::MonsterFlyingRoutine() {
    GameActor& monster = *MonsterActor;
    monster.ModelAnimator->Play("idle");
    // Back on the ground first, so a repeated cue does not start its lift from the air.
    monster.SetModelOffset({});
    co_await WaitSeconds(LIFT_DELAY);
    // The shadow goes as the monster leaves the ground; an actor without one is accepted.
    if (monster.ShadowObj) {
        monster.ShadowObj->SetActive(false);
    }
    monster.ModelAnimator->Play("lift");
    // The last frame may pass a little beyond the height: the time is not capped.
    for (float timer = 0; timer < RISE_SECONDS;) {
        timer += Time::DeltaTime();
        monster.SetModelOffset(
            Common::GetValue(EaseType::EaseOutCirc, Vector3{}, AIRBORNE, timer / RISE_SECONDS));
        co_await NextFrame();
    }
    monster.ModelAnimator->Play("fly_idle");
}

Routine TitleSceneAnimation::MoveCameraRoutine() {
    for (float timer = 0; timer < CAMERA_SECONDS;) {
        timer += Time::DeltaTime();
        const float t = std::min(timer / CAMERA_SECONDS, 1.0f);
        // Position and size share one `t`, so the pan and the widening view end in the same frame.
        CameraObj->SetLocalPosition(Common::GetValue(EaseType::EaseOutQuart, CAMERA_FROM, CAMERA_TO, t));
        MainCamera->SetOrthographicSize(
            EasingCurve::GetValue(EaseType::EaseOutQuart, CAMERA_SIZE_FROM, CAMERA_SIZE_TO, t));
        co_await NextFrame();
    }
}

Routine TitleSceneAnimation::ThunderFxRoutine() {
    // A restarted routine clears the copies of the run before, which would otherwise pile up. A
    // copy may already be gone, as it hangs under another node.
    for (const Ref<Node>& copy : thunderFxObjList) {
        if (copy) {
            copy->Destroy();
        }
    }
    thunderFxObjList.clear();
    co_await WaitSeconds(THUNDER_FIRST_WAIT);
    // Chosen after the first wait, so a player picked meanwhile carries the lightning; without one
    // it hangs on this node.
    Node* parent = PlayerActor ? &PlayerActor->GetNode() : &GetNode();
    for (int each = 0; each < THUNDER_COPIES; ++each) {
        // Created inactive, since an active copy counts as busy in the loop below and would never
        // be struck.
        Node* copy = ThunderFxObj.Instantiate(parent, Spawn::INACTIVE);
        copy->SetLocalPosition(THUNDER_AT);
        thunderFxObjList.emplace_back(copy);
    }
    for (;;) {
        // With the exclusive upper bound of 3 this gives one or two strikes a round.
        const int strikes = Random::Range(1, MOST_STRIKES + 1);
        int struck = 0;
        // A copy still busy with its flash is left alone; nothing here puts one out.
        for (const Ref<Node>& copy : thunderFxObjList) {
            if (struck >= strikes) {
                break;
            }
            if (!copy || copy->ActiveSelf()) {
                continue;
            }
            copy->SetActive(true);
            ++struck;
            // Runs beside this routine without a slot, so the next strike does not wait for the
            // shake to end.
            StartRoutine(ShakeCameraRoutine(STRIKE_SHAKE_POWER, STRIKE_SHAKE_TIME, STRIKE_SHAKES));
            co_await WaitSeconds(THUNDER_INTERVAL);
        }
        // Reached in every round, even when no copy was free, so the endless loop always hands
        // control back.
        co_await WaitSeconds(Random::Range(THUNDER_MIN_PAUSE, THUNDER_MAX_PAUSE));
    }
}

Routine TitleSceneAnimation::ShakeCameraRoutine(float power, float time, int shakeCount) {
    Node& lens = MainCamera->GetNode();
    // For a strike this is 0.1 / 4, or 0.025 seconds. Moves happen only on frames, so at 60 frames
    // a second each takes two frames and the shake lasts longer than `time`. A `shakeCount` of
    // zero must not be passed, as it is the divisor.
    const float interval = time / static_cast<float>(shakeCount);
    lens.SetLocalPosition(SHAKE_DIRECTION * power);
    float timer = 0;
    for (int shakes = 0; shakes < shakeCount;) {
        timer += Time::DeltaTime();
        if (timer >= interval) {
            timer = 0;
            lens.SetLocalPosition(SHAKE_DIRECTION * (shakes % 2 == 0 ? power : -power));
            ++shakes;
        }
        co_await NextFrame();
    }
    // The shake ends at local zero and not at the position it found, so the camera's node is
    // expected to rest there.
    lens.SetLocalPosition({});
}

Routine TitleSceneAnimation::EnterStageRoutine() {
    // Without the image there is no closing at all: neither the zoom nor the monster's rise takes
    // place.
    if (!BlackImage) {
        co_return;
    }
    BlackImage->SetActive(true);
    // Starts from wherever the stopped take-off left the monster, so it does not jump.
    const Vector3 start = MonsterActor->GetModelOffset();
    Color black = BlackImage->GetColor();
    for (float timer = 0; timer < CLOSING_SECONDS;) {
        // Unscaled time lets the closing finish even while game time is slowed or stopped.
        timer += Time::UnscaledDeltaTime();
        const float t = std::min(timer / CLOSING_SECONDS, 1.0f);
        // The monster gets double pace: after 0.5 of the 2 seconds `t` is 0.25 and its share 0.5,
        // so it is up after one second, while the darkening and the zoom take both.
        MonsterActor->SetModelOffset(
            Common::GetValue(EaseType::EaseOutCirc, start, AIRBORNE, std::min(2 * t, 1.0f)));
        black.a = EasingCurve::GetValue(EaseType::EaseOutCirc, 0, 1, t);
        BlackImage->SetColor(black);
        MainCamera->SetOrthographicSize(
            EasingCurve::GetValue(EaseType::EaseOutQuart, CAMERA_SIZE_TO, CLOSING_SIZE, t));
        co_await NextFrame();
    }
}

}  // namespace ember
