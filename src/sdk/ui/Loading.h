#pragma once

#include "engine/async/Signal.h"
#include "engine/async/Task.h"
#include "engine/base/Enum.h"

namespace ember::vantel {

NAMED_ENUM(LoadingType,
    ScreenTransition,
    SolidBlack,
    TransparentBlack,
    OnlyBlock,
);

/// Covers the screen while the game waits. Each kind has an overlay of its own, which outlasts scenes.
namespace Loading {

Signal<LoadingType>& OnLoadingStart();
Signal<LoadingType>& OnLoadingEnd();

bool IsLoading(LoadingType type);

/// Ends when the overlay has opened, or when its loading has been ended first. Throws if its template is
/// missing, and the kind then counts as loading until it is ended.
Task<> StartAnimationAsync(LoadingType type);

/// Ends when the overlay has closed.
Task<> EndAnimationAsync(LoadingType type);

}  // namespace Loading

}  // namespace ember::vantel
