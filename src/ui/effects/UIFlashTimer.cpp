#include "ui/effects/UIFlashTimer.h"

#include "engine/async/Time.h"

namespace ember {

REGISTER_COMPONENT(UIFlashTimer);

void UIFlashTimer::Update() {
    if (remaining <= 0) {
        return;
    }
    remaining -= Time::UnscaledDeltaTime();
    if (remaining <= 0) {
        SetActive(false);
    }
}

// Hidden early, with what it stood on, it goes back to the pool unarmed, so that the next borrower keeps it.
void UIFlashTimer::OnDisable() {
    remaining = 0;
}

}  // namespace ember
