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

// A flash hidden with what it stood on goes back to the pool at once, and unarmed, for the next borrower.
void UIFlashTimer::OnDisable() {
    if (remaining > 0 && !ActiveInHierarchy()) {
        SetActive(false);
    }
    remaining = 0;
}

}  // namespace ember
