/*
 * Runs the cool times and timed effects of companions as coroutines and stops them by slot. A
 * routine stopped midway never reaches its last lines, so clearing CoolTime's flag or doing the
 * work of Timed's onEnd then falls to whoever stopped it.
 */
#include "battle/actors/CompanionRoutines.h"

#include <utility>

#include "core/resources/ResourceManager.h"
#include "core/scene/Routines.h"

namespace ember::CompanionRoutines {

Routine CoolTime(bool* flag, float coolTime, std::function<void()> after) {
    *flag = true;
    co_await KvUtill::GetWaitForSeconds(coolTime);
    *flag = false;
    if (after) {
        after();
    }
}

Routine Timed(float duration, float step, float decrement, std::function<bool()> onStep,
              std::function<void()> onEnd) {
    float left = duration;
    while (left > 0) {
        co_await KvUtill::GetWaitForSeconds(step);
        // With a duration of 1.2 and 0.5 for both step and decrement, left goes 0.7, 0.2, -0.3:
        // three waits, 1.5 seconds in all.
        left -= decrement;
        if (onStep && !onStep()) {
            break;
        }
    }
    onEnd();
}

void StopAll(std::initializer_list<RoutineSlot*> slots) {
    for (RoutineSlot* slot : slots) {
        Common::StopAndNullCoroutine(*slot);
    }
}

void PlaySkillFx(Node& anchor, std::string_view effectName) {
    ResourceManager* resources = ResourceManager::Find();
    if (resources && ResourceManager::Exists(ResourceType::FX_GLOBAL, effectName)) {
        resources->AddFx(ResourceType::FX_GLOBAL, effectName, &anchor);
    }
}

}  // namespace ember::CompanionRoutines
