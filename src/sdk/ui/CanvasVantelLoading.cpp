/*
 * Moves Status through the stages of the overlay, which others poll to wait for it. The two calls
 * set Starting and PreparingToEnd; the events of the clips set the other two.
 */
#include "sdk/ui/CanvasVantelLoading.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Bindings.h"

namespace ember::vantel {

namespace {

constexpr std::string_view ENDING_TRIGGER = "Ending";

}  // namespace

REGISTER_COMPONENT(CanvasVantelLoading);

void CanvasVantelLoading::StartAnimation() {
    // An overlay that is shown again still has the status of its last closing, which must not be
    // taken for this run's.
    Status = LoadingViewStatus::Starting;
    SetVisible(true);
    animator->Rebind();
}

void CanvasVantelLoading::EndAnimation() {
    Status = LoadingViewStatus::PreparingToEnd;
    animator->SetTrigger(ENDING_TRIGGER);
}

void CanvasVantelLoading::Bind(Bindings& b) {
    b("animator", animator);
}

void CanvasVantelLoading::OnCreate() {
    animator->onEvent.Subscribe(this, &CanvasVantelLoading::OnAnimationEvent);
}

void CanvasVantelLoading::OnAnimationEvent(const std::string& name) {
    if (name == "CompleteStart") {
        CompleteStart();
    } else if (name == "CompleteEnd") {
        CompleteEnd();
    }
}

}  // namespace ember::vantel
