/*
 * Shows one lasting overlay for each loading type and lets coroutines wait for its animations. A
 * start raises the type's flag, emits its signal and polls the overlay's status; an end plays the
 * closing clip, hides the overlay, lowers the flag and emits in turn. The flags and overlays live
 * in one shared `state`.
 */
#include "sdk/ui/Loading.h"

#include "engine/scene/Templates.h"
#include "sdk/ui/CanvasVantelLoading.h"

namespace ember::vantel::Loading {

namespace {

struct LoadingState {
    std::map<LoadingType, Ref<CanvasVantelLoading>> loadingPanels;
    std::map<LoadingType, bool> loadingFlags;
    Signal<LoadingType> started;
    Signal<LoadingType> ended;
};

Resettable<LoadingState> state;

Ref<CanvasVantelLoading> OverlayOf(LoadingType type) {
    // This refers to the map's own entry, so the assignment below also stores the overlay for
    // later calls.
    Ref<CanvasVantelLoading>& overlay = state->loadingPanels[type];
    if (overlay) {
        return overlay;
    }

    const std::string name = Format("CanvasVantelLoading_{0}", EnumName(type));
    overlay = Templates::Instantiate<CanvasVantelLoading>(name);
    if (!overlay) {
        throw Error("The loading overlay " + name + " could not be made");
    }
    overlay->GetNode().SetPersistent();
    return overlay;
}

/// One that is hidden or gone plays no animation, so nothing may wait for it.
bool IsShown(const CanvasVantelLoading* overlay) {
    return overlay && overlay->ActiveInHierarchy();
}

}  // namespace

Signal<LoadingType>& OnLoadingStart() {
    return state->started;
}

Signal<LoadingType>& OnLoadingEnd() {
    return state->ended;
}

bool IsLoading(LoadingType type) {
    return state->loadingFlags[type];
}

Task<> StartAnimationAsync(LoadingType type) {
    // Reads the old flag and raises it in one step. A second start of the same type returns at
    // once, without a signal or a wait for the opening.
    if (std::exchange(state->loadingFlags[type], true)) {
        co_return;
    }
    OnLoadingStart().Emit(type);

    const Ref<CanvasVantelLoading> overlay = OverlayOf(type);
    overlay->StartAnimation();
    co_await WaitUntil([overlay, type] {
        // The flag is tested too because an end during the opening moves the status past
        // InRepetition, and this wait would otherwise miss it.
        return !IsLoading(type) || !overlay || overlay->Status == LoadingViewStatus::InRepetition;
    });
}

Task<> EndAnimationAsync(LoadingType type) {
    // Looks in the map without OverlayOf, so ending a type that never started makes no overlay,
    // though the end signal is still sent.
    const Ref<CanvasVantelLoading> overlay = state->loadingPanels[type];
    if (IsShown(overlay)) {
        overlay->EndAnimation();
        co_await WaitUntil(
            [overlay] { return !IsShown(overlay) || overlay->Status == LoadingViewStatus::Ended; });
    }
    if (overlay) {
        overlay->SetVisible(false);
    }

    // Lowered only after the closing, so the type counts as loading until its overlay is hidden.
    state->loadingFlags[type] = false;
    OnLoadingEnd().Emit(type);
}

}  // namespace ember::vantel::Loading
