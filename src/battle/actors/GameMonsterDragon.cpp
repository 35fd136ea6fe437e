/*
 * Picks a dragon's attacks at random and plays them out, the bite and the flight as timed
 * routines. `GameMonsterDragon` passes state changes and animation events to `GameMonster` first
 * and to `DragonAttacks` second, while the start of an attack goes to `DragonAttacks` alone. The
 * routines drive the dragon through `dragon.SetState`, which comes back into
 * `DragonAttacks::SetState`, so idling or dying from any cause also cancels a running routine.
 * `UseSkillId` is set before a routine starts, because the routine reads it only when its hit
 * lands.
 */
#include "battle/actors/GameMonsterDragon.h"

#include <array>
#include <utility>

#include "battle/GameManager.h"
#include "battle/actors/GameActor.h"
#include "battle/actors/GameMonsterStatusBar.h"
#include "battle/flow/HitQueue.h"
#include "core/camera/CameraHandler.h"
#include "core/log/DebugWrapper.h"
#include "core/math/EasingCurve.h"
#include "core/resources/ResourceManager.h"
#include "engine/animation/Animator.h"
#include "engine/async/Time.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "tables/TableManager.h"
#include "tables/rows/StageRows.h"

namespace ember {
namespace {

// Matched against the whole `ResName`. The second text completes the effect's name: `monster_73`
// on `spit_1` gives `fx_dragon_fire_breath_1_red`.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> BREATH_COLOURS{{
    {"monster_70", "retro"},
    {"monster_71", "blue"},
    {"monster_72", "smoke"},
    {"monster_73", "red"},
    {"monster_74", "origin"},
    {"monster_75", "green"},
    {"monster_76", "golden"},
    {"monster_77", "yellow"},
}};
constexpr const char* SHORT_BREATH_FX = "fx_dragon_fire_breath_1_";
constexpr const char* LONG_BREATH_FX = "fx_dragon_fire_breath_2_";
constexpr Vector3 SHORT_BREATH_AT{-1.946f, 0.327f, 0};
constexpr Vector3 LONG_BREATH_AT{-1.428f, -0.494f, 0};
// Zero-based places in the monster's `skillIds`, so the order of that row decides which skill
// bites and which flies.
constexpr size_t BITE_SKILL = 1;
constexpr size_t FLIGHT_SKILL = 2;

// Without a camera handler nothing happens. A zero offset ends the shift made for the flight.
void SetCameraOffset(Vector3 offset) {
    if (CameraHandler* camera = CameraHandler::Find()) {
        camera->SetCameraOffset(offset);
    }
}

}  // namespace

REGISTER_COMPONENT(GameMonsterDragon);

void GameMonsterDragon::SetState(MonsterState state) {
    GameMonster::SetState(state);
    attacks.SetState(state);
}

void GameMonsterDragon::OnRecvAnimationEvent(const std::string& eventName) {
    GameMonster::OnRecvAnimationEvent(eventName);
    attacks.OnRecvAnimationEvent(eventName);
}

void GameMonsterDragon::StartAttack() {
    attacks.StartAttack();
}

void DragonAttacks::SetState(MonsterState state) {
    // A death during the rise or the wind-up cuts the flight off before its own camera reset, so
    // the offset is cleared here.
    if (state == MonsterState::DIE) {
        SetCameraOffset({});
    }
    // The flight itself sets `LIFT`, `FLY_ATTACK` and `LANDING`; stopping on one of those would
    // make it cancel itself.
    if (state == MonsterState::DIE || state == MonsterState::IDLE) {
        StopScriptedAttacks();
    }
}

void DragonAttacks::StopScriptedAttacks() {
    attack2Routine.StopAndClear();
    attack3Routine.StopAndClear();
}

// A monster without a table row or without skills keeps its state and its `UseSkillId`. In a row
// of four skills, places 0 and 3 are plain attacks.
void DragonAttacks::StartAttack() {
    const MonsterInfoData* monster = TableManager::MonsterInfoTable().TryGetValue(dragon.MonsterId);
    if (!monster || monster->skillIds.empty()) {
        return;
    }
    const auto index = static_cast<size_t>(Random::Range(0, static_cast<int>(monster->skillIds.size())));
    dragon.UseSkillId = monster->skillIds[index];
    if (index == BITE_SKILL) {
        dragon.RestartRoutine(attack2Routine, Attack2Routine());
    } else if (index == FLIGHT_SKILL) {
        dragon.RestartRoutine(attack3Routine, Attack3Routine());
    } else {
        dragon.SetState(MonsterState::ATTACK);
    }
}

