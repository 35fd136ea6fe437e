#include "core/behaviours/AutoDisableTimer.h"

#include "engine/async/Time.h"
#include "engine/scene/Bindings.h"

namespace ember {

REGISTER_COMPONENT(AutoDisableTimer);

void AutoDisableTimer::Bind(Bindings& b) {
    b("DisableTime", DisableTime);
}

void AutoDisableTimer::Update() {
    timer -= Time::DeltaTime();
    if (timer <= 0) {
        SetActive(false);
    }
}

}  // namespace ember
