#pragma once

#include <optional>

#include "engine/async/Task.h"

/// Ends a cancellation source without pulling it from under the waits that have yet to notice.
namespace ember::CtsHelper {

/// Does nothing when the source is absent, or cancelled already.
void CancelAndDispose(std::optional<CancellationSource> source);

/// Holds the source until the next frame.
Task<> DisposeAfterOneFrame(CancellationSource source);

}  // namespace ember::CtsHelper