// The monster's row must exist, as it is read here without a test; `OnRecvAnimationEvent` checks
// that first.
std::string DragonAttacks::BreathColour() const {
    const MonsterInfoData* monster = TableManager::MonsterInfoTable().TryGetValue(dragon.MonsterId);
    for (const auto& [resName, colour] : BREATH_COLOURS) {
        if (monster->ResName == resName) {
            return std::string(colour);
        }
    }
    DebugWrapper::LogError(monster->ResName + " 는 알 수 없는 리소스 이름");
    return {};
}

void DragonAttacks::OnRecvAnimationEvent(const std::string& eventName) {
    if (!TableManager::MonsterInfoTable().TryGetValue(dragon.MonsterId)) {
        DebugWrapper::LogError(Format("{0} 는 알 수 없는 monster id", dragon.MonsterId));
        return;
    }
    const std::string colour = BreathColour();
    const bool isShort = eventName == "spit_1";
    if ((!isShort && eventName != "spit_2") || !dragon.Actor) {
        return;
    }
    const std::string name = (isShort ? SHORT_BREATH_FX : LONG_BREATH_FX) + colour;
    // An unknown kind leaves the name without a colour; a name that has no prefab simply shows no
    // breath.
    if (!ResourceManager::Exists(ResourceType::PREFAB_GLOBAL, name)) {
        return;
    }
    Node* breath = ResourceManager::Instance().AddFx(ResourceType::PREFAB_GLOBAL, name,
                                                     &dragon.Actor->ModelAnimator->GetNode());
    breath->SetLocalPosition(isShort ? SHORT_BREATH_AT : LONG_BREATH_AT);
}

Routine DragonAttacks::Attack2Routine() {
    dragon.SetState(MonsterState::ATTACK);
    // Death or idling within this delay stops the routine, and the bite then deals no hit.
    co_await WaitSeconds(BITE_DELAY_SECONDS);
    GameManager::Instance().Hits().AttackPlayer(dragon, dragon.UseSkillId, 0);
}

Routine DragonAttacks::Attack3Routine() {
    if (dragon.StatusBar) {
        dragon.StatusBar->Hide();
    }
    if (dragon.Actor && dragon.Actor->ShadowObj) {
        dragon.Actor->ShadowObj->SetActive(false);
    }
    dragon.SetState(MonsterState::LIFT);
    SetCameraOffset(FLIGHT_CAMERA_OFFSET);
    for (float timer = 0; timer < RISE_SECONDS;) {
        timer += Time::DeltaTime();
        if (dragon.Actor) {
            // Halfway, at 1 of 2 seconds, the ratio is 0.5 and the circular ease is about 0.87, so
            // x is already near 0.69 of its final 0.792.
            dragon.Actor->SetModelOffset(
                Common::GetValue(EaseType::EaseOutCirc, Vector3{}, FLIGHT_OFFSET, timer / RISE_SECONDS));
        }
        co_await NextFrame();
    }

    dragon.SetState(MonsterState::FLY_ATTACK);
    co_await WaitSeconds(BREATH_WIND_UP_SECONDS);
    SetCameraOffset({});
    // The hit falls about 2.6 seconds into the flight: 2 of rise and 0.6 of wind-up.
    GameManager::Instance().Hits().AttackPlayer(dragon, dragon.UseSkillId, 0);
    co_await WaitSeconds(BREATH_HOLD_SECONDS);

    for (float timer = 0; timer < DESCENT_SECONDS;) {
        timer += Time::DeltaTime();
        if (dragon.Actor) {
            dragon.Actor->SetModelOffset(
                Common::GetValue(EaseType::EaseOutCirc, FLIGHT_OFFSET, Vector3{}, timer / DESCENT_SECONDS));
        }
        double shock = 0;
        const bool isShocked = landsWhenShocked && dragon.HasEffect(EffectType::SHOCK, shock);
        // A shock lands the dragon at any point of the descent, but only if `landsWhenShocked`,
        // which `GameMonsterDragon` leaves false. Otherwise landing waits for 0.6 of the 1 second
        // and for `FLY_IDLE`, so a breath animation still playing is not cut short. The descent
        // goes on to its end either way.
        if (isShocked || (timer >= LANDING_AT_SECONDS && dragon.CurState == MonsterState::FLY_IDLE)) {
            dragon.SetState(MonsterState::LANDING);
        }
        co_await NextFrame();
    }
    if (dragon.Actor && dragon.Actor->ShadowObj) {
        dragon.Actor->ShadowObj->SetActive(true);
    }
    // `IsInFlight` stays true through this rest, since it only asks whether the routine is
    // running.
    co_await WaitSeconds(REST_SECONDS);
}

}  // namespace ember
