#pragma once

#include "engine/async/Task.h"

/// Ends a cancellation source without pulling it from under the waits that have yet to notice.
namespace ember::vantel::CtsHelper {

/// Does nothing when the source is cancelled already.
void CancelAndDispose(CancellationSource source);

/// Holds the source until the next frame.
Task<> DisposeAfterOneFrame(CancellationSource source);

}  // namespace ember::vantel::CtsHelper
